#include "limite.h"

#include <QApplication>
#include <QLineEdit>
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
    QObject::connect(caixa, &QLineEdit::inputRejected, caixa, [] { QApplication::beep(); });
}
