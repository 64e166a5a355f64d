// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QString>

// An icon drawn once per size, each drawing a PNG file that is read only when a pixmap needs
// it: listing the sizes costs nothing, and asking for one size reads that one file. Sizes are
// picked and scaled as in a QIcon built with addFile. What is read is not kept: a window's
// icon is read when it is handed to the window system, which keeps its own copy.
class MotorPreguicoso : public QIconEngine
{
public:
    struct Desenho
    {
        int lado;
        QString arquivo;
    };

    // The drawings in the order availableSizes lists them.
    explicit MotorPreguicoso(QList<Desenho> desenhos);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QIconEngine *clone() const override;

private:
    // The smallest drawing whose area reaches the size's, or else the largest.
    const Desenho *MelhorPara(const QSize &size) const;

    QList<Desenho> desenhos;
};
