/*
 * Counts calls from 0 to maxN - 1 and round again, opening when the count equals trigerN.
 */
#include "core/EveryNTime.h"

#include "platform/engine/Random.h"

namespace LocalUtils {

// A period below 1 becomes 1, which opens on every call. maxN is declared before trigerN, so it is
// already set when the range is drawn.
EveryNTime::EveryNTime(int period) : maxN(period > 1 ? period : 1), trigerN(plat::Random::Range(0, maxN)) {}

EveryNTime::EveryNTime(int period, int triger) : maxN(period > 1 ? period : 1) {
  // With period 3 and triger 1, calls 2, 5 and 8 open; a triger outside 0 to 2 is replaced by a
  // random one.
  trigerN = (triger >= 0 && triger < maxN) ? triger : plat::Random::Range(0, maxN);
}

bool EveryNTime::IsReady() {
  bool ready = cnt == trigerN;
  cnt += 1;
  if (cnt >= maxN) cnt = 0;
  return ready;
}

}  // namespace LocalUtils
