// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/sync_wording.h"

#include "book/fields.h"

#include <QCoreApplication>
#include <QStringList>

using cardsync::Step;

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("SyncPreview", text);
}

QString counted(int count, const QString& one, const QString& many) {
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

QString detailLabel(book::DetailKind kind) {
    switch (kind) {
    case book::DetailKind::Phones:
        return tr("Other numbers");
    case book::DetailKind::Emails:
        return tr("Other e-mail addresses");
    case book::DetailKind::Addresses:
        return tr("Other addresses");
    case book::DetailKind::WebSites:
        return tr("Web sites");
    case book::DetailKind::Birthday:
        return tr("Birthday");
    case book::DetailKind::Anniversary:
        return tr("Anniversary");
    case book::DetailKind::Nickname:
        return tr("Nickname");
    case book::DetailKind::JobTitle:
        return tr("Job title");
    case book::DetailKind::Department:
        return tr("Department");
    case book::DetailKind::Note:
        return tr("Note");
    case book::DetailKind::Photo:
        return tr("Photo");
    case book::DetailKind::Uid:
        return tr("UID");
    case book::DetailKind::Kept:
        return tr("Other details");
    }
    return {};
}

// "555 1234 (cell); 555 9876": labelled values on one line.
QString labelledValues(const QList<book::LabelledValue>& values) {
    QStringList texts;
    for (const book::LabelledValue& value : values) {
        QStringList lines = value.value.split(QLatin1Char('\n'));
        lines.removeAll(QString());
        const QString text = lines.join(QStringLiteral(", "));
        texts.append(value.label.isEmpty() ? text
                                           : QStringLiteral("%1 (%2)").arg(text, value.label));
    }
    return texts.join(QStringLiteral("; "));
}

QString detailValue(const book::ContactDetails& details, book::DetailKind kind) {
    switch (kind) {
    case book::DetailKind::Phones:
        return labelledValues(details.phones);
    case book::DetailKind::Emails:
        return labelledValues(details.emails);
    case book::DetailKind::Addresses:
        return labelledValues(details.addresses);
    case book::DetailKind::WebSites:
        return labelledValues(details.webSites);
    case book::DetailKind::Birthday:
        return details.birthday.toString(Qt::ISODate);
    case book::DetailKind::Anniversary:
        return details.anniversary.toString(Qt::ISODate);
    case book::DetailKind::Nickname:
        return details.nickname;
    case book::DetailKind::JobTitle:
        return details.jobTitle;
    case book::DetailKind::Department:
        return details.department;
    case book::DetailKind::Note:
        return QString(details.note).replace(QLatin1Char('\n'), QStringLiteral(", "));
    case book::DetailKind::Photo:
        return details.photo.isEmpty()
                   ? QString()
                   : tr("a picture of %1 KB").arg((details.photo.size() + 1023) / 1024);
    case book::DetailKind::Uid:
        return details.uid;
    case book::DetailKind::Kept:
        return details.kept.isEmpty() ? QString() : tr("%1 more").arg(details.kept.size());
    }
    return {};
}

// "Voice # 222, Fax # 333, Birthday 1980-04-01": what conflicts, as one side holds it.
QString conflictValues(const cardsync::PlannedContact& contact, const cardsync::FieldValues& side,
                       const book::ContactDetails& sideDetails) {
    QStringList values;
    for (int field : contact.merge.conflicts) {
        const QString& value = side[field - 1];
        values.append(book::FieldLabel(field) + QLatin1Char(' ') +
                      (value.isEmpty() ? QStringLiteral("(empty)") : value));
    }
    for (book::DetailKind kind : contact.detailsMerge.conflicts) {
        const QString value = detailValue(sideDetails, kind);
        values.append(detailLabel(kind) + QLatin1Char(' ') +
                      (value.isEmpty() ? tr("(empty)") : value));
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
        return {QStringLiteral("yours: ") +
                    conflictValues(contact, contact.mine, contact.mineDetails),
                (contact.keptConflict ? QStringLiteral("kept aside at the last sync: ")
                                      : QStringLiteral("the server's: ")) +
                    conflictValues(contact, contact.theirs, contact.theirsDetails)};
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
    case Step::NotFetched:
        return {QCoreApplication::translate("SyncPreview", "left as it was"),
                QCoreApplication::translate("SyncPreview", "too large to fetch: left out")};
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
    if (!summary.notFetched.isEmpty()) {
        text += (summary.notFetched.size() == 1
                     ? tr("\r1 card could not be fetched and was left out, to be tried again at "
                          "the next sync: %1.")
                     : tr("\r%1 cards could not be fetched and were left out, to be tried again "
                          "at the next sync: %2.")
                           .arg(summary.notFetched.size()))
                    .arg(summary.notFetched.join(QStringLiteral("; ")));
    }
    return text;
}

QString PreviewSummary(int changing, int unchanged, int conflicts, bool firstSync) {
    QString summary =
        (changing == 1 ? tr("1 contact changes;") : tr("%1 contacts change;").arg(changing)) +
        QLatin1Char(' ') +
        (unchanged == 1 ? tr("1 stays as it is.") : tr("%1 stay as they are.").arg(unchanged));
    if (conflicts == 1) {
        summary += QLatin1Char(' ') + tr("1 changed on both sides: choose whose values to keep.");
    } else if (conflicts > 1) {
        summary +=
            QLatin1Char(' ') +
            tr("%1 changed on both sides: choose, for each, whose values to keep.").arg(conflicts);
    }
    if (firstSync) {
        summary.prepend(tr("This is the first sync: contacts here and on the server are "
                           "paired by Name.") +
                        QLatin1Char(' '));
    }
    return summary;
}

QString SideChoiceText(cardsync::Side side) {
    switch (side) {
    case cardsync::Side::KeepMine:
        return tr("Keep mine");
    case cardsync::Side::TakeServers:
        return tr("Take the server's");
    case cardsync::Side::Undecided:
        break;
    }
    return tr("Keep mine (ask again next time)");
}

QString LeftAloneText() {
    return tr("left as it is");
}
