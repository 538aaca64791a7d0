#pragma once

#include "main_window/sync_prompts.h"

#include <QQueue>
#include <QtGlobal>

// The test double of the sync prompts: answers from queues and keeps every plan it was shown.
// A prompt without a queued answer ends the test program, naming the prompt.
class ScriptedSyncPrompts : public SyncPrompts {
public:
    QQueue<LinkForm> linkForms;
    QQueue<int> bookChoices;
    // For each preview: sync or not, and the side taken on every conflict.
    QQueue<std::pair<bool, cardsync::Side>> reviews;
    QList<cardsync::SyncPlan> reviewed;
    QList<QStringList> offeredBooks;

    std::optional<LinkForm> AskLink(const QString&, const LinkForm&) override {
        if (linkForms.isEmpty()) {
            qFatal("The link dialog was shown without a scripted answer");
        }
        return linkForms.dequeue();
    }
    int ChooseAddressBook(const QStringList& displayNames) override {
        offeredBooks.append(displayNames);
        if (bookChoices.isEmpty()) {
            qFatal("Address books were offered without a scripted choice");
        }
        return bookChoices.dequeue();
    }
    bool ReviewPlan(const QString&, cardsync::SyncPlan& plan) override {
        reviewed.append(plan);
        if (reviews.isEmpty()) {
            qFatal("The sync preview was shown without a scripted answer");
        }
        const auto [sync, side] = reviews.dequeue();
        for (cardsync::PlannedContact& contact : plan.contacts) {
            if (contact.step == cardsync::Step::Conflict) {
                contact.side = side;
            }
        }
        return sync;
    }
};
