#pragma once

#include "sync/sync_plan.h"

#include <QString>
#include <QStringList>
#include <optional>

// The prompts of linking and syncing a slot that the window services do not cover: the link
// dialog, the choice of an address book and the sync preview. The program shows dialogs
// (qt_sync_prompts); tests answer from a script (scripted_sync_prompts).

struct LinkForm {
    QString server;
    QString user;
    QString password;
};

class SyncPrompts {
public:
    virtual ~SyncPrompts() = default;

    // The server address, user name and password; nothing when cancelled.
    virtual std::optional<LinkForm> AskLink(const QString& slotName,
                                            const LinkForm& suggestion) = 0;
    // The index of the address book chosen among their display names; -1 when cancelled.
    virtual int ChooseAddressBook(const QStringList& displayNames) = 0;
    // Shows what the sync will do; the user may settle each conflict in the plan. True: sync.
    virtual bool ReviewPlan(const QString& addressBookName, cardsync::SyncPlan& plan) = 0;
};
