// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "icone.h"

#include "ladosdoicone.h"

#include <QString>

QIcon IconeDoPrograma()
{
    // One drawing per size: a small icon scaled down from a large one loses its lines.
    QIcon icone;
    for (const int lado : ladosDoIcone)
        icone.addFile(
            QStringLiteral(":/icones/%1x%1/apps/io.github.vigabiapoiada.VigaBiapoiada.png")
                .arg(lado));
    return icone;
}
