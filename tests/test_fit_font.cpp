#include "ui/frmAbout.h"
#include "ui/frmTumblex.h"
#include "ui/layout.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

// FitFont starts where the room at the platform size points and steps down
// from there, instead of trying every half-point step down from the
// platform size as the windows did before. For both windows it must settle
// on the same size as that search. For any box its texts fit and it is never
// larger; hinting can make it a step smaller, where the guess undershoots.
class TestFitFont : public QObject
{
    Q_OBJECT

private slots:
    void fitsAndNeverLargerThanEveryStepDown_data();
    void fitsAndNeverLargerThanEveryStepDown();
    void windowsKeepTheirSizes();
    void fittingTextKeepsThePlatformSize();
    void everyCharacterDraws();

private:
    static qreal EveryStepDown(QWidget* container, const QString& widestValue);
};

namespace {

// Whether `character`, drawn alone in `font` through the platform's font
// engine, leaves a visible stroke: a quarter of a pixel's worth of black.
bool LeavesInk(const QFont& font, QChar character)
{
    const QFontMetrics metrics(font);
    QImage image(2 * metrics.maxWidth() + 8, 2 * metrics.height() + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString(character));
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 192)
                return true;
        }
    }
    return false;
}

} // namespace

qreal TestFitFont::EveryStepDown(QWidget* container, const QString& widestValue)
{
    QFont font = QApplication::font();
    container->setFont(font);
    for (qreal size = font.pointSizeF(); size > 5.0 && !TextsFit(container, widestValue); size -= 0.5) {
        font.setPointSizeF(size - 0.5);
        font.setHintingPreference(QFont::PreferVerticalHinting);
        container->setFont(font);
    }
    return container->font().pointSizeF();
}

void TestFitFont::fitsAndNeverLargerThanEveryStepDown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    // From roomy boxes to ones no size fits, with the captions and the
    // widest result of the main window.
    const QStringList texts = {"Total Modification", "Number of Sides", "-1073709057", "Roll the Dice"};
    for (const QString& text : texts) {
        for (int width = 20; width <= 130; width += 3)
            QTest::newRow(qPrintable(QStringLiteral("%1 in %2 px").arg(text).arg(width))) << text << width;
    }
}

void TestFitFont::fitsAndNeverLargerThanEveryStepDown()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QWidget container;
    auto* label = new QLabel(text, &container);
    label->setGeometry(0, 0, width, 17);
    auto* entry = new QLineEdit(&container);
    entry->setGeometry(0, 20, width + 16, 19);

    container.setFont(QApplication::font());
    FitFont(&container, text);
    const qreal fitted = container.font().pointSizeF();
    const bool fits = TextsFit(&container, text);
    const qreal everyStep = EveryStepDown(&container, text);
    QVERIFY2(fitted <= everyStep, qPrintable(QString("%1 against %2").arg(fitted).arg(everyStep)));
    // Where nothing fits, both end at the same smallest size.
    QVERIFY(fits || fitted == everyStep);
    QVERIFY(fitted >= everyStep - 0.5);
}

void TestFitFont::windowsKeepTheirSizes()
{
    frmTumblex window;
    QWidget* client = window.centralWidget();
    const qreal mainSize = client->font().pointSizeF();
    QVERIFY(mainSize < QApplication::font().pointSizeF());
    QCOMPARE(mainSize, EveryStepDown(client, QStringLiteral("-1073709057")));

    frmAbout about;
    const qreal aboutSize = about.font().pointSizeF();
    QCOMPARE(aboutSize, EveryStepDown(&about, QString()));
}

void TestFitFont::fittingTextKeepsThePlatformSize()
{
    QWidget container;
    (new QLabel(QStringLiteral("Hi"), &container))->setGeometry(0, 0, 200, 40);
    container.setFont(QApplication::font());
    FitFont(&container, QString());
    QCOMPARE(container.font().pointSizeF(), QApplication::font().pointSizeF());
    QVERIFY(!container.font().resolveMask() || container.font() == QApplication::font());
}

// Every character of every text in both windows draws at the size the
// fitting picked: a font engine that snaps thin strokes away at that size
// (as Windows' GDI does to Tahoma's under Wine) leaves some out.
void TestFitFont::everyCharacterDraws()
{
    frmTumblex window;
    frmAbout about;
    for (QWidget* container : {window.centralWidget(), static_cast<QWidget*>(&about)}) {
        const auto children = container->findChildren<QWidget*>();
        for (const QWidget* child : children) {
            QString text;
            if (const auto* label = qobject_cast<const QLabel*>(child)) {
                if (!label->pixmap().isNull())
                    continue;
                text = label->text().isEmpty() ? QStringLiteral("-1073709057") : label->text();
            } else if (const auto* button = qobject_cast<const QPushButton*>(child)) {
                text = button->text();
            } else {
                continue;
            }
            for (const QChar character : std::as_const(text)) {
                QVERIFY2(character.isSpace() || LeavesInk(child->font(), character),
                         qPrintable(QStringLiteral("'%1' of %2 (%3) in %4 pt")
                                        .arg(character)
                                        .arg(child->objectName(), text)
                                        .arg(child->font().pointSizeF())));
            }
        }
    }
}

QTEST_MAIN(TestFitFont)
#include "test_fit_font.moc"
