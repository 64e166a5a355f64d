// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QWidget;

// Qt reports a plain top-level QWidget as a client area (AT-SPI's filler), not as a window.
// Qt's widget factory gives a QWidget its interface's default role, Client, whether or not it is
// a window. Seen on Qt 6.4.2, 6.8.2 and 6.11.2, all checked, by tst_acessibilidade's papeis and
// tst_atspi with this compiled out; the fence keeps it on up to 6.11.
// The top-level window's interface, as a window (AT-SPI's frame); none, leaving it to Qt, where
// the fence ends.
QAccessibleInterface *InterfaceDaJanela(QWidget *janela);
