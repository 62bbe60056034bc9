#include "ui/frmTumblex.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tumblex"));
    QApplication::setApplicationVersion(QStringLiteral(TUMBLEX_VERSION));

    frmTumblex window;
    window.show();
    return QApplication::exec();
}
