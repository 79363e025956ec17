#pragma once
// The precondition checks that feature windows run before they send a command or open a purchase
// (sweep tokens, attempts and stars, purchase allowances by VIP level, formation generals, the
// silver tree's gate, horse talent locks), and the display title of a global stage number. Each
// check tests one precondition against the session caches and, when it fails, shows the refusal
// itself and answers false: the caller only stops its action. The class keeps no state.
//
// Refusals take three forms: a float tip (move time 2 s, wait time 0.5 s), the VIP dialog
// (NimblyShowVip) and the sweep-token dialog (NimblyCheckSaodangling). A caller's refresh action
// (onUpdate) is never run by a check: it travels to the purchase or payment window a refusal may
// open, which runs it after a purchase.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct NimblyFormation;
struct NimblyPackageItemInfo;

class NimblyCheckStatusHelper {
 public:
  using Action = std::function<void()>;

  static constexpr const char* kSaodanglingItem = "item_xiaohao_saodangling";
  static constexpr const char* kBuyConsumeGoodWindow = "ui_win_buyConsumeGood";
  static constexpr const char* kPayWindow = "ui_win_pay";
  static constexpr float kMoveTime = 2.0f;
  static constexpr float kWaitTime = 0.5f;

  // The sweep-token bag item, or null when the player holds none.
  static std::shared_ptr<NimblyPackageItemInfo> Nimblysaodangling();
  // Whether the player holds at least needCount sweep tokens; silent either way.
  static bool NimblyCheckSaodanglingEnough(int32_t needCount);
  // NimblyCheckSaodanglingEnough, else the token dialog: title "tip", text "saodanglingnotenough",
  // its "sure" side opening "ui_win_buyConsumeGood" with [onUpdate, the token's id] over the
  // current window, its "vipup" side the VIP route.
  static bool NimblyCheckSaodangling(Action onUpdate, int32_t saodanglingCount);
  static bool NimblyCheckThreeStar(int32_t star);         // star > 2, else "saodangthreestar"
  static bool NimblyCheckLeaveCount(int32_t leaveCount);  // > 0, else "leavecountnotenough"

  // The allowance family: buyCount below the current VIP row's allowance passes. A used-up
  // allowance refuses with the member's used-up text; an allowance of 0 with "buycountnotopen"
  // ({0} the feature's localised name, {1} the VIP level of the first row with a positive
  // allowance). A player whose VIP level has no row counts as allowance 0; when no row allows a
  // purchase at all, the used-up text stands. Every refusal is the VIP dialog with onUpdate.
  static bool NimblyCheckPVEBuyCount(int32_t buyCount, Action onUpdate);
  static bool NimblyCheckLieZhuanBuyCount(int32_t buyCount, Action onUpdate);
  static bool NimblyCheckPVPBuyCount(int32_t buyCount, Action onUpdate);
  static bool NimblyCheckWangZheBuyCount(int32_t buyCount, Action onUpdate);
  // The tavern's talks: any allowance not above buyCount (0 included, or no row) refuses with
  // "buytavernvipcountnotenough", without a refresh action.
  static bool NimblyCheckTavernBuyCount(int32_t buyCount);

  // VIP gates: the VIP dialog with the key formatted with the level needed as {0}.
  static bool NimblyCheckSaoDangVIP(Action onUpdate);                // "saodangvip"
  static bool NimblyCheckExploreVIP(Action onUpdate, int32_t needVip);  // "explorevip"
  static bool NimblyCheckExploreVisitVIP(int32_t needVip);          // "explorevisitvip", no action

  // A formation passes when its list of generals has an entry (empty names count); a null
  // formation has none. A list of names passes when one name is not empty. Refusal: the float
  // "chooseformationwujiang".
  static bool NimblyCheckFormationWuJiang(const std::shared_ptr<NimblyFormation>& formation);
  static bool NimblyCheckFormationWuJiang(const std::vector<std::string>& wuJiangs);

  // The silver tree's gate: the player's level first ("cashcowUnlock" with the level), then the
  // current stage number ("cashcowUnlockLevelId" with the stage's title).
  static bool NimblyCheckAddSilver();
  static bool NimblyCheckRobPower(int32_t robPower);  // > 0, else "hubaorobpowernotenough"
  // The horse talent lock tiers in server order: a tier the player's VIP level does not reach
  // refuses with the VIP dialog "horseTalentRefreshLockCountNotEnough"; a count below the tier's
  // lockNum passes; past the last tier the float "horseTalent_lockMaxTips" refuses.
  static bool NimblyCheckRefreshLockCount(int32_t lockCount);

  // "{0}-{1}  {2}" (two blanks): the chapter's "ID" in "pve_daguan" and the stage's "ID" and
  // "title" in "pve_xiaoguan", for chapter (levelId - 1) / 10 + 1 and stage (levelId - 1) % 10 + 1
  // (truncating division and its remainder). A missing cell reads as the empty text.
  static std::string NimblyLevelTitle(int32_t levelId);

  // The VIP dialog over the current window: title "tip", the text tip (already localised),
  // "cancel" closing it and "vipup" taking the VIP route: the host's own payment page when the
  // host routes payment there (the zone and the player's identity, level and VIP level), else
  // "ui_win_pay" over the current window with the others hidden, with [onUpdate].
  static void NimblyShowVip(const std::string& tip, Action onUpdate);
};
