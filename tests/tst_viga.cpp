// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "viga.h"

#include <QTest>

#include <bit>
#include <cfenv>
#include <cfloat>
#include <cstdint>

// Checks ResolverViga against two tables of beams. Qt Test runs each _data slot first, then its
// partner once per row: resolve demands a result whose six floats match the expected ones bit for
// bit, and falha demands an empty optional. The metatype declaration lets ResultadoViga travel
// through a table column.
Q_DECLARE_METATYPE(ResultadoViga)

namespace {

// QCOMPARE on floats is fuzzy; the stored single values are the point here.
bool Identicos(float x, float y)
{
    // Unlike ==, this tells 0 from -0, so an expected 0 in a row means positive zero.
    return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y);
}

QByteArray Descrever(const ResultadoViga &r)
{
    // %a prints the exact value in hexadecimal, so a difference in the last bit shows in a failure
    // message.
    return QString::asprintf("A=%a B=%a Ma=%a Mb=%a Va=%a Vb=%a", r.A, r.B, r.Ma, r.Mb, r.Va, r.Vb)
        .toUtf8();
}

// Solves the beam and says which of overflow, invalid and division by zero the solving raised: a
// result out of range is refused before it is narrowed, never found afterwards as an infinity or
// a NaN.
std::optional<ResultadoViga> Resolver(const EntradaViga &dados, int &excecoes)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    const std::optional<ResultadoViga> r = ResolverViga(dados);
    excecoes = std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
    return r;
}

} // namespace

class TstViga : public QObject
{
    Q_OBJECT

private slots:
    void resolve_data();
    void resolve();
    void falha_data();
    void falha();
};

void TstViga::resolve_data()
{
    QTest::addColumn<EntradaViga>("dados");
    QTest::addColumn<ResultadoViga>("esperado");

    QTest::newRow("force only") << EntradaViga{2, 3, 10, 0} << ResultadoViga{6, 4, 12, 12, 6, -4};
    QTest::newRow("force and moment")
        << EntradaViga{2, 3, 10, 5} << ResultadoViga{5, 5, 10, 15, 5, -5};
    // The span is 5, so A = 30/5 - 50/5 = -4 and B = 20/5 + 50/5 = 14. Ma = 2 * -4 = -8 and Mb = 3
    // * 14 = 42, which differ by the moment, 50.
    QTest::newRow("moment reverses A")
        << EntradaViga{2, 3, 10, 50} << ResultadoViga{-4, 14, -8, 42, -4, -14};
    QTest::newRow("moment only") << EntradaViga{4, 6, 0, 10} << ResultadoViga{-1, 1, -4, 6, -1, -1};
    QTest::newRow("load at right support")
        << EntradaViga{3, 0, 10, 0} << ResultadoViga{0, 10, 0, 0, 0, -10};
    QTest::newRow("load at left support")
        << EntradaViga{0, 4, 10, 2} << ResultadoViga{9.5f, 0.5f, 0, 2, 9.5f, -0.5f};
    // A negative length is solved as long as the sum is not zero: the span is 2, A = 4 * 3 / 2 =
    // 6.
    QTest::newRow("negative length")
        << EntradaViga{-1, 3, 4, 0} << ResultadoViga{6, -2, -6, -6, 6, 2};
    // Mb is 2 times the stored B (0.33333334), not 2/3 rounded afresh; both equal 0.6666667.
    QTest::newRow("thirds from stored values")
        << EntradaViga{1, 2, 1, 0}
        << ResultadoViga{0x1.555556p-1f, 0x1.555556p-2f, 0x1.555556p-1f, 0x1.555556p-1f,
               0x1.555556p-1f, -0x1.555556p-2f};
    // One quotient (P b - M) / (a + b) would give A = 0x1.500830p+2.
    QTest::newRow("two quotients, not one")
        << EntradaViga{6.79f, 3.21f, -9.5f, -83}
        << ResultadoViga{0x1.500832p+2f, -0x1.d80418p+3f, 0x1.1d350ap+5f, -0x1.7acaf8p+5f,
               0x1.500832p+2f, 0x1.d80418p+3f};
    // Float arithmetic would give A = 0x1.ff239ap+3; a times the unrounded A, Ma = 0x1.fb4e38p+6.
    QTest::newRow("double arithmetic, stored A")
        << EntradaViga{7.94f, 3.36f, 38.6f, -50.8f}
        << ResultadoViga{0x1.ff239cp+3f, 0x1.6a07cap+4f, 0x1.fb4e3ap+6f, 0x1.301b06p+6f,
               0x1.ff239cp+3f, -0x1.6a07cap+4f};
    // A = FLT_MAX + 2^102 is nearer FLT_MAX than 2^128, so it rounds into range.
    QTest::newRow("rounds down to largest float") << EntradaViga{0, 1, FLT_MAX,
        -0x1p102f} << ResultadoViga{FLT_MAX, -0x1p102f, 0, -0x1p102f, FLT_MAX, 0x1p102f};
}

void TstViga::resolve()
{
    QFETCH(EntradaViga, dados);
    QFETCH(ResultadoViga, esperado);

    int excecoes = 0;
    const std::optional<ResultadoViga> r = Resolver(dados, excecoes);
    QVERIFY(r);
    QCOMPARE(excecoes, 0);
    const bool iguais = Identicos(r->A, esperado.A) && Identicos(r->B, esperado.B)
        && Identicos(r->Ma, esperado.Ma) && Identicos(r->Mb, esperado.Mb)
        && Identicos(r->Va, esperado.Va) && Identicos(r->Vb, esperado.Vb);
    QVERIFY2(iguais, Descrever(*r) + "\n   expected " + Descrever(esperado));
}

void TstViga::falha_data()
{
    QTest::addColumn<EntradaViga>("dados");

    QTest::newRow("zero span") << EntradaViga{2, -2, 10, 5};
    QTest::newRow("both lengths zero") << EntradaViga{0, 0, 10, 5};
    QTest::newRow("negative zero span") << EntradaViga{-0.0f, 0, 1, 1};
    // Ties to even carry FLT_MAX + 2^103 up to 2^128.
    QTest::newRow("A rounds past largest float") << EntradaViga{0, 1, FLT_MAX, -0x1p103f};
    // The span is 2^-24, which takes A to about -1.7e39, beyond float.
    QTest::newRow("tiny span") << EntradaViga{1, -0.99999994f, 1e32f, 0};
    // A = -1.5e38 fits; B = 4.5e38 does not.
    QTest::newRow("B overflows") << EntradaViga{3e38f, -1e38f, 3e38f, 0};
    QTest::newRow("Ma overflows, reactions fit") << EntradaViga{2e38f, 1e38f, 3e38f, 0};
    // A = 1e38 and B = 2e38 fit, but Mb = 2 * 2e38 = 4e38 does not.
    QTest::newRow("Mb overflows, reactions fit") << EntradaViga{1, 2, 3e38f, 3e38f};
}

void TstViga::falha()
{
    QFETCH(EntradaViga, dados);

    int excecoes = 0;
    const std::optional<ResultadoViga> r = Resolver(dados, excecoes);
    QVERIFY2(!r, r ? Descrever(*r).constData() : "");
    QCOMPARE(excecoes, 0);
}

// No widgets are used, so the test needs no display.
QTEST_GUILESS_MAIN(TstViga)
#include "tst_viga.moc"
