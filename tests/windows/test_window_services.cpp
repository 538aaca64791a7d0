// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_window_services.h"
#include "ui/scripted_window_services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

// The prompts over Qt, the scripted double the window tests use, and the choice of data folder.
class TestWindowServices : public QObject {
    Q_OBJECT

private slots:
    void scriptedPromptsAnswerInOrderAndAreRecorded();
    void scriptedPromptWithoutAnswerStopsTheTest();
    void messageIsTitledAndBreaksLinesAtCarriageReturns();
    void questionAnswers_data();
    void questionAnswers();
    void passwordIsHiddenAndCancelGivesNoAnswer_data();
    void passwordIsHiddenAndCancelGivesNoAnswer();
};

namespace {

// Set in the child process that asks a prompt nobody answers.
const char* const UnansweredPromptVariable = "DEXMOOR_TEST_UNANSWERED_PROMPT";

// Runs `act` on the modal prompt as soon as it is up; the prompt's own event loop drives the
// timer.
void whenPromptShows(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* prompt = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(prompt);
        }
    });
    timer->start();
}

} // namespace

void TestWindowServices::scriptedPromptsAnswerInOrderAndAreRecorded() {
    ui::ScriptedWindowServices services(QStringLiteral("/nowhere"));
    services.queueAnswer(ui::Answer::No);
    services.queueAnswer(ui::Answer::Cancel);
    services.queuePassword(QStringLiteral("secret"));
    services.queuePasswordCancel();
    services.queuePassword(QString());
    QVERIFY(!services.allAnswersUsed());

    services.ShowMessage(QStringLiteral("Saved"));
    QCOMPARE(services.AskYesNoCancel(QStringLiteral("Save changes to WORK?")), ui::Answer::No);
    QCOMPARE(services.AskPassword(QStringLiteral("Enter the password for WORK")),
             std::optional<QString>(QStringLiteral("secret")));
    QCOMPARE(services.AskPassword(QStringLiteral("Enter the password for HOME")), std::nullopt);
    QCOMPARE(services.AskPassword(QStringLiteral("Enter the password for CLUB")),
             std::optional<QString>(QString()));
    QCOMPARE(services.AskYesNoCancel(QStringLiteral("Save changes to HOME?")), ui::Answer::Cancel);
    services.EndProgram();

    QCOMPARE(services.prompts,
             (QStringList{"Saved", "Save changes to WORK?", "Enter the password for WORK",
                          "Enter the password for HOME", "Enter the password for CLUB",
                          "Save changes to HOME?"}));
    QCOMPARE(services.messages, QStringList{"Saved"});
    QCOMPARE(services.questions, (QStringList{"Save changes to WORK?", "Save changes to HOME?"}));
    QCOMPARE(services.passwordPrompts,
             (QStringList{"Enter the password for WORK", "Enter the password for HOME",
                          "Enter the password for CLUB"}));
    QVERIFY(services.allAnswersUsed());
    QVERIFY(services.programEnded);
    QCOMPARE(services.DataFolder(), QStringLiteral("/nowhere"));
}

void TestWindowServices::scriptedPromptWithoutAnswerStopsTheTest() {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(UnansweredPromptVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(child.readAllStandardError().contains("Enter the password for WORK"),
             "the failure names the prompt");
}

void TestWindowServices::messageIsTitledAndBreaksLinesAtCarriageReturns() {
    ui::QtWindowServices services(QDir::tempPath());
    QString title, text;
    whenPromptShows([&](QWidget* prompt) {
        auto* box = qobject_cast<QMessageBox*>(prompt);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    services.ShowMessage(
        QStringLiteral("You are not authorized to change the\rpassword <b>here</b>."));
    QCOMPARE(title, QStringLiteral("Dexmoor"));
    QCOMPARE(text, QStringLiteral("You are not authorized to change the\npassword <b>here</b>."));
}

namespace {

// In the button column: no button is clicked, the prompt is closed or Enter pressed instead.
constexpr int ClosePrompt = 0;
constexpr int PressEnter = -1;

} // namespace

void TestWindowServices::questionAnswers_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<ui::Answer>("answer");
    QTest::newRow("Yes answers yes") << int(QMessageBox::Yes) << ui::Answer::Yes;
    QTest::newRow("No answers no") << int(QMessageBox::No) << ui::Answer::No;
    QTest::newRow("Cancel answers cancel") << int(QMessageBox::Cancel) << ui::Answer::Cancel;
    QTest::newRow("closing the prompt answers cancel") << ClosePrompt << ui::Answer::Cancel;
    QTest::newRow("Enter answers yes") << PressEnter << ui::Answer::Yes;
}

void TestWindowServices::questionAnswers() {
    QFETCH(int, button);
    QFETCH(ui::Answer, answer);
    ui::QtWindowServices services(QDir::tempPath());
    QString title;
    whenPromptShows([&](QWidget* prompt) {
        auto* box = qobject_cast<QMessageBox*>(prompt);
        QVERIFY(box);
        title = box->windowTitle();
        if (button == ClosePrompt)
            box->close();
        else if (button == PressEnter)
            // Where the user's Enter goes: to the button that has the focus.
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        else
            box->button(QMessageBox::StandardButton(button))->click();
    });
    QCOMPARE(services.AskYesNoCancel(QStringLiteral("Save changes to WORK?")), answer);
    QCOMPARE(title, QStringLiteral("Dexmoor"));
}

void TestWindowServices::passwordIsHiddenAndCancelGivesNoAnswer_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::newRow("a typed password is returned")
        << "Sesame" << true << std::optional<QString>(QStringLiteral("Sesame"));
    QTest::newRow("ENTER on an empty box is an empty answer")
        << "" << true << std::optional<QString>(QString());
    QTest::newRow("a cancelled prompt gives no answer, whatever was typed")
        << "Sesame" << false << std::optional<QString>();
}

void TestWindowServices::passwordIsHiddenAndCancelGivesNoAnswer() {
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(std::optional<QString>, answer);
    ui::QtWindowServices services(QDir::tempPath());
    QString title;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    whenPromptShows([&](QWidget* prompt) {
        auto* dialog = qobject_cast<QInputDialog*>(prompt);
        QVERIFY(dialog);
        title = dialog->windowTitle();
        auto* field = dialog->findChild<QLineEdit*>();
        QVERIFY(field);
        echo = field->echoMode();
        QTest::keyClicks(field, typed);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    QCOMPARE(services.AskPassword(QStringLiteral("Enter the password for WORK")), answer);
    QCOMPARE(title, QStringLiteral("Dexmoor"));
    QCOMPARE(echo, QLineEdit::Password);
}

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsSet(UnansweredPromptVariable)) {
        QCoreApplication app(argc, argv);
        ui::ScriptedWindowServices services(QDir::tempPath());
        services.AskPassword(QStringLiteral("Enter the password for WORK"));
        return 0;
    }
    QApplication app(argc, argv);
    TestWindowServices test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_services.moc"
