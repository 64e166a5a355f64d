// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

// A shown window holding a = 2, b = 3 and P = 10, whose M each edit turns from 5 to -5 and
// back, or from 5e30 to -5e30, so that every edit changes all six results (with the large
// moments too long for their boxes at any legible size): the program's frmPrincipal, or its
// floor, JanelaPiso, whose four inputs are wired to a handler that only writes, with setText,
// the six texts the program would write, fixed in advance.
class JanelaMedida
{
public:
    enum class Papel { Programa, Piso };

    // The two texts of M each edit writes in turn.
    using Momentos = std::array<QString, 2>;
    static const Momentos momentosPequenos, momentosGrandes;

    explicit JanelaMedida(Papel papel, Momentos momentos = momentosPequenos);

    void Editar();
    // The edit of the small moments with M written out to the inputs' length limit ("5.000...",
    // "-5.00..."): the same values, so the same results.
    void EditarCheio();
    // Text of the six outputs compared with what the last edit must have written.
    bool SaidasCertas() const;
    // Runs the paints the last edit asked for, now: the update request Qt would otherwise
    // handle when control returns to the event loop.
    static void Pintar();
    // Counts the paint events of the six outputs during one edit and its paint.
    int PinturasDeUmaEdicao();
    // The window as drawn, with no box focused.
    QImage Imagem();

    QLineEdit *caixa(const char *nome) const;

private:
    void EscreverFixos();

    std::unique_ptr<QWidget> janela;
    Momentos textosDeM;
    QLineEdit *txtM;
    std::array<QLineEdit *, 6> saidas;
    // For each M: Va, Vb, A, B, Ma, Mb, as written in that order.
    std::array<std::array<QString, 6>, 2> esperadas;
    int vez = 0;
};
