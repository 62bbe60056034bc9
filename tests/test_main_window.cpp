/*
 * Tests the application's main window from outside: widgets are found by object name, key events
 * are sent to them, and the captions, entries, focus, menu and accessibility texts that result are
 * compared with expected values. Qt Test builds a new window through init() and destroys it
 * through cleanup() around each test function, and around each row of a function that has a _data
 * table. Rolls are made predictable by using dice with one side. Where a refusal is expected, the
 * answer to its message box has to be arranged before the key press that opens it.
 */
#include "message_box.h"
#include "ui/frmTumblex.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test recognises init and cleanup by name and runs them around the tests instead of as
    // tests. The other slots run in the order declared here.
    void init();
    void cleanup();

    void startState();
    void iconIsTheBookPixelForPixel_data();
    void iconIsTheBookPixelForPixel();
    void windowFrame();
    void geometry_data();
    void geometry();
    void toolTips_data();
    void toolTips();
    void textsFit();
    void accessibleNames();
    void rollAnnouncesResults_data();
    void rollAnnouncesResults();
    void entriesHaveNoLengthLimit();
    void enterInEntryRolls_data();
    void enterInEntryRolls();
    void buttonKeysRoll_data();
    void buttonKeysRoll();
    void escapeKeepsWindowOpen();
    void tabCycle();
    void rejectedEntry_data();
    void rejectedEntry();
    void menu();
    void altFOpensMenu();
    void lateAltKeepsMenuOpen();
    void exitEndsEventLoop();

private:
    // Searches the whole widget tree below the window, matching both object name and type, and
    // returns null when nothing fits both. caption() and most callers dereference the result
    // directly, so the name passed must exist with that type.
    template <typename T>
    T* control(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* entry(const char* name) const { return control<QLineEdit>(name); }
    QString caption(const char* name) const { return control<QLabel>(name)->text(); }
    void fill(const QStringList& texts);

    // Owned by the fixture: created in init() and deleted in cleanup(), so no pointer to the
    // window or its children may be kept from one test to the next.
    frmTumblex* window = nullptr;
};

void TestMainWindow::init()
{
    window = new frmTumblex;
    window->show();
    window->activateWindow();
    // Focus checks depend on this wait, since QApplication::focusWidget() is null while no window
    // of the application is active. If it fails, Qt Test skips the test function that would have
    // followed.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestMainWindow::cleanup()
{
    delete window;
    window = nullptr;
}

// Takes the texts in the order dice, sides, die modification, total modification, the same order
// the "entries" columns use. A shorter list leaves the remaining entries as they were; more than
// four texts would run past the names array.
void TestMainWindow::fill(const QStringList& texts)
{
    const char* names[] = {"txtNum", "txtSides", "txtDieMod", "txtRollMod"};
    for (int i = 0; i < texts.size(); ++i)
        entry(names[i])->setText(texts[i]);
}

void TestMainWindow::startState()
{
    QCOMPARE(window->windowTitle(), QString("The Tumblex"));
    for (const char* name : {"txtNum", "txtSides", "txtDieMod", "txtRollMod"})
        QVERIFY2(entry(name)->text().isEmpty(), name);
    for (const char* name : {"lblTotal", "lblHalf", "lblQuarter"})
        QVERIFY2(caption(name).isEmpty(), name);
    QCOMPARE(QApplication::focusWidget(), entry("txtNum"));
    QCOMPARE(control<QPushButton>("cmdRoll")->text(), QString("Roll the Dice"));
    QVERIFY(control<QPushButton>("cmdRoll")->isDefault());
    QVERIFY(!window->windowIcon().isNull());
    // The list comparison is exact, so an additional size or another order fails too.
    QCOMPARE(window->windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
}

void TestMainWindow::iconIsTheBookPixelForPixel_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 16;
    QTest::newRow("32") << 32;
}

void TestMainWindow::iconIsTheBookPixelForPixel()
{
    QFETCH(int, size);
    // TUMBLEX_RESOURCES must expand to a string literal, because it is joined to the literal
    // beside it at compile time.
    const QImage drawn(QStringLiteral(TUMBLEX_RESOURCES "/tumblex-%1.xpm").arg(size));
    // Also catches a file that could not be loaded, as a null image has size 0 by 0.
    QCOMPARE(drawn.size(), QSize(size, size));
    const QImage shown = window->windowIcon().pixmap(QSize(size, size)).toImage();
    // Images of different formats never compare equal, so both are brought to one format and only
    // the pixels decide.
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
}

void TestMainWindow::windowFrame()
{
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->centralWidget()->size(), QSize(225, 230));
    QCOMPARE(window->centralWidget()->y(), window->menuBar()->height());
    // The menu bar's height depends on style and font, so it is added instead of fixed: with a bar
    // 22 pixels high the window must be 225 by 252.
    QCOMPARE(window->size(), QSize(225, 230 + window->menuBar()->height()));
}

// Row names double as object names, and positions are relative to the central widget, below the
// menu bar. The widgets form two columns with common centres: txtNum at 8 + 97 / 2 and lblNum at
// 16 + 81 / 2 both give 56.5, while the results and their captions centre on 168.5. The text
// column is compared for labels only; startState() checks the button's text.
void TestMainWindow::geometry_data()
{
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");

    QTest::newRow("txtNum") << QRect(8, 8, 97, 19) << "";
    QTest::newRow("lblNum") << QRect(16, 32, 81, 17) << "Number of Dice";
    QTest::newRow("txtSides") << QRect(8, 56, 97, 19) << "";
    QTest::newRow("lblSides") << QRect(16, 80, 81, 17) << "Number of Sides";
    QTest::newRow("txtDieMod") << QRect(8, 104, 97, 19) << "";
    QTest::newRow("lblDieMod") << QRect(16, 128, 81, 17) << "Die Modification";
    QTest::newRow("txtRollMod") << QRect(8, 152, 97, 19) << "";
    QTest::newRow("lblRollMod") << QRect(8, 176, 97, 17) << "Total Modification";
    QTest::newRow("cmdRoll") << QRect(16, 200, 81, 25) << "Roll the Dice";
    QTest::newRow("lblTotal") << QRect(120, 20, 97, 17) << "";
    QTest::newRow("lblTotalExpl") << QRect(152, 41, 33, 17) << "Total";
    QTest::newRow("lblHalf") << QRect(120, 88, 97, 17) << "";
    QTest::newRow("lblHalfExpl") << QRect(152, 113, 33, 17) << "Half";
    QTest::newRow("lblQuarter") << QRect(120, 173, 97, 17) << "";
    QTest::newRow("lblQuarterExpl") << QRect(144, 193, 49, 17) << "Quarter";
}

void TestMainWindow::geometry()
{
    QFETCH(QRect, place);
    QFETCH(QString, text);
    // The tag of the current row is the widget's name, so renaming a widget means renaming its
    // row.
    auto* widget = control<QWidget>(QTest::currentDataTag());
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->parentWidget(), window->centralWidget());
    QCOMPARE(widget->geometry(), place);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
}

void TestMainWindow::toolTips_data()
{
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("txtNum") << "Number of Dice";
    QTest::newRow("txtSides") << "";
    QTest::newRow("txtDieMod") << "Die Modification";
    QTest::newRow("txtRollMod") << "Total Modification";
    QTest::newRow("cmdRoll") << "Roll the Dice";
    QTest::newRow("lblTotal") << "Total";
    QTest::newRow("lblHalf") << "Half the Total";
    QTest::newRow("lblQuarter") << "1/4 the Total";
    // An empty string here asserts that the widget has no tool tip.
    for (const char* name : {"lblNum", "lblSides", "lblDieMod", "lblRollMod", "lblTotalExpl",
                             "lblHalfExpl", "lblQuarterExpl"})
        QTest::newRow(name) << "";
}

void TestMainWindow::toolTips()
{
    QFETCH(QString, toolTip);
    QCOMPARE(control<QWidget>(QTest::currentDataTag())->toolTip(), toolTip);
}

void TestMainWindow::textsFit()
{
    // The widest result a roll can show must fit as well as the captions;
    // the texts of entries and the button stand clear of their frames.
    const QString widestResult = "-1073709057";
    // Doubled because the frame takes up space on two opposite sides.
    const int frame = 2 * window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const auto children = window->centralWidget()->findChildren<QWidget*>();
    for (const QWidget* child : children) {
        const QFontMetrics metrics = child->fontMetrics();
        const QByteArray name = child->objectName().toLatin1();
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            // The result labels are empty in a new window, so the widest number stands in for
            // their text.
            const QString text = label->text().isEmpty() ? widestResult : label->text();
            QVERIFY2(metrics.horizontalAdvance(text) <= label->width(), name);
            QVERIFY2(metrics.height() <= label->height(), name);
            continue;
        }
        QVERIFY2(metrics.height() + frame <= child->height(), name);
        // The button's caption needs 8 pixels beyond the frame. With a frame width of 1, it may
        // take at most 81 - 2 - 8 = 71 pixels.
        if (const auto* button = qobject_cast<const QPushButton*>(child))
            QVERIFY2(metrics.horizontalAdvance(button->text()) + frame + 8 <= button->width(), name);
        else
            QVERIFY2(metrics.horizontalAdvance(widestResult) + frame <= child->width(), name);
    }
    // Shrunk no further than it must be.
    QVERIFY(window->centralWidget()->font().pointSizeF() >= 7.0);
}

void TestMainWindow::accessibleNames()
{
    const QList<std::pair<const char*, QString>> names{
        {"txtNum", "Number of Dice"}, {"txtSides", "Number of Sides"},
        {"txtDieMod", "Die Modification"}, {"txtRollMod", "Total Modification"},
        {"cmdRoll", "Roll the Dice"}};
    for (const auto& [name, expected] : names) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control<QWidget>(name));
        QVERIFY2(accessible != nullptr, name);
        QCOMPARE(accessible->text(QAccessible::Name), expected);
    }

    // A result label is named by the number it shows, while its description says which result that
    // is.
    window->setResultCaption("lblTotal", "17");
    QAccessibleInterface* total = QAccessible::queryAccessibleInterface(control<QLabel>("lblTotal"));
    QCOMPARE(total->text(QAccessible::Name), QString("17"));
    QCOMPARE(total->text(QAccessible::Description), QString("Total"));
}

// "2.5" dice count as 2, so the first row gives 2 * 1 + 3 = 5. The negative row gives 1 - 8 = -7,
// whose half and quarter are -3.5 and -1.75; the expected -4 and -2 rule out cutting towards zero,
// which would give -3 and -1. An empty notice marks a row whose roll must be refused.
void TestMainWindow::rollAnnouncesResults_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("notice");
    QTest::newRow("a roll") << QStringList{"2.5", "1", "", "3"} << "Total 5, half 2, quarter 1";
    QTest::newRow("a negative total") << QStringList{"1", "1", "", "-8"} << "Total -7, half -4, quarter -2";
    QTest::newRow("refused: nothing") << QStringList{"", "1", "", ""} << "";
    QTest::newRow("modifier refused: nothing") << QStringList{"1", "1", "1e6", ""} << "";
}

// What the notice says; that screen readers speak it at each roll is for
// the test with Orca to hear.
void TestMainWindow::rollAnnouncesResults()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, notice);
    fill(entries);
    QLineEdit* typedIn = entry("txtRollMod");
    typedIn->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == typedIn; }));

    SeenMessageBox refusal;
    // Armed only for rows that expect a refusal, and before the key press, which is what opens the
    // box.
    if (notice.isEmpty())
        AnswerNextMessageBox(&refusal);
    QTest::keyClick(typedIn, Qt::Key_Return);
    // Checks both directions: a refused row must show the box and a valid roll must not.
    QCOMPARE(refusal.shown, notice.isEmpty());

    auto* ntcResults = control<QWidget>("ntcResults");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(ntcResults);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    QCOMPARE(accessible->text(QAccessible::Name), notice);
    // Told without showing anything or moving the focus.
    QVERIFY(!ntcResults->isVisible());
    // A refusal moves the focus to the rejected entry, which rejectedEntry() covers, so only real
    // rolls are checked here.
    if (!notice.isEmpty())
        QCOMPARE(QApplication::focusWidget(), typedIn);
}

void TestMainWindow::entriesHaveNoLengthLimit()
{
    // QLineEdit cuts text at 32767 characters by default, so 100000 is long enough to fail unless
    // the window raises that limit.
    const QString longText = QString(100000, '7');
    for (const char* name : {"txtNum", "txtSides", "txtDieMod", "txtRollMod"}) {
        entry(name)->setText(longText);
        QCOMPARE(entry(name)->text().size(), longText.size());
    }
}

// Qt reports the main key as Key_Return and the keypad's as Key_Enter, so handling one does not
// cover the other.
void TestMainWindow::enterInEntryRolls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    for (const char* name : {"txtNum", "txtSides", "txtDieMod", "txtRollMod"}) {
        QTest::addRow("Return in %s", name) << name << int(Qt::Key_Return);
        QTest::addRow("Enter in %s", name) << name << int(Qt::Key_Enter);
    }
}

void TestMainWindow::enterInEntryRolls()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    fill({"2.5", "1", "", "3"});
    QLineEdit* target = entry(name.toLatin1().constData());
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    // Two one-sided dice plus three: the roll happened and was normalised.
    QCOMPARE(caption("lblTotal"), QString("5"));
    QCOMPARE(caption("lblHalf"), QString("2"));
    QCOMPARE(caption("lblQuarter"), QString("1"));
    QCOMPARE(entry("txtNum")->text(), QString("2"));
    QCOMPARE(entry("txtDieMod")->text(), QString("0"));
}

void TestMainWindow::buttonKeysRoll_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestMainWindow::buttonKeysRoll()
{
    QFETCH(int, key);
    // The die modification counts once per die and the empty total modification as 0: 4 * (1 + 1)
    // = 8.
    fill({"4", "1", "1", ""});
    auto* cmdRoll = control<QPushButton>("cmdRoll");
    cmdRoll->setFocus();
    // One-sided dice give 8 however often they are rolled, so only the click count shows that a
    // key acted exactly once.
    QSignalSpy clicks(cmdRoll, &QPushButton::clicked);
    QTest::keyClick(cmdRoll, Qt::Key(key));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(caption("lblTotal"), QString("8"));
}

// Escape would close a QDialog by default. It is sent to an entry and to the window itself, so
// neither route may close it.
void TestMainWindow::escapeKeepsWindowOpen()
{
    QTest::keyClick(entry("txtNum"), Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(window->isVisible());
}

void TestMainWindow::tabCycle()
{
    // txtNum stands at both ends so that the wrap from the button back to the first entry is
    // tested too.
    const QList<QWidget*> order{entry("txtNum"), entry("txtSides"), entry("txtDieMod"),
                                entry("txtRollMod"), control<QPushButton>("cmdRoll"), entry("txtNum")};
    QCOMPARE(QApplication::focusWidget(), order.first());
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
    // The forward pass ended on the last element, index 5, so going back starts by expecting index
    // 4, the button.
    for (int i = int(order.size()) - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
}

// Each row names the one entry that must be refused. With all four empty it is txtNum, so the dice
// count is reported ahead of the sides. 32768 is the first value over the limit, and "1e12" shows
// that exponents are read as numbers.
void TestMainWindow::rejectedEntry_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("rejected");
    QTest::addColumn<QString>("message");

    QTest::newRow("all empty") << QStringList{"", "", "", ""} << "txtNum"
                               << "Enter the number of dice to roll.";
    QTest::newRow("too many dice") << QStringList{"32768", "6", "1", "2"} << "txtNum"
                                   << "The number of dice must not exceed 32767.";
    QTest::newRow("no sides") << QStringList{"5", "", "1", "2"} << "txtSides"
                              << "Enter the number of sides on the dice.";
    QTest::newRow("too many sides") << QStringList{"5", "1e12", "", ""} << "txtSides"
                                    << "The number of sides on the dice must not exceed 32767.";
    QTest::newRow("die modification") << QStringList{"5", "6", "40000", ""} << "txtDieMod"
                                      << "The die modification must be between -32768 and 32767.";
    QTest::newRow("total modification") << QStringList{"5", "6", "", "-1e6"} << "txtRollMod"
                                        << "The total modification must be between -32768 and 32767.";
}

void TestMainWindow::rejectedEntry()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, rejected);
    QFETCH(QString, message);

    // Recognisable old results, compared again at the end to prove that a refused roll leaves the
    // captions alone.
    window->setResultCaption("lblTotal", "9");
    window->setResultCaption("lblHalf", "4");
    window->setResultCaption("lblQuarter", "2");
    fill(entries);
    const QByteArray rejectedName = rejected.toLatin1();
    const QString before = entry(rejectedName)->text();

    SeenMessageBox seen;
    QString textWhileOpen;
    // The callback records the entry's text while the box is open, which could not be told apart
    // afterwards from an entry emptied too early.
    AnswerNextMessageBox(&seen, [&] { textWhileOpen = entry(rejectedName)->text(); });
    // Return is pressed in txtRollMod, so in all rows but the last the focus has to move to reach
    // the rejected entry.
    entry("txtRollMod")->setFocus();
    QTest::keyClick(entry("txtRollMod"), Qt::Key_Return);

    QVERIFY(seen.shown);
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.title, QString("The Tumblex"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    // Emptied only once the box is dismissed, then focused.
    QCOMPARE(textWhileOpen, before);
    QVERIFY(entry(rejectedName)->text().isEmpty());
    // The window's own focusWidget() holds even while the window is inactive. The application's
    // focus follows only after activation, hence the wait below.
    QCOMPARE(window->focusWidget(), entry(rejectedName));
    window->activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == entry(rejectedName); }));

    const char* names[] = {"txtNum", "txtSides", "txtDieMod", "txtRollMod"};
    // The other entries must keep exactly what was typed. In the "die modification" row the empty
    // txtRollMod stays empty, whereas a successful roll turns an empty die modification into "0".
    for (int i = 0; i < 4; ++i) {
        if (rejected != names[i])
            QCOMPARE(entry(names[i])->text(), entries[i]);
    }
    QCOMPARE(caption("lblTotal"), QString("9"));
    QCOMPARE(caption("lblHalf"), QString("4"));
    QCOMPARE(caption("lblQuarter"), QString("2"));
}

void TestMainWindow::menu()
{
    auto* mnuFile = control<QMenu>("mnuFile");
    QVERIFY(mnuFile != nullptr);
    QCOMPARE(window->menuBar()->actions(), QList<QAction*>{mnuFile->menuAction()});
    QCOMPARE(mnuFile->title(), QString("&File"));
    const QList<QAction*> items = mnuFile->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0]->objectName(), QString("mnuFileAbout"));
    QCOMPARE(items[0]->text(), QString("&About"));
    QCOMPARE(items[1]->objectName(), QString("mnuFileBar"));
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[2]->objectName(), QString("mnuFileExit"));
    QCOMPARE(items[2]->text(), QString("E&xit"));
    // The letters marked with & are access keys, which are separate from shortcuts; no item may
    // have a shortcut.
    for (const QAction* item : items)
        QVERIFY(item->shortcut().isEmpty());
}

void TestMainWindow::altFOpensMenu()
{
    auto* mnuFile = control<QMenu>("mnuFile");
    QTest::keyClick(entry("txtNum"), Qt::Key_F, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([&] { return mnuFile->isVisible(); }));
    // Closes the popup again, so the test does not end with a menu open.
    QTest::keyClick(mnuFile, Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([&] { return !mnuFile->isVisible(); }));
}

// A screen reader's bridge holds each key back until the reader has
// answered, and then posts it; the access key of a menu acts at once. So a
// busy reader can hand back the Alt of Alt+F after the menu has opened.
void TestMainWindow::lateAltKeepsMenuOpen()
{
#ifdef Q_OS_WIN
    QSKIP("Windows' screen readers hold back no keys");
#endif
    auto* mnuFile = control<QMenu>("mnuFile");
    // Keys go to the native window's QWindow instead of a widget, so Qt itself chooses whether the
    // open menu or the focused widget receives them. The handle exists because init() has shown
    // the window.
    QWindow* shown = window->windowHandle();
    const auto postAlt = [shown](QEvent::Type type, Qt::KeyboardModifiers modifiers) {
        // The event queue takes ownership of the event, so it must be on the heap. Processing
        // events right away delivers it before the next check.
        QCoreApplication::postEvent(shown, new QKeyEvent(type, Qt::Key_Alt, modifiers));
        QCoreApplication::processEvents();
    };
    // Pressed without release, so F still counts as held down when the late Alt arrives.
    QTest::keyPress(shown, Qt::Key_F, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([&] { return mnuFile->isVisible(); }));

    postAlt(QEvent::KeyPress, Qt::AltModifier);
    QVERIFY2(mnuFile->isVisible(), "the Alt pressed before the menu opened closed it");

    // Let go of and pressed again, Alt closes the menu as in any program.
    QTest::keyRelease(shown, Qt::Key_F, Qt::AltModifier);
    // Releasing Alt must leave the menu open; it is the next fresh press that closes it.
    postAlt(QEvent::KeyRelease, Qt::NoModifier);
    QVERIFY(mnuFile->isVisible());
    postAlt(QEvent::KeyPress, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([&] { return !mnuFile->isVisible(); }));
}

void TestMainWindow::exitEndsEventLoop()
{
    // Deferred until exec() is running, because a request to quit made before the loop starts has
    // no effect.
    QTimer::singleShot(0, this, [this] { control<QAction>("mnuFileExit")->trigger(); });
    // Turns a hang into a failure: if Exit does not end the loop within 5 seconds, exec() returns
    // 99 instead of 0. The timer stays armed after an early exit, so keep this test last, where no
    // later event loop can be ended by it.
    QTimer::singleShot(5000, this, [] { QApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
}

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
