// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmprincipal.h"
#include "traducoes.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

// The boxes' context menu, in a real window, in the language of the user's locale (LC_ALL and
// LANGUAGE, set by CTest), with the translations loaded as the program loads them at start.
class TstMenus : public QObject
{
    Q_OBJECT

private slots:
    void menuNoIdioma();
    void menuPeloTeclado_data();
    void menuPeloTeclado();
};

void TstMenus::menuNoIdioma()
{
    // Undo, Redo, Cut, Copy, Paste, Delete and Select All, as Qt's translations give them.
    const QMap<QString, QStringList> esperados{
        {"C", {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}},
        {"pt_BR",
            {"&Desfazer", "&Refazer", "Recor&tar", "&Copiar", "C&olar", "Excluir",
                "Selecionar tudo"}},
        {"pt_PT",
            {"&Desfazer", "&Refazer", "Cor&tar", "&Copiar", "Co&lar", "Apagar",
                "Seleccionar Tudo"}},
    };
    const QString idioma = QLocale().name();
    QVERIFY2(esperados.contains(idioma), qPrintable("no words for the locale " + idioma));

    CarregarTraducoes(QLocale());
    frmPrincipal janela;
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    for (auto *caixa : janela.findChildren<QLineEdit *>()) {
        const std::unique_ptr<QMenu> menu(caixa->createStandardContextMenu());
        QStringList palavras;
        for (const QAction *acao : menu->actions()) {
            if (!acao->isSeparator())
                palavras << acao->text().section('\t', 0, 0);
        }
        // A read-only box offers only Copy and Select All.
        const QStringList &todas = esperados[idioma];
        const QStringList oferecidas
            = caixa->isReadOnly() ? QStringList{todas[3], todas[6]} : todas;
        QVERIFY2(palavras == oferecidas,
            qPrintable(caixa->objectName() + ": " + palavras.join(", ")
                + " (Qt's translations come with qt6-translations-l10n)"));
    }
}

// Shift+F10, typed through the window as the platform delivers it, opens the focused box's
// menu, as the Menu key does, on an input and on a result alike.
void TstMenus::menuPeloTeclado_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::newRow("input") << "txtM";
    QTest::newRow("result") << "txtRa";
}

void TstMenus::menuPeloTeclado()
{
    QFETCH(QString, caixa);

    frmPrincipal janela;
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    auto *alvo = janela.findChild<QLineEdit *>(caixa);
    alvo->setFocus();
    QTRY_VERIFY(alvo->hasFocus());
    QVERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(janela.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    QApplication::activePopupWidget()->close();
    // The key typed nothing.
    QCOMPARE(alvo->text(), QString());
}

QTEST_MAIN(TstMenus)
#include "tst_menus.moc"
