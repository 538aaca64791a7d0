#include "main_window/sync_preview.h"

#include "main_window/sync_wording.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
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

QComboBox* sideChooser(cardsync::PlannedContact& contact, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("Choice_Side"));
    box->addItem(QStringLiteral("Keep mine (ask again next time)"), int(Side::Undecided));
    box->addItem(QStringLiteral("Keep mine"), int(Side::KeepMine));
    box->addItem(QStringLiteral("Take the server's"), int(Side::TakeServers));
    box->setCurrentIndex(box->findData(int(contact.side)));
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box, &contact] {
        contact.side = static_cast<Side>(box->currentData().toInt());
    });
    return box;
}

} // namespace

SyncPreview::SyncPreview(const QString& addressBookName, cardsync::SyncPlan& plan, QWidget* parent)
    : QDialog(parent), plan(plan) {
    setObjectName(QStringLiteral("SyncPreview"));
    setWindowTitle(QStringLiteral("Sync with %1").arg(addressBookName));
    resize(720, 420);
    auto* layout = new QVBoxLayout(this);
    Label_Summary = new QLabel(this);
    Label_Summary->setObjectName(QStringLiteral("Label_Summary"));
    Label_Summary->setWordWrap(true);
    layout->addWidget(Label_Summary);

    Table_SyncPlan = new QTableWidget(0, ColumnCount, this);
    Table_SyncPlan->setObjectName(QStringLiteral("Table_SyncPlan"));
    Table_SyncPlan->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Here"),
                                               QStringLiteral("On the server"),
                                               QStringLiteral("Your choice")});
    Table_SyncPlan->verticalHeader()->hide();
    Table_SyncPlan->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table_SyncPlan->setSelectionBehavior(QAbstractItemView::SelectRows);
    int conflicts = 0;
    int unchanged = 0;
    for (cardsync::PlannedContact& contact : plan.contacts) {
        const StepWords words = DescribeStep(contact);
        if (words.here.isEmpty() && words.there.isEmpty()) {
            ++unchanged;
            continue;
        }
        const int row = Table_SyncPlan->rowCount();
        Table_SyncPlan->insertRow(row);
        Table_SyncPlan->setItem(row, NameColumn, new QTableWidgetItem(contactName(contact)));
        const QString leftAlone = QStringLiteral("-");
        Table_SyncPlan->setItem(
            row, HereColumn, new QTableWidgetItem(words.here.isEmpty() ? leftAlone : words.here));
        Table_SyncPlan->setItem(
            row, ThereColumn,
            new QTableWidgetItem(words.there.isEmpty() ? leftAlone : words.there));
        if (contact.step == Step::Conflict) {
            ++conflicts;
            Table_SyncPlan->setCellWidget(row, ChoiceColumn, sideChooser(contact, Table_SyncPlan));
        }
    }
    QHeaderView* header = Table_SyncPlan->horizontalHeader();
    header->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(HereColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(ThereColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(ChoiceColumn, QHeaderView::ResizeToContents);
    Table_SyncPlan->setColumnHidden(ChoiceColumn, conflicts == 0);
    Table_SyncPlan->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    Table_SyncPlan->setWordWrap(false);
    Table_SyncPlan->sortItems(NameColumn);
    layout->addWidget(Table_SyncPlan);
    QString summary = QStringLiteral("%1 contacts change; %2 stay as they are.")
                          .arg(Table_SyncPlan->rowCount())
                          .arg(unchanged);
    if (conflicts) {
        summary +=
            QStringLiteral(" %1 changed on both sides: choose, for each, whose values to keep.")
                .arg(conflicts);
    }
    if (plan.firstSync) {
        summary.prepend(
            QStringLiteral("This is the first sync: contacts here and on the server are "
                           "paired by Name. "));
    }
    Label_Summary->setText(summary);

    auto* buttons = new QDialogButtonBox(this);
    But_Sync = buttons->addButton(QStringLiteral("&Sync"), QDialogButtonBox::AcceptRole);
    But_Sync->setObjectName(QStringLiteral("But_Sync"));
    But_CancelSync = buttons->addButton(QDialogButtonBox::Cancel);
    But_CancelSync->setObjectName(QStringLiteral("But_CancelSync"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    But_Sync->setDefault(true);
}
