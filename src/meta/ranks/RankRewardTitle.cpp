/*
 * Keeps one title string for the whole program, created on first use.
 */
#include "meta/ranks/RankRewardTitle.h"

#include "core/SysDelegate.h"

std::string& RankRewardTitle::Current() {
  static std::string title;
  return title;
}

void RankRewardTitle::Reset() { Current() = SysDelegate::Localised(kDefaultKey); }
