#include "book/contact_file.h"
