// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <utility>

// The one shape of an outcome that can fail: what failed, a plain reason and the line where it
// applies. Readers, writers, the safe write and the file steps around them all return it; the
// caller words the message for the user.

namespace book {

struct Result {
    bool ok = true;
    QString subject; // what failed: a file, a record, a step; may be empty
    QString reason; // a short phrase without a final stop, for the caller's sentence; empty when ok
    int line = 0;   // the 1-based line where it applies; 0 when none does

    static Result success() { return {}; }
    static Result failure(QString reason, int line = 0, QString subject = {}) {
        return {false, std::move(subject), std::move(reason), line};
    }
    explicit operator bool() const { return ok; }
};

// A value made by a step that can fail; the value is meaningful only when the result is ok.
template <typename Value> struct Made {
    Value value{};
    Result result;

    explicit operator bool() const { return result.ok; }
};

} // namespace book
