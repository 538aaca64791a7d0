// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/contacts.h"
#include "main_window/slot_sync.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

// Files given to Dexmoor to open (on its command line, sent to the running copy, dropped on the
// window): each goes through the import preview in turn, into the open slot.

namespace {

// A moment between looks while another window of the program waits for an answer.
constexpr int BusyRetryMs = 300;

QStringList localFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

void Contacts::OpenFiles(const QStringList& paths) {
    pendingFiles.append(paths);
    // Later, from the event loop: whoever handed the files over is answered first.
    QTimer::singleShot(0, this, &Contacts::openPendingFiles);
}

void Contacts::openPendingFiles() {
    if (openingFiles || pendingFiles.isEmpty())
        return; // the files go one after another: the loop below takes this one too
    // A sync changes the slot: the files wait for its end.
    if (sync && sync->busy()) {
        connect(sync, &SlotSync::finished, this, &Contacts::openPendingFiles, Qt::UniqueConnection);
        return;
    }
    // A question or another dialog of the program is open: the preview waits for it.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(BusyRetryMs, this, &Contacts::openPendingFiles);
        return;
    }
    openingFiles = true;
    while (!pendingFiles.isEmpty()) {
        if (!book.Authorized) {
            QStringList names;
            for (const QString& path : std::as_const(pendingFiles))
                names.append(QFileInfo(path).fileName());
            pendingFiles.clear();
            services.ShowMessage(
                tr("Nothing was imported from %1: the password of %2 was not "
                   "given.")
                    .arg(names.join(QStringLiteral(", ")), book.currentSlotName()));
            break;
        }
        const QString path = pendingFiles.takeFirst();
        // As Import asks: the plan is made for the table as it stands.
        if (!OfferToStoreEdits()) {
            pendingFiles.clear();
            break;
        }
        ImportFile(path);
    }
    openingFiles = false;
}

void Contacts::dragEnterEvent(QDragEnterEvent* event) {
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Contacts::dropEvent(QDropEvent* event) {
    const QStringList paths = localFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    OpenFiles(paths);
}
