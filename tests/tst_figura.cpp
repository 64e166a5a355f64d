// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figuraviga.h"
#include "frmprincipal.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <queue>

namespace {

// The grid that the coordinates in the tables below refer to: x 0 to 120 and y 0 to 216, from the
// figure's top-left corner at 1x.
const QSize area(121, 217);

// Pixels that must be black: straight runs (horizontal, vertical or at 45 degrees) and single
// pixels. Where the run is a whole line, the pixel beyond each end must be white.
struct Traco
{
    // The name becomes the test row's name. Both ends belong to the run, so a single pixel has de
    // equal to ate. Such an entry must leave inteiro false: it has no direction, so the pixel
    // "beyond" its end would be the black pixel itself.
    const char *nome;
    QPoint de, ate;
    bool inteiro;
};

// Three checks read this table: tracosPretos demands the ink, Permitido allows it, and
// initTestCase uses it to tell lines from letters. An entry changed here shifts the result of
// each. Runs that are neither level nor upright must be at exactly 45 degrees, as the slash from
// (16, 61) to (20, 57) is.
const Traco tracos[] = {
    {"beam row", {18, 36}, {99, 36}, true},
    {"left support apex", {18, 37}, {18, 37}, false},
    {"left support base", {14, 48}, {23, 48}, true},
    {"right support apex", {99, 37}, {99, 37}, false},
    {"right support base", {95, 49}, {104, 49}, true},
    // Broken for the letters, with two pixels clear of each.
    {"dimension line up to a", {15, 59}, {23, 59}, true},
    {"dimension line between a and b", {34, 59}, {66, 59}, true},
    {"dimension line from b", {78, 59}, {103, 59}, true},
    {"slash at A", {16, 61}, {20, 57}, false},
    {"slash at the loaded point", {43, 61}, {47, 57}, false},
    {"slash at B", {97, 61}, {101, 57}, false},
    {"arrow A shaft, left column", {17, 65}, {17, 89}, true},
    {"arrow A shaft, right column", {18, 65}, {18, 89}, false},
    {"arrow B shaft, left column", {98, 65}, {98, 89}, true},
    {"arrow B shaft, right column", {99, 65}, {99, 89}, false},
    {"moment base line", {18, 99}, {100, 99}, true},
    {"shear base line", {18, 177}, {99, 177}, true},
    {"left reference line", {18, 52}, {18, 182}, true},
    {"loaded-point line", {45, 55}, {45, 200}, true},
    {"right reference line", {99, 52}, {99, 196}, true},
    {"left shear block top", {18, 159}, {45, 159}, true},
    {"left shear block left side", {18, 159}, {18, 177}, false},
    {"left shear block right side", {45, 159}, {45, 177}, false},
    {"right shear block bottom", {45, 192}, {99, 192}, true},
    {"right shear block left side", {45, 177}, {45, 192}, false},
    {"right shear block right side", {99, 177}, {99, 192}, false},
    {"left branch at the left support", {18, 99}, {18, 99}, false},
    {"left branch at the loaded point", {45, 114}, {45, 114}, false},
    {"right branch at the loaded point", {45, 135}, {45, 135}, false},
    {"right branch at the right support", {99, 99}, {99, 99}, false},
};

// Slanted strokes: every pixel on the way lies within a pixel of the straight line.
struct Inclinado
{
    // The ends must differ, because both the distance to the stroke and the walk along it divide
    // by its length.
    const char *nome;
    QPoint de, ate;
};

// These slopes cannot go into tracos, where Pixels would abort: the left moment branch goes 27
// across and 15 down. The two branches end apart at x = 45, at y 114 and 135.
const Inclinado inclinados[] = {
    {"moment, left branch", {18, 99}, {45, 114}},
    {"moment, right branch", {45, 135}, {99, 99}},
    {"left support, left side", {18, 37}, {14, 48}},
    {"left support, right side", {18, 37}, {23, 48}},
    {"right support, left side", {99, 37}, {95, 49}},
    {"right support, right side", {99, 37}, {104, 49}},
};

// Where the arc and the arrowheads may put ink: the arc's box as listed; the heads, whose
// shapes are this figure's own, around the shafts' ends.
const QRect zonas[] = {
    QRect(QPoint(45, 25), QPoint(60, 50)), // moment arc with its arrowhead
    QRect(QPoint(41, 16), QPoint(47, 36)), // load arrow with its open head
    QRect(QPoint(14, 65), QPoint(21, 71)), // head of arrow A
    QRect(QPoint(95, 65), QPoint(102, 71)), // head of arrow B
};

// Lettering and signs: the box their ink lies in, and how many separate marks (letters) the
// ink makes.
struct Rotulo
{
    // The box includes both corner pixels, so P's, from (39, 4) to (46, 12), is 8 wide and 9 high.
    // Marks are joined groups of ink, so a letter with a detached dot would count as two.
    const char *nome;
    QRect caixa;
    int marcas;
};

// The minus sign's box is 2 by 1. With the slack of a pixel its height test asks for nothing, so
// there the count of marks does the work.
const Rotulo rotulos[] = {
    {"P", QRect(QPoint(39, 4), QPoint(46, 12)), 1},
    {"M", QRect(QPoint(59, 13), QPoint(69, 22)), 1},
    {"a", QRect(QPoint(26, 56), QPoint(31, 62)), 1},
    {"b", QRect(QPoint(69, 55), QPoint(75, 64)), 1},
    {"A", QRect(QPoint(3, 82), QPoint(10, 91)), 1},
    {"B", QRect(QPoint(104, 79), QPoint(111, 88)), 1},
    {"Moment", QRect(QPoint(50, 81), QPoint(87, 89)), 6},
    {"moment +", QRect(QPoint(52, 111), QPoint(56, 115)), 1},
    {"Ma", QRect(QPoint(24, 119), QPoint(40, 128)), 2},
    {"Mb", QRect(QPoint(50, 139), QPoint(66, 148)), 2},
    {"Shear", QRect(QPoint(53, 162), QPoint(80, 170)), 5},
    {"shear +", QRect(QPoint(29, 165), QPoint(33, 169)), 1},
    {"shear -", QRect(QPoint(69, 184), QPoint(70, 184)), 1},
    {"Va", QRect(QPoint(3, 186), QPoint(21, 195)), 2},
    {"Vb", QRect(QPoint(89, 200), QPoint(105, 209)), 2},
};

// Faces differ a little, so lettering may pass its box by a pixel.
const int folgaDasLetras = 1;

// Lists the run's pixels in order from de to ate, both included. For (16, 61) to (20, 57) there
// are 4 steps of (1, -1), hence 5 pixels. Equal ends give one pixel.
QList<QPoint> Pixels(QPoint de, QPoint ate)
{
    const QPoint d = ate - de;
    const int passos = std::max(std::abs(d.x()), std::abs(d.y()));
    // Any other slope has no single step that lands exactly on ate, so a wrong table entry stops
    // the whole program here.
    if (d.x() != 0 && d.y() != 0 && std::abs(d.x()) != std::abs(d.y()))
        qFatal("a run must be straight or at 45 degrees");
    const QPoint passo(d.x() > 0 ? 1 : d.x() < 0 ? -1 : 0, d.y() > 0 ? 1 : d.y() < 0 ? -1 : 0);
    QList<QPoint> pixels;
    for (int i = 0; i <= passos; ++i)
        pixels << de + passo * i;
    return pixels;
}

// Distance from p to the segment, not to the endless line: t is where p projects onto it, held to
// 0..1, so past an end the distance is to that end. For (31, 107) and the left moment branch, t =
// 471 / 954 = 0.49, the nearest point is about (31.3, 106.4) and the distance about 0.68. The ends
// must differ.
double Distancia(QPointF p, QPointF de, QPointF ate)
{
    const QPointF d = ate - de;
    const double t
        = std::clamp(QPointF::dotProduct(p - de, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    const QPointF maisPerto = de + t * d;
    return std::hypot(p.x() - maisPerto.x(), p.y() - maisPerto.y());
}

// A point off the image counts as not black. The bounds test comes first so that callers can probe
// neighbours past the edge without reading outside the image.
bool Preto(const QImage &imagem, QPoint p)
{
    return imagem.rect().contains(p) && imagem.pixel(p) == qRgb(0, 0, 0);
}

// Whether the figure's elements allow ink at this pixel of the figure; slanted strokes may
// stray by a pixel.
bool Permitido(QPoint p)
{
    for (const Traco &t : tracos) {
        // Level and upright runs, single pixels included, allow just their own pixels. A 45-degree
        // slash gets the looser rule: beside the one from (16, 61) to (20, 57), pixel (17, 61) is
        // 0.71 away and allowed, (18, 61) is 1.41 away and not.
        const bool reto = t.de.x() == t.ate.x() || t.de.y() == t.ate.y();
        if (reto ? Pixels(t.de, t.ate).contains(p) : Distancia(p, t.de, t.ate) <= 1.0)
            return true;
    }
    for (const Inclinado &i : inclinados)
        if (Distancia(p, i.de, i.ate) <= 1.0)
            return true;
    // Inside these boxes ink is accepted whatever its shape.
    for (const QRect &zona : zonas)
        if (zona.contains(p))
            return true;
    for (const Rotulo &r : rotulos)
        if (r.caixa.adjusted(-folgaDasLetras, -folgaDasLetras, folgaDasLetras, folgaDasLetras)
                .contains(p))
            return true;
    return false;
}

QImage Desenhar(qreal densidade)
{
    FiguraViga figura;
    figura.resize(area);
    QImage imagem(area * densidade, QImage::Format_RGB32);
    // With the ratio set, the render fills the larger image at full detail: at 2 the 121 x 217
    // figure covers 242 x 434 pixels. It must be set before the render.
    imagem.setDevicePixelRatio(densidade);
    // A pixel left red is caught by duasCores, which accepts only pure black and white.
    imagem.fill(Qt::red); // the figure must paint every pixel itself
    figura.render(&imagem);
    imagem.setDevicePixelRatio(1);
    return imagem;
}

// The 8-connected marks of black pixels, each as its pixels.
QList<QList<QPoint>> Marcas(const QImage &imagem)
{
    // Scans row by row; each black pixel not yet seen starts a new mark, which a breadth-first
    // fill then collects whole.
    QList<QList<QPoint>> marcas;
    QImage visto(imagem.size(), QImage::Format_Mono);
    visto.fill(0);
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            if (!Preto(imagem, {x, y}) || visto.pixelIndex(x, y))
                continue;
            QList<QPoint> marca;
            std::queue<QPoint> fila;
            fila.emplace(x, y);
            // Pixels are flagged when queued, not when taken out, so a pixel with several black
            // neighbours enters the queue only once.
            visto.setPixel(x, y, 1);
            while (!fila.empty()) {
                const QPoint p = fila.front();
                fila.pop();
                marca << p;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        // Preto must be asked first: it turns down neighbours off the image, for
                        // which visto has no pixel to read.
                        if (Preto(imagem, q) && !visto.pixelIndex(q)) {
                            visto.setPixel(q, 1);
                            fila.push(q);
                        }
                    }
            }
            marcas << marca;
        }
    return marcas;
}

// The smallest rectangle around the pixels. It starts null, which a union ignores, so an empty
// list gives a null rectangle.
QRect Contorno(const QList<QPoint> &pixels)
{
    QRect r;
    for (const QPoint &p : pixels)
        r |= QRect(p, QSize(1, 1));
    return r;
}

// Counts the paint events of the widget it filters.
class ContadorDePinturas : public QObject
{
public:
    int vezes = 0;

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        // Adds 1 for a paint event and 0 for another. Returning false then lets the event go on to
        // the widget, which still paints as usual.
        vezes += evento->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// Qt Test runs initTestCase first and then the slots in the order declared, calling each one's
// _data partner to supply its rows. The drawing checks share the images and letter boxes that
// initTestCase prepares and only read them.
class TstFigura : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void faceInstalada();
    void duasCores_data();
    void duasCores();
    void tracosPretos_data();
    void tracosPretos();
    void inclinadosRetos_data();
    void inclinadosRetos();
    void letrasNasCaixas_data();
    void letrasNasCaixas();
    void semTintaFora_data();
    void semTintaFora();
    void nitidaEmDobro_data();
    void nitidaEmDobro();

    void janelaMostraFigura();
    void janelaNaoMuda_data();
    void janelaNaoMuda();

private:
    // The figure at 1x and at 2x, in device pixels: figure pixel (x, y) is the 2 x 2 block of
    // dobro that starts at (2x, 2y).
    QImage simples, dobro;
    // The marks of the 1x figure that touch no line: the letters and signs.
    QList<QRect> letras;
};

void TstFigura::initTestCase()
{
    simples = Desenhar(1);
    dobro = Desenhar(2);

    QList<QPoint> linhas;
    for (const Traco &t : tracos)
        linhas << Pixels(t.de, t.ate);
    for (const QList<QPoint> &marca : Marcas(simples)) {
        // One pixel on a run makes the whole mark a line, so strokes joined to a run drop out with
        // it. A mark clear of the runs lands in letras even if it is no letter; that matters only
        // if it meets a label's box.
        const bool eLinha
            = std::ranges::any_of(marca, [&](QPoint p) { return linhas.contains(p); });
        if (!eLinha)
            letras << Contorno(marca);
    }
}

void TstFigura::faceInstalada()
{
    // Runs ahead of the drawing checks, so a machine without the face is told so by name before a
    // lettering row can fail.
    QVERIFY2(QFontDatabase::styles("DejaVu Sans").contains("Book"),
        "DejaVu Sans Book is missing (package fonts-dejavu-core)");
}

void TstFigura::duasCores_data()
{
    QTest::addColumn<int>("densidade");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
}

void TstFigura::duasCores()
{
    QFETCH(int, densidade);
    const QImage &imagem = densidade == 1 ? simples : dobro;

    // The loops below follow the image's own size, so a wrong size would pass them unnoticed.
    QCOMPARE(imagem.size(), area * densidade);
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const QRgb cor = imagem.pixel(x, y);
            // Grey from smoothed edges fails too. The message gives the colour in hexadecimal with
            // its alpha, so a pixel never painted reads ffff0000.
            if (cor != qRgb(0, 0, 0) && cor != qRgb(255, 255, 255))
                QFAIL(qPrintable(QString("colour %1 at %2, %3").arg(cor, 8, 16).arg(x).arg(y)));
        }
}

void TstFigura::tracosPretos_data()
{
    QTest::addColumn<QPoint>("de");
    QTest::addColumn<QPoint>("ate");
    QTest::addColumn<bool>("inteiro");
    for (const Traco &t : tracos)
        QTest::newRow(t.nome) << t.de << t.ate << t.inteiro;
}

// At 2x each of these pixels must be inked too, and a whole line must still end where it
// ends at 1x.
void TstFigura::tracosPretos()
{
    QFETCH(QPoint, de);
    QFETCH(QPoint, ate);
    QFETCH(bool, inteiro);

    // Counts the black pixels, 0 to 4, in the block over one figure pixel: (18, 36) maps to (36,
    // 72) up to (37, 73). On the run one is enough; beyond its ends there must be none.
    const auto tintaEmDobro = [&](QPoint p) {
        int n = 0;
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                n += Preto(dobro, 2 * p + QPoint(dx, dy));
        return n;
    };
    for (const QPoint &p : Pixels(de, ate)) {
        QVERIFY2(Preto(simples, p), qPrintable(QString("white at %1, %2").arg(p.x()).arg(p.y())));
        QVERIFY2(tintaEmDobro(p) > 0,
            qPrintable(QString("white at 2x over %1, %2").arg(p.x()).arg(p.y())));
    }
    if (inteiro) {
        // The step points from de to ate, so going one back and one on gives the neighbours
        // outside. For the left support's base, (14, 48) to (23, 48), these are (13, 48) and (24,
        // 48).
        const QPoint passo = Pixels(de, ate).size() > 1 ? Pixels(de, ate)[1] - de : QPoint();
        for (const QPoint &alem : {de - passo, ate + passo}) {
            QVERIFY2(!Preto(simples, alem),
                qPrintable(QString("runs on to %1, %2").arg(alem.x()).arg(alem.y())));
            QVERIFY2(tintaEmDobro(alem) == 0,
                qPrintable(QString("runs on to %1, %2 at 2x").arg(alem.x()).arg(alem.y())));
        }
    }
}

void TstFigura::inclinadosRetos_data()
{
    QTest::addColumn<QPoint>("de");
    QTest::addColumn<QPoint>("ate");
    for (const Inclinado &i : inclinados)
        QTest::newRow(i.nome) << i.de << i.ate;
}

// Along its longer extent the stroke has ink at every step, within a pixel of the line.
void TstFigura::inclinadosRetos()
{
    QFETCH(QPoint, de);
    QFETCH(QPoint, ate);

    const QPoint d = ate - de;
    // Walking the longer extent leaves no gap between steps, and the pixel's slack is taken across
    // it. The left support's left side goes 4 left and 11 down, so it is walked by rows: at step 5
    // the ideal point is (16.2, 42), and x 15 to 17 are tried.
    const bool deitado = std::abs(d.x()) >= std::abs(d.y());
    const int passos = deitado ? std::abs(d.x()) : std::abs(d.y());
    for (int i = 0; i <= passos; ++i) {
        const QPointF ideal = QPointF(de) + QPointF(d) * (double(i) / passos);
        const QPoint centro = ideal.toPoint();
        const QPoint lado = deitado ? QPoint(0, 1) : QPoint(1, 0);
        QVERIFY2(Preto(simples, centro) || Preto(simples, centro - lado)
                || Preto(simples, centro + lado),
            qPrintable(QString("no ink near %1, %2").arg(ideal.x()).arg(ideal.y())));
    }
}

void TstFigura::letrasNasCaixas_data()
{
    QTest::addColumn<QRect>("caixa");
    QTest::addColumn<int>("marcas");
    for (const Rotulo &r : rotulos)
        QTest::newRow(r.nome) << r.caixa << r.marcas;
}

void TstFigura::letrasNasCaixas()
{
    QFETCH(QRect, caixa);
    QFETCH(int, marcas);

    const QRect comFolga
        = caixa.adjusted(-folgaDasLetras, -folgaDasLetras, folgaDasLetras, folgaDasLetras);
    QRect tinta;
    int encontradas = 0;
    // A mark counts as soon as its outline touches the widened box, even if it sticks out. The
    // union of such marks then has to fit inside, which catches lettering that is shifted or too
    // large.
    for (const QRect &letra : letras)
        if (letra.intersects(comFolga)) {
            tinta |= letra;
            ++encontradas;
        }
    // Compared before the extents, since with no mark found tinta is null and its position means
    // nothing.
    QCOMPARE(encontradas, marcas);
    const QString onde = QString("ink at %1, %2 to %3, %4")
                             .arg(tinta.left())
                             .arg(tinta.top())
                             .arg(tinta.right())
                             .arg(tinta.bottom());
    QVERIFY2(comFolga.contains(tinta), qPrintable(onde));
    // Lettering about as high as its box: the face and size were found.
    QVERIFY2(tinta.height() >= caixa.height() - folgaDasLetras,
        qPrintable(QString("ink only %1 high").arg(tinta.height())));
}

void TstFigura::semTintaFora_data()
{
    QTest::addColumn<int>("densidade");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
}

// At 2x a device pixel belongs to the figure's pixel it lies in.
void TstFigura::semTintaFora()
{
    QFETCH(int, densidade);
    const QImage &imagem = densidade == 1 ? simples : dobro;

    // The counterpart of tracosPretos: that one demands ink on the runs, this one refuses it
    // wherever no table allows it. At 2x, pixel (37, 73) is judged as (18, 36), the beam's first
    // pixel.
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (Preto(imagem, {x, y}) && !Permitido(QPoint(x / densidade, y / densidade)))
                QFAIL(qPrintable(QString("ink at %1, %2").arg(x).arg(y)));
}

void TstFigura::nitidaEmDobro_data()
{
    QTest::addColumn<QRect>("regiao");
    // The two moment regions stop short of the upright lines at x 18, 45 and 99 and of the base
    // line at y 99, so a mixed block found there is not owed to those lines.
    QTest::newRow("moment, left branch") << QRect(QPoint(20, 100), QPoint(43, 113));
    QTest::newRow("moment, right branch") << QRect(QPoint(47, 100), QPoint(97, 134));
    QTest::newRow("moment arc") << QRect(QPoint(46, 25), QPoint(60, 50));
    QTest::newRow("label b") << QRect(QPoint(69, 55), QPoint(75, 64));
}

// A scaled-up 1x image would fill every 2 x 2 block with one colour; drawn from its strokes
// the 2x figure steps in single device pixels.
void TstFigura::nitidaEmDobro()
{
    QFETCH(QRect, regiao);

    int mistos = 0;
    for (int y = regiao.top(); y <= regiao.bottom(); ++y)
        for (int x = regiao.left(); x <= regiao.right(); ++x) {
            int pretos = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    pretos += Preto(dobro, {2 * x + dx, 2 * y + dy});
            // A block counts as mixed with one to three black pixels. One mixed block in the
            // region is enough to pass.
            mistos += pretos > 0 && pretos < 4;
        }
    QVERIFY2(mistos > 0, "every 2 x 2 block is of one colour");
}

void TstFigura::janelaMostraFigura()
{
    frmPrincipal janela;
    auto *figura = janela.findChild<FiguraViga *>("Picture1");
    QVERIFY(figura);
    // The size must equal area, or the grab below could not match the 1x image.
    QCOMPARE(figura->geometry(), QRect(280, 8, 121, 217));
    QCOMPARE(figura->focusPolicy(), Qt::NoFocus);

    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    // Images compare equal only in the same format, hence the conversion to that of simples. The
    // grab has the screen's pixel ratio, so the comparison needs a 1x screen.
    QCOMPARE(figura->grab().toImage().convertToFormat(QImage::Format_RGB32), simples);
}

// Each step types keys into a box; txtRa and the focus show that the steps ran.
void TstFigura::janelaNaoMuda_data()
{
    QTest::addColumn<QStringList>("passos");
    QTest::addColumn<QString>("reacaoA");
    QTest::addColumn<QString>("foco");
    // Each step is a box's object name, a colon and the keys. The expected values fit (P x b - M)
    // / (a + b): (30 - 50) / 5 = -4.00 here and (30 - 5) / 5 = 5.00 in the next row. Keys go
    // straight to the named box without moving the focus, which stays on txta.
    QTest::newRow("results with a negative A")
        << QStringList{"txta:2", "txtb:3", "txtP:10", "txtM:50"} << "-4.00"
        << "txta";
    QTest::newRow("results with a positive A")
        << QStringList{"txta:2", "txtb:3", "txtP:10", "txtM:5"} << "5.00"
        << "txta";
    // Three Tabs take the focus from txta through txtb and txtP to txtM. Nothing is typed, so
    // txtRa stays empty.
    QTest::newRow("focus moved by Tab") << QStringList{"txta:\t", "txtb:\t", "txtP:\t"} << ""
                                        << "txtM";
    QTest::newRow("unreadable input") << QStringList{"txta:2", "txtb:3", "txtP:x", "txtM:5"} << ""
                                      << "txta";
}

void TstFigura::janelaNaoMuda()
{
    QFETCH(QStringList, passos);
    QFETCH(QString, reacaoA);
    QFETCH(QString, foco);

    frmPrincipal janela;
    // Fixes the decimal point, so that the expected "-4.00" does not depend on the machine's
    // language settings.
    janela.setLocale(QLocale::c());
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    auto *figura = janela.findChild<FiguraViga *>("Picture1");
    QVERIFY(figura);
    // Grabbing paints the figure, so this comes before the counter is installed.
    const QImage antes = figura->grab().toImage();
    ContadorDePinturas pinturas;
    figura->installEventFilter(&pinturas);

    for (const QString &passo : passos) {
        // The part before the colon names the box; the rest, a Tab included, is what gets typed.
        auto *caixa = janela.findChild<QLineEdit *>(passo.section(':', 0, 0));
        QVERIFY(caixa);
        QTest::keyClicks(caixa, passo.section(':', 1));
    }
    // Repaints are asked for now and delivered later. Without this the count could be read before
    // a pending paint had arrived.
    QCoreApplication::processEvents();
    QCOMPARE(janela.findChild<QLineEdit *>("txtRa")->text(), reacaoA);
    // There is no focus widget while none of the program's windows is active, and the next line
    // uses the pointer.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), foco);
    // Read before the last grab, which would itself count as a paint. The grab then shows that the
    // figure would still draw the same.
    QCOMPARE(pinturas.vezes, 0);
    QCOMPARE(figura->grab().toImage(), antes);
}

// Supplies main with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TstFigura)
#include "tst_figura.moc"
