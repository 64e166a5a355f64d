// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeros.h"

#include <QRegularExpression>
#include <QTest>

#include <bit>
#include <cfloat>
#include <cstdint>

// Checks the reading and writing of floats under a locale's symbols: LerNumero turns text into a
// float or refuses it, GrandeDemais tells a refused number that is too large from text that is no
// number, and FormatarSaida writes two decimals. All tests but the sweep over Unicode are driven
// by tables, whose rows carry a locale name, a text and the float or verdict expected of it. The
// formatting table serves two tests, so a row added there is tried in its own locale and, if it is
// a C row, with a decimal comma too. The last test mixes writing and reading under two locales in
// turn, since symbols kept from an earlier call could spoil a later one.
class TstNumeros : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a slot with the one of the same name plus _data, which it runs first to fill
    // the rows. Renaming only one of the two breaks the pair, and the test then has no rows to
    // fetch from.
    void lerNumero_data();
    void lerNumero();
    void rejeitar_data();
    void rejeitar();
    void digitosDeTodaEscrita();
    void formatarSaida_data();
    void formatarSaida();
    void formatarSaidaVirgula_data();
    void formatarSaidaVirgula();
    void alternarLocales_data();
    void alternarLocales();
};

// Texts that must be read, each with the exact float due. The test compares bits, so an expected
// value must be the float nearest to the decimal text, not merely a close one.
void TstNumeros::lerNumero_data()
{
    // Values are streamed into a row in the order of these columns, and QFETCH finds them by name
    // and type, so a change here must be made in the rows and in lerNumero as well.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<float>("esperado");

    QTest::newRow("integer") << "C"
                             << "5" << 5.0f;
    QTest::newRow("minus") << "C"
                           << "-5" << -5.0f;
    QTest::newRow("plus") << "C"
                          << "+5" << 5.0f;
    QTest::newRow("decimal point") << "C"
                                   << "2.5" << 2.5f;
    QTest::newRow("blanks around") << "C"
                                   << " \t2.5  " << 2.5f;
    QTest::newRow("no integer digits") << "C"
                                       << ".5" << 0.5f;
    QTest::newRow("no decimals yet") << "C"
                                     << "5." << 5.0f;
    QTest::newRow("exponent") << "C"
                              << "1e5" << 1e5f;
    QTest::newRow("capital exponent, signed") << "C"
                                              << "-1.5E-3" << -1.5e-3f;
    QTest::newRow("nearest float") << "C"
                                   << "0.1" << 0.1f;
    // Through a double this lands on the tie 1 + 2^-24 and rounds to even, to 1.
    QTest::newRow("rounded once, not twice")
        << "C"
        << "1.00000005960464477539062500000001" << 0x1.000002p+0f;
    // This decimal lies slightly above FLT_MAX, about 3.40282347e38, but less than half a step
    // away, so it rounds down to it and is not an overflow.
    QTest::newRow("largest float") << "C"
                                   << "3.4028235e38" << FLT_MAX;
    // One less than the midpoint between FLT_MAX and 2^128, so the nearest float is still FLT_MAX.
    // The midpoint itself is a row of rejeitar_data; together they pin the limit to one unit.
    QTest::newRow("just below overflow") << "C"
                                         << "340282356779733661637539395458142568447" << FLT_MAX;
    // Subnormals are whole multiples of 2^-149. 1e-40 is about 71362.4 of them and is stored as
    // 71362, which is 0x116c2.
    QTest::newRow("subnormal") << "C"
                               << "1e-40" << 0x1.16c2p-133f;
    // Below half of the smallest subnormal the nearest float is zero. Such a text counts as read,
    // unlike one too large, which is refused.
    QTest::newRow("underflow to zero") << "C"
                                       << "1e-50" << 0.0f;
    QTest::newRow("underflow keeps sign") << "C"
                                          << "-1e-50" << -0.0f;
    // The exponent does not fit a signed 64-bit integer, yet the text is a valid number that
    // underflows to zero. Its positive twin in rejeitar_data is refused as too large.
    QTest::newRow("huge negative exponent") << "C"
                                            << "1e-99999999999999999999" << 0.0f;
    // The value is 1 - 10^-2000, which rounds to 1. Neither the 2000 digits nor the exponent would
    // fit a float if each were converted alone.
    QTest::newRow("many digits") << "C" << QString(2000, '9') + "e-2000" << 1.0f;
    QTest::newRow("decimal comma") << "pt_BR"
                                   << "2,5" << 2.5f;
    QTest::newRow("decimal comma, minus, blanks") << "pt_BR"
                                                  << " -9,60 " << -9.6f;
    QTest::newRow("decimal comma, exponent") << "pt_BR"
                                             << "1,5e3" << 1500.0f;
    QTest::newRow("native digits") << "ar_EG" << QString::fromUtf8("١٫٥") << 1.5f;
    QTest::newRow("locale minus sign") << "sv_SE" << QString::fromUtf8("−2,5") << -2.5f;
    // A keyboard's point where the locale neither uses it nor groups digits with it.
    QTest::newRow("point in Arabic") << "ar_EG"
                                     << "2.5" << 2.5f;
    QTest::newRow("Arabic-Indic digits and separator")
        << "ar_EG" << QString::fromUtf8("٢٫٥") << 2.5f;
    QTest::newRow("Arabic-Indic digits in Persian") << "fa_IR" << QString::fromUtf8("٢٣") << 23.0f;
    QTest::newRow("Persian digits") << "fa_IR" << QString::fromUtf8("۲۳") << 23.0f;
    QTest::newRow("point in Persian, Persian digits")
        << "fa_IR" << QString::fromUtf8("۲.۵") << 2.5f;
    QTest::newRow("Devanagari digits") << "hi_IN" << QString::fromUtf8("२.५") << 2.5f;
    QTest::newRow("point in French") << "fr_FR"
                                     << "2.5" << 2.5f;
    QTest::newRow("point in Swedish, locale minus")
        << "sv_SE" << QString::fromUtf8("−2.5e1") << -25.0f;
    // The digits come from four scripts, ASCII, Arabic-Indic, Persian and Devanagari, and each
    // counts by its own value: 1, 2, 3, 4, then .5.
    QTest::newRow("digits of mixed scripts") << "C" << QString::fromUtf8("1٢۳४.5") << 1234.5f;
    // These digits take two QChars each, a surrogate pair, so a reader that went by QChar instead
    // of by code point would miss them.
    QTest::newRow("digits beyond the first plane")
        << "C" << QString::fromUtf8("𝟐.𝟓e𞥑") << 25.0f; // mathematical bold, Adlam one
    QTest::newRow("native digits in the exponent") << "C" << QString::fromUtf8("1e-٣") << 1e-3f;
    // As a Japanese input method types them in full-width mode.
    QTest::newRow("full-width digits and point") << "ja_JP" << QString::fromUtf8("２．５") << 2.5f;
    QTest::newRow("full-width minus") << "ja_JP" << QString::fromUtf8("－５") << -5.0f;
    QTest::newRow("full-width exponent, signs and blanks")
        << "ja_JP" << QString::fromUtf8("　＋１．５Ｅ－３　") << 1.5e-3f;
    QTest::newRow("full-width comma where it is decimal")
        << "pt_BR" << QString::fromUtf8("－２，５") << -2.5f;
    QTest::newRow("full-width point in Arabic") << "ar_EG" << QString::fromUtf8("٢．٥") << 2.5f;
    // The negative sign of ar_EG is U+061C followed by a hyphen, as formasDeUmNumero writes it.
    // Here the mark stays and the hyphen is full width; a later row has a minus without the mark.
    QTest::newRow("locale's mark and full-width minus")
        << "ar_EG" << QString::fromUtf8("\u061c－٢") << -2.0f;
    QTest::newRow("minus sign in C") << "C" << QString::fromUtf8("−5") << -5.0f;
    QTest::newRow("minus sign in Brazil") << "pt_BR" << QString::fromUtf8("−2,5") << -2.5f;
    QTest::newRow("minus sign in Germany") << "de_DE" << QString::fromUtf8("−2,5") << -2.5f;
    QTest::newRow("minus sign in Arabic") << "ar_EG" << QString::fromUtf8("−٢٫٥") << -2.5f;
    QTest::newRow("minus sign in the exponent") << "C" << QString::fromUtf8("1e−3") << 1e-3f;
    // As a Japanese input method types them in hiragana mode, and dashes pasted as a minus.
    QTest::newRow("ideographic full stop") << "ja_JP" << QString::fromUtf8("２。５") << 2.5f;
    QTest::newRow("ideographic full stop in C") << "C" << QString::fromUtf8("2。5") << 2.5f;
    QTest::newRow("ideographic full stop in Arabic")
        << "ar_EG" << QString::fromUtf8("٢。٥") << 2.5f;
    QTest::newRow("prolonged sound mark") << "ja_JP" << QString::fromUtf8("ー５") << -5.0f;
    QTest::newRow("prolonged sound mark in the exponent")
        << "ja_JP" << QString::fromUtf8("１。５ｅー３") << 1.5e-3f;
    // Each dash is tried both as the number's sign and as the exponent's, since one may be
    // accepted without the other. The em dash, U+2014, is left out because rejeitar_data expects
    // it to be refused.
    for (const char16_t menos : {u'\u2010', u'\u2011', u'\u2012', u'\u2013', u'\ufe63'}) {
        const QString traco(QChar{menos});
        // The cast hands arg a number, to be printed in base 16, so a row is called "U+2013 as a
        // minus". The dashes themselves look alike in a test log.
        const QByteArray nome = QString("U+%1").arg(quint16(menos), 4, 16).toLatin1();
        QTest::newRow(nome + " as a minus") << "pt_BR" << traco + "2,5" << -2.5f;
        QTest::newRow(nome + " in the exponent") << "C"
                                                 << "1e" + traco + "3" << 1e-3f;
    }
    // The Arabic decimal separator where the locale's is the point or the comma.
    QTest::newRow("Arabic separator and digits in Urdu")
        << "ur_PK" << QString::fromUtf8("۲٫۵") << 2.5f;
    QTest::newRow("Arabic separator in Urdu") << "ur_PK" << QString::fromUtf8("2٫5") << 2.5f;
    QTest::newRow("Arabic separator in C") << "C" << QString::fromUtf8("2٫5") << 2.5f;
    QTest::newRow("Arabic separator in Brazil") << "pt_BR" << QString::fromUtf8("2٫5") << 2.5f;
    QTest::newRow("minus sign without its mark in Persian")
        << "fa_IR" << QString::fromUtf8("−۲٫۵") << -2.5f;
}

// Each text must be read, must not be reported as too large, and must give the expected float to
// the last bit.
void TstNumeros::lerNumero()
{
    QFETCH(QString, locale);
    QFETCH(QString, texto);
    QFETCH(float, esperado);

    const std::optional<float> lido = LerNumero(texto, QLocale(locale));
    // QVERIFY returns from the test on failure, so the value is not taken from an empty optional
    // further down.
    QVERIFY(lido);
    QVERIFY(!GrandeDemais(texto, QLocale(locale)));
    // Comparing bits tells -0.0f from 0.0f, which == holds equal; the row "underflow keeps sign"
    // depends on it. The message prints hexadecimal floats because two neighbours can look the
    // same in short decimals.
    QVERIFY2(std::bit_cast<std::uint32_t>(*lido) == std::bit_cast<std::uint32_t>(esperado),
        qPrintable(QString::asprintf("read %a, expected %a", *lido, esperado)));
}

// Texts that must be refused. Many are close neighbours of rows in lerNumero_data, so that a rule
// loosened for one text shows up here as another wrongly read.
void TstNumeros::rejeitar_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("texto");
    // A number, refused only for being beyond the float range.
    QTest::addColumn<bool>("grande");

    QTest::newRow("empty") << "C"
                           << "" << false;
    QTest::newRow("blank") << "C"
                           << " " << false;
    QTest::newRow("lone minus") << "C"
                                << "-" << false;
    QTest::newRow("lone point") << "C"
                                << "." << false;
    QTest::newRow("minus point") << "C"
                                 << "-." << false;
    QTest::newRow("exponent without digits") << "C"
                                             << "1e" << false;
    QTest::newRow("exponent sign without digits") << "C"
                                                  << "1e-" << false;
    QTest::newRow("exponent alone") << "C"
                                    << "e5" << false;
    QTest::newRow("two points") << "C"
                                << "1.2.3" << false;
    QTest::newRow("two signs") << "C"
                               << "--5" << false;
    QTest::newRow("trailing sign") << "C"
                                   << "5-" << false;
    // Blanks are accepted around a number but not inside it, where they could stand for a group
    // separator.
    QTest::newRow("blank inside") << "C"
                                  << "1 000" << false;
    QTest::newRow("group separator") << "C"
                                     << "1,000" << false;
    QTest::newRow("comma in C") << "C"
                                << "2,5" << false;
    QTest::newRow("letters") << "C"
                             << "abc" << false;
    QTest::newRow("trailing letter") << "C"
                                     << "5x" << false;
    // Hexadecimal, infinity and NaN are forms the C library's strtof accepts, so a reader built on
    // such a function has to exclude them itself.
    QTest::newRow("hexadecimal") << "C"
                                 << "0x10" << false;
    QTest::newRow("inf") << "C"
                         << "inf" << false;
    QTest::newRow("minus infinity") << "C"
                                    << "-Infinity" << false;
    QTest::newRow("nan") << "C"
                         << "nan" << false;
    QTest::newRow("NaN") << "C"
                         << "NaN" << false;
    // Exactly halfway between FLT_MAX and 2^128. A tie goes to the even neighbour, here 2^128,
    // which is beyond the float range; one unit less is read as FLT_MAX.
    QTest::newRow("ties up past largest float")
        << "C"
        << "340282356779733661637539395458142568448" << true;
    // Just past the midpoint, which is about 3.40282357e38, whereas 3.4028235e38 falls short of it
    // and is read.
    QTest::newRow("above largest float") << "C"
                                         << "3.4028236e38" << true;
    QTest::newRow("far above, negative") << "C"
                                         << "-1e39" << true;
    QTest::newRow("too large, decimal comma") << "pt_BR"
                                              << "2,5e39" << true;
    QTest::newRow("too large, full-width") << "ja_JP" << QString::fromUtf8("１e３９") << true;
    QTest::newRow("too large, Arabic digits") << "ar_EG" << QString::fromUtf8("٥e٣٩") << true;
    QTest::newRow("huge exponent") << "C"
                                   << "1e99999999999999999999" << true;
    // In Brazil the point groups digits, so "2.5" is ambiguous and is refused rather than read as
    // 2.5 or 25. French does not group with it, and there the same text is read.
    QTest::newRow("point where comma is decimal") << "pt_BR"
                                                  << "2.5" << false;
    QTest::newRow("point where it groups digits") << "de_DE"
                                                  << "2.5" << false;
    // The locale decides whether the point may be decimal, not the script of the digits around it.
    QTest::newRow("point grouping native digits") << "pt_BR" << QString::fromUtf8("٢.٥") << false;
    QTest::newRow("group separator, decimal comma") << "pt_BR"
                                                    << "1.000,5" << false;
    // In French either mark alone is read as the decimal separator, but a number may hold only one
    // separator, even when the two differ.
    QTest::newRow("point and decimal comma") << "fr_FR"
                                             << "1.2,3" << false;
    QTest::newRow("point and Arabic separator") << "ar_EG" << QString::fromUtf8("1.2٫3") << false;
    QTest::newRow("Arabic separator and point") << "C" << QString::fromUtf8("1٫2.3") << false;
    QTest::newRow("full-width point where it groups")
        << "de_DE" << QString::fromUtf8("２．５") << false;
    QTest::newRow("full-width group separator")
        << "ja_JP" << QString::fromUtf8("１，０００") << false;
    QTest::newRow("full-width comma in C") << "C" << QString::fromUtf8("２，５") << false;
    QTest::newRow("full-width and Arabic separators")
        << "ar_EG" << QString::fromUtf8("1．2٫3") << false;
    // Two signs are refused also when they are different characters, both of which are read as a
    // minus when alone.
    QTest::newRow("minus sign and hyphen") << "C" << QString::fromUtf8("−-5") << false;
    QTest::newRow("en dash and hyphen") << "C" << QString::fromUtf8("–‐5") << false;
    QTest::newRow("em dash") << "C" << QString::fromUtf8("—5") << false;
    QTest::newRow("trailing prolonged sound mark") << "ja_JP" << QString::fromUtf8("５ー") << false;
    QTest::newRow("ideographic full stop where the point groups")
        << "de_DE" << QString::fromUtf8("2。5") << false;
    QTest::newRow("ideographic full stop and point") << "C" << QString::fromUtf8("1。2.3") << false;
    // U+FF61 stays refused although the ideographic full stop U+3002, its compatibility
    // equivalent, is read as a point.
    QTest::newRow("half-width ideographic full stop")
        << "ja_JP" << QString::fromUtf8("2｡5") << false;
    // Numerals that are not decimal digits.
    QTest::newRow("superscript digit") << "C" << QString::fromUtf8("2²") << false;
    QTest::newRow("fraction") << "C" << QString::fromUtf8("½") << false;
    QTest::newRow("roman numeral") << "C" << QString::fromUtf8("Ⅻ") << false;
    QTest::newRow("circled digit") << "C" << QString::fromUtf8("①") << false;
    // Compatibility forms other than full and half width, which normalisation would make
    // readable.
    QTest::newRow("subscript digit") << "C" << QString::fromUtf8("₅") << false;
    QTest::newRow("superscript minus") << "C" << QString::fromUtf8("⁻5") << false;
    QTest::newRow("superscript exponent") << "C" << QString::fromUtf8("1e⁵") << false;
    QTest::newRow("small full stop") << "C" << QString::fromUtf8("2﹒5") << false;
    QTest::newRow("one dot leader") << "C" << QString::fromUtf8("2․5") << false;
    // Styled digits are read, as the mathematical bold row of lerNumero_data shows, but a styled
    // letter is not taken for the exponent mark.
    QTest::newRow("mathematical letter e") << "C" << QString::fromUtf8("1𝐞5") << false;
    // 0xD835 and 0xDFD0 form one pair, U+1D7D0, the bold two. Either half alone is no digit, and a
    // high half before an ordinary digit must not be skipped to reach that digit.
    QTest::newRow("lone high surrogate") << "C" << QString(QChar(0xD835)) << false;
    QTest::newRow("high surrogate before a digit") << "C" << QString(QChar(0xD835)) + "5" << false;
    QTest::newRow("digit's low surrogate alone") << "C" << QString(QChar(0xDFD0)) << false;
}

void TstNumeros::rejeitar()
{
    QFETCH(QString, locale);
    QFETCH(QString, texto);

    QFETCH(bool, grande);

    const std::optional<float> lido = LerNumero(texto, QLocale(locale));
    // The value is formatted only when there is one, because taking it from an empty optional is
    // undefined.
    QVERIFY2(!lido, lido ? qPrintable(QString::asprintf("read %a", *lido)) : "");
    // True only for a well-formed number beyond the range. Malformed text must give false, or the
    // two causes of refusal could not be told apart.
    QCOMPARE(GrandeDemais(texto, QLocale(locale)), grande);
}

// Every code point alone: read exactly when it is a decimal digit by the regular expression
// library's own Unicode tables, as its place in its script's run of ten, zero to nine. A digit
// newer than Qt's own tables (PCRE2 10.46 has Unicode 16, Qt 6.8 15.1) is not one to Qt, so it
// stays refused.
void TstNumeros::digitosDeTodaEscrita()
{
    // The class matches a whole code point, so a digit that takes two QChars still fits between
    // the anchors.
    const QRegularExpression digito("^\\p{Nd}$");
    const QLocale c = QLocale::c();
    int digitos = 0;
    char32_t anterior = 0;
    // The value due for the current digit. U+0030 starts at 0, U+0031 follows it and gives 1, and
    // so on to 9; U+0660 follows no digit and starts again at 0. The remainder by ten handles runs
    // that touch, such as the mathematical digits, where the zero of one style comes right after
    // the nine of another.
    int valor = 0;
    for (char32_t ponto = 0; ponto <= 0x10FFFF; ++ponto) {
        // A surrogate alone is not a character, so it makes no valid text of one code point. Lone
        // halves are tried in rejeitar_data.
        if (QChar::isSurrogate(ponto))
            continue;
        const QString texto = QString::fromUcs4(&ponto, 1);
        const bool eDigito = digito.match(texto).hasMatch()
            && QChar::unicodeVersion(ponto) != QChar::Unicode_Unassigned;
        const std::optional<float> lido = LerNumero(texto, c);
        // A run's digits are consecutive code points and come in tens.
        valor = eDigito && anterior == ponto - 1 ? (valor + 1) % 10 : 0;
        // Only digits move anterior on, so any gap between two digits breaks the run and the next
        // one counts from zero.
        if (eDigito) {
            anterior = ponto;
            ++digitos;
        }
        // Written only on a failure: the loop runs over every code point.
        const auto caso = [&] {
            return QString("U+%1: read %2")
                .arg(quint32(ponto), 4, 16, QChar('0'))
                .arg(lido ? QString::number(*lido) : "nothing");
        };
        QVERIFY2(
            lido.has_value() == eDigito && (!lido || *lido == float(valor)), qPrintable(caso()));
    }
    // Unicode 14 has 650 of them; far fewer would mean the expression matched almost nothing.
    QVERIFY2(digitos >= 600, qPrintable(QString::number(digitos)));
}

// Two decimals, no grouping, no exponent, and no minus when the result rounds to zero.
// formatarSaidaVirgula replaces the points in the C rows, so a point there must be nothing but the
// decimal separator.
void TstNumeros::formatarSaida_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<float>("valor");
    QTest::addColumn<QString>("texto");

    QTest::newRow("zero") << "C" << 0.0f << "0.00";
    QTest::newRow("half") << "C" << 0.5f << "0.50";
    QTest::newRow("integer") << "C" << 6.0f << "6.00";
    QTest::newRow("negative") << "C" << -4.0f << "-4.00";
    QTest::newRow("two thirds") << "C" << 0.6666667f << "0.67";
    QTest::newRow("minus one third") << "C" << -0.33333334f << "-0.33";
    QTest::newRow("above two decimals") << "C" << 2.4000001f << "2.40";
    QTest::newRow("thousands, no grouping") << "C" << 1234.5f << "1234.50";
    QTest::newRow("five digits") << "C" << 98765.0f << "98765.00";
    QTest::newRow("millions, no grouping") << "C" << 2500000.0f << "2500000.00";
    QTest::newRow("tiny, no exponent") << "C" << 0.001f << "0.00";
    QTest::newRow("tiny negative, no minus") << "C" << -0.001f << "0.00";
    QTest::newRow("negative zero") << "C" << -0.0f << "0.00";
    QTest::newRow("smallest subnormal") << "C" << 0x1p-149f << "0.00";
    // 0.125 is exact in binary, so 12.5 hundredths is a true tie. Rounding to even would give
    // 0.12.
    QTest::newRow("tie away from zero") << "C" << 0.125f << "0.13";
    // Here 37.5 hundredths becomes 38 in magnitude; rounding ties towards positive infinity would
    // give -0.37.
    QTest::newRow("negative tie away from zero") << "C" << -0.375f << "-0.38";
    // The stored value is about -0.00499999989, short of the tie, so it rounds to zero and loses
    // its minus.
    QTest::newRow("just below half a hundredth") << "C" << -0.005f << "0.00";
    // 2.675 is stored as 2.67499995..., so it rounds down.
    QTest::newRow("binary value, not decimal") << "C" << 2.675f << "2.67";
    // Floats of this size are 8 apart, so 123456789 is held as 123456792, and that is what must be
    // printed.
    QTest::newRow("exact digits of stored value") << "C" << 123456789.0f << "123456792.00";
    // Hundredths below 2^63 print as an integer, larger ones as a double: both sides.
    QTest::newRow("2^56, hundredths fit an integer") << "C" << 0x1p56f << "72057594037927936.00";
    // 2^56 times 100 is about 7.2e18, under 2^63, which is about 9.2e18; 2^57 times 100 is about
    // 1.4e19 and over it.
    QTest::newRow("2^57, hundredths do not") << "C" << -0x1p57f << "-144115188075855872.00";
    QTest::newRow("native digits beyond an integer")
        << "ar_EG" << 0x1p60f << QString::fromUtf8("١١٥٢٩٢١٥٠٤٦٠٦٨٤٦٩٧٦٫٠٠");
    QTest::newRow("largest float")
        << "C" << FLT_MAX << "340282346638528859811704183484516925440.00";
    QTest::newRow("decimal comma") << "pt_BR" << 9.6f << "9,60";
    QTest::newRow("decimal comma, millions") << "pt_BR" << -2500000.0f << "-2500000,00";
    QTest::newRow("german, no grouping") << "de_DE" << 1234.5f << "1234,50";
    QTest::newRow("native digits") << "ar_EG" << 1.5f << QString::fromUtf8("١٫٥٠");
    QTest::newRow("locale minus sign") << "sv_SE" << -2.5f << QString::fromUtf8("−2,50");
}

// The same texts with a decimal comma, where only the separator changes.
void TstNumeros::formatarSaidaVirgula_data()
{
    formatarSaida_data();
}

void TstNumeros::formatarSaidaVirgula()
{
    QFETCH(QString, locale);
    QFETCH(float, valor);
    QFETCH(QString, texto);
    // QSKIP leaves only the current row. Texts of other locales may have their own digits, sign
    // and separator, so swapping the point would not turn them into Brazilian ones.
    if (locale != "C")
        QSKIP("rows of other locales are checked as they stand");

    // replace works in place, so it is given a copy of the fetched text.
    QCOMPARE(FormatarSaida(valor, QLocale("pt_BR")), QString(texto).replace('.', ','));
}

void TstNumeros::formatarSaida()
{
    QFETCH(QString, locale);
    QFETCH(float, valor);
    QFETCH(QString, texto);

    QCOMPARE(FormatarSaida(valor, QLocale(locale)), texto);
}

namespace {

// The bits of what was read, or -1 when nothing was.
qint64 Bits(std::optional<float> lido)
{
    // Going through an unsigned 32-bit value keeps the result from 0 to 2^32 - 1, so no float can
    // collide with -1. -1234.5f, for one, is 0xC49A5000, which a signed 32-bit integer would make
    // negative.
    return lido ? qint64(std::bit_cast<std::uint32_t>(*lido)) : -1;
}

// Each locale's form of -1234.5: pt_BR and de_DE write it alike, two locales with the
// same symbols; the others differ from each in the separator, the sign or the digits.
const std::pair<const char *, const char *> formasDeUmNumero[] = {
    {"C", "-1234.50"},
    {"pt_BR", "-1234,50"},
    {"de_DE", "-1234,50"},
    {"ar_EG", "\u061c-\u0661\u0662\u0663\u0664\u066b\u0665\u0660"},
    {"sv_SE", "\u22121234,50"},
};

} // namespace

// The symbols of the last locale used are kept; every change of locale, in either order,
// must bring in the new one's.
void TstNumeros::alternarLocales_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("textoAntes");
    QTest::addColumn<QString>("depois");
    QTest::addColumn<QString>("textoDepois");

    // Five locales paired in both orders give 5 × 4 = 20 rows. The names are compared as pointers,
    // which works because both loops walk the same table.
    for (const auto &[antes, textoAntes] : formasDeUmNumero)
        for (const auto &[depois, textoDepois] : formasDeUmNumero)
            if (antes != depois)
                QTest::addRow("%s then %s", antes, depois)
                    << antes << QString::fromUtf8(textoAntes) << depois
                    << QString::fromUtf8(textoDepois);
}

void TstNumeros::alternarLocales()
{
    QFETCH(QString, antes);
    QFETCH(QString, textoAntes);
    QFETCH(QString, depois);
    QFETCH(QString, textoDepois);

    const float valor = -1234.5f;
    // The second lap goes back from depois to antes, a change the first lap does not make.
    for (int volta = 0; volta < 2; ++volta) {
        QCOMPARE(FormatarSaida(valor, QLocale(antes)), textoAntes);
        // -1234.5 is exact both in binary and in two decimals, so reading the written text must
        // return the same bits.
        QCOMPARE(Bits(LerNumero(textoAntes, QLocale(antes))), Bits(valor));
        QCOMPARE(FormatarSaida(valor, QLocale(depois)), textoDepois);
        QCOMPARE(Bits(LerNumero(textoDepois, QLocale(depois))), Bits(valor));
        // Had the previous locale's symbols been kept, its text would still be read. Only the
        // minus signs "-" and U+2212, and the ASCII point and the Arabic separator U+066B where
        // the locale does not group digits with them, are read by every locale.
        const QString separadorAntes = QLocale(antes).decimalPoint();
        const QString menosAntes = QLocale(antes).negativeSign();
        // From C to pt_BR this is false, since the point groups digits there, and the old text
        // must be refused. From C to sv_SE it is true, so the old text may be read and proves
        // nothing.
        const bool separadorLido = (separadorAntes == u"." || separadorAntes == u"\u066b")
            && QLocale(depois).groupSeparator() != separadorAntes;
        const bool menosLido = menosAntes == u"-" || menosAntes == u"\u2212";
        // One foreign symbol is enough to require a refusal. From ar_EG to C the separator would
        // be read, but the sign with its mark would not, so the text must fail. Between pt_BR and
        // de_DE no symbol differs and nothing is checked.
        if ((separadorAntes != QLocale(depois).decimalPoint() && !separadorLido)
            || (menosAntes != QLocale(depois).negativeSign() && !menosLido))
            QCOMPARE(Bits(LerNumero(textoAntes, QLocale(depois))), -1);
    }
}

// Runs the tests with a QCoreApplication and no display, which suffices because nothing here opens
// a window.
QTEST_GUILESS_MAIN(TstNumeros)
#include "tst_numeros.moc"
