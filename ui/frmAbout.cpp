#include "ui/frmAbout.h"

#include "ui/layout.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QWindow>

namespace {

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

// A window that taskbars leave out and that has no owner. On X11 a Qt::Tool
// window is made transient for the application's group, which window managers
// keep above the main window; a plain window of the utility type is not.
void MakeUtilityWindow(QWidget* window)
{
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    window->setWindowFlags((x11 ? Qt::Window : Qt::Tool) | fixedFrame);
    // Qt clears this for tool windows; without it the program would run on
    // after the About window is closed last.
    window->setAttribute(Qt::WA_QuitOnClose, true);
    if (!x11)
        return;

    window->winId();
    QWindow* handle = window->windowHandle();
    constexpr int utilityType = 0x20; // the xcb plugin's window type "Utility"
    handle->setProperty("_q_xcb_wm_window_type", utilityType);
    // The plugin applies the type whenever the flags change: change them and back.
    handle->setFlags(handle->flags() | Qt::WindowContextHelpButtonHint);
    handle->setFlags(window->windowFlags());
}

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(title());
    MakeUtilityWindow(this);
    setFixedSize(Twips(0, 0, 5280, 1455).size());

    AddLabel(this, "Label1", tr("The Tumblex v%1").arg(QStringLiteral(TUMBLEX_VERSION)), Twips(83, 120, 1095, 255));
    AddLabel(this, "Label2", tr("By the Tumblex team"), Twips(83, 480, 1935, 255));
    AddLabel(this, "Label3", QStringLiteral("tumblex@example.org"), Twips(83, 720, 1935, 255));
    QLabel* label4 = AddLabel(this, "Label4", QStringLiteral("https://tumblex.example.org/"), Twips(83, 1140, 3810, 195));
    label4->setWordWrap(true);
    label4->setFixedWidth(label4->width());

    // A sunken picture box; the picture is drawn unscaled from its top-left
    // corner inside the border, and whatever does not fit is cut off.
    auto* picture1 = new QLabel(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture1->setLineWidth(2);
    picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture1->setPixmap(QPixmap(QStringLiteral(":/about-dice.png")));
    picture1->setGeometry(Twips(4200, 120, 975, 1215));

    FitFont(this, QString());
    label4->adjustSize();
}

QString frmAbout::title()
{
    return QStringLiteral("About The Tumblex");
}
