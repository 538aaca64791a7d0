// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/sync_wording.h"

#include "book/detail_kinds.h"
#include "book/fields.h"
#include "ui/counted_text.h"

#include <QCoreApplication>
#include <QStringList>

using cardsync::Step;

namespace {

// "555 1234 (cell); 555 9876": labelled values on one line.
QString labelledValues(const QList<book::LabelledValue>& values) {
    QStringList texts;
    for (const book::LabelledValue& value : values) {
        QStringList lines = value.value.split(QLatin1Char('\n'));
        lines.removeAll(QString());
        const QString text = lines.join(QStringLiteral(", "));
        //: A value and its label: "555 1234 (cell)".
        texts.append(value.label.isEmpty()
                         ? text
                         : QCoreApplication::translate("SyncWording", "%1 (%2)", "value and label")
                               .arg(text, value.label));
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
                   : QCoreApplication::translate("SyncWording", "a picture of %1 KB")
                         .arg((details.photo.size() + 1023) / 1024);
    case book::DetailKind::Uid:
        return details.uid;
    case book::DetailKind::Kept:
        return details.kept.isEmpty()
                   ? QString()
                   : QCoreApplication::translate("SyncWording", "%1 more").arg(details.kept.size());
    }
    return {};
}

// "Voice # 222, Fax # 333, Birthday 1980-04-01": what conflicts, as one side holds it.
QString conflictValues(const cardsync::PlannedContact& contact, const cardsync::FieldValues& side,
                       const book::ContactDetails& sideDetails) {
    QStringList values;
    for (int field : contact.merge.conflicts) {
        const QString& value = side[field - 1];
        //: A field's label and its value: "Voice # 222".
        values.append(QCoreApplication::translate("SyncWording", "%1 %2", "label and value")
                          .arg(book::FieldLabel(field),
                               value.isEmpty()
                                   ? QCoreApplication::translate("SyncWording", "(empty)")
                                   : value));
    }
    for (book::DetailKind kind : contact.detailsMerge.conflicts) {
        const QString value = detailValue(sideDetails, kind);
        values.append(QCoreApplication::translate("SyncWording", "%1 %2", "label and value")
                          .arg(book::DetailKindName(kind),
                               value.isEmpty()
                                   ? QCoreApplication::translate("SyncWording", "(empty)")
                                   : value));
    }
    return values.join(QStringLiteral(", "));
}

} // namespace

StepWords DescribeStep(const cardsync::PlannedContact& contact) {
    switch (contact.step) {
    case Step::Receive:
        //: What a sync does to a contact on one side (here or on the server): it is added.
        return {QCoreApplication::translate("SyncWording", "added"), {}};
    case Step::UpdateHere:
        //: What a sync does to a contact on one side: its values change.
        return {QCoreApplication::translate("SyncWording", "updated"), {}};
    case Step::Send:
        return {{}, QCoreApplication::translate("SyncWording", "added")};
    case Step::SendChange:
        return {{}, QCoreApplication::translate("SyncWording", "updated")};
    case Step::MergeBoth:
        return {QCoreApplication::translate("SyncWording", "updated"),
                QCoreApplication::translate("SyncWording", "updated")};
    case Step::Conflict:
        //: A conflict's values here: "yours: Voice # 222".
        return {QCoreApplication::translate("SyncWording", "yours: %1")
                    .arg(conflictValues(contact, contact.mine, contact.mineDetails)),
                (contact.keptConflict
                     ? QCoreApplication::translate("SyncWording", "kept aside at the last sync: %1")
                     : QCoreApplication::translate("SyncWording", "the server's: %1"))
                    .arg(conflictValues(contact, contact.theirs, contact.theirsDetails))};
    case Step::DeleteHere:
        return {QCoreApplication::translate("SyncWording", "deleted (deleted on the server)"), {}};
    case Step::DeleteThere:
        return {{}, QCoreApplication::translate("SyncWording", "deleted (deleted here)")};
    case Step::RestoreHere:
        return {QCoreApplication::translate(
                    "SyncWording", "comes back (changed on the server after it was deleted here)"),
                {}};
    case Step::SendAgain:
        return {{},
                QCoreApplication::translate(
                    "SyncWording", "made again (changed here after it was deleted there)")};
    case Step::LeftThere:
        return {QCoreApplication::translate("SyncWording", "not taken: no free record"),
                QCoreApplication::translate("SyncWording", "left untouched")};
    case Step::NotFetched:
        return {QCoreApplication::translate("SyncWording", "left as it was"),
                QCoreApplication::translate("SyncWording", "too large to fetch: left out")};
    case Step::Unchanged:
    case Step::Forget:
        break;
    }
    return {};
}

QString SyncSummaryMessage(const QString& addressBookName, const cardsync::SyncSummary& summary) {
    // How many contacts each kind of change touched, in English for many and for one.
    const struct {
        int count;
        const char* plural;
        const char* singular;
    } changes[] = {
        //: A sync's count of contacts taken from the server.
        {summary.received, QT_TRANSLATE_N_NOOP("SyncWording", "%n received"), "%n received"},
        //: A sync's count of contacts sent to the server.
        {summary.sent, QT_TRANSLATE_N_NOOP("SyncWording", "%n sent"), "%n sent"},
        {summary.deletedHere, QT_TRANSLATE_N_NOOP("SyncWording", "%n deleted here"),
         "%n deleted here"},
        {summary.deletedThere, QT_TRANSLATE_N_NOOP("SyncWording", "%n deleted on the server"),
         "%n deleted on the server"},
        {summary.keptAsYours, QT_TRANSLATE_N_NOOP("SyncWording", "%n conflicts kept as yours"),
         "%n conflict kept as yours"},
        {summary.takenFromServer,
         QT_TRANSLATE_N_NOOP("SyncWording", "%n conflicts taken from the server"),
         "%n conflict taken from the server"}};
    QStringList parts;
    for (const auto& change : changes) {
        if (change.count) {
            parts.append(
                ui::countedText("SyncWording", change.plural, change.singular, change.count));
        }
    }
    //: %1 is the address book's name, %2 the list of what changed ("2 received, 1 sent").
    QString text =
        QCoreApplication::translate("SyncWording", "Synced with %1: %2.")
            .arg(addressBookName,
                 parts.isEmpty() ? QCoreApplication::translate("SyncWording", "nothing to change")
                                 : parts.join(QStringLiteral(", ")));
    if (!summary.leftThere.isEmpty()) {
        QStringList names = summary.leftThere.mid(0, 10);
        if (summary.leftThere.size() > names.size()) {
            //: Ends a list of names that is cut short.
            names.append(QCoreApplication::translate("SyncWording", "and %1 more")
                             .arg(summary.leftThere.size() - names.size()));
        }
        text += QLatin1Char('\r') +
                ui::countedText("SyncWording",
                                QT_TRANSLATE_N_NOOP("SyncWording",
                                                    "%n contacts left on the server, untouched, "
                                                    "for want of free records or a name: %1."),
                                "%n contact left on the server, untouched, for want of free "
                                "records or a name: %1.",
                                static_cast<int>(summary.leftThere.size()))
                    .arg(names.join(QStringLiteral(", ")));
    }
    if (!summary.notFetched.isEmpty()) {
        text += QLatin1Char('\r') +
                ui::countedText("SyncWording",
                                QT_TRANSLATE_N_NOOP("SyncWording",
                                                    "%n cards could not be fetched and were left "
                                                    "out, to be tried again at the next sync: %1."),
                                "%n card could not be fetched and was left out, to be tried again "
                                "at the next sync: %1.",
                                static_cast<int>(summary.notFetched.size()))
                    .arg(summary.notFetched.join(QStringLiteral("; ")));
    }
    return text;
}

QString PreviewSummary(int changing, int unchanged, int conflicts, bool firstSync) {
    //: The sync preview's first sentence: %1 says how many contacts change ("3 contacts change"),
    //: %2 how many stay ("1 stays as it is").
    QString summary =
        QCoreApplication::translate("SyncWording", "%1; %2.")
            .arg(ui::countedText("SyncWording",
                                 QT_TRANSLATE_N_NOOP("SyncWording", "%n contacts change"),
                                 "%n contact changes", changing),
                 ui::countedText("SyncWording",
                                 QT_TRANSLATE_N_NOOP("SyncWording", "%n stay as they are"),
                                 "%n stays as it is", unchanged));
    if (conflicts > 0) {
        summary += QLatin1Char(' ') +
                   ui::countedText(
                       "SyncWording",
                       QT_TRANSLATE_N_NOOP(
                           "SyncWording",
                           "%n changed on both sides: choose, for each, whose values to keep."),
                       "%n changed on both sides: choose whose values to keep.", conflicts);
    }
    if (firstSync) {
        summary.prepend(QCoreApplication::translate("SyncWording",
                                                    "This is the first sync: contacts here and on "
                                                    "the server are paired by Name.") +
                        QLatin1Char(' '));
    }
    return summary;
}

QString SideChoiceText(cardsync::Side side) {
    switch (side) {
    case cardsync::Side::KeepMine:
        return QCoreApplication::translate("SyncWording", "Keep mine");
    case cardsync::Side::TakeServers:
        return QCoreApplication::translate("SyncWording", "Take the server's");
    case cardsync::Side::Undecided:
        break;
    }
    return QCoreApplication::translate("SyncWording", "Keep mine (ask again next time)");
}

QString LeftAloneText() {
    return QCoreApplication::translate("SyncWording", "left as it is");
}
