/*
 * Defines the title slot and its registry, which is built at the first call so that the slot's
 * constructor can register with it.
 */
#include "core/RankDelegate.h"

DelegateRegistry& RankDelegate::Registry() {
  static DelegateRegistry registry("RankDelegate");
  return registry;
}

decltype(RankDelegate::setRankRewardTitle) RankDelegate::setRankRewardTitle{RankDelegate::Registry(),
                                                                              "RankDelegate.setRankRewardTitle"};
