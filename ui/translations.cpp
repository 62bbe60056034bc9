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

// Qt's own catalogue for `language`, which holds the texts of Qt's widgets
// that the program shows: the system's (on Debian, from qt6-translations-l10n)
// where it has one, else the program's copy. The program carries one for each
// language that Debian's Qt has none for, and on Windows, which has no Qt
// catalogues, one for every language.
bool LoadQtCatalogue(QTranslator* qt, const QLocale& language)
{
    const QString name = QStringLiteral("qtbase");
    const QString prefix = QStringLiteral("_");
#ifndef TUMBLEX_QT_CATALOGUES_COMPILED_IN
    if (qt->load(language, name, prefix, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return true;
#endif
    return qt->load(language, name, prefix, ownCatalogues);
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
    if (!own->load(locale, QStringLiteral("tumblex"), QStringLiteral("_"), ownCatalogues)) {
        delete own;
        return false;
    }
    // The language found, not the locale's first: a user of de_AT gets
    // the German catalogue, so Qt's German one too.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (LoadQtCatalogue(qt, QLocale(own->language())))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Installed last, so looked in first: the program's texts are found at
    // the first try.
    QCoreApplication::installTranslator(own);
    return true;
}
