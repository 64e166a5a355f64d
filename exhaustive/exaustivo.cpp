// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks every finite float, on all cores:
// - FormatarSaida in the C locale against the C library's "%.2f", with two adjustments for the
//   rules the program keeps: an exact tie, which snprintf rounds to even, rounds away from zero
//   (the value is nudged one double past the tie, away from zero, before printing), and "-0.00"
//   is shown as "0.00";
// - LerNumero of the shortest text that reads back as the float (std::to_chars) gives back
//   exactly that float, bit for bit, the sign of zero included. The text is read in one of
//   several locales, a different one for each block of floats; one float in four keeps its
//   ASCII digits, point, signs and exponent, which every locale here reads, the others have
//   their digits written in a mix of scripts, a different one for each digit, and each symbol
//   in one of the forms every locale here reads: full-width, the minus sign U+2212, the
//   Arabic decimal separator.

#include "numeros.h"

#include <QLocale>
#include <QString>

#include <atomic>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// What "###0.00" must show for x, from snprintf, which never sees a locale: nothing here
// calls setlocale, so it prints a point.
std::string Referencia(float x)
{
    double valor = x;
    // x times 100 is exact in a double, so its fractional part tells an exact tie.
    const double centesimos = valor * 100.0;
    if (std::fabs(centesimos - std::trunc(centesimos)) == 0.5)
        valor = std::nextafter(valor, std::copysign(INFINITY, valor));
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.2f", valor);
    const std::string r = texto;
    return r == "-0.00" ? "0.00" : r;
}

// Locales that read the ASCII point and the Arabic separator beside their own separator and
// symbols.
const char *const locales[] = {"C", "ar_EG", "fa_IR", "hi_IN", "fr_FR", "sv_SE", "ja_JP", "ur_PK"};

// The digit zero of ASCII and of other scripts, two of them beyond the first plane.
constexpr char32_t zeros[] = {U'0', U'\u0660', U'\u06F0', U'\u0966', U'\u09E6', U'\u0E50',
    U'\uFF10', U'\U0001D7CE', U'\U0001E950'};

// The forms of an ASCII symbol of the shortest text that every locale here reads.
QStringView FormasDe(char simbolo)
{
    switch (simbolo) {
    case '.':
        return u".\uFF0E\u066B";
    case '-':
        return u"-\u2212\uFF0D";
    case '+':
        return u"+\uFF0B";
    case 'e':
        return u"eE\uFF45\uFF25";
    default:
        return {};
    }
}

// The text in ASCII (variant 0), or with a different script for each digit and a different form
// for each symbol.
QString EmEscritas(std::string_view ascii, std::uint32_t variante)
{
    QString texto;
    texto.reserve(qsizetype(ascii.size()) * 2);
    for (std::size_t i = 0; i < ascii.size(); ++i) {
        const char c = ascii[i];
        if (variante == 0) {
            texto += QLatin1Char(c);
            continue;
        }
        if (c < '0' || c > '9') {
            const QStringView formas = FormasDe(c);
            texto += formas.isEmpty()
                ? QChar(QLatin1Char(c))
                : formas[qsizetype((variante + i) % std::size_t(formas.size()))];
            continue;
        }
        const char32_t ponto = zeros[(variante + i) % std::size(zeros)] + char32_t(c - '0');
        if (QChar::requiresSurrogates(ponto)) {
            texto += QChar(QChar::highSurrogate(ponto));
            texto += QChar(QChar::lowSurrogate(ponto));
        } else
            texto += QChar(char16_t(ponto));
    }
    return texto;
}

struct Contagem
{
    std::atomic<std::uint64_t> verificados{0}, formatoDiferente{0}, leituraDiferente{0};
    std::mutex exemplosMutex;
    std::vector<std::string> exemplos;

    void Anotar(const std::string &exemplo)
    {
        const std::scoped_lock trava(exemplosMutex);
        if (exemplos.size() < 20)
            exemplos.push_back(exemplo);
    }
};

void VerificarFormato(float x, const QLocale &c, Contagem &contagem, std::uint64_t &formato)
{
    const std::string esperado = Referencia(x);
    const QString escrito = FormatarSaida(x, c);
    if (escrito != QLatin1String(esperado.data(), qsizetype(esperado.size()))) {
        ++formato;
        char exemplo[200];
        std::snprintf(exemplo, sizeof exemplo, R"(format %a: "%s", reference "%s")", x,
            qPrintable(escrito), esperado.c_str());
        contagem.Anotar(exemplo);
    }
}

void VerificarLeitura(
    std::uint32_t bits, const QLocale &leitor, Contagem &contagem, std::uint64_t &leitura)
{
    const auto x = std::bit_cast<float>(bits);
    char curto[64];
    const auto fim = std::to_chars(curto, curto + sizeof curto, x).ptr;
    const QString texto = EmEscritas(
        std::string_view(curto, std::size_t(fim - curto)), bits % 4 == 0 ? 0 : bits / 4 + 1);
    const std::optional<float> lido = LerNumero(texto, leitor);
    if (!lido || std::bit_cast<std::uint32_t>(*lido) != bits) {
        ++leitura;
        char exemplo[200];
        std::snprintf(exemplo, sizeof exemplo, "read \"%s\" in %s: %s%a", qPrintable(texto),
            qPrintable(leitor.name()), lido ? "" : "nothing ", lido ? *lido : 0.0f);
        contagem.Anotar(exemplo);
    }
}

} // namespace

int main()
{
    const unsigned nucleos = std::max(1u, std::thread::hardware_concurrency());
    constexpr std::uint64_t total = std::uint64_t(1) << 32;
    constexpr std::uint64_t bloco = std::uint64_t(1) << 16;
    std::atomic<std::uint64_t> proximo{0};
    std::atomic<std::uint64_t> feitos{0};
    Contagem contagem;
    const auto inicio = std::chrono::steady_clock::now();

    std::printf("checking every bit pattern of a float on %u threads\n", nucleos);
    std::fflush(stdout);
    std::vector<std::thread> linhas;
    linhas.reserve(nucleos);
    for (unsigned n = 0; n < nucleos; ++n) {
        linhas.emplace_back([&] {
            const QLocale c = QLocale::c();
            for (std::uint64_t de; (de = proximo.fetch_add(bloco)) < total;) {
                const QLocale leitor(locales[de / bloco % std::size(locales)]);
                std::uint64_t locais = 0, formato = 0, leitura = 0;
                // All the formatting, then all the reading: each keeps its locale's symbols.
                for (std::uint64_t b = de; b < de + bloco; ++b)
                    if (const auto x = std::bit_cast<float>(std::uint32_t(b)); std::isfinite(x)) {
                        ++locais;
                        VerificarFormato(x, c, contagem, formato);
                    }
                for (std::uint64_t b = de; b < de + bloco; ++b)
                    if (std::isfinite(std::bit_cast<float>(std::uint32_t(b))))
                        VerificarLeitura(std::uint32_t(b), leitor, contagem, leitura);
                contagem.verificados += locais;
                contagem.formatoDiferente += formato;
                contagem.leituraDiferente += leitura;
                // Progress every sixteenth of the way.
                const std::uint64_t antes = feitos.fetch_add(bloco);
                if ((antes + bloco) % (total / 16) == 0)
                    std::fprintf(stderr, "%3d%%\n", int((antes + bloco) * 100 / total));
            }
        });
    }
    for (std::thread &t : linhas)
        t.join();
    const double segundos
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

    for (const std::string &e : contagem.exemplos)
        std::printf("%s\n", e.c_str());
    const auto n = (unsigned long long)contagem.verificados;
    std::printf("FormatarSaida: %llu finite floats checked, %llu differed from the reference\n", n,
        (unsigned long long)contagem.formatoDiferente);
    std::printf("LerNumero: %llu shortest texts read, in %zu locales and %zu scripts, %llu "
                "differed from their float\n",
        n, std::size(locales), std::size(zeros), (unsigned long long)contagem.leituraDiferente);
    std::printf("%.1f s on %u threads\n", segundos, nucleos);
    return contagem.formatoDiferente || contagem.leituraDiferente ? 1 : 0;
}
