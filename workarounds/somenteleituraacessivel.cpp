// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "somenteleituraacessivel.h"

#include "unidadesdotexto.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

#if QT_VERSION < QT_VERSION_CHECK(6, 12, 0)
namespace {

// A text box as assistive technology sees it: a text it can read, select and copy and, while the
// box is not read-only, edit.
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
    QString textAtOffset(
        int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const override;
    QString textBeforeOffset(
        int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const override;
    QString textAfterOffset(
        int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const override;

    void deleteText(int inicio, int fim) override;
    void insertText(int posicao, const QString &texto) override;
    void replaceText(int inicio, int fim, const QString &texto) override;

private:
    QLineEdit *caixa() const;
    // Every change goes through here, refused as typing is while the box is read-only.
    void Substituir(const QString &texto);
};

// The role stays EditableText even while the box is read-only; state() and interface_cast() tell
// the two modes apart.
CaixaAcessivel::CaixaAcessivel(QLineEdit *caixa)
    : QAccessibleWidget(caixa, QAccessible::EditableText)
{ }

QLineEdit *CaixaAcessivel::caixa() const
{
    // The cast holds because the constructor takes nothing but a QLineEdit.
    return static_cast<QLineEdit *>(widget());
}

void *CaixaAcessivel::interface_cast(QAccessible::InterfaceType tipo)
{
    // The cast is needed before the pointer becomes void: with several base classes, a bare this
    // would not point at the text interface's part of the object.
    if (tipo == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    // Judged at each request, so editing is offered or withheld as the box stands now. A read-only
    // box falls through to QAccessibleWidget, which has no editing interface to give.
    if (tipo == QAccessible::EditableTextInterface && !caixa()->isReadOnly())
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(tipo);
}

QAccessible::State CaixaAcessivel::state() const
{
    QAccessible::State estado = QAccessibleWidget::state();
    // Both flags are written over the base's answer, as exact opposites, so a tool never sees a
    // box that is both or neither.
    estado.readOnly = caixa()->isReadOnly();
    estado.editable = !estado.readOnly;
    estado.selectableText = true;
    return estado;
}

QString CaixaAcessivel::text(QAccessible::Text tipo) const
{
    if (tipo == QAccessible::Value)
        return caixa()->text();
    return QAccessibleWidget::text(tipo);
}

// The AT-SPI bridge falls back to this for an object without editable text.
void CaixaAcessivel::setText(QAccessible::Text tipo, const QString &texto)
{
    if (tipo == QAccessible::Value)
        Substituir(texto);
    else
        QAccessibleWidget::setText(tipo, texto);
}

void CaixaAcessivel::Substituir(const QString &texto)
{
    // Withholding the editing interface is not enough, since setText() also leads here and is open
    // to a read-only box.
    if (caixa()->isReadOnly())
        return;
    // The validator takes its text by reference and may rewrite it, so it works on a copy, and
    // what it leaves there is what the box receives.
    QString novo = texto;
    int posicao = 0;
    // Intermediate is refused along with Invalid, because the text arrives whole and no further
    // typing is expected to complete it. Without a validator any text passes.
    if (caixa()->validator()
        && caixa()->validator()->validate(novo, posicao) != QValidator::Acceptable)
        return;
    // QLineEdit::setText also drops the selection, clears the undo history and moves the cursor to
    // the end, even for a change of one character.
    caixa()->setText(novo);
}

QString CaixaAcessivel::text(int inicio, int fim) const
{
    // An inverted range must stop here: in "1234", 3 to 2 would ask mid for a length of -1, which
    // means all the rest, and give "4".
    if (inicio > fim)
        return {};
    return caixa()->text().mid(inicio, fim - inicio);
}

int CaixaAcessivel::characterCount() const
{
    return int(caixa()->text().size());
}

// Only the cursor's rectangle is public, so each character is placed by its advance from the
// cursor, where the box last painted it (Qt's own interface ignores the scrolling that right
// alignment is); the boxes hold one left-to-right run of digits and signs.
QRect CaixaAcessivel::characterRect(int posicao) const
{
    const QString texto = caixa()->text();
    // The position after the last character is a valid cursor place but holds no character, so it
    // too gets an empty rectangle.
    if (posicao < 0 || posicao >= texto.size())
        return {};
    const QRect cursor = caixa()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics medidas(caixa()->font());
    // The middle of the cursor's rectangle stands for the cursor's place. With digits 8 pixels
    // wide in "1234" and the cursor after the third at x = 100, the character at 1 starts at 100 +
    // 8 - 24 = 84.
    const int x = cursor.center().x() + medidas.horizontalAdvance(texto.left(posicao))
        - medidas.horizontalAdvance(texto.left(caixa()->cursorPosition()));
    const QRect local(
        x, cursor.top(), medidas.horizontalAdvance(texto.at(posicao)), cursor.height());
    // Callers expect screen coordinates, so the corner is mapped; the size needs no change.
    return {caixa()->mapToGlobal(local.topLeft()), local.size()};
}

int CaixaAcessivel::offsetAtPoint(const QPoint &ponto) const
{
    // The point arrives in screen coordinates, the reverse of characterRect(), and
    // cursorPositionAt wants the box's own.
    return caixa()->cursorPositionAt(caixa()->mapFromGlobal(ponto));
}

int CaixaAcessivel::cursorPosition() const
{
    return caixa()->cursorPosition();
}

void CaixaAcessivel::setCursorPosition(int posicao)
{
    caixa()->setCursorPosition(posicao);
}

int CaixaAcessivel::selectionCount() const
{
    // A line edit holds one selection at most, which is why the methods below accept no index but
    // 0.
    return caixa()->hasSelectedText() ? 1 : 0;
}

void CaixaAcessivel::selection(int indice, int *inicio, int *fim) const
{
    *inicio = *fim = 0;
    // The outputs are already zeroed, so a wrong index or no selection reads as the empty range 0
    // to 0.
    if (indice != 0 || !caixa()->hasSelectedText())
        return;
    *inicio = caixa()->selectionStart();
    *fim = caixa()->selectionEnd();
}

void CaixaAcessivel::addSelection(int inicio, int fim)
{
    // With room for a single selection, adding one replaces whatever was selected.
    setSelection(0, inicio, fim);
}

void CaixaAcessivel::removeSelection(int indice)
{
    if (indice == 0)
        caixa()->deselect();
}

void CaixaAcessivel::setSelection(int indice, int inicio, int fim)
{
    // QLineEdit takes a start and a length: 2 to 5 becomes start 2, length 3. An inverted range
    // gives a negative length, which selects leftwards from inicio.
    if (indice == 0)
        caixa()->setSelection(inicio, fim - inicio);
}

void CaixaAcessivel::scrollToSubstring(int inicio, int fim)
{
    // QLineEdit has no public call to scroll, but it keeps its cursor in view. The order matters:
    // the cursor ends at inicio, and any selection is lost on the way.
    caixa()->setCursorPosition(fim);
    caixa()->setCursorPosition(inicio);
}

QString CaixaAcessivel::attributes(int posicao, int *inicio, int *fim) const
{
    *inicio = *fim = posicao;
    return {};
}

// This and the two methods below differ only in the helper they call; each passes the box's text
// as it is at the call, so no copy can go stale.
QString CaixaAcessivel::textAtOffset(
    int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const
{
    return TextoNaFronteira(caixa()->text(), posicao, tipo, inicio, fim);
}

QString CaixaAcessivel::textBeforeOffset(
    int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const
{
    return TextoAntesDaFronteira(caixa()->text(), posicao, tipo, inicio, fim);
}

QString CaixaAcessivel::textAfterOffset(
    int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const
{
    return TextoDepoisDaFronteira(caixa()->text(), posicao, tipo, inicio, fim);
}

// An assistive tool's offsets are clamped to the text: QString::insert past the end would pad
// the number with blanks.
void CaixaAcessivel::deleteText(int inicio, int fim)
{
    replaceText(inicio, fim, {});
}

void CaixaAcessivel::insertText(int posicao, const QString &texto)
{
    // An insertion is the replacement of an empty range, so it shares the clamping and the checks
    // of replaceText().
    replaceText(posicao, posicao, texto);
}

void CaixaAcessivel::replaceText(int inicio, int fim, const QString &texto)
{
    const int tamanho = int(caixa()->text().size());
    // inicio is clamped first because it is then the lower bound for fim. In a text of 4
    // characters, 2 to 9 becomes 2 to 4, and 6 to 3 becomes 4 to 4, an insertion at the end.
    inicio = std::clamp(inicio, 0, tamanho);
    fim = std::clamp(fim, inicio, tamanho);
    // text() returns a copy, so the edit touches the box only if Substituir accepts the whole
    // result; a refused one leaves the old text as it was.
    Substituir(caixa()->text().replace(inicio, fim - inicio, texto));
}

} // namespace
#endif

QAccessibleInterface *InterfaceDaCaixa(QLineEdit *caixa)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 12, 0)
    // A new interface on each call, handed to the caller; from Qt 6.12 on the class above is not
    // compiled and the answer is null.
    return new CaixaAcessivel(caixa);
#else
    Q_UNUSED(caixa);
    return nullptr;
#endif
}
