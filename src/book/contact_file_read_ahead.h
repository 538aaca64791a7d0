#pragma once

#include "book/contact_file.h"

#include <QString>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <thread>

// The open slot's file, read and decoded on a second thread while the toolkit and the window
// come up, so that the window finds it ready. It is used only while the file is still the one
// that was read: another copy of the program may save over it before this one holds the lock.

namespace book {

class ContactFileReadAhead {
public:
    // Starts at once; `whichFile` runs on the second thread and names the file to read (empty:
    // none).
    explicit ContactFileReadAhead(std::function<QString()> whichFile);
    ~ContactFileReadAhead();
    ContactFileReadAhead(const ContactFileReadAhead&) = delete;
    ContactFileReadAhead& operator=(const ContactFileReadAhead&) = delete;

    // Waits until the read is done.
    void wait();
    // Waits for the read. The decoded file when it is `path`, could be opened and has not been
    // replaced or written since; nothing otherwise, and at every later call: read it anew then.
    std::optional<DecodedContactFile> take(const QString& path);

private:
    void readAhead(const std::function<QString()>& whichFile);

    QString path;
    std::optional<DecodedContactFile> decoded;
    struct stat identity {}; // of the file as it was opened
    std::thread reader; // last: it starts once the members it fills stand
};

} // namespace book
