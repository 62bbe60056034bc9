#include "ui/frmAbout.h"
#include "ui/frmTumblex.h"
#include "ui/layout.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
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

private:
    static qreal EveryStepDown(QWidget* container, const QString& widestValue);
};

qreal TestFitFont::EveryStepDown(QWidget* container, const QString& widestValue)
{
    QFont font = QApplication::font();
    container->setFont(font);
    for (qreal size = font.pointSizeF(); size > 5.0 && !TextsFit(container, widestValue); size -= 0.5) {
        font.setPointSizeF(size - 0.5);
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

QTEST_MAIN(TestFitFont)
#include "test_fit_font.moc"
