// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "motorpreguicoso.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <utility>

namespace {

QPixmap LerPng(const QString &caminho)
{
    // A file that fails to open or decode gives a null pixmap, by which pixmap() knows to try
    // another drawing.
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    // The format is known: guessing it would load and ask every image-format plugin.
    QImageReader leitor(&arquivo, "png");
    leitor.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(leitor.read());
}

QSize NoMaximo(const QSize &tamanho, const QSize &maximo)
{
    // Shrinks but does not enlarge: 48x48 within 32x20 gives 20x20, while 16x16 within 32x32 stays
    // 16x16.
    if (tamanho.width() <= maximo.width() && tamanho.height() <= maximo.height())
        return tamanho;
    return tamanho.scaled(maximo, Qt::KeepAspectRatio);
}

} // namespace

MotorPreguicoso::MotorPreguicoso(QList<Desenho> desenhos) : desenhos(std::move(desenhos)) { }

const MotorPreguicoso::Desenho *MotorPreguicoso::MelhorPara(const QSize &size) const
{
    // 64 bits, so that the product of two int sides cannot overflow.
    const qint64 area = qint64(size.width()) * size.height();
    const Desenho *melhor = nullptr;
    for (const Desenho &d : desenhos) {
        if (melhor == nullptr) {
            melhor = &d;
            continue;
        }
        const qint64 a = qint64(d.lado) * d.lado, b = qint64(melhor->lado) * melhor->lado;
        // For 24x24 (area 576) and sides 16, 32, 48: 16 is taken first; 32 replaces it, since 256
        // falls short and the larger wins; 48 does not replace 32, since both suffice and the
        // smaller wins.
        const bool ambosBastam = std::min(a, b) >= area;
        if (ambosBastam ? a < b : a > b)
            melhor = &d;
    }
    return melhor;
}

QPixmap MotorPreguicoso::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State)
{
    QPixmap imagem;
    // Each failed read removes that side from the list, so the loop ends with an image or an empty
    // list, which gives a null pixmap. The removed sides also vanish from availableSizes. The
    // lambda copies lado because melhor points into the list being changed.
    while (imagem.isNull()) {
        const Desenho *melhor = MelhorPara(size);
        if (melhor == nullptr)
            return {};
        imagem = LerPng(melhor->arquivo);
        // A file that cannot be read leaves the icon, as it does a QIcon.
        if (imagem.isNull())
            desenhos.removeIf([lado = melhor->lado](const Desenho &d) { return d.lado == lado; });
    }
    const QSize tamanho = NoMaximo(imagem.size(), size);
    if (imagem.size() != tamanho)
        imagem = imagem.scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The files hold only the normal look; the style derives the others from it and the
    // application's palette.
    if (mode != QIcon::Normal) {
        QStyleOption opcao;
        opcao.palette = QGuiApplication::palette();
        imagem = QApplication::style()->generatedIconPixmap(mode, imagem, &opcao);
    }
    return imagem;
}

void MotorPreguicoso::paint(
    QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // Asks for device pixels: a 16x16 rect at ratio 2 needs a 32x32 pixmap to stay sharp.
    const qreal escala = painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * escala, mode, state));
}

QSize MotorPreguicoso::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    // Answers from the declared side, without reading the file.
    const Desenho *melhor = MelhorPara(size);
    return melhor ? NoMaximo({melhor->lado, melhor->lado}, size) : QSize();
}

QList<QSize> MotorPreguicoso::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    // Every drawing is of the normal, off icon; the others are made from them.
    QList<QSize> tamanhos;
    if (mode == QIcon::Normal && state == QIcon::Off)
        for (const Desenho &d : desenhos)
            tamanhos.append({d.lado, d.lado});
    return tamanhos;
}

bool MotorPreguicoso::isNull()
{
    return desenhos.isEmpty();
}

QIconEngine *MotorPreguicoso::clone() const
{
    // The copy takes the list as it stands, without the drawings already found unreadable.
    return new MotorPreguicoso(*this);
}
