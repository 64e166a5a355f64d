#include "frmprincipal.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    frmPrincipal janela;
    janela.show();
    return app.exec();
}
