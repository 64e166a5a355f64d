// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Installs, once, what the window shows to assistive technology beyond Qt's defaults: the figure
// as an image and, where Qt errs (workarounds/), the window as a frame and text boxes whose
// read-only state holds for assistive technology too.
void InstalarAcessibilidade();
