// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_window_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace ui {

namespace {

const QString Title = QStringLiteral("Dexmoor");

// The program's messages break lines with a carriage return.
QString withLineBreaks(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

QtWindowServices::QtWindowServices(const QString& dataFolder) : dataFolder(dataFolder) {}

void QtWindowServices::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, Title, withLineBreaks(text), QMessageBox::Ok,
                    parentWindow);
    // Messages carry contact and slot names: show them as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

Answer QtWindowServices::AskYesNoCancel(const QString& text) {
    QMessageBox box(QMessageBox::Question, Title, withLineBreaks(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parentWindow);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel); // closing the box, too, answers Cancel
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> QtWindowServices::AskPassword(const QString& text) {
    QInputDialog dialog(parentWindow);
    dialog.setWindowTitle(Title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setLabelText(withLineBreaks(text));
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void QtWindowServices::EndProgram() {
    // exit() leaves the event loop without sending the windows close events; quit() would.
    QCoreApplication::exit(0);
}

QString QtWindowServices::ChooseFileToOpen(const QString& caption, const QString& filter) {
    return QFileDialog::getOpenFileName(parentWindow, caption, QDir::homePath(), filter);
}

QString QtWindowServices::ChooseFileToSave(const QString& caption, const QString& suggestedName,
                                           const QString& filter) {
    return QFileDialog::getSaveFileName(parentWindow, caption, QDir::home().filePath(suggestedName),
                                        filter);
}

} // namespace ui
