// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's accessible interfaces, asked in the process as the AT-SPI bridge asks them
// (tst_atspi reads the same through a real bus).

#include "acessibilidade.h"
#include "frmprincipal.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

const QStringList entradas{"txta", "txtb", "txtP", "txtM"};
const QStringList saidas{"txtRa", "txtRb", "txtMa", "txtMb", "txtVa", "txtVb"};

// The columns of the box's picture that hold ink of the text colour, blue.
std::pair<int, int> ColunasDaTinta(QLineEdit *caixa)
{
    const QImage imagem = caixa->grab().toImage();
    int primeira = -1, ultima = -1;
    for (int x = 0; x < imagem.width(); ++x)
        for (int y = 3; y < imagem.height() - 3; ++y) {
            const QColor c = imagem.pixelColor(x, y);
            if (c.blue() > c.red() + 100 && c.blue() > c.green() + 100) {
                primeira = primeira < 0 ? x : primeira;
                ultima = x;
            }
        }
    return {primeira, ultima};
}

} // namespace

class TstAcessibilidade : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void papeis();
    void entradasEditaveis();
    void saidasRecusamMudancas();
    void somenteLeituraMudaDepois();
    void retangulosDosCaracteres();
    void unidadesDoTexto_data();
    void unidadesDoTexto();

private:
    QAccessibleInterface *acesso(const QString &nome) const
    {
        auto *caixa = janela->findChild<QWidget *>(nome);
        if (!caixa)
            qFatal("no child named %s", qPrintable(nome));
        return QAccessible::queryAccessibleInterface(caixa);
    }
    void preencher(const QStringList &textos);

    std::unique_ptr<frmPrincipal> janela;
};

void TstAcessibilidade::init()
{
    janela = std::make_unique<frmPrincipal>();
    janela->setLocale(QLocale::c());
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
}

void TstAcessibilidade::cleanup()
{
    janela.reset();
}

// Typed as an assistive tool types: through the inputs' editable text.
void TstAcessibilidade::preencher(const QStringList &textos)
{
    for (qsizetype i = 0; i < entradas.size(); ++i) {
        QAccessibleEditableTextInterface *edicao = acesso(entradas[i])->editableTextInterface();
        QVERIFY(edicao);
        edicao->replaceText(0, acesso(entradas[i])->textInterface()->characterCount(), textos[i]);
    }
}

void TstAcessibilidade::papeis()
{
    QCOMPARE(QAccessible::queryAccessibleInterface(janela.get())->role(), QAccessible::Window);
    QAccessibleInterface *figura = acesso("Picture1");
    QCOMPARE(figura->role(), QAccessible::Graphic);
    QVERIFY(!figura->text(QAccessible::Name).isEmpty());
    QVERIFY(figura->text(QAccessible::Description).size() > 100);
    for (const QString &nome : entradas + saidas)
        QCOMPARE(acesso(nome)->role(), QAccessible::EditableText);
}

void TstAcessibilidade::entradasEditaveis()
{
    preencher({"2", "3", "10", "5"});
    QCOMPARE(acesso("txta")->text(QAccessible::Value), "2");
    QCOMPARE(janela->findChild<QLineEdit *>("txtRa")->text(), "5.00");
    QCOMPARE(acesso("txtRa")->textInterface()->text(0, 4), "5.00");

    QAccessibleEditableTextInterface *edicao = acesso("txtM")->editableTextInterface();
    edicao->insertText(1, "5");
    QCOMPARE(janela->findChild<QLineEdit *>("txtM")->text(), "55");
    edicao->deleteText(0, 1);
    QCOMPARE(janela->findChild<QLineEdit *>("txtM")->text(), "5");
    QVERIFY(acesso("txtM")->state().editable);

    // Offsets past the text, as a careless tool may send, land at its ends: no blanks.
    edicao->insertText(9, "0");
    QCOMPARE(janela->findChild<QLineEdit *>("txtM")->text(), "50");
    edicao->deleteText(1, 9);
    QCOMPARE(janela->findChild<QLineEdit *>("txtM")->text(), "5");
    edicao->replaceText(-3, 0, "-");
    QCOMPARE(janela->findChild<QLineEdit *>("txtM")->text(), "-5");
}

void TstAcessibilidade::saidasRecusamMudancas()
{
    preencher({"2", "3", "10", "5"});
    for (const QString &nome : saidas) {
        QAccessibleInterface *saida = acesso(nome);
        const QString antes = saida->text(QAccessible::Value);
        QVERIFY2(!antes.isEmpty(), qPrintable(nome));
        QVERIFY2(!saida->editableTextInterface(), qPrintable(nome));
        QVERIFY2(saida->state().readOnly && !saida->state().editable, qPrintable(nome));
        // What the AT-SPI bridge does for an object without editable text.
        saida->setText(QAccessible::Value, "999");
        QCOMPARE(janela->findChild<QLineEdit *>(nome)->text(), antes);
        // Selecting and copying stay open.
        saida->textInterface()->setSelection(0, 0, 2);
        QCOMPARE(janela->findChild<QLineEdit *>(nome)->selectedText(), antes.left(2));
    }
}

// A box made read-only after its interface was first asked for refuses changes from then on, and
// takes them again once it is editable.
void TstAcessibilidade::somenteLeituraMudaDepois()
{
    InstalarAcessibilidade();
    QLineEdit caixa;
    caixa.setText("1");
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(&caixa);
    QVERIFY(interface->editableTextInterface());
    caixa.setReadOnly(true);
    QVERIFY(!interface->editableTextInterface());
    QVERIFY(interface->state().readOnly);
    interface->setText(QAccessible::Value, "2");
    QCOMPARE(caixa.text(), "1");
    caixa.setReadOnly(false);
    interface->setText(QAccessible::Value, "2");
    QCOMPARE(caixa.text(), "2");
}

// A magnifier follows the characters: their rectangles cover the text's ink.
void TstAcessibilidade::retangulosDosCaracteres()
{
    preencher({"2", "3", "10", "-5000"});
    for (const QString &nome : {QString("txtM"), QString("txtRa"), QString("txtVb")}) {
        auto *caixa = janela->findChild<QLineEdit *>(nome);
        // Painted first: a line edit places its text when it paints.
        const auto [esquerda, direita] = ColunasDaTinta(caixa);
        QAccessibleTextInterface *texto = acesso(nome)->textInterface();
        const int n = texto->characterCount();
        QVERIFY2(n > 1, qPrintable(nome));
        const QRect primeiro(caixa->mapFromGlobal(texto->characterRect(0).topLeft()),
            texto->characterRect(0).size());
        const QRect ultimo(caixa->mapFromGlobal(texto->characterRect(n - 1).topLeft()),
            texto->characterRect(n - 1).size());
        QVERIFY2(std::abs(primeiro.left() - esquerda) <= 2, qPrintable(nome));
        QVERIFY2(std::abs(ultimo.right() - direita) <= 2, qPrintable(nome));
        QVERIFY2(
            caixa->rect().contains(primeiro) && caixa->rect().contains(ultimo), qPrintable(nome));
        QCOMPARE(texto->offsetAtPoint(texto->characterRect(1).center()), 1);
    }
}

// Every unit a screen reader asks for, at every offset and past both ends, answers at once: each
// unit above a character is the whole value, and a character is one, a surrogate pair whole.
void TstAcessibilidade::unidadesDoTexto_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("texto");
    QTest::newRow("input") << "txtM"
                           << "-2.5e3";
    QTest::newRow("input, digits beyond the first plane") << "txtP" << QString::fromUtf8("𝟐𝟓");
    QTest::newRow("result") << "txtRa"
                            << "";
}

void TstAcessibilidade::unidadesDoTexto()
{
    QFETCH(QString, nome);
    QFETCH(QString, texto);
    preencher({"2", "3", "10", "5"});
    if (!texto.isEmpty())
        acesso(nome)->editableTextInterface()->replaceText(
            0, acesso(nome)->textInterface()->characterCount(), texto);
    QAccessibleTextInterface *unidades = acesso(nome)->textInterface();
    const QString valor = unidades->text(0, unidades->characterCount());
    QVERIFY(!valor.isEmpty());
    const int n = int(valor.size());
    int inicio = 0;
    int fim = 0;
    for (const auto tipo : {QAccessible::WordBoundary, QAccessible::SentenceBoundary,
             QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary}) {
        for (int posicao = -1; posicao <= n; ++posicao) {
            QCOMPARE(unidades->textAtOffset(posicao, tipo, &inicio, &fim), valor);
            QCOMPARE(std::pair(inicio, fim), std::pair(0, n));
            QCOMPARE(unidades->textBeforeOffset(posicao, tipo, &inicio, &fim), QString());
            QCOMPARE(unidades->textAfterOffset(posicao, tipo, &inicio, &fim), QString());
        }
        QCOMPARE(unidades->textAtOffset(n + 1, tipo, &inicio, &fim), QString());
    }
    // Characters: read in turn from the start, and back from the end, they give the value.
    QString adiante;
    for (int posicao = 0; posicao < n; posicao = fim) {
        adiante += unidades->textAtOffset(posicao, QAccessible::CharBoundary, &inicio, &fim);
        QCOMPARE(inicio, posicao);
    }
    QCOMPARE(adiante, valor);
    QString atras;
    for (int posicao = n; posicao > 0; posicao = inicio)
        atras.prepend(
            unidades->textBeforeOffset(posicao, QAccessible::CharBoundary, &inicio, &fim));
    QCOMPARE(atras, valor);
    QCOMPARE(unidades->textAtOffset(n, QAccessible::CharBoundary, &inicio, &fim), QString());
    QCOMPARE(std::pair(inicio, fim), std::pair(-1, -1));
    QCOMPARE(unidades->textAfterOffset(0, QAccessible::CharBoundary, &inicio, &fim),
        valor.mid(valor[0].isHighSurrogate() ? 2 : 1, valor[0].isHighSurrogate() ? 2 : 1));
}

QTEST_MAIN(TstAcessibilidade)
#include "tst_acessibilidade.moc"
