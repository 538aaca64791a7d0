// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Loads one of the program's own libraries, the parts it loads at their first use (the network
// part, the print part). They stay loaded for the rest of the run.

namespace book {

struct PartLibrary {
    void* handle = nullptr; // null when it could not be loaded
    QString failure;        // the loader's reason then
};

// A build tree's programs find the library by their run path, or failing that in the folder
// they were built beside (`buildFolder`, empty in a package build); an installed program in
// `fromProgram`, the way from the program's folder to the libraries'.
PartLibrary LoadPartLibrary(const char* fileName, const char* buildFolder, const char* fromProgram);

} // namespace book
