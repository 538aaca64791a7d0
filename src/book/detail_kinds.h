// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_details.h"

#include <QString>
#include <array>

// A contact's details by kind: all its numbers are one kind, its birthday another. A sync
// merges, and writes into a card, each kind as one unit.

namespace book {

enum class DetailKind {
    Phones,
    Emails,
    Addresses,
    WebSites,
    Birthday,
    Anniversary,
    Nickname,
    JobTitle,
    Department,
    Note,
    Photo, // the picture's bytes and its media type
    Uid,
    Kept, // what no box shows
};

constexpr std::array<DetailKind, 13> AllDetailKinds{
    DetailKind::Phones,     DetailKind::Emails,      DetailKind::Addresses, DetailKind::WebSites,
    DetailKind::Birthday,   DetailKind::Anniversary, DetailKind::Nickname,  DetailKind::JobTitle,
    DetailKind::Department, DetailKind::Note,        DetailKind::Photo,     DetailKind::Uid,
    DetailKind::Kept};

// How the user reads the kind, in the user's language: the caption of its rows below the
// boxes, of its lines on a printed card and of its values in a sync's preview.
QString DetailKindName(DetailKind kind);

bool SameDetail(const ContactDetails& one, const ContactDetails& other, DetailKind kind);
// Puts what `from` holds of that kind into `to`, in place of what `to` held of it.
void CopyDetail(ContactDetails& to, const ContactDetails& from, DetailKind kind);

} // namespace book
