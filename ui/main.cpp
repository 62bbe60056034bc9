#include "ui/frmTumblex.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tumblex"));
    QApplication::setApplicationVersion(QStringLiteral(TUMBLEX_VERSION));
    // Lets Wayland compositors match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TUMBLEX_APP_ID));

    frmTumblex window;
    window.show();
    return QApplication::exec();
}
