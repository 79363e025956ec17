// The main window's button bars: the unlock pass with the button tests of the four feature bars,
// the next-unlock hint and the fold button of the bottom bar.
//
// Gates compare the player's level and the campaign stage number (chapter d, stage x, both from 1,
// numbered 10 * (d - 1) + (x - 1)) with the level and stage fields of the system limits; a stage
// field of -1 sets no stage requirement, since every stage number is at least 0.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/Format.h"
#include "core/NimblyLoading.h"
#include "core/SysDelegate.h"
#include "hub/mainNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "resources/IResTable.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableContainer.h"
#include "ui/ButtonList.h"
#include "ui/UI3DFX.h"

namespace {

// Runs the unlock pass over the main window's button bars and keeps the bottom bar's fold state.
// NimblyDoUnlock takes a snapshot of level, stage and limits, starts a watcher, then hands the
// bars tests that pick a rule by button name. The bottom bar slides in first when it has something
// new; NimblyUnlockSecondStage then handles it and the remaining bars. Each awaited bar raises its
// own flag when it is done, and DoWhenUnlock keeps the loading collider up until all five are set.
// The static fold flag links the pass, the hint test and the fold button.
const char* const kDoWhenUnlock = "DoWhenUnlock";
const char* const kShrinkRotate = "ShrinkRotate";

// Null when the object is gone or carries no ButtonList. For a bar the watcher waits on, the
// caller must then set the flag itself, since no callback will come to do it.
ButtonList* BarOf(const plat::LiveRef<plat::SceneObject>& o) {
  plat::SceneObject* s = o.get();
  return s ? s->GetComponent<ButtonList>() : nullptr;
}

// Whole decimal text to int; nothing for other text (an empty cell included).
std::optional<int32_t> ParseInt(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  // strtol skips leading blanks and stops at the first character it cannot use, so " 12" gives 12,
  // while "12a" leaves end on the 'a' and is refused below.
  const long v = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(v);
}

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }
GenSDKHelper* Sdk() { return GenSDKHelper::instance(); }
bool HideSubmit() { return Sdk() && Sdk()->HideSubmit(); }
bool HideActivity() { return Sdk() && Sdk()->HideActivity(); }
bool HideChannel() { return Sdk() && Sdk()->flags.HideChannel; }

bool FreePowerOpen() {
  const auto& open = MainWindowSeams::Current().freePowerOpen;
  return open && open();
}

// Plays the active effect slots below a bar that are not playing; with stopAtMailFx the walk ends
// at the first slot named "mailfx" or "freepowerfx".
void PlayIdleEffects(plat::SceneObject* bar, bool stopAtMailFx) {
  if (!bar) return;
  for (UI3DFX* fx : bar->GetComponentsInChildren<UI3DFX>(false)) {
    const std::string& name = fx->sceneObject()->name();
    if (stopAtMailFx && (name == "mailfx" || name == "freepowerfx")) break;
    if (!fx->IsPlaying()) fx->Play(nullptr);
  }
}

}  // namespace

// ---- the button tests ----

namespace {
// Level at least the level field and, with a stage field, the stage at least that field. Without
// limits nothing passes.
bool Reached(const mainNimblyUIManager::UnlockSnapshot& s, int32_t NimblySysInfo::*lvl,
             int32_t NimblySysInfo::*stage) {
  if (!s.sysInfo) return false;
  if (s.level < (*s.sysInfo).*lvl) return false;
  // Both comparisons are inclusive. Chapter 2 stage 3 has the number 10 * 1 + 2 = 12, so a stage
  // field of 12 passes there and one of 13 does not. A null stage pointer leaves the decision to
  // the level alone.
  return !stage || s.levelId >= (*s.sysInfo).*stage;
}
}  // namespace

// A name not listed here passes, so a new button in the bar is shown without any condition until
// it gets a line. The level and limits come from the snapshot, but the platform switches are read
// at the moment of the call.
bool mainNimblyUIManager::NimblybottomEnableFunc(plat::SceneObject* btn) const {
  if (!btn) return false;
  const std::string& n = btn->name();
  const UnlockSnapshot& s = unlockSnapshot;
  using S = NimblySysInfo;
  if (n == "legion") return Reached(s, &S::unlockJTLevel, &S::unlockJTLevelId) && !HideSubmit();
  if (n == "Chuzheng") return Reached(s, &S::pveLevel, &S::pveLevelId);
  if (n == "HuntSoul") return Reached(s, &S::unlockHorseLevel, &S::unlockHorseLevelId);
  if (n == "WuJiang") return Reached(s, &S::wujiangDetailLevel, &S::wujiangDetailLevelId);
  if (n == "WiseSkillBtn") return Reached(s, &S::unlockWiseskillLevel, &S::unlockWiseskillLevelId);
  if (n == "DianJiang") return Reached(s, &S::lookForLevel, &S::lookForLevelId);
  if (n == "BaGua") return Reached(s, &S::unlockBaGuaLevel, &S::unlockBaGuaLevelId);
  if (n == "Package") return Reached(s, &S::otherLevel, &S::otherLevelId);
  return true;
}

bool mainNimblyUIManager::NimblySecondBottomEnableFunc(plat::SceneObject* btn) const {
  if (!btn) return false;
  const std::string& n = btn->name();
  const UnlockSnapshot& s = unlockSnapshot;
  using S = NimblySysInfo;
  if (n == "pvpLadder") return Reached(s, &S::unlockPvpLadderLevel, &S::unlockPvpLadderLevelId) && !HideChannel();
  if (n == "HuoDong") return Reached(s, &S::huodongLevel, &S::huodongLevelId);
  if (n == "ZhuLu") return Reached(s, &S::unlockconquerLevel, &S::unlockconquerLevelId);
  if (n == "LuaTherionBtn") return Reached(s, &S::unlockTherionBossLevel, nullptr);
  if (n == "CountryWarBtn") return Reached(s, &S::unlockCountryWarLevel, nullptr);
  return true;
}

bool mainNimblyUIManager::NimblyrightEnableFunc(plat::SceneObject* btn) const {
  if (!btn) return false;
  const std::string& n = btn->name();
  const UnlockSnapshot& s = unlockSnapshot;
  using S = NimblySysInfo;
  if (n == "ZhaoXiang") return Reached(s, &S::zhaoxiangLevel, &S::zhaoxiangLevelId);
  if (n == "login") return Reached(s, &S::otherLevel, nullptr) && !HideSubmit() && !HideChannel();
  if (n == "DailyTask") return Reached(s, &S::dailyTaskLevel, &S::dailyTaskLevelId);
  if (n == "Tavern") return Reached(s, &S::unlockSwornLevel, &S::unlockSwornLevelId);
  return true;
}

bool mainNimblyUIManager::NimblybottomLeftEnableFunc(plat::SceneObject* btn) const {
  if (!btn) return false;
  const std::string& n = btn->name();
  const UnlockSnapshot& s = unlockSnapshot;
  using S = NimblySysInfo;
  if (n == "FreePower") return Reached(s, &S::otherLevel, &S::otherLevelId) && FreePowerOpen();
  if (n == "friend")
    return Reached(s, &S::unlockFriendLevel, nullptr) && !HideSubmit() && !HideActivity() && !HideChannel();
  if (n == "liaotian") return Reached(s, &S::unlockChat, nullptr) && !HideChannel();
  if (n == "FBCommunity") return false;
  if (n == "Rank") return Reached(s, &S::unlockRankLevel, &S::unlockRankLevelId) && !HideSubmit() && !HideChannel();
  return true;
}

// ---- the unlock pass ----

bool mainNimblyUIManager::UnlockPassDone() const {
  return bottomEnable && rightEnable && bottomLeftEnable && topRightEnable && secondBottomEnable;
}

bool mainNimblyUIManager::ShowHint(plat::SceneObject*) const { return UnlockPassDone() && !statics().shrinked; }

plat::Routine mainNimblyUIManager::DoWhenUnlock() {
  if (NimblyLoading* l = NimblyLoading::instance()) l->ShowCollider();
  while (!UnlockPassDone()) co_yield plat::NextFrame();
  // The instance is looked up again because frames have passed since the first lookup and the
  // loading object may have changed in between.
  if (NimblyLoading* l = NimblyLoading::instance()) l->HideCollider();
}

void mainNimblyUIManager::NimblyDoUnlock() {
  // The flags must be down before the watcher starts: left true by an earlier pass, they would end
  // its wait at once.
  bottomLeftEnable = topRightBelowEnable = bottomEnable = secondBottomEnable = rightEnable = topRightEnable = false;
  NimblyHttpWrapper* h = Holder();
  // Starting from an empty snapshot keeps values of an earlier pass from surviving when there is
  // no session. The pass then tests against this one copy, so a level gained while a bar is still
  // sliding does not split the bars between two levels.
  unlockSnapshot = UnlockSnapshot{};
  if (h) {
    if (const auto& p = h->NimblyPlayerInfo()) unlockSnapshot.level = p->Level;
    unlockSnapshot.levelId = h->CurrentLevelId();
    unlockSnapshot.sysInfo = h->NimblySysInfo();
  }
  freePowerType = h && h->NimblyFreePowerInit() ? h->NimblyFreePowerInit()->freePowerType : 0;
  if (freePowerType == 1 || freePowerType == 2) {
    if (plat::ui::Sprite* logo = freePowerLogo.get()) {
      logo->SetSpriteName(freePowerType == 2 ? "ui_main_shiqin" : "ui_main_chigua");
      logo->MakePixelPerfect();
    }
    if (plat::ui::Label* l = freePowerLabel.get())
      l->SetText(SysDelegate::Localised(freePowerType == 2 ? "freepower_shiqin" : "freepower_chigua"));
  }
  // One watcher per pass; a pass started anew replaces the running one.
  StopRoutine(kDoWhenUnlock);
  StartRoutine(kDoWhenUnlock, DoWhenUnlock());
  // The bars may call back after this window is gone, so the callbacks hold a LiveRef instead of a
  // bare this. A test whose window has gone answers false.
  plat::LiveRef<mainNimblyUIManager> self(this);
  auto test = [self](bool (mainNimblyUIManager::*f)(plat::SceneObject*) const) {
    return [self, f](plat::SceneObject* b) {
      mainNimblyUIManager* w = self.get();
      return w && (w->*f)(b);
    };
  };
  if (ButtonList* bar = BarOf(secondBottomList))
    bar->ForeachEnable(test(&mainNimblyUIManager::NimblySecondBottomEnableFunc), [self] {
      if (mainNimblyUIManager* w = self.get()) w->secondBottomEnable = true;
    });
  else
    secondBottomEnable = true;
  // This bar has no flag in UnlockPassDone, so the collider does not wait for it and a missing bar
  // needs no else branch.
  if (ButtonList* bar = BarOf(conditionGiftList))
    bar->ForeachEnable(test(&mainNimblyUIManager::NimblyConditionGiftEnableFunc), [self] {
      if (mainNimblyUIManager* w = self.get()) w->StartConditionGiftTime();
    });
  ButtonList* bottom = BarOf(bottomList);
  // The bottom bar is opened only when it has a new button to show. Both ways must reach the
  // second stage, because the bottom, right, top right and bottom left flags are set there and the
  // watcher would otherwise never finish.
  if (!bottom || !bottom->hasNewUnlock(test(&mainNimblyUIManager::NimblybottomEnableFunc))) {
    NimblyUnlockSecondStage();
    return;
  }
  bottom->DirectSlideIn([self] {
    // The fold state is static and not part of the window, so it is updated even when the window
    // has gone. It has to be false before the second stage runs, or that stage would fold the bar
    // again.
    statics().shrinked = false;
    if (mainNimblyUIManager* w = self.get()) w->NimblyUnlockSecondStage();
  });
}

void mainNimblyUIManager::NimblyUnlockSecondStage() {
  plat::LiveRef<mainNimblyUIManager> self(this);
  auto test = [self](bool (mainNimblyUIManager::*f)(plat::SceneObject*) const) {
    return [self, f](plat::SceneObject* b) {
      mainNimblyUIManager* w = self.get();
      return w && (w->*f)(b);
    };
  };
  if (ButtonList* bar = BarOf(bottomList))
    bar->ForeachEnable(test(&mainNimblyUIManager::NimblybottomEnableFunc), [self] {
      mainNimblyUIManager* w = self.get();
      if (!w) return;
      // A bar that was folded before the pass, and had nothing new to open it for, is put back out
      // of view once its buttons are set.
      if (statics().shrinked)
        if (ButtonList* b = BarOf(w->bottomList)) b->DirectSlideOut();
      w->bottomEnable = true;
    });
  else
    bottomEnable = true;
  if (ButtonList* bar = BarOf(rightList))
    bar->ForeachEnable(test(&mainNimblyUIManager::NimblyrightEnableFunc), [self] {
      mainNimblyUIManager* w = self.get();
      if (!w) return;
      w->rightEnable = true;
      // This waits for the bar's callback because only active slots are searched; effects on
      // buttons shown by this pass would be missed if it ran earlier.
      PlayIdleEffects(w->rightList.get(), false);
    });
  else
    rightEnable = true;
  // Kept as a named callback because the creation reward and the event title must be bound even
  // when there is no top right bar.
  auto topRightDone = [self] {
    mainNimblyUIManager* w = self.get();
    if (!w) return;
    w->topRightEnable = true;
    w->BindCreateRoleGift();
    if (plat::ui::Label* l = w->activityPveTitle.get())
      if (NimblyHttpWrapper* h = Holder()) l->SetText(h->activityPveTitle);
  };
  if (ButtonList* bar = BarOf(topRightList))
    bar->ForeachEnable(test(&mainNimblyUIManager::NimblytopRightEnableFunc), topRightDone);
  else
    topRightDone();
  if (ButtonList* bar = BarOf(bottomLeftList))
    bar->ForeachEnable(test(&mainNimblyUIManager::NimblybottomLeftEnableFunc), [self] {
      mainNimblyUIManager* w = self.get();
      if (!w) return;
      w->bottomLeftEnable = true;
      PlayIdleEffects(w->bottomLeftList.get(), true);
    });
  else
    bottomLeftEnable = true;
  using S = NimblySysInfo;
  if (plat::SceneObject* fp = freePowerObj.get())
    fp->SetActive(Reached(unlockSnapshot, &S::otherLevel, &S::otherLevelId) && FreePowerOpen());
  if (Reached(unlockSnapshot, &S::unlockWiseskillLevel, &S::unlockWiseskillLevelId))
    if (NimblyHttpWrapper* h = Holder()) h->NimblyCheckWiseSkillResp(wiseskillHint.get());
}

// ---- the next-unlock hint ----

void mainNimblyUIManager::NimblyBindUnlock(const NimblyPlayerInfo& info) {
  plat::SceneObject* hint = nextUnlock.get();
  auto hide = [hint] {
    if (hint) hint->SetActive(false);
  };
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable("playerCourse");
  std::optional<IResTable::Texts> levels = table ? table->GetCol("level") : std::nullopt;
  if (!levels || HideSubmit()) return hide();
  NimblyHttpWrapper* h = Holder();
  const int32_t levelId = h ? h->CurrentLevelId() : 0;
  // The key column "level" names every row; its stage is read per row, an empty cell meaning none.
  std::optional<std::string> found;
  int32_t foundLevel = 0;
  for (const std::string& key : *levels) {
    const std::optional<int32_t> lvl = ParseInt(key);
    if (!lvl) {
      plat::EngineLog::Warning("playerCourse: row \"" + key + "\" has no whole level; it is skipped");
      continue;
    }
    // A missing cell is treated like an empty one: stage 0, which no campaign stage number is
    // below, so the level alone decides for that row.
    const std::string stageText = table->Get(key, "levelId").value_or("");
    const std::optional<int32_t> stage = stageText.empty() ? std::optional<int32_t>(0) : ParseInt(stageText);
    if (!stage) {
      plat::EngineLog::Warning("playerCourse: row \"" + key + "\" has the unusable stage \"" + stageText + "\"; it is skipped");
      continue;
    }
    // The first pending row in table order wins, not the lowest one. With player level 20 and
    // stage number 12, a row of level 15 and stage 14 is chosen, because its stage is still ahead
    // although its level is reached.
    if (*lvl > info.Level || *stage > levelId) {
      found = key;
      foundLevel = *lvl;
      break;
    }
  }
  // A pending row with a negative level hides the hint too; the rows after it are not tried.
  if (!found || foundLevel < 0) return hide();
  if (hint) hint->SetActive(true);
  IResTable::Texts row = table->GetRowAll(*found).value_or(IResTable::Texts{});
  // Cells 0 to 3 are indexed below, so a short or absent row is padded with empty texts first.
  row.resize(std::max<size_t>(row.size(), 4));
  if (plat::ui::Sprite* icon = nextUnlockIcon.get()) NimblyAtlasHelper::NimblyBindSprite(icon, row[2], row[3], true);
  plat::ui::Label* label = nextUnlockLabel.get();
  if (!label) return;
  // Cell 0 is a stage number. When it is empty, unusable or not above 0, the hint names the
  // required level instead of a chapter and stage.
  const std::optional<int32_t> c = row[0].empty() ? std::optional<int32_t>(0) : ParseInt(row[0]);
  if (!c || *c <= 0) {
    label->SetText(StringFormatArgs(SysDelegate::Localised("nextUnlockTitle"), foundLevel, row[1]));
    label->SetFontSize(20);
    return;
  }
  // Reverses the stage numbering: 23 gives chapter 23 / 10 + 1 = 3 and stage 23 % 10 + 1 = 4,
  // hence the key "PVE_03_04".
  const int32_t chapter = *c / 10 + 1, stage = *c % 10 + 1;
  char key[32];
  std::snprintf(key, sizeof key, "PVE_%02d_%02d", chapter, stage);
  std::string title;
  if (std::shared_ptr<IResTable> pve = ResTableContainer::GetTable("pve_xiaoguan"))
    title = pve->Get(std::string(key), "title").value_or("");
  label->SetText(StringFormatArgs(SysDelegate::Localised("nextUnlockTitle1"), chapter, stage, title, row[1]));
  label->SetFontSize(18);
}

// ---- the fold button ----

plat::Routine mainNimblyUIManager::ShrinkRotate() {
  ButtonList* bar = BarOf(bottomList);
  const float T = bar ? bar->slideTime : 0.5f;
  // The flag still holds the state before the click, since the slide callbacks change it later.
  // The angle is 0 when folded and 90 when open. Opening over 0.5 seconds gives a speed of 180
  // degrees per second, so after 0.25 seconds the button stands at 45.
  const bool folded = statics().shrinked;
  const float from = folded ? 0.0f : 90.0f, to = folded ? 90.0f : 0.0f;
  // A slide time of 0 must not be divided by; the loop below then ends on its first check and the
  // button jumps to its final angle.
  const float speed = T > 0.0f ? (to - from) / T : 0.0f;
  const plat::Clock& clock = plat::Engine::Current().clock();
  const double t0 = clock.realtimeD();
  auto set = [this](float angle) {
    if (plat::SceneObject* o = shrinkObj.get()) o->SetLocalEulerAngles(plat::Vec3{0.0f, 0.0f, angle});
  };
  while (true) {
    // The angle follows from the time elapsed, not from steps added per frame, so uneven frames do
    // not shift it. Leaving before the angle is set avoids an overshoot, and the last call lands
    // exactly on the end value.
    const double elapsed = clock.realtimeD() - t0;
    if (elapsed >= T) break;
    set(from + static_cast<float>(elapsed) * speed);
    co_yield plat::NextFrame();
  }
  set(to);
}

void mainNimblyUIManager::OnShrinkNimblyClick(plat::SceneObject*) {
  // Read before either slide starts, because their callbacks change the flag. It changes when a
  // slide reports its end, not on the click.
  const bool folded = statics().shrinked;
  StopRoutine(kShrinkRotate);
  StartRoutine(kShrinkRotate, ShrinkRotate());
  ButtonList* bar = BarOf(bottomList);
  if (!bar) return;
  if (folded) bar->SlideIn([] { statics().shrinked = false; });
  else bar->SlideOut([] { statics().shrinked = true; });
}
