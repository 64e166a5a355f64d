// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

// What assistive technology sees of a text box: a text it can read, select and copy and, while
// the box is not read-only, edit. Qt's own interface for line edits writes to a read-only box
// as well, and is fixed when first asked for, which for these boxes is before the form makes
// them read-only; this one asks the box on every call.
class CaixaAcessivel : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface
{
public:
    explicit CaixaAcessivel(QLineEdit *caixa);

    void *interface_cast(QAccessible::InterfaceType tipo) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text tipo) const override;
    void setText(QAccessible::Text tipo, const QString &texto) override;

    QString text(int inicio, int fim) const override;
    int characterCount() const override;
    QRect characterRect(int posicao) const override;
    int offsetAtPoint(const QPoint &ponto) const override;
    int cursorPosition() const override;
    void setCursorPosition(int posicao) override;
    int selectionCount() const override;
    void selection(int indice, int *inicio, int *fim) const override;
    void addSelection(int inicio, int fim) override;
    void removeSelection(int indice) override;
    void setSelection(int indice, int inicio, int fim) override;
    void scrollToSubstring(int inicio, int fim) override;
    QString attributes(int posicao, int *inicio, int *fim) const override;

    void deleteText(int inicio, int fim) override;
    void insertText(int posicao, const QString &texto) override;
    void replaceText(int inicio, int fim, const QString &texto) override;

private:
    QLineEdit *caixa() const;
    // Every change goes through here, refused as typing is while the box is read-only.
    void Substituir(const QString &texto);
};
