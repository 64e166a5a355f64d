// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "aparencia.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cmath>

namespace {

constexpr double contrasteDoTexto = 4.5;

double Luminancia(const QColor &cor)
{
    const auto linear
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = cor.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
        + 0.0722 * linear(rgb.blueF());
}

// The selection's background moved away from its text, in the same hue, until they contrast.
QColor SelecaoLegivel(QColor fundo, const QColor &texto)
{
    const bool textoClaro = Contraste(texto, Qt::black) > Contraste(texto, Qt::white);
    for (int passo = 0; passo < 64 && Contraste(fundo, texto) < contrasteDoTexto; ++passo)
        fundo = textoClaro ? fundo.darker(110) : fundo.lighter(110);
    return Contraste(fundo, texto) < contrasteDoTexto ? QColor(textoClaro ? Qt::black : Qt::white)
                                                      : fundo;
}

// Sets the window's palette anew from the desktop's each time the desktop's changes.
class SeguidorDaPaleta : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::ApplicationPaletteChange) {
            auto *janela = static_cast<QWidget *>(objeto);
            janela->setPalette(PaletaDaJanela(QApplication::palette(janela)));
        }
        return false;
    }
};

} // namespace

double Contraste(const QColor &uma, const QColor &outra)
{
    const double a = Luminancia(uma);
    const double b = Luminancia(outra);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QPalette PaletaDaJanela(const QPalette &sistema)
{
    // The colours of Qt's light Fusion palette, which the form was laid out against.
    const QColor janela(239, 239, 239);
    QPalette paleta(Qt::black, janela, Qt::white, QColor(159, 159, 159), QColor(184, 184, 184),
        Qt::black, Qt::white, Qt::white, janela);
    paleta.setColor(QPalette::Midlight, QColor(202, 202, 202));
    paleta.setColor(QPalette::Shadow, QColor(118, 118, 118));
    paleta.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    paleta.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    paleta.setColor(QPalette::ToolTipText, Qt::black);
    paleta.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    paleta.setColor(QPalette::Link, Qt::blue);
    paleta.setColor(QPalette::LinkVisited, Qt::magenta);
    for (const QPalette::ColorRole papel :
        {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
        paleta.setColor(QPalette::Disabled, papel, QColor(190, 190, 190));
    paleta.setColor(QPalette::Disabled, QPalette::Base, janela);

    for (const QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
        const QColor texto = sistema.color(grupo, QPalette::HighlightedText);
        paleta.setColor(grupo, QPalette::HighlightedText, texto);
        paleta.setColor(grupo, QPalette::Highlight,
            SelecaoLegivel(sistema.color(grupo, QPalette::Highlight), texto));
    }
    paleta.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    paleta.setColor(QPalette::Disabled, QPalette::HighlightedText, Qt::white);
    return paleta;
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

void AdotarAparenciaPropria(QWidget *janela)
{
    janela->setPalette(PaletaDaJanela(QApplication::palette(janela)));
    janela->setFont(FonteDaJanela());
    janela->installEventFilter(new SeguidorDaPaleta(janela));
}
