#include "message_box.h"
#include "ui/frmAbout.h"
#include "ui/frmTumblex.h"
#include "ui/layout.h"
#include "ui/translations.h"

#include <QAccessible>
#include <QGlyphRun>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QString widestResult = QStringLiteral("-1073709057");

// What Qt's own catalogue for `language` says for a text of Qt's, read
// straight from its file, compiled in or the system's: what the program's
// widgets must show.
QString QtText(const QString& language, const char* context, const char* source)
{
    const QString name = QStringLiteral("qtbase_") + language;
    const QString system = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QTranslator qt;
    if (!qt.load(name, QStringLiteral(":/i18n")) && !qt.load(name, system))
        return QStringLiteral("(no %1.qm in %2: apt-get install qt6-translations-l10n)").arg(name, system);
    return qt.translate(context, source);
}

void UnloadTranslations()
{
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
}

QList<QTranslator*> InstalledTranslators()
{
    return QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
}

// Every text of `container` that does not fit its box at the box's font,
// as "name: text (needed > available)": labels edge to edge, the button and
// the entries inside their frames. Entries and empty labels hold numbers.
QStringList TextsCutOff(const QWidget* container)
{
    const int frame = 2 * container->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int buttonMargins = 2 * container->style()->pixelMetric(QStyle::PM_ButtonMargin);
    QStringList cut;
    const auto children = container->findChildren<QWidget*>();
    for (const QWidget* child : children) {
        QString text = widestResult;
        int margins = frame;
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            if (!label->pixmap().isNull() || label->wordWrap())
                continue;
            if (!label->text().isEmpty())
                text = label->text();
            margins = 0;
        } else if (const auto* button = qobject_cast<const QPushButton*>(child)) {
            text = button->text();
            margins = frame + buttonMargins;
        }
        const QFontMetrics metrics = child->fontMetrics();
        const int needed = metrics.horizontalAdvance(text) + margins;
        // The line is as tall as the tallest of the fonts that draw it: a
        // fallback font for another script can have a taller line.
        QTextLayout layout(text, child->font(), child);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int ascent = metrics.ascent();
        int descent = metrics.descent();
        const auto runs = layout.glyphRuns();
        for (const QGlyphRun& run : runs) {
            ascent = std::max(ascent, qRound(run.rawFont().ascent()));
            descent = std::max(descent, qRound(run.rawFont().descent()));
        }
        const int neededHeight = ascent + descent + (margins > 0 ? frame : 0);
        if (needed > child->width() || neededHeight > child->height())
            cut.append(QStringLiteral("%1: \"%2\" (%3x%4 > %5x%6)")
                           .arg(child->objectName(), text)
                           .arg(needed)
                           .arg(neededHeight)
                           .arg(child->width())
                           .arg(child->height()));
    }
    return cut;
}

// Run as a child: the roll button's caption once the program has loaded
// what its environment's locale asks for, as its start does.
int PrintRollButton()
{
    LoadTranslations(UserLocale());
    frmTumblex window;
    std::fputs(window.findChild<QPushButton*>(QStringLiteral("cmdRoll"))->text().toUtf8().constData(), stdout);
    return 0;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void languages_data();
    void languages();
    void englishWithoutCatalogue_data();
    void englishWithoutCatalogue();
    void localeFromEnvironment_data();
    void localeFromEnvironment();
    void textsFit_data();
    void textsFit();

private:
    static void addLanguages();
};

void TestTranslations::cleanup()
{
    UnloadTranslations();
}

void TestTranslations::addLanguages()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("roll");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("aboutTitle");
    QTest::addColumn<QString>("notice");

    QTest::newRow("de") << "de_DE" << "Würfeln"
                        << "Geben Sie die Anzahl der zu werfenden Würfel ein."
                        << "Über The Tumblex" << "Wurf 5, Hälfte 2, Viertel 1";
    QTest::newRow("es") << "es_ES" << "Tirar dados" << "Introduzca el número de dados que quiere tirar."
                        << "Acerca de The Tumblex" << "Total 5, mitad 2, cuarto 1";
    QTest::newRow("fr") << "fr_FR" << "Lancer" << "Saisissez le nombre de dés à lancer."
                        << "À propos de The Tumblex" << "Total 5, moitié 2, quart 1";
    QTest::newRow("it") << "it_IT" << "Lancia i dadi" << "Inserisci il numero di dadi da lanciare."
                        << "Informazioni su The Tumblex" << "Totale 5, metà 2, quarto 1";
    QTest::newRow("nl") << "nl_NL" << "Gooien" << "Voer het aantal dobbelstenen in dat u wilt gooien."
                        << "Over The Tumblex" << "Totaal 5, helft 2, kwart 1";
    QTest::newRow("pl") << "pl_PL" << "Rzuć kośćmi" << "Podaj liczbę kości do rzutu."
                        << "O programie The Tumblex" << "Suma 5, połowa 2, ćwierć 1";
    QTest::newRow("pt_BR") << "pt_BR" << "Rolar dados" << "Digite o número de dados a rolar."
                           << "Sobre The Tumblex" << "Total 5, metade 2, quarto 1";
}

void TestTranslations::languages_data()
{
    addLanguages();
}

// The window, a refusal, the results notice and the About window speak the
// language, and so do Qt's own widgets: the message box's OK button and an
// entry's context menu read as Qt's catalogue for the language has them.
void TestTranslations::languages()
{
    QFETCH(QString, locale);
    QFETCH(QString, roll);
    QFETCH(QString, refusal);
    QFETCH(QString, aboutTitle);
    QFETCH(QString, notice);
    const QString language = QString::fromLatin1(QTest::currentDataTag());

    QVERIFY(LoadTranslations(QLocale(locale)));
    frmTumblex window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.windowTitle(), QString("The Tumblex"));
    QCOMPARE(window.findChild<QPushButton*>("cmdRoll")->text(), roll);
    // Each item of the File menu has an access key of its own.
    QStringList keys;
    const auto items = window.findChild<QMenu*>("mnuFile")->actions();
    for (const QAction* item : items) {
        if (!item->isSeparator())
            keys.append(QKeySequence::mnemonic(item->text()).toString());
    }
    const QString shown = keys.join(u' ');
    QVERIFY2(!keys.contains(QString()) && keys.removeDuplicates() == 0, qPrintable(shown));

    auto* txtNum = window.findChild<QLineEdit*>("txtNum");
    SeenMessageBox seen;
    AnswerNextMessageBox(&seen);
    QTest::keyClick(txtNum, Qt::Key_Return);
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, refusal);
    QCOMPARE(seen.title, QString("The Tumblex"));
    QCOMPARE(seen.okText, QtText(language, "QPlatformTheme", "OK"));

    const QString undo = QtText(language, "QLineEdit", "&Undo");
    QVERIFY2(undo != QLatin1String("&Undo"), qPrintable(undo));
    const std::unique_ptr<QMenu> menu(txtNum->createStandardContextMenu());
    QVERIFY2(menu->actions().first()->text().startsWith(undo), qPrintable(menu->actions().first()->text()));

    const QStringList entries{"2.5", "1", "", "3"};
    const char* names[] = {"txtNum", "txtSides", "txtDieMod", "txtRollMod"};
    for (int i = 0; i < 4; ++i)
        window.findChild<QLineEdit*>(names[i])->setText(entries[i]);
    QTest::keyClick(txtNum, Qt::Key_Return);
    auto* ntcResults = window.findChild<QWidget*>("ntcResults");
    QCOMPARE(QAccessible::queryAccessibleInterface(ntcResults)->text(QAccessible::Name), notice);

    frmAbout about;
    QCOMPARE(about.windowTitle(), aboutTitle);
}

void TestTranslations::englishWithoutCatalogue_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    QTest::newRow("American English") << "en_US";
    QTest::newRow("British English") << "en_GB";
    // Qt has its own catalogue for these; the program has none.
    QTest::newRow("Japanese") << "ja_JP";
    QTest::newRow("European Portuguese") << "pt_PT";
    QTest::newRow("a name no locale has") << "xx_YY";
}

// English exactly as without translations, Qt's texts too: no catalogue of
// Qt's is loaded beside the English window.
void TestTranslations::englishWithoutCatalogue()
{
    QFETCH(QString, locale);
    QVERIFY(!LoadTranslations(QLocale(locale)));
    QVERIFY(InstalledTranslators().isEmpty());

    frmTumblex window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.findChild<QPushButton*>("cmdRoll")->text(), QString("Roll the Dice"));
    QCOMPARE(window.findChild<QLabel*>("lblRollMod")->text(), QString("Total Modification"));
    SeenMessageBox seen;
    AnswerNextMessageBox(&seen);
    QTest::keyClick(window.findChild<QLineEdit*>("txtNum"), Qt::Key_Return);
    QCOMPARE(seen.text, QString("Enter the number of dice to roll."));
    QCOMPARE(seen.okText, QString("OK"));
    QCOMPARE(frmAbout().windowTitle(), QString("About The Tumblex"));
}

void TestTranslations::localeFromEnvironment_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("roll");
    QTest::newRow("nothing set") << QStringList{} << "Roll the Dice";
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "Roll the Dice";
    QTest::newRow("LC_ALL=C.UTF-8 over LANG") << QStringList{"LC_ALL=C.UTF-8", "LANG=de_DE.UTF-8"}
                                              << "Roll the Dice";
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << "Roll the Dice";
    QTest::newRow("de_AT falls back to de") << QStringList{"LANG=de_AT.UTF-8"} << "Würfeln";
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=fr_CA.UTF-8"}
                                           << "Lancer";
    QTest::newRow("pt_BR") << QStringList{"LANG=pt_BR.UTF-8"} << "Rolar dados";
    QTest::newRow("LANGUAGE first") << QStringList{"LANGUAGE=pl:de", "LANG=de_DE.UTF-8"} << "Rzuć kośćmi";
    QTest::newRow("LANGUAGE's next when the first has none") << QStringList{"LANGUAGE=ja:it", "LANG=ja_JP.UTF-8"}
                                                            << "Lancia i dadi";
    QTest::newRow("English first in LANGUAGE") << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"}
                                               << "Roll the Dice";
    // As for gettext's programs, LANGUAGE does not count where messages are C.
    QTest::newRow("LANG=C despite LANGUAGE") << QStringList{"LANGUAGE=de", "LANG=C"} << "Roll the Dice";
    QTest::newRow("LC_ALL=C.UTF-8 despite LANGUAGE")
        << QStringList{"LANGUAGE=fr:de", "LC_ALL=C.UTF-8", "LANG=de_DE.UTF-8"} << "Roll the Dice";
    QTest::newRow("LC_MESSAGES=POSIX despite LANGUAGE")
        << QStringList{"LANGUAGE=it", "LC_MESSAGES=POSIX", "LANG=it_IT.UTF-8"} << "Roll the Dice";
}

// The program's start as the environment sets the locale: each case in a
// process of its own, since Qt reads the system's locale once.
void TestTranslations::localeFromEnvironment()
{
#ifndef Q_OS_UNIX
    QSKIP("Only on Unix do these variables set the locale");
#endif
    QFETCH(QStringList, environment);
    QFETCH(QString, roll);
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    for (const QString& name : settings.keys()) {
        if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") || name.startsWith(QLatin1String("LC_")))
            settings.remove(name);
    }
    for (const QString& setting : environment)
        settings.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess child;
    child.setProcessEnvironment(settings);
    // On the platform this test runs on, however it was named.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-platform"), QGuiApplication::platformName(), QStringLiteral("--print-roll-button")});
    QVERIFY2(child.waitForFinished(60000), "the child process did not end within a minute");
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(errors));
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), roll);
}

void TestTranslations::textsFit_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en") << "C";
    const QStringList languages = QStringLiteral(TUMBLEX_LANGUAGES).split(u',');
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

// Every text fits its box at the window's fitted font, in a font no smaller
// than the English window's, so that no language is harder to read.
void TestTranslations::textsFit()
{
    QFETCH(QString, locale);
    qreal englishMain = 0;
    qreal englishAbout = 0;
    {
        frmTumblex window;
        frmAbout about;
        englishMain = window.centralWidget()->font().pointSizeF();
        englishAbout = about.font().pointSizeF();
    }
    QCOMPARE(LoadTranslations(QLocale(locale)), locale != QLatin1String("C"));

    frmTumblex window;
    const QStringList mainCut = TextsCutOff(window.centralWidget());
    QVERIFY2(mainCut.isEmpty(), qPrintable(mainCut.join(QStringLiteral("; "))));
    QVERIFY(TextsFit(window.centralWidget(), widestResult));
    QVERIFY2(window.centralWidget()->font().pointSizeF() >= englishMain,
             qPrintable(QStringLiteral("%1 pt, English %2 pt").arg(window.centralWidget()->font().pointSizeF()).arg(englishMain)));

    frmAbout about;
    const QStringList aboutCut = TextsCutOff(&about);
    QVERIFY2(aboutCut.isEmpty(), qPrintable(aboutCut.join(QStringLiteral("; "))));
    QVERIFY(TextsFit(&about, QString()));
    QVERIFY2(about.font().pointSizeF() >= englishAbout,
             qPrintable(QStringLiteral("%1 pt, English %2 pt").arg(about.font().pointSizeF()).arg(englishAbout)));
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (QCoreApplication::arguments().value(1) == QLatin1String("--print-roll-button"))
        return PrintRollButton();
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_translations.moc"
