// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "unidadesdotexto.h"

namespace {

// Every answer of the three functions below leaves through here, so both offsets are written on
// every path.
QString Trecho(const QString &texto, int comeco, int final, int *inicio, int *fim)
{
    // An empty range counts as no unit: in an empty text even the whole text, 0 to 0, gives -1 for
    // both.
    if (comeco < 0 || final <= comeco || final > texto.size()) {
        *inicio = *fim = -1;
        return {};
    }
    *inicio = comeco;
    *fim = final;
    return texto.mid(comeco, final - comeco);
}

// The character that starts at the offset: one UTF-16 unit, two for a surrogate pair.
int FimDoCaractere(const QString &texto, int posicao)
{
    // The bound comes before the look at the next unit; a lone half of a pair counts as one
    // character.
    const bool par = posicao + 1 < texto.size() && texto[posicao].isHighSurrogate()
        && texto[posicao + 1].isLowSurrogate();
    return posicao + (par ? 2 : 1);
}

// Needs an offset of at least 1, which the caller checks. With one letter and a surrogate pair,
// offset 3 gives 1 and offset 1 gives 0.
int InicioDoCaractereAntes(const QString &texto, int posicao)
{
    const bool par = posicao >= 2 && texto[posicao - 1].isLowSurrogate()
        && texto[posicao - 2].isHighSurrogate();
    return posicao - (par ? 2 : 1);
}

int Tamanho(const QString &texto)
{
    return int(texto.size());
}

} // namespace

QString TextoNaFronteira(
    const QString &texto, int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim)
{
    // An offset of -1 means the end of the text.
    if (posicao == -1)
        posicao = Tamanho(texto);
    if (posicao < 0 || posicao > Tamanho(texto))
        return Trecho(texto, -1, -1, inicio, fim);
    // No character starts at the end, while the larger units still answer there.
    if (tipo == QAccessible::CharBoundary)
        return posicao == Tamanho(texto)
            ? Trecho(texto, -1, -1, inicio, fim)
            : Trecho(texto, posicao, FimDoCaractere(texto, posicao), inicio, fim);
    return Trecho(texto, 0, Tamanho(texto), inicio, fim);
}

QString TextoAntesDaFronteira(
    const QString &texto, int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim)
{
    if (posicao == -1)
        posicao = Tamanho(texto);
    // A larger unit is the whole text, so nothing lies before it.
    if (tipo != QAccessible::CharBoundary || posicao <= 0 || posicao > Tamanho(texto))
        return Trecho(texto, -1, -1, inicio, fim);
    return Trecho(texto, InicioDoCaractereAntes(texto, posicao), posicao, inicio, fim);
}

QString TextoDepoisDaFronteira(
    const QString &texto, int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim)
{
    if (posicao == -1)
        posicao = Tamanho(texto);
    if (tipo != QAccessible::CharBoundary || posicao < 0 || posicao >= Tamanho(texto))
        return Trecho(texto, -1, -1, inicio, fim);
    const int seguinte = FimDoCaractere(texto, posicao);
    // In "ab", offset 0 gives "b" from 1 to 2; offset 1 reaches the end and gives none.
    if (seguinte >= Tamanho(texto))
        return Trecho(texto, -1, -1, inicio, fim);
    return Trecho(texto, seguinte, FimDoCaractere(texto, seguinte), inicio, fim);
}
