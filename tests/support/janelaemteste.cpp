#include "janelaemteste.h"

#include <QLineEdit>
#include <QTest>

std::unique_ptr<frmPrincipal> AbrirJanelaEmC()
{
    auto janela = std::make_unique<frmPrincipal>();
    janela->setLocale(QLocale::c());
    janela->show();
    return janela;
}

void Preencher(const QWidget &janela, const QStringList &textos)
{
    for (qsizetype i = 0; i < nomesDasEntradas.size(); ++i)
        QTest::keyClicks(Filho<QLineEdit>(janela, nomesDasEntradas[i]), textos[i]);
}
