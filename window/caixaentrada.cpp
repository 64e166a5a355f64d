// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caixaentrada.h"

#include "anuncio.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace {

// A control character that no number's text holds: blanks (tab, line feeds, NEL) may stand
// around a number and are read as blanks there; the others draw as nothing or as a box.
bool ControleEstranho(QChar c)
{
    return c.category() == QChar::Other_Control && !c.isSpace();
}

class TextoAdmissivel : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &texto, int & /*posicao*/) const override
    {
        if (texto.size() > comprimentoMaximo
            || std::ranges::any_of(std::as_const(texto), ControleEstranho))
            return Invalid;
        return Acceptable;
    }
};

} // namespace

CaixaEntrada::CaixaEntrada(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new TextoAdmissivel(this));
    // The box copies an insertion whole, with an undo step per character, before the validator
    // sees it: a 10 MB paste took half a second and 300 MB. One unit past the limit stops the
    // copy there, and the validator then refuses the edit, so no paste is ever cut short.
    setMaxLength(comprimentoMaximo + 1);
    // A refused paste reports itself twice, once cut to the maximum and once refused: the beep
    // waits for the event loop, so one edit beeps once.
    auto *aviso = new QTimer(this);
    aviso->setSingleShot(true);
    aviso->setInterval(0);
    connect(aviso, &QTimer::timeout, [] { QApplication::beep(); });
    connect(this, &QLineEdit::inputRejected, aviso, qOverload<>(&QTimer::start));
}

// QLineEdit accepts a drop before it inserts the text, so a drop the box refuses would tell its
// source the text was taken, and a source that moves text would delete it.
void CaixaEntrada::dropEvent(QDropEvent *evento)
{
    bool recusado = false;
    const QMetaObject::Connection recusa
        = connect(this, &QLineEdit::inputRejected, this, [&recusado] { recusado = true; });
    QLineEdit::dropEvent(evento);
    disconnect(recusa);
    if (recusado) {
        evento->setDropAction(Qt::IgnoreAction);
        evento->ignore();
    }
}

void CaixaEntrada::MostrarAviso(const QString &porque)
{
    if (porque.isEmpty()) {
        delete sinal;
        return;
    }
    if (!sinal)
        sinal = addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning), TrailingPosition);
    if (sinal->toolTip() == porque)
        return;
    sinal->setToolTip(porque);
    Anunciar(window(), porque);
    if (hasFocus())
        DizerPorque();
}

void CaixaEntrada::focusInEvent(QFocusEvent *evento)
{
    QLineEdit::focusInEvent(evento);
    // Once the focus has moved: a tooltip closes on any focus event.
    if (sinal)
        QTimer::singleShot(0, this, [this] {
            if (sinal && hasFocus())
                DizerPorque();
        });
}

void CaixaEntrada::DizerPorque()
{
    QToolTip::showText(mapToGlobal(QPoint(0, height())), sinal->toolTip(), this);
}
