// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "limite.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

namespace {

class Comprimento : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &texto, int & /*posicao*/) const override
    {
        return texto.size() > comprimentoMaximo ? Invalid : Acceptable;
    }
};

} // namespace

void LimitarComprimento(QLineEdit *caixa)
{
    caixa->setValidator(new Comprimento(caixa));
    // The box copies an insertion whole, with an undo step per character, before the validator
    // sees it: a 10 MB paste took half a second and 300 MB. One unit past the limit stops the
    // copy there, and the validator then refuses the edit, so no paste is ever cut short.
    caixa->setMaxLength(comprimentoMaximo + 1);
    // A refused paste reports itself twice, once cut to the maximum and once refused: the beep
    // waits for the event loop, so one edit beeps once.
    auto *aviso = new QTimer(caixa);
    aviso->setSingleShot(true);
    aviso->setInterval(0);
    QObject::connect(aviso, &QTimer::timeout, [] { QApplication::beep(); });
    QObject::connect(caixa, &QLineEdit::inputRejected, aviso, qOverload<>(&QTimer::start));
}
