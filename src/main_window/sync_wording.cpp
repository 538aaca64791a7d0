#include "main_window/sync_wording.h"

#include "book/fields.h"

#include <QStringList>

using cardsync::Step;

namespace {

QString counted(int count, const QString& one, const QString& many) {
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

// "Voice # 222, Fax # 333": the conflicting fields as one side holds them.
QString conflictValues(const cardsync::PlannedContact& contact, const cardsync::FieldValues& side) {
    QStringList values;
    for (int field : contact.merge.conflicts) {
        const QString& value = side[field - 1];
        values.append(book::FieldLabel(field) + QLatin1Char(' ') +
                      (value.isEmpty() ? QStringLiteral("(empty)") : value));
    }
    return values.join(QStringLiteral(", "));
}

} // namespace

StepWords DescribeStep(const cardsync::PlannedContact& contact) {
    switch (contact.step) {
    case Step::Receive:
        return {QStringLiteral("added"), {}};
    case Step::UpdateHere:
        return {QStringLiteral("updated"), {}};
    case Step::Send:
        return {{}, QStringLiteral("added")};
    case Step::SendChange:
        return {{}, QStringLiteral("updated")};
    case Step::MergeBoth:
        return {QStringLiteral("updated"), QStringLiteral("updated")};
    case Step::Conflict:
        return {QStringLiteral("yours: ") + conflictValues(contact, contact.mine),
                (contact.keptConflict ? QStringLiteral("kept aside at the last sync: ")
                                      : QStringLiteral("the server's: ")) +
                    conflictValues(contact, contact.theirs)};
    case Step::DeleteHere:
        return {QStringLiteral("deleted (deleted on the server)"), {}};
    case Step::DeleteThere:
        return {{}, QStringLiteral("deleted (deleted here)")};
    case Step::RestoreHere:
        return {QStringLiteral("comes back (changed on the server after it was deleted here)"), {}};
    case Step::SendAgain:
        return {{}, QStringLiteral("made again (changed here after it was deleted there)")};
    case Step::LeftThere:
        return {QStringLiteral("not taken: no free record"), QStringLiteral("left untouched")};
    case Step::Unchanged:
    case Step::Forget:
        break;
    }
    return {};
}

QString SyncSummaryMessage(const QString& addressBookName, const cardsync::SyncSummary& summary) {
    QStringList parts;
    if (summary.received) {
        parts.append(
            counted(summary.received, QStringLiteral("received"), QStringLiteral("received")));
    }
    if (summary.sent) {
        parts.append(counted(summary.sent, QStringLiteral("sent"), QStringLiteral("sent")));
    }
    if (summary.deletedHere) {
        parts.append(counted(summary.deletedHere, QStringLiteral("deleted here"),
                             QStringLiteral("deleted here")));
    }
    if (summary.deletedThere) {
        parts.append(counted(summary.deletedThere, QStringLiteral("deleted on the server"),
                             QStringLiteral("deleted on the server")));
    }
    if (summary.keptAsYours) {
        parts.append(counted(summary.keptAsYours, QStringLiteral("conflict kept as yours"),
                             QStringLiteral("conflicts kept as yours")));
    }
    if (summary.takenFromServer) {
        parts.append(counted(summary.takenFromServer,
                             QStringLiteral("conflict taken from the server"),
                             QStringLiteral("conflicts taken from the server")));
    }
    QString text =
        QStringLiteral("Synced with ") + addressBookName + QStringLiteral(": ") +
        (parts.isEmpty() ? QStringLiteral("nothing to change") : parts.join(QStringLiteral(", "))) +
        QLatin1Char('.');
    if (!summary.leftThere.isEmpty()) {
        QStringList names = summary.leftThere.mid(0, 10);
        if (summary.leftThere.size() > names.size()) {
            names.append(
                QStringLiteral("and %1 more").arg(summary.leftThere.size() - names.size()));
        }
        text += QStringLiteral("\r%1 left on the server, untouched, for want of free records or a "
                               "name: %2.")
                    .arg(counted(summary.leftThere.size(), QStringLiteral("contact"),
                                 QStringLiteral("contacts")),
                         names.join(QStringLiteral(", ")));
    }
    return text;
}
