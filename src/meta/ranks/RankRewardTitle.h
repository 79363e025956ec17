#pragma once
// The rank reward popup's title, shared by every opening: a caller may set it before it opens the
// popup ("GuoGuanRankTitle" for the GuoGuan mode); the popup shows it, and puts the default title
// ("mailmain_jiangli") back when it leaves the screen for good, and so does the logout, so that a
// title set for one caller never shows for the next.
#include <string>

class RankRewardTitle {
 public:
  static constexpr const char* kDefaultKey = "mailmain_jiangli";

  // The title the next opening shows; empty until set (the popup then takes the default).
  static std::string& Current();
  // Back to the localised default title.
  static void Reset();
};
