// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace app {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE".
QString localeName(const QByteArray& value) {
    QByteArray name = value;
    for (const char end : {'.', '@'}) {
        const qsizetype at = name.indexOf(end);
        if (at >= 0)
            name.truncate(at);
    }
    return QString::fromLatin1(name);
}

bool isPlainLocale(const QString& name) {
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// "de_AT" -> "de"; "pt_BR" stays whole where a translation is named so.
QString translatedLanguage(const QString& name, const QStringList& translated) {
    if (translated.contains(name))
        return name;
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    return translated.contains(language) ? language : QString();
}

struct ProgramTranslators {
    LanguageChoice choice;
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> toolkit;
    QCoreApplication* installedIn = nullptr;
};

ProgramTranslators& translators() {
    static ProgramTranslators loaded;
    return loaded;
}

} // namespace

// An installed program finds them by the way from its own folder; a build tree's program, which
// has none there, where they are compiled.
QString ProgramTranslationsFolder() {
    const QString installed = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
                              QStringLiteral("/" DEXMOOR_TRANSLATIONS_FROM_PROGRAM);
#ifdef DEXMOOR_TRANSLATIONS_BUILD_FOLDER
    if (!QFileInfo::exists(installed))
        return QStringLiteral(DEXMOOR_TRANSLATIONS_BUILD_FOLDER);
#endif
    return installed;
}

QStringList TranslatedLanguages() {
    return QString::fromLatin1(DEXMOOR_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

LanguageChoice ChooseLanguage(const std::function<QByteArray(const char*)>& environment,
                              const QStringList& translated) {
    LanguageChoice choice;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = environment(variable);
        if (!value.isEmpty()) {
            choice.locale = localeName(value);
            break;
        }
    }
    if (isPlainLocale(choice.locale)) {
        choice.locale.clear();
        return choice;
    }
    for (const QByteArray& entry : environment("LANGUAGE").split(':')) {
        const QString name = localeName(entry);
        if (isPlainLocale(name))
            continue;
        // English asked for by name: the sources' own texts.
        if (name.section(QLatin1Char('_'), 0, 0) == QLatin1String("en"))
            return choice;
        choice.language = translatedLanguage(name, translated);
        if (!choice.language.isEmpty())
            return choice;
    }
    choice.language = translatedLanguage(choice.locale, translated);
    return choice;
}

void LoadProgramLanguage() {
    ProgramTranslators& loaded = translators();
    if (loaded.own)
        return;
    loaded.choice =
        ChooseLanguage([](const char* name) { return qgetenv(name); }, TranslatedLanguages());
    if (!loaded.choice.locale.isEmpty())
        QLocale::setDefault(QLocale(loaded.choice.locale));
    loaded.own = std::make_unique<QTranslator>();
    loaded.toolkit = std::make_unique<QTranslator>();
    if (loaded.choice.language.isEmpty())
        return;
    const QString& language = loaded.choice.language;
    // Either may be missing: its texts are then shown in English.
    (void)loaded.own->load(QStringLiteral("dexmoor_") + language, ProgramTranslationsFolder());
    // Qt's own buttons and dialogs.
    (void)loaded.toolkit->load(QStringLiteral("qtbase_") + language,
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void InstallProgramLanguage() {
    LoadProgramLanguage();
    ProgramTranslators& loaded = translators();
    if (!QCoreApplication::instance() || loaded.installedIn == QCoreApplication::instance())
        return;
    loaded.installedIn = QCoreApplication::instance();
    if (!loaded.toolkit->isEmpty())
        QCoreApplication::installTranslator(loaded.toolkit.get());
    if (!loaded.own->isEmpty())
        QCoreApplication::installTranslator(loaded.own.get());
}

QString CommandLineText(const char* context, const char* sourceText) {
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, sourceText);
    LoadProgramLanguage();
    const QString text = translators().own->translate(context, sourceText);
    return text.isEmpty() ? QString::fromUtf8(sourceText) : text;
}

} // namespace app
