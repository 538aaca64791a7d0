// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/sync_plan.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// The sync preview: every contact the sync changes, what happens to it here and on the server,
// and for each conflict the side the user takes. Nothing is sent before Sync.
class SyncPreview : public QDialog {
    Q_OBJECT

public:
    SyncPreview(const QString& addressBookName, cardsync::SyncPlan& plan,
                QWidget* parent = nullptr);

    QLabel* Label_Summary{};
    QTableWidget* Table_SyncPlan{};
    QPushButton* But_Sync{};
    QPushButton* But_CancelSync{};

private:
    cardsync::SyncPlan& plan;
};
