// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QLineEdit>

// A read-only result box that shows its text whole: a text wider than the box is drawn smaller,
// in quarter points down to 6 pt, so that its sign and leading digits never scroll out of sight.
// The font it is given (setFont) is its base font, the size it returns to when a text fits.
class CaixaResultado : public QLineEdit
{
    Q_OBJECT

public:
    explicit CaixaResultado(QWidget *parent = nullptr);

    // Shows the text, fitted to the box.
    void Mostrar(const QString &texto);

    // The width the box gives its text without scrolling, in pixels.
    int LarguraUtil() const { return larguraUtil; }

protected:
    void changeEvent(QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    struct Ajuste
    {
        qreal tamanho;
        bool cabe;
    };

    Ajuste MedirAjuste(const QString &texto) const;
    bool AplicarAjuste(const QString &texto);
    void MedirLargura();
    void Reajustar();

    QFont fonteBase;
    QFontMetricsF medidasBase;
    QFont fonteAplicada;
    int larguraUtil = 0;
    bool ajustando = false;
};
