// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a real window manager: openbox in Xvfb (com_tela.sh openbox), which frames
// it, places it and is asked, as pagers and keyboard shortcuts ask, to change it.

#include "frmprincipal.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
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
    return std::find(atomos.begin(), atomos.end(), Atomo(nome)) != atomos.end();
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

// The frame, from the client area and the extents the window manager says it added.
QRect Quadro(xcb_window_t janela)
{
    const std::vector<uint32_t> e = Valores(janela, "_NET_FRAME_EXTENTS");
    if (e.size() != 4)
        return {};
    return AreaDoCliente(janela).marginsAdded(QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3])));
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
    std::copy(dados.begin(), dados.end(), m.data.data32);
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
    const char *marca = "_NET_WM_STATE_SKIP_PAGER";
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
    void quadroCentrado();
    void semSaltoAoAparecer();
    void pedidosRecusados_data();
    void pedidosRecusados();
    void focoEDigitacao();

private:
    xcb_window_t id() const { return static_cast<xcb_window_t>(janela->winId()); }

    std::unique_ptr<frmPrincipal> janela;
    QRect primeiroLugar; // the client area as soon as the window was viewable
};

void TstGerenciador::initTestCase()
{
    QVERIFY2(!Valores(Raiz(), "_NET_SUPPORTING_WM_CHECK").empty(), "no window manager runs");
}

void TstGerenciador::init()
{
    janela = std::make_unique<frmPrincipal>();
    janela->setLocale(QLocale::c());
    janela->show();
    xcb_connection_t *x = Conexao();
    for (int i = 0; i < 5000 && primeiroLugar.isNull(); ++i) {
        const Resposta<xcb_get_window_attributes_reply_t> a(
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, id()), nullptr),
            &std::free);
        if (a && a->map_state == XCB_MAP_STATE_VIEWABLE)
            primeiroLugar = AreaDoCliente(id());
        else
            QTest::qWait(1);
    }
    QVERIFY(!primeiroLugar.isNull());
    QVERIFY(QTest::qWaitForWindowActive(janela.get()));
    QTRY_VERIFY(!Quadro(id()).isNull());
}

void TstGerenciador::cleanup()
{
    janela.reset();
    primeiroLugar = {};
}

void TstGerenciador::semMaximizarNemRedimensionar()
{
    const std::vector<uint32_t> acoes = Valores(id(), "_NET_WM_ALLOWED_ACTIONS");
    QVERIFY(Contem(acoes, "_NET_WM_ACTION_MOVE"));
    QVERIFY(Contem(acoes, "_NET_WM_ACTION_CLOSE"));
    QVERIFY(Contem(acoes, "_NET_WM_ACTION_MINIMIZE"));
    QVERIFY(!Contem(acoes, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
    QVERIFY(!Contem(acoes, "_NET_WM_ACTION_MAXIMIZE_VERT"));
    QVERIFY(!Contem(acoes, "_NET_WM_ACTION_RESIZE"));

    // Motif: functions and decorations given, neither "all" nor resize nor maximise.
    const std::vector<uint32_t> motif = Valores(id(), "_MOTIF_WM_HINTS");
    QCOMPARE(motif.size(), size_t(5));
    QCOMPARE(motif[0] & 3, 3u);
    QCOMPARE(motif[1] & (1 | 2 | 16), 0u);
    QCOMPARE(motif[2] & (1 | 4 | 64), 0u);
}

void TstGerenciador::quadroCentrado()
{
    const std::vector<uint32_t> area = Valores(Raiz(), "_NET_WORKAREA");
    QVERIFY(area.size() >= 4);
    const QRectF disponivel(area[0], area[1], area[2], area[3]);
    const QRectF quadro = Quadro(id());
    QVERIFY2(quadro.height() > AreaDoCliente(id()).height(), "the frame has no title bar");
    const QPointF desvio = quadro.center() - disponivel.center();
    qInfo("frame %d,%d %dx%d, centre off by %g, %g", int(quadro.x()), int(quadro.y()),
        int(quadro.width()), int(quadro.height()), desvio.x(), desvio.y());
    QVERIFY2(std::abs(desvio.x()) <= 2 && std::abs(desvio.y()) <= 2,
        qPrintable(QString("off centre by %1, %2").arg(desvio.x()).arg(desvio.y())));
}

void TstGerenciador::semSaltoAoAparecer()
{
    QVERIFY(GerenciadorEmDia(id()));
    QCOMPARE(AreaDoCliente(id()), primeiroLugar);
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
            id(), "_NET_MOVERESIZE_WINDOW", {largura | altura | (deUmPager << 12), 0, 0, 800, 600});
    } else {
        const uint32_t tamanho[] = {800, 600};
        xcb_configure_window(
            Conexao(), id(), XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, tamanho);
        xcb_flush(Conexao());
    }
    // Once the window manager has acted, the window must be, or soon be again, as it was.
    QVERIFY(GerenciadorEmDia(id()));
    QTRY_COMPARE(AreaDoCliente(id()), antes);
    QTRY_COMPARE(janela->windowState(), Qt::WindowNoState);
    QTRY_VERIFY(!Contem(Valores(id(), "_NET_WM_STATE"), "_NET_WM_STATE_FULLSCREEN"));
    QTRY_VERIFY(!Contem(Valores(id(), "_NET_WM_STATE"), "_NET_WM_STATE_MAXIMIZED_VERT"));
    QCOMPARE(janela->size(), QSize(409, 233));
    QCOMPARE(AreaDoCliente(id()), antes);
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
