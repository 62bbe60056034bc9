#include "places/places.h"
#include "ui/frmAbout.h"
#include "ui/frmTumblex.h"
#include "ui/translations.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <span>

namespace {

using places::Place;

int Pixels(int twips)
{
    return qRound(twips / 15.0);
}

// Where the control must stand: mirrored in a right-to-left window, its
// left edge then as far from the client's right edge as it is designed
// from the left.
QRect Expected(const Place& place, int clientWidth, bool rightToLeft)
{
    const int left = rightToLeft ? clientWidth - place.left - place.width : place.left;
    return {Pixels(left), Pixels(place.top), Pixels(place.width), Pixels(place.height)};
}

// Every control of `form` in `window` that is not where it must be.
QStringList Misplaced(const QWidget* window, const places::Form& form, bool rightToLeft)
{
    QStringList wrong;
    for (const Place& place : form.controls) {
        const QString name = QString::fromLatin1(place.name.data(), qsizetype(place.name.size()));
        const auto* control = window->findChild<QWidget*>(name);
        if (control == nullptr) {
            wrong.append(QStringLiteral("%1: missing").arg(name));
            continue;
        }
        const QRect expected = Expected(place, form.width, rightToLeft);
        QRect actual = control->geometry();
        // Label4 grows to the height of its wrapped text.
        if (name == QLatin1String("Label4"))
            actual.setHeight(expected.height());
        if (actual != expected)
            wrong.append(QStringLiteral("%1 at %2,%3 %4x%5, not %6,%7 %8x%9")
                             .arg(name)
                             .arg(actual.x())
                             .arg(actual.y())
                             .arg(actual.width())
                             .arg(actual.height())
                             .arg(expected.x())
                             .arg(expected.y())
                             .arg(expected.width())
                             .arg(expected.height()));
    }
    return wrong;
}

// How dark each pixel of `image` is against its ground, its lightest grey
// (texts are dark on light): 0 for the ground, up to 255 for black on white.
QImage Darkness(const QImage& image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    int ground = 0;
    for (int y = 0; y < gray.height(); ++y) {
        for (int x = 0; x < gray.width(); ++x)
            ground = std::max(ground, int(gray.constScanLine(y)[x]));
    }
    QImage darkness(gray.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height(); ++y) {
        for (int x = 0; x < gray.width(); ++x)
            darkness.scanLine(y)[x] = uchar(std::clamp(ground - int(gray.constScanLine(y)[x]), 0, 255));
    }
    return darkness;
}

// The box around what is drawn in `darkness`: its visibly dark pixels.
QRect InkBox(const QImage& darkness)
{
    QRect box;
    for (int y = 0; y < darkness.height(); ++y) {
        for (int x = 0; x < darkness.width(); ++x) {
            if (darkness.constScanLine(y)[x] > 64)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// What `widget` draws inside `inside`, as darkness.
QImage Drawn(QWidget* widget, const QRect& inside)
{
    return Darkness(widget->grab(inside).toImage());
}

// `text` drawn left to right in `font`, as darkness cut to its ink.
QImage DrawnLeftToRight(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextForceLeftToRight, text);
    painter.end();
    const QImage darkness = Darkness(image);
    return darkness.copy(InkBox(darkness));
}

// How unlike two images of darkness are, laid over each other at their
// top-left corners: the sum of their pixels' differences.
qint64 Difference(const QImage& a, const QImage& b)
{
    const auto at = [](const QImage& image, int x, int y) {
        return x < image.width() && y < image.height() ? int(image.constScanLine(y)[x]) : 0;
    };
    qint64 sum = 0;
    for (int y = 0; y < std::max(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::max(a.width(), b.width()); ++x)
            sum += std::abs(at(a, x, y) - at(b, x, y));
    }
    return sum;
}

// Whether `drawn`, a widget's drawing of "-6" in `font`, shows the minus
// sign on the left: it must look more like "-6" than like "6-", each drawn
// left to right in the same font. Returns what is wrong, or an empty text.
QString ReadsMinusSix(const QImage& drawn, const QFont& font)
{
    const QRect box = InkBox(drawn);
    if (box.isEmpty())
        return QStringLiteral("nothing drawn");
    const QImage ink = drawn.copy(box);
    const qint64 asWritten = Difference(ink, DrawnLeftToRight(QStringLiteral("-6"), font));
    const qint64 reversed = Difference(ink, DrawnLeftToRight(QStringLiteral("6-"), font));
    if (asWritten < reversed)
        return QString();
    return QStringLiteral("it reads \"6-\" (%1 unlike \"-6\", %2 unlike \"6-\")").arg(asWritten).arg(reversed);
}

// Whether a text stands at the start of the reading direction within its
// box. Returns what is wrong, or an empty text. A text that fills its box
// stands at both ends.
QString AtTheReadingStart(const QImage& drawn, bool rightToLeft)
{
    const QRect box = InkBox(drawn);
    if (box.isEmpty())
        return QStringLiteral("nothing drawn");
    const int roomLeft = box.left();
    const int roomRight = drawn.width() - 1 - box.right();
    const int start = rightToLeft ? roomRight : roomLeft;
    const int end = rightToLeft ? roomLeft : roomRight;
    if (start <= 1 || start < end)
        return QString();
    return QStringLiteral("%1 pixels free left of the text, %2 right of it").arg(roomLeft).arg(roomRight);
}

} // namespace

// In a language written from right to left both windows are mirrored as Qt
// mirrors a laid-out window; numbers still read from left to right.
class TestRightToLeft : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void places_data();
    void places();
    void menuAtTheReadingStart_data();
    void menuAtTheReadingStart();
    void tabOrderUnchanged_data();
    void tabOrderUnchanged();
    void numbersReadLeftToRight_data();
    void numbersReadLeftToRight();
    void aboutTextsAtTheReadingStart_data();
    void aboutTextsAtTheReadingStart();
    void pictureCutAsDesigned_data();
    void pictureCutAsDesigned();

private:
    static void addLanguages();
    static void loadLanguage();
};

void TestRightToLeft::cleanup()
{
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TestRightToLeft::addLanguages()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("ownCatalogueOnly");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("English") << "C" << false << false;
    QTest::newRow("German") << "de_DE" << false << false;
    QTest::newRow("Arabic") << "ar_EG" << false << true;
    QTest::newRow("Hebrew") << "he_IL" << false << true;
    QTest::newRow("Persian") << "fa_IR" << false << true;
    // Where Qt's own catalogue is missing, the program's gives the direction.
    QTest::newRow("Arabic, the program's catalogue alone") << "ar_EG" << true << true;
}

// Loads the row's language as the program does at start, or its own
// catalogue alone, without Qt's.
void TestRightToLeft::loadLanguage()
{
    QFETCH(QString, locale);
    QFETCH(bool, ownCatalogueOnly);
    QFETCH(bool, rightToLeft);
    if (ownCatalogueOnly) {
        auto* own = new QTranslator(QCoreApplication::instance());
        QVERIFY(own->load(QLocale(locale), QStringLiteral("tumblex"), QStringLiteral("_"), QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(own);
        // Qt's texts stay English: no catalogue of Qt's gives the direction.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QString("OK"));
    } else {
        QCOMPARE(LoadTranslations(QLocale(locale)), locale != QLatin1String("C"));
    }
    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void TestRightToLeft::places_data()
{
    addLanguages();
}

void TestRightToLeft::places()
{
    QFETCH(bool, rightToLeft);
    loadLanguage();
    if (QTest::currentTestFailed())
        return;

    frmTumblex window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.centralWidget()->width(), Pixels(places::mainWindow.width));
    const QStringList mainWrong = Misplaced(&window, places::mainWindow, rightToLeft);
    QVERIFY2(mainWrong.isEmpty(), qPrintable(mainWrong.join(QStringLiteral("; "))));

    frmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.width(), Pixels(places::aboutWindow.width));
    const QStringList aboutWrong = Misplaced(&about, places::aboutWindow, rightToLeft);
    QVERIFY2(aboutWrong.isEmpty(), qPrintable(aboutWrong.join(QStringLiteral("; "))));
}

void TestRightToLeft::menuAtTheReadingStart_data()
{
    addLanguages();
}

// The File menu's title stands where reading starts, and the menu opens
// from that end of it into the window.
void TestRightToLeft::menuAtTheReadingStart()
{
    QFETCH(bool, rightToLeft);
    loadLanguage();
    if (QTest::currentTestFailed())
        return;

    frmTumblex window;
    // Room on both sides, so that the menu opens where it would by itself.
    window.move(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QMenuBar* bar = window.menuBar();
    auto* mnuFile = window.findChild<QMenu*>(QStringLiteral("mnuFile"));
    const QRect title = bar->actionGeometry(mnuFile->menuAction());
    const QString spans =
        QStringLiteral("the title spans %1 to %2 of %3").arg(title.left()).arg(title.right()).arg(bar->width());
    QVERIFY2(rightToLeft ? title.left() > bar->width() / 2 : title.right() < bar->width() / 2, qPrintable(spans));

    bar->setActiveAction(mnuFile->menuAction());
    QVERIFY(QTest::qWaitFor([&] { return mnuFile->isVisible(); }));
    const QRect shownTitle(bar->mapToGlobal(title.topLeft()), title.size());
    const QRect menu = mnuFile->geometry();
    const QString where = QStringLiteral("title %1 to %2, menu %3 to %4")
                              .arg(shownTitle.left())
                              .arg(shownTitle.right())
                              .arg(menu.left())
                              .arg(menu.right());
    if (rightToLeft)
        QVERIFY2(qAbs(menu.right() - shownTitle.right()) <= 1 && menu.left() < shownTitle.left(), qPrintable(where));
    else
        QVERIFY2(qAbs(menu.left() - shownTitle.left()) <= 1 && menu.right() > shownTitle.right(), qPrintable(where));
    mnuFile->hide();
}

void TestRightToLeft::tabOrderUnchanged_data()
{
    addLanguages();
}

void TestRightToLeft::tabOrderUnchanged()
{
    loadLanguage();
    if (QTest::currentTestFailed())
        return;

    frmTumblex window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto control = [&window](const char* name) { return window.findChild<QWidget*>(QString::fromLatin1(name)); };
    const QList<QWidget*> order{control("txtNum"),     control("txtSides"), control("txtDieMod"),
                                control("txtRollMod"), control("cmdRoll"),  control("txtNum")};
    QCOMPARE(QApplication::focusWidget(), order.first());
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
    for (int i = int(order.size()) - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
}

void TestRightToLeft::numbersReadLeftToRight_data()
{
    addLanguages();
}

// "-6" as the entries and the results draw it: the minus sign on the left.
// An entry's number starts where reading starts; a result stays centred.
void TestRightToLeft::numbersReadLeftToRight()
{
    QFETCH(bool, rightToLeft);
    loadLanguage();
    if (QTest::currentTestFailed())
        return;

    frmTumblex window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Not the focused entry, whose text cursor would draw as ink too.
    auto* txtDieMod = window.findChild<QLineEdit*>(QStringLiteral("txtDieMod"));
    txtDieMod->setText(QStringLiteral("-6"));
    const int frame = txtDieMod->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 1;
    const QImage entry = Drawn(txtDieMod, txtDieMod->rect().adjusted(frame, frame, -frame, -frame));
    QString wrong = ReadsMinusSix(entry, txtDieMod->font());
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("txtDieMod: ") + wrong));
    wrong = AtTheReadingStart(entry, rightToLeft);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("txtDieMod: ") + wrong));

    window.setResultCaption("lblTotal", "-6");
    auto* lblTotal = window.findChild<QLabel*>(QStringLiteral("lblTotal"));
    wrong = ReadsMinusSix(Drawn(lblTotal, lblTotal->rect()), lblTotal->font());
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("lblTotal: ") + wrong));
}

void TestRightToLeft::aboutTextsAtTheReadingStart_data()
{
    addLanguages();
}

// The program's name and its addresses are written left to right in every
// language; in a right-to-left window they still start where reading starts.
void TestRightToLeft::aboutTextsAtTheReadingStart()
{
    QFETCH(bool, rightToLeft);
    loadLanguage();
    if (QTest::currentTestFailed())
        return;

    frmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
        auto* label = about.findChild<QLabel*>(QString::fromLatin1(name));
        const QString wrong = AtTheReadingStart(Drawn(label, label->rect()), rightToLeft);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(name, wrong)));
    }
}

void TestRightToLeft::pictureCutAsDesigned_data()
{
    addLanguages();
}

// The picture is the same in every language: its box, wherever it stands,
// shows it from its top-left corner, and cuts off its right-hand columns.
void TestRightToLeft::pictureCutAsDesigned()
{
    loadLanguage();
    if (QTest::currentTestFailed())
        return;

    frmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* picture1 = about.findChild<QLabel*>(QStringLiteral("Picture1"));
    const QImage picture = picture1->pixmap().toImage();
    const QImage shown = picture1->grab().toImage();
    const QRect inside = picture1->contentsRect();
    for (const QPoint& at : {QPoint(0, 0), QPoint(30, 20), QPoint(inside.width() - 1, inside.height() - 1)})
        QCOMPARE(shown.pixelColor(inside.topLeft() + at), picture.pixelColor(at));
}

QTEST_MAIN(TestRightToLeft)
#include "test_right_to_left.moc"
