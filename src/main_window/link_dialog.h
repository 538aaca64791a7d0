// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main_window/dialogs.h"

#include <QDialog>

class QDialogButtonBox;
class QLineEdit;
class QListWidget;

// The link dialog: the server address, the user name and the password. OK stays disabled
// until the address and the user name are given.
class LinkDialog : public QDialog {
    Q_OBJECT

public:
    LinkDialog(const QString& slotName, const LinkForm& suggestion, QWidget* parent = nullptr);
    LinkForm form() const;

    QLineEdit* Text_Server{};
    QLineEdit* Text_User{};
    QLineEdit* Text_ServerPassword{};
    QDialogButtonBox* buttons{};
};

// The address books found, by display name; the first is chosen to begin with.
class AddressBookDialog : public QDialog {
    Q_OBJECT

public:
    AddressBookDialog(const QStringList& displayNames, QWidget* parent = nullptr);
    int chosen() const;

    QListWidget* List_AddressBooks{};
};
