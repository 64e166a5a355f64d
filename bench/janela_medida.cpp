// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "janela_medida.h"

#include "caixaentrada.h"
#include "frmprincipal.h"
#include "janela_piso.h"
#include "numeros.h"
#include "viga.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

[[noreturn]] void Falhar(const char *motivo)
{
    std::fprintf(stderr, "bench: %s\n", motivo);
    std::exit(1);
}

// Counts the paint events of the widgets it is installed on, and returns false so that each widget
// still paints itself.
class ContadorDePinturas : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint)
            ++pinturas;
        return false;
    }
    int pinturas = 0;
};

} // namespace

const JanelaMedida::Momentos JanelaMedida::momentosPequenos{"5", "-5"};
const JanelaMedida::Momentos JanelaMedida::momentosGrandes{"5e30", "-5e30"};

// The order matters: the expected texts exist before the floor's handler is connected, and that
// handler before any input is written, since it copies from them.
JanelaMedida::JanelaMedida(Papel papel, Momentos momentos) : textosDeM(std::move(momentos))
{
    if (papel == Papel::Programa)
        janela = std::make_unique<frmPrincipal>();
    else
        janela = std::make_unique<JanelaPiso>();
    janela->show();
    if (!QTest::qWaitForWindowExposed(janela.get()))
        Falhar("the window was never exposed");

    txtM = caixa("txtM");
    // The same order as the texts of each set in esperadas, which are matched to the boxes by
    // index.
    const char *nomes[] = {"txtVa", "txtVb", "txtRa", "txtRb", "txtMa", "txtMb"};
    for (std::size_t i = 0; i < saidas.size(); ++i)
        saidas[i] = caixa(nomes[i]);

    const QLocale formato = janela->locale();
    for (std::size_t k = 0; k < esperadas.size(); ++k) {
        // The moments are written in C notation, the results in the window's locale. M = 5 gives A
        // = 30/5 - 5/5 = 5, B = 5, Ma = 10 and Mb = 15; M = -5 gives 7, 3, 14 and 9, so all six
        // texts change with each edit.
        const float M = *LerNumero(textosDeM[k], QLocale::c());
        const ResultadoViga r = *ResolverViga({2, 3, 10, M});
        esperadas[k] = {FormatarSaida(r.Va, formato), FormatarSaida(r.Vb, formato),
            FormatarSaida(r.A, formato), FormatarSaida(r.B, formato), FormatarSaida(r.Ma, formato),
            FormatarSaida(r.Mb, formato)};
    }

    if (papel == Papel::Piso)
        for (const char *nome : {"txta", "txtb", "txtP", "txtM"})
            QObject::connect(
                caixa(nome), &QLineEdit::textChanged, janela.get(), [this] { EscreverFixos(); });

    caixa("txta")->setText("2");
    caixa("txtb")->setText("3");
    caixa("txtP")->setText("10");
    // The first edit below writes M = 5's results; start from the other set so it changes them.
    vez = 1;
    txtM->setText(textosDeM[vez]);
    if (!SaidasCertas())
        Falhar("the window did not write the expected results");
    Pintar();
    QApplication::processEvents();
}

QLineEdit *JanelaMedida::caixa(const char *nome) const
{
    auto *encontrada = janela->findChild<QLineEdit *>(nome);
    if (!encontrada)
        Falhar("a line edit is missing");
    return encontrada;
}

void JanelaMedida::Editar()
{
    // Switches between 0 and 1 before setText, because the floor's handler runs inside that call
    // and reads esperadas[vez].
    vez ^= 1;
    txtM->setText(textosDeM[vez]);
}

void JanelaMedida::EditarCheio()
{
    // Fills the box to its limit without changing the value: for a limit of 4096, "5" gets a point
    // and 4094 zeros, "-5" a point and 4093.
    const auto cheio = [](const QString &texto) {
        return texto + '.' + QString(comprimentoMaximo - texto.size() - 1, '0');
    };
    // Built from the small moments whatever textosDeM holds, so esperadas fits these edits only in
    // a window made with the small ones.
    static const std::array<QString, 2> cheios{
        cheio(momentosPequenos[0]), cheio(momentosPequenos[1])};
    vez ^= 1;
    txtM->setText(cheios[vez]);
}

void JanelaMedida::EscreverFixos()
{
    for (std::size_t i = 0; i < saidas.size(); ++i)
        saidas[i]->setText(esperadas[vez][i]);
}

bool JanelaMedida::SaidasCertas() const
{
    for (std::size_t i = 0; i < saidas.size(); ++i)
        if (saidas[i]->text() != esperadas[vez][i])
            return false;
    return true;
}

void JanelaMedida::Pintar()
{
    // Delivers only the update requests already posted, for every receiver, so the painting
    // happens inside this call and other posted events wait.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

int JanelaMedida::PinturasDeUmaEdicao()
{
    ContadorDePinturas contador;
    // Only the six result boxes are watched; paints of txtM, the edited box, are not counted.
    for (QLineEdit *saida : saidas)
        saida->installEventFilter(&contador);
    Editar();
    Pintar();
    for (QLineEdit *saida : saidas)
        saida->removeEventFilter(&contador);
    return contador.pinturas;
}

QImage JanelaMedida::Imagem()
{
    // A focused box may draw a text cursor, which would make two images of equal windows differ.
    if (QWidget *focada = janela->focusWidget())
        focada->clearFocus();
    return janela->grab().toImage();
}
