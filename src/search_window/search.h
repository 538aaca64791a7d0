// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "book/search_matching.h"

#include <QHash>
#include <QTimer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class Frame;
}

// The search window: a text and the groups of fields to look in. It collects what to search for
// and hands the matching names to the main window; the matching itself is book::SearchRecords.
class Search : public QWidget {
    Q_OBJECT

public:
    explicit Search(const book::ContactBook& book, QWidget* parent = nullptr);

    void RunSearch();
    void But_Done_Click();
    // Asked before the main window's list (and the boxes with it) is replaced; false keeps it.
    void setListChangeCheck(std::function<bool()> check) { listChangeCheck = std::move(check); }

    QLabel* Label1{};
    QLineEdit* Text_Search{};
    ui::Frame* Frame1{};
    QCheckBox *Check_Names{}, *Check_Phones{}, *Check_Address{}, *Check_Products{},
        *Check_Internet{};
    QPushButton *But_Search{}, *But_Done{};

signals:
    // The records found (in record order; the main window's list sorts them).
    void recordsFound(const QList<int>& recordNumbers);
    // The search was left (Done or the window's close): the main window lists every name again.
    void searchLeft();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter anywhere but on Done runs the search, as for a dialog's default button; Escape is
    // Done.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    book::SearchGroups tickedGroups() const;
    bool mayChangeList() const { return !listChangeCheck || listChangeCheck(); }
    // A search asked for (Enter, the button) or one that typing started after a pause.
    void search(bool typed);

    const book::ContactBook& book;
    std::function<bool()> listChangeCheck;
    QHash<QWidget*, QRect> designedPlace;
    QTimer typingPause;
    // Typing searched, and the user chose to keep the boxes: only a search asked for goes on.
    bool liveSearchHeld = false;
};
