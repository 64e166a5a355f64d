// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// Tells assistive technology what the window just did. Qt before 6.8 has no announcement
// event, so there the window's description says it, which Qt reports on every change, until
// EsquecerAnuncio, when the results it spoke of are written again.
// The description's way seen on Qt 6.4.2, the only Qt checked; 6.8's event is used unchecked.
void Anunciar(QWidget *janela, const QString &texto);
void EsquecerAnuncio(QWidget *janela);
