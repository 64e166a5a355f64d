#pragma once

#include <QWidget>

// The picture area: the beam figure at its natural size at the top-left, white elsewhere.
// It reads no data and takes no input, so it is painted only when exposed.
class FiguraViga : public QWidget
{
    Q_OBJECT

public:
    explicit FiguraViga(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
