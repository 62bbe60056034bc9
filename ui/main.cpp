#include "ui/desktop.h"
#include "ui/frmTumblex.h"
#include "ui/translations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!ChooseWindowingSystem())
        return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tumblex"));
    QApplication::setApplicationVersion(QStringLiteral(TUMBLEX_VERSION));
    // Wayland compositors match the window to its desktop entry, and so to
    // its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TUMBLEX_APP_ID));
    LoadTranslations(UserLocale());

    frmTumblex window;
    window.show();
    return EndProgram(QApplication::exec());
}
