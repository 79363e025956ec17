#include "mid/Mid.h"
// Linked through fx_two.
#include "base/one/One.h"
// Not linked: fx_mid does not name fx_side.
  #  include "side/Side.h"
// Another library's detail/ header.
#include <base/one/detail/OneInner.h>
// #include "high/High.h" in a comment is no include.
