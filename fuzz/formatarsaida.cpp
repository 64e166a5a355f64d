// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FormatarSaida over arbitrary finite floats. Four bytes are the float, the fifth picks a
// locale. The text must be an optional minus, integer digits without leading zeros, the
// separator and two digits; never a minus on a zero; within half a hundredth of the value;
// and LerNumero must read it back within half a hundredth plus the float's own spacing.

#include "emascii.h"
#include "numeros.h"

#include <QRegularExpression>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Formato
{
    explicit Formato(const char *nome) : locale(nome)
    {
        const QChar zero = locale.zeroDigit().front();
        const auto classe = [zero](int de) {
            return QString("[%1-%2]").arg(QChar(zero.unicode() + de), QChar(zero.unicode() + 9));
        };
        // Captures: 1 minus, 2 integer digits, 3 decimals.
        const QString expressao
            = QString("(%1)?(%2|%3%4*)%5(%4{2})")
                  .arg(QRegularExpression::escape(locale.negativeSign()), QString(zero), classe(1),
                      classe(0), QRegularExpression::escape(locale.decimalPoint()));
        padrao.setPattern(QRegularExpression::anchoredPattern(expressao));
        if (!padrao.isValid())
            std::abort();
    }

    QLocale locale;
    QRegularExpression padrao;
};

// The distance from |x| to the next float up; at the largest float, the spacing below it.
long double Espacamento(float x)
{
    if (std::fabs(x) < FLT_MIN)
        return 0x1p-149L;
    return std::ldexp(1.0L, std::ilogb(x) - 23);
}

[[noreturn]] void Falhar(const char *regra, float valor, const QString &texto, const Formato &f)
{
    std::fprintf(stderr, "%s: %a (%.9g) in %s gives \"%s\"\n", regra, valor, valor,
        qPrintable(f.locale.name()), qPrintable(texto));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    static const std::array<Formato, 4> formatos{
        Formato("C"), Formato("pt_BR"), Formato("sv_SE"), Formato("ar_EG")};
    if (tamanho < sizeof(float))
        return 0;
    float valor;
    std::memcpy(&valor, dados, sizeof valor);
    if (!std::isfinite(valor))
        return 0;
    const Formato &f = formatos[tamanho > sizeof valor ? dados[4] % formatos.size() : 0];

    const QString texto = FormatarSaida(valor, f.locale);
    const QRegularExpressionMatch m = f.padrao.match(texto);
    if (!m.hasMatch())
        Falhar("not \"###0.00\"", valor, texto, f);

    const bool menos = m.capturedLength(1) > 0;
    const std::string digitos
        = EmAscii(m.capturedView(2), f.locale) + "." + EmAscii(m.capturedView(3), f.locale);
    const long double lido = std::strtold(digitos.c_str(), nullptr);
    if (menos && lido == 0)
        Falhar("minus on zero", valor, texto, f);
    if (lido != 0 && menos != (valor < 0))
        Falhar("wrong sign", valor, texto, f);

    // The text is the value rounded to hundredths; strtold and the subtraction add a few
    // units in the 64th bit.
    const long double x = valor;
    const long double erro = std::fabs((menos ? -lido : lido) - x);
    if (!(erro <= 0.005L * (1 + 0x1p-50L) + std::fabs(x) * 0x1p-60L))
        Falhar("more than half a hundredth away", valor, texto, f);

    const std::optional<float> relido = LerNumero(texto, f.locale);
    if (!relido)
        Falhar("LerNumero does not read it back", valor, texto, f);
    if (!(std::fabs(*relido - x) <= 0.005L * (1 + 0x1p-50L) + Espacamento(valor)))
        Falhar("reads back too far away", valor, texto, f);
    return 0;
}
