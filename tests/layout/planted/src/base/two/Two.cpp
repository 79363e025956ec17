#include "base/two/Two.h"
// An upward include: high comes after base.
#include "high/High.h"
