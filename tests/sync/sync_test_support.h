// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/result.h"

#include <functional>

// Holds what an asynchronous call handed its callback; tests wait for `done` with QTRY_.
template <typename Value> struct Awaited {
    bool done = false;
    book::Made<Value> made;

    std::function<void(const book::Made<Value>&)> callback() {
        return [this](const book::Made<Value>& answer) {
            made = answer;
            done = true;
        };
    }
};

inline QByteArray SimpleCard(const QString& uid, const QString& name, const QString& phone = {}) {
    QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + uid.toUtf8() +
                      "\r\nFN:" + name.toUtf8() + "\r\nN:" + name.toUtf8() + ";;;;\r\n";
    if (!phone.isEmpty()) {
        card += "TEL;TYPE=VOICE:" + phone.toUtf8() + "\r\n";
    }
    return card + "END:VCARD\r\n";
}
