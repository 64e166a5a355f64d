// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frmprincipal.h"

#include <QLineEdit>
#include <QString>

#include <array>

// A shown frmPrincipal holding a = 2, b = 3 and P = 10, whose M each edit turns from 5 to -5
// and back, so that every edit changes all six results. As a floor, the four inputs are
// rewired from the window's own handler to one that only writes the six texts the window
// would write, fixed in advance: the same widgets, looks and texts, none of the program's work.
class CaixaResultado;

class JanelaMedida
{
public:
    enum class Papel {
        Programa,
        // Writes the fixed texts with setText.
        Piso,
        // Writes them as the window does, each fitted to its box (CaixaResultado), so only
        // reading, computing and formatting are left out.
        PisoAjustado,
    };

    explicit JanelaMedida(Papel papel);

    void Editar();
    // The same edit with M written out to the inputs' length limit ("5.000...", "-5.00..."):
    // the same values, so the same results.
    void EditarCheio();
    // Text of the six outputs compared with what the last edit must have written.
    bool SaidasCertas() const;
    // Runs the paints the last edit asked for, now: the update request Qt would otherwise
    // handle when control returns to the event loop.
    static void Pintar();
    // Counts the paint events of the six outputs during one edit and its paint.
    int PinturasDeUmaEdicao();

    QLineEdit *caixa(const char *nome) const;

private:
    void EscreverFixos();

    frmPrincipal janela;
    Papel papel;
    QLineEdit *txtM;
    std::array<CaixaResultado *, 6> saidas;
    // For M = 5 and M = -5: Va, Vb, A, B, Ma, Mb, as written in that order.
    std::array<std::array<QString, 6>, 2> esperadas;
    int vez = 0;
};
