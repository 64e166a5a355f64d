// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// The floor's form is the window's, compiled again: its six result boxes are plain line edits.
using CaixaResultado = QLineEdit;
