#include "book/contact_file_read_ahead.h"

#include <QFile>

namespace book {

namespace {

// The same file with the same contents: a save puts a new file in place (another inode), and a
// write into the file changes its size or times.
bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

} // namespace

ContactFileReadAhead::ContactFileReadAhead(std::function<QString()> whichFile)
    : reader([this, which = std::move(whichFile)] { readAhead(which); }) {}

ContactFileReadAhead::~ContactFileReadAhead() {
    wait();
}

void ContactFileReadAhead::wait() {
    if (reader.joinable())
        reader.join();
}

void ContactFileReadAhead::readAhead(const std::function<QString()>& whichFile) {
    path = whichFile();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || ::fstat(file.handle(), &identity) != 0 ||
        !S_ISREG(identity.st_mode))
        return;
    decoded = DecodeContactFile(file);
}

std::optional<DecodedContactFile> ContactFileReadAhead::take(const QString& asked) {
    wait();
    std::optional<DecodedContactFile> taken = std::move(decoded);
    decoded.reset();
    struct stat now {};
    if (!taken || asked != path || ::stat(QFile::encodeName(path).constData(), &now) != 0 ||
        !sameFile(identity, now))
        return std::nullopt;
    return taken;
}

} // namespace book
