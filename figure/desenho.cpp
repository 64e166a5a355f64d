// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desenho.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <variant>

namespace {

// Strokes are one pixel wide and include both end points; corners and end points are pixels.
struct Linha
{
    QPoint de, ate;
};

// A closed outline through its corner pixels, filled or not.
struct Contorno
{
    QPolygon cantos;
    bool cheio;
};

// From inicio by extensao degrees (counter-clockwise from 3 o'clock; negative is clockwise)
// on the ellipse whose outer pixels are caixa's x to x + width and y to y + height.
struct Arco
{
    QRect caixa;
    int inicio, extensao;
};

// A filled area: exactly these pixels.
struct Faixa
{
    QRect area;
};

enum class Letra { Simbolo, Titulo };

// Text with the left end of its baseline at origem.
struct Rotulo
{
    QPoint origem;
    const char *texto;
    Letra letra;
};

using Primitiva = std::variant<Linha, Contorno, Arco, Faixa, Rotulo>;

// clang-format off
const Primitiva figura[] = {
    // Load P and moment M at the loaded point.
    Rotulo{{39, 13}, "P", Letra::Simbolo},
    Linha{{44, 16}, {44, 35}},
    Linha{{41, 31}, {44, 35}},
    Linha{{47, 31}, {44, 35}},
    Rotulo{{59, 23}, "M", Letra::Simbolo},
    Arco{{31, 25, 28, 22}, 80, -170},
    Linha{{45, 47}, {49, 44}},
    Linha{{45, 47}, {49, 50}},

    // Beam on its supports.
    Linha{{18, 36}, {99, 36}},
    Contorno{{{18, 37}, {14, 48}, {23, 48}}, false},
    Contorno{{{99, 37}, {95, 49}, {104, 49}}, false},

    // Dimension line, broken for a and b, with a slash at each reference line.
    Linha{{15, 59}, {23, 59}},
    Linha{{34, 59}, {66, 59}},
    Linha{{78, 59}, {103, 59}},
    Linha{{16, 61}, {20, 57}},
    Linha{{43, 61}, {47, 57}},
    Linha{{97, 61}, {101, 57}},
    Rotulo{{25, 63}, "a", Letra::Simbolo},
    Rotulo{{68, 65}, "b", Letra::Simbolo},

    // Reference lines at the supports and the loaded point.
    Linha{{18, 52}, {18, 182}},
    Linha{{45, 55}, {45, 200}},
    Linha{{99, 52}, {99, 196}},

    // Reactions A and B, pointing up.
    Faixa{{17, 65, 2, 25}},
    Contorno{{{17, 65}, {18, 65}, {21, 71}, {14, 71}}, true},
    Rotulo{{3, 92}, "A", Letra::Simbolo},
    Faixa{{98, 65, 2, 25}},
    Contorno{{{98, 65}, {99, 65}, {102, 71}, {95, 71}}, true},
    Rotulo{{104, 89}, "B", Letra::Simbolo},

    // Bending moment: sagging, drawn below its base line, with the jump M at the loaded point.
    Rotulo{{49, 90}, "Moment", Letra::Titulo},
    Linha{{18, 99}, {100, 99}},
    Linha{{18, 99}, {45, 114}},
    Linha{{45, 135}, {99, 99}},
    Linha{{52, 113}, {56, 113}},
    Linha{{54, 111}, {54, 115}},
    Rotulo{{23, 129}, "Ma", Letra::Simbolo},
    Rotulo{{49, 149}, "Mb", Letra::Simbolo},

    // Shear: Va positive above the base line, Vb negative below it.
    Rotulo{{52, 171}, "Shear", Letra::Titulo},
    Contorno{{{18, 159}, {45, 159}, {45, 177}, {18, 177}}, false},
    Linha{{29, 167}, {33, 167}},
    Linha{{31, 165}, {31, 169}},
    Linha{{18, 177}, {99, 177}},
    Contorno{{{45, 177}, {99, 177}, {99, 192}, {45, 192}}, false},
    Linha{{69, 184}, {70, 184}},
    Rotulo{{5, 196}, "Va", Letra::Simbolo},
    Rotulo{{90, 210}, "Vb", Letra::Simbolo},
};
// clang-format on

// DejaVu Sans Book at a cap height of 9 pixels; the diagram titles are narrowed to fit
// between the reference lines. Without antialiasing, so the figure stays two-coloured.
QFont Fonte(Letra letra)
{
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setStyleName(QStringLiteral("Book"));
    fonte.setPixelSize(12);
    fonte.setStretch(letra == Letra::Titulo ? 75 : 100);
    fonte.setHintingPreference(QFont::PreferFullHinting);
    fonte.setStyleStrategy(QFont::NoAntialias);
    return fonte;
}

template<class... F> struct Casos : F...
{
    using F::operator()...;
};
// C++20 deduces this from an aggregate; clang (and so clang-tidy) before 17 needs the guide.
template<class... F> Casos(F...) -> Casos<F...>;

// The pen of the one-pixel strokes. At a whole density a stroke covers that many device
// pixels; at a fractional one (1.25, 1.5...) a scaled stroke would cover one or two by where it
// falls, so it is drawn that many whole device pixels wide, the same everywhere.
QPen Caneta(qreal densidade)
{
    if (densidade == std::floor(densidade))
        return {Qt::black, 1};
    QPen caneta(Qt::black, std::floor(densidade));
    caneta.setCosmetic(true);
    return caneta;
}

// A filled area at a fractional density: its device pixels from the nearest edge, as many
// as its size allows, so that equal areas are equally wide wherever they fall.
QRectF EmPixelsInteiros(const QRect &area, const QTransform &dispositivo)
{
    const QRectF exata = dispositivo.mapRect(QRectF(area));
    const QRectF inteira(std::round(exata.left()), std::round(exata.top()),
        std::floor(exata.width()), std::floor(exata.height()));
    return dispositivo.inverted().mapRect(inteira);
}

} // namespace

void DesenharViga(QPainter &pintor)
{
    // Unscaled, Qt sets the pixel right of and below a stroke's coordinate; scaled (a higher
    // density) it centres the stroke on it, so half a pixel puts strokes on the same pixels.
    const QTransform dispositivo = pintor.deviceTransform();
    const bool escalado = dispositivo.type() > QTransform::TxTranslate;
    const qreal densidade = dispositivo.m11();
    const bool fracionaria = densidade != std::floor(densidade);
    const qreal meio = escalado ? 0.5 : 0.0;
    const QFont simbolo = Fonte(Letra::Simbolo);
    const QFont titulo = Fonte(Letra::Titulo);

    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setPen(Caneta(densidade));

    const auto tracar = [&](auto desenhar) {
        pintor.save();
        pintor.translate(meio, meio);
        desenhar();
        pintor.restore();
    };
    const Casos desenhar{
        [&](const Linha &l) { tracar([&] { pintor.drawLine(l.de, l.ate); }); },
        [&](const Contorno &c) {
            tracar([&] {
                // A brush alone leaves out the outline's right and bottom pixels, and a
                // polygon's outline leaves out some corners; lines include both ends.
                if (c.cheio) {
                    pintor.save();
                    pintor.setPen(Qt::NoPen);
                    pintor.setBrush(Qt::black);
                    pintor.drawPolygon(c.cantos);
                    pintor.restore();
                }
                for (qsizetype i = 0; i < c.cantos.size(); ++i)
                    pintor.drawLine(c.cantos[i], c.cantos[(i + 1) % c.cantos.size()]);
            });
        },
        [&](const Arco &a) {
            tracar([&] { pintor.drawArc(a.caixa, a.inicio * 16, a.extensao * 16); });
        },
        [&](const Faixa &f) {
            if (fracionaria)
                pintor.fillRect(EmPixelsInteiros(f.area, dispositivo), Qt::black);
            else
                pintor.fillRect(f.area, Qt::black);
        },
        [&](const Rotulo &r) {
            pintor.setFont(r.letra == Letra::Titulo ? titulo : simbolo);
            pintor.drawText(r.origem, QString::fromLatin1(r.texto));
        },
    };
    for (const Primitiva &p : figura)
        std::visit(desenhar, p);

    pintor.restore();
}
