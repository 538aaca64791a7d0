#include "book/safe_write.h"
