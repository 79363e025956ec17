#include "base/one/One.h"
#include "base/one/detail/OneInner.h"
// The wide header, in the one file allowed to include it.
#include "base/one/Everything.h"
