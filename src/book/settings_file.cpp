#include "book/settings_file.h"
