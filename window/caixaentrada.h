// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QPointer>

// The most UTF-16 units an input box holds. The exact value of any float in plain decimals
// takes at most 152 characters ("-0." and the 149 decimals of the smallest subnormal), of any
// double at most 1077: this leaves room for any number another program prints exactly, with
// blanks around it, while an edit of a box this full still takes only about a millisecond.
constexpr int comprimentoMaximo = 4096;

// An input box. It refuses, whole, an edit that would leave it a text it cannot show as it is:
// one past comprimentoMaximo, which cut short would be another number, or one with a control
// character (NUL, say) other than the blanks a number may stand between, which the screen and a
// screen reader would each show otherwise. The box then stays exactly as it was and beeps once;
// a refused drop is ignored, so that its source keeps the text it offered.
class CaixaEntrada : public QLineEdit
{
    Q_OBJECT

public:
    explicit CaixaEntrada(QWidget *parent = nullptr);

    // Why the text cannot be used, or nothing. A reason shows, beside the red the window paints
    // the text in, as the style's warning sign at the box's end, whose tooltip says it; a
    // keyboard user, who has no pointer to hover it with, is shown it under the box when it
    // comes while the box has the focus, and when the focus comes back to the box; a screen
    // reader is told it when it comes.
    void MostrarAviso(const QString &porque);

protected:
    void dropEvent(QDropEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;

private:
    void DizerPorque();

    QPointer<QAction> sinal;
};
