#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The program's own catalogues are compiled in, as tumblex_<language>.qm.
const QString ownCatalogues = QStringLiteral(":/i18n");

// Qt lays the windows out in the direction that the installed catalogues
// give for this text. The program's own catalogue gives it too, so that a
// right-to-left language mirrors the windows even where Qt's catalogue for
// the language is not installed.
//: "LTR" for a language written from left to right, "RTL" for one
//: written from right to left, such as Arabic and Hebrew.
[[maybe_unused]] constexpr const char* layoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// Qt's own catalogues: the system's (on Debian, from qt6-translations-l10n),
// or a copy compiled in where the system has none.
QString QtCatalogues()
{
#ifdef TUMBLEX_QT_CATALOGUES_COMPILED_IN
    return ownCatalogues;
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

// The program's texts are English: for a user who reads English first
// there is no catalogue to look for.
bool EnglishFirst(const QLocale& locale)
{
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty())
        return true;
    const QLocale::Language first = QLocale(languages.first()).language();
    return first == QLocale::English || first == QLocale::C;
}

// The program's own catalogue for the locale's language. Chinese has one
// for each of its scripts, named after the territory that mainly writes it
// (zh_CN, zh_TW); readers elsewhere, in Hong Kong, Macau or Singapore, get
// the one of their script rather than English.
bool LoadOwnCatalogue(QTranslator* own, const QLocale& locale)
{
    if (own->load(locale, QStringLiteral("tumblex"), QStringLiteral("_"), ownCatalogues))
        return true;
    const QLocale first(locale.uiLanguages().value(0));
    return first.language() == QLocale::Chinese
        && own->load(QLocale(QLocale::Chinese, first.script(), QLocale::AnyTerritory), QStringLiteral("tumblex"),
                     QStringLiteral("_"), ownCatalogues);
}

} // namespace

QLocale UserLocale()
{
    // The first of these that is set names the locale of messages.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray name = qgetenv(variable);
        if (name.isEmpty())
            continue;
        if (name == "C" || name == "POSIX" || name.startsWith("C."))
            return QLocale::c();
        break;
    }
    return QLocale::system();
}

bool LoadTranslations(const QLocale& locale)
{
    if (EnglishFirst(locale))
        return false;
    auto* own = new QTranslator(QCoreApplication::instance());
    if (!LoadOwnCatalogue(own, locale)) {
        delete own;
        return false;
    }
    // The language found, not the locale's first: a user of de_AT gets
    // the German catalogue, so Qt's German one too.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale(own->language()), QStringLiteral("qtbase"), QStringLiteral("_"), QtCatalogues()))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Installed last, so looked in first: the program's texts are found at
    // the first try.
    QCoreApplication::installTranslator(own);
    return true;
}
