// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The floors the benchmarks share: the least work any program must do for the same result as a
// read, a save or a slot switch, written apart from the program's own readers and writers. They
// use the program's code table (line_codec), its base64 decoder (strict_base64) and the names of
// its files (data_folder), nothing else of it.

#include "book/contact_book.h"
#include "book/contact_file.h"
#include "book/content_digest.h"
#include "book/line_codec.h"
#include "interchange/strict_base64.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace bench {

// Each record's eleven lines of a contact file as stored, line ends included, through the same
// digest as the program's; `lineFeeds` are where the file's lines end.
inline std::array<quint64, book::RecordCount>
RecordDigests(QByteArrayView bytes, const std::vector<qsizetype>& lineFeeds) {
    std::array<quint64, book::RecordCount> digests{};
    for (size_t r = 0; r < book::RecordCount; ++r) {
        const size_t last = (r + 1) * book::StoredFieldCount;
        if (last >= lineFeeds.size())
            break;
        const qsizetype start = lineFeeds[r * book::StoredFieldCount] + 1;
        digests[r] = book::ContentDigest(bytes.sliced(start, lineFeeds[last] + 1 - start));
    }
    return digests;
}

// A contact file read whole and decoded through the code table into one buffer, each line a
// text over its part of that buffer (as a table holds its fields).
struct DecodedFile {
    QByteArray bytes;
    std::unique_ptr<char16_t[]> characters; // new for every read, as a new table's are
    std::vector<qsizetype> lineFeeds;
    std::vector<QString> lines;

    // The index of the first byte that is no character, or -1.
    qsizetype read(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        bytes = file.readAll();
        lines.clear();
        characters.reset(new char16_t[static_cast<size_t>(bytes.size())]);
        lineFeeds.clear();
        const qsizetype stopped =
            book::DecodeFileLines(bytes, characters.get(), lineFeeds, book::ContactFileLineCount);
        lines.resize(lineFeeds.size());
        for (size_t l = 0; l < lineFeeds.size(); ++l)
            lines[l] = line(l);
        return stopped;
    }

    // Line `index` (0-based) as text, without its line end.
    QString line(size_t index) const {
        const qsizetype start = index == 0 ? 0 : lineFeeds[index - 1] + 1;
        qsizetype end = lineFeeds[index];
        if (end > start && characters[end - 1] == 0)
            --end; // a CR before the LF
        return QString::fromRawData(reinterpret_cast<const QChar*>(characters.get() + start),
                                    end - start);
    }

    std::array<quint64, book::RecordCount> recordDigests() const {
        return RecordDigests(bytes, lineFeeds);
    }

    // The 500 names, as the list shows them.
    QStringList names() const {
        QStringList listed;
        listed.reserve(book::RecordCount);
        for (int r = 0; r < book::RecordCount; ++r)
            listed.append(lines[1 + static_cast<size_t>(r) * book::StoredFieldCount]);
        return listed;
    }
};

inline QByteArray ReadWhole(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Base64 made through a table straight at the end of `out`, the least a writer can do, its lines
// folded as the format asks (at 75 octets, a space before each continuation line) from column
// `column` of the line the base64 continues: the groups of four digits that fit a line in one
// run, the group that crosses its end digit by digit.
inline void AppendBase64LikeFloor(QByteArray& out, const QByteArray& bytes, qsizetype column) {
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const qsizetype digitCount = (bytes.size() + 2) / 3 * 4;
    const qsizetype at = out.size();
    out.resize(at + digitCount + (column + digitCount) / 74 * 3 + 3);
    char* put = out.data() + at;
    qsizetype room = 75 - column;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype groups = (bytes.size() + 2) / 3;
    for (qsizetype g = 0; g < groups;) {
        const qsizetype run = std::min(room / 4, groups - 1 - g);
        for (const qsizetype last = g + run; g < last; ++g, put += 4) {
            const unsigned char* three = in + g * 3;
            const quint32 bits = quint32(three[0]) << 16 | quint32(three[1]) << 8 | three[2];
            put[0] = alphabet[bits >> 18];
            put[1] = alphabet[(bits >> 12) & 63];
            put[2] = alphabet[(bits >> 6) & 63];
            put[3] = alphabet[bits & 63];
        }
        room -= run * 4;
        if (g == groups)
            break;
        // The group across the line's end, or the last one (which may end in padding).
        const qsizetype left = bytes.size() - g * 3;
        const unsigned char* three = in + g * 3;
        const quint32 bits = quint32(three[0]) << 16 | (left > 1 ? quint32(three[1]) << 8 : 0) |
                             (left > 2 ? three[2] : 0);
        const char group[4] = {alphabet[bits >> 18], alphabet[(bits >> 12) & 63],
                               left > 1 ? alphabet[(bits >> 6) & 63] : '=',
                               left > 2 ? alphabet[bits & 63] : '='};
        ++g;
        for (const char c : group) {
            if (room == 0) {
                std::memcpy(put, "\r\n ", 3);
                put += 3;
                room = 74;
            }
            *put++ = c;
            --room;
        }
    }
    out.truncate(put - out.constData());
}

// A companion file's bytes decoded as the least reader must: lines cut and unfolded, each
// property's name told from its value, text values decoded from UTF-8 and split at their
// semicolons (as an address's parts are), each photo decoded from base64 through the same
// decoder as the program's (as the contact file goes through the same code table), and each card
// checked against the contact file and its record's lines through the same digest. What it
// decoded is kept, as a read keeps the slot, until the next read.
struct DecodedCompanion {
    std::vector<QStringList> texts;
    std::vector<QByteArray> photos;
    int bound = 0; // cards written with this contact file and their record's lines

    void read(const QByteArray& bytes, const DecodedFile& contactFile) {
        texts.clear();
        photos.clear();
        bound = 0;
        const quint64 fileDigest = book::ContentDigest(contactFile.bytes);
        const std::array<quint64, book::RecordCount> lineDigests = contactFile.recordDigests();
        int record = 0;
        bool linesMatch = false;
        bool fileMatches = false;
        QByteArray logical;
        const auto finish = [&] {
            const QByteArrayView line(logical);
            const qsizetype colon = line.indexOf(':');
            const QByteArrayView head = line.first(std::max<qsizetype>(colon, 0));
            const qsizetype semicolon = head.indexOf(';');
            const QByteArrayView name = semicolon < 0 ? head : head.first(semicolon);
            const QByteArrayView value = line.sliced(colon + 1);
            if (name == "PHOTO") {
                const QByteArrayView digits = value.sliced(value.indexOf(',') + 1);
                interchange::StrictBase64 decoder(digits.size());
                decoder.add(digits);
                photos.push_back(decoder.finish().value_or(QByteArray()));
            } else if (name == "X-DEXMOOR-RECORD") {
                record = value.toInt();
            } else if (name == "X-DEXMOOR-LINES") {
                linesMatch = record >= 1 && record <= book::RecordCount &&
                             value.toULongLong(nullptr, 16) == lineDigests[size_t(record - 1)];
            } else if (name == "X-DEXMOOR-FILE") {
                fileMatches = value.toULongLong(nullptr, 16) == fileDigest;
            } else if (name == "END") {
                bound += linesMatch && fileMatches;
                record = 0;
                linesMatch = fileMatches = false;
            } else if (name != "BEGIN") {
                texts.push_back(QString::fromUtf8(value).split(QLatin1Char(';')));
            }
            logical.clear();
        };
        qsizetype next = 0;
        while (next < bytes.size()) {
            qsizetype end = bytes.indexOf('\n', next);
            if (end < 0)
                end = bytes.size();
            const qsizetype valueEnd = end > next && bytes[end - 1] == '\r' ? end - 1 : end;
            if (bytes[next] == ' ') {
                logical.append(bytes.constData() + next + 1, valueEnd - next - 1);
            } else {
                if (!logical.isEmpty())
                    finish();
                logical.append(bytes.constData() + next, valueEnd - next);
            }
            next = end + 1;
        }
        if (!logical.isEmpty())
            finish();
    }
};

// A table's fields encoded through the code table, one line each after an empty password line.
// Where its lines end goes to `lineFeeds` when given.
inline QByteArray EncodeLikeFloor(const book::ContactTable& table,
                                  std::vector<qsizetype>* lineFeeds = nullptr) {
    qsizetype size = 2;
    for (int r = 1; r <= book::RecordCount; ++r) {
        for (int f = 1; f <= book::StoredFieldCount; ++f)
            size += table.field(r, f).size() + 2;
    }
    QByteArray bytes(size, Qt::Uninitialized);
    char* out = bytes.data();
    if (lineFeeds)
        lineFeeds->clear();
    const auto endLine = [&out, &bytes, lineFeeds] {
        *out++ = '\r';
        if (lineFeeds)
            lineFeeds->push_back(out - bytes.constData());
        *out++ = '\n';
    };
    endLine();
    for (int r = 1; r <= book::RecordCount; ++r) {
        for (int f = 1; f <= book::StoredFieldCount; ++f) {
            const QString& text = table.field(r, f);
            book::EncodeLineInto(text, out);
            out += text.size();
            endLine();
        }
    }
    return bytes;
}

// The least safe save of `bytes` over `path`: the old file linked as its backup, the new version
// written unnamed beside it, synced, named and renamed over the old one, the folder synced.
// With `waitingPath`, the old file is linked there instead, and the caller renames it over the
// backup once the save it belongs to is done.
inline void SaveLikeFloor(const QString& path, const QString& backupPath, const QByteArray& bytes,
                          const QString& waitingPath = {}) {
    const QByteArray target = QFile::encodeName(path);
    const QByteArray backup = QFile::encodeName(backupPath);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const QByteArray named = target + ".new";
    if (waitingPath.isEmpty()) {
        ::unlink(backup.constData());
        ::link(target.constData(), backup.constData());
    } else {
        ::link(target.constData(), QFile::encodeName(waitingPath).constData());
    }
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    (void)!::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    ::fdatasync(fd);
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, named.constData(), AT_SYMLINK_FOLLOW);
    ::close(fd);
    ::rename(named.constData(), target.constData());
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(folderFd);
    ::close(folderFd);
}

} // namespace bench
