#include "ui/desktop.h"
#include "ui/frmTumblex.h"
#include "ui/translations.h"

#include <QApplication>
#include <QFontInfo>

int main(int argc, char* argv[])
{
    if (!ChooseWindowingSystem())
        return 1;
    QApplication app(argc, argv);
    // The platform's font by the name of the family that draws it. Where no
    // desktop names one, the font is Qt's generic "Sans Serif", which Qt
    // looks up again, in fontconfig's sorted list of every installed font,
    // for each script the windows' texts are written in.
    QFont font = QApplication::font();
    font.setFamilies({QFontInfo(font).family()});
    QApplication::setFont(font);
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
