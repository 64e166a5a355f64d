// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "janela_piso.h"

#include "aparencia.h"
#include "caixas.h"
#include "ui_frmprincipal.h"

#include <QApplication>

JanelaPiso::JanelaPiso() : ui(new Ui::frmPrincipalPiso)
{
    setPalette(PaletaDaJanela(QApplication::palette(this)));
    setFont(FonteDaJanela());
    ui->setupUi(this);

    for (QGroupBox *grupo : findChildren<QGroupBox *>()) {
        QPalette paleta = grupo->palette();
        paleta.setColor(QPalette::WindowText, QColor(255, 0, 0));
        grupo->setPalette(paleta);
    }
    for (QLabel *rotulo : findChildren<QLabel *>()) {
        QPalette paleta = rotulo->palette();
        paleta.setColor(QPalette::WindowText, Qt::black);
        rotulo->setPalette(paleta);
    }
    const QFont fonte = FonteDasCaixas();
    for (QLineEdit *caixa : findChildren<QLineEdit *>()) {
        caixa->setFont(fonte);
        QPalette paleta = caixa->palette();
        paleta.setColor(QPalette::Text, QColor(0, 0, 255));
        caixa->setPalette(paleta);
    }
}

JanelaPiso::~JanelaPiso() = default;
