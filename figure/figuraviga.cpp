// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figuraviga.h"

#include "desenho.h"

#include <QPainter>

FiguraViga::FiguraViga(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // The figure is the only place that tells what the symbols and signs mean, so a screen
    // reader gets the same in words, in the user's language.
    setAccessibleName(tr("Beam figure"));
    setAccessibleDescription(
        tr("A simply supported beam on support A at the left and support B at the right. At the "
           "loaded point, at distance a from A and b from B, the force P points downward and the "
           "moment M turns clockwise. The reactions A and B point upward. Moment diagram: "
           "sagging moments are positive and drawn below the axis; Ma is the moment just left of "
           "the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, "
           "between A and the loaded point, is positive and drawn above the axis; Vb, between the "
           "loaded point and B, is negative and drawn below it."));
}

QSize FiguraViga::sizeHint() const
{
    return tamanhoDaFigura;
}

void FiguraViga::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    DesenharViga(pintor);
}
