/*
 * Supplies the rules and widgets that the window template in the header calls into. Loading the
 * wise skills runs CacheAssets, then CheckWiseSkills, then Offered and Chosen, and ends by binding
 * the chosen skills to the slots and the battle formation's boss to the boss slot. Slot clicks are
 * gated by player level here; an open wise-skill slot passes its click to the window through a
 * callback, while a list cell only draws its record. Session data comes from the NimblyHttpWrapper
 * singleton, and the helpers that read it have a fallback for when it is absent.
 */
#include "generals/FormationWithWiseSkillNimblyUIManager.h"

#include <utility>

#include "core/Debuger.h"
#include "core/Format.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyWiseSkillTbl.h"
#include "ui/OnClickWrapper.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WiseskillDesView.h"

namespace formation_wise {

namespace {

// Lives at namespace scope because OpenLevels returns a reference, which must stay valid after the
// call.
const std::vector<int32_t> kNoLevels;

}  // namespace

const std::vector<int32_t>& OpenLevels() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h ? h->NimblyGetWiseSkillOpenLevels() : kNoLevels;
}

// Takes the last index whose level the player has reached and adds one. With levels {10, 20, 30}
// and player level 25 the last such index is 1, so the result is 2. It equals the number of
// reached levels only while the list ascends. When no level is reached, or the list is empty, the
// result is 1.
int32_t OpenAddBtnNum() {
  const std::vector<int32_t>& levels = OpenLevels();
  const int32_t p = formation_base::PlayerLevel();
  int32_t largest = -1;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i] <= p) largest = static_cast<int32_t>(i);
  const int32_t n = largest < 0 ? 1 : largest + 1;
  Debuger::Log("openNum = " + std::to_string(n));
  return n;
}

bool IsOpen(int32_t index) {
  const std::vector<int32_t>& levels = OpenLevels();
  // The sign is tested before the cast, since a negative index would turn into a huge size_t. An
  // index past the list counts as closed.
  if (index < 0 || static_cast<size_t>(index) >= levels.size()) return false;
  return formation_base::PlayerLevel() >= levels[static_cast<size_t>(index)];
}

int32_t OpenLevel(int32_t index) {
  const std::vector<int32_t>& levels = OpenLevels();
  if (index < 0 || static_cast<size_t>(index) >= levels.size()) return 0;
  return levels[static_cast<size_t>(index)];
}

int32_t SkillType(const std::string& skillId) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  std::shared_ptr<NimblyWiseSkill> def = h ? h->NimblyGetWiseSkill(skillId) : nullptr;
  // An unknown skill gets -1, which matches none of the typed tabs, so it is listed under All
  // alone.
  return def ? def->type : -1;
}

bool TabAccepts(NimblyWiseSkillFormationTab tab, int32_t type) {
  switch (tab) {
    case NimblyWiseSkillFormationTab::All: return true;
    case NimblyWiseSkillFormationTab::Start: return type == 0;
    case NimblyWiseSkillFormationTab::Middle: return type == 1;
    case NimblyWiseSkillFormationTab::Damage: return type == 2;
  }
  return false;
}

// Higher levels come first and equal levels are ordered by ascending id: (3, "b"), (5, "c"), (3,
// "a") becomes c, a, b.
void SortByLevelThenId(std::vector<WiseSkillDataPtr>& datas) {
  std::stable_sort(datas.begin(), datas.end(), [](const WiseSkillDataPtr& a, const WiseSkillDataPtr& b) {
    // Null entries go last. Two nulls compare as equal, which keeps the ordering strict, as
    // std::stable_sort requires.
    if (!a || !b) return static_cast<bool>(a) && !b;
    if (a->intensifyLevel != b->intensifyLevel) return a->intensifyLevel > b->intensifyLevel;
    return a->skillId < b->skillId;
  });
}

std::vector<WiseSkillDataPtr> Offered(const std::vector<WiseSkillDataPtr>& all, const std::vector<std::string>& excluded) {
  std::vector<WiseSkillDataPtr> out;
  for (const WiseSkillDataPtr& d : all) {
    if (!d) continue;
    if (std::find(excluded.begin(), excluded.end(), d->skillId) != excluded.end()) continue;
    out.push_back(d);
  }
  return out;
}

// The result follows the order of the offered list, not that of the ids: offered {a, b} with ids
// {b, a} gives {a, b}. An id that is not offered is dropped silently. The returned pointers are
// the offered ones, which matters because the window finds chosen skills by comparing pointers.
std::vector<WiseSkillDataPtr> Chosen(const std::vector<WiseSkillDataPtr>& offered, const std::vector<std::string>& ids) {
  std::vector<WiseSkillDataPtr> out;
  for (const WiseSkillDataPtr& d : offered)
    if (d && std::find(ids.begin(), ids.end(), d->skillId) != ids.end()) out.push_back(d);
  return out;
}

std::optional<std::string> MainBossID() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !h->BattleFormation()) return std::nullopt;
  return h->BattleFormation()->bossID;
}

float FightCoefficient(const std::vector<std::string>& ids) {
  return WiseSkillNimblyUIManager::GetWiseskillFightAddCoefficient(ids);
}

void Log(const std::string& text) { Debuger::Log(text); }

void CacheAssets(const std::string& group, std::function<void()> done) {
  ObjectCache* cache = ObjectCache::instance();
  // Without a cache the callback is never run, so the loading chain started by the window ends
  // here and the slots stay as they were.
  if (!cache) return;
  cache->CacheAssets(false, group, nullptr, std::move(done), {kCellAsset, kSlotAsset});
}

void CheckWiseSkills(std::function<void(std::shared_ptr<NimblyInitWiseSkillResp>)> onReply) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Without the wrapper no request is made and onReply is never called.
  if (h) h->NimblyCheckWiseSkillResp(std::move(onReply));
}

}  // namespace formation_wise

namespace {

using formation_base::At;
using formation_base::ObjectAt;
using formation_base::SetShown;

template <class W>
void ShowWidget(W* w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

void SetText(plat::ui::Label* l, const std::string& text) {
  if (l) l->SetText(text);
}

// A click wrapper on the component's own object that calls back while the component lives.
template <class C>
void BindOwnClick(C* c) {
  // An existing wrapper on the object is reused, and assigning onClick replaces the handler it
  // had.
  auto* wrapper = c->sceneObject()->template GetOrAddComponent<OnClickWrapper>();
  plat::LiveRef<C> self(c);
  // The handler holds a live reference rather than the raw pointer, so a click after the component
  // is gone does nothing.
  wrapper->onClick = [self](plat::SceneObject*) {
    if (C* s = self.get()) s->OnClick();
  };
}

int32_t TherionUnlockLevel() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Before the system info is there the level is 0, which any player level from 0 up satisfies.
  return h && h->NimblySysInfo() ? h->NimblySysInfo()->unlockTherionBossLevel : 0;
}

}  // namespace

// ---- the wise-skill slot ----

void NimblyFormationAddWiseSkillItem::NimblyDoBindValue(const WiseSkillDataPtr& data) {
  plat::SceneObject* o = sceneObject();
  // The widgets are looked up on the first bind and kept, so later binds neither search again nor
  // set the click handler again.
  if (!_hasInitUi) {
    _hasInitUi = true;
    _open = ObjectAt(o, "objects", 0);
    _notOpen = ObjectAt(o, "objects", 1);
    _icon = At<plat::ui::Sprite>(o, "sprites", 0);
    _frame = At<plat::ui::Sprite>(o, "sprites", 1);
    BindOwnClick(this);
  }
  // The window reads Data when the slot is clicked to learn which skill to remove, so it must be
  // stored for null as well.
  Data = data;
  const bool open = NimblyCheckIsOpen();
  // At most one of the three shows: the closed mark below the unlock level, the open object for an
  // empty open slot, the icon for a filled open one.
  SetShown(_notOpen.get(), !open);
  SetShown(_open.get(), open && !data);
  ShowWidget(_icon.get(), open && data);
  // An empty slot gets the frame of colour 0, which replaces the frame of a skill removed before.
  if (!data) {
    NimblyStarHelper::NimblyBindWiseSkillFrame(_frame.get(), 0, false);
    return;
  }
  NimblyStarHelper::NimblyBindWiseSkillFrame(_frame.get(), NimblyWiseSkillTbl::getFrameColor(data->skillId), false);
  NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(data->skillId, _icon.get(), false);
}

void NimblyFormationAddWiseSkillItem::OnClick() {
  if (NimblyCheckIsOpen()) {
    if (OnAddBtnNimblyClickAction) OnAddBtnNimblyClickAction(this);
    return;
  }
  // The toast names the level for this slot's own Index: with levels {10, 20, 30}, slot 2 shows
  // 30.
  formation_base::Toast(StringFormatArgs(formation_base::Localised("wiseSkill_openLevel"), formation_wise::OpenLevel(Index)));
}

// ---- the boss slot ----

bool NimblyFormationAddBossItem::NimblyCheckIsOpen() const {
  return formation_base::PlayerLevel() >= TherionUnlockLevel();
}

void NimblyFormationAddBossItem::NimblyDoBindValue(const std::optional<std::string>& bossID) {
  plat::SceneObject* o = sceneObject();
  if (!_hasInitUi) {
    _hasInitUi = true;
    _notOpen = ObjectAt(o, "objects", 0);
    _icon = At<plat::ui::Sprite>(o, "sprites", 0);
    _frame = At<plat::ui::Sprite>(o, "sprites", 1);
    BindOwnClick(this);
  }
  // No boss and an empty id are treated alike from here on, and OnClick later reads this stored
  // copy.
  boss = bossID.value_or(std::string());
  SetShown(_notOpen.get(), !NimblyCheckIsOpen());
  const bool low = !boss.empty() && wise_skill_display::TherionFeedLow();
  // A marker made by an earlier bind is switched on or off here, before the early return, so that
  // it also disappears when the boss is removed.
  if (plat::ui::Sprite* f = flag.get()) f->sceneObject()->SetActive(low);
  if (boss.empty()) {
    NimblyAtlasHelper::NimblyBindSprite(_icon.get(), "atlas_general", "ui_com_jiahao", false);
    NimblyStarHelper::NimblyBindHeadFrame(_frame.get(), 0, false);
    return;
  }
  const int32_t quality = wise_skill_display::BossQuality(boss);
  if (low) {
    // The marker is created only at the first low-feed bind and then kept in flag, so repeated
    // binds do not stack up copies.
    if (!flag) {
      plat::SceneObject* marker = plat::SceneObject::Create(kFlagName, o);
      marker->SetLayer(o->layer());
      marker->SetLocalPosition(plat::Vec3(-38, 38, 0));
      auto* sprite = marker->AddComponent<plat::ui::Sprite>();
      // One above the frame's depth, so that the marker is drawn over it: a frame at 5 gives 6,
      // and a missing frame gives 1.
      sprite->depth = (_frame ? _frame->depth : 0) + 1;
      flag = sprite;
      NimblyAtlasHelper::NimblyBindSprite(sprite, "atlas_wujiangDetail", "ui_com_hgd05", false);
    }
    NimblyAtlasHelper::NimblyBindSprite(_icon.get(), "atlas_headGray", wise_skill_display::BossHead(boss), false);
    NimblyAtlasHelper::NimblyBindSprite(_frame.get(), "atlas_headGray", NimblyStarHelper::NimblyGetHeadFrameName(quality),
                                        false);
    return;
  }
  // The coloured sprites are bound anew each time, which also undoes the grey ones of an earlier
  // low-feed bind.
  NimblyAtlasHelper::NimblyBindDropSprite(_icon.get(), boss, false);
  NimblyStarHelper::NimblyBindHeadFrame(_frame.get(), quality, false);
}

// The checks run from the level gate to the empty slot to the low feed, so one click shows at most
// one toast. A click on an open slot whose boss is not low on feed does nothing.
void NimblyFormationAddBossItem::OnClick() {
  using formation_base::Localised;
  if (!NimblyCheckIsOpen())
    return formation_base::Toast(StringFormatArgs(Localised("TherionBoss_openLevel"), TherionUnlockLevel()));
  if (boss.empty()) return formation_base::Toast(Localised("TherionBoss_Goto"));
  if (wise_skill_display::TherionFeedLow()) formation_base::Toast(Localised("TherionBoss_FeedLow"));
}

// ---- the wise-skill list cell ----

void NimblyWiseSkillFormationItem::SetUp() {
  // The indexes must match the order of the lists in the cell's layout, since the widgets are
  // found by position and not by name.
  plat::SceneObject* o = sceneObject();
  checkObj = ObjectAt(o, "objects", 0);
  obj = ObjectAt(o, "objects", 1);
  _shade = ObjectAt(o, "objects", 2);
  _levelObj = ObjectAt(o, "objects", 3);
  locked = ObjectAt(o, "objects", 4);
  _icon = At<plat::ui::Sprite>(o, "sprites", 0);
  _frame = At<plat::ui::Sprite>(o, "sprites", 1);
  _type = At<plat::ui::Sprite>(o, "sprites", 2);
  _name = At<plat::ui::Label>(o, "labels", 0);
  _des = At<plat::ui::Label>(o, "labels", 1);
  _level = At<plat::ui::Label>(o, "labels", 2);
  onDetailNimblyClick = o->GetOrAddComponent<OnClickWrapper>();
}

bool NimblyWiseSkillFormationItem::NimblyCanClickDetail() {
  const WiseSkillDataPtr& v = NimblyValue();
  return v && !v->skillId.empty();
}

void NimblyWiseSkillFormationItem::NimblyDoBindValue(const WiseSkillDataPtr& value) {
  if (!value || value->skillId.empty()) {
    // Only the content object is hidden; the cell itself stays active and its widgets keep their
    // old contents until the next bind with a skill.
    SetShown(obj.get(), false);
    return;
  }
  SetShown(obj.get(), true);
  // An inactive skill is still drawn in full, but with lock and shade and without its level. The
  // window answers a click on it with a toast instead of choosing it.
  const bool inactive = value->state == static_cast<int32_t>(NimblyWiseSkillState::inactive);
  SetShown(locked.get(), inactive);
  SetShown(_shade.get(), inactive);
  SetText(_des.get(), WiseSkillNimblyUIManager::GetWiseSkillDes(*value));
  SetText(_name.get(), NimblyWiseSkillTbl::getName(value->skillId));
  NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(value->skillId, _icon.get(), false);
  NimblyStarHelper::NimblyBindWiseSkillFrame(_frame.get(), NimblyWiseSkillTbl::getFrameColor(value->skillId), false);
  NimblyAtlasHelper::NimblyBindWiseSkillTypeSprite(value->skillId, _type.get(), false);
  SetShown(_levelObj.get(), !inactive);
  if (!inactive) SetText(_level.get(), std::to_string(value->intensifyLevel));
}

// ---- the small views ----

void FormationWiseSkillItem::SetUp() {
  m_WiseSkillFrame = At<plat::ui::Sprite>(sceneObject(), "sprites", 0);
  m_WiseSkillIcon = At<plat::ui::Sprite>(sceneObject(), "sprites", 1);
}

namespace {

void BindWiseSkillView(FormationWiseSkillItem& v, const std::string& skillId) {
  v.sceneObject()->SetActive(true);
  NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(skillId, v.m_WiseSkillIcon.get(), false);
  NimblyStarHelper::NimblyBindWiseSkillFrame(v.m_WiseSkillFrame.get(), NimblyWiseSkillTbl::getFrameColor(skillId), false);
}

}  // namespace

void FormationWiseSkillItem::BindValue(const std::optional<std::string>& skillId) {
  if (!skillId) {
    // Hiding returns before the tooltip step, so a hidden view keeps whatever press helper it had.
    sceneObject()->SetActive(false);
    return;
  }
  BindWiseSkillView(*this, *skillId);
  constexpr plat::Vec3 at = NimblyWiseskillDesPanelOffset::LegionWarAssignTeamItem;
  if (plat::ui::Sprite* f = m_WiseSkillFrame.get())
    WiseSkillNimblyUIManager::AddPressHelper(*skillId, f->sceneObject(), at.x, at.y, at.z);
}

void FormationWiseSkillItem::BindValue(const WiseSkillDataPtr& wiseskillData) {
  if (!wiseskillData) {
    sceneObject()->SetActive(false);
    return;
  }
  // The drawing needs only the id, while the tooltip below is given the whole record.
  BindWiseSkillView(*this, wiseskillData->skillId);
  constexpr plat::Vec3 at = NimblyWiseskillDesPanelOffset::LegionWarAssignTeamItem;
  if (plat::ui::Sprite* f = m_WiseSkillFrame.get())
    WiseSkillNimblyUIManager::AddPressHelper(wiseskillData, f->sceneObject(), at.x, at.y, at.z);
}

void FormationTherionItem::SetUp() {
  m_TherionFrame = At<plat::ui::Sprite>(sceneObject(), "sprites", 0);
  m_TherionIcon = At<plat::ui::Sprite>(sceneObject(), "sprites", 1);
}

void FormationTherionItem::BindValue(const std::optional<std::string>& therionId) {
  if (!therionId || therionId->empty()) {
    sceneObject()->SetActive(false);
    return;
  }
  sceneObject()->SetActive(true);
  const int32_t quality = wise_skill_display::BossQuality(*therionId);
  const std::string head = wise_skill_display::BossHead(*therionId);
  if (wise_skill_display::TherionFeedLow()) {
    // The same head name is looked up in the grey atlas here and in "atlas_head" below, so a head
    // needs a sprite of that name in both.
    NimblyAtlasHelper::NimblyBindSprite(m_TherionIcon.get(), "atlas_headGray", head, false);
    NimblyAtlasHelper::NimblyBindSprite(m_TherionFrame.get(), "atlas_headGray",
                                        NimblyStarHelper::NimblyGetHeadFrameName(quality), false);
    return;
  }
  NimblyStarHelper::NimblyBindHeadFrame(m_TherionFrame.get(), quality, false);
  NimblyAtlasHelper::NimblyBindSprite(m_TherionIcon.get(), "atlas_head", head, false);
}

// Pairs with the extern template declaration in the header: the window's code for this candidate
// type is generated here once, and units that include the header link to it.
template class FormationWithWiseSkillNimblyUIManager<FormationWuJiangEx>;

void RegisterFormationWithWiseSkillComponents() {
  // Each string equals its class name but is not tied to it by the compiler, so renaming a class
  // leaves the registered name unchanged.
  auto& types = plat::TypeRegistry::Instance();
  types.Register<NimblyFormationAddWiseSkillItem>("NimblyFormationAddWiseSkillItem");
  types.Register<NimblyFormationAddBossItem>("NimblyFormationAddBossItem");
  types.Register<NimblyWiseSkillFormationItem>("NimblyWiseSkillFormationItem");
  types.Register<NimblyWiseSkillFormationItemList>("NimblyWiseSkillFormationItemList");
  types.Register<FormationWiseSkillItem>("FormationWiseSkillItem");
  types.Register<FormationTherionItem>("FormationTherionItem");
}
