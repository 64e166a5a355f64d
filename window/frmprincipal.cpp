// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmprincipal.h"

#include "acessibilidade.h"
#include "anuncio.h"
#include "aparencia.h"
#include "areadetrabalho.h"
#include "caixaresultado.h"
#include "cursorrefeito.h"
#include "menupeloteclado.h"
#include "numeros.h"
#include "ui_frmprincipal.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QShortcut>

#include <limits>

namespace {

// A red that reads at 5.9:1 on white, as text must at 4.5:1; the captions' pure red reads at 4:1.
const QColor corIlegivel(204, 0, 0);
// Results kept from earlier data: a grey that still reads at 5.5:1 on white.
const QColor corDesatualizada(105, 105, 105);

// Qt tells assistive technology of every accessible description set, an unchanged one too,
// and a screen reader would read it out again on each keystroke.
void Descrever(QWidget *caixa, const QString &descricao)
{
    if (caixa->accessibleDescription() != descricao)
        caixa->setAccessibleDescription(descricao);
}

// Tells why an input looks as it does, in its tooltip and, for a screen reader, its accessible
// description; an empty text says nothing.
void Explicar(QWidget *caixa, const QString &porque)
{
    caixa->setToolTip(porque);
    Descrever(caixa, porque);
}

// An input in red says why in words and shows a sign too; in blue it says nothing.
void Assinalar(CaixaEntrada *caixa, const QString &porque)
{
    PintarTexto(caixa, porque.isEmpty() ? corDosTextos : corIlegivel);
    Explicar(caixa, porque);
    caixa->MostrarAviso(porque);
}

} // namespace

frmPrincipal::frmPrincipal(QWidget *parent) : QWidget(parent), ui(new Ui::frmPrincipal)
{
    InstalarAcessibilidade();
    // Before the children exist, which are then born with the window's palette and font: set
    // later, they reach every child, each refitted to the new font.
    setPalette(PaletaDaJanela(QApplication::palette(this)));
    setFont(FonteDaJanela());
    ui->setupUi(this);
    ConfigurarAparencia(this);

    for (QLineEdit *entrada : {ui->txta, ui->txtb, ui->txtP, ui->txtM}) {
        ManterCursorNoTexto(entrada);
        connect(entrada, &QLineEdit::textChanged, this, &frmPrincipal::AoEditarEntrada);
    }

    // The outputs stay out of the Tab cycle, and Ctrl+C copies a box's selection: Ctrl+Shift+C,
    // the second copy key of terminals, copies all six from whichever box has the focus.
    auto *copiar = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    copiar->setContext(Qt::WindowShortcut);
    connect(copiar, &QShortcut::activated, this, &frmPrincipal::CopiarResultados);
    dicaDeCopia
        = tr("%1 copies the six results").arg(copiar->key().toString(QKeySequence::NativeText));
    for (CaixaResultado *saida : {ui->txtRa, ui->txtRb, ui->txtMa, ui->txtMb, ui->txtVa, ui->txtVb})
        saida->Explicar(dicaDeCopia);

    areaDeTrabalho = std::make_unique<AreaDeTrabalho>(this);
    ui->txta->setFocus();
}

frmPrincipal::~frmPrincipal() = default;

bool frmPrincipal::event(QEvent *evento)
{
    // A desktop that changes its scheme: the selection follows it, the rest of the palette stays.
    // Qt posts it to the window, to event() and not to changeEvent().
    if (evento->type() == QEvent::ApplicationPaletteChange)
        setPalette(PaletaDaJanela(QApplication::palette(this)));
    return QWidget::event(evento);
}

// A key no box takes comes to the window.
void frmPrincipal::keyPressEvent(QKeyEvent *evento)
{
    if (!AbrirMenuPeloTeclado(this, evento))
        QWidget::keyPressEvent(evento);
}

void frmPrincipal::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    areaDeTrabalho->AoMostrar();
}

void frmPrincipal::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    areaDeTrabalho->AoRedimensionar();
}

// What the window manager tells of the window beyond Qt's events: its frame.
bool frmPrincipal::nativeEvent(const QByteArray &tipo, void *mensagem, qintptr *resultado)
{
    areaDeTrabalho->AoEventoNativo(tipo, mensagem);
    return QWidget::nativeEvent(tipo, mensagem, resultado);
}

// A new locale writes the same results in its own format, and may read the inputs otherwise.
void frmPrincipal::changeEvent(QEvent *evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::WindowStateChange)
        areaDeTrabalho->AoMudarEstado();
    if (evento->type() != QEvent::LocaleChange)
        return;
    AssinalarIlegiveis(LerEntradas());
    if (escritos)
        EscreverResultados(*escritos);
}

void frmPrincipal::AoEditarEntrada()
{
    if (ui->txta->text().isEmpty() || ui->txtb->text().isEmpty() || ui->txtP->text().isEmpty()
        || ui->txtM->text().isEmpty()) {
        // Nothing is computed, but the box just edited may have become readable, or not.
        AssinalarIlegiveis(LerEntradas());
        return;
    }
    Calcular();
}

void frmPrincipal::Calcular()
{
    const Leitura lida = LerEntradas();
    AssinalarIlegiveis(lida);
    if (!lida.b || !lida.a || !lida.P || !lida.M) {
        PintarSaidas(true);
        return;
    }
    b = *lida.b;
    a = *lida.a;
    P = *lida.P;
    M = *lida.M;

    const std::optional<ResultadoViga> r = ResolverViga({a, b, P, M});
    if (!r) {
        PintarSaidas(true);
        return;
    }
    Ma = r->Ma;
    Mb = r->Mb;
    EscreverResultados(*r);
    PintarSaidas(false);
}

frmPrincipal::Leitura frmPrincipal::LerEntradas() const
{
    const QLocale formato = locale();
    return {LerNumero(ui->txtb->text(), formato), LerNumero(ui->txta->text(), formato),
        LerNumero(ui->txtP->text(), formato), LerNumero(ui->txtM->text(), formato)};
}

// A box shows its text in red while that text cannot be read, and txta and txtb both do while
// their sum is zero, so the user sees why the results have stopped following the typing; its
// tooltip and accessible description say why, to those who cannot tell red.
void frmPrincipal::AssinalarIlegiveis(const Leitura &lida)
{
    const bool vaoNulo = lida.a && lida.b && VaoNulo(*lida.a, *lida.b);
    const auto aviso = [&](const QLineEdit *caixa, bool legivel, bool noVao) {
        if (caixa->text().isEmpty())
            return QString();
        if (!legivel)
            return GrandeDemais(caixa->text(), locale()) ? AvisoDeGrandeza() : AvisoDeNumero();
        return noVao && vaoNulo ? tr("a + b is zero: the beam has no span") : QString();
    };
    Assinalar(ui->txta, aviso(ui->txta, bool(lida.a), true));
    Assinalar(ui->txtb, aviso(ui->txtb, bool(lida.b), true));
    Assinalar(ui->txtP, aviso(ui->txtP, bool(lida.P), false));
    Assinalar(ui->txtM, aviso(ui->txtM, bool(lida.M), false));
}

// What a number looks like here, with the locale's own decimal separator and digits.
QString frmPrincipal::AvisoDeNumero() const
{
    return tr("Expected a number such as %1").arg(locale().toString(2.5, 'f', 1));
}

// The range of a float, in the locale's digits and its exponent form, which the boxes read.
QString frmPrincipal::AvisoDeGrandeza() const
{
    const double limite = std::numeric_limits<float>::max();
    return tr("Too large: the numbers here go from about %1 to %2")
        .arg(locale().toString(-limite, 'g', 2), locale().toString(limite, 'g', 2));
}

// The results show in grey while they belong to data the boxes no longer hold, and say so
// once there are results to keep; a screen reader is told when they turn grey and when they
// follow the data again.
void frmPrincipal::PintarSaidas(bool desatualizadas)
{
    const QString porque = desatualizadas && escritos
        ? tr("Kept from earlier data: the data typed now give no result")
        : QString();
    if (escritos && desatualizadas != SaidasDesatualizadas())
        Anunciar(this, desatualizadas ? porque : tr("The results follow the data typed now"));
    for (CaixaResultado *saida :
        {ui->txtRa, ui->txtRb, ui->txtMa, ui->txtMb, ui->txtVa, ui->txtVb}) {
        PintarTexto(saida, desatualizadas ? corDesatualizada : corDosTextos);
        saida->Explicar(porque.isEmpty() ? dicaDeCopia : porque + u'\n' + dicaDeCopia);
        Descrever(saida, porque);
    }
}

// As the boxes show the results: grey, or blue.
bool frmPrincipal::SaidasDesatualizadas() const
{
    return ui->txtRa->palette().color(QPalette::Text) == corDesatualizada;
}

// One "A=5.00" line a result, as the window shows them: captions and texts.
void frmPrincipal::CopiarResultados()
{
    if (!escritos) {
        QApplication::beep();
        Anunciar(this, tr("There are no results to copy yet"));
        return;
    }
    QString linhas;
    for (const auto &[rotulo, saida] :
        {std::pair{ui->lbl6, ui->txtRa}, {ui->lbl7, ui->txtRb}, {ui->lbl8, ui->txtMa},
            {ui->lbl9, ui->txtMb}, {ui->lbl10, ui->txtVa}, {ui->lbl11, ui->txtVb}})
        linhas += rotulo->text() + saida->text() + u'\n';
    QGuiApplication::clipboard()->setText(linhas);
    Anunciar(this,
        SaidasDesatualizadas()
            ? tr("The six results, kept from earlier data, were copied to the clipboard")
            : tr("The six results were copied to the clipboard"));
}

void frmPrincipal::EscreverResultados(const ResultadoViga &r)
{
    escritos = r;
    EsquecerAnuncio(this);
    Escrever(ui->txtVa, r.Va);
    Escrever(ui->txtVb, r.Vb);
    Escrever(ui->txtRa, r.A);
    Escrever(ui->txtRb, r.B);
    Escrever(ui->txtMa, r.Ma);
    Escrever(ui->txtMb, r.Mb);
}

void frmPrincipal::Escrever(CaixaResultado *saida, float valor)
{
    saida->Mostrar(FormatarSaida(valor, locale()));
}
