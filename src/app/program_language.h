// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QCoreApplication;

namespace app {

// The language the program speaks and the locale it words dates and numbers in, as the
// user's environment asks for them.
struct LanguageChoice {
    QString language; // "de", "fr" or "es"; empty for English, the language of the sources
    QString locale;   // "de_DE": the locale the environment names; empty for C, POSIX or none
};

// Where Dexmoor's own translations are: dexmoor_de.qm and the others.
QString ProgramTranslationsFolder();

// The languages Dexmoor is translated into, besides English.
QStringList TranslatedLanguages();

// The choice as gettext makes it: LANGUAGE, a colon list whose first translated language wins,
// unless the locale is C or POSIX; then the first set of LC_ALL, LC_MESSAGES and LANG. A
// language Dexmoor is not translated into gives English. `environment` reads a variable.
LanguageChoice ChooseLanguage(const std::function<QByteArray(const char*)>& environment,
                              const QStringList& translated);

// Reads the chosen language's translations, Dexmoor's and Qt's own, once, and sets the locale
// for dates and numbers. Before the application object exists only the command line's texts
// are worded (CommandLineText); once it exists, InstallProgramLanguage gives them to it.
void LoadProgramLanguage();
void InstallProgramLanguage();

// A text of the command line in the chosen language, also before the application object exists.
QString CommandLineText(const char* context, const char* sourceText);

} // namespace app
