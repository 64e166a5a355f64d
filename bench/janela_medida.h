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
// back, so that every edit changes all six results: the program's frmPrincipal, or its floor,
// JanelaPiso, whose four inputs are wired to a handler that only writes, with setText, the six
// texts the program would write, fixed in advance.
class JanelaMedida
{
public:
    enum class Papel { Programa, Piso };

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
    // The window as drawn, with no box focused.
    QImage Imagem();

    QLineEdit *caixa(const char *nome) const;

private:
    void EscreverFixos();

    std::unique_ptr<QWidget> janela;
    QLineEdit *txtM;
    std::array<QLineEdit *, 6> saidas;
    // For M = 5 and M = -5: Va, Vb, A, B, Ma, Mb, as written in that order.
    std::array<std::array<QString, 6>, 2> esperadas;
    int vez = 0;
};
