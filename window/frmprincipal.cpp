#include "frmprincipal.h"

#include "acessibilidade.h"
#include "aparencia.h"
#include "caixas.h"
#include "numeros.h"
#include "ui_frmprincipal.h"
#include "viga.h"

#include <QScreen>
#include <QStyle>

namespace {

const QColor corTexto(0, 0, 255);
const QColor corIlegivel(255, 0, 0);
const QColor corLegenda(255, 0, 0);
const QColor corRotulo(0, 0, 0);

} // namespace

frmPrincipal::frmPrincipal(QWidget *parent)
    : QWidget(parent), ui(new Ui::frmPrincipal), fonteDasCaixas(FonteDasCaixas())
{
    InstalarAcessibilidade();
    ui->setupUi(this);
    ConfigurarAparencia();

    for (QLineEdit *entrada : {ui->txta, ui->txtb, ui->txtP, ui->txtM})
        connect(entrada, &QLineEdit::textChanged, this, &frmPrincipal::AoEditarEntrada);

    move(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry())
            .topLeft());
    ui->txta->setFocus();
}

frmPrincipal::~frmPrincipal() = default;

void frmPrincipal::ConfigurarAparencia()
{
    // The form's own palette and font, before the children below take theirs from them.
    AdotarAparenciaPropria(this);
    // A group box hands its palette down to its children: the captions turn red, and the
    // labels inside are set back to black.
    for (QGroupBox *grupo : {ui->Frame1, ui->Frame2}) {
        QPalette paleta = grupo->palette();
        paleta.setColor(QPalette::WindowText, corLegenda);
        grupo->setPalette(paleta);
    }
    for (QLabel *rotulo : {ui->lbl2, ui->lbl3, ui->lbl4, ui->lbl5, ui->lbl6, ui->lbl7, ui->lbl8,
             ui->lbl9, ui->lbl10, ui->lbl11}) {
        QPalette paleta = rotulo->palette();
        paleta.setColor(QPalette::WindowText, corRotulo);
        rotulo->setPalette(paleta);
    }
    for (QLineEdit *caixa : {ui->txta, ui->txtb, ui->txtP, ui->txtM, ui->txtRa, ui->txtRb,
             ui->txtMa, ui->txtMb, ui->txtVa, ui->txtVb}) {
        caixa->setFont(fonteDasCaixas);
        PintarTexto(caixa, corTexto);
    }
}

void frmPrincipal::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // Nothing activates a new window where no window manager runs, and without it the focus
    // never reaches txta.
    activateWindow();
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
    if (!lida.b || !lida.a || !lida.P || !lida.M)
        return;
    b = *lida.b;
    a = *lida.a;
    P = *lida.P;
    M = *lida.M;

    const std::optional<ResultadoViga> r = ResolverViga({a, b, P, M});
    if (!r)
        return;
    Ma = r->Ma;
    Mb = r->Mb;

    Escrever(ui->txtVa, r->Va);
    Escrever(ui->txtVb, r->Vb);
    Escrever(ui->txtRa, r->A);
    Escrever(ui->txtRb, r->B);
    Escrever(ui->txtMa, Ma);
    Escrever(ui->txtMb, Mb);
}

frmPrincipal::Leitura frmPrincipal::LerEntradas() const
{
    const QLocale formato = locale();
    return {LerNumero(ui->txtb->text(), formato), LerNumero(ui->txta->text(), formato),
        LerNumero(ui->txtP->text(), formato), LerNumero(ui->txtM->text(), formato)};
}

// A box shows its text in red while that text cannot be read, and txta and txtb both do while
// their sum is zero, so the user sees why the results have stopped following the typing.
void frmPrincipal::AssinalarIlegiveis(const Leitura &lida)
{
    const bool vaoNulo = lida.a && lida.b && VaoNulo(*lida.a, *lida.b);
    const auto assinalar = [](QLineEdit *caixa, bool ilegivel) {
        PintarTexto(caixa, ilegivel && !caixa->text().isEmpty() ? corIlegivel : corTexto);
    };
    assinalar(ui->txta, !lida.a || vaoNulo);
    assinalar(ui->txtb, !lida.b || vaoNulo);
    assinalar(ui->txtP, !lida.P);
    assinalar(ui->txtM, !lida.M);
}

void frmPrincipal::Escrever(QLineEdit *saida, float valor)
{
    MostrarInteiro(saida, FormatarSaida(valor, locale()), fonteDasCaixas);
}
