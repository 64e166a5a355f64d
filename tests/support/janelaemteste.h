// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frmprincipal.h"

class QLineEdit;

#include <QImage>
#include <QStringList>

#include <memory>

// The four inputs, in the order of Tab, and the six results in the order of their usual
// listing: A, B, Ma, Mb, Va, Vb.
inline const QStringList nomesDasEntradas{"txta", "txtb", "txtP", "txtM"};
inline const QStringList nomesDasSaidas{"txtRa", "txtRb", "txtMa", "txtMb", "txtVa", "txtVb"};

// The window under test: shown, in the C locale, so that texts do not depend on the machine.
std::unique_ptr<frmPrincipal> AbrirJanelaEmC();

// The window's child of that name and type; a missing one ends the run, naming it.
template<typename T = QWidget> T *Filho(const QWidget &janela, const QString &nome)
{
    auto *encontrado = janela.findChild<T *>(nome);
    if (!encontrado)
        qFatal("no child named %s", qPrintable(nome));
    return encontrado;
}

// Types the texts into txta, txtb, txtP and txtM, in that order.
void Preencher(const QWidget &janela, const QStringList &textos);

// A plain line edit placed, styled and coloured as the box, showing the text given, selected from
// inicio for tamanho characters: what the box, without the focus, must look like when it draws
// that text itself.
QImage ComoLinhaSimples(
    const QLineEdit &caixa, const QString &texto, int inicio = 0, int tamanho = 0);
