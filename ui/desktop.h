#pragma once

class QCloseEvent;
class QEvent;
class QMouseEvent;
class QObject;
class QWidget;

// Where the program meets the desktop it runs on: which windowing system it
// uses, how its windows are framed there, and how the process ends.

// Picks the windowing system before the application object exists. A
// platform the user named (QT_QPA_PLATFORM) always wins. Otherwise X11 is
// used wherever an X server answers, Xwayland included, since X window
// managers honour the windows' fixed size and buttons; native Wayland is
// used only where no X server answers. Returns false, having said why on
// standard error, when neither leads to a display.
bool ChooseWindowingSystem();

// Called with the event loop's status once it has returned. On native
// Wayland it ends the process at once, without the toolkit's teardown,
// which can hang there (see desktop.cpp); elsewhere it returns `status`.
int EndProgram(int status);

// Called from a window's close event. On native Wayland, where closing the
// last window ends the program, it ends the program at once instead, as
// EndProgram does, leaving the window up; true if it did. Elsewhere, and
// while another of the program's windows is shown, it does nothing.
bool EndProgramOnLastClose(QWidget* window, QCloseEvent* event);

// On native Wayland the windows draw their own title bar: a caption and a
// close box above the window's contents. Qt's own Wayland title bar always
// has minimise and maximise buttons, and a maximise request on a window of
// fixed size makes compositors end the program. Elsewhere it does nothing.
void AddOwnTitleBar(QWidget* window);

// A press on that title bar starts moving the window; true if it was one.
bool MoveByOwnTitleBar(QWidget* window, QMouseEvent* event);

// Makes `window` a window of its own, with the fixed frame and no owner,
// which taskbars leave out; closing it last ends the program.
void MakeOwnerlessWindow(QWidget* window);

// Keeps a window off taskbars and pagers on X11, as the EWMH asks: set on
// the window while it is withdrawn, just before it is mapped. Call it from
// the window's show event. Elsewhere it does nothing.
void KeepOffTaskbar(QWidget* window);

// Tells screen readers the accessible name of `notice`, a hidden object of
// the Notification role, without moving the focus, once they have finished
// what they are saying.
void Announce(QWidget* notice);

// Called from an event filter on a menu: true for an Alt press that the
// user made before the menu opened and that reaches it only now, which the
// filter then drops, as the menu would close on it. With a screen reader
// on Linux each key goes to the reader first, and Qt hands it to the
// window only once the reader has answered, whereas a menu's access key
// opens the menu at once: so the Alt of Alt+F, held back by a busy reader,
// can come after the File menu that Alt+F opened. Elsewhere it is false.
bool IsLateAltPress(QObject* menu, QEvent* event);
