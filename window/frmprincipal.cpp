#include "frmprincipal.h"

#include "numeros.h"
#include "ui_frmprincipal.h"
#include "viga.h"

namespace {

const QColor corTexto(0, 0, 255);
const QColor corIlegivel(255, 0, 0);

void PintarTexto(QLineEdit *caixa, const QColor &cor)
{
    // Only on a change: setting a palette repolishes the widget.
    if (caixa->palette().color(QPalette::Text) == cor)
        return;
    QPalette paleta = caixa->palette();
    paleta.setColor(QPalette::Text, cor);
    caixa->setPalette(paleta);
}

} // namespace

frmPrincipal::frmPrincipal(QWidget *parent) : QWidget(parent), ui(new Ui::frmPrincipal)
{
    ui->setupUi(this);

    for (QLineEdit *caixa : {ui->txta, ui->txtb, ui->txtP, ui->txtM, ui->txtRa, ui->txtRb,
             ui->txtMa, ui->txtMb, ui->txtVa, ui->txtVb})
        PintarTexto(caixa, corTexto);

    for (QLineEdit *entrada : {ui->txta, ui->txtb, ui->txtP, ui->txtM})
        connect(entrada, &QLineEdit::textChanged, this, &frmPrincipal::AoEditarEntrada);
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

    const QLocale formato = locale();
    ui->txtVa->setText(FormatarSaida(r->Va, formato));
    ui->txtVb->setText(FormatarSaida(r->Vb, formato));
    ui->txtRa->setText(FormatarSaida(r->A, formato));
    ui->txtRb->setText(FormatarSaida(r->B, formato));
    ui->txtMa->setText(FormatarSaida(Ma, formato));
    ui->txtMb->setText(FormatarSaida(Mb, formato));
}

frmPrincipal::~frmPrincipal() = default;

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
