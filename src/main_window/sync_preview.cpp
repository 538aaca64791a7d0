// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/sync_preview.h"

#include "main_window/sync_wording.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

using cardsync::Side;
using cardsync::Step;

namespace {

enum Column { NameColumn, HereColumn, ThereColumn, ChoiceColumn, ColumnCount };

QString contactName(const cardsync::PlannedContact& contact) {
    for (const auto* fields : {&contact.mine, &contact.serverFields, &contact.base}) {
        if (!(*fields)[0].isEmpty()) {
            return (*fields)[0];
        }
    }
    return contact.path;
}

constexpr int SideRole = Qt::UserRole;
constexpr int ContactRole = Qt::UserRole + 1; // the contact's place in the plan

QString choiceName(const QString& name) {
    return QCoreApplication::translate("SyncPreview", "Your choice for %1").arg(name);
}

// A conflict's choice is the cell's own value, so that a screen reader reads it with the
// cell and changes it as it edits a cell (F2 moves into the list); the list stays open in the
// cell for everyone else.
class SideDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("Choice_Side"));
        box->setAccessibleName(index.data(Qt::AccessibleDescriptionRole).toString());
        for (const Side side : {Side::Undecided, Side::KeepMine, Side::TakeServers}) {
            box->addItem(SideChoiceText(side), int(side));
        }
        auto* self = const_cast<SideDelegate*>(this);
        connect(box, &QComboBox::currentIndexChanged, self,
                [self, box] { emit self->commitData(box); });
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* box = static_cast<QComboBox*>(editor);
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(box->findData(index.data(SideRole)));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        auto* box = static_cast<QComboBox*>(editor);
        const Side side = static_cast<Side>(box->currentData().toInt());
        model->setData(index, int(side), SideRole);
        model->setData(index, SideChoiceText(side), Qt::DisplayRole);
    }
};

QTableWidgetItem* sideItem(int contactIndex, const cardsync::PlannedContact& contact) {
    auto* item = new QTableWidgetItem(SideChoiceText(contact.side));
    item->setData(SideRole, int(contact.side));
    item->setData(ContactRole, contactIndex);
    item->setData(Qt::AccessibleDescriptionRole, choiceName(contactName(contact)));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

QTableWidgetItem* readOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// A side's words; a side left alone reads "-" and is told as such.
QTableWidgetItem* wordsItem(const QString& words) {
    if (!words.isEmpty()) {
        return readOnlyItem(words);
    }
    QTableWidgetItem* item = readOnlyItem(QStringLiteral("-"));
    item->setData(Qt::AccessibleTextRole, LeftAloneText());
    return item;
}

} // namespace

SyncPreview::SyncPreview(const QString& addressBookName, cardsync::SyncPlan& plan, QWidget* parent)
    : QDialog(parent), plan(plan) {
    setObjectName(QStringLiteral("SyncPreview"));
    setWindowTitle(tr("Sync with %1").arg(addressBookName));
    resize(720, 420);
    auto* layout = new QVBoxLayout(this);
    Label_Summary = new QLabel(this);
    Label_Summary->setObjectName(QStringLiteral("Label_Summary"));
    Label_Summary->setWordWrap(true);
    layout->addWidget(Label_Summary);

    Table_SyncPlan = new QTableWidget(0, ColumnCount, this);
    Table_SyncPlan->setObjectName(QStringLiteral("Table_SyncPlan"));
    //: Column headers: the contact's name, its values here, on the server, and the choice.
    Table_SyncPlan->setHorizontalHeaderLabels({tr("Name", "column of contact names"), tr("Here"),
                                               tr("On the server"), tr("Your choice")});
    Table_SyncPlan->verticalHeader()->hide();
    // Only the choices are editable: F2 moves into a choice's list.
    Table_SyncPlan->setEditTriggers(QAbstractItemView::EditKeyPressed);
    Table_SyncPlan->setItemDelegateForColumn(ChoiceColumn, new SideDelegate(Table_SyncPlan));
    Table_SyncPlan->setSelectionBehavior(QAbstractItemView::SelectRows);
    int conflicts = 0;
    int unchanged = 0;
    for (int index = 0; index < plan.contacts.size(); ++index) {
        const cardsync::PlannedContact& contact = plan.contacts[index];
        const StepWords words = DescribeStep(contact);
        if (words.here.isEmpty() && words.there.isEmpty()) {
            ++unchanged;
            continue;
        }
        const int row = Table_SyncPlan->rowCount();
        Table_SyncPlan->insertRow(row);
        Table_SyncPlan->setItem(row, NameColumn, readOnlyItem(contactName(contact)));
        Table_SyncPlan->setItem(row, HereColumn, wordsItem(words.here));
        Table_SyncPlan->setItem(row, ThereColumn, wordsItem(words.there));
        if (contact.step == Step::Conflict) {
            ++conflicts;
            Table_SyncPlan->setItem(row, ChoiceColumn, sideItem(index, contact));
        } else {
            QTableWidgetItem* none = readOnlyItem(QString());
            none->setData(Qt::AccessibleTextRole,
                          QCoreApplication::translate("SyncPreview", "no choice to make"));
            Table_SyncPlan->setItem(row, ChoiceColumn, none);
        }
    }
    connect(Table_SyncPlan, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == ChoiceColumn && item->data(ContactRole).isValid()) {
            this->plan.contacts[item->data(ContactRole).toInt()].side =
                static_cast<Side>(item->data(SideRole).toInt());
        }
    });
    QHeaderView* header = Table_SyncPlan->horizontalHeader();
    header->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(HereColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(ThereColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(ChoiceColumn, QHeaderView::ResizeToContents);
    Table_SyncPlan->setColumnHidden(ChoiceColumn, conflicts == 0);
    Table_SyncPlan->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    Table_SyncPlan->setWordWrap(false);
    Table_SyncPlan->sortItems(NameColumn);
    for (int row = 0; row < Table_SyncPlan->rowCount(); ++row) {
        QTableWidgetItem* choice = Table_SyncPlan->item(row, ChoiceColumn);
        if (choice->flags() & Qt::ItemIsEditable) {
            Table_SyncPlan->openPersistentEditor(choice);
        }
    }
    layout->addWidget(Table_SyncPlan);
    Label_Summary->setText(
        PreviewSummary(Table_SyncPlan->rowCount(), unchanged, conflicts, plan.firstSync));

    auto* buttons = new QDialogButtonBox(this);
    But_Sync = buttons->addButton(tr("&Sync"), QDialogButtonBox::AcceptRole);
    But_Sync->setObjectName(QStringLiteral("But_Sync"));
    But_CancelSync = buttons->addButton(QDialogButtonBox::Cancel);
    But_CancelSync->setObjectName(QStringLiteral("But_CancelSync"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    But_Sync->setDefault(true);
}
