/*
 * Maps a box status to its icon column and leaves the lookup to NimblyBoxRewardTbl.
 */
#include "ui/NimblyVitalityBoxRewardTbl.h"

#include "ui/NimblyBoxRewardTbl.h"

std::string NimblyVitalityBoxRewardTbl::getCanNotReceiveIcon(int32_t index, int32_t status) {
  using T = NimblyBoxRewardTbl;
  return T::Icon(index, status == 2 ? T::kCannotReceive : status == 1 ? T::kCanReceive : T::kReceived);
}
