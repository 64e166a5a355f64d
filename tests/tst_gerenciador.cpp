// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a real window manager in Xvfb (com_tela.sh openbox, xfwm4, fluxbox ...),
// which frames it, places it and is asked, as pagers, keyboard shortcuts and other programs
// ask, to change it. VIGA_REDIMENSIONA=1 names a window manager that lets other programs resize
// any window.

#include "frmprincipal.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

template<typename T> using Resposta = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t *Conexao()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t Raiz()
{
    return xcb_setup_roots_iterator(xcb_get_setup(Conexao())).data->root;
}

xcb_atom_t Atomo(const char *nome)
{
    const auto pedido = xcb_intern_atom(Conexao(), 0, std::strlen(nome), nome);
    const Resposta<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(Conexao(), pedido, nullptr), &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::vector<uint32_t> Valores(xcb_window_t janela, const char *propriedade)
{
    const auto pedido = xcb_get_property(
        Conexao(), 0, janela, Atomo(propriedade), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    const Resposta<xcb_get_property_reply_t> r(
        xcb_get_property_reply(Conexao(), pedido, nullptr), &std::free);
    if (!r || r->format != 32)
        return {};
    const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(r.get()));
    return {v, v + xcb_get_property_value_length(r.get()) / 4};
}

bool Contem(const std::vector<uint32_t> &atomos, const char *nome)
{
    return std::ranges::find(atomos, Atomo(nome)) != atomos.end();
}

// The client area as the X server has it, in root coordinates.
QRect AreaDoCliente(xcb_window_t janela)
{
    xcb_connection_t *x = Conexao();
    const Resposta<xcb_get_geometry_reply_t> g(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, janela), nullptr), &std::free);
    const Resposta<xcb_translate_coordinates_reply_t> t(
        xcb_translate_coordinates_reply(
            x, xcb_translate_coordinates(x, janela, Raiz(), 0, 0), nullptr),
        &std::free);
    if (!g || !t)
        return {};
    return {t->dst_x, t->dst_y, g->width, g->height};
}

// Whether the window manager shows the window: Qt takes it for exposed once it is mapped, which
// may be before its frame is.
bool Visivel(xcb_window_t janela)
{
    xcb_connection_t *x = Conexao();
    const Resposta<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, janela), nullptr),
        &std::free);
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The frame, from the client area and the extents the window manager says it added.
QRect Quadro(xcb_window_t janela)
{
    const std::vector<uint32_t> e = Valores(janela, "_NET_FRAME_EXTENTS");
    if (e.size() != 4)
        return {};
    return AreaDoCliente(janela).marginsAdded(QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3])));
}

// A rectangle of a screen's logical pixels in the X server's: Qt keeps each screen's top-left
// corner where it is and scales from there.
QRect EmPixels(const QScreen *tela, const QRect &r)
{
    const QPoint origem = tela->geometry().topLeft();
    const qreal escala = tela->devicePixelRatio();
    return {origem + (r.topLeft() - origem) * escala, r.size() * escala};
}

// How far the centre of a frame is from that of an area, along each axis.
QPointF Afastamento(const QRectF &quadro, const QRectF &area)
{
    const QPointF d = quadro.center() - area.center();
    return {std::abs(d.x()), std::abs(d.y())};
}

// How far a frame is from its place on an area, along each axis: centred, or at the area's
// top-left corner if it is larger, where centred it would hide its title bar.
QPointF ForaDoLugar(const QRectF &quadro, const QRectF &area)
{
    if (quadro.width() <= area.width() && quadro.height() <= area.height())
        return Afastamento(quadro, area);
    const QPointF d = quadro.topLeft() - area.topLeft();
    return {std::abs(d.x()), std::abs(d.y())};
}

// How far off centre whole pixels leave a window's frame centred in logical pixels, along each
// axis: half a logical pixel, and half of what the frame's sides, told in the screen's pixels,
// change as they are rounded to logical ones.
QPointF Folga(const QScreen *tela, xcb_window_t janela)
{
    const std::vector<uint32_t> e = Valores(janela, "_NET_FRAME_EXTENTS");
    if (e.size() != 4) // left, right, top, bottom
        return {};
    const qreal escala = tela->devicePixelRatio();
    const auto arredondamento
        = [escala](qreal lado) { return std::abs(qRound(lado / escala) * escala - lado); };
    return {escala / 2 + (arredondamento(e[0]) + arredondamento(e[1])) / 2,
        escala / 2 + (arredondamento(e[2]) + arredondamento(e[3])) / 2};
}

QString Texto(const QRect &r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void ApontarPara(const QScreen *tela)
{
    const QPoint centro = EmPixels(tela, tela->geometry()).center();
    QProcess::execute(
        "xdotool", {"mousemove", QString::number(centro.x()), QString::number(centro.y())});
    QTRY_COMPARE(QGuiApplication::screenAt(QCursor::pos()), tela);
}

// How a pager or another client asks the window manager to change a window (EWMH).
void PedirAoGerenciador(xcb_window_t janela, const char *tipo, std::vector<uint32_t> dados)
{
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = janela;
    m.type = Atomo(tipo);
    dados.resize(5);
    std::ranges::copy(dados, m.data.data32);
    xcb_send_event(Conexao(), 0, Raiz(),
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&m));
    xcb_flush(Conexao());
}

constexpr uint32_t tirar = 0, acrescentar = 1, deUmPager = 2;

// A window manager handles a client's requests and messages in order: once it shows the effect
// of this message (sent on Qt's connection, after whatever the window and the test sent
// before), it has acted on all of those, and the X server has what it made of them.
bool GerenciadorEmDia(xcb_window_t janela)
{
    // fluxbox knows no pager, only a taskbar.
    const char *marca = Contem(Valores(Raiz(), "_NET_SUPPORTED"), "_NET_WM_STATE_SKIP_PAGER")
        ? "_NET_WM_STATE_SKIP_PAGER"
        : "_NET_WM_STATE_SKIP_TASKBAR";
    for (const uint32_t acao : {acrescentar, tirar}) {
        PedirAoGerenciador(janela, "_NET_WM_STATE", {acao, Atomo(marca), 0, deUmPager});
        if (!QTest::qWaitFor(
                [&] {
                    return Contem(Valores(janela, "_NET_WM_STATE"), marca) == (acao == acrescentar);
                },
                60000))
            return false;
    }
    return true;
}

} // namespace

class TstGerenciador : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void semMaximizarNemRedimensionar();
    void quadroCentrado_data();
    void quadroCentrado();
    void semSaltoAoAparecer();
    void pedidosRecusados_data();
    void pedidosRecusados();
    void redimensionamentoDesfeito_data();
    void redimensionamentoDesfeito();
    void focoEDigitacao();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Abrir();
    void Fechar();
    xcb_window_t id() const { return static_cast<xcb_window_t>(janela->winId()); }

    std::unique_ptr<frmPrincipal> janela;
    // Every size the window was given from its show on.
    QList<QSize> tamanhos;
};

// The pointer on the primary monitor, which every window manager places windows on.
void TstGerenciador::initTestCase()
{
    ApontarPara(QGuiApplication::primaryScreen());
}

void TstGerenciador::init()
{
    QVERIFY2(!Valores(Raiz(), "_NET_SUPPORTING_WM_CHECK").empty(), "no window manager runs");
    Abrir();
}

void TstGerenciador::Abrir()
{
    janela = std::make_unique<frmPrincipal>();
    janela->setLocale(QLocale::c());
    tamanhos.clear();
    janela->installEventFilter(this);
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    QVERIFY(QTest::qWaitForWindowActive(janela.get()));
    // Centred on the monitor the pointer is on, as closely as whole pixels allow, once the window
    // manager shows it: until then fluxbox 1.3.7 may still hold it 1 px higher in its frame, and
    // tell the frame it estimated, with which the window was first centred.
    const QScreen *tela = QGuiApplication::screenAt(QCursor::pos());
    QVERIFY(tela);
    const QRectF area = EmPixels(tela, tela->availableGeometry());
    const auto afastamento = [&] { return ForaDoLugar(Quadro(id()), area); };
    const auto centrada = [&] {
        const QPointF folga = Folga(tela, id());
        return Visivel(id()) && !Quadro(id()).isNull() && afastamento().x() <= folga.x()
            && afastamento().y() <= folga.y();
    };
    // Asked again at each try, as the frame moves.
    const auto onde = [&] {
        const QPointF folga = Folga(tela, id());
        return QString("on %1, %2frame %3 off its place by %4, %5 (whole pixels allow %6, %7)")
            .arg(tela->name(), Visivel(id()) ? "" : "not shown, ", Texto(Quadro(id())))
            .arg(afastamento().x())
            .arg(afastamento().y())
            .arg(folga.x())
            .arg(folga.y());
    };
    QTRY_VERIFY2_WITH_TIMEOUT(centrada(), qPrintable(onde()), 5000);
}

// metacity and mutter select input on a window's _NET_WM_USER_TIME_WINDOW without trapping
// BadWindow, and die of it when Qt has destroyed that window first: a loaded window manager
// still behind on the window's properties must catch up before the window goes.
void TstGerenciador::Fechar()
{
    if (janela && janela->isVisible())
        QVERIFY2(GerenciadorEmDia(id()), "the window manager did not catch up before the close");
    janela.reset();
}

void TstGerenciador::cleanup()
{
    Fechar();
    ApontarPara(QGuiApplication::primaryScreen());
}

bool TstGerenciador::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == janela.get() && evento->type() == QEvent::Resize)
        tamanhos.append(static_cast<QResizeEvent *>(evento)->size());
    return false;
}

void TstGerenciador::semMaximizarNemRedimensionar()
{
    // Motif: functions and decorations given, neither "all" nor resize nor maximise.
    const std::vector<uint32_t> motif = Valores(id(), "_MOTIF_WM_HINTS");
    QCOMPARE(motif.size(), size_t(5));
    QCOMPARE(motif[0] & 3, 3u);
    QCOMPARE(motif[1] & (1 | 2 | 16), 0u);
    QCOMPARE(motif[2] & (1 | 4 | 64), 0u);

    if (!Contem(Valores(Raiz(), "_NET_SUPPORTED"), "_NET_WM_ALLOWED_ACTIONS"))
        QSKIP("this window manager does not say which actions it allows");
    const std::vector<uint32_t> acoes = Valores(id(), "_NET_WM_ALLOWED_ACTIONS");
    QVERIFY(Contem(acoes, "_NET_WM_ACTION_MOVE"));
    QVERIFY(Contem(acoes, "_NET_WM_ACTION_CLOSE"));
    QVERIFY(Contem(acoes, "_NET_WM_ACTION_MINIMIZE"));
    QVERIFY(!Contem(acoes, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
    QVERIFY(!Contem(acoes, "_NET_WM_ACTION_MAXIMIZE_VERT"));
    QVERIFY(!Contem(acoes, "_NET_WM_ACTION_RESIZE"));
}

// On each monitor, with the pointer on it: the frame centred on its free area (as Abrir waits
// for), at once or after one correction where the window manager tells the frame only once it
// has mapped the window. VIGA_MONITOR_SEM_GERENCIADOR names a monitor the window manager does
// not place windows on.
void TstGerenciador::quadroCentrado_data()
{
    QTest::addColumn<QString>("monitor");
    for (const QScreen *tela : QGuiApplication::screens())
        QTest::addRow("pointer on %s", qPrintable(tela->name())) << tela->name();
}

void TstGerenciador::quadroCentrado()
{
    QFETCH(QString, monitor);
    if (qEnvironmentVariable("VIGA_MONITOR_SEM_GERENCIADOR") == monitor)
        QSKIP("the window manager does not know this monitor (see CMakeLists.txt)");
    const auto telas = QGuiApplication::screens();
    const QScreen *tela
        = *std::ranges::find_if(telas, [&](const QScreen *t) { return t->name() == monitor; });
    Fechar();
    ApontarPara(tela);
    Abrir();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(janela->screen(), tela);
    const QRect quadro = Quadro(id());
    qInfo("frame %s", qPrintable(Texto(quadro)));
    QVERIFY2(quadro.height() > AreaDoCliente(id()).height(), "the frame has no title bar");
}

// Once centred, the window stays: nothing the window manager still had to do moves it.
void TstGerenciador::semSaltoAoAparecer()
{
    const QRect centrada = AreaDoCliente(id());
    QVERIFY(GerenciadorEmDia(id()));
    QCOMPARE(AreaDoCliente(id()), centrada);
}

void TstGerenciador::pedidosRecusados_data()
{
    QTest::addColumn<QString>("pedido");
    QTest::newRow("maximise") << "maximise";
    QTest::newRow("fullscreen") << "fullscreen";
    QTest::newRow("resize by _NET_MOVERESIZE_WINDOW") << "moveresize";
    QTest::newRow("resize by ConfigureRequest") << "configure";
}

void TstGerenciador::pedidosRecusados()
{
    QFETCH(QString, pedido);
    const QRect antes = AreaDoCliente(id());
    if (pedido == "maximise") {
        PedirAoGerenciador(id(), "_NET_WM_STATE",
            {acrescentar, Atomo("_NET_WM_STATE_MAXIMIZED_VERT"),
                Atomo("_NET_WM_STATE_MAXIMIZED_HORZ"), deUmPager});
    } else if (pedido == "fullscreen") {
        PedirAoGerenciador(
            id(), "_NET_WM_STATE", {acrescentar, Atomo("_NET_WM_STATE_FULLSCREEN"), 0, deUmPager});
    } else if (pedido == "moveresize") {
        constexpr uint32_t largura = 1 << 10, altura = 1 << 11;
        PedirAoGerenciador(
            id(), "_NET_MOVERESIZE_WINDOW", {largura | altura | (deUmPager << 12), 0, 0, 600, 400});
    } else {
        const uint32_t tamanho[] = {600, 400};
        xcb_configure_window(
            Conexao(), id(), XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, tamanho);
        xcb_flush(Conexao());
    }
    // Once the window manager has acted, the window must be, or soon be again, as it was.
    QVERIFY(GerenciadorEmDia(id()));
    // Under VIGA_ESTADO_SEM_LUGAR=1 the window manager, leaving a state, places the window as it
    // sees fit, whatever the window asks.
    const bool lugarDoGerenciador = (pedido == "maximise" || pedido == "fullscreen")
        && qgetenv("VIGA_ESTADO_SEM_LUGAR") == "1";
    if (lugarDoGerenciador)
        QTRY_COMPARE(AreaDoCliente(id()).size(), antes.size());
    else
        QTRY_COMPARE(AreaDoCliente(id()), antes);
    QTRY_COMPARE(janela->windowState(), Qt::WindowNoState);
    QTRY_VERIFY(!Contem(Valores(id(), "_NET_WM_STATE"), "_NET_WM_STATE_FULLSCREEN"));
    QTRY_VERIFY(!Contem(Valores(id(), "_NET_WM_STATE"), "_NET_WM_STATE_MAXIMIZED_VERT"));
    QTRY_COMPARE(janela->size(), QSize(409, 233));
    if (lugarDoGerenciador) {
        qInfo("left the state at %s", qPrintable(Texto(AreaDoCliente(id()))));
        return;
    }
    QCOMPARE(AreaDoCliente(id()), antes);
    // And its frame still in its place on its monitor.
    const QScreen *tela = janela->screen();
    const QPointF afastamento
        = ForaDoLugar(Quadro(id()), EmPixels(tela, tela->availableGeometry()));
    qInfo("frame off its place by %g, %g", afastamento.x(), afastamento.y());
    QVERIFY2(afastamento.x() <= 2 && afastamento.y() <= 2, "the frame is off its place");
}

// Under a window manager that lets other programs resize any window, the window takes its own
// size back.
void TstGerenciador::redimensionamentoDesfeito_data()
{
    QTest::addColumn<QStringList>("comando");
    QTest::newRow("enlarged by xdotool")
        << QStringList{"xdotool", "windowsize", "%1", "800", "600"};
    QTest::newRow("shrunk by xdotool") << QStringList{"xdotool", "windowsize", "%1", "200", "100"};
    QTest::newRow("enlarged by wmctrl")
        << QStringList{"wmctrl", "-i", "-r", "%1", "-e", "0,-1,-1,800,600"};
}

void TstGerenciador::redimensionamentoDesfeito()
{
    QFETCH(QStringList, comando);
    if (qgetenv("VIGA_REDIMENSIONA") != "1")
        QSKIP("this window manager refuses the resize itself (pedidosRecusados)");
    const QRect antes = AreaDoCliente(id());
    tamanhos.clear();
    comando.replaceInStrings("%1", QString::number(id()));
    QCOMPARE(QProcess::execute(comando.takeFirst(), comando), 0);
    QTRY_VERIFY2(!tamanhos.isEmpty() && tamanhos.first() != janela->maximumSize(),
        "the window manager did not resize the window");
    QTRY_COMPARE(AreaDoCliente(id()), antes);
    QCOMPARE(janela->size(), QSize(409, 233));
}

// Typed as a person types, through the X server to the window that has the focus.
void TstGerenciador::focoEDigitacao()
{
    QCOMPARE(QApplication::focusWidget(), janela->findChild<QWidget *>("txta"));
    QCOMPARE(QProcess::execute("xdotool", {"type", "--delay", "20", "2\t3\t10\t5"}), 0);
    const auto texto
        = [this](const char *nome) { return janela->findChild<QLineEdit *>(nome)->text(); };
    QTRY_COMPARE(texto("txtM"), "5");
    QCOMPARE(texto("txta"), "2");
    QCOMPARE(texto("txtRa"), "5.00");
    QCOMPARE(texto("txtRb"), "5.00");
    QCOMPARE(texto("txtMa"), "10.00");
    QCOMPARE(texto("txtMb"), "15.00");
}

QTEST_MAIN(TstGerenciador)
#include "tst_gerenciador.moc"
