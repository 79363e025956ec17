/*
 * Sets up a battle's world on an engine and puts units on its field. Start empties the
 * process-wide slots, tables and flags, then makes the managers in the order they depend on,
 * stepping engine frames wherever one finishes asynchronously; Stop empties the same state again.
 * The asset lists for units are drawn partly from the director's definitions, so that step follows
 * Start. The field builder only gathers entries while it is chained and changes the director in
 * Build, where units are made, listed and then begun.
 */
#include "support/BattleField.h"

#include <memory>

#include "battle/SkillColliderNew.h"
#include "core/BattleDelegate.h"
#include "core/FXManager.h"
#include "core/MsgCenter.h"
#include "core/QualityManager.h"
#include "core/ResDelegate.h"
#include "core/SysDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/io/Paths.h"
#include "platform/media/layout/MediaLayouts.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"
#include "resources/ResourceManager.h"
#include "support/StartUpSlots.h"
#include "ui/BattleSlots.h"
#include "ui/ModelWrapper.h"
#include "ui/UIController.h"

namespace testing_support {

namespace {

bool Fail(std::string* why, const std::string& text) {
  if (why) *why = text;
  return false;
}

}  // namespace

// ---- BattleContent ----

BattleContent::~BattleContent() { Stop(); }

bool BattleContent::StepUntil(const std::function<bool()>& done, int maxFrames) {
  return engine && engine->driver().RunUntil(done, maxFrames);
}

bool BattleContent::Start(plat::Engine& e, const std::string& contentDataDir, std::string* why) {
  engine = &e;
  // Set before any step can fail, so that Stop also cleans up after a start that broke off
  // halfway.
  started_ = true;
  plat::Paths::SetPersistentDataPath(contentDataDir);
  ResManager::ResetFlags();
  SysDelegate::Reset();
  ResDelegate::Reset();
  BattleDelegate::Reset();
  ResTableContainer::UnloadAll();
  QualityManager::Reset();
  plat::RegisterMediaLayouts();
  testing_support::WireResourceSlots();

  res = plat::SceneObject::Create("ResManager")->AddComponent<ResManager>();
  cache = plat::SceneObject::Create("ObjectCache")->AddComponent<ObjectCache>();
  // Init is a routine that advances with the engine's frames, so the wait gives it up to 100 of
  // them.
  res->StartRoutine("Init", res->Init());
  if (!StepUntil([this] { return res->Initialized; }, 100)) return Fail(why, "the bundle manager did not start");
  // The table file is among the local resources, so they are cached before the ResourceManager is
  // made and the table store is asked for "actor".
  if (!CacheAssets(res->GetLocalResourcesList(), why)) return false;
  plat::SceneObject::Create("ResourceManager")->AddComponent<ResourceManager>();
  if (!ResTableContainer::GetTable(ResTableContainer::actor)) return Fail(why, "the table store has no \"actor\"");

  fx = plat::SceneObject::Create("FXManager")->AddComponent<FXManager>();
  bus = plat::SceneObject::Create("MsgCenter")->AddComponent<MsgCenter>();
  Quality(2);
  BindBattleSlots();
  // The class name must be registered before AddTo can make the component from it below.
  LevelBehaviour::RegisterComponent();
  SkillColliderNew::RegisterComponent();
  plat::SceneObject* d = plat::SceneObject::Create(LevelBehaviour::kClassName);
  director = dynamic_cast<LevelBehaviour*>(plat::TypeRegistry::Instance().AddTo(d, LevelBehaviour::kClassName));
  if (!director) return Fail(why, "no director made by its class name");
  return true;
}

bool BattleContent::CacheAssets(const std::vector<std::string>& names, std::string* why) {
  if (!cache) return Fail(why, "no asset cache");
  // The flag is shared with the callback by value. If the wait runs out and this returns, a late
  // callback still writes to a living bool.
  auto done = std::make_shared<bool>(false);
  cache->CacheAssets(false, "BattleTest", nullptr, [done] { *done = true; }, names);
  if (!StepUntil([done] { return *done; })) return Fail(why, "the assets were not cached");
  return true;
}

bool BattleContent::CacheUnits(const std::vector<std::string>& warriorNames, std::string* why,
                               const std::vector<std::shared_ptr<WarriorData>>& own) {
  std::vector<std::string> list;
  for (const std::string& name : warriorNames) {
    ModelWrapper::PrepareResOfModel(name, list, true, false);
    std::shared_ptr<WarriorData> given;
    // The last entry of `own` with this name wins, and it is preferred to the director's
    // definition.
    for (const auto& wd : own)
      if (wd && wd->warriorName == name) given = wd;
    if (director || given)
      if (std::shared_ptr<WarriorData> wd = given ? given : director->GetWarriorData(name)) {
        if (wd->hasLeftHandWeapon) ModelWrapper::PrepareResOfEquip(wd->leftHandWeapon.weaponName, list);
        if (wd->hasRightHandWeapon) ModelWrapper::PrepareResOfEquip(wd->rightHandWeapon.weaponName, list);
        // The skills' actions and effects (their "skill_res" rows).
        std::vector<SkillData> skills;
        for (const std::shared_ptr<SkillData>& sk : wd->skill)
          if (sk) skills.push_back(*sk);
        ModelWrapper::PrepareResOfSkill(name, skills, list);
      }
  }
  ModelWrapper::PrepareResOfBuff(list);
  ModelWrapper::PrepareSpecialRes(list);
  return CacheAssets(list, why);
}

void BattleContent::Quality(int32_t level) { QualityManager::ReloadQualityVars(level); }

void BattleContent::Stop() {
  // The destructor calls Stop too, so a second call has to do nothing.
  if (!started_) return;
  started_ = false;
  BattleDelegate::Reset();
  SysDelegate::Reset();
  ResDelegate::Reset();
  ResTableContainer::UnloadAll();
  QualityManager::Reset();
  ResManager::ResetFlags();
  plat::Paths::Reset();
}

// ---- BattleFieldBuilder ----

BattleFieldBuilder& BattleFieldBuilder::Mode(LevelBehaviour::Mode m) {
  mode_ = m;
  return *this;
}

BattleFieldBuilder& BattleFieldBuilder::SpecId(int32_t specId) {
  specId_ = specId;
  return *this;
}

BattleFieldBuilder& BattleFieldBuilder::Road(float width, float length, float yOffset) {
  width_ = width;
  length_ = length;
  yOffset_ = yOffset;
  return *this;
}

BattleFieldBuilder& BattleFieldBuilder::Unit(CampType camp, const std::string& warriorName, plat::Vec2 pos) {
  std::shared_ptr<WarriorData> wd = director_.GetWarriorData(warriorName);
  if (!wd) {
    // The null entry keeps the place in the order: if the second of three names is unknown, Build
    // gives a unit, null and a unit.
    entries_.push_back(Entry{camp, nullptr, pos});
    missing_.push_back(warriorName);
    return *this;
  }
  return Unit(camp, *wd, pos);
}

BattleFieldBuilder& BattleFieldBuilder::Unit(CampType camp, const WarriorData& wd, plat::Vec2 pos) {
  // Patching changes the data, so it is done on a copy and the caller's definition stays as it
  // was.
  std::shared_ptr<WarriorData> copy = WarriorData::Create(wd);
  LevelBehaviour::PatchData(*copy);
  entries_.push_back(Entry{camp, std::move(copy), pos});
  return *this;
}

BattleFieldBuilder& BattleFieldBuilder::Begin(bool on) {
  begin_ = on;
  return *this;
}

std::vector<Soldier*> BattleFieldBuilder::Build() {
  director_.mode = mode_;
  director_.specId = specId_;
  // Tests whether a width was given, not its value, so a road width of 0 would be kept.
  director_.SetRoad(width_ ? *width_ : LevelBehaviour::RoadWidthOf(mode_), length_, yOffset_);
  std::vector<Soldier*> units;
  for (const Entry& e : entries_) {
    Soldier* s = e.wd ? director_.CreateSoldier(e.camp, *e.wd) : nullptr;
    units.push_back(s);
    if (!s) {
      if (e.wd) missing_.push_back(e.wd->warriorName);
      continue;
    }
    s->sceneObject()->SetActive(true);  // a pooled unit comes back switched off
    s->Place(e.pos.x, e.pos.y, LevelBehaviour::GetForward(e.camp));
    director_.GetUs(e.camp).emplace_back(s);
    (e.camp == CampType::Red ? director_.playerData : director_.enemyData).push_back(e.wd);
  }
  // Begun in a second pass, so that the first unit to start already finds both sides' lists
  // complete.
  if (begin_)
    for (Soldier* s : units)
      if (s) director_.StartSoldier(s);
  // A second Build on the same builder would otherwise make these units again.
  entries_.clear();
  return units;
}

}  // namespace testing_support
