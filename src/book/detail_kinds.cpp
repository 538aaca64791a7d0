// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/detail_kinds.h"

namespace book {

namespace {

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

bool SameDetail(const ContactDetails& one, const ContactDetails& other, DetailKind kind) {
    bool same = true;
    members(one, other, kind, [&same](const auto& a, const auto& b) { same = same && a == b; });
    return same;
}

void CopyDetail(ContactDetails& to, const ContactDetails& from, DetailKind kind) {
    members(to, from, kind, [](auto& a, const auto& b) { a = b; });
}

} // namespace book
