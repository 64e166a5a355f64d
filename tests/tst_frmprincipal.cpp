// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caixaentrada.h"
#include "janelaemteste.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Drives the beam window as a user would, with key clicks and clipboard pastes, and compares the
// texts and text colours of its boxes with fixed expectations. Qt Test gives each table row a
// fresh window, so a row sees only the edits it makes itself. Slots ending in _data fill the table
// that the slot of the same name fetches, and the small helpers find, fill, clear or paste into a
// box by name. The six outputs are mostly compared as one joined string, in the order of saidas,
// so a single comparison covers values, rounding and decimal separator.
const QStringList &entradas = nomesDasEntradas;
const QStringList &saidas = nomesDasSaidas;

const QColor azul(0, 0, 255);
const QColor vermelho(204, 0, 0);
const QColor cinza(105, 105, 105);

using Passos = QList<std::pair<QString, QString>>;

// Counts the timer events the application delivers to an object or its children.
class ContadorDeTimers : public QObject
{
public:
    explicit ContadorDeTimers(const QObject *alvo) : alvo(alvo)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ContadorDeTimers() override { QCoreApplication::instance()->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(ContadorDeTimers)

    QStringList disparos;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::Timer)
            return false;
        for (const QObject *o = objeto; o; o = o->parent()) {
            if (o == alvo) {
                disparos << objeto->metaObject()->className();
                break;
            }
        }
        return false;
    }

private:
    const QObject *alvo;
};

} // namespace

// Lets edicao carry a list of steps through addColumn and QFETCH. It stands outside the unnamed
// namespace because the macro specialises a Qt template at global scope.
Q_DECLARE_METATYPE(Passos)

class TstFrmPrincipal : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test recognises init and cleanup by name and runs them around each test function, once
    // per row where there is a table.
    void init();
    void cleanup();

    void resultados_data();
    void resultados();
    void edicao_data();
    void edicao();
    void ordemDeEscrita();
    void colarSubstituiTudo();
    void refazerDeixaOCursorNoTexto_data();
    void refazerDeixaOCursorNoTexto();
    void falhaMantemSaidas_data();
    void falhaMantemSaidas();
    void vaziaMantemCor();
    void avisoSemCalculo();
    void mudancaDeLocale_data();
    void mudancaDeLocale();
    void localeDaAplicacao();
    void recusar_data();
    void recusar();

private:
    QLineEdit *caixa(const QString &nome) const;
    QString textoDasSaidas() const;
    bool saidasTem(const QColor &cor) const;
    void preencher(const QStringList &textos);
    void apagar(const QString &nome);
    void colar(const QString &nome, const QString &texto);

    // Set by init before the helpers are used, and emptied by cleanup; localeDaAplicacao puts
    // another window in its place.
    std::unique_ptr<frmPrincipal> janela;
};

void TstFrmPrincipal::init()
{
    janela = AbrirJanelaEmC();
    // Keys are sent only after the window is on screen. A failure here makes Qt Test skip the test
    // body, which needs the window.
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
}

void TstFrmPrincipal::cleanup()
{
    janela.reset();
}

QLineEdit *TstFrmPrincipal::caixa(const QString &nome) const
{
    // The name is looked up in the present window at each call, so no pointer to a box outlives
    // the window of its row.
    return Filho<QLineEdit>(*janela, nome);
}

// The six output texts joined by blanks, A B Ma Mb Va Vb.
QString TstFrmPrincipal::textoDasSaidas() const
{
    QStringList textos;
    for (const QString &nome : saidas)
        textos << caixa(nome)->text();
    return textos.join(' ');
}

bool TstFrmPrincipal::saidasTem(const QColor &cor) const
{
    return std::ranges::all_of(saidas,
        [&](const QString &nome) { return caixa(nome)->palette().color(QPalette::Text) == cor; });
}

void TstFrmPrincipal::preencher(const QStringList &textos)
{
    Preencher(*janela, textos);
}

// Selecting everything first empties the box in one edit. Deleting "10" a character at a time
// would pass through "1" and could recalculate on the way, changing the outputs that callers
// compare.
void TstFrmPrincipal::apagar(const QString &nome)
{
    QLineEdit *c = caixa(nome);
    QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(c, Qt::Key_Backspace);
}

// Pastes over the whole text of the box. The clipboard must be filled before Ctrl+V, and the
// selection makes the paste a replacement instead of an insertion.
void TstFrmPrincipal::colar(const QString &nome, const QString &texto)
{
    QApplication::clipboard()->setText(texto);
    QLineEdit *c = caixa(nome);
    QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
}

void TstFrmPrincipal::resultados_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("dados");
    QTest::addColumn<QString>("esperado");

    // The inputs are a, b, P and M. Here A = 10·3/5 = 6 and B = 10·2/5 = 4, so Ma = 2·6 = 12 and
    // Mb = 3·4 = 12; Va repeats A and Vb is B with its sign changed.
    QTest::newRow("force only") << "C" << QStringList{"2", "3", "10", "0"}
                                << "6.00 4.00 12.00 12.00 6.00 -4.00";
    QTest::newRow("force and moment")
        << "C" << QStringList{"2", "3", "10", "5"} << "5.00 5.00 10.00 15.00 5.00 -5.00";
    // The moment takes M/(a + b) from A and adds it to B: 50/5 = 10 turns A = 6 into -4 and B = 4
    // into 14, and Ma = 2·(-4) = -8 follows.
    QTest::newRow("moment reverses A")
        << "C" << QStringList{"2", "3", "10", "50"} << "-4.00 14.00 -8.00 42.00 -4.00 -14.00";
    QTest::newRow("moment only") << "C" << QStringList{"4", "6", "0", "10"}
                                 << "-1.00 1.00 -4.00 6.00 -1.00 -1.00";
    QTest::newRow("negative moment")
        << "C" << QStringList{"2.5", "7.5", "12", "-6"} << "9.60 2.40 24.00 18.00 9.60 -2.40";
    // Shows that rounding comes last: Mb = 2·(1/3) is 0.67, while the rounded B would give 2·0.33
    // = 0.66.
    QTest::newRow("thirds") << "C" << QStringList{"1", "2", "1", "0"}
                            << "0.67 0.33 0.67 0.67 0.67 -0.33";
    // Vb is minus a zero B, shown without its sign.
    QTest::newRow("load at right support")
        << "C" << QStringList{"3", "0", "10", "0"} << "0.00 10.00 0.00 0.00 0.00 -10.00";
    QTest::newRow("load at left support")
        << "C" << QStringList{"0", "3", "10", "0"} << "10.00 0.00 0.00 0.00 10.00 0.00";
    QTest::newRow("decimal comma")
        << "pt_BR" << QStringList{"2,5", "7,5", "12", "-6"} << "9,60 2,40 24,00 18,00 9,60 -2,40";
}

void TstFrmPrincipal::resultados()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, dados);
    QFETCH(QString, esperado);

    // The locale must be set before the data are typed, because the boxes are read in it: "2,5" is
    // a number in pt_BR and not in C.
    janela->setLocale(QLocale(locale));
    preencher(dados);
    QCOMPARE(textoDasSaidas(), esperado);
}

// Each step is "box:keys" typed into that box, "box:<clear>" or "box:<paste>text", paired with
// the outputs expected after it, so a step that must change nothing shows it.
void TstFrmPrincipal::edicao_data()
{
    QTest::addColumn<Passos>("passos");

    // Outputs: none yet, and those for a = 2, b = 3 with the P and M named.
    const QString nada = "     ";
    const QString p10m5 = "5.00 5.00 10.00 15.00 5.00 -5.00";
    const QString p10m50 = "-4.00 14.00 -8.00 42.00 -4.00 -14.00";
    const QString p10m0 = "6.00 4.00 12.00 12.00 6.00 -4.00";
    const QString p1m0 = "0.60 0.40 1.20 1.20 0.60 -0.40";
    const QString p10mMinus5 = "7.00 3.00 14.00 9.00 7.00 -3.00";
    // A local list of steps that hides the member function of the same name. Its last step
    // completes the data, and A = (10·3 - 5)/5 = 5 appears.
    const Passos preencher{
        {"txta:2", nada}, {"txtb:3", nada}, {"txtP:10", nada}, {"txtM:5", p10m5}};

    QTest::newRow("nothing until all four hold text") << preencher;
    // P comes last here, so its first digit already gives the results for P = 1, and the second
    // those for P = 10.
    QTest::newRow("every keystroke recalculates") << Passos{
        {"txta:2", nada}, {"txtb:3", nada}, {"txtM:0", nada}, {"txtP:1", p1m0}, {"txtP:0", p10m0}};
    QTest::newRow("a further digit recalculates at once") << preencher + Passos{{"txtM:0", p10m50}};
    // With both M and P cleared, typing P again changes nothing, since M is still empty; the 0
    // typed into M then gives the results for P = 10, M = 0.
    QTest::newRow("clearing keeps the outputs, typing again recalculates") << preencher
            + Passos{{"txtM:<clear>", p10m5}, {"txtP:<clear>", p10m5}, {"txtP:10", p10m5},
                {"txtM:0", p10m0}};
    QTest::newRow("backspace to empty keeps the outputs")
        << preencher + Passos{{"txtM:\b", p10m5}, {"txtM:0", p10m0}};
    QTest::newRow("a blank is no number; typing on recalculates") << Passos{
        {"txta:2", nada}, {"txtb:3", nada}, {"txtP:10", nada}, {"txtM: ", nada}, {"txtM:5", p10m5}};
    QTest::newRow("paste replaces a whole input") << preencher + Passos{{"txtM:<paste>50", p10m50}};
    // The lone minus is not yet a number and leaves the outputs alone; with the 5 it reads -5, and
    // A = (30 + 5)/5 = 7.
    QTest::newRow("sign typed on the way to a negative value")
        << preencher + Passos{{"txtM:<clear>", p10m5}, {"txtM:-", p10m5}, {"txtM:5", p10mMinus5}};
}

void TstFrmPrincipal::edicao()
{
    QFETCH(Passos, passos);

    for (const auto &[passo, esperado] : passos) {
        const QString nome = passo.section(':', 0, 0);
        // Takes all that follows the first colon, so the keys may themselves contain one.
        const QString acao = passo.section(':', 1);
        if (acao == "<clear>")
            apagar(nome);
        else if (acao.startsWith("<paste>"))
            colar(nome, acao.mid(7));
        else
            QTest::keyClicks(caixa(nome), acao);
        // Compared after each step, not just at the end, so a wrong intermediate result is
        // reported with the step that caused it.
        QVERIFY2(textoDasSaidas() == esperado,
            qPrintable(QString("after %1: \"%2\"").arg(passo, textoDasSaidas())));
    }
}

// Records the name of each output as its text changes. The boxes start empty and M has a single
// digit, so one calculation is expected and each output appears once, shears first, then
// reactions, then moments. The lambdas refer to the local list, so no output may change after this
// function returns; cleanup then destroys the window.
void TstFrmPrincipal::ordemDeEscrita()
{
    QStringList escritas;
    for (const QString &nome : saidas)
        connect(
            caixa(nome), &QLineEdit::textChanged, this, [&escritas, nome] { escritas << nome; });

    preencher({"2", "3", "10", "5"});
    QCOMPARE(escritas, (QStringList{"txtVa", "txtVb", "txtRa", "txtRb", "txtMa", "txtMb"}));
}

void TstFrmPrincipal::colarSubstituiTudo()
{
    preencher({"2", "3", "10", "5"});
    QSignalSpy escritas(caixa("txtVa"), &QLineEdit::textChanged);
    colar("txtP", "20");
    // One change means that the old text went and the new one came in a single edit, with no
    // result for a half-made text in between.
    QCOMPARE(escritas.size(), 1);
    QCOMPARE(textoDasSaidas(), "11.00 9.00 22.00 27.00 11.00 -9.00");
}

// A redo in Qt could leave the cursor past the end, where the next digit came after a blank,
// or a selection from -1, whose next edit lost the text typed or pasted. From "2", "3", "10"
// and "0", the keys end in a redo, and the box then takes the next ones as a user expects.
void TstFrmPrincipal::refazerDeixaOCursorNoTexto_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QList<QKeySequence>>("teclas");
    QTest::addColumn<QString>("refeito");
    QTest::addColumn<QList<QKeySequence>>("depois");
    QTest::addColumn<QString>("final");

    const QKeySequence desfazer(QKeySequence::Undo);
    const QKeySequence refazer(QKeySequence::Redo);
    const QKeySequence colar(QKeySequence::Paste);
    const QKeySequence marcarUm(Qt::ShiftModifier | Qt::Key_Left);
    QTest::newRow("cursor past the end")
        << "txtM"
        << "+7 "
        << QList<QKeySequence>{QKeySequence::SelectAll, colar, Qt::Key_5, desfazer, Qt::Key_Left,
               desfazer, refazer}
        << "+7 " << QList<QKeySequence>{Qt::Key_3} << "+7 3";
    QTest::newRow("selection from -1, then a paste")
        << "txtP"
        << "25" << QList<QKeySequence>{marcarUm, Qt::Key_4, desfazer, refazer} << "14"
        << QList<QKeySequence>{colar} << "1425";
    QTest::newRow("selection from -1, then a digit")
        << "txtP"
        << "" << QList<QKeySequence>{marcarUm, Qt::Key_Delete, desfazer, refazer} << "1"
        << QList<QKeySequence>{Qt::Key_3} << "13";
    QTest::newRow("selection from -1, then a backspace and a paste")
        << "txtM"
        << "25" << QList<QKeySequence>{marcarUm, Qt::Key_4, desfazer, refazer} << "4"
        << QList<QKeySequence>{Qt::Key_Backspace, colar} << "25";
    QTest::newRow("selection from -1 in an emptied box")
        << "txtM"
        << "" << QList<QKeySequence>{marcarUm, Qt::Key_Delete, desfazer, refazer} << ""
        << QList<QKeySequence>{Qt::Key_3, Qt::Key_4} << "34";
}

void TstFrmPrincipal::refazerDeixaOCursorNoTexto()
{
    QFETCH(QString, nome);
    QFETCH(QString, area);
    QFETCH(QList<QKeySequence>, teclas);
    QFETCH(QString, refeito);
    QFETCH(QList<QKeySequence>, depois);
    QFETCH(QString, final);

    preencher({"2", "3", "10", "0"});
    QLineEdit *c = caixa(nome);
    QApplication::clipboard()->setText(area);
    for (const QKeySequence &t : std::as_const(teclas))
        QTest::keySequence(c, t);
    QCOMPARE(c->text(), refeito);
    const QString estado = QString("cursor %1, selection %2 to %3")
                               .arg(c->cursorPosition())
                               .arg(c->selectionStart())
                               .arg(c->selectionEnd());
    QVERIFY2(
        c->cursorPosition() >= 0 && c->cursorPosition() <= c->text().size(), qPrintable(estado));
    QVERIFY2(!c->hasSelectedText() || c->selectionStart() >= 0, qPrintable(estado));
    for (const QKeySequence &t : std::as_const(depois))
        QTest::keySequence(c, t);
    QCOMPARE(c->text(), final);
}

// From valid data, one box is cleared and the text typed; the outputs must stay as they were
// just before its last keystroke, in grey, and the listed boxes turn red until the text is
// mended, when the outputs are blue again.
void TstFrmPrincipal::falhaMantemSaidas_data()
{
    QTest::addColumn<QStringList>("inicio");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("vermelhas");

    const QStringList inicio{"2", "3", "10", "5"};
    QTest::newRow("lone minus") << inicio << "txtM"
                                << "-" << QStringList{"txtM"};
    QTest::newRow("lone point") << inicio << "txtP"
                                << "." << QStringList{"txtP"};
    QTest::newRow("exponent without digits") << inicio << "txtP"
                                             << "1e" << QStringList{"txtP"};
    QTest::newRow("letters") << inicio << "txta"
                             << "x" << QStringList{"txta"};
    QTest::newRow("group separator") << inicio << "txtP"
                                     << "1,0" << QStringList{"txtP"};
    QTest::newRow("infinity") << inicio << "txtM"
                              << "inf" << QStringList{"txtM"};
    QTest::newRow("too large for a float") << inicio << "txtP"
                                           << "1e39" << QStringList{"txtP"};
    // a = -3 with b = 3 makes a + b zero. Both boxes must turn red although only one was edited,
    // as the fault lies in the pair.
    QTest::newRow("zero span") << inicio << "txta"
                               << "-3" << QStringList{"txta", "txtb"};
    QTest::newRow("zero span from b") << inicio << "txtb"
                                      << "-2" << QStringList{"txta", "txtb"};
    // Mb = b B passes the largest float once P reaches 3e38.
    QTest::newRow("result overflows") << QStringList{"1", "2", "10", "3e38"} << "txtP"
                                      << "3e38" << QStringList{};
}

void TstFrmPrincipal::falhaMantemSaidas()
{
    QFETCH(QStringList, inicio);
    QFETCH(QString, nome);
    QFETCH(QString, texto);
    QFETCH(QStringList, vermelhas);

    preencher(inicio);
    const QString original = caixa(nome)->text();
    apagar(nome);
    QTest::keyClicks(caixa(nome), texto.chopped(1));
    const QString antes = textoDasSaidas();
    QTest::keyClicks(caixa(nome), texto.right(1));

    QCOMPARE(textoDasSaidas(), antes);
    QVERIFY(saidasTem(cinza));
    for (const QString &entrada : entradas) {
        const QColor esperada = vermelhas.contains(entrada) ? vermelho : azul;
        QVERIFY2(caixa(entrada)->palette().color(QPalette::Text) == esperada, qPrintable(entrada));
        // Not the colour alone: a sign in the box, saying why.
        const QList<QAction *> sinais = caixa(entrada)->actions();
        QCOMPARE(sinais.size(), vermelhas.contains(entrada) ? 1 : 0);
        if (!sinais.isEmpty())
            QCOMPARE(sinais.front()->toolTip(), caixa(entrada)->toolTip());
    }

    // Emptied, the box computes nothing: the outputs stay grey until the data are whole again.
    apagar(nome);
    QVERIFY(saidasTem(cinza));
    QTest::keyClicks(caixa(nome), original);
    QVERIFY(saidasTem(azul));
    for (const QString &entrada : entradas)
        QCOMPARE(caixa(entrada)->palette().color(QPalette::Text), azul);
}

// Results computed from the data on screen stay blue while a box is emptied and retyped.
void TstFrmPrincipal::vaziaMantemCor()
{
    preencher({"2", "3", "10", "5"});
    QVERIFY(saidasTem(azul));
    apagar("txtP");
    QVERIFY(saidasTem(azul));
    QTest::keyClicks(caixa("txtP"), "20");
    QVERIFY(saidasTem(azul));
    QCOMPARE(textoDasSaidas(), "11.00 9.00 22.00 27.00 11.00 -9.00");
}

// The cue follows the text even while another box is empty and nothing is computed.
void TstFrmPrincipal::avisoSemCalculo()
{
    QTest::keyClicks(caixa("txta"), "2");
    QTest::keyClicks(caixa("txtM"), "-");
    QCOMPARE(caixa("txtM")->palette().color(QPalette::Text), vermelho);
    QTest::keyClicks(caixa("txtM"), "5");
    QCOMPARE(caixa("txtM")->palette().color(QPalette::Text), azul);
    // b = -2 cancels a = 2, so txta turns red without being touched, while P is still empty and no
    // result can be computed.
    QTest::keyClicks(caixa("txtb"), "-2");
    QCOMPARE(caixa("txta")->palette().color(QPalette::Text), vermelho);
    QCOMPARE(caixa("txtb")->palette().color(QPalette::Text), vermelho);
    // Six empty texts joined by blanks leave five blanks.
    QCOMPARE(textoDasSaidas(), "     ");
}

// A new locale rewrites the results in its format, computing nothing, and the inputs' cue
// follows how the new locale reads their texts.
void TstFrmPrincipal::mudancaDeLocale_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QStringList>("dados");
    QTest::addColumn<QString>("depois");
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<QStringList>("vermelhas");

    QTest::newRow("integers, to a decimal comma")
        << "C" << QStringList{"2", "3", "10", "5"} << "pt_BR"
        << "5,00 5,00 10,00 15,00 5,00 -5,00" << QStringList{};
    // Only the texts with a decimal point become unreadable; "12" and "-6" read the same in both
    // locales and stay blue.
    QTest::newRow("points become unreadable")
        << "C" << QStringList{"2.5", "7.5", "12", "-6"} << "pt_BR"
        << "9,60 2,40 24,00 18,00 9,60 -2,40" << QStringList{"txta", "txtb"};
    QTest::newRow("commas become unreadable")
        << "pt_BR" << QStringList{"2,5", "7,5", "12", "-6"} << "C"
        << "9.60 2.40 24.00 18.00 9.60 -2.40" << QStringList{"txta", "txtb"};
}

void TstFrmPrincipal::mudancaDeLocale()
{
    QFETCH(QString, antes);
    QFETCH(QStringList, dados);
    QFETCH(QString, depois);
    QFETCH(QString, esperado);
    QFETCH(QStringList, vermelhas);

    janela->setLocale(QLocale(antes));
    preencher(dados);
    janela->setLocale(QLocale(depois));
    // Where txta and txtb are no longer readable, the outputs must still appear in the new format,
    // so they cannot come from reading the inputs again.
    QCOMPARE(textoDasSaidas(), esperado);
    for (const QString &entrada : entradas) {
        const QColor esperada = vermelhas.contains(entrada) ? vermelho : azul;
        QVERIFY2(caixa(entrada)->palette().color(QPalette::Text) == esperada, qPrintable(entrada));
    }
}

// A window with no locale of its own follows the application's: it writes its results again in
// the new one and reads and writes the next edit in it too.
void TstFrmPrincipal::localeDaAplicacao()
{
    // A default-constructed QLocale copies the current default, kept here to be put back at the
    // end.
    const QLocale padrao;
    QLocale::setDefault(QLocale::c());
    // Built without setLocale, so that it takes the application's locale; it replaces the window
    // that init opened.
    janela = std::make_unique<frmPrincipal>();
    janela->show();
    preencher({"2", "3", "10", "5"});
    const QString emC = textoDasSaidas();
    QVERIFY(emC.contains('.'));

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QEvent mudanca(QEvent::LocaleChange);
    // Setting the default locale notifies no widget, so the event is sent by hand. QApplication
    // passes it on to top-level windows that have no locale of their own, and sendEvent returns
    // only when it has been handled.
    QCoreApplication::sendEvent(qApp, &mudanca);
    const QString emAlemao = QString(emC).replace('.', ',');
    // This result and lidas are kept in flags, so that the default locale is restored before a
    // failing QVERIFY can leave the function.
    const bool reescritas = textoDasSaidas() == emAlemao;
    apagar("txtM");
    QTest::keyClicks(caixa("txtM"), "5,0");
    const bool lidas = textoDasSaidas() == emAlemao;
    QLocale::setDefault(padrao);
    QVERIFY(reescritas);
    QVERIFY(lidas);
}

// An edit that would take a box past its length limit, or give it a control character, is
// refused whole, typed or pasted: the box keeps its text, the results stay, and the box says so
// (inputRejected, which beeps once, on the next turn of the event loop, and leaves the loop idle
// after it).
void TstFrmPrincipal::recusar_data()
{
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<bool>("tudo");
    QTest::addColumn<QString>("colado");
    QTest::addColumn<bool>("recusado");

    const QString cheio = "0." + QString(comprimentoMaximo - 2, '5');
    QTest::newRow("10 MiB over all") << "5" << true << QString(10 << 20, '7') << true;
    QTest::newRow("one past the limit over all")
        << "5" << true << QString(comprimentoMaximo + 1, '7') << true;
    QTest::newRow("exactly the limit over all") << "5" << true << cheio << false;
    QTest::newRow("into a box, one past the limit")
        << "5" << false << QString(comprimentoMaximo, '0') << true;
    QTest::newRow("into a box, up to the limit")
        << "5" << false << QString(comprimentoMaximo - 1, '0') << false;
    QTest::newRow("a key typed into a full box") << cheio << false << "5" << true;
    // A control character would be drawn as nothing or a box, and cut a screen reader's copy of
    // the text short at a NUL; the blanks a number may stand between are taken.
    const auto com
        = [](char16_t c) { return QStringLiteral("1") + QChar(c) + QStringLiteral("2"); };
    QTest::newRow("a NUL over all") << "5" << true << com(0) << true;
    QTest::newRow("a NUL into a box") << "5" << false << QString(QChar(0)) << true;
    QTest::newRow("escape") << "5" << true << com(0x1b) << true;
    QTest::newRow("delete") << "5" << true << com(0x7f) << true;
    QTest::newRow("a C1 control") << "5" << true << com(0x90) << true;
    QTest::newRow("a tab before a number") << "5" << true << "\t25" << false;
    QTest::newRow("a line feed after a number") << "5" << true << "25\n" << false;
    QTest::newRow("next line, a C1 blank") << "5" << true << QStringLiteral("25\u0085") << false;
}

void TstFrmPrincipal::recusar()
{
    QFETCH(QString, inicio);
    QFETCH(bool, tudo);
    QFETCH(QString, colado);
    QFETCH(bool, recusado);

    preencher({"2", "3", "10", ""});
    QLineEdit *txtM = caixa("txtM");
    txtM->setText(inicio);
    const QString saidasAntes = textoDasSaidas();
    QSignalSpy recusas(txtM, &QLineEdit::inputRejected);
    if (colado.size() == 1 && colado.front().isPrint()) {
        QTest::keyClicks(txtM, colado);
    } else {
        QApplication::clipboard()->setText(colado);
        if (tudo)
            QTest::keyClick(txtM, Qt::Key_A, Qt::ControlModifier);
        else
            txtM->setCursorPosition(0);
        QTest::keyClick(txtM, Qt::Key_V, Qt::ControlModifier);
    }
    // Counted in turns, not time: a timer that fires on every turn keeps a core busy.
    ContadorDeTimers timers(txtM);
    for (int volta = 0; volta < 100; ++volta)
        QCoreApplication::processEvents();
    QVERIFY2(timers.disparos.size() <= (recusado ? 1 : 0),
        qPrintable(QString::number(timers.disparos.size())
            + " timer events: " + timers.disparos.mid(0, 5).join(", ")));

    if (recusado) {
        QCOMPARE(txtM->text(), inicio);
        QCOMPARE(textoDasSaidas(), saidasAntes);
        QVERIFY(!recusas.isEmpty());
        // Nothing of the refused edit is left to undo or redo.
        QTest::keySequence(txtM, QKeySequence::Undo);
        QTest::keySequence(txtM, QKeySequence::Redo);
        QCOMPARE(txtM->text(), inicio);
    } else {
        QCOMPARE(txtM->text(), tudo ? colado : colado + inicio);
        QVERIFY(txtM->text().size() <= comprimentoMaximo);
        QVERIFY(recusas.isEmpty());
    }
    // What a screen reader reads is what the box holds.
    QAccessibleTextInterface *texto = QAccessible::queryAccessibleInterface(txtM)->textInterface();
    QCOMPARE(texto->characterCount(), txtM->text().size());
    QCOMPARE(texto->text(0, texto->characterCount()), txtM->text());
}

// Supplies a main with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TstFrmPrincipal)
#include "tst_frmprincipal.moc"
