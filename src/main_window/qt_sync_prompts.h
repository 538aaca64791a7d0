#pragma once

#include "main_window/sync_prompts.h"

#include <QPointer>
#include <QWidget>

// The sync prompts as dialogs over the main window.
class QtSyncPrompts : public SyncPrompts {
public:
    void setParentWindow(QWidget* window) { parent = window; }

    std::optional<LinkForm> AskLink(const QString& slotName, const LinkForm& suggestion) override;
    int ChooseAddressBook(const QStringList& displayNames) override;
    bool ReviewPlan(const QString& addressBookName, cardsync::SyncPlan& plan) override;

private:
    QPointer<QWidget> parent;
};
