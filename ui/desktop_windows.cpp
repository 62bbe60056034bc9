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

// Windows draws the title bar of every window.
void AddOwnTitleBar(QWidget* /*window*/) {}

bool MoveByOwnTitleBar(QWidget* /*window*/, QMouseEvent* /*event*/)
{
    return false;
}

void MakeOwnerlessWindow(QWidget* window)
{
    // A tool window: Windows gives a taskbar button to every window that
    // has no owner unless it is a tool window, which also keeps it out of
    // the Alt+Tab list and draws no icon in its caption. Owned by a hidden
    // window instead, it would take the owner's place in activation: a
    // closed About window would hand the activation to a window that never
    // shows.
    window->setWindowFlags(Qt::Tool | fixedFrame);
    // Qt clears this for tool windows; without it the program would run on
    // after the About window is closed last.
    window->setAttribute(Qt::WA_QuitOnClose, true);
}

// Tool windows have no taskbar button.
void KeepOffTaskbar(QWidget* /*window*/) {}

void Announce(QWidget* notice)
{
    // Qt's UI Automation bridge raises a notification event, which screen
    // readers speak after what they are saying, for a change of value to a
    // text; it passes no other event of a notice on.
    QAccessibleValueChangeEvent changed(notice, notice->accessibleName());
    QAccessible::updateAccessibility(&changed);
}
