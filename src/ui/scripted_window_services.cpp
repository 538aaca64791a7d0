// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scripted_window_services.h"

namespace ui {

namespace {

// A prompt the test did not expect would block forever; stop the test with its text instead.
template <typename Value> Value nextAnswer(QQueue<Value>& answers, const QString& prompt) {
    if (answers.isEmpty())
        qFatal("No answer queued for the prompt: %s", qPrintable(prompt));
    return answers.dequeue();
}

} // namespace

ScriptedWindowServices::ScriptedWindowServices(const QString& dataFolder)
    : dataFolder(dataFolder) {}

bool ScriptedWindowServices::allAnswersUsed() const {
    return yesNoCancelAnswers.isEmpty() && passwordAnswers.isEmpty() && fileChoices.isEmpty();
}

void ScriptedWindowServices::ShowMessage(const QString& text) {
    prompts.append(text);
    messages.append(text);
}

Answer ScriptedWindowServices::AskYesNoCancel(const QString& text) {
    prompts.append(text);
    questions.append(text);
    return nextAnswer(yesNoCancelAnswers, text);
}

std::optional<QString> ScriptedWindowServices::AskPassword(const QString& text) {
    prompts.append(text);
    passwordPrompts.append(text);
    return nextAnswer(passwordAnswers, text);
}

void ScriptedWindowServices::EndProgram() {
    programEnded = true;
}

QString ScriptedWindowServices::ChooseFileToOpen(const QString& caption, const QString&) {
    prompts.append(caption);
    return nextAnswer(fileChoices, caption);
}

QString ScriptedWindowServices::ChooseFileToSave(const QString& caption, const QString&,
                                                 const QString&) {
    prompts.append(caption);
    return nextAnswer(fileChoices, caption);
}

} // namespace ui
