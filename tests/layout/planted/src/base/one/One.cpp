#include "base/one/One.h"
#include "base/one/detail/OneInner.h"
