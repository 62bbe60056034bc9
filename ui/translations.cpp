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

// The catalogue to look for first for one of the user's languages, where
// Qt's fallbacks find none or the wrong one. Portuguese of any country but
// Brazil, or of none, reads Portugal's, as for gettext's programs (Qt takes
// a bare "pt" for Brazil's and finds nothing for pt_AO or pt_MZ). Chinese
// reads the catalogue of its script, named after the territory that mainly
// writes it: zh_HK and zh_MO find zh_TW, zh_SG finds zh_CN.
QString CatalogueLanguage(const QString& uiLanguage)
{
    const QStringList parts = QString(uiLanguage).replace(u'_', u'-').split(u'-');
    const QString language = parts.first().toLower();
    if (language == QLatin1String("pt") && !parts.contains(QLatin1String("BR"), Qt::CaseInsensitive))
        return QStringLiteral("pt_PT");
    if (language == QLatin1String("zh"))
        return QLocale(uiLanguage).script() == QLocale::TraditionalHanScript ? QStringLiteral("zh_TW")
                                                                             : QStringLiteral("zh_CN");
    return uiLanguage;
}

// The first of the locale's languages that the program has a catalogue
// for, with Qt's fallbacks for each (de_AT finds de).
bool LoadOwnCatalogue(QTranslator* own, const QLocale& locale)
{
    const QStringList languages = locale.uiLanguages();
    for (const QString& language : languages) {
        const QLocale candidate(CatalogueLanguage(language));
        if (own->load(candidate, QStringLiteral("tumblex"), QStringLiteral("_"), ownCatalogues))
            return true;
    }
    return false;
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
    if (LoadQtCatalogue(qt, QLocale(own->language())))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Installed last, so looked in first: the program's texts are found at
    // the first try.
    QCoreApplication::installTranslator(own);
    return true;
}
