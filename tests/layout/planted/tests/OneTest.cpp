// Tests sit above every folder and may include a library's internals.
#include "base/one/detail/OneInner.h"
#include "high/High.h"
// Nor is the wide header refused here: a test over the whole family includes it.
#include "base/one/Everything.h"
// 7
