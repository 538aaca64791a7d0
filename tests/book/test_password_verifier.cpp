// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/password_verifier.h"

#include <QTest>

using namespace book;

class TestPasswordVerifier : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void answersAreComparedWithoutLetterCase_data();
    void answersAreComparedWithoutLetterCase();
    void verifierNeverHoldsThePassword();
    void emptyPasswordMeansNone();
    void damagedVerifierMatchesNothing_data();
    void damagedVerifierMatchesNothing();

private:
    QString sesame;
};

void TestPasswordVerifier::initTestCase() {
    QVERIFY(InitPasswordVerifier());
    QVERIFY(InitPasswordVerifier()); // a second start is harmless
    sesame = MakePasswordVerifier(QStringLiteral("Sesame")).value_or(QString());
    QVERIFY(IsPasswordVerifier(sesame));
}

void TestPasswordVerifier::answersAreComparedWithoutLetterCase_data() {
    QTest::addColumn<bool>("fromVerifier"); // else line 1 holds an older file's plain password
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("matches");

    for (bool fromVerifier : {true, false}) {
        const char* kind = fromVerifier ? "a verifier" : "an older plain password";
        QTest::addRow("%s matches the answer in lower case", kind)
            << fromVerifier << "sesame" << true;
        QTest::addRow("%s matches the answer in upper case", kind)
            << fromVerifier << "SESAME" << true;
        QTest::addRow("%s refuses a shorter answer", kind) << fromVerifier << "Sesam" << false;
        QTest::addRow("%s refuses an answer with a blank", kind)
            << fromVerifier << "Sesame " << false;
        QTest::addRow("%s refuses an empty answer", kind) << fromVerifier << "" << false;
    }
}

void TestPasswordVerifier::answersAreComparedWithoutLetterCase() {
    QFETCH(bool, fromVerifier);
    QFETCH(QString, answer);
    QFETCH(bool, matches);

    const QString storedLine = fromVerifier ? sesame : QStringLiteral("Sesame");
    QCOMPARE(PasswordMatches(storedLine, answer), matches);
}

void TestPasswordVerifier::verifierNeverHoldsThePassword() {
    const QString umlaut = MakePasswordVerifier(QStringLiteral("Ärger")).value_or(QString());
    QVERIFY(umlaut.startsWith(QLatin1String("$argon2id$")));
    QVERIFY(!umlaut.contains(QLatin1String("rger"), Qt::CaseInsensitive));
    QVERIFY(PasswordMatches(umlaut, QStringLiteral("äRGER")));
    QVERIFY(!PasswordMatches(umlaut, QStringLiteral("Arger")));

    // A fresh salt each time: two files with one password do not show it.
    QVERIFY(MakePasswordVerifier(QStringLiteral("Sesame")) != sesame);
}

void TestPasswordVerifier::emptyPasswordMeansNone() {
    QCOMPARE(MakePasswordVerifier(QString()), std::optional<QString>(QString()));
    QVERIFY(!IsPasswordVerifier(QString()));
}

void TestPasswordVerifier::damagedVerifierMatchesNothing_data() {
    QTest::addColumn<QString>("storedLine");

    QTest::newRow("a verifier cut short") << sesame.left(sesame.size() / 2);
    QTest::newRow("a verifier longer than any the library makes")
        << sesame + QString(200, QLatin1Char('A'));
    QTest::newRow("a verifier with a letter outside ASCII") << QString(sesame).replace(20, 1, u'é');
    // A verifier names its own costs, and checking an answer pays them: a damaged or planted
    // line 1 must not make the program work for hours, or take gigabytes, at the password prompt.
    QTest::newRow("a verifier of Sesame made with lower costs than the program's")
        << QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$s0WHAhBBSkDupipBTImIMw$"
                          "xYgyeCV/iJH76LyPjU/wfUYH06yrosYQTXJtgfWEFtU");
    QTest::newRow("a verifier asking for four billion passes")
        << QStringLiteral("$argon2id$v=19$m=8,t=4294967295,p=1$s0WHAhBBSkDupipBTImIMw$"
                          "xYgyeCV/iJH76LyPjU/wfUYH06yrosYQTXJtgfWEFtU");
}

void TestPasswordVerifier::damagedVerifierMatchesNothing() {
    QFETCH(QString, storedLine);
    QVERIFY(IsPasswordVerifier(storedLine));
    QVERIFY(!PasswordMatches(storedLine, QStringLiteral("Sesame")));
}

QTEST_GUILESS_MAIN(TestPasswordVerifier)
#include "test_password_verifier.moc"
