// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_details.h"
#include "interchange/card_choice.h"
#include "interchange/vcard.h"

// Between a card's properties beyond its eleven fields and a contact's details: further numbers,
// e-mail and web addresses, addresses, dates, names, the photo, the UID, and what no box shows.

namespace interchange {

// The details of a card: every property except the card's own (VERSION, PRODID, REV) and those
// `used` says the eleven fields are read from. The lines of the chosen NOTE after the two
// Products lines become the note; the second part of the chosen ORG the department.
book::ContactDetails DetailsFromCard(const VCard& card, const CardChoice& used);

// Appends the details to a card as properties of its version ("3.0" or "4.0"). The photo is
// kept as its bytes (`decodedMedia`, sharing the details' own): a data: URI in 4.0, ENCODING=b
// with the image's TYPE in 3.0.
void AppendDetails(VCard& card, const book::ContactDetails& details);

// The card as last seen with each kind of detail that differs between `before` and `after`
// written anew in place of that kind's properties; every other property, UID included, stays as
// it was, byte for byte. The note and the department keep their place in the NOTE and ORG the
// Products and the company are read from.
void PatchDetails(VCard& card, const book::ContactDetails& before,
                  const book::ContactDetails& after);

// The labels a detail shows: "work", "cell, voice". Empty when the property has no type.
QString LabelOf(const VCardProperty& property);

} // namespace interchange
