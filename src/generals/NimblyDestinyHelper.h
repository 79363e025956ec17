#pragma once
// The displayed fight formula and the destinies.
//
// Every fight value shown for one of the player's generals comes from the server's base fight by
// one formula: the caller's rate (the general's talent-skill and country fight percents), plus the
// fight percent of each of the general's destinies whose members are all owned, plus the fight
// bonus of each legion research, raises the base, and the team fight factor
// (NimblyHttpWrapper::NimblyTeamFightSum, rounded half to even to 5 decimals) scales the result:
//   x = (T + 1.0) * fight * (rate + 100) / 100.0
// in double precision, left to right, with rate summed in float and (rate + 100) formed in float.
// NimblygetFight clamps x to the int range and truncates toward zero; NimblygetLongFight does the
// same for the 64-bit range. A NaN (from a NaN rate) gives 0 in both forms.
//
// The destiny index maps each general's name to the destinies it owns, in the order of the
// server's NimblySysInfo::destinyItems, holding the same objects (a destiny upgraded in place is
// seen at once). It is built on the first use after a main sync has brought NimblySysInfo, and then
// kept until Clear (the session holder's reset), so destinies added later are indexed only after
// the next reset. Everything reads the session holder NimblyHttpWrapper::instance(); without it, or
// before NimblySysInfo is known, there are no destinies, no research and no team factor.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct NimblyDestiny;

class NimblyDestinyHelper {
 public:
  using DestinyList = std::vector<std::shared_ptr<NimblyDestiny>>;
  using Index = std::unordered_map<std::string, std::shared_ptr<DestinyList>>;

  // The unlock popup, opened with the list of newly completed destinies as its one parameter.
  static constexpr const char* kUnlockWindow = "ui_win_destinyunlock";

  // The class-wide state: the index, absent until built.
  struct State {
    std::optional<Index> index;
  };
  static State& state();

  // The displayed fight value of the named general from its base fight and rate (int, clamped).
  static int32_t NimblygetFight(const std::string& wuJiangName, int32_t fight, float rate);
  // The same in 64 bits (clamped at 2^63 - 1).
  static int64_t NimblygetLongFight(const std::string& wuJiangName, int32_t fight, float rate);

  // The destinies the general owns: with allCollected, a new list of those whose members are all
  // owned generals (a member without a cached summary is not owned); without, the index's own list.
  // A new empty list for a general that owns none.
  static std::shared_ptr<DestinyList> NimblyGetDestinies(const std::string& wuJiangName, bool allCollected);
  // The destinies of NimblySysInfo (in its order) that name the general among their members and
  // whose members are all owned; not only those the general owns.
  static DestinyList NimblyGetUnlockedWujiangDestinies(const std::string& wuJiangName);
  // Those of each name in turn, each destiny id once (the first kept).
  static DestinyList NimblyGetUnlockedDestinies(const std::vector<std::string>& wuJiangNames);
  // After generals are gained (their names): opens "ui_win_destinyunlock" over the current window
  // (before the 3D layer) with the destinies they complete, destinies with the same member set
  // listed once. Nothing happens for no names, no completed destiny or no window stack.
  static void NimblyShowUnlockedDestines(const std::vector<std::string>& wuJiangNames);

  // Forgets the index; the next use builds it from the then current NimblySysInfo.
  static void Clear();
  // Replaces the index.
  static void UpdateDestinies(Index index);

  // NimblyDestiny::CanlevelUp: below NimblySysInfo::destinyMaxLevel, and every member owned with at
  // least the next level's lv in stars (false without a next level).
  static bool CanlevelUp(const NimblyDestiny& destiny);
  // Every member is an owned general (a member without a cached summary is not); false without
  // the session holder.
  static bool IsComplete(const NimblyDestiny& destiny);

  // ---- the formula's parts ----
  // x of the formula above.
  static double FightValue(const std::string& wuJiangName, int32_t fight, float rate);
  // The team fight factor as the formula uses it: widened to double, rounded to 5 decimals with
  // halves to the even digit.
  static double RoundTeamFight(double teamFightSum);
  // x clamped to the int and the 64-bit range and truncated toward zero (NaN gives 0).
  static int32_t ToIntFight(double x);
  static int64_t ToLongFight(double x);
};
