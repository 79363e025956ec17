#include "side/Side.h"
// A header that shows the whole family, in a file not on its list.
#include "base/one/Everything.h"
