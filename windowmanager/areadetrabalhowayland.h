// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

// What the window does on Qt's wayland platform. There the compositor decides the size of a
// maximised or fullscreen window, and xdg-shell binds the client to it: weston disconnects one
// that keeps a size of its own. So the window takes whatever size those states bring, with its
// form at the form's own size, centred on the window's background, and in every other state it
// takes the form's size again. Qt sizes a Wayland window within its minimum and maximum before
// the program hears of the new state, so the window has neither.
class AreaDeTrabalhoWayland : public QObject
{
public:
    // Before the window is first shown; the window's size then is the form's.
    explicit AreaDeTrabalhoWayland(QWidget *janela);

    // On every change of the window's size or state.
    void Acomodar();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The form's size again, unless the state gives the window one; whether it was asked for.
    bool Devolver(Qt::WindowStates estado);

    QWidget *janela;
    const QSize tamanhoDoFormulario;
    // How far the form's controls now sit from their places in the form.
    QPoint deslocamento;
};
