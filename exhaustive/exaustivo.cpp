// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks every finite float, on all cores:
// - FormatarSaida in the C locale against the C library's "%.2f", with two adjustments for the
//   rules the program keeps: an exact tie, which snprintf rounds to even, rounds away from zero
//   (the value is nudged one double past the tie, away from zero, before printing), and "-0.00"
//   is shown as "0.00";
// - LerNumero of the shortest text that reads back as the float (std::to_chars) gives back
//   exactly that float, bit for bit, the sign of zero included.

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

struct Contagem
{
    std::atomic<std::uint64_t> verificados{0}, formatoDiferente{0}, leituraDiferente{0};
    std::mutex exemplosMutex;
    std::vector<std::string> exemplos;

    void Anotar(const std::string &exemplo)
    {
        const std::lock_guard trava(exemplosMutex);
        if (exemplos.size() < 20)
            exemplos.push_back(exemplo);
    }
};

void Verificar(std::uint32_t bits, const QLocale &c, Contagem &contagem, std::uint64_t &locais,
    std::uint64_t &formato, std::uint64_t &leitura)
{
    const auto x = std::bit_cast<float>(bits);
    if (!std::isfinite(x))
        return;
    ++locais;

    const std::string esperado = Referencia(x);
    const QString escrito = FormatarSaida(x, c);
    if (escrito != QLatin1String(esperado.data(), qsizetype(esperado.size()))) {
        ++formato;
        char exemplo[200];
        std::snprintf(exemplo, sizeof exemplo, R"(format %a: "%s", reference "%s")", x,
            qPrintable(escrito), esperado.c_str());
        contagem.Anotar(exemplo);
    }

    char curto[64];
    const auto fim = std::to_chars(curto, curto + sizeof curto, x).ptr;
    const std::optional<float> lido
        = LerNumero(QString::fromLatin1(curto, qsizetype(fim - curto)), c);
    if (!lido || std::bit_cast<std::uint32_t>(*lido) != bits) {
        ++leitura;
        char exemplo[200];
        std::snprintf(exemplo, sizeof exemplo, "read \"%.*s\": %s%a", int(fim - curto), curto,
            lido ? "" : "nothing ", lido ? *lido : 0.0f);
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
    for (unsigned n = 0; n < nucleos; ++n) {
        linhas.emplace_back([&] {
            const QLocale c = QLocale::c();
            for (std::uint64_t de; (de = proximo.fetch_add(bloco)) < total;) {
                std::uint64_t locais = 0, formato = 0, leitura = 0;
                for (std::uint64_t b = de; b < de + bloco; ++b)
                    Verificar(std::uint32_t(b), c, contagem, locais, formato, leitura);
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
    std::printf("LerNumero: %llu shortest texts read, %llu differed from their float\n", n,
        (unsigned long long)contagem.leituraDiferente);
    std::printf("%.1f s on %u threads\n", segundos, nucleos);
    return contagem.formatoDiferente || contagem.leituraDiferente ? 1 : 0;
}
