// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LerNumero over arbitrary text. The first byte picks a locale; the rest is read as UTF-8 and
// again as UTF-16. Whatever is accepted must be a finite float, and acceptance must agree with
// a separate statement of the reading rules: the characters of Unicode's Halfwidth and Fullwidth
// Forms block replaced by their compatibility normalisation (NFKC), then a regular expression
// built from the locale's symbols, with the regular expression library's own Unicode tables for
// the digits, whose match is rewritten in ASCII and converted by the C library's strtof.

#include "numeros.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Unicode's decimal digits, from the regular expression library: every code point in order,
// split into the runs that \p{Nd} matches. Each run is one or more scripts' zero to nine.
class Algarismos
{
public:
    Algarismos()
    {
        std::vector<char32_t> todos;
        for (char32_t ponto = 1; ponto <= 0x10FFFF; ++ponto)
            if (ponto < 0xD800 || ponto > 0xDFFF)
                todos.push_back(ponto);
        const QString texto = QString::fromUcs4(todos.data(), qsizetype(todos.size()));
        for (const QRegularExpressionMatch &m : QRegularExpression("\\p{Nd}+").globalMatch(texto)) {
            const QList<uint> run = m.captured().toUcs4();
            if (run.size() % 10 != 0)
                std::abort();
            inicios.push_back(run.front());
            fins.push_back(run.back());
        }
        if (inicios.size() < 50)
            std::abort();
    }

    // The value of a code point \p{Nd} matched.
    char Valor(char32_t ponto) const
    {
        const auto i = std::size_t(
            std::upper_bound(inicios.begin(), inicios.end(), ponto) - inicios.begin() - 1);
        if (ponto > fins[i])
            std::abort();
        return char('0' + (ponto - inicios[i]) % 10);
    }

private:
    std::vector<char32_t> inicios, fins;
};

const Algarismos &TodosOsAlgarismos()
{
    static const Algarismos algarismos;
    return algarismos;
}

const QString outrosMenos = QString::fromUtf8("\u2212\u2010\u2011\u2012\u2013\ufe63\u30fc");

struct Regras
{
    explicit Regras(const char *nome) : locale(nome)
    {
        const auto token = [](const QString &s) { return QRegularExpression::escape(s); };
        const QString digito = "\\p{Nd}";
        // The minus sign U+2212, the hyphens and dashes U+2010 to U+2013, the small hyphen-minus
        // and the prolonged sound mark in every locale.
        const QString sinal
            = QString("(?:-|\\+|[%3]|%1|%2)")
                  .arg(token(locale.negativeSign()), token(locale.positiveSign()), outrosMenos);
        // The ASCII point and the Arabic separator too, unless the locale groups digits with it,
        // and the ideographic full stop where the point is.
        QString decimal = token(locale.decimalPoint());
        for (const QString &outro : {QString("."), QString("\u066b")})
            if (locale.groupSeparator() != outro)
                decimal += "|" + token(outro);
        if (locale.groupSeparator() != ".")
            decimal += "|\u3002";
        decimal = "(?:" + decimal + ")";
        const QString expoente = QString("(?:e|E|%1)").arg(token(locale.exponential()));
        // Captures: 1 sign, 2 integer digits, 3 decimals, 4 exponent sign, 5 exponent digits.
        const QString expressao = QString("(%1?)(%2*)(?:%3(%2*))?(?:%4(%1?)(%2+))?")
                                      .arg(sinal, digito, decimal, expoente);
        forma.setPattern(QRegularExpression::anchoredPattern(expressao));
        if (!forma.isValid())
            std::abort();
    }

    QLocale locale;
    QRegularExpression forma;
};

std::string DigitosEmAscii(QStringView texto)
{
    std::string ascii;
    for (const uint ponto : texto.toUcs4())
        ascii += TodosOsAlgarismos().Valor(ponto);
    return ascii;
}

// Full-width forms (U+FF01 to U+FF60, U+FFE0 to U+FFE6), as their compatibility normalisation
// gives them; no other character is normalised, half-width ones neither.
QString SemFormasDeLargura(const QString &texto)
{
    QString resultado;
    for (const QChar c : texto)
        resultado += (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF60)
                || (c.unicode() >= 0xFFE0 && c.unicode() <= 0xFFE6)
            ? QString(c).normalized(QString::NormalizationForm_KC)
            : QString(c);
    return resultado;
}

// The float that the rules give for the text, or none.
std::optional<float> Esperado(const QString &texto, const Regras &regras)
{
    const QRegularExpressionMatch m = regras.forma.match(SemFormasDeLargura(texto).trimmed());
    if (!m.hasMatch() || m.capturedLength(2) + m.capturedLength(3) == 0)
        return std::nullopt;
    const QLocale &l = regras.locale;
    const auto negativo = [&](int n) {
        const QString sinal = m.captured(n);
        return sinal == u"-" || (!sinal.isEmpty() && outrosMenos.contains(sinal))
            || sinal == l.negativeSign();
    };
    std::string ascii = negativo(1) ? "-" : "";
    ascii += DigitosEmAscii(m.capturedView(2)) + "." + DigitosEmAscii(m.capturedView(3));
    if (m.capturedLength(5) > 0)
        ascii += std::string("e") + (negativo(4) ? "-" : "") + DigitosEmAscii(m.capturedView(5));
    if (ascii.starts_with(".") || ascii.starts_with("-."))
        ascii.insert(ascii.find('.'), "0");
    // The program never sets the C locale, so strtof reads a point; it rounds correctly and
    // gives an infinity for too large, zero or a subnormal for too small.
    const float valor = std::strtof(ascii.c_str(), nullptr);
    if (std::isinf(valor))
        return std::nullopt;
    return valor;
}

void Verificar(const QString &texto, const Regras &regras)
{
    const std::optional<float> lido = LerNumero(texto, regras.locale);
    const std::optional<float> esperado = Esperado(texto, regras);
    const bool finito = !lido || (std::isfinite(*lido) && std::fabs(*lido) <= FLT_MAX);
    const bool concorda = lido.has_value() == esperado.has_value()
        && (!lido
            || std::bit_cast<std::uint32_t>(*lido) == std::bit_cast<std::uint32_t>(*esperado));
    if (finito && concorda)
        return;
    std::fprintf(stderr, "locale %s, text \"%s\": read %s%a, rules give %s%a\n",
        qPrintable(regras.locale.name()), qPrintable(texto), lido ? "" : "nothing ",
        lido ? *lido : 0.0f, esperado ? "" : "nothing ", esperado ? *esperado : 0.0f);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    // Single-character symbols, a multi-character exponent and minus, native digits, and the
    // point as the locale's separator beside the Arabic one.
    static const std::array<Regras, 7> regras{Regras("C"), Regras("pt_BR"), Regras("sv_SE"),
        Regras("ar_EG"), Regras("fa_IR"), Regras("de_CH"), Regras("ur_PK")};
    if (tamanho == 0)
        return 0;
    const Regras &r = regras[dados[0] % regras.size()];
    const char *texto = reinterpret_cast<const char *>(dados + 1);
    const auto bytes = qsizetype(tamanho - 1);
    Verificar(QString::fromUtf8(texto, bytes), r);
    QString utf16(bytes / 2, Qt::Uninitialized);
    std::memcpy(utf16.data(), texto, std::size_t(utf16.size()) * 2);
    Verificar(utf16, r);
    return 0;
}
