// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "janelacomopreenchimento.h"

#include <QAccessibleWidget>

// Each call before Qt 6.12 makes a new interface, which passes to the caller; later versions get
// null.
QAccessibleInterface *InterfaceDaJanela(QWidget *janela)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 12, 0)
    return new QAccessibleWidget(janela, QAccessible::Window);
#else
    Q_UNUSED(janela);
    return nullptr;
#endif
}
