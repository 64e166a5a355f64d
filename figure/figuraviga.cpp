#include "figuraviga.h"

#include "desenho.h"

#include <QPainter>

FiguraViga::FiguraViga(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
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
