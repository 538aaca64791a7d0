// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/link_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* lineEdit(const char* name, const QString& text, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumWidth(280);
    return edit;
}

QDialogButtonBox* okCancel(QDialog* dialog, const QString& okText) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(okText);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("But_OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("But_Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

LinkDialog::LinkDialog(const QString& slotName, const LinkForm& suggestion, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("LinkDialog"));
    setWindowTitle(tr("Link %1 to a CardDAV address book").arg(slotName));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("The address of your contacts server (https), and your "
                                "user name and password there."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    Text_Server = lineEdit("Text_Server", suggestion.server, this);
    Text_Server->setPlaceholderText(QStringLiteral("https://dav.example.org/"));
    Text_User = lineEdit("Text_User", suggestion.user, this);
    Text_ServerPassword = lineEdit("Text_ServerPassword", QString(), this);
    Text_ServerPassword->setEchoMode(QLineEdit::Password);
    //: The address of the CardDAV server.
    form->addRow(tr("&Server:"), Text_Server);
    form->addRow(tr("&User name:"), Text_User);
    form->addRow(tr("&Password:"), Text_ServerPassword);
    layout->addLayout(form);
    buttons = okCancel(this, tr("&Find address books"));
    layout->addWidget(buttons);
    auto enableOk = [this] {
        buttons->button(QDialogButtonBox::Ok)
            ->setEnabled(!Text_Server->text().trimmed().isEmpty() &&
                         !Text_User->text().trimmed().isEmpty());
    };
    connect(Text_Server, &QLineEdit::textChanged, this, enableOk);
    connect(Text_User, &QLineEdit::textChanged, this, enableOk);
    enableOk();
}

LinkForm LinkDialog::form() const {
    return {Text_Server->text().trimmed(), Text_User->text().trimmed(),
            Text_ServerPassword->text()};
}

AddressBookDialog::AddressBookDialog(const QStringList& displayNames, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("AddressBookDialog"));
    setWindowTitle(tr("Choose an address book"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("&Address books on the server:"), this);
    List_AddressBooks = new QListWidget(this);
    List_AddressBooks->setObjectName(QStringLiteral("List_AddressBooks"));
    List_AddressBooks->addItems(displayNames);
    List_AddressBooks->setCurrentRow(0);
    label->setBuddy(List_AddressBooks);
    layout->addWidget(label);
    layout->addWidget(List_AddressBooks);
    //: A button (a verb): links the slot to the chosen address book.
    layout->addWidget(okCancel(this, tr("&Link")));
    connect(List_AddressBooks, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

int AddressBookDialog::chosen() const {
    return List_AddressBooks->currentRow();
}
