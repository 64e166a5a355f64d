// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// The floor's form is the window's, compiled again: its four input boxes are plain line edits.
using CaixaEntrada = QLineEdit;
