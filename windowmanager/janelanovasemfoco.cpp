// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "janelanovasemfoco.h"

#include <QWidget>

void PedirFoco(QWidget *janela)
{
    janela->activateWindow();
}
