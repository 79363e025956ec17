/*
 * Runs the navigation bar that windows share: which buttons show, which hint dots are lit, and
 * which window a click opens. Enabling the window tests the bar's buttons, then sets the dots and
 * starts the main effect, while a named routine keeps polling for hints. Gated click handlers
 * check the window's own name, then the level, then the stage, before Navigate changes the window.
 * Player and system data come from the NimblyHttpWrapper instance, with fallbacks when it is
 * missing, and hooks set in NavigationSeams take the place of the default behaviour.
 */
#include "ui/BaseNimblyUIManager.h"

#include <utility>

#include "core/Format.h"
#include "ui/ButtonList.h"
#include "net/NimblyHttpWrapper.h"
#include "records/SessionCore.h"
#include "ui/NimblyFloatView.h"
#include "ui/UI3DFX.h"
#include "ui/detail/OverlayWidgets.h"

namespace {

// The hooks live in a function-local static, so they are built on first use and can be reached
// even during static initialisation.
NavigationSeams& SeamsSlot() {
  static NavigationSeams seams;
  return seams;
}

}  // namespace

NavigationSeams& NavigationSeams::Current() { return SeamsSlot(); }
// Assigns over the same object, so references obtained from Current() stay valid but see empty
// hooks afterwards.
void NavigationSeams::Reset() { SeamsSlot() = NavigationSeams(); }

// ---- hints ----

void BaseNimblyUIManager::LoadHintItem(plat::SceneObject* hintObj, bool hintable) {
  if (hintObj) hintObj->SetActive(hintable);
}

// Like the other hint tests below, reports no hint while there is no wrapper instance.
bool BaseNimblyUIManager::ZhaoXiangHint() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->NimblyHasZhaoXiang();
}
bool BaseNimblyUIManager::PVPHint() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && (h->NimblyHasPVP() || h->NimblyHasWangZhe());
}
bool BaseNimblyUIManager::LookForHint() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->NimblyHasLookFor();
}
bool BaseNimblyUIManager::HuoDongHint() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->NimblyHasHuoDong();
}
bool BaseNimblyUIManager::JiangCeHint() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->NimblyHasJiangCe();
}
bool BaseNimblyUIManager::PackageHint() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->NimblyHasBox();
}

// A window may wire up just some of the dots; an absent one skips its hint test as well as its
// update.
void BaseNimblyUIManager::LoadHint() {
  if (zhaoXiangHint.get()) LoadHintItem(zhaoXiangHint.get(), ZhaoXiangHint());
  if (pvpHint.get()) LoadHintItem(pvpHint.get(), PVPHint());
  if (freeLookForHint.get()) LoadHintItem(freeLookForHint.get(), LookForHint());
  if (huoDongHint.get()) LoadHintItem(huoDongHint.get(), HuoDongHint());
  if (jiangCeHint.get()) LoadHintItem(jiangCeHint.get(), JiangCeHint());
  if (packageHint.get()) LoadHintItem(packageHint.get(), PackageHint());
}

// Polls once a second until a PVP or look-for hint appears, then refreshes the dots once and ends.
// The other hints do not end the wait. If one of the two is already set, the refresh comes without
// any delay.
plat::Routine BaseNimblyUIManager::HintRefresh() {
  while (!PVPHint() && !LookForHint()) co_yield plat::WaitSeconds(1.0);
  LoadHint();
}

// ---- the button test ----

bool BaseNimblyUIManager::ButtonShown(const std::string& name, const NimblyPlayerInfo* info, const NimblySysInfo* sys,
                                      int32_t stage) {
  // One row per gated button: member pointers name the system-info fields that hold its minimum
  // level and, where present, its minimum stage.
  struct Gate {
    const char* name;
    int32_t NimblySysInfo::*level;
    int32_t NimblySysInfo::*levelId;  // null: the level alone
  };
  static constexpr Gate kGates[] = {
      {"Chuzheng", &NimblySysInfo::pveLevel, nullptr},
      {"Liezhuan", &NimblySysInfo::unlockLiezhuanLevel, nullptr},
      {"HuntSoul", &NimblySysInfo::unlockFightSoulLevel, nullptr},
      {"WuJiang", &NimblySysInfo::wujiangDetailLevel, nullptr},
      {"ZhaoXiang", &NimblySysInfo::zhaoxiangLevel, &NimblySysInfo::zhaoxiangLevelId},
      {"HuoDong", &NimblySysInfo::huodongLevel, &NimblySysInfo::huodongLevelId},
      {"DianJiang", &NimblySysInfo::lookForLevel, &NimblySysInfo::lookForLevelId},
      {"pvpLadder", &NimblySysInfo::unlockPvpLadderLevel, &NimblySysInfo::unlockPvpLadderLevelId},
      {"Package", &NimblySysInfo::otherLevel, &NimblySysInfo::otherLevelId},
  };
  // A listed button needs both records and must reach its level, then its stage. With lookForLevel
  // 10 and lookForLevelId 25, a level 12 player sees "DianJiang" at stage 25 but not at 24.
  for (const Gate& g : kGates) {
    if (name != g.name) continue;
    if (!info || !sys) return false;
    if (info->Level < sys->*g.level) return false;
    return !g.levelId || stage >= sys->*g.levelId;
  }
  // Names outside the table are ungated and show even when no player data is loaded.
  return true;
}

// Without a title hook, ids are split into chapters of ten, both parts counted from one: 25
// becomes "3-6" and 30 becomes "4-1".
std::string BaseNimblyUIManager::StageTitle(int32_t levelId) {
  if (const auto& title = NavigationSeams::Current().levelTitle) return title(levelId);
  return std::to_string(levelId / 10 + 1) + "-" + std::to_string(levelId % 10 + 1);
}

// ---- life cycle ----

void BaseNimblyUIManager::PlayMainFx() {
  // Enabling and showing both lead here, so an effect that is already running is left alone
  // instead of being restarted.
  if (UI3DFX* fx = mainFx.get(); fx && !fx->IsPlaying()) fx->Play(nullptr);
}

void BaseNimblyUIManager::NimblyDoEnable() {
  if (plat::SceneObject* bar = bottomList.get()) {
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    std::shared_ptr<NimblyPlayerInfo> info = h ? h->NimblyPlayerInfo() : nullptr;
    std::shared_ptr<NimblySysInfo> sys = h ? h->NimblySysInfo() : nullptr;
    const int32_t stage = h ? h->CurrentLevelId() : 0;
    // The test captures the shared pointers by value, so both records outlive a run spread over
    // time; the stage number stays as it was at enable.
    NavigationSeams::ButtonTest test = [info, sys, stage](plat::SceneObject* button) {
      return button && ButtonShown(button->name(), info.get(), sys.get(), stage);
    };
    // Completion may come after the window is destroyed; the liveness handle then makes it do
    // nothing.
    plat::LiveRef<BaseNimblyUIManager> self(this);
    auto done = [self] {
      if (BaseNimblyUIManager* w = self.get()) {
        w->LoadHint();
        w->PlayMainFx();
      }
    };
    // The hook comes first, then the bar's own ButtonList, then a plain pass over its children,
    // where completion runs at once.
    if (const auto& seam = NavigationSeams::Current().foreachEnable) {
      seam(bar, std::move(test), std::move(done));
    } else if (auto* list = bar->GetComponent<ButtonList>()) {
      list->ForeachEnable(test, std::move(done), true);
    } else {
      for (plat::SceneObject* button : bar->children()) button->SetActive(test(button));
      done();
    }
  }
  // Stopping first keeps a repeated enable from leaving two polls running. This also runs without
  // a bar, where the routine is what brings the dots up to date.
  StopRoutine(kHintRoutine);
  StartRoutine(kHintRoutine, HintRefresh());
}

void BaseNimblyUIManager::NimblyDoDisable() { StopRoutine(kHintRoutine); }

void BaseNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  PlayMainFx();
}

// ---- navigation ----

bool BaseNimblyUIManager::IsOwnName(const std::string& windowName) const {
  // The scene object's name serves as the window name, so it must match the strings passed to
  // Navigate.
  return sceneObject() && sceneObject()->name() == windowName;
}

void BaseNimblyUIManager::ShowRefusal(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, kRefusalMoveTime, kRefusalWaitTime);
}

// Missing player data counts as level 0, so a need of 0 passes and a need of 1 is refused with a
// message naming the required level.
bool BaseNimblyUIManager::PassLevel(int32_t need, const std::string& key) const {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const int32_t level = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->Level : 0;
  if (level >= need) return true;
  ShowRefusal(StringFormatArgs(overlay_detail::Localised(key), need));
  return false;
}

// Without a wrapper the stage is 0. Callers pass -1 when there is no system info, which stage 0
// already satisfies.
bool BaseNimblyUIManager::PassStage(int32_t need, const std::string& key) const {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const int32_t stage = h ? h->CurrentLevelId() : 0;
  if (stage >= need) return true;
  ShowRefusal(StringFormatArgs(overlay_detail::Localised(key), StageTitle(need)));
  return false;
}

// Choosing the window that is already open does nothing, so handlers without gates need no name
// check of their own.
void BaseNimblyUIManager::Navigate(const std::string& windowName, Pars pars, bool before3D) {
  if (IsOwnName(windowName)) return;
  NimblyChangeWindow(sceneObject(), windowName, std::move(pars), before3D, nullptr);
}

namespace {

// The pointer carries no ownership; use it within the current call and do not store it.
const NimblySysInfo* Sys() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h ? h->NimblySysInfo().get() : nullptr;
}

bool TutorialHinting() {
  const auto& seam = NavigationSeams::Current().isHinting;
  return seam && seam();
}

}  // namespace

void BaseNimblyUIManager::onCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }

void BaseNimblyUIManager::OnHomeNimblyClick(plat::SceneObject*) { NimblyReturnHome(sceneObject(), nullptr); }

void BaseNimblyUIManager::OnChuZhengNimblyClick(plat::SceneObject*) { Navigate("ui_win_pve", std::nullopt, false); }

void BaseNimblyUIManager::OnLieZhuanNimblyClick(plat::SceneObject*) {
  // Checked ahead of the gates so that a click on the current window's own button shows no refusal
  // text.
  if (IsOwnName("ui_win_liezhuan")) return;
  const NimblySysInfo* sys = Sys();
  if (!PassLevel(sys ? sys->unlockLiezhuanLevel : 0, "liezhuanUnlock")) return;
  Pars pars;
  // While the tutorial is hinting, the window receives this name as its argument; otherwise it
  // gets none.
  if (TutorialHinting()) pars = plat::ValueArray{plat::Value("wujiang_yuji")};
  Navigate("ui_win_liezhuan", std::move(pars), true);
}

void BaseNimblyUIManager::OnpvpLadderNimblyClick(plat::SceneObject*) {
  if (IsOwnName("ui_win_pvp")) return;
  const NimblySysInfo* sys = Sys();
  if (!PassLevel(sys ? sys->unlockPvpLadderLevel : 0, "leitaiUnlock")) return;
  if (!PassStage(sys ? sys->unlockPvpLadderLevelId : -1, "leitaiUnlockLevelId")) return;
  Navigate("ui_win_pvp", std::nullopt, false);
}

void BaseNimblyUIManager::OnDianJiangNimblyClick(plat::SceneObject*) {
  if (IsOwnName("ui_win_lookfor")) return;
  const NimblySysInfo* sys = Sys();
  // Each gate shows its own refusal, so the early return leaves the player with one message: the
  // level's, if both fail.
  if (!PassLevel(sys ? sys->lookForLevel : 0, "lookForClick")) return;
  if (!PassStage(sys ? sys->lookForLevelId : -1, "lookForClickLevelId")) return;
  // Passes an empty argument array, which is not the same as passing no arguments.
  Navigate("ui_win_lookfor", plat::ValueArray{}, true);
}

void BaseNimblyUIManager::OnWuJiangNimblyClick(plat::SceneObject*) {
  if (IsOwnName("ui_win_wujiangdetail")) return;
  Pars pars;
  if (TutorialHinting()) {
    const auto& step = NavigationSeams::Current().currentGuideID;
    const int32_t id = step ? step() : 0;
    // Guide steps 8 and 11 pick the first name and step 10 the second; other steps, and a missing
    // step hook (id 0), fall to the last.
    const char* general = id == 8 || id == 11 ? "wujiang_sunshangxiang" : id == 10 ? "wujiang_yuji" : "wujiang_sunjian";
    pars = plat::ValueArray{plat::Value(general)};
  }
  Navigate("ui_win_wujiangdetail", std::move(pars), true);
}

void BaseNimblyUIManager::OnhuodongNimblyClick(plat::SceneObject*) {
  if (IsOwnName("ui_win_hengsao")) return;
  const NimblySysInfo* sys = Sys();
  if (!PassLevel(sys ? sys->huodongLevel : 0, "huodongClick")) return;
  if (!PassStage(sys ? sys->huodongLevelId : -1, "huodongClickLevelId")) return;
  Navigate("ui_win_hengsao", std::nullopt, true);
}

void BaseNimblyUIManager::OnZhaoXiangNimblyClick(plat::SceneObject*) { Navigate("ui_win_summon", std::nullopt, true); }

void BaseNimblyUIManager::OnHuntSoulNimblyClick(plat::SceneObject*) { Navigate("ui_win_hunt", std::nullopt, true); }

void BaseNimblyUIManager::OnPackageNimblyClick(plat::SceneObject*) { Navigate("ui_win_package", std::nullopt, true); }

// With a hook set, the window opens when the reply arrives, not on the click, and the reply's
// value is ignored. Without one it opens at once.
void BaseNimblyUIManager::OnExclusiveForgeNimblyClick(plat::SceneObject*) {
  plat::LiveRef<BaseNimblyUIManager> self(this);
  auto open = [self](const plat::Value&) {
    if (BaseNimblyUIManager* w = self.get()) w->Navigate("ui_win_ExclusiveForge", std::nullopt, true);
  };
  if (const auto& fetch = NavigationSeams::Current().sendExclusiveForgeReq) fetch(open);
  else open(plat::Value());
}

// Here the reply is handed to the window as its single argument; with no hook, a default value
// fills that place, so the array still has one element.
void BaseNimblyUIManager::OnWiseSkillBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<BaseNimblyUIManager> self(this);
  auto open = [self](const plat::Value& reply) {
    if (BaseNimblyUIManager* w = self.get()) w->Navigate("ui_win_WiseSkill", plat::ValueArray{reply}, true);
  };
  if (const auto& fetch = NavigationSeams::Current().checkWiseSkillResp) fetch(open);
  else open(plat::Value());
}

const UIHandlers& BaseNimblyUIManager::Handlers() const {
  using B = BaseNimblyUIManager;
  // Built once, on first call, on top of the UIManager table. A new click handler needs an entry
  // here to be found by name.
  static const UIHandlers table = UIHandlers::Of<B>(UIManager::Handlers())
                                      .NIMBLY_ON(B, onCloseBtnNimblyClick)
                                      .NIMBLY_ON(B, OnHomeNimblyClick)
                                      .NIMBLY_ON(B, OnChuZhengNimblyClick)
                                      .NIMBLY_ON(B, OnLieZhuanNimblyClick)
                                      .NIMBLY_ON(B, OnpvpLadderNimblyClick)
                                      .NIMBLY_ON(B, OnDianJiangNimblyClick)
                                      .NIMBLY_ON(B, OnWuJiangNimblyClick)
                                      .NIMBLY_ON(B, OnhuodongNimblyClick)
                                      .NIMBLY_ON(B, OnZhaoXiangNimblyClick)
                                      .NIMBLY_ON(B, OnHuntSoulNimblyClick)
                                      .NIMBLY_ON(B, OnPackageNimblyClick)
                                      .NIMBLY_ON(B, OnExclusiveForgeNimblyClick)
                                      .NIMBLY_ON(B, OnWiseSkillBtnNimblyClick);
  return table;
}
