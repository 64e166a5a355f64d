// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "janelaemteste.h"
#include "traducoes.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <limits>

namespace {

using Edicao = std::pair<QString, QString>;

// The cues' words in each language the program ships, and in one it does not.
struct Palavras
{
    QString numero, vao, mantidos, copia, grande, seguem;
};

const QMap<QString, Palavras> palavras{
    {"C",
        {"Expected a number such as %1", "a + b is zero: the beam has no span",
            "Kept from earlier data: the data typed now give no result",
            "Ctrl+Shift+C copies the six results",
            "Too large: the numbers here go from about %1 to %2",
            "The results follow the data typed now"}},
    {"pt_BR",
        {"Esperava-se um número como %1", "a + b é zero: a viga não tem vão",
            "Mantido de dados anteriores: os dados digitados agora não dão resultado",
            "Ctrl+Shift+C copia os seis resultados",
            "Grande demais: os números aqui vão de cerca de %1 a %2",
            "Os resultados seguem os dados digitados agora"}},
    {"pt_PT",
        {"Esperava-se um número como %1", "a + b é zero: a viga não tem vão",
            "Mantido de dados anteriores: os dados agora introduzidos não dão resultado",
            "Ctrl+Shift+C copia os seis resultados",
            "Demasiado grande: os números aqui vão de cerca de %1 a %2",
            "Os resultados seguem os dados agora introduzidos"}},
    // With the key as Qt's own German translation names it.
    {"de_DE",
        {"Erwartet wurde eine Zahl wie %1", "a + b ist null: Der Träger hat keine Spannweite",
            "Aus früheren Daten beibehalten: Die jetzt eingegebenen Daten ergeben kein Ergebnis",
            "Strg+Umschalt+C kopiert die sechs Ergebnisse",
            "Zu groß: Die Zahlen reichen hier von etwa %1 bis %2",
            "Die Ergebnisse folgen den jetzt eingegebenen Daten"}},
    // Qt's Arabic keeps the key's Latin name, a left-to-right run inside the sentence.
    {"ar_EG",
        {"المتوقع عدد مثل %1", "المجموع a + b يساوي صفرًا: لا مسافة بين المسندين",
            "نتيجة محفوظة من بيانات سابقة: البيانات المكتوبة الآن لا تعطي نتيجة",
            "ينسخ Ctrl+Shift+C النتائج الست", "العدد كبير جدًا: الأعداد هنا من %1 إلى %2 تقريبًا",
            "النتائج تتبع البيانات المكتوبة الآن"}},
};

// What the window last told assistive technology. From Qt 6.8 it sends an announcement; before,
// Qt has none, and the window says it in its description until the next result.
QString ultimoAnuncio;
// Every announcement, in order, from Qt 6.8.
QStringList anuncios;

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void GuardarAnuncio(QAccessibleEvent *evento)
{
    if (evento->type() == QAccessible::Announcement) {
        ultimoAnuncio = static_cast<QAccessibleAnnouncementEvent *>(evento)->message();
        anuncios << ultimoAnuncio;
    }
}
#endif

QString Anunciado(const QWidget &janela)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    Q_UNUSED(janela);
    return ultimoAnuncio;
#else
    return janela.accessibleDescription();
#endif
}

} // namespace

Q_DECLARE_METATYPE(Edicao)

// The program's words in the user's language, and its fixed texts in none: the cues' tooltips
// and accessible descriptions, the copy key's text, the figure's name. Each row loads the
// translations of its language as the program does at start, then opens the window.
class TstPalavras : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void avisos_data();
    void avisos();
    void porqueSemPonteiro();
    void avisosAnunciados();
    void vaziaMantemAvisos();
    void avisoSegueOLocale();
    void copia_data();
    void copia();
    void anuncioAteAoProximoResultado();
    void copiaSemResultados();
    void textosFixos_data();
    void textosFixos();
    void umIdiomaSo_data();
    void umIdiomaSo();

private:
    void abrir(const QString &idioma);
    QLineEdit *caixa(const QString &nome) const { return Filho<QLineEdit>(*janela, nome); }
    void editar(const Edicao &edicao);

    std::unique_ptr<frmPrincipal> janela;
};

void TstPalavras::initTestCase()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installUpdateHandler(GuardarAnuncio);
#endif
}

void TstPalavras::abrir(const QString &idioma)
{
    ultimoAnuncio.clear();
    anuncios.clear();
    CarregarTraducoes(QLocale(idioma));
    janela = std::make_unique<frmPrincipal>();
    janela->setLocale(QLocale(idioma));
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
}

void TstPalavras::cleanup()
{
    janela.reset();
    CarregarTraducoes(QLocale::c());
}

void TstPalavras::editar(const Edicao &edicao)
{
    QTest::keyClicks(caixa(edicao.first), edicao.second);
}

// Each row types four data, then an edit that brings a cue on the box named, then one that
// computes again and must take every cue away.
void TstPalavras::avisos_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QStringList>("dados");
    QTest::addColumn<Edicao>("falha");
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<Edicao>("conserto");

    const QStringList certos{"2", "3", "10", "5"};
    const Edicao letra{"txtM", "x"};
    const Edicao apagar{"txtM", "\b"};
    for (const QString idioma : {"C", "pt_BR", "pt_PT"}) {
        const Palavras &p = palavras[idioma];
        const QString exemplo = idioma == "C" ? "2.5" : "2,5";
        const QByteArray nome = idioma.toLatin1();
        QTest::newRow(nome + ": a letter")
            << idioma << certos << letra << "txtM" << p.numero.arg(exemplo) << apagar;
        QTest::newRow(nome + ": zero span, on a")
            << idioma << QStringList{"2", "3", "10", "5"} << Edicao{"txtb", "\b-2"} << "txta"
            << p.vao << Edicao{"txtb", "0"};
        QTest::newRow(nome + ": zero span, on b")
            << idioma << QStringList{"2", "3", "10", "5"} << Edicao{"txtb", "\b-2"} << "txtb"
            << p.vao << Edicao{"txtb", "0"};
        QTest::newRow(nome + ": results kept")
            << idioma << certos << letra << "txtVb" << p.mantidos << apagar;
        // A number, only one beyond a float's range, and not just on the large side.
        // The range as the locale writes it: its exponent is "E" up to Qt 6.8, "e" in 6.11.
        const QLocale l(idioma);
        const double limite = std::numeric_limits<float>::max();
        const QString faixa = idioma == "C"
            ? p.grande.arg("-3.4e+38", "3.4e+38")
            : p.grande.arg(l.toString(-limite, 'g', 2), l.toString(limite, 'g', 2));
        QTest::newRow(nome + ": too large") << idioma << certos << Edicao{"txtM", "e39"} << "txtM"
                                            << faixa << Edicao{"txtM", "\b\b\b"};
        QTest::newRow(nome + ": too large, negative")
            << idioma << certos << Edicao{"txtP", "\b\b-1e39"} << "txtP" << faixa
            << Edicao{"txtP", "\b\b\b\b\b10"};
    }
    // The point is the decimal separator where it groups digits, and the example says so.
    QTest::newRow("pt_BR: a point")
        << "pt_BR" << QStringList{"2", "3", "10", "2"} << Edicao{"txtM", ".5"} << "txtM"
        << palavras["pt_BR"].numero.arg("2,5") << Edicao{"txtM", "\b\b"};
    // The example in the sentence of the language, with the locale's own digits.
    QTest::newRow("de_DE: German, German comma")
        << "de_DE" << certos << letra << "txtM" << palavras["de_DE"].numero.arg("2,5") << apagar;
    QTest::newRow("ar_EG: Arabic, Arabic digits")
        << "ar_EG" << certos << letra << "txtM"
        << palavras["ar_EG"].numero.arg(QString::fromUtf8("\u0662\u066b\u0665")) << apagar;
    // The exponent's mark is the locale's: "\u0627\u0633" in Qt 6.4's data, "\u0623\u0633" in
    // 6.8's.
    const QString expoente
        = QLocale("ar_EG").exponential() + QString::fromUtf8("\u061c+\u0663\u0668");
    const QString arabe = QString::fromUtf8("\u0663\u066b\u0664") + expoente;
    QTest::newRow("ar_EG: too large, in Arabic digits")
        << "ar_EG" << certos << Edicao{"txtM", "e39"} << "txtM"
        << palavras["ar_EG"].grande.arg(QString::fromUtf8("\u061c-") + arabe, arabe)
        << Edicao{"txtM", "\b\b\b"};
    // Kept results and a red input both clear with one good edit.
    QTest::newRow("C: a failed read before any result")
        << "C" << QStringList{"2", "3", "10", "x"} << Edicao{"txtP", "0"} << "txtM"
        << palavras["C"].numero.arg("2.5") << Edicao{"txtM", "\b5"};
}

void TstPalavras::avisos()
{
    QFETCH(QString, idioma);
    QFETCH(QStringList, dados);
    QFETCH(Edicao, falha);
    QFETCH(QString, caixa);
    QFETCH(QString, esperado);
    QFETCH(Edicao, conserto);

    abrir(idioma);
    Preencher(*janela, dados);
    const QString copia = palavras.value(idioma, palavras["C"]).copia;
    editar(falha);
    QLineEdit *comAviso = this->caixa(caixa);
    QCOMPARE(comAviso->accessibleDescription(), esperado);
    const bool saida = nomesDasSaidas.contains(caixa);
    QCOMPARE(comAviso->toolTip(), saida ? esperado + '\n' + copia : esperado);
    // An input's sign says it too.
    if (!saida) {
        QCOMPARE(comAviso->actions().size(), 1);
        QCOMPARE(comAviso->actions().front()->toolTip(), esperado);
    }

    editar(conserto);
    for (const QString &nome : nomesDasEntradas + nomesDasSaidas) {
        const QLineEdit *c = this->caixa(nome);
        QVERIFY2(c->accessibleDescription().isEmpty(), qPrintable(nome));
        QCOMPARE(c->toolTip(), nomesDasSaidas.contains(nome) ? copia : QString());
        QVERIFY2(c->actions().isEmpty(), qPrintable(nome));
    }
}

// Without a pointer to hover the sign with, the reason is shown under the box: when it comes
// while the box has the focus, and when the focus comes back to it.
void TstPalavras::porqueSemPonteiro()
{
    abrir("pt_BR");
    Preencher(*janela, {"2", "3", "10", "5"});
    const QString porque = palavras["pt_BR"].numero.arg("2,5");
    QLineEdit *m = caixa("txtM");
    m->setFocus();
    QTRY_VERIFY(m->hasFocus());
    QTest::keyClicks(m, "x");
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), porque);

    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    caixa("txta")->setFocus();
    QTRY_VERIFY(caixa("txta")->hasFocus());
    QVERIFY(!QToolTip::isVisible());
    m->setFocus();
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), porque);
}

// A screen reader is told each cue as it comes: the reason a box turned red, that the results
// are kept from earlier data, and that they follow the data again; nothing while they stay so.
void TstPalavras::avisosAnunciados()
{
    abrir("pt_BR");
    Preencher(*janela, {"2", "3", "10", "5"});
    const Palavras &p = palavras["pt_BR"];
    const QStringList esperados{p.numero.arg("2,5"), p.mantidos, p.seguem};
    QTest::keyClicks(caixa("txtM"), "x");
    QTest::keyClicks(caixa("txtM"), "\b");
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(anuncios, esperados);
#else
    QCOMPARE(Anunciado(*janela), esperados.back());
#endif
    // Results that went on following the data: nothing to tell.
    QTest::keyClicks(caixa("txtM"), "0");
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(anuncios, esperados);
#endif
    QCOMPARE(janela->accessibleDescription(), QString());
}

// Emptying an input, on the way to typing another value, leaves the results as they were, grey
// and saying so; the emptied box itself is no longer refused.
void TstPalavras::vaziaMantemAvisos()
{
    abrir("C");
    Preencher(*janela, {"2", "3", "10", "5x"});
    caixa("txtM")->clear();
    QCOMPARE(caixa("txtM")->accessibleDescription(), QString());
    QCOMPARE(caixa("txtM")->toolTip(), QString());
    for (const QString &nome : nomesDasSaidas) {
        QCOMPARE(caixa(nome)->accessibleDescription(), palavras["C"].mantidos);
        QCOMPARE(caixa(nome)->toolTip(), palavras["C"].mantidos + '\n' + palavras["C"].copia);
    }
}

// A new locale reads the inputs again, and a refused one's example takes the new format.
void TstPalavras::avisoSegueOLocale()
{
    abrir("C");
    Preencher(*janela, {"2", "3", "10", "x"});
    QCOMPARE(caixa("txtM")->accessibleDescription(), palavras["C"].numero.arg("2.5"));
    janela->setLocale(QLocale("de_DE"));
    QCOMPARE(caixa("txtM")->accessibleDescription(), palavras["C"].numero.arg("2,5"));
    QCOMPARE(caixa("txtM")->toolTip(), palavras["C"].numero.arg("2,5"));
}

// The copy key, pressed in the box named: the six results, as the window shows them.
void TstPalavras::copia_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QStringList>("dados");
    QTest::addColumn<QString>("tecla");
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<QString>("anuncio");

    const QString copiados = "The six results were copied to the clipboard";
    const QString c = "A=5.00\nB=5.00\nMa=10.00\nMb=15.00\nVa=5.00\nVb=-5.00\n";
    QTest::newRow("C, in an input")
        << "C" << QStringList{"2", "3", "10", "5"} << "txtM" << c << copiados;
    QTest::newRow("C, in a result")
        << "C" << QStringList{"2", "3", "10", "5"} << "txtVb" << c << copiados;
    QTest::newRow("C, kept results")
        << "C" << QStringList{"2", "3", "10", "5x"} << "txtM" << c
        << "The six results, kept from earlier data, were copied to the clipboard";
    QTest::newRow("pt_BR") << "pt_BR" << QStringList{"2,5", "7,5", "12", "-6"} << "txta"
                           << "A=9,60\nB=2,40\nMa=24,00\nMb=18,00\nVa=9,60\nVb=-2,40\n"
                           << "Os seis resultados foram copiados para a área de transferência";
    QTest::newRow("pt_PT") << "pt_PT" << QStringList{"2,5", "7,5", "12", "-6"} << "txtb"
                           << "A=9,60\nB=2,40\nMa=24,00\nMb=18,00\nVa=9,60\nVb=-2,40\n"
                           << "Os seis resultados foram copiados para a área de transferência";
}

void TstPalavras::copia()
{
    QFETCH(QString, idioma);
    QFETCH(QStringList, dados);
    QFETCH(QString, tecla);
    QFETCH(QString, esperado);
    QFETCH(QString, anuncio);

    abrir(idioma);
    Preencher(*janela, dados);
    QApplication::clipboard()->setText("before");
    QLineEdit *alvo = caixa(tecla);
    alvo->setFocus();
    QTest::keyClick(alvo, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), esperado);
    QCOMPARE(Anunciado(*janela), anuncio);
    // The key typed nothing into the box it was pressed in.
    QCOMPARE(alvo->text(), tecla == "txtVb" ? "-5.00" : dados[nomesDasEntradas.indexOf(tecla)]);
}

// What was copied is no longer true of the next results: the window stops saying it.
void TstPalavras::anuncioAteAoProximoResultado()
{
    abrir("C");
    Preencher(*janela, {"2", "3", "10", "5"});
    QTest::keyClick(caixa("txtM"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Anunciado(*janela), "The six results were copied to the clipboard");
    ultimoAnuncio.clear();
    QTest::keyClick(caixa("txtM"), Qt::Key_0);
    QCOMPARE(caixa("txtRa")->text(), "-4.00");
    QCOMPARE(Anunciado(*janela), QString());
    QCOMPARE(janela->accessibleDescription(), QString());
}

void TstPalavras::copiaSemResultados()
{
    abrir("C");
    Preencher(*janela, {"2", "3", "10", ""});
    QApplication::clipboard()->setText("before");
    QTest::keyClick(caixa("txtM"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), "before");
    QCOMPARE(Anunciado(*janela), "There are no results to copy yet");
}

// The title stays Portuguese and the captions English in every language; the figure's name
// follows the user's.
void TstPalavras::textosFixos_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("figura");

    QTest::newRow("C") << "C"
                       << "Beam figure";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "Figura da viga";
    QTest::newRow("pt_PT") << "pt_PT"
                           << "Figura da viga";
    QTest::newRow("de_DE") << "de_DE"
                           << "Abbildung des Trägers";
}

void TstPalavras::textosFixos()
{
    QFETCH(QString, idioma);
    QFETCH(QString, figura);

    abrir(idioma);
    QCOMPARE(janela->windowTitle(), "Diagramas de Viga Bi-apoiada com cargas P e M");
    QCOMPARE(Filho<QGroupBox>(*janela, "Frame1")->title(), "Input");
    QCOMPARE(Filho<QGroupBox>(*janela, "Frame2")->title(), "Output");
    QStringList rotulos;
    for (int i = 2; i <= 11; ++i)
        rotulos << Filho<QLabel>(*janela, QString("lbl%1").arg(i))->text();
    QCOMPARE(rotulos.join(' '), "a= P= b= M= A= B= Ma= Mb= Va= Vb=");
    QCOMPARE(Filho(*janela, "Picture1")->accessibleName(), figura);
}

// The window speaks one language: for each language Qt's translations ship in, under its usual
// locales, the program's words come from its own catalogue (the figure's name, which tells
// zh_CN's from zh_TW's) and a cue is not the English of the source, while Qt's own words in
// the same window (the boxes' context menu) are translated too.
void TstPalavras::umIdiomaSo_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("figura");

    QTest::newRow("ar_EG") << "ar_EG"
                           << "شكل العارضة";
    QTest::newRow("ar_SA") << "ar_SA"
                           << "شكل العارضة";
    QTest::newRow("bg_BG") << "bg_BG"
                           << "Фигура на гредата";
    QTest::newRow("ca_ES") << "ca_ES"
                           << "Figura de la biga";
    QTest::newRow("cs_CZ") << "cs_CZ"
                           << "Obrázek nosníku";
    QTest::newRow("da_DK") << "da_DK"
                           << "Figur af bjælken";
    QTest::newRow("de_DE") << "de_DE"
                           << "Abbildung des Trägers";
    QTest::newRow("de_AT") << "de_AT"
                           << "Abbildung des Trägers";
    QTest::newRow("de_CH") << "de_CH"
                           << "Abbildung des Trägers";
    QTest::newRow("es_ES") << "es_ES"
                           << "Figura de la viga";
    QTest::newRow("es_MX") << "es_MX"
                           << "Figura de la viga";
    QTest::newRow("fa_IR") << "fa_IR"
                           << "شکل تیر";
    QTest::newRow("fi_FI") << "fi_FI"
                           << "Palkin kuva";
    QTest::newRow("fr_FR") << "fr_FR"
                           << "Figure de la poutre";
    QTest::newRow("fr_CA") << "fr_CA"
                           << "Figure de la poutre";
    QTest::newRow("gd_GB") << "gd_GB"
                           << "Dealbh na saile";
    QTest::newRow("he_IL") << "he_IL"
                           << "איור הקורה";
    QTest::newRow("hr_HR") << "hr_HR"
                           << "Slika grede";
    QTest::newRow("hu_HU") << "hu_HU"
                           << "A tartó ábrája";
    QTest::newRow("it_IT") << "it_IT"
                           << "Figura della trave";
    QTest::newRow("ja_JP") << "ja_JP"
                           << "梁の図";
    // Qt 6.4.2 (Debian 12) ships no Georgian catalogue of its own; 6.8.2 does.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QTest::newRow("ka_GE") << "ka_GE"
                           << "კოჭის სურათი";
#endif
    QTest::newRow("ko_KR") << "ko_KR"
                           << "보 그림";
    QTest::newRow("lv_LV") << "lv_LV"
                           << "Sijas attēls";
    QTest::newRow("nl_NL") << "nl_NL"
                           << "Afbeelding van de ligger";
    QTest::newRow("nl_BE") << "nl_BE"
                           << "Afbeelding van de ligger";
    QTest::newRow("nn_NO") << "nn_NO"
                           << "Figur av bjelken";
    QTest::newRow("pl_PL") << "pl_PL"
                           << "Rysunek belki";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "Figura da viga";
    QTest::newRow("pt_PT") << "pt_PT"
                           << "Figura da viga";
    QTest::newRow("ru_RU") << "ru_RU"
                           << "Рисунок балки";
    QTest::newRow("sk_SK") << "sk_SK"
                           << "Obrázok nosníka";
    QTest::newRow("tr_TR") << "tr_TR"
                           << "Kiriş şekli";
    QTest::newRow("uk_UA") << "uk_UA"
                           << "Рисунок балки";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "梁的示意图";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "梁的示意圖";
}

void TstPalavras::umIdiomaSo()
{
    QFETCH(QString, idioma);
    QFETCH(QString, figura);

    abrir(idioma);
    QCOMPARE(Filho(*janela, "Picture1")->accessibleName(), figura);
    Preencher(*janela, {"2", "3", "10", "x"});
    const QString aviso = caixa("txtM")->accessibleDescription();
    QVERIFY(!aviso.isEmpty());
    QVERIFY2(!aviso.startsWith("Expected"), qPrintable(aviso));

    // The menu's "Select All", found by its key as Qt names it, ends the action's text.
    const std::unique_ptr<QMenu> menu(caixa("txta")->createStandardContextMenu());
    const QString tecla
        = '\t' + QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText);
    const QList<QAction *> acoes = menu->actions();
    const auto todos = std::ranges::find_if(
        acoes, [&](const QAction *acao) { return acao->text().endsWith(tecla); });
    QVERIFY(todos != acoes.end());
    QVERIFY2(!(*todos)->text().contains("Select"), qPrintable((*todos)->text()));
}

QTEST_MAIN(TstPalavras)
#include "tst_palavras.moc"
