#include "message_box.h"
#include "ui/frmAbout.h"
#include "ui/frmTumblex.h"
#include "ui/fit_font.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QWindow>

class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void notThereAtStart();
    void openedOnceAndShownAgain();
    void windowProperties();
    void labels_data();
    void labels();
    void pictureDrawnUnscaledAndCut();
    void altFThenAOpensIt();
    void mainWindowRollsBesideIt();
    void exitClosesBoth();
    void programEndsWhenBothAreClosed();

private:
    frmAbout* openAbout();
    static QList<frmAbout*> aboutWindows();

    frmTumblex* window = nullptr;
};

void TestAboutWindow::init()
{
    window = new frmTumblex;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestAboutWindow::cleanup()
{
    delete window;
    window = nullptr;
    QVERIFY(aboutWindows().isEmpty());
}

QList<frmAbout*> TestAboutWindow::aboutWindows()
{
    QList<frmAbout*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* about = qobject_cast<frmAbout*>(widget))
            found.append(about);
    }
    return found;
}

frmAbout* TestAboutWindow::openAbout()
{
    window->findChild<QAction*>("mnuFileAbout")->trigger();
    const auto found = aboutWindows();
    return found.size() == 1 ? found.first() : nullptr;
}

void TestAboutWindow::notThereAtStart()
{
    QVERIFY(aboutWindows().isEmpty());
}

void TestAboutWindow::openedOnceAndShownAgain()
{
    frmAbout* first = openAbout();
    QVERIFY(first != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QCOMPARE(openAbout(), first);
    QCOMPARE(aboutWindows().size(), 1);

    first->close();
    QVERIFY(!first->isVisible());
    QCOMPARE(openAbout(), first);
    QVERIFY(first->isVisible());
}

void TestAboutWindow::windowProperties()
{
    frmAbout* about = openAbout();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->windowTitle(), QString("About The Tumblex"));
    QCOMPARE(about->size(), QSize(352, 97));
    QCOMPARE(about->minimumSize(), about->maximumSize());
    const Qt::WindowFlags flags = about->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // No owner, no icon, not modal, and it counts as a window of its own.
    QVERIFY(about->parentWidget() == nullptr);
    QVERIFY(about->windowHandle()->transientParent() == nullptr);
    QVERIFY(about->windowIcon().isNull());
    QVERIFY(!about->isModal());
    QVERIFY(about->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(TextsFit(about, QString()));
    // Screen readers read it as a dialog, its texts as it opens.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(about);
    QCOMPARE(accessible->role(), QAccessible::Dialog);
    QCOMPARE(accessible->text(QAccessible::Name), QString("About The Tumblex"));
}

void TestAboutWindow::labels_data()
{
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");

    QTest::newRow("Label1") << QRect(6, 8, 73, 17) << "The Tumblex v" TUMBLEX_VERSION;
    QTest::newRow("Label2") << QRect(6, 32, 129, 17) << "By the Tumblex team";
    QTest::newRow("Label3") << QRect(6, 48, 129, 17) << "tumblex@example.org";
}

void TestAboutWindow::labels()
{
    QFETCH(QRect, place);
    QFETCH(QString, text);
    frmAbout* about = openAbout();
    auto* label = about->findChild<QLabel*>(QTest::currentDataTag());
    QVERIFY(label != nullptr);
    QCOMPARE(label->geometry(), place);
    QCOMPARE(label->text(), text);
    QVERIFY(label->alignment() & Qt::AlignLeft);
}

void TestAboutWindow::pictureDrawnUnscaledAndCut()
{
    frmAbout* about = openAbout();
    QVERIFY(QTest::qWaitForWindowExposed(about));

    auto* label4 = about->findChild<QLabel*>("Label4");
    QCOMPARE(label4->pos(), QPoint(6, 76));
    QCOMPARE(label4->width(), 254);
    QVERIFY(label4->wordWrap());
    QCOMPARE(label4->height(), label4->heightForWidth(254));

    auto* picture1 = about->findChild<QLabel*>("Picture1");
    QCOMPARE(picture1->geometry(), QRect(280, 8, 65, 81));
    QCOMPARE(picture1->frameShadow(), QFrame::Sunken);
    const QImage picture = picture1->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(63, 101));
    QVERIFY(!picture.hasAlphaChannel());

    // Inside the border the box shows the picture's own pixels, one for one,
    // from its top-left corner; the rest of the picture is cut off.
    const QImage shown = picture1->grab().toImage();
    const int border = picture1->frameWidth();
    const QRect inside = picture1->contentsRect();
    QCOMPARE(inside.topLeft(), QPoint(border, border));
    for (const QPoint& at : {QPoint(0, 0), QPoint(30, 20), QPoint(inside.width() - 1, inside.height() - 1)})
        QCOMPARE(shown.pixelColor(inside.topLeft() + at), picture.pixelColor(at));
    QVERIFY(inside.width() < picture.width() && inside.height() < picture.height());
}

void TestAboutWindow::altFThenAOpensIt()
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* mnuFile = window->findChild<QMenu*>("mnuFile");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([&] { return mnuFile->isVisible(); }));
    QTest::keyClick(mnuFile, Qt::Key_A);
    QVERIFY(QTest::qWaitFor([&] { return aboutWindows().size() == 1; }));
    QCOMPARE(aboutWindows().size(), 1);
    QVERIFY(aboutWindows().first()->isVisible());
}

void TestAboutWindow::mainWindowRollsBesideIt()
{
    frmAbout* about = openAbout();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    auto* txtNum = window->findChild<QLineEdit*>("txtNum");
    txtNum->setText("3");
    window->findChild<QLineEdit*>("txtSides")->setText("1");
    QTest::keyClick(txtNum, Qt::Key_Return);
    QCOMPARE(window->findChild<QLabel*>("lblTotal")->text(), QString("3"));
    QVERIFY(about->isVisible());
}

void TestAboutWindow::exitClosesBoth()
{
    QPointer<frmAbout> about = openAbout();
    QTimer::singleShot(0, this, [this] { window->findChild<QAction*>("mnuFileExit")->trigger(); });
    QTimer::singleShot(5000, this, [] { QApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
    // The program's end takes the About window with the main window.
    delete window;
    window = nullptr;
    QVERIFY(about.isNull());
}

void TestAboutWindow::programEndsWhenBothAreClosed()
{
    frmAbout* about = openAbout();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    bool aboutOutlivedMain = false;
    QTimer::singleShot(0, this, [this] { window->close(); });
    QTimer::singleShot(100, this, [&] {
        aboutOutlivedMain = about->isVisible() && !window->isVisible();
        about->close();
    });
    QTimer::singleShot(5000, this, [] { QApplication::exit(99); });
    // 0: the program ended when the About window closed, not before, not never.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(aboutOutlivedMain);
}

QTEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
