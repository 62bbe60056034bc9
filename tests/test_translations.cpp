#include "message_box.h"
#include "ui/frmAbout.h"
#include "ui/frmTumblex.h"
#include "ui/fit_font.h"
#include "ui/translations.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

const QString widestResult = QStringLiteral("-1073709057");

// A catalogue read straight from its file, to check what the widgets show
// against it.
class Catalogue
{
public:
    bool load(const QString& path)
    {
        file = path;
        return translator.load(path);
    }
    bool has(const char* context, const QString& source) const
    {
        return !translator.translate(context, source.toUtf8().constData()).isEmpty();
    }
    // As Qt shows it: the text itself where the catalogue has none for it.
    QString text(const char* context, const QString& source) const
    {
        const QString translation = translator.translate(context, source.toUtf8().constData());
        return translation.isEmpty() ? source : translation;
    }
    QString file;

private:
    QTranslator translator;
};

// Where the program must find Qt's catalogue for `language`: the system's Qt
// where it has one (on Debian, from qt6-translations-l10n; never on
// Windows), else the program's own copy.
QString QtCatalogueFile(const QString& language)
{
    const QString name = QStringLiteral("qtbase_%1.qm").arg(language);
#ifndef Q_OS_WIN
    const QString system = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(name);
    if (QFile::exists(system))
        return system;
#endif
    return QStringLiteral(":/i18n/") + name;
}

// A shortcut's key names as `qt` has them: "Ctrl+Shift+Z" in English.
QString KeyNames(const Catalogue& qt, const QKeySequence& shortcut)
{
    QStringList names = shortcut.toString(QKeySequence::PortableText).split(u'+');
    for (QString& name : names) {
        if (name.size() > 1)
            name = qt.text("QShortcut", name);
    }
    return names.join(qt.text("QShortcut", QStringLiteral("+")));
}

// The items of an entry's context menu in the language of `qt`, each with
// the shortcut that this platform gives it.
QStringList ExpectedContextMenu(const Catalogue& qt)
{
    const bool shortcutsShown = !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus);
    const std::pair<const char*, QKeySequence::StandardKey> items[] = {
        {"&Undo", QKeySequence::Undo}, {"&Redo", QKeySequence::Redo},   {"Cu&t", QKeySequence::Cut},
        {"&Copy", QKeySequence::Copy}, {"&Paste", QKeySequence::Paste}, {"Delete", QKeySequence::UnknownKey},
        {"Select All", QKeySequence::SelectAll},
    };
    QStringList expected;
    for (const auto& [source, key] : items) {
        QString item = qt.text("QLineEdit", QString::fromLatin1(source));
        if (key != QKeySequence::UnknownKey && shortcutsShown)
            item += u'\t' + KeyNames(qt, QKeySequence(key));
        expected.append(item);
    }
    return expected;
}

// The items of the context menu that `open` opens, as it shows them; then
// it is closed, and gone once the next one can open.
QStringList ShownContextMenu(const std::function<void()>& open)
{
    open();
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
        return {QStringLiteral("(no context menu opened)")};
    QStringList items;
    const auto actions = menu->actions();
    for (const QAction* action : actions) {
        if (!action->isSeparator())
            items.append(action->text());
    }
    menu->close();
    if (!QTest::qWaitFor([&menu] { return menu.isNull(); }, 30000))
        items.append(QStringLiteral("(the menu was not deleted once closed)"));
    return items;
}

// Every text that a window of the program shows, by where it shows it
// ("lblNum text", "txtNum toolTip"): captions, tool tips, accessible names,
// the menus and the window's title.
std::map<QString, QString> TextsOf(const QWidget* window)
{
    std::map<QString, QString> texts{{QStringLiteral("windowTitle"), window->windowTitle()}};
    const auto add = [&texts](const QObject* object, const char* what, const QString& text) {
        const QString name = object->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !text.isEmpty())
            texts[name + u' ' + QLatin1String(what)] = text;
    };
    const auto widgets = window->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            add(label, "text", label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(button, "text", button->text());
        else if (const auto* menu = qobject_cast<const QMenu*>(widget))
            add(menu, "title", menu->title());
        add(widget, "toolTip", widget->toolTip());
        add(widget, "accessibleName", widget->accessibleName());
    }
    const auto actions = window->findChildren<QAction*>();
    for (const QAction* action : actions)
        add(action, "text", action->text());
    return texts;
}

// The English text `shown` in the language of `own`, as the window must
// show it. A text with the version in it is looked up with its place
// holder, as the catalogue has it.
QString Translated(const Catalogue& own, const char* context, const QString& shown)
{
    const QString version = QStringLiteral(TUMBLEX_VERSION);
    QString source = shown;
    source.replace(version, QStringLiteral("%1"));
    if (source != shown && own.has(context, source))
        return own.text(context, source).arg(version);
    return own.text(context, shown);
}

// "where: shown, not expected" for each text of `window` that is not what
// the catalogue says for the English window's text in the same place.
QStringList TextsNotTranslated(const QWidget* window, const std::map<QString, QString>& english,
                               const Catalogue& own, const char* context)
{
    QStringList wrong;
    const std::map<QString, QString> shown = TextsOf(window);
    for (const auto& [where, text] : english) {
        const auto found = shown.find(where);
        const QString seen = found == shown.end() ? QStringLiteral("(nothing)") : found->second;
        const QString expected = Translated(own, context, text);
        if (seen != expected)
            wrong.append(QStringLiteral("%1: \"%2\", not \"%3\"").arg(where, seen, expected));
    }
    return wrong;
}

// Entries that the checks refuse, each with its message.
struct Refusal
{
    QStringList entries;
    const char* message;
};
const Refusal refusals[] = {
    {{"", "", "", ""}, "Enter the number of dice to roll."},
    {{"32768", "", "", ""}, "The number of dice must not exceed 32767."},
    {{"1", "", "", ""}, "Enter the number of sides on the dice."},
    {{"1", "40000", "", ""}, "The number of sides on the dice must not exceed 32767."},
    {{"1", "6", "32768", ""}, "The die modification must be between -32768 and 32767."},
    {{"1", "6", "0", "-32769"}, "The total modification must be between -32768 and 32767."},
};
const char* const entryNames[] = {"txtNum", "txtSides", "txtDieMod", "txtRollMod"};

void SetEntries(const frmTumblex& window, const QStringList& entries)
{
    for (int i = 0; i < 4; ++i)
        window.findChild<QLineEdit*>(entryNames[i])->setText(entries[i]);
}

// Qt's texts that the program shows elsewhere than on the offscreen
// platform: the message box's button on GNOME and desktops like it, and on
// Windows with a keyboard layout for a right-to-left script, the context
// menu's submenu of Unicode control characters.
const std::pair<const char*, const char*> qtTextsElsewhere[] = {
    {"QGnomeTheme", "&OK"},
    {"QUnicodeControlCharacterMenu", "Insert Unicode control character"},
    {"QUnicodeControlCharacterMenu", "LRM Left-to-right mark"},
    {"QUnicodeControlCharacterMenu", "RLM Right-to-left mark"},
    {"QUnicodeControlCharacterMenu", "ZWJ Zero width joiner"},
    {"QUnicodeControlCharacterMenu", "ZWNJ Zero width non-joiner"},
    {"QUnicodeControlCharacterMenu", "ZWSP Zero width space"},
    {"QUnicodeControlCharacterMenu", "LRE Start of left-to-right embedding"},
    {"QUnicodeControlCharacterMenu", "RLE Start of right-to-left embedding"},
    {"QUnicodeControlCharacterMenu", "LRO Start of left-to-right override"},
    {"QUnicodeControlCharacterMenu", "RLO Start of right-to-left override"},
    {"QUnicodeControlCharacterMenu", "PDF Pop directional formatting"},
    {"QUnicodeControlCharacterMenu", "LRI Left-to-right isolate"},
    {"QUnicodeControlCharacterMenu", "RLI Right-to-left isolate"},
    {"QUnicodeControlCharacterMenu", "FSI First strong isolate"},
    {"QUnicodeControlCharacterMenu", "PDI Pop directional isolate"},
};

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

// The first character of the captions in `container` that no font here
// draws, named, or an empty text.
QString CharacterNoFontDraws(const QWidget* container)
{
    const auto children = container->findChildren<QWidget*>();
    for (const QWidget* child : children) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(child))
            text = label->text();
        else if (const auto* button = qobject_cast<const QPushButton*>(child))
            text = button->text();
        const QFontMetrics metrics = child->fontMetrics();
        for (const char32_t character : text.toUcs4()) {
            const QChar::Category category = QChar::category(character);
            if (category == QChar::Separator_Space || category == QChar::Other_Format || metrics.inFontUcs4(character))
                continue;
            return QStringLiteral("no font here draws U+%1 of \"%2\"")
                .arg(uint(character), 4, 16, QLatin1Char('0'))
                .arg(text);
        }
    }
    return QString();
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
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

    // What the windows show in English, by where they show it.
    std::map<QString, QString> mainTexts;
    std::map<QString, QString> aboutTexts;
};

void TestTranslations::initTestCase()
{
    QVERIFY(InstalledTranslators().isEmpty());
    mainTexts = TextsOf(std::make_unique<frmTumblex>().get());
    aboutTexts = TextsOf(std::make_unique<frmAbout>().get());
    QVERIFY(mainTexts.size() > 10);
}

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
    QTest::newRow("ja") << "ja_JP" << "ダイスを振る" << "振るダイスの数を入力してください。"
                        << "The Tumblex のバージョン情報" << "合計は 5、半分は 2、4分の1は 1";
    QTest::newRow("ko") << "ko_KR" << "주사위 굴리기" << "굴릴 주사위 개수를 입력하십시오."
                        << "The Tumblex 정보" << "합계는 5, 절반은 2, 4분의 1은 1";
    QTest::newRow("zh_CN") << "zh_CN" << "掷骰子" << "请输入要掷的骰子数量。"
                           << "关于 The Tumblex" << "总计为 5，一半为 2，四分之一为 1";
    QTest::newRow("zh_TW") << "zh_TW" << "擲骰子" << "請輸入要擲的骰子數量。"
                           << "關於 The Tumblex" << "總計為 5，一半為 2，四分之一為 1";
    QTest::newRow("ru") << "ru_RU" << "Бросить" << "Введите число кубиков для броска."
                        << "О программе The Tumblex" << "Сумма 5, половина 2, четверть 1";
    QTest::newRow("uk") << "uk_UA" << "Кинути" << "Введіть кількість кубиків для кидка."
                        << "Про програму The Tumblex" << "Сума 5, половина 2, чверть 1";
    QTest::newRow("tr") << "tr_TR" << "Zarları at" << "Atılacak zar sayısını girin."
                        << "The Tumblex Hakkında" << "Sonuç 5, yarısı 2, çeyreği 1";
    QTest::newRow("cs") << "cs_CZ" << "Hodit" << "Zadejte počet kostek, kterými se má hodit."
                        << "O aplikaci The Tumblex" << "Součet 5, polovina 2, čtvrtina 1";
    QTest::newRow("pt_PT") << "pt_PT" << "Lançar dados" << "Introduza o número de dados a lançar."
                           << "Acerca de The Tumblex" << "Total 5, metade 2, um quarto 1";
    QTest::newRow("hi") << "hi_IN" << "पासे फेंकें" << "फेंकने के लिए पासों की संख्या दर्ज करें।"
                        << "The Tumblex के बारे में" << "कुल 5, आधा 2, चौथाई 1";
    QTest::newRow("id") << "id_ID" << "Kocok Dadu" << "Masukkan jumlah dadu yang akan dikocok."
                        << "Tentang The Tumblex" << "Total 5, setengah 2, seperempat 1";
    QTest::newRow("vi") << "vi_VN" << "Gieo xúc xắc" << "Vui lòng nhập số xúc xắc cần gieo."
                        << "Giới thiệu về The Tumblex" << "Tổng 5, nửa 2, một phần tư 1";
    QTest::newRow("th") << "th_TH" << "ทอยลูกเต๋า" << "โปรดป้อนจำนวนลูกเต๋าที่จะทอย"
                        << "เกี่ยวกับ The Tumblex" << "ผลรวม 5, ครึ่ง 2, หนึ่งในสี่ 1";
    QTest::newRow("sv") << "sv_SE" << "Slå tärningar" << "Ange antalet tärningar att slå."
                        << "Om The Tumblex" << "Totalt 5, hälften 2, fjärdedel 1";
    QTest::newRow("ar") << "ar_EG" << "ارم النرد" << "أدخل عدد أحجار النرد المراد رميها."
                        << "عن The Tumblex" << "المجموع 5، النصف 2، الربع 1";
    QTest::newRow("he") << "he_IL" << "הטלת קוביות" << "יש להזין את מספר הקוביות להטלה."
                        << "אודות The Tumblex" << "סכום 5, חצי 2, רבע 1";
    QTest::newRow("fa") << "fa_IR" << "ریختن تاس" << "تعداد تاس‌هایی را که می‌خواهید بریزید وارد کنید."
                        << "درباره The Tumblex" << "مجموع 5، نصف 2، ربع 1";
}

void TestTranslations::languages_data()
{
    addLanguages();
}

// The windows, every refusal, the results notice and Qt's own widgets speak
// the language: each text as the program's catalogue for it has the English
// one, and the message box's OK button and an entry's context menu, with
// its shortcuts' key names, as Qt's catalogue for it has them, the system's
// or the program's own. A text the same as in English is no fault, but a
// Qt catalogue not loaded at all is.
void TestTranslations::languages()
{
    QFETCH(QString, locale);
    QFETCH(QString, roll);
    QFETCH(QString, refusal);
    QFETCH(QString, aboutTitle);
    QFETCH(QString, notice);
    const QString language = QString::fromLatin1(QTest::currentDataTag());

    Catalogue own;
    QVERIFY(own.load(QStringLiteral(":/i18n/tumblex_%1.qm").arg(language)));
    Catalogue qt;
    QVERIFY2(qt.load(QtCatalogueFile(language)),
             qPrintable(QStringLiteral("no Qt catalogue for %1: neither in %2 (apt-get install qt6-translations-l10n) "
                                       "nor the program's own")
                            .arg(language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))));

    QVERIFY(LoadTranslations(QLocale(locale)));
    QStringList loaded;
    for (const QTranslator* translator : InstalledTranslators())
        loaded.append(translator->filePath());
    QVERIFY2(loaded.contains(qt.file), qPrintable(qt.file + QStringLiteral(" not among: ") + loaded.join(u' ')));

    frmTumblex window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.windowTitle(), QString("The Tumblex"));
    QCOMPARE(window.findChild<QPushButton*>("cmdRoll")->text(), roll);
    const QStringList mainWrong = TextsNotTranslated(&window, mainTexts, own, "frmTumblex");
    QVERIFY2(mainWrong.isEmpty(), qPrintable(mainWrong.join(QStringLiteral("; "))));
    // Each item of the File menu has an access key of its own.
    QStringList keys;
    const auto items = window.findChild<QMenu*>("mnuFile")->actions();
    for (const QAction* item : items) {
        if (!item->isSeparator())
            keys.append(QKeySequence::mnemonic(item->text()).toString());
    }
    const QString shown = keys.join(u' ');
    QVERIFY2(!keys.contains(QString()) && keys.removeDuplicates() == 0, qPrintable(shown));

    // Opened as the Menu key opens it, which the windowing system turns into
    // a context menu event for the window, and by a right click.
    const QStringList expectedMenu = ExpectedContextMenu(qt);
    QCOMPARE(ShownContextMenu([&window] {
                 QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
                 QCoreApplication::sendEvent(window.windowHandle(), &menuKey);
             }),
             expectedMenu);
    auto* txtSides = window.findChild<QLineEdit*>("txtSides");
    const QPoint onTxtSides = txtSides->mapTo(&window, txtSides->rect().center());
    QCOMPARE(ShownContextMenu([&window, onTxtSides] {
                 QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, onTxtSides);
             }),
             expectedMenu);
    // Redo as Linux binds it, which the offscreen platform does not.
    const QKeySequence redo(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QCOMPARE(redo.toString(QKeySequence::NativeText), KeyNames(qt, redo));
    for (const auto& [context, source] : qtTextsElsewhere)
        QCOMPARE(QCoreApplication::translate(context, source), qt.text(context, QString::fromLatin1(source)));

    auto* txtNum = window.findChild<QLineEdit*>("txtNum");
    QStringList messages;
    for (const Refusal& entries : refusals) {
        const QString message = QString::fromLatin1(entries.message);
        SetEntries(window, entries.entries);
        SeenMessageBox seen;
        AnswerNextMessageBox(&seen);
        QTest::keyClick(txtNum, Qt::Key_Return);
        QVERIFY2(seen.shown, entries.message);
        QVERIFY2(own.has("modErrorCheck", message), entries.message);
        QCOMPARE(seen.text, own.text("modErrorCheck", message));
        QCOMPARE(seen.title, QString("The Tumblex"));
        QCOMPARE(seen.okText, qt.text("QPlatformTheme", QStringLiteral("OK")));
        messages.append(seen.text);
    }
    QCOMPARE(messages.first(), refusal);

    SetEntries(window, {"2.5", "1", "", "3"});
    QTest::keyClick(txtNum, Qt::Key_Return);
    auto* ntcResults = window.findChild<QWidget*>("ntcResults");
    QCOMPARE(QAccessible::queryAccessibleInterface(ntcResults)->text(QAccessible::Name), notice);

    frmAbout about;
    QCOMPARE(about.windowTitle(), aboutTitle);
    const QStringList aboutWrong = TextsNotTranslated(&about, aboutTexts, own, "frmAbout");
    QVERIFY2(aboutWrong.isEmpty(), qPrintable(aboutWrong.join(QStringLiteral("; "))));
}

void TestTranslations::englishWithoutCatalogue_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    QTest::newRow("American English") << "en_US";
    QTest::newRow("British English") << "en_GB";
    // Qt has its own catalogue for these; the program has none.
    QTest::newRow("Scottish Gaelic") << "gd_GB";
    QTest::newRow("Finnish") << "fi_FI";
    QTest::newRow("Hungarian") << "hu_HU";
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
    QTest::newRow("pt_PT") << QStringList{"LANG=pt_PT.UTF-8"} << "Lançar dados";
    QTest::newRow("LANGUAGE=pt_PT over LANG=pt_BR") << QStringList{"LANGUAGE=pt_PT", "LANG=pt_BR.UTF-8"}
                                                   << "Lançar dados";
    QTest::newRow("LANGUAGE=pt_BR over LANG=pt_PT") << QStringList{"LANGUAGE=pt_BR", "LANG=pt_PT.UTF-8"}
                                                   << "Rolar dados";
    // Portuguese with no country is Portugal's, as in gettext; so is that of
    // the countries besides Brazil, which have no catalogue of their own.
    QTest::newRow("LANGUAGE=pt") << QStringList{"LANGUAGE=pt", "LANG=en_GB.UTF-8"} << "Lançar dados";
    QTest::newRow("pt_AO") << QStringList{"LANG=pt_AO.UTF-8"} << "Lançar dados";
    QTest::newRow("pt_MZ") << QStringList{"LANG=pt_MZ.UTF-8"} << "Lançar dados";
    QTest::newRow("LANGUAGE=pt_AO:pt_BR") << QStringList{"LANGUAGE=pt_AO:pt_BR", "LANG=en_US.UTF-8"}
                                         << "Lançar dados";
    QTest::newRow("LANGUAGE first") << QStringList{"LANGUAGE=pl:de", "LANG=de_DE.UTF-8"} << "Rzuć kośćmi";
    QTest::newRow("LANGUAGE's next when the first has none") << QStringList{"LANGUAGE=gd:it", "LANG=gd_GB.UTF-8"}
                                                            << "Lancia i dadi";
    QTest::newRow("English first in LANGUAGE") << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"}
                                               << "Roll the Dice";
    // As for gettext's programs, LANGUAGE does not count where messages are C.
    QTest::newRow("LANG=C despite LANGUAGE") << QStringList{"LANGUAGE=de", "LANG=C"} << "Roll the Dice";
    QTest::newRow("LC_ALL=C.UTF-8 despite LANGUAGE")
        << QStringList{"LANGUAGE=fr:de", "LC_ALL=C.UTF-8", "LANG=de_DE.UTF-8"} << "Roll the Dice";
    QTest::newRow("LC_MESSAGES=POSIX despite LANGUAGE")
        << QStringList{"LANGUAGE=it", "LC_MESSAGES=POSIX", "LANG=it_IT.UTF-8"} << "Roll the Dice";
    QTest::newRow("ja_JP") << QStringList{"LANG=ja_JP.UTF-8"} << "ダイスを振る";
    QTest::newRow("ko_KR") << QStringList{"LANG=ko_KR.UTF-8"} << "주사위 굴리기";
    // Chinese in its two scripts, which the locale's territory implies.
    QTest::newRow("zh_CN is Simplified") << QStringList{"LANG=zh_CN.UTF-8"} << "掷骰子";
    QTest::newRow("zh_TW is Traditional") << QStringList{"LANG=zh_TW.UTF-8"} << "擲骰子";
    QTest::newRow("LANGUAGE=zh_TW") << QStringList{"LANGUAGE=zh_TW", "LANG=zh_TW.UTF-8"} << "擲骰子";
    QTest::newRow("LANGUAGE=zh_CN over LANG=zh_TW") << QStringList{"LANGUAGE=zh_CN", "LANG=zh_TW.UTF-8"} << "掷骰子";
    QTest::newRow("LANGUAGE=zh_TW over LANG=zh_CN") << QStringList{"LANGUAGE=zh_TW", "LANG=zh_CN.UTF-8"} << "擲骰子";
    QTest::newRow("zh_HK reads Traditional") << QStringList{"LANG=zh_HK.UTF-8"} << "擲骰子";
    QTest::newRow("LANGUAGE=zh_HK reads Traditional") << QStringList{"LANGUAGE=zh_HK", "LANG=en_US.UTF-8"}
                                                     << "擲骰子";
    QTest::newRow("zh_MO reads Traditional") << QStringList{"LANG=zh_MO.UTF-8"} << "擲骰子";
    QTest::newRow("zh_SG reads Simplified") << QStringList{"LANG=zh_SG.UTF-8"} << "掷骰子";
    QTest::newRow("LANGUAGE=zh reads Simplified") << QStringList{"LANGUAGE=zh", "LANG=en_US.UTF-8"} << "掷骰子";
    QTest::newRow("LANGUAGE=zh_HK:de reads Traditional") << QStringList{"LANGUAGE=zh_HK:de", "LANG=de_DE.UTF-8"}
                                                         << "擲骰子";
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
    // A box in place of a glyph says nothing of the text's width, and shows
    // the user nothing: every script needs a font that has it.
    const QString undrawn = CharacterNoFontDraws(window.centralWidget());
    QVERIFY2(undrawn.isEmpty(), qPrintable(undrawn));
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
