// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/detail_kinds.h"

#include <QCoreApplication>

namespace book {

namespace {

struct DetailKindWords {
    DetailKind kind;
    const char* name;
};

// Each kind's name, marked for the translations; DetailKindName words it. One value's caption
// as much as all of them ("Phone 555 1234 (cell); 555 9876"), so in the singular.
constexpr std::array<DetailKindWords, AllDetailKinds.size()> DetailKindNames{{
    {DetailKind::Phones, QT_TRANSLATE_NOOP("DetailKinds", "Phone")},
    {DetailKind::Emails, QT_TRANSLATE_NOOP("DetailKinds", "E-mail")},
    //: a postal address
    {DetailKind::Addresses, QT_TRANSLATE_NOOP("DetailKinds", "Address")},
    {DetailKind::WebSites, QT_TRANSLATE_NOOP("DetailKinds", "Web site")},
    {DetailKind::Birthday, QT_TRANSLATE_NOOP("DetailKinds", "Birthday")},
    //: a wedding or other anniversary, a date of the contact's
    {DetailKind::Anniversary, QT_TRANSLATE_NOOP("DetailKinds", "Anniversary")},
    {DetailKind::Nickname, QT_TRANSLATE_NOOP("DetailKinds", "Nickname")},
    {DetailKind::JobTitle, QT_TRANSLATE_NOOP("DetailKinds", "Job title")},
    {DetailKind::Department, QT_TRANSLATE_NOOP("DetailKinds", "Department")},
    //: the contact's free-text note (a noun)
    {DetailKind::Note, QT_TRANSLATE_NOOP("DetailKinds", "Note")},
    {DetailKind::Photo, QT_TRANSLATE_NOOP("DetailKinds", "Photo")},
    //: the contact's identity on the server, a code no box shows
    {DetailKind::Uid, QT_TRANSLATE_NOOP("DetailKinds", "UID")},
    //: what a card held that no box shows, kept as it came
    {DetailKind::Kept, QT_TRANSLATE_NOOP("DetailKinds", "Other details")},
}};

constexpr bool inKindOrder() {
    for (std::size_t i = 0; i < AllDetailKinds.size(); ++i) {
        if (DetailKindNames[i].kind != AllDetailKinds[i])
            return false;
    }
    return true;
}
static_assert(inKindOrder(), "one name for each kind, in the order of AllDetailKinds");

// Calls `visit` with the members of both that hold the kind.
template <typename One, typename Other, typename Visit>
void members(One& one, Other& other, DetailKind kind, Visit visit) {
    switch (kind) {
    case DetailKind::Phones:
        visit(one.phones, other.phones);
        break;
    case DetailKind::Emails:
        visit(one.emails, other.emails);
        break;
    case DetailKind::Addresses:
        visit(one.addresses, other.addresses);
        break;
    case DetailKind::WebSites:
        visit(one.webSites, other.webSites);
        break;
    case DetailKind::Birthday:
        visit(one.birthday, other.birthday);
        break;
    case DetailKind::Anniversary:
        visit(one.anniversary, other.anniversary);
        break;
    case DetailKind::Nickname:
        visit(one.nickname, other.nickname);
        break;
    case DetailKind::JobTitle:
        visit(one.jobTitle, other.jobTitle);
        break;
    case DetailKind::Department:
        visit(one.department, other.department);
        break;
    case DetailKind::Note:
        visit(one.note, other.note);
        break;
    case DetailKind::Photo:
        visit(one.photo, other.photo);
        visit(one.photoType, other.photoType);
        break;
    case DetailKind::Uid:
        visit(one.uid, other.uid);
        break;
    case DetailKind::Kept:
        visit(one.kept, other.kept);
        break;
    }
}

} // namespace

QString DetailKindName(DetailKind kind) {
    for (const DetailKindWords& words : DetailKindNames) {
        if (words.kind == kind)
            return QCoreApplication::translate("DetailKinds", words.name);
    }
    return {};
}

bool SameDetail(const ContactDetails& one, const ContactDetails& other, DetailKind kind) {
    bool same = true;
    members(one, other, kind, [&same](const auto& a, const auto& b) { same = same && a == b; });
    return same;
}

void CopyDetail(ContactDetails& to, const ContactDetails& from, DetailKind kind) {
    members(to, from, kind, [](auto& a, const auto& b) { a = b; });
}

} // namespace book
