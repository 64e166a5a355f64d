#include "medidas.h"

#include "janela_medida.h"
#include "numeros.h"
#include "viga.h"

#include <QApplication>
#include <QClipboard>

#include <array>

namespace {

void Edicao(benchmark::State &estado, JanelaMedida::Papel papel, bool pintar)
{
    JanelaMedida janela(papel);
    if (pintar && janela.PinturasDeUmaEdicao() < 6) {
        estado.SkipWithError("an edit did not repaint the six outputs");
        return;
    }
    for (auto _ : estado) {
        janela.Editar();
        if (pintar)
            JanelaMedida::Pintar();
    }
    if (!janela.SaidasCertas())
        estado.SkipWithError("the outputs went wrong");
}

// A megabyte of digits pasted over txtM, the other three holding numbers; too large for a
// float, so the outputs stay. Two texts take turns, so every paste changes the box.
void ColagemLonga(benchmark::State &estado, JanelaMedida::Papel papel)
{
    JanelaMedida janela(papel);
    QLineEdit *txtM = janela.caixa("txtM");
    const std::array<QString, 2> textos{QString(1 << 20, '7'), QString(1 << 20, '8')};
    int vez = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        QApplication::clipboard()->setText(textos[vez ^= 1]);
        estado.ResumeTiming();
        txtM->selectAll();
        txtM->paste();
        JanelaMedida::Pintar();
    }
    if (txtM->text().size() != 1 << 20)
        estado.SkipWithError("the paste did not land");
}

using Papel = JanelaMedida::Papel;

} // namespace

void EdicaoPrograma(benchmark::State &estado)
{
    Edicao(estado, Papel::Programa, false);
}

void EdicaoPiso(benchmark::State &estado)
{
    Edicao(estado, Papel::Piso, false);
}

void EdicaoPintadaPrograma(benchmark::State &estado)
{
    Edicao(estado, Papel::Programa, true);
}

void EdicaoPintadaPiso(benchmark::State &estado)
{
    Edicao(estado, Papel::Piso, true);
}

void EdicaoPisoAjustado(benchmark::State &estado)
{
    Edicao(estado, Papel::PisoAjustado, false);
}

void EdicaoPintadaPisoAjustado(benchmark::State &estado)
{
    Edicao(estado, Papel::PisoAjustado, true);
}

void ColagemLongaPrograma(benchmark::State &estado)
{
    ColagemLonga(estado, Papel::Programa);
}

void ColagemLongaPiso(benchmark::State &estado)
{
    ColagemLonga(estado, Papel::Piso);
}

// What Calcular does between the widgets: read four texts, solve, write six texts.
void TrabalhoDeCalcular(benchmark::State &estado)
{
    const QLocale formato;
    const QString b = "3", a = "2", P = "10";
    const std::array<QString, 2> textosDeM{"5", "-5"};
    int vez = 0;
    for (auto _ : estado) {
        const std::optional<float> lb = LerNumero(b, formato), la = LerNumero(a, formato),
                                   lP = LerNumero(P, formato),
                                   lM = LerNumero(textosDeM[vez ^= 1], formato);
        const std::optional<ResultadoViga> r = ResolverViga({*la, *lb, *lP, *lM});
        for (const float valor : {r->Va, r->Vb, r->A, r->B, r->Ma, r->Mb}) {
            QString texto = FormatarSaida(valor, formato);
            benchmark::DoNotOptimize(texto);
        }
    }
}

void SoResolverViga(benchmark::State &estado)
{
    std::array<float, 2> momentos{5, -5};
    int vez = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(momentos);
        std::optional<ResultadoViga> r = ResolverViga({2, 3, 10, momentos[vez ^= 1]});
        benchmark::DoNotOptimize(r);
    }
}
