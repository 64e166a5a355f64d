// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
