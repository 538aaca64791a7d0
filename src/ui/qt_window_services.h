// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/window_services.h"

#include <QPointer>
#include <QWidget>

// The window services over Qt Widgets: QMessageBox and QInputDialog titled "Dexmoor".

namespace ui {

class QtWindowServices : public WindowServices {
public:
    explicit QtWindowServices(const QString& dataFolder);

    // Prompts are modal to this window (the main window) once it exists.
    void setParentWindow(QWidget* window) { parentWindow = window; }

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
    QPointer<QWidget> parentWindow;
};

} // namespace ui
