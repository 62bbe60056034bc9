#include "ui/desktop.h"

#include "ui/layout.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

const QString ownTitleBar = QStringLiteral("ownTitleBar");

bool OnNativeWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool XServerAnswers()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// The compositor's socket, found as libwayland finds it.
bool WaylandAnswers()
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty())
        path = QByteArrayLiteral("wayland-0");
    if (!path.startsWith('/')) {
        const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
        if (runtimeDir.isEmpty())
            return false;
        path = runtimeDir + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return false;
    const bool answers = connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socketFd);
    return answers;
}

xcb_atom_t Atom(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

xcb_intern_atom_cookie_t InternAtom(xcb_connection_t* connection, const char* name)
{
    return xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
}

} // namespace

bool ChooseWindowingSystem()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    if (XServerAnswers()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    }
    if (WaylandAnswers()) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        return true;
    }
    std::fputs("tumblex: The Tumblex needs a graphical desktop, but neither WAYLAND_DISPLAY nor DISPLAY "
               "leads to one.\n",
               stderr);
    return false;
}

int EndProgram(int status)
{
    // Qt can wait in its teardown of a Wayland connection, Qt 6.4 for good
    // and Qt 6.8 still for seconds at times: the main thread waits for the
    // Wayland event thread, which is blocked itself. The event loop has
    // returned and nothing is left to save, so there the process ends at
    // once. On X11 the teardown runs, since it hands the clipboard over to
    // the desktop's clipboard manager.
    if (!OnNativeWayland())
        return status;
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    // What is still in use is reachable from here; anything lost is a leak.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

bool EndProgramOnLastClose(QWidget* window, QCloseEvent* event)
{
    // Qt 6.4 can abort as it takes a window's surface down: its Wayland
    // event thread may be releasing the surface's frame callback at that
    // moment too, and libwayland's assertion on the double release ends the
    // process. The program's end needs no surface taken down, so closing
    // the last window ends it the way File, Exit does.
    if (!OnNativeWayland())
        return false;
    const auto windows = QApplication::topLevelWidgets();
    const bool anotherShown = std::any_of(windows.begin(), windows.end(), [window](const QWidget* other) {
        const Qt::WindowType type = other->windowType();
        return other != window && other->isVisible() && type != Qt::Popup && type != Qt::ToolTip;
    });
    if (anotherShown)
        return false;
    event->ignore();
    QApplication::exit(0);
    return true;
}

void AddOwnTitleBar(QWidget* window)
{
    if (!OnNativeWayland())
        return;
    // Frameless alone: Qt drops the hint when it comes with button hints.
    // Changing the flags resets whether closing the window may end the
    // program; it stays as it was.
    const bool quitOnClose = window->testAttribute(Qt::WA_QuitOnClose);
    window->setWindowFlags(window->windowType() | Qt::FramelessWindowHint);
    window->setAttribute(Qt::WA_QuitOnClose, quitOnClose);
    const QFont font = QApplication::font();
    const int height = QFontMetrics(font).height() + 8;
    window->setContentsMargins(0, height, 0, 0);
    window->layout()->activate();

    auto* caption = new QLabel(window->windowTitle(), window);
    caption->setObjectName(ownTitleBar);
    caption->setFont(font);
    caption->setAlignment(Qt::AlignCenter);
    caption->setAutoFillBackground(true);
    caption->setBackgroundRole(QPalette::Mid);
    caption->setGeometry(0, 0, window->width(), height);

    auto* closeBox = new QToolButton(window);
    closeBox->setObjectName(QStringLiteral("ownCloseBox"));
    closeBox->setIcon(window->style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    closeBox->setAutoRaise(true);
    // Out of the tab order: Tab runs through the window's own controls only.
    closeBox->setFocusPolicy(Qt::NoFocus);
    closeBox->setAccessibleName(QApplication::translate("desktop", "Close"));
    // At the right end, or mirrored to the left end in a right-to-left
    // window, where such desktops put it.
    const QRect rightEnd(window->width() - height, 0, height, height);
    closeBox->setGeometry(QStyle::visualRect(window->layoutDirection(), window->rect(), rightEnd));
    QObject::connect(closeBox, &QToolButton::clicked, window, &QWidget::close);
}

bool MoveByOwnTitleBar(QWidget* window, QMouseEvent* event)
{
    const auto* caption = window->findChild<QLabel*>(ownTitleBar, Qt::FindDirectChildrenOnly);
    if (caption == nullptr || event->button() != Qt::LeftButton
        || !caption->geometry().contains(event->position().toPoint()))
        return false;
    window->windowHandle()->startSystemMove();
    return true;
}

void MakeOwnerlessWindow(QWidget* window)
{
    // On X11 a Qt::Tool window is made transient for the application's
    // group, and window managers keep such a window above the main window;
    // a normal window marked to skip the taskbar (see KeepOffTaskbar) is not.
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    window->setWindowFlags((x11 ? Qt::Window : Qt::Tool) | fixedFrame);
    // Qt clears this for tool windows; without it the program would run on
    // after the About window is closed last.
    window->setAttribute(Qt::WA_QuitOnClose, true);
}

void KeepOffTaskbar(QWidget* window)
{
    // The offscreen platform offers this interface too, with no connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    const auto stateCookie = InternAtom(connection, "_NET_WM_STATE");
    const auto skipTaskbarCookie = InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    const auto skipPagerCookie = InternAtom(connection, "_NET_WM_STATE_SKIP_PAGER");
    const xcb_atom_t state = Atom(connection, stateCookie);
    const xcb_atom_t skip[] = {Atom(connection, skipTaskbarCookie), Atom(connection, skipPagerCookie)};
    // Qt adds its own states to these when it maps the window.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), state,
                        XCB_ATOM_ATOM, 32, 2, skip);
}

void Announce(QWidget* notice)
{
    // AT-SPI readers speak an object of the Notification role when it shows.
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

bool IsLateAltPress(QObject* menu, QEvent* event)
{
    // Whether Alt was down when the menu opened and has not been let go
    // since: any press of it in that time came before the menu.
    static const char* const altDownSinceShown = "altDownSinceShown";
    const auto isAlt = [event] { return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt; };
    switch (event->type()) {
    case QEvent::Show:
        menu->setProperty(altDownSinceShown, QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier));
        return false;
    case QEvent::KeyRelease:
        if (isAlt())
            menu->setProperty(altDownSinceShown, false);
        return false;
    case QEvent::KeyPress:
        // Keys handed back by the screen reader's bridge are posted, never
        // spontaneous: a press straight from the windowing system is the
        // user's own, made with the menu open.
        return !event->spontaneous() && isAlt() && menu->property(altDownSinceShown).toBool();
    default:
        return false;
    }
}
