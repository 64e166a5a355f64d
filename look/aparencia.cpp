// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "aparencia.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <optional>

namespace {

constexpr double contrasteDoTexto = 4.5;
// A focus frame, as any part of a control one must see.
constexpr double contrasteDoQuadro = 3;

double Luminancia(const QColor &cor)
{
    const auto linear
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = cor.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
        + 0.0722 * linear(rgb.blueF());
}

// The selection's colour, in the same hue as the desktop's, as near it as reads: its text on it at
// 4.5:1, and it at 3:1 on the window, since the focused box's frame is drawn in it (a
// high-contrast scheme's yellow left the frame at 1.07:1 on white). Darkened or lightened first,
// as the desktop's scheme would; paler or deeper where that is not enough; grey at last.
QColor SelecaoLegivel(const QColor &desktop, const QColor &texto, const QColor &janela)
{
    const auto legivel = [&](const QColor &c) {
        return Contraste(c, texto) >= contrasteDoTexto && Contraste(c, janela) >= contrasteDoQuadro;
    };
    if (legivel(desktop))
        return desktop;
    // The colour nearest the desktop's along one scale (0 to 255) that reads, if any.
    const auto maisPerto = [&](int partida, const auto &cor) -> std::optional<QColor> {
        for (int passo = 1; passo <= 255; ++passo) {
            for (const int nivel : {partida - passo, partida + passo}) {
                if (nivel >= 0 && nivel <= 255 && legivel(cor(nivel)))
                    return cor(nivel);
            }
        }
        return std::nullopt;
    };
    const QColor hsv = desktop.toHsv();
    const QColor hsl = desktop.toHsl();
    if (const auto porValor = maisPerto(hsv.value(),
            [&](int v) { return QColor::fromHsv(hsv.hsvHue(), hsv.hsvSaturation(), v).toRgb(); }))
        return *porValor;
    if (const auto porLuz = maisPerto(hsl.lightness(),
            [&](int l) { return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), l).toRgb(); }))
        return *porLuz;
    if (const auto cinza
        = maisPerto(hsv.value(), [](int v) { return QColor::fromHsv(0, 0, v).toRgb(); }))
        return *cinza;
    return Qt::black;
}

} // namespace

double Contraste(const QColor &uma, const QColor &outra)
{
    const double a = Luminancia(uma);
    const double b = Luminancia(outra);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QPalette PaletaDaJanela(const QPalette &sistema)
{
    // A light grey window with white boxes, which the form's colours were chosen against. Not
    // Fusion's standard palette: from Qt 6.4 that turns dark with the desktop's theme (GTK's
    // Adwaita:dark through Qt's gtk3 platform theme).
    const QColor cinza(239, 239, 239);
    QPalette paleta(cinza, cinza);
    paleta.setColor(QPalette::Base, Qt::white);
    for (const QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
        const QColor texto = sistema.color(grupo, QPalette::HighlightedText);
        paleta.setColor(grupo, QPalette::HighlightedText, texto);
        paleta.setColor(grupo, QPalette::Highlight,
            SelecaoLegivel(sistema.color(grupo, QPalette::Highlight), texto, cinza));
    }
    return paleta;
}

QFont FonteDasCaixas()
{
    QFont fonte;
    fonte.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    fonte.setPointSizeF(9.75);
    fonte.setWeight(QFont::Normal);
    return fonte;
}

QFont FonteDaJanela()
{
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setPixelSize(11);
    fonte.setWeight(QFont::Normal);
    // Every other property Qt's default rather than the desktop's, the boxes' fonts included,
    // which take what they do not set from this one.
    fonte.setResolveMask(QFont::AllPropertiesResolved);
    return fonte;
}

void PintarTexto(QLineEdit *caixa, const QColor &cor)
{
    // Qt resolves a palette in full before it finds it unchanged: for the ten boxes every edit
    // colours, a twentieth of a painted edit.
    if (caixa->palette().color(QPalette::Text) == cor)
        return;
    QPalette paleta = caixa->palette();
    paleta.setColor(QPalette::Text, cor);
    caixa->setPalette(paleta);
}

// A group box hands its palette down to its children: the captions turn red, and every label
// is set back to black.
void ConfigurarAparencia(QWidget *formulario)
{
    for (QGroupBox *grupo : formulario->findChildren<QGroupBox *>()) {
        QPalette paleta = grupo->palette();
        paleta.setColor(QPalette::WindowText, QColor(255, 0, 0));
        grupo->setPalette(paleta);
    }
    for (QLabel *rotulo : formulario->findChildren<QLabel *>()) {
        QPalette paleta = rotulo->palette();
        paleta.setColor(QPalette::WindowText, QColor(0, 0, 0));
        rotulo->setPalette(paleta);
    }
    const QFont fonte = FonteDasCaixas();
    for (QLineEdit *caixa : formulario->findChildren<QLineEdit *>()) {
        caixa->setFont(fonte);
        PintarTexto(caixa, corDosTextos);
    }
}
