// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "main_window/contacts.h"
#include "main_window/scripted_dialogs.h"
#include "ui/scripted_window_services.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>

class QListWidget;
class QWidget;
class Search;

// A main window over a fresh, authorized book with slot 1 open; every prompt is scripted and the
// data folder is a temporary one.
struct MainWindowFixture {
    QTemporaryDir folder;
    book::ContactBook book;
    ui::ScriptedWindowServices services{folder.path()};
    ScriptedDialogs dialogs;
    Contacts window{book, services, dialogs};

    MainWindowFixture();
    // Puts the Names (and any further fields, from field 2 on) into records 1, 2, ...
    void fillRecords(const QList<QStringList>& records);
    // Record 1, Adams, holds these details and is listed and chosen: they show below the boxes.
    void showContactWith(const book::ContactDetails& details);
};

// The look every test window gets, as the program sets it up, and a known locale for sorting.
void setUpWindowTests();

QStringList listedNames(const QListWidget* list);

// Shows the main window and its search window through the Search button.
Search* openSearch(MainWindowFixture& f);

// A `_data` table of controls: a row per control, named after it, with its class, caption and
// place in twips. verifyControlStandsAsDesigned checks the current row's control in the window
// that `windowOf` gives over a fresh fixture.
void addControlColumns();
void addControlRow(const char* name, const char* className, const char* caption, int x, int y,
                   int width, int height);
void verifyControlStandsAsDesigned(const std::function<QWidget*(MainWindowFixture&)>& windowOf);

// Checks that the caption of every label, button, check box and frame of `window` fits its box.
void verifyCaptionsFit(const QWidget* window);
