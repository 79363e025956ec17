/*
 * Previews a general's skills by having LevelBehaviour play them, with tabs for the skill, a
 * button for the grade and floating text and head bars over the units. Opening starts two things
 * side by side, the caching of assets and the first preview, and the routine "Loading" reports the
 * window as shown once both are done. Units announced by messages gather in hudObj, from which
 * CreateHuds builds their displays. Later tab and grade changes go through NimblyShowSkill, with
 * nowSkillId and nowGrade holding the current choice. Leaving undoes this in stages:
 * NimblyDeActive stops the preview, NimblyDoDisable restores the cache's collection, and OnDestroy
 * drops the remaining subscriptions.
 */
#include "generals/showskillNimblyUIManager.h"

#include <memory>
#include <utility>

#include "battle/BattleCamera.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/hud/HUDTextManager.h"
#include "battle/hud/HudTitleManager.h"
#include "battle/hud/NimblyHudBloodTitle.h"
#include "core/BoxedAction.h"
#include "core/DecreaseBloodPayload.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "generals/DetailSteps.h"
#include "hub/mainNimblyUIManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BattleUnit.h"
#include "resources/IResTable.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

using generals_detail::L;
using generals_detail::Toast;

using widget_steps::SetText;
using widget_steps::SetShown;
// A missing table, row or column gives an empty string, so a general with incomplete data shows
// blank texts.
std::string Cell(const char* table, const std::string& row, const char* column) {
  if (auto t = ResTableContainer::GetTable(table))
    if (auto c = t->Get(row, column)) return *c;
  return std::string();
}
// Null when the value carries no scene object or the object has no Soldier; the callers test for
// it.
Soldier* UnitOf(const plat::Value& v) {
  plat::SceneObject* o = v.AsEngine<plat::SceneObject>();
  return o ? o->GetComponent<Soldier>() : nullptr;
}
// Skill types count from 1 and tabs from 0, so type 2 is tab 1.
int32_t IndexOf(NimblySkillType t) { return static_cast<int32_t>(t) - 1; }

}  // namespace

// False when there is no LevelBehaviour or when it declines; the opening uses this to tell that no
// preview will come.
bool showskillNimblyUIManager::CallShowSkill(const std::string& name, int32_t index, int32_t grade) {
  LevelBehaviour* director = LevelBehaviour::instance();
  return director && director->ShowSkill(name, index, grade);
}

// ---- set-up ----

void showskillNimblyUIManager::BindWidgets() {
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // Emptied first because the loop appends: binding twice would otherwise leave the old widgets at
  // the indices the other methods use.
  icons.clear(), frames.clear(), names.clear(), effects.clear(), detailNames.clear(), detailDesps.clear(),
      detailEffects.clear(), selected.clear(), details.clear();
  for (int i = 0; i < kSkills; ++i) {
    const size_t u = static_cast<size_t>(i);
    auto label = [&](size_t k) { return plat::LiveRef<plat::ui::Label>(lists ? lists->At<plat::ui::Label>("labels", k) : nullptr); };
    // The lists are laid out by skill. Skill 1 takes sprites 2 and 3, labels 4 to 7 and 13, and
    // objects 1 and 4. Without the lists an empty reference is still added, so indexing by skill
    // stays in range.
    icons.emplace_back(lists ? lists->At<plat::ui::Sprite>("sprites", 2 * u) : nullptr);
    frames.emplace_back(lists ? lists->At<plat::ui::Sprite>("sprites", 2 * u + 1) : nullptr);
    names.push_back(label(4 * u));
    effects.push_back(label(4 * u + 1));
    detailNames.push_back(label(4 * u + 2));
    detailDesps.push_back(label(4 * u + 3));
    detailEffects.push_back(label(12 + u));
    selected.emplace_back(lists ? lists->ObjectAt("objects", u) : nullptr);
    details.emplace_back(lists ? lists->ObjectAt("objects", 3 + u) : nullptr);
  }
  gradeBtn = sceneObject()->FindDeep("GradeBtn");
  gradeLabel = gradeBtn ? gradeBtn->GetComponentInChildren<plat::ui::Label>(true) : nullptr;
}

// Two sets of messages with different lifetimes: the active set lasts from NimblyDoActive to
// NimblyDeActive, the other from NimblyInitOther to OnDestroy.
void showskillNimblyUIManager::Subscribe(bool on, bool active) {
  auto* bus = MsgCenter::instance();
  if (!bus) return;
  using W = showskillNimblyUIManager;
  std::vector<std::pair<int32_t, MsgAction>> subs;
  if (active) {
    subs = {{MsgDef::Notify_SoldierCreate, MsgAction(this, &W::OnSoldierCreate)},
            {MsgDef::Notify_DecreaseBlood, MsgAction(this, &W::OnDecreaseBlood)}};
  } else {
    subs = {{MsgDef::Notify_LevelLoaded, MsgAction(this, &W::OnLevelLoaded)},
            {MsgDef::Notify_GradeUp, MsgAction(this, &W::OnGradeUp)},
            {MsgDef::Notify_GradeClear, MsgAction(this, &W::OnGradeClear)}};
  }
  // One table serves both directions, so a message added above is also removed again.
  for (const auto& [msg, action] : subs) on ? bus->Subscribe(msg, action) : bus->Unsubscribe(msg, action);
}

void showskillNimblyUIManager::NimblyInitOther() {
  UIManager::NimblyInitOther();
  BindWidgets();
  hideTopWindow = true;
  Subscribe(true, false);
}

void showskillNimblyUIManager::NimblyDoActive() {
  // Collection stays off while the preview is in use; NimblyDoDisable turns it back on, so the two
  // calls must stay paired.
  if (ObjectCache* c = ObjectCache::instance()) c->EnableGC(false);
  BattleCamera* cam = BattleCamera::instance();
  battleCamera = cam ? cam->Camera() : nullptr;
  Subscribe(true, true);
}

void showskillNimblyUIManager::NimblyDeActive() {
  // Unsubscribed before the clean-up, so that no unit is added to hudObj once it has been cleared.
  Subscribe(false, true);
  hudObj.clear();
  if (HUDTextManager* t = HUDTextManager::instance()) t->NimblyClear();
  if (HudTitleManager* t = HudTitleManager::instance()) t->Clear();
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
  if (LevelBehaviour* director = LevelBehaviour::instance()) director->StopShowSkill();
}

void showskillNimblyUIManager::NimblyDoDisable() {
  if (ObjectCache* c = ObjectCache::instance()) c->EnableGC(true);
  UIManager::NimblyDoDisable();
  nowGrade = 0;
}

void showskillNimblyUIManager::OnDestroy() {
  hudObj.clear();
  Subscribe(false, false);
  UIManager::OnDestroy();
}

// ---- the opening ----

void showskillNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // A parameter of another type is ignored, and the field keeps its earlier value.
  if (pars && !pars->empty() && (*pars)[0].IsText()) wuJiangName = (*pars)[0].AsText();
  if (pars && pars->size() > 1 && (*pars)[1].IsBool()) isMainWindow = (*pars)[1].AsBool();
  // The assets: the skills' effects and sounds, the floating text and the head bar.
  std::vector<std::string> assets;
  LevelBehaviour* director = LevelBehaviour::instance();
  // The skills' own assets are added only when the general has warrior data; the two display
  // assets are requested either way.
  if (director)
    if (auto wd = director->GetWarriorData(wuJiangName)) LevelBehaviour::prepaerSkillBufResForUI(wd->skill, assets);
  NimblyAddAsset(assets, kHudText);
  NimblyAddAsset(assets, kHudBlood);
  // Shared between the cache's callback and the routine, since both can outlive this call.
  auto cached = std::make_shared<bool>(false);
  if (ObjectCache* cache = ObjectCache::instance()) {
    cache->CacheAssets(false, kGroup, nullptr,
                       [cached] {
                         *cached = true;
                         if (ObjectCache* c = ObjectCache::instance()) {
                           c->WarmupInstances(kHudBlood, kHudBloodClones);
                           c->WarmupInstances(kHudText, kHudTextClones);
                         }
                       },
                       std::move(assets));
  } else {
    *cached = true;
  }
  // At the same time the loading task.
  LoadSkills();
  for (int i = 0; i < kSkills; ++i) SetShown(selected[static_cast<size_t>(i)].get(), i == 0);
  curType = NimblySkillType::Skill_Active;
  // Reset before CallShowSkill: should the level report itself loaded during that call, a later
  // reset would wipe the flag and "Loading" would wait for good.
  loaded = false;
  maxGrade = director ? director->GetMaxGrade(wuJiangName) : -1;
  nowGrade = 0;
  nowSkillId = 0;
  SetShown(gradeBtn.get(), maxGrade != 0);
  // Held by a shared pointer so that both the early exit and the routine can reach it; on each
  // path it is called once.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  if (!CallShowSkill(wuJiangName, 0, 0)) {
    // Nothing to preview (no unit definition, or another battle runs): the window opens empty
    // and the player may leave it.
    plat::EngineLog::Error("skill preview: no preview for " + wuJiangName);
    // The opening must be reported as finished here too, because the routine that would otherwise
    // do so is never started.
    if (*done) (*done)();
    Toast(L("showskill_noPreview"));
    return;
  }
  // The lambda captures nothing and takes its state as parameters, which are copied into the
  // coroutine's frame. Captures would live in the temporary lambda and be gone when the routine
  // resumes on a later frame.
  StartRoutine("Loading", [](plat::LiveRef<showskillNimblyUIManager> self, std::shared_ptr<InitShowDone> d,
                             std::shared_ptr<bool> isCached) -> plat::Routine {
    while (self && !(self->loaded && *isCached)) co_yield plat::NextFrame();
    // The loop also ends when the window has been destroyed, so the reference is tested again
    // before use.
    if (!self) co_return;
    if (*d) (*d)();
    self->CreateHuds();
  }(plat::LiveRef<showskillNimblyUIManager>(this), done, cached));
}

void showskillNimblyUIManager::LoadSkills() {
  static const char* const kColumns[kSkills] = {"activeskill", "autoskill1", "autoskill2"};
  for (int i = 0; i < kSkills; ++i) {
    const size_t u = static_cast<size_t>(i);
    // Two look-ups in a row: the general's row names the skill, and that name is the row key for
    // the texts in "skill".
    const std::string skill = Cell("wujiangskill", wuJiangName, kColumns[i]);
    NimblyAtlasHelper::NimblyBindSkillSprite(icons[u].get(), skill, true);
    NimblyStarHelper::NimblyBindItemFrame(frames[u].get(), 5, true);
    const std::string title = Cell("skill", skill, "title");
    const std::string effect = Cell("skill", skill, "effect");
    SetText(names[u], title);
    SetText(effects[u], effect);
    SetText(detailNames[u], title);
    SetText(detailDesps[u], Cell("skill", skill, "desp1"));
    SetText(detailEffects[u], effect);
  }
}

void showskillNimblyUIManager::CreateHuds() {
  HUDTextManager* texts = HUDTextManager::instance();
  HudTitleManager* titles = HudTitleManager::instance();
  for (const auto& ref : hudObj) {
    Soldier* unit = ref.get();
    // A unit may have been destroyed since it was announced; its reference is then empty.
    if (!unit) continue;
    plat::SceneObject* o = unit->sceneObject();
    // The displays sit slightly above the head: a unit of height 2 gets them at 2.3.
    const float height = unit->Height() + 0.3f;
    if (texts) texts->NimblyCreateHudText(battleCamera.get(), o, kHudText, height, 16);
    // Each unit gets floating text, but only a boss gets a head bar, which is why OnDecreaseBlood
    // also skips the others.
    if (!unit->IsBoss() || !titles) continue;
    const plat::ValueArray values{plat::Value(unit->TotalLife()), plat::Value(unit->camp), plat::Value(unit->Hp())};
    titles->CreateHudTitle(battleCamera.get(), o, kHudBlood, values, height, NimblyHudTitleKind::Of<NimblyHudBloodTitle>());
  }
}

// ---- events ----

void showskillNimblyUIManager::OnLevelLoaded(const plat::Value& payload) {
  // Set before the payload is looked at, so that a message without usable data still lets
  // "Loading" finish.
  loaded = true;
  if (BattleCamera* cam = BattleCamera::instance()) cam->Open(false);
  if (!payload.IsArray()) return;
  const plat::ValueArray& items = payload.AsArray();
  // The second entry, when present, is an action that is run once the camera is open.
  if (items.size() > 1)
    if (auto start = BoxedAction::From(items[1])) start();
}

void showskillNimblyUIManager::OnSoldierCreate(const plat::Value& payload) {
  if (Soldier* unit = UnitOf(payload)) hudObj.emplace_back(unit);
}

void showskillNimblyUIManager::OnDecreaseBlood(const plat::Value& payload) {
  DecreaseBloodPayload blood;
  // The unit is dereferenced only after a successful read.
  if (!blood.Read(payload)) return;
  Soldier* unit = UnitOf(*blood.unit);
  if (!unit || !unit->IsBoss()) return;
  if (HudTitleManager* titles = HudTitleManager::instance())
    titles->UpdateValue(unit->sceneObject(), {plat::Value(blood.amount)});
}

void showskillNimblyUIManager::OnGradeUp(const plat::Value& payload) {
  // The number may arrive as a 32-bit integer or in another form, which is read as 64 bits and
  // narrowed.
  nowGrade = payload.IsInt32() ? payload.AsInt32() : static_cast<int32_t>(payload.ToInt64());
  NimblyShowSkill(nowSkillId, nowGrade);
}

void showskillNimblyUIManager::OnGradeClear() {
  nowGrade = 0;
  NimblyShowSkill(nowSkillId, 0);
}

// ---- tabs, grades and details ----

bool showskillNimblyUIManager::NimblyShowSkill(int32_t index, int32_t grade) {
  // Grades count from 0 but are shown from 1, so grade 0 reads as 1. The label is left alone when
  // the general has no higher grade.
  if (maxGrade > 0) SetText(gradeLabel, StringFormatArgs(L("show_grade"), grade + 1));
  return CallShowSkill(wuJiangName, index, grade);
}

void showskillNimblyUIManager::NimblyChangeTab(NimblySkillType type) {
  // Tapping the open tab does not restart its preview.
  if (type == curType) return;
  curType = type;
  const int32_t index = IndexOf(type);
  for (int i = 0; i < kSkills; ++i) SetShown(selected[static_cast<size_t>(i)].get(), i == index);
  // The grade carries over to the new tab instead of going back to 0.
  NimblyShowSkill(index, nowGrade);
  nowSkillId = index;
}

void showskillNimblyUIManager::OnGradeBtnNimblyClick(plat::SceneObject*) {
  // Wraps round after the highest grade: with a maximum of 2 the taps give 1, 2, 0.
  nowGrade = nowGrade < maxGrade ? nowGrade + 1 : 0;
  NimblyShowSkill(nowSkillId, nowGrade);
}

void showskillNimblyUIManager::ShowDetail(int i, bool on) {
  // An index outside the bound panels is ignored, which also covers a call before BindWidgets has
  // filled them.
  if (i >= 0 && i < static_cast<int>(details.size())) SetShown(details[static_cast<size_t>(i)].get(), on);
}

void showskillNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) {
  // Copied to a local because the continuation must not read the window's fields after it has gone
  // back.
  const bool fromMain = isMainWindow;
  NimblyReturnBack(sceneObject(), [fromMain] {
    if (!fromMain) return;
    UIController* c = UIController::instance();
    // The cast gives null when the controller's current window is not the main one, and nothing
    // further happens.
    if (auto* m = c ? dynamic_cast<mainNimblyUIManager*>(c->uiManager.get()) : nullptr)
      m->OnLoginNimblyClick(m->sceneObject());
  });
}

const UIHandlers& showskillNimblyUIManager::Handlers() const {
  using M = showskillNimblyUIManager;
  // Built on the first call and then shared; the base class's handlers come first. A detail panel
  // has separate press and release entries because it shows only while held.
  static const UIHandlers table = UIHandlers::Of<M>(UIManager::Handlers())
                                      .NIMBLY_ON(M, OnActiveSkillNimblyClick)
                                      .NIMBLY_ON(M, OnAutoSkill1NimblyClick)
                                      .NIMBLY_ON(M, OnAutoSkill2NimblyClick)
                                      .NIMBLY_ON(M, OnGradeBtnNimblyClick)
                                      .NIMBLY_ON(M, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(M, OnSkillDetailNimblyPress)
                                      .NIMBLY_ON(M, OnSkillDetailNimblyRelease)
                                      .NIMBLY_ON(M, OnSkillDetail1NimblyPress)
                                      .NIMBLY_ON(M, OnSkillDetail1NimblyRelease)
                                      .NIMBLY_ON(M, OnSkillDetail2NimblyPress)
                                      .NIMBLY_ON(M, OnSkillDetail2NimblyRelease);
  return table;
}

namespace generals {
void RegisterShowSkillWindow() {
  plat::TypeRegistry::Instance().Register<showskillNimblyUIManager>("showskillNimblyUIManager");
}
}  // namespace generals
