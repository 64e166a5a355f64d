// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class frmPrincipalPiso;
}

// The floor the program is measured against: the window's own form with stock Qt widgets
// (its result boxes plain line edits), the window's palette and fonts, the red captions, black
// labels and blue box texts, and the figure. None of the program's work: nothing reads,
// computes, fits, cues, speaks to assistive technology or handles the desktop.
class JanelaPiso : public QWidget
{
public:
    JanelaPiso();
    ~JanelaPiso() override;

private:
    std::unique_ptr<Ui::frmPrincipalPiso> ui;
};
