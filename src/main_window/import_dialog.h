// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main_window/dialogs.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The preview of an import: every contact found and what will happen to it, before anything
// changes. For a CSV header we do not know, the user chooses which column fills each field and
// the preview follows each choice. Accepting it is the caller's cue to carry the plan out.
class ImportDialog : public QDialog {
    Q_OBJECT

public:
    explicit ImportDialog(const ImportReview& review, QWidget* parent = nullptr);

    const interchange::ImportPlan& plan() const { return currentPlan; }

    // The column of the boxes that take a file's values where they differ from a contact's.
    static constexpr int TakeColumn = 2;

    QLabel* Label_ImportSummary{};
    QCheckBox* Check_TakeAllFileValues{};
    QTableWidget* Table_Preview{};
    QPushButton* But_ImportContacts{};
    QPushButton* But_CancelImport{};
    // For a header we do not know: one choice of column for each field, in field order.
    std::array<QComboBox*, book::FieldCount> columnBoxes{};

private:
    void replan();
    void showPlan();

    ImportReview review;
    interchange::ImportPlan currentPlan;
};
