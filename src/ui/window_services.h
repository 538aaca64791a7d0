// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// Everything the windows ask of the toolkit beyond their own widgets. The windows never call a
// message box or a file dialog themselves, so tests can answer every prompt from a script.

namespace ui {

enum class Answer { Yes, No, Cancel };

// The character codes a text box's key press gives for Enter and for a line feed (Ctrl+J).
constexpr int EnterCode = 13;
constexpr int LineFeedCode = 10;

class WindowServices {
public:
    virtual ~WindowServices() = default;

    // Modal, titled "Dexmoor"; a carriage return in the text starts a new line.
    virtual void ShowMessage(const QString& text) = 0;
    // Closing the prompt counts as Cancel.
    virtual Answer AskYesNoCancel(const QString& text) = 0;
    // The typed answer, characters hidden while typed; no answer when cancelled, so Cancel is
    // told apart from an empty answer (ENTER on an empty box).
    virtual std::optional<QString> AskPassword(const QString& text) = 0;
    // Ends the program at once, closing every window without further events.
    virtual void EndProgram() = 0;
    // The folder that holds the contact files and Contacts.INI.
    virtual QString DataFolder() const = 0;
    // A file to read or to write; empty when the user cancels. `filter` as in QFileDialog.
    virtual QString ChooseFileToOpen(const QString& caption, const QString& filter) = 0;
    virtual QString ChooseFileToSave(const QString& caption, const QString& suggestedName,
                                     const QString& filter) = 0;
};

} // namespace ui
