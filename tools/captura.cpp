// Saves a picture of the window, filled with an example, for the README.
// Usage: captura OUT.png  (run under X; QT_SCALE_FACTOR=2 gives a high-density picture)

#include "frmprincipal.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        qCritical("usage: %s OUT.png", argv[0]);
        return 2;
    }
    frmPrincipal janela;
    janela.show();
    if (!QTest::qWaitForWindowExposed(&janela))
        return 1;
    const QStringList nomes{"txta", "txtb", "txtP", "txtM"};
    const QStringList exemplo{"2", "3", "10", "5"};
    for (qsizetype i = 0; i < nomes.size(); ++i)
        QTest::keyClicks(janela.findChild<QLineEdit *>(nomes[i]), exemplo[i]);
    return janela.grab().save(argv[1]) ? 0 : 1;
}
