// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "acessibilidade.h"

#include "figuraviga.h"
#include "frmprincipal.h"
#include "janelacomopreenchimento.h"
#include "somenteleituraacessivel.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// Asked first for every class of an object, most derived first; nullptr leaves it to Qt.
QAccessibleInterface *Interface(const QString &, QObject *objeto)
{
    if (auto *janela = qobject_cast<frmPrincipal *>(objeto); janela && janela->isWindow())
        return InterfaceDaJanela(janela);
    // A drawing of the program's own: an image, whose description says what it shows.
    if (auto *figura = qobject_cast<FiguraViga *>(objeto))
        return new QAccessibleWidget(figura, QAccessible::Graphic);
    // Every box, of whatever class.
    if (auto *caixa = qobject_cast<QLineEdit *>(objeto))
        return InterfaceDaCaixa(caixa);
    return nullptr;
}

} // namespace

void InstalarAcessibilidade()
{
    // Qt ignores a factory it already has.
    QAccessible::installFactory(Interface);
}
