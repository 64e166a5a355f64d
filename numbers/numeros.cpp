// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeros.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Takes the token from the front of the text when it stands there; a locale without the symbol
// has none to take.
bool Consumir(QStringView &texto, QStringView token)
{
    if (token.isEmpty() || !texto.startsWith(token))
        return false;
    texto = texto.sliced(token.size());
    return true;
}

// Takes a sign from the front of the text; appends '-' to the ASCII form for a minus. The minus
// sign U+2212, which compose keys type and documents hold, is one in every locale.
void ConsumirSinal(QStringView &texto, const QLocale &locale, std::string &ascii)
{
    if (Consumir(texto, locale.negativeSign()) || Consumir(texto, u"-")
        || Consumir(texto, u"\u2212"))
        ascii += '-';
    else
        Consumir(texto, locale.positiveSign()) || Consumir(texto, u"+");
}

// Takes a run of decimal digits of any script (Unicode's Nd, mixed or not) into the ASCII form;
// returns the count.
qsizetype ConsumirDigitos(QStringView &texto, std::string &ascii)
{
    qsizetype contagem = 0;
    while (!texto.isEmpty()) {
        // Digits beyond the first plane (mathematical, Adlam ...) take two units.
        const bool par
            = texto.size() > 1 && texto[0].isHighSurrogate() && texto[1].isLowSurrogate();
        const char32_t ponto
            = par ? QChar::surrogateToUcs4(texto[0], texto[1]) : texto[0].unicode();
        if (QChar::category(ponto) != QChar::Number_DecimalDigit)
            break;
        ascii += char('0' + QChar::digitValue(ponto));
        texto = texto.sliced(par ? 2 : 1);
        ++contagem;
    }
    return contagem;
}

// Takes a decimal separator from the front of the text. The ASCII point and the Arabic
// separator U+066B are ones too: keyboards type the point where the locale's separator is
// another (Arabic, French), and the Arabic one where it is the point (ur_PK); but where one
// groups digits, "2.5" is 25.
bool ConsumirDecimal(QStringView &texto, const QLocale &locale)
{
    return Consumir(texto, locale.decimalPoint())
        || (locale.groupSeparator() != u"." && Consumir(texto, u"."))
        || (locale.groupSeparator() != u"\u066b" && Consumir(texto, u"\u066b"));
}

// The text with its full-width characters, as East Asian input methods type them ("２．５",
// "－５"), replaced by those they are wide forms of, as compatibility normalisation (NFKC)
// replaces them. Its other mappings change what the text says or are not what a keyboard types
// for a number, so those characters stay and are refused: superscripts ("2²" would read 22),
// circled digits ("①" would read 1), fractions ("½"), small forms ("﹣") and leader dots ("․").
// The half-width forms map to CJK punctuation, katakana, hangul, arrows and shapes, none of
// them part of a number, so they stay too. Digits of any script are read as they stand.
QString SemFormasLargas(QStringView texto)
{
    QString copia;
    // Each wide form decomposes to one character of the first plane.
    for (const QChar c : texto)
        copia += c.decompositionTag() == QChar::Wide ? c.decomposition().front() : c;
    return copia;
}

// The decimal order of magnitude of an ASCII number such as "-0.0012e-7", used only to tell
// an overflow from an underflow; saturates far beyond either limit.
long OrdemDeGrandeza(std::string_view ascii)
{
    const std::size_t fimMantissa = ascii.find('e');
    const std::string_view mantissa = ascii.substr(0, fimMantissa);
    const std::size_t primeiro = mantissa.find_first_of("123456789");
    const std::size_t ponto = std::min(mantissa.find('.'), mantissa.size());
    long ordem = primeiro < ponto ? long(ponto - primeiro) - 1 : -long(primeiro - ponto);
    if (fimMantissa != std::string_view::npos) {
        long expoente = 0;
        const std::string_view texto = ascii.substr(fimMantissa + 1);
        const bool negativo = texto.starts_with('-');
        for (const char c : texto.substr(negativo ? 1 : 0))
            expoente = std::min(expoente * 10 + (c - '0'), 100'000'000L);
        ordem += negativo ? -expoente : expoente;
    }
    return ordem;
}

// The text rewritten in the ASCII form that std::from_chars reads, checking its shape on the
// way: from_chars alone would also take "inf", "nan" and hexadecimal. None where the text has
// not a number's shape.
std::optional<std::string> ComoAscii(const QString &texto, const QLocale &locale)
{
    const QString semFormasLargas = SemFormasLargas(QStringView(texto).trimmed());
    QStringView resto = semFormasLargas;
    std::string ascii;
    ConsumirSinal(resto, locale, ascii);
    qsizetype digitos = ConsumirDigitos(resto, ascii);
    if (ConsumirDecimal(resto, locale)) {
        ascii += '.';
        digitos += ConsumirDigitos(resto, ascii);
    }
    if (digitos == 0)
        return std::nullopt;
    if (Consumir(resto, locale.exponential()) || Consumir(resto, u"e") || Consumir(resto, u"E")) {
        ascii += 'e';
        ConsumirSinal(resto, locale, ascii);
        if (ConsumirDigitos(resto, ascii) == 0)
            return std::nullopt;
    }
    if (!resto.isEmpty())
        return std::nullopt;
    return ascii;
}

} // namespace

std::optional<float> LerNumero(const QString &texto, const QLocale &locale)
{
    const std::optional<std::string> ascii = ComoAscii(texto, locale);
    if (!ascii)
        return std::nullopt;
    // from_chars rounds the decimal value straight to the nearest float; going through a
    // double first would round twice and miss by one unit near halfway cases.
    float valor = 0;
    const char *fim = ascii->data() + ascii->size();
    const auto [parou, erro] = std::from_chars(ascii->data(), fim, valor);
    if (parou != fim)
        return std::nullopt;
    if (erro == std::errc::result_out_of_range) {
        // Out of range either way: too large fails, too small is zero, which it rounds to.
        if (OrdemDeGrandeza(*ascii) >= 0)
            return std::nullopt;
        return ascii->front() == '-' ? -0.0f : 0.0f;
    }
    if (erro != std::errc() || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

QString FormatarSaida(float valor, const QLocale &locale)
{
    // A float times 100 is exact in a double (24 + 7 significant bits), so rounding that
    // product to an integer rounds the exact value to hundredths, ties away from zero.
    const double centesimos = std::round(double(valor) * 100.0);

    // Integral and below 10^41, so its digits print exactly; at least three of them, "0.05"
    // rather than ".05".
    char buffer[64];
    const std::to_chars_result escritos = std::to_chars(
        std::begin(buffer), std::end(buffer), std::fabs(centesimos), std::chars_format::fixed, 0);
    std::string digitos(std::begin(buffer), escritos.ptr);
    if (digitos.size() < 3)
        digitos.insert(0, 3 - digitos.size(), '0');

    // The locale's digits where one UTF-16 unit holds its zero, else ASCII ones; the other
    // digits follow the zero in every script.
    const QString zeroDoLocale = locale.zeroDigit();
    const char16_t zero = zeroDoLocale.size() == 1 ? zeroDoLocale.front().unicode() : u'0';
    QString texto = centesimos < 0 ? locale.negativeSign() : QString();
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        if (i == digitos.size() - 2)
            texto += locale.decimalPoint();
        texto += QChar(char16_t(zero + (digitos[i] - '0')));
    }
    return texto;
}

// Of the texts of a number's shape, LerNumero refuses only those beyond the float range.
bool GrandeDemais(const QString &texto, const QLocale &locale)
{
    return ComoAscii(texto, locale) && !LerNumero(texto, locale);
}
