// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/window_services.h"

#include <QQueue>
#include <QStringList>

// The test double: records every prompt and answers from queued answers. A prompt that finds no
// queued answer stops the test program with a message naming the prompt, instead of blocking.

namespace ui {

class ScriptedWindowServices : public WindowServices {
public:
    explicit ScriptedWindowServices(const QString& dataFolder);

    void queueAnswer(Answer answer) { yesNoCancelAnswers.enqueue(answer); }
    void queuePassword(const QString& answer) { passwordAnswers.enqueue(answer); }
    // The next password prompt is cancelled.
    void queuePasswordCancel() { passwordAnswers.enqueue(std::nullopt); }
    void queueFileChoice(const QString& path) { fileChoices.enqueue(path); }

    // Every text shown or asked, in order, each kind also on its own.
    QStringList prompts;
    QStringList messages;
    QStringList questions;
    QStringList passwordPrompts;
    bool programEnded = false;

    // True when every queued answer was used.
    bool allAnswersUsed() const;

    void ShowMessage(const QString& text) override;
    Answer AskYesNoCancel(const QString& text) override;
    std::optional<QString> AskPassword(const QString& text) override;
    void EndProgram() override;
    QString DataFolder() const override { return dataFolder; }
    QString ChooseFileToOpen(const QString& caption, const QString& filter) override;
    QString ChooseFileToSave(const QString& caption, const QString& suggestedName,
                             const QString& filter) override;

private:
    QString dataFolder;
    QQueue<Answer> yesNoCancelAnswers;
    QQueue<std::optional<QString>> passwordAnswers;
    QQueue<QString> fileChoices;
};

} // namespace ui
