// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "medidas.h"

#include "janela_medida.h"
#include "numeros.h"
#include "viga.h"

#include <QApplication>
#include <QClipboard>

#include <array>
#include <ctime>
#include <functional>

namespace {

using Papel = JanelaMedida::Papel;

// CPU time of this thread in ns: unlike the wall clock, it is not charged for the time other
// processes held the core.
double AgoraNs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// Program and floor take turns, one task each per iteration, the first of the two swapping
// every time, so that whatever else the machine does weighs on both alike.
void PorTurnos(benchmark::State &estado, double nsPorUnidade, const std::function<void()> &programa,
    const std::function<void()> &piso)
{
    double nsPrograma = 0, nsPiso = 0;
    bool programaPrimeiro = true;
    for (auto _ : estado) {
        for (int lado = 0; lado < 2; ++lado) {
            const bool doPrograma = (lado == 0) == programaPrimeiro;
            const double inicio = AgoraNs();
            (doPrograma ? programa : piso)();
            (doPrograma ? nsPrograma : nsPiso) += AgoraNs() - inicio;
        }
        programaPrimeiro = !programaPrimeiro;
    }
    const auto n = double(estado.iterations());
    estado.counters["program"] = nsPrograma / n / nsPorUnidade;
    estado.counters["floor"] = nsPiso / n / nsPorUnidade;
    estado.counters["ratio"] = nsPrograma / nsPiso;
}

void Edicao(benchmark::State &estado, bool pintar,
    const JanelaMedida::Momentos &momentos = JanelaMedida::momentosPequenos)
{
    JanelaMedida programa(Papel::Programa, momentos), piso(Papel::Piso, momentos);
    for (JanelaMedida *janela : {&programa, &piso})
        if (pintar && janela->PinturasDeUmaEdicao() < 6) {
            estado.SkipWithError("an edit did not repaint the six outputs");
            return;
        }
    const auto editar = [pintar](JanelaMedida &janela) {
        return [&janela, pintar] {
            janela.Editar();
            if (pintar)
                JanelaMedida::Pintar();
        };
    };
    PorTurnos(estado, 1e3, editar(programa), editar(piso));
    if (!programa.SaidasCertas() || !piso.SaidasCertas())
        estado.SkipWithError("the outputs went wrong");
}

} // namespace

void EdicaoContraPiso(benchmark::State &estado)
{
    Edicao(estado, false);
}

void EdicaoPintadaContraPiso(benchmark::State &estado)
{
    Edicao(estado, true);
}

// Every result too long for its box: the program shrinks each to the smallest size and draws it
// cut, with an ellipsis; the floor's stock line edits scroll them.
void EdicaoCortadaContraPiso(benchmark::State &estado)
{
    Edicao(estado, false, JanelaMedida::momentosGrandes);
}

void EdicaoCortadaPintadaContraPiso(benchmark::State &estado)
{
    Edicao(estado, true, JanelaMedida::momentosGrandes);
}

namespace {

// Not inlined, so that callgrind --toggle-collect='*EditarContando*' counts these edits alone.
[[gnu::noinline]] void EditarContando(JanelaMedida &janela, bool pintar, int edicoes)
{
    for (int i = 0; i < edicoes; ++i) {
        janela.Editar();
        if (pintar)
            JanelaMedida::Pintar();
    }
}

} // namespace

bool EditarParaContar(Papel papel, bool pintar, int edicoes)
{
    JanelaMedida janela(papel);
    // Caches filled by the first edits are start-up's, not an edit's.
    for (int i = 0; i < 20; ++i) {
        janela.Editar();
        JanelaMedida::Pintar();
    }
    EditarContando(janela, pintar, edicoes);
    return janela.SaidasCertas();
}

bool PisoMostraAJanela()
{
    JanelaMedida programa(Papel::Programa), piso(Papel::Piso);
    programa.Editar();
    piso.Editar();
    return programa.Imagem() == piso.Imagem();
}

// An edit of txtM holding as many characters as an input may, painted: the box lays out and
// draws the whole text, and Calcular reads it.
void EdicaoCheiaContraPiso(benchmark::State &estado)
{
    JanelaMedida programa(Papel::Programa), piso(Papel::Piso);
    const auto editar = [](JanelaMedida &janela) {
        return [&janela] {
            janela.EditarCheio();
            JanelaMedida::Pintar();
        };
    };
    PorTurnos(estado, 1e3, editar(programa), editar(piso));
    if (!programa.SaidasCertas() || !piso.SaidasCertas())
        estado.SkipWithError("the outputs went wrong");
}

// Some mebibytes of digits pasted over txtM, the other three holding numbers, and painted: far
// past the inputs' length limit, so the box refuses the paste and the outputs stay. Two texts
// take turns, as a box that took them would change every time. The program alone: the floor's
// stock box would take the paste.
void ColagemLonga(benchmark::State &estado, int mebibytes)
{
    JanelaMedida programa(Papel::Programa);
    QLineEdit *txtM = programa.caixa("txtM");
    const QString antes = txtM->text();
    const qsizetype tamanho = qsizetype(mebibytes) << 20;
    const std::array<QString, 2> textos{QString(tamanho, '7'), QString(tamanho, '8')};
    int vez = 0;
    for (auto _ : estado) {
        QApplication::clipboard()->setText(textos[vez ^= 1]);
        txtM->selectAll();
        txtM->paste();
        JanelaMedida::Pintar();
    }
    if (txtM->text() != antes || !programa.SaidasCertas())
        estado.SkipWithError("the paste was not refused, or changed the outputs");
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
