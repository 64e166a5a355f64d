// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeros.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace {

// The locale's symbols, and the plain ASCII ones a keyboard gives everywhere.
struct Simbolos
{
    explicit Simbolos(const QLocale &locale)
        : decimal(locale.decimalPoint()), menos(locale.negativeSign()), mais(locale.positiveSign()),
          expoente(locale.exponential()), pontoDecimal(locale.groupSeparator() != u"."),
          arabeDecimal(locale.groupSeparator() != u"\u066b")
    {
        const QString zeroDoLocale = locale.zeroDigit();
        zero = zeroDoLocale.size() == 1 ? zeroDoLocale.front().unicode() : u'0';
    }

    QString decimal, menos, mais, expoente;
    // Whether the ASCII point and the Arabic separator U+066B are decimal separators too:
    // keyboards type the point where the locale's separator is another (Arabic, French), and
    // the Arabic one where it is the point (ur_PK); but where one groups digits, "2.5" is 25.
    bool pontoDecimal, arabeDecimal;
    // The zero results are written with: the locale's if one UTF-16 unit holds it, else '0';
    // the other digits follow.
    char16_t zero;
};

// Asking a locale for its symbols builds five strings, for the user's locale through the
// system's locale service, and each keystroke reads four numbers and writes six: asked anew
// each time they took a painted edit from 1.047 to 1.067 times a stock window's time. Equal
// locales have the same symbols, so those of the last locale asked for are kept.
const Simbolos &SimbolosDe(const QLocale &locale)
{
    thread_local std::optional<std::pair<QLocale, Simbolos>> ultimo;
    if (!ultimo || ultimo->first != locale)
        ultimo.emplace(locale, Simbolos(locale));
    return ultimo->second;
}

// Takes the token from the front of the text when it stands there.
bool Consumir(QStringView &texto, QStringView token)
{
    if (token.isEmpty() || !texto.startsWith(token))
        return false;
    texto = texto.sliced(token.size());
    return true;
}

// What stands for a minus in every locale besides its own sign and ASCII's: the minus sign,
// which compose keys type; the hyphens and dashes word processors put in its place (hyphen,
// non-breaking hyphen, figure dash, en dash); the small hyphen-minus; and the prolonged sound
// mark, which a Japanese input method types for '-' in hiragana mode.
bool ConsumirOutroMenos(QStringView &texto)
{
    if (texto.isEmpty())
        return false;
    switch (texto.front().unicode()) {
    case u'\u2212':
    case u'\u2010':
    case u'\u2011':
    case u'\u2012':
    case u'\u2013':
    case u'\ufe63':
    case u'\u30fc':
        texto = texto.sliced(1);
        return true;
    default:
        return false;
    }
}

// Takes a sign from the front of the text; appends '-' to the ASCII form for a minus.
void ConsumirSinal(QStringView &texto, const Simbolos &s, std::string &ascii)
{
    if (Consumir(texto, s.menos) || Consumir(texto, u"-") || ConsumirOutroMenos(texto))
        ascii += '-';
    else
        Consumir(texto, s.mais) || Consumir(texto, u"+");
}

// Takes a run of decimal digits of any script (Unicode's Nd, mixed or not) into the ASCII form;
// returns the count.
qsizetype ConsumirDigitos(QStringView &texto, std::string &ascii)
{
    qsizetype contagem = 0;
    while (!texto.isEmpty()) {
        const char16_t c = texto.front().unicode();
        if (c >= u'0' && c <= u'9') {
            ascii += char(c);
            texto = texto.sliced(1);
        } else {
            // Digits beyond the first plane (mathematical, Adlam ...) take two units.
            const bool par = QChar::isHighSurrogate(c) && texto.size() > 1
                && QChar::isLowSurrogate(texto[1].unicode());
            const char32_t ponto = par ? QChar::surrogateToUcs4(c, texto[1].unicode()) : c;
            if (QChar::category(ponto) != QChar::Number_DecimalDigit)
                break;
            ascii += char('0' + QChar::digitValue(ponto));
            texto = texto.sliced(par ? 2 : 1);
        }
        ++contagem;
    }
    return contagem;
}

// Takes a decimal separator from the front of the text. The ideographic full stop stands where
// the point does: a Japanese input method types it for '.' in hiragana mode.
bool ConsumirDecimal(QStringView &texto, const Simbolos &s)
{
    return Consumir(texto, s.decimal)
        || (s.pontoDecimal && (Consumir(texto, u".") || Consumir(texto, u"\u3002")))
        || (s.arabeDecimal && Consumir(texto, u"\u066b"));
}

// The text with its full-width characters, as East Asian input methods type them ("２．５",
// "－５"), replaced by those they are wide forms of, as compatibility normalisation (NFKC)
// replaces them. Its other mappings change what the text says or are not what a keyboard types
// for a number, so those characters stay and are refused: superscripts ("2²" would read 22),
// circled digits ("①" would read 1), fractions ("½"), small forms ("﹒") and leader dots ("․");
// only the small hyphen-minus is read, as a minus, with the other dashes.
// The half-width forms map to CJK punctuation, katakana, hangul, arrows and shapes, none of
// them part of a number, so they stay too. Digits of any script are read as they stand.
QStringView SemFormasLargas(QStringView texto, QString &copia)
{
    // ASCII has no compatibility forms; not asking for them saves time on every keystroke.
    const auto variante = [](QChar c) {
        if (c.unicode() < 0x80)
            return false;
        return c.decompositionTag() == QChar::Wide;
    };
    if (std::ranges::none_of(texto, variante))
        return texto;
    copia.reserve(texto.size());
    // Each wide form decomposes to one character of the first plane.
    for (const QChar c : texto)
        copia += variante(c) ? c.decomposition().front() : c;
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
    const Simbolos &s = SimbolosDe(locale);
    QString semFormasLargas;
    QStringView resto = SemFormasLargas(QStringView(texto).trimmed(), semFormasLargas);
    std::string ascii;
    ascii.reserve(resto.size());
    ConsumirSinal(resto, s, ascii);
    qsizetype digitos = ConsumirDigitos(resto, ascii);
    if (ConsumirDecimal(resto, s)) {
        ascii += '.';
        digitos += ConsumirDigitos(resto, ascii);
    }
    if (digitos == 0)
        return std::nullopt;
    if (Consumir(resto, s.expoente) || Consumir(resto, u"e") || Consumir(resto, u"E")) {
        ascii += 'e';
        ConsumirSinal(resto, s, ascii);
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

    // Integral and below 10^41, so its digits print exactly: as an integer when it fits one,
    // which is much quicker, otherwise in fixed notation with no decimals. Two zeros ahead
    // make at least three digits, "0.05" rather than ".05".
    char buffer[64] = {'0', '0'};
    char *const inicioDosDigitos = buffer + 2;
    const double magnitude = std::fabs(centesimos);
    char *const fim = magnitude < 0x1p63
        ? std::to_chars(inicioDosDigitos, std::end(buffer), std::uint64_t(magnitude)).ptr
        : std::to_chars(inicioDosDigitos, std::end(buffer), magnitude, std::chars_format::fixed, 0)
              .ptr;
    const char *const inicio = std::min(inicioDosDigitos, fim - 3);

    const Simbolos &s = SimbolosDe(locale);
    const QStringView sinal = centesimos < 0 ? QStringView(s.menos) : QStringView();
    QString texto(sinal.size() + (fim - inicio) + s.decimal.size(), Qt::Uninitialized);
    QChar *saida = std::ranges::copy(sinal, texto.data()).out;
    for (const char *d = inicio; d != fim; ++d) {
        if (d == fim - 2)
            saida = std::ranges::copy(s.decimal, saida).out;
        *saida++ = QChar(char16_t(s.zero + (*d - '0')));
    }
    return texto;
}

// Of the texts of a number's shape, LerNumero refuses only those beyond the float range.
bool GrandeDemais(const QString &texto, const QLocale &locale)
{
    return ComoAscii(texto, locale) && !LerNumero(texto, locale);
}
