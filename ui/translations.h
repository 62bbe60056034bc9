#pragma once

#include <QLocale>

// Makes the program speak the first of the locale's languages (its
// uiLanguages, which on Unix come from LANGUAGE, else LC_ALL, LC_MESSAGES or
// LANG) that it has a catalogue for, with Qt's usual fallbacks (de_AT finds
// de), Portuguese of any country but Brazil finding Portugal's (pt_AO finds
// pt_PT) and Chinese the one of its script (zh_HK finds zh_TW): installs
// that catalogue and Qt's own one for the same language, which holds the
// texts of Qt's widgets such as the message box's OK button: the system's,
// else the copy the program carries where the system has none.
// English first, C, or no catalogue for any of the languages: nothing is
// installed and the program stays in English. Returns whether it installed a
// catalogue. Call it once the application object exists, before any window.
bool LoadTranslations(const QLocale& locale);

// The locale whose language the user asked for: the system's, but the C
// locale where the locale of messages (LC_ALL, else LC_MESSAGES, else LANG)
// is C or POSIX, whatever languages LANGUAGE lists, as for gettext's
// programs: LANG=C gives the program in English.
QLocale UserLocale();
