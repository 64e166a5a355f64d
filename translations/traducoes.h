// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLocale;

// Installs, for the language of idioma, Qt's own translations (the boxes' context menu, from
// Qt's translations folder) and the program's, built into it, in place of any loaded before.
// A language with neither keeps the English of the sources.
void CarregarTraducoes(const QLocale &idioma);
