#pragma once
// Every header of the library at once: only the file the check allows may include it.
#include "base/one/One.h"
