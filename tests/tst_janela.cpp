// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a person sees it, in a real X window (run under xvfb-run at scale factors of
// 1, 1.25, 1.5, 1.75 and 2).

#include "caixaentrada.h"
#include "caixaresultado.h"
#include "janelaemteste.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <memory>

namespace {

const QStringList caixas = nomesDasEntradas + nomesDasSaidas;

// Whether the image has a pixel of this colour inside the rectangle (logical pixels); text is
// antialiased, so within a small margin.
bool TemCor(const QImage &imagem, const QRect &area, const QColor &cor)
{
    const qreal escala = imagem.devicePixelRatio();
    const QRect pixels(area.topLeft() * escala, area.size() * escala);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor c = imagem.pixelColor(x, y);
            if (std::abs(c.red() - cor.red()) <= 40 && std::abs(c.green() - cor.green()) <= 40
                && std::abs(c.blue() - cor.blue()) <= 40)
                return true;
        }
    return false;
}

// Whether any pixel inside the rectangle is reddish: a caption colour leaking into a label.
bool TemVermelho(const QImage &imagem, const QRect &area)
{
    const qreal escala = imagem.devicePixelRatio();
    const QRect pixels(area.topLeft() * escala, area.size() * escala);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor c = imagem.pixelColor(x, y);
            if (c.red() > c.green() + 64 && c.red() > c.blue() + 64)
                return true;
        }
    return false;
}

const QChar reticencias(0x2026);

// Whether any pixel inside the rectangle is of blue ink or of grey ink, antialiased against
// white: blue well above red and green, or all three alike and well below white.
bool TemTinta(const QImage &imagem, const QRect &area, bool azul)
{
    const qreal escala = imagem.devicePixelRatio();
    const QRect pixels(area.topLeft() * escala, area.size() * escala);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor c = imagem.pixelColor(x, y);
            const int r = c.red(), g = c.green(), b = c.blue();
            if (azul ? b > std::max(r, g) + 64
                     : std::max({r, g, b}) - std::min({r, g, b}) <= 16 && b < 192)
                return true;
        }
    return false;
}

} // namespace

class TstJanela : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void escalaPedida();
    void tituloETamanho();
    void centrada();
    void focoETabulacao();
    void geometria_data();
    void geometria();
    void aparenciaDasCaixas();
    void nomesAcessiveis();
    void saidaSomenteLeitura();
    void cores_data();
    void cores();
    void resultadoLongo_data();
    void resultadoLongo();
    void resultadoCortadoCopiaInteiro();

    void saidasDesatualizadas();
    void colagemEnorme();
    void soltar_data();
    void soltar();

private:
    template<typename T = QWidget> T *filho(const QString &nome) const
    {
        return Filho<T>(*janela, nome);
    }

    std::unique_ptr<frmPrincipal> janela;
};

void TstJanela::init()
{
    janela = AbrirJanelaEmC();
    QVERIFY(QTest::qWaitForWindowActive(janela.get()));
}

void TstJanela::cleanup()
{
    janela.reset();
    QApplication::setStyle(QStyleFactory::create("fusion"));
}

// Guards the second run: without it, the run at a scale factor of 2 would repeat the first.
void TstJanela::escalaPedida()
{
    const qreal pedida = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    QCOMPARE(janela->devicePixelRatio(), pedida);
    QCOMPARE(janela->grab().size(), QSize(409, 233) * pedida);
}

void TstJanela::tituloETamanho()
{
    QCOMPARE(janela->windowTitle(), "Diagramas de Viga Bi-apoiada com cargas P e M");
    QCOMPARE(janela->size(), QSize(409, 233));
    QCOMPARE(janela->minimumSize(), janela->maximumSize());
}

void TstJanela::centrada()
{
    const QRectF tela = janela->screen()->availableGeometry();
    const QPointF desvio = QRectF(janela->frameGeometry()).center() - tela.center();
    QVERIFY2(desvio.manhattanLength() <= 1,
        qPrintable(QString("off centre by %1, %2").arg(desvio.x()).arg(desvio.y())));
}

void TstJanela::focoETabulacao()
{
    QCOMPARE(QApplication::focusWidget(), filho("txta"));
    for (const char *proxima : {"txtb", "txtP", "txtM", "txta"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), filho(proxima));
    }
}

void TstJanela::geometria_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("dentro");
    QTest::addColumn<QRect>("lugar");

    const auto linha = [](const char *nome, const char *dentro, int x, int y, int w, int h) {
        QTest::newRow(nome) << QString(nome) << QString(dentro) << QRect(x, y, w, h);
    };
    linha("Frame1", "frmPrincipal", 8, 8, 265, 81);
    linha("lbl2", "Frame1", 24, 24, 25, 17);
    linha("txta", "Frame1", 48, 16, 65, 25);
    linha("lbl3", "Frame1", 152, 24, 17, 17);
    linha("txtP", "Frame1", 176, 16, 73, 25);
    linha("lbl4", "Frame1", 24, 56, 25, 17);
    linha("txtb", "Frame1", 48, 48, 65, 25);
    linha("lbl5", "Frame1", 152, 56, 25, 17);
    linha("txtM", "Frame1", 176, 48, 73, 25);
    linha("Frame2", "frmPrincipal", 8, 104, 265, 121);
    linha("lbl6", "Frame2", 24, 24, 17, 17);
    linha("txtRa", "Frame2", 48, 16, 65, 25);
    linha("lbl7", "Frame2", 152, 24, 17, 17);
    linha("txtRb", "Frame2", 176, 16, 73, 25);
    linha("lbl8", "Frame2", 16, 56, 33, 17);
    linha("txtMa", "Frame2", 48, 48, 65, 25);
    linha("lbl9", "Frame2", 144, 56, 25, 17);
    linha("txtMb", "Frame2", 176, 48, 73, 25);
    linha("lbl10", "Frame2", 16, 88, 25, 17);
    linha("txtVa", "Frame2", 48, 80, 65, 25);
    linha("lbl11", "Frame2", 144, 88, 33, 17);
    linha("txtVb", "Frame2", 176, 80, 73, 25);
    linha("Picture1", "frmPrincipal", 280, 8, 121, 217);
}

void TstJanela::geometria()
{
    QFETCH(QString, nome);
    QFETCH(QString, dentro);
    QFETCH(QRect, lugar);

    QWidget *controle = filho(nome);
    QCOMPARE(controle->parentWidget()->objectName(), dentro);
    QCOMPARE(controle->geometry(), lugar);
    QVERIFY(controle->isVisible());
}

void TstJanela::aparenciaDasCaixas()
{
    for (const QString &nome : caixas) {
        auto *caixa = filho<QLineEdit>(nome);
        const QFontInfo fonte(caixa->font());
        QVERIFY2(fonte.family() == "MS Sans Serif" || fonte.family() == "Liberation Sans",
            qPrintable(nome + ": " + fonte.family()));
        QCOMPARE(caixa->font().pointSizeF(), 9.75);
        QCOMPARE(caixa->font().weight(), QFont::Normal);
        QCOMPARE(caixa->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
        // An input refuses an edit past its limit whole; one unit more stops Qt's copy there.
        const bool entrada = caixas.indexOf(nome) < 4;
        QCOMPARE(
            caixa->maxLength(), entrada ? comprimentoMaximo + 1 : std::numeric_limits<int>::max());
        QCOMPARE(caixa->validator() != nullptr, entrada);
        QVERIFY(caixa->text().isEmpty());
        QCOMPARE(caixa->isReadOnly(), caixas.indexOf(nome) >= 4);
        QVERIFY(caixa->isEnabled());
    }
}

void TstJanela::nomesAcessiveis()
{
    const QStringList rotulos{"a=", "b=", "P=", "M=", "A=", "B=", "Ma=", "Mb=", "Va=", "Vb="};
    for (qsizetype i = 0; i < caixas.size(); ++i) {
        QAccessibleInterface *acesso = QAccessible::queryAccessibleInterface(filho(caixas[i]));
        QVERIFY(acesso);
        QCOMPARE(acesso->text(QAccessible::Name), rotulos[i]);
    }
}

void TstJanela::saidaSomenteLeitura()
{
    Preencher(*janela, {"2", "3", "10", "5"});
    auto *saida = filho<QLineEdit>("txtRa");
    QTest::mouseClick(saida, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), saida);
    QTest::keyClicks(saida, "9");
    QTest::keyClick(saida, Qt::Key_Backspace);
    QTest::keyClick(saida, Qt::Key_Delete);
    QCOMPARE(saida->text(), "5.00");

    QApplication::clipboard()->clear();
    QTest::keyClick(saida, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(saida, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), "5.00");
}

void TstJanela::cores_data()
{
    QTest::addColumn<QString>("estilo");
    QTest::newRow("fusion") << "fusion";
    QTest::newRow("windows") << "windows";
}

// Sampled from a picture of the window, since that is what the user sees.
void TstJanela::cores()
{
    QFETCH(QString, estilo);
    QApplication::setStyle(QStyleFactory::create(estilo));
    Preencher(*janela, {"2", "3", "10", "5"});
    const QImage imagem = janela->grab().toImage();

    const auto lugar = [this](const char *nome) {
        QWidget *w = filho(nome);
        return QRect(w->mapTo(janela.get(), QPoint(0, 0)), w->size());
    };
    QVERIFY(TemCor(imagem, QRect(8, 0, 60, 24), QColor(255, 0, 0))); // "Input"
    QVERIFY(TemCor(imagem, QRect(8, 96, 60, 24), QColor(255, 0, 0))); // "Output"
    for (const char *rotulo : {"lbl2", "lbl6", "lbl11"}) {
        QVERIFY2(TemCor(imagem, lugar(rotulo), QColor(0, 0, 0)), rotulo);
        QVERIFY2(!TemVermelho(imagem, lugar(rotulo)), rotulo);
    }
    for (const char *caixa : {"txta", "txtM", "txtRa", "txtVb"})
        QVERIFY2(TemCor(imagem, lugar(caixa), QColor(0, 0, 255)), caixa);

    // Read-only, not disabled: an output's face is the same as an input's.
    const auto fundo = [&](const char *nome) {
        const QPoint canto = lugar(nome).topLeft() + QPoint(6, 12);
        return imagem.pixelColor(canto * imagem.devicePixelRatio());
    };
    QCOMPARE(fundo("txtRa"), fundo("txta"));
    QCOMPARE(filho<QLineEdit>("txtRa")->palette().color(QPalette::Text), QColor(0, 0, 255));
}

void TstJanela::resultadoLongo_data()
{
    QTest::addColumn<QStringList>("dados");
    QTest::addColumn<bool>("inteiro");
    QTest::addColumn<QStringList>("tamanhoPleno");

    // Every result is 2500000 or -2500000.
    QTest::newRow("millions shown whole")
        << QStringList{"1", "1", "0", "5000000"} << true << QStringList{};
    // A and Mb are -1499988 and 1499988, Va and Vb -1499988.
    QTest::newRow("seven digits and a sign shown whole")
        << QStringList{"1", "1", "0", "2999976"} << true << QStringList{};
    // "1111111.00" fits the wider boxes only as Liberation Sans kerns its ones.
    QTest::newRow("a text that fits keeps its size")
        << QStringList{"1", "1", "2222222", "0"} << true << QStringList{"txtRb", "txtMb"};
    // Some thirty or forty digits cannot be legible in a box: the start is what shows, and an
    // ellipsis after it.
    QTest::newRow("beyond any legible size")
        << QStringList{"1", "1", "0", "3e38"} << false << QStringList{};
    QTest::newRow("thirty-one digits")
        << QStringList{"1", "1", "2e30", "0"} << false << QStringList{};
}

// As the box lays its text out once painted: the first character at its left edge or right
// of it and, when the text is whole, the last at its right edge or left of it; otherwise its
// leading digits and an ellipsis, drawn as a line edit draws that string.
void TstJanela::resultadoLongo()
{
    QFETCH(QStringList, dados);
    QFETCH(bool, inteiro);
    QFETCH(QStringList, tamanhoPleno);

    Preencher(*janela, dados);
    for (const QString &nome : caixas.mid(4)) {
        auto *saida = filho<CaixaResultado>(nome);
        saida->repaint();
        const int meio = saida->height() / 2;
        QCOMPARE(saida->cursorPositionAt(QPoint(4, meio)), 0);
        const QString visivel = saida->TextoVisivel();
        if (inteiro) {
            const bool fimVisivel
                = saida->cursorPositionAt(QPoint(saida->width() - 4, meio)) == saida->text().size();
            QVERIFY2(fimVisivel, qPrintable(nome + ": " + saida->text()));
            QCOMPARE(visivel, saida->text());
        } else {
            QVERIFY2(visivel.endsWith(reticencias), qPrintable(nome + ": " + visivel));
            QVERIFY2(visivel.size() >= 8, qPrintable(nome + ": " + visivel));
            QVERIFY(saida->text().startsWith(visivel.chopped(1)));
        }
        QVERIFY2(saida->grab().toImage() == ComoLinhaSimples(*saida, visivel), qPrintable(nome));
        QVERIFY(saida->font().pointSizeF() >= 6);
        if (tamanhoPleno.contains(nome))
            QCOMPARE(saida->font().pointSizeF(), 9.75);
    }
}

// A result cut short is still whole where it counts: in the tooltip, above the copy key's
// hint, and in what is selected and copied.
void TstJanela::resultadoCortadoCopiaInteiro()
{
    Preencher(*janela, {"1", "1", "2e30", "0"});
    for (const QString &nome : caixas.mid(4)) {
        auto *saida = filho<CaixaResultado>(nome);
        const QString texto = saida->text();
        QVERIFY2(
            texto.section('.', 0, 0).remove('-').size() == 31, qPrintable(nome + ": " + texto));
        QVERIFY(saida->TextoVisivel().endsWith(reticencias));

        const QPoint dentro(saida->width() / 2, saida->height() / 2);
        QHelpEvent dica(QEvent::ToolTip, dentro, saida->mapToGlobal(dentro));
        QApplication::sendEvent(saida, &dica);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), texto + "\nCtrl+Shift+C copies the six results");
        QToolTip::hideText();

        QApplication::clipboard()->clear();
        QTest::mouseClick(saida, Qt::LeftButton, {}, dentro);
        QTest::keyClick(saida, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(saida, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), texto);
        QCOMPARE(saida->text(), texto);
    }
}

// The overflow case as a user types it: a = 1e38, b = 1e38, M = 0, then P = 3, which
// computes; at P = 3e38 Ma and Mb pass the largest float, and the results kept from P = 3 turn
// grey, until the next edit that computes turns them blue again.
void TstJanela::saidasDesatualizadas()
{
    QTest::keyClicks(filho<QLineEdit>("txta"), "1e38");
    QTest::keyClicks(filho<QLineEdit>("txtb"), "1e38");
    QTest::keyClicks(filho<QLineEdit>("txtM"), "0");
    auto *txtP = filho<QLineEdit>("txtP");
    QTest::keyClicks(txtP, "3");
    const QString deP3 = filho<QLineEdit>("txtRa")->text();
    QCOMPARE(deP3, "1.50");

    // Inside the frame, where only the text and the white face are.
    const auto cores = [this] {
        const QImage imagem = janela->grab().toImage();
        QStringList achadas;
        for (const QString &nome : caixas.mid(4)) {
            QWidget *w = filho(nome);
            const QRect dentro
                = QRect(w->mapTo(janela.get(), QPoint(0, 0)), w->size()).adjusted(4, 4, -4, -4);
            achadas << nome + (TemTinta(imagem, dentro, true) ? " blue" : "")
                    + (TemTinta(imagem, dentro, false) ? " grey" : "");
        }
        return achadas.join(", ");
    };
    const QString azuis = "txtRa blue, txtRb blue, txtMa blue, txtMb blue, txtVa blue, txtVb blue";
    QCOMPARE(cores(), azuis);

    QTest::keyClicks(txtP, "e38");
    QCOMPARE(filho<QLineEdit>("txtRa")->text(), deP3);
    QCOMPARE(cores(), QString(azuis).replace("blue", "grey"));
    // The input is readable: no red cue there.
    QCOMPARE(txtP->palette().color(QPalette::Text), QColor(0, 0, 255));

    QTest::keyClick(txtP, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(txtP, "2");
    QCOMPARE(filho<QLineEdit>("txtRa")->text(), "1.00");
    QCOMPARE(cores(), azuis);
}

// A 10 MiB paste is refused whole before Qt copies it (a 10 MB text kept a core busy repainting
// the caret); a box as full as it may be still computes. What painting a full box costs is
// measured by the benchmarks.
void TstJanela::colagemEnorme()
{
    Preencher(*janela, {"2", "3", "10", "5"});
    auto *txtP = filho<QLineEdit>("txtP");
    txtP->setFocus();
    QSignalSpy recusas(txtP, &QLineEdit::inputRejected);
    QApplication::clipboard()->setText(QString(10 << 20, '7'));
    QTest::keyClick(txtP, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(txtP, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(txtP->text(), "10");
    QVERIFY(!recusas.isEmpty());

    const QString cheio = "1" + QString(comprimentoMaximo - 7, '0') + "e-4088";
    QApplication::clipboard()->setText(cheio);
    QTest::keyClick(txtP, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(txtP, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(txtP->text().size(), comprimentoMaximo);
    QCOMPARE(filho<QLineEdit>("txtRa")->text(), "5.00");
    QCOMPARE(QApplication::focusWidget(), txtP);
}

// Text dragged from another widget, as from another program, and dropped on txtP: the source
// is told the truth. A drop the box refuses whole is ignored, as a read-only box ignores it, so a
// source that moves text keeps it; a drop the box takes is the move or copy the source offered.
void TstJanela::soltar_data()
{
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<QString>("solto");
    QTest::addColumn<Qt::DropActions>("oferecidas");
    QTest::addColumn<Qt::DropAction>("informada");
    QTest::addColumn<QString>("final");

    const QString longo(1 << 20, '7');
    const QString nulo = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    const Qt::DropActions ambas = Qt::MoveAction | Qt::CopyAction;
    QTest::newRow("taken, moved") << ""
                                  << "25" << ambas << Qt::MoveAction << "25";
    QTest::newRow("taken, copied")
        << ""
        << "25" << Qt::DropActions(Qt::CopyAction) << Qt::CopyAction << "25";
    QTest::newRow("1 MiB refused") << "10" << longo << ambas << Qt::IgnoreAction << "10";
    QTest::newRow("1 MiB refused, copy offered")
        << "10" << longo << Qt::DropActions(Qt::CopyAction) << Qt::IgnoreAction << "10";
    QTest::newRow("a NUL refused") << "10" << nulo << ambas << Qt::IgnoreAction << "10";
}

void TstJanela::soltar()
{
    QFETCH(QString, inicio);
    QFETCH(QString, solto);
    QFETCH(Qt::DropActions, oferecidas);
    QFETCH(Qt::DropAction, informada);
    QFETCH(QString, final);

    auto *txtP = filho<QLineEdit>("txtP");
    txtP->setText(inicio);
    auto *origem = filho<QLabel>("lbl2");
    auto *dados = new QMimeData;
    dados->setText(solto);
    QDrag arrasto(origem);
    arrasto.setMimeData(dados);
    // The pointer's path, sent once the drag runs its own event loop: onto the box, and released.
    QWindow *janelaNativa = janela->windowHandle();
    const QPoint alvo = txtP->mapTo(janela.get(), txtP->rect().center());
    QTimer::singleShot(0, txtP, [janelaNativa, alvo] {
        QTest::mouseMove(janelaNativa, alvo - QPoint(4, 0));
        QTest::mouseMove(janelaNativa, alvo);
        QTest::mouseRelease(janelaNativa, Qt::LeftButton, {}, alvo);
    });
    QCOMPARE(arrasto.exec(oferecidas, Qt::MoveAction), informada);
    QCOMPARE(txtP->text(), final);
}

QTEST_MAIN(TstJanela)
#include "tst_janela.moc"
