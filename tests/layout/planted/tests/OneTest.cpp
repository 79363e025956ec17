// Tests sit above every folder and may include a library's internals.
#include "base/one/detail/OneInner.h"
#include "high/High.h"
