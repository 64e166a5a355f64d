// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "janela_piso.h"

#include "aparencia.h"
#include "ui_frmprincipal.h"

#include <QApplication>

// Dresses the window in its palette and font, builds the form inside it, then finishes its
// appearance.
JanelaPiso::JanelaPiso() : ui(new Ui::frmPrincipalPiso)
{
    setPalette(PaletaDaJanela(QApplication::palette(this)));
    setFont(FonteDaJanela());
    ui->setupUi(this);
    ConfigurarAparencia(this);
}

// Defined here, where Ui::frmPrincipalPiso is a complete type, as unique_ptr needs to delete it.
JanelaPiso::~JanelaPiso() = default;
