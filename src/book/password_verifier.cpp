#include "book/password_verifier.h"
