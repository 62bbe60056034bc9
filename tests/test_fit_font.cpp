#include "ui/frmAbout.h"
#include "ui/frmTumblex.h"
#include "ui/fit_font.h"

#include <QApplication>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <cstdlib>

// FitFont starts where the room at the platform size points and steps down
// from there, instead of trying every half-point step down from the
// platform size as the windows did before. For both windows it must settle
// on the same size as that search. For any box its texts fit and it is never
// larger; hinting can make it a step smaller, where the guess undershoots.
// Texts of every script fit whole, in whichever fonts draw them: the
// script's own, where the window's font lacks it.
class TestFitFont : public QObject
{
    Q_OBJECT

private slots:
    void fitsAndNeverLargerThanEveryStepDown_data();
    void fitsAndNeverLargerThanEveryStepDown();
    void windowsKeepTheirSizes();
    void fittingTextKeepsThePlatformSize();
    void everyCharacterDraws();
    void inkCutOffSeesWhatABoxCutsOff();
    void everyScriptDrawsWholeInTheWindows_data();
    void everyScriptDrawsWholeInTheWindows();
    void tallLinesShrinkToTheirBox_data();
    void tallLinesShrinkToTheirBox();

private:
    static qreal EveryStepDown(QWidget* container, const QString& widestValue);
    static void addScripts();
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

// Under Wine, the offscreen platform has a folder of Tahoma alone, so that
// its tests draw in Tahoma; the windows_fonts test draws every script on the
// windows platform, through Windows' own fallback fonts.
bool HasFontsOfEveryScript()
{
#ifdef Q_OS_WIN
    return QGuiApplication::platformName() != QLatin1String("offscreen");
#else
    return true;
#endif
}

constexpr const char* noFontsOfEveryScript = "the offscreen platform has Tahoma alone here (see windows_fonts)";

// The families that draw `text` in `textFont`, or, where a character has no
// glyph in them (a missing-glyph box is drawn for it), what is missing.
QString FontsDrawing(const QString& text, const QFont& textFont, QStringList* missing)
{
    QTextLayout layout(text, textFont);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    QList<QRawFont> fonts;
    const auto runs = layout.glyphRuns();
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        // Qt's stand-in for no font at all draws boxes and has no tables.
        if (!font.isValid() || font.fontTable("head").isEmpty()) {
            missing->append(QStringLiteral("boxes in no font"));
            continue;
        }
        families.append(font.familyName());
        fonts.append(font);
        if (run.glyphIndexes().contains(0))
            missing->append(QStringLiteral("missing-glyph boxes in %1").arg(font.familyName()));
    }
    const auto characters = text.toUcs4();
    for (const char32_t character : characters) {
        if (QChar::isSpace(character) || QChar::category(character) == QChar::Other_Format)
            continue;
        const bool drawn = std::any_of(fonts.cbegin(), fonts.cend(),
                                       [&](const QRawFont& raw) { return raw.supportsCharacter(character); });
        if (!drawn)
            missing->append(QStringLiteral("no glyph for U+%1")
                               .arg(QString::number(uint(character), 16).toUpper().rightJustified(4, u'0')));
    }
    families.removeDuplicates();
    return families.join(QStringLiteral(", "));
}

// Where `box` sets its text, and the area its text must stay in: a label
// edge to edge, a button or an entry inside its frame.
Qt::Alignment TextAlignment(const QWidget* box)
{
    if (const auto* label = qobject_cast<const QLabel*>(box)) {
        // A label sets its text by the text's own direction.
        const auto direction = label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        return QStyle::visualAlignment(direction, label->alignment());
    }
    if (qobject_cast<const QLineEdit*>(box) != nullptr)
        return QStyle::visualAlignment(box->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
    return Qt::AlignCenter;
}

QRect TextArea(const QWidget* box)
{
    if (qobject_cast<const QLabel*>(box) != nullptr)
        return box->rect();
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return box->rect().adjusted(frame, frame, -frame, -frame);
}

// `box` drawn alone onto white.
QImage Drawn(QWidget* box)
{
    QImage image(box->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    box->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The pixels that the text of `box` inks: where, inside its text area, the
// box drawn with its text and drawn without it differ by a quarter of full
// ink or more. Labels, buttons and entries all hold their text in the
// property "text". The frame around the area is left out, since the text
// never reaches it (an entry clips its text inside), and an entry's frame
// drawn off screen by the windows style under Wine 10 differs from one
// drawing to the next: its edges come from the theme with colour but no
// alpha, which Qt's blending adds onto the white in some blocks of pixels
// and skips in others, as the image's rows happen to be aligned.
QList<QPoint> Ink(QWidget* box)
{
    const QVariant text = box->property("text");
    const QImage with = Drawn(box);
    box->setProperty("text", QString());
    const QImage without = Drawn(box);
    box->setProperty("text", text);
    const QRect area = TextArea(box);
    QList<QPoint> ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (std::abs(qGray(with.pixel(x, y)) - qGray(without.pixel(x, y))) >= 64)
                ink.append({x, y});
        }
    }
    return ink;
}

// The height of the line that `text` takes in `font`: from the highest
// ascent to the deepest descent of the fonts that draw it.
int LineHeight(const QString& text, const QFont& textFont)
{
    QTextLayout layout(text, textFont);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int ascent = 0;
    int descent = 0;
    const auto runs = layout.glyphRuns();
    for (const QGlyphRun& run : runs) {
        ascent = std::max(ascent, qRound(run.rawFont().ascent()));
        descent = std::max(descent, qRound(run.rawFont().descent()));
    }
    return ascent + descent;
}

// What of the text of `box` the box cuts off: the ink that the same box,
// larger by a margin all round, draws outside the place where the box's
// own text area lies in it. Empty when the text shows whole.
QString InkCutOff(QWidget* box)
{
    const QRect place = box->geometry();
    const int margin = place.height();
    // A label's text area moves in by a margin of the label's own, whatever
    // its alignment; in a larger button or entry, a centred text moves by
    // the margin and one set against an edge stays there.
    auto* label = qobject_cast<QLabel*>(box);
    const Qt::Alignment alignment = TextAlignment(box);
    const auto offset = [&](Qt::Alignment centred, Qt::Alignment end) {
        return label != nullptr || alignment & centred ? margin : alignment & end ? 2 * margin : 0;
    };
    const QRect area = TextArea(box).translated(offset(Qt::AlignHCenter, Qt::AlignRight),
                                                offset(Qt::AlignVCenter, Qt::AlignBottom));
    const int ownMargin = label != nullptr ? label->margin() : 0;
    if (label != nullptr)
        label->setMargin(ownMargin + margin);
    box->resize(place.size() + QSize(2 * margin, 2 * margin));
    const QList<QPoint> ink = Ink(box);
    if (label != nullptr)
        label->setMargin(ownMargin);
    box->setGeometry(place);
    QRect inked;
    qsizetype outside = 0;
    for (const QPoint& pixel : ink) {
        inked |= QRect(pixel, QSize(1, 1));
        outside += area.contains(pixel) ? 0 : 1;
    }
    if (ink.isEmpty())
        return QStringLiteral("no ink at all");
    if (outside == 0)
        return QString();
    const auto rect = [](const QRect& r) {
        return QStringLiteral("%1x%2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    };
    return QStringLiteral("%1 of its %2 pixels of ink fall outside; the ink spans %3, the box %4")
        .arg(outside)
        .arg(ink.size())
        .arg(rect(inked), rect(area));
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

// The measure of the checks below: a button or an entry that is too narrow
// or too low for its text cuts it off, and a label, a button and an entry
// with room to spare show it whole, time after time. (A label too small for
// its line clips it to its own box, where no ink can be seen outside; the
// line's height and the fitting's widths are checked for that.)
void TestFitFont::inkCutOffSeesWhatABoxCutsOff()
{
    const QString text = QStringLiteral("-1073709057");
    const QFontMetrics metrics(QApplication::font());
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    QWidget container;
    auto* label = new QLabel(text, &container);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* button = new QPushButton(text, &container);
    auto* entry = new QLineEdit(text, &container);
    const auto where = [](const QWidget* box, const QString& cut) {
        return QStringLiteral("%1 %2x%3: %4")
            .arg(QString::fromLatin1(box->metaObject()->className()))
            .arg(box->width())
            .arg(box->height())
            .arg(cut);
    };
    for (QWidget* box : std::initializer_list<QWidget*>{button, entry}) {
        box->setGeometry(0, 0, width / 2, 2 * height);
        QVERIFY2(!InkCutOff(box).isEmpty(), qPrintable(where(box, QStringLiteral("too narrow, yet whole"))));
        box->setGeometry(0, 0, 2 * width, height / 2);
        QVERIFY2(!InkCutOff(box).isEmpty(), qPrintable(where(box, QStringLiteral("too low, yet whole"))));
    }
    for (QWidget* box : std::initializer_list<QWidget*>{label, button, entry}) {
        box->setGeometry(0, 0, 2 * width, 2 * height);
        for (int time = 0; time < 8; ++time) {
            const QString cut = InkCutOff(box);
            QVERIFY2(cut.isEmpty(), qPrintable(where(box, cut)));
        }
    }
}

// A caption, a button's text and a short caption of each script, written
// as a translation might have them, several with marks stacked above or
// below their letters.
void TestFitFont::addScripts()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shortCaption");
    QTest::newRow("Latin") << "Total Modification" << "Roll the Dice" << "Total";
    QTest::newRow("Vietnamese, stacked accents") << "Ấn định tổng" << "Tung xúc xắc" << "Tổng";
    QTest::newRow("Cyrillic") << "Изменение суммы" << "Бросить кости" << "Сумма";
    QTest::newRow("Simplified Chinese") << "总数调整" << "掷骰子" << "合计";
    QTest::newRow("Traditional Chinese") << "總數調整" << "擲骰子" << "合計";
    QTest::newRow("Japanese") << "合計の修正" << "サイコロを振る" << "合計";
    QTest::newRow("Korean") << "합계 수정" << "주사위 굴리기" << "합계";
    QTest::newRow("Arabic, vowel marks") << "تَعْدِيلُ الْمَجْمُوعِ" << "ارمِ النرد" << "الكلّ";
    QTest::newRow("Persian") << "تغییر مجموع" << "ریختن تاس‌ها" << "جمع";
    QTest::newRow("Hebrew, points") << "שִׁנּוּי הַסְּכוּם" << "הטל קוביות" << "סה״כ";
    QTest::newRow("Devanagari") << "कुल में संशोधन" << "पासे फेंकें" << "कुल";
    QTest::newRow("Thai, stacked marks") << "ปรับผลรวมทั้งหมด" << "ทอยลูกเต๋า" << "ที่นี่";
}

void TestFitFont::everyScriptDrawsWholeInTheWindows_data()
{
    if (!HasFontsOfEveryScript())
        QSKIP(noFontsOfEveryScript);
    addScripts();
}

// Written into the boxes of both windows and fitted again, each text of
// each script is drawn in a font that has its script, and the box shows it
// whole: its line, in whichever fonts draw it, and the ink of its marks.
void TestFitFont::everyScriptDrawsWholeInTheWindows()
{
    QFETCH(QString, caption);
    QFETCH(QString, button);
    QFETCH(QString, shortCaption);
    frmTumblex window;
    QWidget* client = window.centralWidget();
    client->findChild<QLabel*>("lblRollMod")->setText(caption);
    client->findChild<QLabel*>("lblTotalExpl")->setText(shortCaption);
    client->findChild<QPushButton*>("cmdRoll")->setText(button);
    client->findChild<QLineEdit*>("txtNum")->setText(QStringLiteral("-1073709057"));
    client->setFont(QApplication::font());
    FitFont(client, QStringLiteral("-1073709057"));
    frmAbout about;
    about.findChild<QLabel*>("Label2")->setText(caption);
    about.setFont(QApplication::font());
    FitFont(&about, QString());

    for (const char* name : {"lblRollMod", "lblTotalExpl", "cmdRoll", "txtNum", "Label2"}) {
        auto* box = name == QByteArrayView("Label2") ? about.findChild<QWidget*>(name) : client->findChild<QWidget*>(name);
        const QString text = box->property("text").toString();
        QStringList missing;
        const QString families = FontsDrawing(text, box->font(), &missing);
        const QString where = QStringLiteral("%1 \"%2\" in %3 at %4 pt").arg(name, text, families).arg(box->font().pointSizeF());
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2 (tools/install-deps test installs the Noto fonts)")
                                .arg(where, missing.join(QStringLiteral("; ")))));
        const int line = LineHeight(text, box->font());
        QVERIFY2(line <= TextArea(box).height(),
                 qPrintable(QStringLiteral("%1: a line %2 px high in %3").arg(where).arg(line).arg(TextArea(box).height())));
        const QString cut = InkCutOff(box);
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(where, cut)));
    }
    QVERIFY(TextsFit(client, QStringLiteral("-1073709057")));
    QVERIFY(TextsFit(&about, QString()));
}

void TestFitFont::tallLinesShrinkToTheirBox_data()
{
    if (!HasFontsOfEveryScript())
        QSKIP(noFontsOfEveryScript);
    addScripts();
}

// A box just as tall as the platform font's line and wide enough: a text
// whose fallback font has a taller line, or whose marks reach beyond it,
// must make the font smaller until the box shows it whole; a text that
// fits keeps the platform size.
void TestFitFont::tallLinesShrinkToTheirBox()
{
    QFETCH(QString, caption);
    QWidget container;
    container.setFont(QApplication::font());
    auto* label = new QLabel(caption, &container);
    label->setAlignment(Qt::AlignCenter);
    const QFontMetrics platform(QApplication::font());
    label->setGeometry(0, 0, 3 * platform.horizontalAdvance(caption), platform.height());
    FitFont(&container, QString());
    const QString where = QStringLiteral("\"%1\" at %2 pt, %3 px high")
                              .arg(caption)
                              .arg(label->font().pointSizeF())
                              .arg(label->height());
    const int line = LineHeight(caption, label->font());
    QVERIFY2(line <= label->height(), qPrintable(QStringLiteral("%1: a line %2 px high").arg(where).arg(line)));
    const QString cut = InkCutOff(label);
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(where, cut)));
    QVERIFY2(TextsFit(&container, QString()), qPrintable(where));
}

QTEST_MAIN(TestFitFont)
#include "test_fit_font.moc"
