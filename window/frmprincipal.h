// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viga.h"

#include <QWidget>

#include <memory>
#include <optional>

class AreaDeTrabalho;
class CaixaResultado;

namespace Ui {
class frmPrincipal;
}

// The one window: four input boxes (a, b, P, M), six read-only results and the figure.
// Every edit of an input runs AoEditarEntrada; once all four hold text, Calcular reads them,
// solves the beam (beam/) and writes the six results. The texts in the boxes are the state
// the user sees. A red input and grey results say why in their tooltip and accessible
// description; Ctrl+Shift+C copies the six results.
class frmPrincipal : public QWidget
{
    Q_OBJECT

public:
    explicit frmPrincipal(QWidget *parent = nullptr);
    ~frmPrincipal() override;

protected:
    bool event(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    bool nativeEvent(const QByteArray &tipo, void *mensagem, qintptr *resultado) override;

private:
    // The four inputs read as numbers; empty where a text cannot be read.
    struct Leitura
    {
        std::optional<float> b, a, P, M;
    };

    void AoEditarEntrada();
    void Calcular();
    Leitura LerEntradas() const;
    void AssinalarIlegiveis(const Leitura &lida);
    QString AvisoDeNumero() const;
    QString AvisoDeGrandeza() const;
    void PintarSaidas(bool desatualizadas);
    bool SaidasDesatualizadas() const;
    void CopiarResultados();
    void EscreverResultados(const ResultadoViga &r);
    void Escrever(CaixaResultado *saida, float valor);

    std::unique_ptr<Ui::frmPrincipal> ui;
    std::unique_ptr<AreaDeTrabalho> areaDeTrabalho;

    // The data last read and the moments last computed.
    float a = 0, b = 0, P = 0, M = 0;
    float Ma = 0, Mb = 0;
    // The results last written, rewritten as they are when the locale changes.
    std::optional<ResultadoViga> escritos;
    // What the results' tooltip says besides a cue.
    QString dicaDeCopia;
};
