/*
 * Hashes the seed into the generator's two state words.
 */
#include "battle/XSRandom.h"

XSRandom::XSRandom(int64_t seed) {
  // MurmurHash3(0) is 0, so a plain zero seed would leave both words zero and Randl would return 0
  // forever.
  uint64_t v = seed == 0 ? 0x7fffffffffffffffULL : static_cast<uint64_t>(seed);
  s[0] = MurmurHash3(v);
  s[1] = MurmurHash3(s[0]);
}
