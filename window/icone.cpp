// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "icone.h"

#include "ladosdoicone.h"
#include "motorpreguicoso.h"

#include <QString>

#include <utility>

QIcon IconeDoPrograma()
{
    // One drawing per size: a small icon scaled down from a large one loses its lines.
    QList<MotorPreguicoso::Desenho> desenhos;
    for (const int lado : ladosDoIcone)
        desenhos.append({lado,
            QStringLiteral(":/icones/%1x%1/apps/io.github.vigabiapoiada.VigaBiapoiada.png")
                .arg(lado)});
    // Each drawing is read when first drawn: offscreen, none ever is.
    return QIcon(new MotorPreguicoso(std::move(desenhos)));
}
