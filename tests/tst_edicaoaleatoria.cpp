// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A random user at the keyboard of the real window: typing, moving the cursor, deleting,
// pasting (now and then a megabyte, which the box refuses), undo and redo, in any of the four
// inputs. After every edit the six outputs and the colours must be what the rules give for
// the four texts, each box's cursor and selection must lie in its text, and a paste past the
// length limit must have left its box as it was.

#include "caixaentrada.h"
#include "frmprincipal.h"
#include "numeros.h"
#include "viga.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <random>
#include <utility>

namespace {

const std::array<const char *, 4> entradas{"txta", "txtb", "txtP", "txtM"};
const std::array<const char *, 6> saidas{"txtRa", "txtRb", "txtMa", "txtMb", "txtVa", "txtVb"};

const QColor azul(0, 0, 255);
const QColor vermelho(204, 0, 0);
const QColor cinza(105, 105, 105);

// What a user types on the way to a number, and the blunders in between.
const QString algarismos = "0123456789";
const QString outrasTeclas = "+-.,eE ";

class Macaco
{
public:
    Macaco(frmPrincipal &janela, std::uint64_t semente, int edicoes)
        : sorteio(semente), edicaoDoMegabyte(int(sortear(std::size_t(edicoes))))
    {
        for (std::size_t i = 0; i < entradas.size(); ++i)
            entrada[i] = janela.findChild<QLineEdit *>(entradas[i]);
        for (std::size_t i = 0; i < saidas.size(); ++i)
            saida[i] = janela.findChild<QLineEdit *>(saidas[i]);
    }

    bool completa() const
    {
        return std::ranges::all_of(entrada, [](auto *c) { return c; })
            && std::ranges::all_of(saida, [](auto *c) { return c; });
    }

    // Does one random edit and returns what it did.
    QString editar()
    {
        // One paste of a megabyte in a run, far past the length limit.
        if (edicao++ == edicaoDoMegabyte) {
            QLineEdit *caixa = entrada[sortear(entrada.size())];
            const QString texto = Digitos(1 << 20, caixa->locale());
            colar(caixa, texto, true);
            return caixa->objectName() + ": select all, paste " + Resumir(texto);
        }

        // A long text stays for a few edits, typed over, undone and redone, then gives way:
        // reading it on every edit would make the run long and add nothing new.
        for (std::size_t i = 0; i < entrada.size(); ++i) {
            longo[i] = entrada[i]->text().size() > 1000 ? longo[i] + 1 : 0;
            if (longo[i] > 2) {
                longo[i] = 0;
                colar(entrada[i], "1", true);
                return entrada[i]->objectName() + ": select all, paste \"1\" over a long text";
            }
        }

        const std::size_t qual = sortear(entrada.size());
        QLineEdit *caixa = entrada[qual];
        const QString nome = caixa->objectName() + ": ";
        // A user who sees red mends the box, now and then; without that, one bad box among
        // four would keep the window from computing through most of the run.
        if (!caixa->text().isEmpty() && !ultimaLeitura[qual] && sortear(3) == 0) {
            const QString texto = Numero(caixa->locale(), qual);
            colar(caixa, texto, true);
            return nome + "mend: select all, paste " + Resumir(texto);
        }
        const int tipo = int(sortear(100));
        if (tipo < 38) {
            const QString &teclado = tipo < 30 ? algarismos : outrasTeclas;
            const QChar c = teclado[qsizetype(sortear(teclado.size()))];
            QTest::keyClick(caixa, c.toLatin1());
            return nome + "type '" + c + "'";
        }
        if (tipo < 46) {
            static const std::array<Qt::Key, 4> movimentos{
                Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right};
            const Qt::Key tecla = movimentos[sortear(movimentos.size())];
            const bool selecionar = sortear(2);
            QTest::keyClick(caixa, tecla, selecionar ? Qt::ShiftModifier : Qt::NoModifier);
            return nome + (selecionar ? "select with key " : "move with key ")
                + QString::number(tecla, 16);
        }
        if (tipo < 54) {
            QTest::keyClick(caixa, Qt::Key_Backspace);
            return nome + "backspace";
        }
        if (tipo < 57) {
            QTest::keyClick(caixa, Qt::Key_Delete);
            return nome + "delete";
        }
        if (tipo < 62) {
            QTest::keySequence(caixa, QKeySequence::SelectAll);
            QTest::keyClick(caixa, Qt::Key_Backspace);
            return nome + "select all, backspace";
        }
        if (tipo < 85) {
            const bool tudo = tipo < 82;
            const QString texto = textoParaColar(caixa->locale(), qual);
            colar(caixa, texto, tudo);
            return nome + (tudo ? "select all, paste " : "paste ") + Resumir(texto);
        }
        if (tipo < 93) {
            QTest::keySequence(caixa, QKeySequence::Undo);
            return nome + "undo";
        }
        QTest::keySequence(caixa, QKeySequence::Redo);
        return nome + "redo";
    }

    // Empty when the window shows what the rules give for its texts; otherwise what differs.
    // The rules: with all four texts non-empty and readable, a non-zero span and no overflow,
    // the outputs show the results in blue; otherwise they keep what they showed, in grey
    // once all four hold text, in their colour as it was while one is empty.
    QString verificar()
    {
        if (!erroDeColagem.isEmpty())
            return std::exchange(erroDeColagem, {});
        for (QLineEdit *caixa : entrada) {
            const qsizetype tamanho = caixa->text().size();
            if (caixa->cursorPosition() < 0 || caixa->cursorPosition() > tamanho
                || (caixa->hasSelectedText() && caixa->selectionStart() < 0))
                return QString("%1 holding %2 has its cursor at %3, its selection from %4")
                    .arg(caixa->objectName(), Resumir(caixa->text()))
                    .arg(caixa->cursorPosition())
                    .arg(caixa->selectionStart());
        }
        const QLocale locale = entrada[0]->locale();
        std::array<std::optional<float>, 4> lido;
        bool todas = true;
        for (std::size_t i = 0; i < entrada.size(); ++i) {
            const QString texto = entrada[i]->text();
            // A long text is read once, not again on every edit of another box.
            if (texto != ultimoTexto[i]) {
                ultimoTexto[i] = texto;
                ultimaLeitura[i] = texto.isEmpty() ? std::nullopt : LerNumero(texto, locale);
            }
            lido[i] = ultimaLeitura[i];
            todas = todas && lido[i];
        }
        // a + b is zero exactly when a is -b.
        const bool vaoNulo = lido[0] && lido[1] && *lido[0] == -*lido[1];
        const bool cheias
            = std::ranges::none_of(entrada, [](QLineEdit *c) { return c->text().isEmpty(); });
        if (!cheias) {
            ++casos.vazia;
        } else if (!todas) {
            ++casos.ilegivel;
            desatualizadas = true;
        } else if (vaoNulo) {
            ++casos.vaoNulo;
            desatualizadas = true;
        } else if (const auto r = ResolverViga({*lido[0], *lido[1], *lido[2], *lido[3]})) {
            ++casos.calculada;
            desatualizadas = false;
            const std::array<float, 6> valores{r->A, r->B, r->Ma, r->Mb, r->Va, r->Vb};
            for (std::size_t i = 0; i < valores.size(); ++i)
                esperado[i] = FormatarSaida(valores[i], locale);
        } else {
            ++casos.excede;
            desatualizadas = true;
        }
        for (std::size_t i = 0; i < saida.size(); ++i) {
            if (saida[i]->text() != esperado[i])
                return QString(R"(%1 shows "%2", expected "%3")")
                    .arg(saidas[i], saida[i]->text(), esperado[i]);
            if (saida[i]->palette().color(QPalette::Text) != (desatualizadas ? cinza : azul))
                return QString("%1 is not %2").arg(saidas[i], desatualizadas ? "grey" : "blue");
        }

        for (std::size_t i = 0; i < entrada.size(); ++i) {
            const bool ilegivel = !entrada[i]->text().isEmpty() && (!lido[i] || (i < 2 && vaoNulo));
            const QColor cor = entrada[i]->palette().color(QPalette::Text);
            if (cor != (ilegivel ? vermelho : azul))
                return QString("%1 holding %2 is %3")
                    .arg(entradas[i], Resumir(entrada[i]->text()),
                        cor == vermelho ? "red" : cor.name());
        }
        return {};
    }

    // How many edits ended in each case.
    struct Casos
    {
        int vazia = 0, ilegivel = 0, vaoNulo = 0, excede = 0, calculada = 0;
        // Pastes refused for their length.
        int recusada = 0;
    } casos;

private:
    // Pastes over the selection or the whole text; one that would take the box past the
    // limit must leave it exactly as it was, anything else must land whole.
    void colar(QLineEdit *caixa, const QString &texto, bool tudo)
    {
        QApplication::clipboard()->setText(texto);
        if (tudo)
            QTest::keySequence(caixa, QKeySequence::SelectAll);
        const QString antes = caixa->text();
        const qsizetype comprimento = antes.size() - caixa->selectedText().size() + texto.size();
        QTest::keySequence(caixa, QKeySequence::Paste);
        const bool recusada = comprimento > comprimentoMaximo;
        if (recusada ? caixa->text() != antes : caixa->text().size() != comprimento)
            erroDeColagem = QString("%1: a paste of %2 characters into %3 %4")
                                .arg(caixa->objectName())
                                .arg(texto.size())
                                .arg(Resumir(antes), recusada ? "was not refused" : "did not land");
        else if (recusada)
            ++casos.recusada;
    }

    std::size_t sortear(std::size_t n)
    {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(sorteio);
    }

    QString textoParaColar(const QLocale &locale, std::size_t qual)
    {
        // About the length limit: whether it fits depends on the form and what it replaces.
        if (sortear(100) == 0)
            return Digitos(comprimentoMaximo - 12 + qsizetype(sortear(24)), locale);
        if (sortear(2) == 0)
            return Numero(locale, qual);
        // Texts that are no number, or are one only in another locale.
        static const QStringList palavras{"inf", "nan", "-Infinity", "0x1p3", "1e39", "1,000",
            "1.000,5", "2,5", "2.5", "\t", QString::fromUtf8("−2,5"), QString::fromUtf8("١٫٥")};
        if (sortear(4) == 0)
            return palavras[qsizetype(sortear(palavras.size()))];
        const QString teclas = algarismos + outrasTeclas;
        QString texto;
        for (std::size_t n = sortear(12); n > 0; --n)
            texto += teclas[qsizetype(sortear(teclas.size()))];
        return texto;
    }

    // A number as a user would write it, often one that, across the boxes, makes a zero span
    // or an overflow.
    QString Numero(const QLocale &locale, std::size_t qual)
    {
        // a or b as minus the other, the way a zero span is typed.
        if (qual < 2 && ultimaLeitura[1 - qual] && sortear(3) == 0) {
            const QString texto = entrada[1 - qual]->text().trimmed();
            if (texto.startsWith('-') || texto.startsWith('+'))
                return texto.mid(1);
            return '-' + texto;
        }
        static const QStringList extremos{"0", "-0", "2", "-2", "+2", "2e0", "-3", "3", "1e38",
            "2e38", "-1e38", "-3e38", "3.4028235e38", "1e-45", "-1e-50"};
        if (sortear(2) == 0)
            return QString(extremos[qsizetype(sortear(extremos.size()))])
                .replace('.', locale.decimalPoint());
        QString texto = sortear(3) == 0 ? "-" : "";
        for (std::size_t n = 1 + sortear(4); n > 0; --n)
            texto += algarismos[qsizetype(sortear(10))];
        if (sortear(2) == 0) {
            texto += locale.decimalPoint();
            for (std::size_t n = sortear(3); n > 0; --n)
                texto += algarismos[qsizetype(sortear(10))];
        }
        if (sortear(4) == 0)
            texto += QString("e%1%2").arg(sortear(2) ? "-" : "").arg(sortear(40));
        return texto;
    }

    // A long run of digits, read as a tiny number, a huge one, or not at all.
    QString Digitos(qsizetype comprimento, const QLocale &locale)
    {
        static const std::array<const char *, 4> formas{"0.%1", "%1", "-%1e-999999", "%1x"};
        const QChar digito(char16_t(u'1' + sortear(9)));
        return QString(formas[sortear(formas.size())])
            .replace('.', locale.decimalPoint())
            .arg(QString(comprimento, digito));
    }

    static QString Resumir(const QString &texto)
    {
        if (texto.size() <= 40)
            return '"' + texto + '"';
        return QString("\"%1...\" (%2 characters)").arg(texto.left(20)).arg(texto.size());
    }

    std::mt19937_64 sorteio;
    int edicao = 0;
    const int edicaoDoMegabyte;
    std::array<QLineEdit *, 4> entrada{};
    std::array<QLineEdit *, 6> saida{};
    std::array<QString, 6> esperado{};
    std::array<int, 4> longo{};
    std::array<QString, 4> ultimoTexto{};
    std::array<std::optional<float>, 4> ultimaLeitura{};
    bool desatualizadas = false;
    QString erroDeColagem;
};

} // namespace

class TstEdicaoAleatoria : public QObject
{
    Q_OBJECT

private slots:
    void teclasDeEdicao();
    void edicoes_data();
    void edicoes();
};

// The edits below go through the platform's key bindings; if one did nothing here, the run
// would test less than it says.
void TstEdicaoAleatoria::teclasDeEdicao()
{
    frmPrincipal janela;
    auto *caixa = janela.findChild<QLineEdit *>("txta");
    QVERIFY(caixa);
    QTest::keyClicks(caixa, "12");
    QApplication::clipboard()->setText("345");
    QTest::keySequence(caixa, QKeySequence::SelectAll);
    QTest::keySequence(caixa, QKeySequence::Paste);
    QCOMPARE(caixa->text(), "345");
    QTest::keySequence(caixa, QKeySequence::Undo);
    QCOMPARE(caixa->text(), "12");
    QTest::keySequence(caixa, QKeySequence::Redo);
    QCOMPARE(caixa->text(), "345");
}

void TstEdicaoAleatoria::edicoes_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<quint64>("semente");
    // The fixed seeds are known to meet every case; a fresh one need not.
    QTest::addColumn<bool>("todosOsCasos");

    QTest::newRow("decimal point") << "C" << quint64(1) << true;
    QTest::newRow("decimal comma") << "pt_BR" << quint64(2) << true;
    // A fresh seed that once found a redo leaving the cursor past a text it shortened.
    QTest::newRow("redo past the end") << "C" << quint64(10779559496946819040ULL) << false;
    // A new seed every run explores further; VIGA_SEMENTE replays one that failed.
    const quint64 nova = qEnvironmentVariableIsSet("VIGA_SEMENTE")
        ? qEnvironmentVariable("VIGA_SEMENTE").toULongLong()
        : std::random_device()() | quint64(std::random_device()()) << 32;
    QTest::newRow("fresh seed") << "C" << nova << false;
}

void TstEdicaoAleatoria::edicoes()
{
    QFETCH(QString, locale);
    QFETCH(quint64, semente);
    QFETCH(bool, todosOsCasos);

    frmPrincipal janela;
    janela.setLocale(QLocale(locale));
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));

    const int edicoes = 2000;
    // Printed first as well, for a run that does not get as far as a failure message.
    qInfo("seed %llu", static_cast<unsigned long long>(semente));
    Macaco macaco(janela, semente, edicoes);
    QVERIFY(macaco.completa());
    std::deque<QString> historico;
    for (int i = 0; i < edicoes; ++i) {
        historico.push_back(macaco.editar());
        if (historico.size() > 8)
            historico.pop_front();
        const QString erro = macaco.verificar();
        if (!erro.isEmpty()) {
            QStringList passos(historico.begin(), historico.end());
            const QString mensagem = QString("seed %1, edit %2: %3\nlast edits:\n  %4")
                                         .arg(semente)
                                         .arg(i)
                                         .arg(erro, passos.join("\n  "));
            QFAIL(qPrintable(mensagem));
        }
    }
    QVERIFY(janela.isVisible());

    // A run that never met a case would prove nothing about it.
    const Macaco::Casos &c = macaco.casos;
    const QString casos = QString("seed %1: %2 edits with an empty input, %3 with an unreadable "
                                  "one, %4 with a zero span, %5 overflowing, %6 computed, "
                                  "%7 pastes refused")
                              .arg(semente)
                              .arg(c.vazia)
                              .arg(c.ilegivel)
                              .arg(c.vaoNulo)
                              .arg(c.excede)
                              .arg(c.calculada)
                              .arg(c.recusada);
    qInfo("%s", qPrintable(casos));
    if (todosOsCasos)
        QVERIFY2(c.vazia && c.ilegivel && c.vaoNulo && c.excede && c.calculada, qPrintable(casos));
}

QTEST_MAIN(TstEdicaoAleatoria)
#include "tst_edicaoaleatoria.moc"
