// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The window's icon: the program's own drawing at each side a title bar or task bar asks for,
// from the program's resources.
QIcon IconeDoPrograma();
