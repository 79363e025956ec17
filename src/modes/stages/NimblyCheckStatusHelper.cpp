/*
 * Decides whether an action may go ahead and, when a check refuses, usually shows the player why.
 * The checks read the cached player, system and VIP records through small local accessors, which
 * fall back to 0 or null when the session is not there, and then compare numbers. Four purchase
 * checks share CheckFamily, each with its own constant Family row; VIP refusals end in
 * NimblyShowVip, whose upgrade button leads to VipRoute. Nothing is kept between calls, so a check
 * judges the records as they stand at that moment.
 */
#include "modes/stages/NimblyCheckStatusHelper.h"

#include <utility>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Value.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/BoxedAction.h"
#include "ui/NimblyFloatView.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"

namespace {

using Action = NimblyCheckStatusHelper::Action;

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

// The pointer is borrowed from the session's record, not owned. Callers here read it at once and
// do not store it or capture it in a dialog's action.
const NimblyPlayerInfo* Player() {
  NimblyHttpWrapper* h = Holder();
  return h ? h->NimblyPlayerInfo().get() : nullptr;
}

const NimblySysInfo* Sys() {
  NimblyHttpWrapper* h = Holder();
  return h ? h->NimblySysInfo().get() : nullptr;
}

int32_t VipLevel() {
  const NimblyPlayerInfo* p = Player();
  return p ? p->VipLevel : 0;
}

void Float(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance())
    v->NimblyShow(text, NimblyCheckStatusHelper::kMoveTime, NimblyCheckStatusHelper::kWaitTime);
}

// An empty action becomes a null value, so the receiving window's argument list keeps its length
// and later arguments keep their positions.
plat::Value ActionValue(const Action& onUpdate) { return onUpdate ? BoxedAction::Make(onUpdate) : plat::Value(); }

// The VIP route of the dialogs' "vipup" side, taken when the player presses it.
void VipRoute(const Action& onUpdate) {
  GenSDKHelper* sdk = GenSDKHelper::instance();
  // When the host takes payment, this branch ends the route even if the player record is missing,
  // so the game's own payment window never opens beside it. onUpdate is not passed on here; only
  // the payment window below receives it.
  if (sdk && sdk->is3rdSubmit()) {
    NimblyHttpWrapper* h = Holder();
    const NimblyPlayerInfo* p = Player();
    if (h && p) sdk->submit(h->NimblyserverDbName, h->NimblyserverName, p->playerId, p->nickName, p->Level, p->VipLevel);
    return;
  }
  UIController* c = UIController::instance();
  if (!c) return;
  c->ShowWindowWithOthersHide(c->CurrentWindowObject(), NimblyCheckStatusHelper::kPayWindow,
                              plat::ValueArray{ActionValue(onUpdate)}, true, nullptr);
}

// One row per purchase kind. The member pointer selects the count to read from any VIP row, which
// lets CheckFamily serve all four kinds without a branch for each.
struct Family {
  int32_t NimblyBuyCount::*column;
  const char* usedUpKey;
  const char* featureKey;
};
constexpr Family kPVE{&NimblyBuyCount::pveGuanQiaCount, "buycountnotenough", "ZhuXian"};
constexpr Family kLieZhuan{&NimblyBuyCount::liezhuanGuanQiaCount, "buycountnotenough", "LieZhuan"};
constexpr Family kPVP{&NimblyBuyCount::pvpCount, "buypvpcountnotenough", "LeiTai"};
constexpr Family kWangZhe{&NimblyBuyCount::wangZheCount, "buywangzhecountnotenough", "WangZhe"};

// The current VIP row's allowance in the column; 0 when the player's VIP level has no row.
int32_t Allowance(int32_t NimblyBuyCount::*column) {
  NimblyHttpWrapper* h = Holder();
  std::shared_ptr<NimblyBuyCount> row = h ? h->CurrentVIPBuyCount() : nullptr;
  return row ? (*row).*column : 0;
}

// With an allowance of 3, a buyCount of 2 passes and 3 is refused with the used-up text. With an
// allowance of 0, all purchases are refused and the rows are searched: if the first positive count
// belongs to VIP 2, the tip names 2. The search follows list order, so the level named is the
// lowest one only when the rows are sorted by VIP level.
bool CheckFamily(const Family& f, int32_t buyCount, const Action& onUpdate) {
  const int32_t allowance = Allowance(f.column);
  std::string tip = L(f.usedUpKey);
  if (allowance != 0) {
    if (buyCount < allowance) return true;
  } else if (const NimblySysInfo* sys = Sys()) {
    // Buying is closed at this VIP level: name the first level from which it opens.
    for (const std::shared_ptr<NimblyBuyCount>& row : sys->buyCountList) {
      if (row && (*row).*f.column > 0) {
        tip = StringFormatArgs(L("buycountnotopen"), L(f.featureKey), row->vip);
        break;
      }
    }
  }
  NimblyCheckStatusHelper::NimblyShowVip(tip, onUpdate);
  return false;
}

std::string Cell(const char* table, const std::string& key, const char* column) {
  return ResTableFullNameWrapper::GetItem(table, key, column).value_or(std::string());
}

}  // namespace

std::shared_ptr<NimblyPackageItemInfo> NimblyCheckStatusHelper::Nimblysaodangling() {
  NimblyHttpWrapper* h = Holder();
  return h ? h->NimblyGetPackageItem(kSaodanglingItem) : nullptr;
}

// A bag without the item fails for any needCount, 0 included, because the null test comes first.
bool NimblyCheckStatusHelper::NimblyCheckSaodanglingEnough(int32_t needCount) {
  std::shared_ptr<NimblyPackageItemInfo> tokens = Nimblysaodangling();
  return tokens && tokens->count >= needCount;
}

bool NimblyCheckStatusHelper::NimblyCheckSaodangling(Action onUpdate, int32_t saodanglingCount) {
  if (NimblyCheckSaodanglingEnough(saodanglingCount)) return true;
  // Both button actions copy onUpdate, since either may be pressed after this call has returned.
  // The controller and the current window are looked up at the press for the same reason.
  Action buy = [onUpdate] {
    UIController* c = UIController::instance();
    if (!c) return;
    c->ShowWindow(c->CurrentWindowObject(), kBuyConsumeGoodWindow,
                  plat::ValueArray{ActionValue(onUpdate), plat::Value(std::string(kSaodanglingItem))}, true, nullptr);
  };
  Action vip = [onUpdate] { VipRoute(onUpdate); };
  SysDelegate::showAlertView(L("tip"), L("saodanglingnotenough"), L("sure"), std::move(buy), L("vipup"), std::move(vip),
                             false, false, false, nullptr);
  return false;
}

bool NimblyCheckStatusHelper::NimblyCheckThreeStar(int32_t star) {
  if (star > 2) return true;
  Float(L("saodangthreestar"));
  return false;
}

bool NimblyCheckStatusHelper::NimblyCheckLeaveCount(int32_t leaveCount) {
  if (leaveCount > 0) return true;
  Float(L("leavecountnotenough"));
  return false;
}

bool NimblyCheckStatusHelper::NimblyCheckPVEBuyCount(int32_t buyCount, Action onUpdate) {
  return CheckFamily(kPVE, buyCount, onUpdate);
}
bool NimblyCheckStatusHelper::NimblyCheckLieZhuanBuyCount(int32_t buyCount, Action onUpdate) {
  return CheckFamily(kLieZhuan, buyCount, onUpdate);
}
bool NimblyCheckStatusHelper::NimblyCheckPVPBuyCount(int32_t buyCount, Action onUpdate) {
  return CheckFamily(kPVP, buyCount, onUpdate);
}
bool NimblyCheckStatusHelper::NimblyCheckWangZheBuyCount(int32_t buyCount, Action onUpdate) {
  return CheckFamily(kWangZhe, buyCount, onUpdate);
}

// Kept apart from CheckFamily because an allowance of 0 gets no search for the level that opens
// buying: used up and closed share one text.
bool NimblyCheckStatusHelper::NimblyCheckTavernBuyCount(int32_t buyCount) {
  if (buyCount < Allowance(&NimblyBuyCount::tavernTalkCount)) return true;
  NimblyShowVip(L("buytavernvipcountnotenough"), nullptr);
  return false;
}

bool NimblyCheckStatusHelper::NimblyCheckSaoDangVIP(Action onUpdate) {
  const NimblySysInfo* sys = Sys();
  // Without system info the needed level is 0, which the fallback VIP level of 0 also meets, so
  // the gate then lets the call through.
  const int32_t need = sys ? sys->saodangVIPLevel : 0;
  if (VipLevel() >= need) return true;
  NimblyShowVip(StringFormatArgs(L("saodangvip"), need), std::move(onUpdate));
  return false;
}

bool NimblyCheckStatusHelper::NimblyCheckExploreVIP(Action onUpdate, int32_t needVip) {
  if (VipLevel() >= needVip) return true;
  NimblyShowVip(StringFormatArgs(L("explorevip"), needVip), std::move(onUpdate));
  return false;
}

bool NimblyCheckStatusHelper::NimblyCheckExploreVisitVIP(int32_t needVip) {
  if (VipLevel() >= needVip) return true;
  NimblyShowVip(StringFormatArgs(L("explorevisitvip"), needVip), nullptr);
  return false;
}

bool NimblyCheckStatusHelper::NimblyCheckFormationWuJiang(const std::shared_ptr<NimblyFormation>& formation) {
  if (formation && !formation->wuJiangs.empty()) return true;
  Float(L("chooseformationwujiang"));
  return false;
}

bool NimblyCheckStatusHelper::NimblyCheckFormationWuJiang(const std::vector<std::string>& wuJiangs) {
  for (const std::string& name : wuJiangs)
    if (!name.empty()) return true;
  Float(L("chooseformationwujiang"));
  return false;
}

bool NimblyCheckStatusHelper::NimblyCheckAddSilver() {
  const NimblyPlayerInfo* p = Player();
  const NimblySysInfo* sys = Sys();
  const int32_t level = p ? p->Level : 0;
  const int32_t needLevel = sys ? sys->cashcowLevel : 0;
  if (level < needLevel) {
    Float(StringFormatArgs(L("cashcowUnlock"), needLevel));
    return false;
  }
  NimblyHttpWrapper* h = Holder();
  const int32_t stage = h ? h->CurrentLevelId() : 0;
  // The fallback of -1 lies below the stage fallback of 0, and both level fallbacks are 0, so with
  // no session data both gates pass.
  const int32_t needStage = sys ? sys->cashcowLevelId : -1;
  if (stage < needStage) {
    Float(StringFormatArgs(L("cashcowUnlockLevelId"), NimblyLevelTitle(needStage)));
    return false;
  }
  return true;
}

bool NimblyCheckStatusHelper::NimblyCheckRobPower(int32_t robPower) {
  if (robPower > 0) return true;
  Float(L("hubaorobpowernotenough"));
  return false;
}

// Each tier tests the VIP level before the count, so an unreached tier refuses even a count that
// would fit it. Take tiers (VIP 0, lockNum 1) and (VIP 3, lockNum 2). At VIP 0, a count of 0
// passes in the first tier, while 1 moves on to the second and gets the VIP dialog. At VIP 3, a
// count of 1 passes in the second tier and 2 runs past both to the float.
bool NimblyCheckStatusHelper::NimblyCheckRefreshLockCount(int32_t lockCount) {
  const int32_t vip = VipLevel();
  if (const NimblySysInfo* sys = Sys()) {
    for (const std::shared_ptr<HorseTalentLockInfo>& tier : sys->horseLockInfos) {
      if (!tier) continue;
      if (vip < tier->VIPLimit) {
        NimblyShowVip(L("horseTalentRefreshLockCountNotEnough"), nullptr);
        return false;
      }
      if (lockCount < tier->lockNum) return true;
    }
  }
  // Every tier passed: the bound is 0.
  if (lockCount < 0) return true;
  Float(L("horseTalent_lockMaxTips"));
  return false;
}

// Ten stages make a chapter, and subtracting 1 first keeps the tenth in its own chapter: level 10
// gives chapter 1, stage 10; level 11 gives chapter 2, stage 1; level 23 gives chapter 3, stage 3.
std::string NimblyCheckStatusHelper::NimblyLevelTitle(int32_t levelId) {
  // Truncating division: level 0 and below stay in chapter 1 with a stage of 0 or less.
  const int32_t chapter = (levelId - 1) / 10 + 1;
  const int32_t stage = (levelId - 1) % 10 + 1;
  const std::string stageKey = NimblyPVEHelper::GetXiaoGuanKey(chapter, stage);
  return StringFormatArgs("{0}-{1}  {2}", Cell("pve_daguan", NimblyPVEHelper::GetDaGuanKey(chapter), "ID"),
                          Cell("pve_xiaoguan", stageKey, "ID"), Cell("pve_xiaoguan", stageKey, "title"));
}

void NimblyCheckStatusHelper::NimblyShowVip(const std::string& tip, Action onUpdate) {
  Action vip = [onUpdate = std::move(onUpdate)] { VipRoute(onUpdate); };
  const std::string title = L("tip"), cancel = L("cancel"), sure = L("vipup");
  UIController* c = UIController::instance();
  plat::SceneObject* current = c ? c->CurrentWindowObject() : nullptr;
  // The current window's own alert is preferred; the global one serves when there is no
  // controller, no current window or no UIManager on it. Only one branch runs, so vip is moved
  // once.
  if (UIManager* window = current ? current->GetComponent<UIManager>() : nullptr)
    window->NimblyShowAlertView(title, tip, cancel, nullptr, sure, std::move(vip), false);
  else
    SysDelegate::showAlertView(title, tip, cancel, nullptr, sure, std::move(vip), false, false, false, nullptr);
}
