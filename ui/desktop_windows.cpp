// The desktop functions on Windows (see desktop.h), where the program has
// one windowing system, Windows' own.
#include "ui/desktop.h"

#include "ui/layout.h"

#include <QAccessible>
#include <QWidget>

bool ChooseWindowingSystem()
{
    return true;
}

int EndProgram(int status)
{
    return status;
}

// Closing the last window ends the program by Qt's own rule.
bool EndProgramOnLastClose(QWidget* /*window*/, QCloseEvent* /*event*/)
{
    return false;
}

// Windows draws the title bar of every window.
void AddOwnTitleBar(QWidget* /*window*/) {}

bool MoveByOwnTitleBar(QWidget* /*window*/, QMouseEvent* /*event*/)
{
    return false;
}

void MakeOwnerlessWindow(QWidget* window)
{
    // A tool window: Windows gives a taskbar button to every window that
    // has no owner unless it is a tool window (the other way it documents,
    // a hidden owner, would make it an owned window after all). A tool
    // window also stays out of the Alt+Tab list and draws no icon in its
    // thinner caption.
    window->setWindowFlags(Qt::Tool | fixedFrame);
    // Qt clears this for tool windows; without it the program would run on
    // after the About window is closed last.
    window->setAttribute(Qt::WA_QuitOnClose, true);
}

// Tool windows have no taskbar button.
void KeepOffTaskbar(QWidget* /*window*/) {}

void Announce(QWidget* notice)
{
    // Screen readers speak a UI Automation notification event after what
    // they are saying. Qt's bridge raises one for an announcement from Qt
    // 6.8 on; before, only for a change of value to a text, which Qt 6.8
    // passes on as a mere change of the value property.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(notice, notice->accessibleName());
    QAccessible::updateAccessibility(&announcement);
#else
    QAccessibleValueChangeEvent changed(notice, notice->accessibleName());
    QAccessible::updateAccessibility(&changed);
#endif
}

// UI Automation screen readers hold back no keys.
bool IsLateAltPress(QObject* /*menu*/, QEvent* /*event*/)
{
    return false;
}
