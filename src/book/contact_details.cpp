// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/contact_details.h"

namespace book {

bool ContactDetails::isEmpty() const {
    return *this == ContactDetails{};
}

bool ContactDetails::operator==(const ContactDetails& other) const {
    return phones == other.phones && emails == other.emails && addresses == other.addresses &&
           webSites == other.webSites && birthday == other.birthday &&
           anniversary == other.anniversary && nickname == other.nickname &&
           jobTitle == other.jobTitle && department == other.department && note == other.note &&
           photo == other.photo && photoType == other.photoType && uid == other.uid &&
           kept == other.kept;
}

} // namespace book
