// The floor of start-up: a bare window with ten line edits, the program's boxes without the
// rest of its window, its figure or its code.

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget janela;
    for (int i = 0; i < 10; ++i)
        (new QLineEdit(&janela))->setGeometry(8 + 72 * (i % 5), 8 + 32 * (i / 5), 65, 25);
    janela.show();
    return app.exec();
}
