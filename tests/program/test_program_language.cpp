// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_language.h"

#include <QHash>
#include <QTest>

using Environment = QHash<QByteArray, QByteArray>;
Q_DECLARE_METATYPE(Environment)

class TestProgramLanguage : public QObject {
    Q_OBJECT
private slots:
    void languageAndLocaleFollowTheEnvironment_data() {
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::newRow("LANGUAGE's first translated language wins over LANG")
            << Environment{{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}} << "fr"
            << "de_DE";
        QTest::newRow("an untranslated language in LANGUAGE is passed over")
            << Environment{{"LANGUAGE", "it:es_MX:de"}, {"LANG", "it_IT.UTF-8"}} << "es"
            << "it_IT";
        QTest::newRow("English named in LANGUAGE keeps the sources' texts")
            << Environment{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}} << ""
            << "de_DE";
        QTest::newRow("LANGUAGE naming nothing translated falls back to the locale")
            << Environment{{"LANGUAGE", "it:pt"}, {"LANG", "de_AT.UTF-8"}} << "de"
            << "de_AT";
        QTest::newRow("without LANGUAGE, LC_ALL decides")
            << Environment{{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}
            << "es"
            << "es_ES";
        QTest::newRow("LC_MESSAGES comes before LANG")
            << Environment{{"LC_MESSAGES", "fr_CA.UTF-8"}, {"LANG", "de_DE"}} << "fr"
            << "fr_CA";
        QTest::newRow("LANG alone, with a modifier")
            << Environment{{"LANG", "de_DE.UTF-8@euro"}} << "de"
            << "de_DE";
        QTest::newRow("an empty LC_ALL counts as unset")
            << Environment{{"LC_ALL", ""}, {"LANG", "fr_FR.UTF-8"}} << "fr"
            << "fr_FR";
        QTest::newRow("the C locale is English") << Environment{{"LANG", "C"}} << ""
                                                 << "";
        QTest::newRow("C.UTF-8 is English") << Environment{{"LC_ALL", "C.UTF-8"}} << ""
                                            << "";
        QTest::newRow("POSIX is English") << Environment{{"LANG", "POSIX"}} << ""
                                          << "";
        QTest::newRow("no locale at all is English") << Environment{} << ""
                                                     << "";
        QTest::newRow("a language without a translation is English, in its own locale")
            << Environment{{"LANG", "it_IT.UTF-8"}} << ""
            << "it_IT";
        QTest::newRow("LANGUAGE is ignored when the locale is C, as gettext does")
            << Environment{{"LANGUAGE", "fr:de"}, {"LC_ALL", "C"}, {"LANG", "de_DE"}} << ""
            << "";
        QTest::newRow("LANGUAGE is ignored when no locale is set")
            << Environment{{"LANGUAGE", "de"}} << ""
            << "";
    }
    void languageAndLocaleFollowTheEnvironment() {
        QFETCH(Environment, environment);
        QFETCH(QString, language);
        QFETCH(QString, locale);
        const app::LanguageChoice choice = app::ChooseLanguage(
            [&environment](const char* name) { return environment.value(name); },
            {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")});
        QCOMPARE(choice.language, language);
        QCOMPARE(choice.locale, locale);
    }

    // The list the build passes is the one the choice offers.
    void theBuildsLanguagesAreOffered() {
        const QStringList languages = app::TranslatedLanguages();
        for (const char* language : {"de", "fr", "es"})
            QVERIFY2(languages.contains(QLatin1String(language)), language);
    }
};

QTEST_GUILESS_MAIN(TestProgramLanguage)
#include "test_program_language.moc"
