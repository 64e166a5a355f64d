// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLineEdit>

#include <optional>

// A read-only result box that shows its text whole: a text wider than the box is drawn smaller,
// in quarter points down to 6 pt, so that its sign and leading digits never scroll out of sight.
// A text too long even then shows its leading digits and an ellipsis, and whole in its tooltip;
// selecting and copying still take the whole text.
// The font it is given (setFont) is its base font, the size it returns to when a text fits.
// The width its text may take is measured again only when it can have changed (a new size,
// style, font or screen density), once there is a text to fit.
class CaixaResultado : public QLineEdit
{
    Q_OBJECT

public:
    explicit CaixaResultado(QWidget *parent = nullptr);

    // Shows the text, fitted to the box.
    void Mostrar(const QString &texto);

    // What the tooltip says of the box, under the whole text of a result cut short.
    void Explicar(const QString &texto);

    // The widest text, in pixels, that the box shows without scrolling, as measured at its base
    // size.
    int LarguraUtil() const;

    // What the box draws: its text, or when that does not fit, its start and an ellipsis.
    QString TextoVisivel() const;

protected:
    void changeEvent(QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;

private:
    struct Ajuste
    {
        qreal tamanho;
        bool cabe;
    };

    Ajuste MedirAjuste(const QString &texto) const;
    std::optional<qreal> SomaDosAvancos(const QString &texto) const;
    bool Cabe(const QFontMetricsF &medidas, const QString &texto) const;
    bool AplicarAjuste(const QString &texto);
    int MedirLargura() const;
    void Remedir();
    void Reajustar();
    void AoTrocarDeTela();
    void AssinalarCorte(bool cabe);
    void AtualizarDica();
    void PintarCortado();
    void Vestir(QLineEdit &linha, QFont fonte) const;

    QFont fonteBase;
    QFont fonteAplicada;
    QString explicacao;
    mutable int larguraUtil = 0;
    mutable bool larguraMedida = false;
    // The base font's advance of each character measured, none where no face has it. The font
    // takes longer to answer for a character of a fallback face (Arabic-Indic digits) than Qt
    // takes to shape the whole text, and a painted edit in Arabic missed its goal for it.
    mutable QHash<QChar, std::optional<qreal>> avancos;
    bool ajustando = false;
    bool cortado = false;
};
