// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/sync_plan.h"
#include "sync/sync_session.h"

#include <QString>

// How the sync preview and the summary put what a sync does into words.

struct StepWords {
    QString here;
    QString there;
};

// What happens to one contact on each side; empty words for a side that is left alone.
StepWords DescribeStep(const cardsync::PlannedContact& contact);

// "Synced with Work contacts: 3 received, 2 sent, 1 deleted here, 1 conflict kept as yours."
QString SyncSummaryMessage(const QString& addressBookName, const cardsync::SyncSummary& summary);

// The preview's first line: "1 contact changes; 2 stay as they are. ..."
QString PreviewSummary(int changing, int unchanged, int conflicts, bool firstSync);

// The preview's words for a conflict's choice, and for a side that is left alone.
QString SideChoiceText(cardsync::Side side);
QString LeftAloneText();
