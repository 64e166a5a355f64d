// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "anuncio.h"

#include <QAccessible>
#include <QWidget>

// Where the event exists the announcement leaves no state in the window; the description written
// otherwise stays until EsquecerAnuncio empties it.
void Anunciar(QWidget *janela, const QString &texto)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent anuncio(janela, texto);
    QAccessible::updateAccessibility(&anuncio);
#else
    janela->setAccessibleDescription(texto);
#endif
}

void EsquecerAnuncio(QWidget *janela)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // An already empty description is left alone, so repeated calls do not set it again.
    if (!janela->accessibleDescription().isEmpty())
        janela->setAccessibleDescription({});
#else
    Q_UNUSED(janela);
#endif
}
