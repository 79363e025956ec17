// The field set-up of the battle director: from an accepted set-up to a field whose first units
// stand ready, announced with event 116.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <map>

#include "battle/BattleCamera.h"
#include "battle/IWater.h"
#include "battle/LevelBehaviour.h"
#include "battle/LevelFlocks.h"
#include "core/BattleDelegate.h"
#include "core/BoxedAction.h"
#include "core/DataUtils.h"
#include "core/Format.h"
#include "core/InitBehaviour.h"
#include "core/LightmapWrapper.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/QualityManager.h"
#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Animation.h"
#include "records/LevelInfo.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"
#include "resources/ResourceManager.h"
#include "resources/ResourceUpdateManager.h"

namespace {

// The strategists stand in the battle under these names: DoCreateWise gives them to the soldiers,
// and the set-up task gathers their skill assets under the same names, so the two uses must stay
// in step.
constexpr const char* kPlayerWise = "wujiang_playerwise";
constexpr const char* kEnemyWise = "wujiang_enemywise";
constexpr const char* kAuditSceneKey = "auditpvescene";

// Empty names are dropped here, so callers can hand over a missing table value as "" without a
// check. The list keeps the order of first insertion.
void AddOnce(std::vector<std::string>& list, const std::string& name) {
  if (!name.empty() && std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// The fixed assets of scripted level 5's cinematic.
const std::vector<std::string>& Spec5Assets() {
  static const std::vector<std::string> names = {
      "job35_weiyan_camera1_1_0", "job13_xiaobing1_camera1_1_0", "job13_xiaobing2_camera1_1_0",
      "job13_xiaobing3_camera1_1_0", "job35_weiyan_camera1_1_1", "job13_xiaobing1_camera1_1_1",
      "job13_xiaobing2_camera1_1_1", "job13_xiaobing3_camera1_1_1", "job35_weiyan_camera1_1_2",
      "job80_zhaoyun_camera1_1_2", "job13_xiaobing1_camera1_1_2", "job13_xiaobing2_camera1_1_2",
      "job13_xiaobing3_camera1_1_2", "job13_xiaobing1_camera1_1_3", "job13_xiaobing2_camera1_1_3",
      "job13_xiaobing3_camera1_1_3", "job35_weiyan_camera1_2_0_1", "job40_guojia_camera1_2_1",
      "job72_simayi_camera1_2_1", "job70_dianwei_camera1_2_1", "job73_caiwenji_camera1_2_1",
      "job38_xiahoudun_camera1_2_1", "job35_weiyan_camera1_2_0_2", "job73_idle", "job70_prepare1",
      "job80_zhaoyun_camera1_3_0", "job35_weiyan_camera1_3_0", "job35_weiyan_camera1_3_0_1",
      "job80_zhaoyun_camera1_3_0_1", "job72_simayi_camera1_3_1", "job80_zhaoyun_camera1_4_0",
      "job35_weiyan_camera1_4_0", "job39_zhugeliang_camera1_5_0", "job29_huangyueying_camera1_5_0",
      "job71_jiangwei_camera1_5_0", "job72_simayi_camera1_6_0", "job39_zhugeliang_camera1_7_0",
      "job39_zhugeliang_camera1_8_0", "job80_zhaoyun_camera1_8_0", "job29_huangyueying_camera1_8_0",
      "job71_jiangwei_camera1_8_0", "job35_weiyan_camera1_8_0", "job72_simayi_camera1_8_0",
      "job40_guojia_camera1_8_0", "job70_dianwei_camera1_8_0", "job73_caiwenji_camera1_8_0",
      "job38_xiahoudun_camera1_8_0", "fx_person_job80_zhaoyun_camera1_1_2", "fx_xuzhang_chuansongmen1",
      "fx_xuzhang_guangzhu01", "fx_person_job13_xiaobing1_camera1_1_0", "fx_person_job13_xiaobing2_camera1_1_0",
      "fx_person_job13_xiaobing3_camera1_1_0", "fx_scene_by_fire_xz"};
  return names;
}

// The prologue's trigger value of a player definition's first skill, by the first name fragment
// the definition's name contains.
void PatchPrologueTrigger(WarriorData& wd) {
  static const std::pair<const char*, int32_t> kTriggers[] = {
      {"zhangfei", 30}, {"wangyuanji", 60}, {"wangyi", 190}, {"lvbu", 110}, {"zhangliao", 140}};
  // Only the first skill is changed, so a definition without skills, or with a null first one, is
  // left as it is.
  if (wd.skill.empty() || !wd.skill.front()) return;
  // The search ends at the first fragment found: a name containing "lvbu" sets 110 and the later
  // pairs are not tried.
  for (const auto& [fragment, value] : kTriggers)
    if (wd.warriorName.find(fragment) != std::string::npos) {
      wd.skill.front()->triggerVal = value;
      return;
    }
}

// The skill assets of skills under a model name (the model wrapper's skill lists).
void PrepareSkills(const std::string& charName, const std::vector<std::shared_ptr<SkillData>>& skills,
                   std::vector<std::string>& assets) {
  // The delegate is an optional hook; while it is unset, skills add no assets.
  if (BattleDelegate::prepareResOfSkill) BattleDelegate::prepareResOfSkill(charName, skills, assets);
}

}  // namespace

// ---- assets ----

LevelBehaviour::SceneInfo LevelBehaviour::PrepareResOfScene(const LevelInfo& level,
                                                            std::vector<std::string>& assetFullNames) const {
  SceneInfo info;
  info.sceneFullName = ResTableFullNameWrapper::GetSceneFullName(level.map ? level.map->name : std::string());
  AddOnce(assetFullNames, info.sceneFullName);
  auto table = ResTableContainer::GetTable(ResTableContainer::scene);
  // Without the scene table the result holds just the scene's name: no lightmaps and no effect.
  if (!table) return info;
  if (!QualityManager::NoLightmap())
    for (const char* column : {ResTableContainer::scene_lightmap1FullName, ResTableContainer::scene_lightmap2FullName}) {
      const std::string lm = table->Get(info.sceneFullName, column).value_or("");
      // A blank column is skipped, so lmFullName holds only real names, in column order. It stays
      // empty when the quality setting rules lightmaps out, and then they are not cached either.
      if (lm.empty()) continue;
      AddOnce(assetFullNames, lm);
      info.lmFullName.push_back(lm);
    }
  info.fxFullName = table->Get(info.sceneFullName, ResTableContainer::scene_fxFullName).value_or("");
  AddOnce(assetFullNames, info.fxFullName);
  return info;
}

void LevelBehaviour::PrepareResourceName(const WarriorData& warrior, std::vector<std::string>& assetFullName) {
  if (BattleDelegate::prepareResOfModel)
    BattleDelegate::prepareResOfModel(warrior.warriorName, assetFullName, true, false);
  // The star goes along with the name, so the effects gathered can differ between two warriors of
  // one model.
  if (BattleDelegate::prepareResOfFxOfModel)
    BattleDelegate::prepareResOfFxOfModel(warrior.warriorName, warrior.data.star, assetFullName);
  PrepareSkills(warrior.warriorName, warrior.skill, assetFullName);
  if (BattleDelegate::prepareResOfEquip) {
    // A weapon name is read only when its hand's flag says that a weapon is held.
    if (warrior.hasLeftHandWeapon) BattleDelegate::prepareResOfEquip(warrior.leftHandWeapon.weaponName, assetFullName);
    if (warrior.hasRightHandWeapon) BattleDelegate::prepareResOfEquip(warrior.rightHandWeapon.weaponName, assetFullName);
  }
}

void LevelBehaviour::prepareSkillBufRes(const std::vector<std::shared_ptr<SkillData>>& skills,
                                        std::vector<std::string>& assets) {
  auto table = ResTableContainer::GetTable(ResTableContainer::buff_res);
  if (!table) return;
  for (const auto& skill : skills) {
    if (!skill) continue;
    // Ids are looked up by their decimal text: enbuffs {1, 40} reads the rows "1" and "40". An id
    // without a row, or with a blank effect, yields "" and AddOnce drops it.
    for (const std::vector<int32_t>* ids : {&skill->enbuffs, &skill->debuffs})
      for (int32_t id : *ids) AddOnce(assets, table->Get(std::to_string(id), "fxFullName").value_or(""));
  }
}

// ---- scene ----

void LevelBehaviour::DoCombine(plat::SceneObject* scene) {
  if (!scene) return;
  if (plat::SceneObject* combine = scene->Find("combine")) combine->SetActive(true);
}

plat::SceneObject* LevelBehaviour::LoadScene(const SceneInfo& sceneInfo) {
  plat::SceneObject* parent = plat::SceneObject::Create(sceneInfo.sceneFullName);
  // The parent stays inactive while the pieces are created, moved and attached, and is switched on
  // once they are all in place.
  parent->SetActive(false);
  ObjectCache* cache = ObjectCache::instance();
  const bool lightmaps = !QualityManager::NoLightmap();
  // Makes one piece of the scene with its effect, or null when there is no cache or the object
  // cannot be created. A non-null s therefore also proves that cache may be used for the effect
  // below.
  auto instantiate = [&](bool withLightmap) -> plat::SceneObject* {
    plat::SceneObject* s = cache ? cache->CreateObject(sceneInfo.sceneFullName, true) : nullptr;
    if (!s) return nullptr;
    s->SetPosition({0, 0, 0});
    if (withLightmap) LightmapWrapper::SetupLightmap(s);
    if (!sceneInfo.fxFullName.empty())
      if (plat::SceneObject* fx = cache->CreateObject(sceneInfo.fxFullName, true)) {
        fx->SetPosition({0, 0, 0});
        // As a child of the piece the effect follows it, which matters for the second piece below:
        // it is moved after this step.
        fx->SetParent(s, true);
      }
    return s;
  };
  if (mode != Mode::PVE_ALLWAYSATTACK) {
    if (plat::SceneObject* s = instantiate(lightmaps)) {
      DoCombine(s);
      s->SetParent(parent, true);
    }
  } else {
    // This mode lays two copies of the scene along the road, the second 40 further on the third
    // axis. They are made without lightmaps, which are set up only after the second copy has been
    // moved.
    if (cache) cache->WarmupInstances(sceneInfo.sceneFullName, 3);
    plat::SceneObject* first = instantiate(false);
    plat::SceneObject* second = instantiate(false);
    if (second) second->SetPosition({0, 0, 40});
    for (plat::SceneObject* s : {first, second}) {
      if (!s) continue;
      if (lightmaps) LightmapWrapper::SetupLightmap(s);
      DoCombine(s);
      s->SetParent(parent, true);
      s->SetLocalScale({1, 1, 1});
    }
    zOffset = 80;
  }
  parent->SetActive(true);
  InitBehaviour* init = InitBehaviour::instance();
  if (!lightmaps) {
    // With lightmaps off, the global lightmap state is cleared rather than left alone, so that one
    // bound for an earlier field does not stay in force.
    LightmapWrapper::Clear();
    if (init) init->LightmapOn(false);
  } else {
    LightmapWrapper::Bind(sceneInfo.lmFullName);
    if (init) init->LightmapOn(true);
  }
  for (plat::SceneObject* child : parent->children())
    if (child->name() == "water")
      if (IWater* water = child->GetComponent<IWater>())
        water->SetMode(QualityManager::GLevel() >= 1 ? IWater::WaterMode::Reflective : IWater::WaterMode::Simple);
  return parent;
}

// ---- pre-creation ----

void LevelBehaviour::PreCache(const LevelInfo& level) {
  // Counts how often the waves name each enemy definition, as an index into level.enemyWarrior, to
  // pool no more soldiers than the level can use.
  std::map<int32_t, int32_t> counts;
  for (const auto& fd : level.enemyFlockData)
    if (fd) FlockDataOps::ForeachWarrior(*fd, [&counts](int32_t i) { ++counts[i]; });
  InitBehaviour* init = InitBehaviour::instance();
  // Without an InitBehaviour both caps are 0, so nothing is created ahead.
  const int32_t bossCap = init ? init->PreCacheEnemyBossCnt() : 0;
  const int32_t soldierCap = init ? init->PreCacheEnemySoldierCnt() : 0;
  for (size_t i = 0; i < level.enemyWarrior.size(); ++i) {
    const auto& wd = level.enemyWarrior[i];
    auto it = counts.find(static_cast<int32_t>(i));
    // Definitions that no wave names are skipped, as are those whose flag says that their mesh is
    // in the scene.
    if (!wd || it == counts.end() || WarriorData::MeshInScene(wd->flag)) continue;
    const bool big = WarriorData::IsBoss(wd->flag) || WarriorData::IsSummon(wd->flag);
    // The smaller of need and cap wins: with a soldier cap of 8, a definition named 12 times gets
    // 8 soldiers and one named 5 times gets 5. Bosses and summons are held to the boss cap
    // instead.
    DoPreCache(*wd, CampType::Black, std::min(it->second, big ? bossCap : soldierCap));
  }
}

void LevelBehaviour::DoPreCache(const WarriorData& wd, CampType camp, int32_t cnt) {
  // The pool is keyed by name and camp, so two definitions sharing both add to one list.
  SoldierList& list = inactive[KeyOfSoldier(wd.warriorName, camp)];
  for (int32_t i = 0; i < cnt; ++i) {
    Soldier* s = Soldier::Create(wd, camp);
    // The first failed creation ends the loop; the soldiers pooled before it stay in the list.
    if (!s) return;
    s->sceneObject()->SetActive(false);
    list.emplace_back(s);
  }
}

// ---- strategists ----

void LevelBehaviour::CreateWise(WiseSkillInfo& wiseSkill, CampType camp) {
  // A side without a skill returns before its list is touched.
  if (!wiseSkill.HasSkill()) return;
  SoldierList& list = camp == CampType::Red ? wisePlayer : wiseEnemy;
  list.clear();
  // The patch has to come before the loop, which reads the skills it works on.
  wiseSkill.Patch();
  // Each skill gets a strategist of its own; one whose soldier cannot be made leaves no entry, so
  // list positions need not match skill positions.
  for (const auto& skill : wiseSkill.skill)
    if (Soldier* s = DoCreateWise(skill, wiseSkill.data, camp)) list.emplace_back(s);
}

// Builds a strategist as a soldier without a model: a bare object with an animation component,
// carrying one skill. It returns null when the soldier cannot be attached.
Soldier* LevelBehaviour::DoCreateWise(std::shared_ptr<SkillData> aSkill, std::shared_ptr<FightData> data,
                                      CampType camp) {
  WarriorData wd;
  wd.warriorName = camp == CampType::Black ? kEnemyWise : kPlayerWise;
  wd.flag = WarriorData::FLAG_WISE;
  wd.skill = {std::move(aSkill)};
  if (data) wd.data = *data;
  // This is the lowest finite float, below every real distance, so no distance can be within the
  // strategist's vision.
  wd.visionRange = -std::numeric_limits<float>::max();
  plat::SceneObject* obj = plat::SceneObject::Create("tmp");
  obj->SetActive(true);
  obj->AddComponent<plat::LegacyAnimation>();
  Soldier* s = Soldier::Attach(wd, camp, obj);
  if (!s) return nullptr;
  // Strategists stand far outside the field, ten billion units behind their own side, and face the
  // other one: Red at -1e10 looking towards +1, Black at 1e10 looking towards -1.
  if (camp == CampType::Red)
    s->Place(0, -1e10f, plat::Vec2{0, 1});
  else
    s->Place(0, 1e10f, plat::Vec2{0, -1});
  s->SetMode(FightMode::Alarm);
  return s;
}

void LevelBehaviour::DestroyWise() {
  for (SoldierList* list : {&wisePlayer, &wiseEnemy}) {
    // Each soldier is recycled before the lists are emptied, since clearing first would lose the
    // references needed to do it.
    for (const auto& s : *list)
      if (s) s->Recycle();
    list->clear();
  }
}

// ---- the set-up task ----

bool LevelBehaviour::SettingUp() const { return setUpTask.Running(); }

// Checks the waves without changing the level and stops at the first problem. The reason, written
// only when why is given, names the spot, such as "enemyFlockData[2].posX: not a place within
// ...". Null waves pass, since the building steps skip them too.
bool LevelBehaviour::CheckSetUp(const LevelInfo& level, std::string* why) {
  auto fail = [why](const std::string& text) {
    if (why) *why = text;
    return false;
  };
  for (const auto& [side, flocks] : {std::pair{"playerFlockData", &level.playerFlockData},
                                     std::pair{"enemyFlockData", &level.enemyFlockData}})
    for (size_t i = 0; i < flocks->size(); ++i) {
      const FlockData* fd = (*flocks)[i].get();
      if (!fd) continue;
      const std::string at = std::string(side) + "[" + std::to_string(i) + "].";
      // The size is computed from the wave's folded form, and a wave over the limit is refused
      // before the task walks its warriors one by one.
      if (FlockDataOps::UnfoldedSize(*fd) > FlockDataOps::kMaxCodes)
        return fail(at + "warriorId: the wave unfolds to more than " + std::to_string(FlockDataOps::kMaxCodes) +
                    " codes");
      for (const auto& [name, v] : {std::pair{"posX", fd->posX}, std::pair{"posY", fd->posY}})
        if (!(std::abs(v) <= kMaxWaveDistance))
          return fail(at + name + ": not a place within " + std::to_string(static_cast<int64_t>(kMaxWaveDistance)) +
                      " of the origin");
      for (const auto& [name, v] : {std::pair{"dirX", fd->dirX}, std::pair{"dirY", fd->dirY}})
        if (!std::isfinite(v)) return fail(at + name + ": not a finite number");
    }
  return true;
}

void LevelBehaviour::DoLevelResponse(std::shared_ptr<LevelInfo> level) {
  if (!level) return;
  // A set-up whose waves cannot be built (beyond the bounds) takes the failed start's way.
  if (std::string why; !CheckSetUp(*level, &why)) return BadSetUp("the battle set-up is refused: " + why);
  // The observer is called before the level is moved into the task, because the move leaves this
  // pointer empty.
  if (observers().levelAccepted) observers().levelAccepted(level);
  // A set-up that ends in its first step (one arriving while a level is set up) leaves the
  // running task's handle alone.
  plat::RoutineRef task = StartRoutine("DoLevelResponse", DoLevelResponseTask(std::move(level)));
  if (task.Running()) setUpTask = task;
}

// Runs over several frames: it prepares the record, gathers asset names, waits for the cache,
// builds scene and waves, lets one frame end, then announces the field. The level is taken by
// value so that the coroutine keeps it alive across its waits.
plat::Routine LevelBehaviour::DoLevelResponseTask(std::shared_ptr<LevelInfo> level) {
  // A set-up that fails while it is built (whatever throws) takes the failed start's way rather
  // than leaving the loading screen up with no battle.
  try {
    // From here on level->map is never null, so the later steps use it without a check.
    if (!level->map) level->map = std::make_shared<MapInfo>();
    // The review build's own campaign scene.
    if (SysDelegate::showAuditWindow && SysDelegate::showAuditWindow() && level->mode == static_cast<int32_t>(Mode::PVE))
      if (ResourceManager* rm = ResourceManager::instance()) {
        const auto& config = rm->LoadConfig();
        auto it = config.find(kAuditSceneKey);
        if (it != config.end() && !it->second.ToString().empty()) level->map->name = it->second.ToString();
      }
    if (ResourceUpdateManager* up = ResourceUpdateManager::instance()) up->SetCanDown(false);
    ResManager::bInFight = true;
    bStartLoad = false;
    // A set-up arriving while another holds the flag ends here, before ClearState and the battle's
    // own fields are touched.
    if (leveling) co_return;
    leveling = true;
    // The battle times itself from here (battle_time): it plays out the same whatever the engine
    // ran before it.
    plat::Engine::Current().clock().Mark();
    if (InitBehaviour* init = InitBehaviour::instance()) init->ShowMode(false);
    ClearState();
    mode = static_cast<Mode>(level->mode);
    specId = level->specId;
    for (auto* flocks : {&level->playerFlockData, &level->enemyFlockData})
      for (const auto& fd : *flocks)
        if (fd) FlockDataOps::PreExcute(*fd);
    // The mode decides the road width and overwrites the record's value; roadMaxX and the waves'
    // width are both taken from it later.
    level->map->roadWidth = static_cast<int32_t>(RoadWidthOf(mode));
    // The warriors are patched before the world boss's changes: the patch leaves skills alone, so the order does not change the result, and
    // the world boss's own changes are made on a copy that the battle keeps, so that a record
    // started again gathers no further skills.
    for (auto* defs : {&level->playerWarrior, &level->enemyWarrior})
      for (const auto& wd : *defs)
        if (wd) PatchData(*wd);
    if (mode == Mode::PVE_WORLDBOSS) {
      // From this line level means the copy, so levelInfo and every later step see the changed
      // waves. The clone comes after the map, width and patches are filled in, so it carries them
      // too.
      level = plat::proto::Clone(*level);
      if (!level->playerFlockData.empty() && level->playerFlockData.front()) level->playerFlockData.front()->posY = -10;
      for (const auto& fd : level->enemyFlockData)
        if (fd) {
          fd->typeId = FlockData::TYPE_CONTI_SIMPLE;
          fd->fightMode = static_cast<int32_t>(FightMode::Passive);
        }
      for (const auto& wd : level->enemyWarrior)
        if (wd) {
          auto skill = std::make_shared<SkillData>();
          skill->triggerType = 5;
          skill->enbuffs = {1, 40, -49408, -1000};
          skill->name = "4";
          // The skill is added before the assets are gathered, so its buff effects are collected
          // with the others. It goes to the end, which leaves the existing skills at their
          // positions.
          wd->skill.push_back(std::move(skill));
        }
    }
    levelInfo = level;
    // The generator is seeded from the record, so the same record starts the same random sequence.
    randGenerator = XSRandom(level->randomSeed);
    levelGroupName = kFightResources;
    std::vector<std::string> assets;
    SceneInfo sceneInfo;
    // A scene still alive from an earlier field is used again: its assets are not gathered,
    // sceneInfo stays empty and LoadScene is not called.
    const bool sceneKept = scene.get() != nullptr;
    if (!sceneKept) sceneInfo = PrepareResOfScene(*level, assets);
    for (auto* defs : {&level->playerWarrior, &level->enemyWarrior})
      for (const auto& wd : *defs)
        if (wd) PrepareResourceName(*wd, assets);
    if (level->playerWiseSkill) prepareSkillBufRes(level->playerWiseSkill->skill, assets);
    if (level->enemyWiseSkill) prepareSkillBufRes(level->enemyWiseSkill->skill, assets);
    for (auto* defs : {&level->playerWarrior, &level->enemyWarrior})
      for (const auto& wd : *defs)
        if (wd) prepareSkillBufRes(wd->skill, assets);
    if (BattleDelegate::prepareSpecialRes) BattleDelegate::prepareSpecialRes(assets);
    if (level->playerWiseSkill) PrepareSkills(kPlayerWise, level->playerWiseSkill->skill, assets);
    if (level->enemyWiseSkill) PrepareSkills(kEnemyWise, level->enemyWiseSkill->skill, assets);
    // The preview's original skills under its general's name (their buff effects too, for the
    // swaps of the show).
    if (mode == Mode::PVE_SHOWSKILL && level->oriSkill && !level->playerWarrior.empty() &&
        level->playerWarrior.front()) {
      PrepareSkills(level->playerWarrior.front()->warriorName, *level->oriSkill, assets);
      prepareSkillBufRes(*level->oriSkill, assets);
    }
    if (specId == 5)
      for (const std::string& n : Spec5Assets()) AddOnce(assets, n);
    if (specId == 4) AddOnce(assets, "job10_bow1");
    if (specId == 1) {
      AddOnce(assets, "fx_scene_dlzd_JY2_nlq");
      AddOnce(assets, "sound_baozha");
      // The trigger values are written into the record's own skills. playerData shares those
      // definitions through its pointers, so it sees the new values.
      for (const auto& wd : level->playerWarrior)
        if (wd) PatchPrologueTrigger(*wd);
    }
    // Null definitions are copied as well, because the waves name warriors by index and leaving
    // one out would shift all that follow.
    for (const auto& wd : level->playerWarrior) playerData.push_back(wd);
    for (const auto& wd : level->enemyWarrior) enemyData.push_back(wd);
    bStartLoad = true;
    bool loaded = false;
    if (ObjectCache* cache = ObjectCache::instance()) {
      // The skill preview gets a callback of its own, so its progress does not reach
      // onBattleLoading.
      ObjectCache::Progress progress = mode == Mode::PVE_SHOWSKILL ? ObjectCache::Progress(&LevelBehaviour::NullLoading)
                                                                   : ObjectCache::Progress([](float p) {
                                                                       if (SysDelegate::onBattleLoading)
                                                                         SysDelegate::onBattleLoading(p);
                                                                     });
      // The callback sets a local through a reference; that works across frames because the
      // coroutine's frame, not a call stack, holds loaded. The loop below polls it once a frame,
      // and does not wait at all if it is already set.
      cache->CacheAssets(false, kFightResources, std::move(progress), [&loaded] { loaded = true; }, assets);
    } else {
      plat::EngineLog::Error("LevelBehaviour: no asset cache; the battle's assets are not cached", this);
      // Without a cache the wait is skipped and the set-up goes on; LoadScene then returns a
      // parent with no pieces under it.
      loaded = true;
    }
    while (!loaded) co_yield plat::NextFrame();
    if (!sceneKept) scene = plat::LiveRef<plat::SceneObject>(LoadScene(sceneInfo));
    // A length below 1 means a road with practically no end: 0 becomes 1e8, while 120 stays 120.
    roadLength = level->map->roadLength < 1 ? 1e8f : static_cast<float>(level->map->roadLength);
    // The road reaches half its width to either side of the middle, so a width of 9 gives 4.5.
    roadMaxX = static_cast<float>(level->map->roadWidth) * 0.5f;
    originYOffset = level->map->originYOffset;
    PreCache(*level);
    const float width = static_cast<float>(level->map->roadWidth);
    auto buildSide = [&](const std::vector<std::shared_ptr<FlockData>>& datas, CampType camp,
                         std::vector<std::shared_ptr<FlockBase>>& flocks) {
      for (const auto& fd : datas)
        if (fd)
          if (auto flock = FlockFactory::CreateFlock(*fd, width, camp)) flocks.push_back(std::move(flock));
      // The waves are stored last first: A, B, C become C, B, A, so the first wave is at the back
      // of the vector. The whole vector is reversed, so it must be empty when buildSide is called.
      std::reverse(flocks.begin(), flocks.end());
    };
    buildSide(level->playerFlockData, CampType::Red, playerFlock);
    ProduceSoldier(playerFlock, false);
    if (mode == Mode::PVE_DEF)
      for (const auto& fd : level->enemyFlockData)
        if (fd)
          FlockDataOps::ForeachWarrior(*fd, [this](int32_t i) {
            // Counts appearances, not definitions: an attacker named three times in the waves adds
            // 3. Indexes out of range and null definitions are ignored.
            if (i >= 0 && static_cast<size_t>(i) < enemyData.size() && enemyData[static_cast<size_t>(i)] &&
                WarriorData::IsCastleAttacker(enemyData[static_cast<size_t>(i)]->flag))
              ++enemyCastleAttackerCnt;
          });
    buildSide(level->enemyFlockData, CampType::Black, enemyFlock);
    // Counts the waves actually created, so null entries and waves the factory did not make are
    // left out. It is taken before any enemy is produced.
    totalEnemyFlockCnt = static_cast<int32_t>(enemyFlock.size());
    ProduceSoldier(enemyFlock, false);
    // The enemies' first pose is computed before culling applies.
    auto cullEnemies = [this](plat::AnimationCulling culling) {
      for (const auto& ref : activeEnemy)
        if (Soldier* s = ref.get())
          if (auto* ani = s->sceneObject()->GetComponent<plat::LegacyAnimation>()) ani->cullingType = culling;
    };
    cullEnemies(plat::AnimationCulling::AlwaysAnimate);
    co_yield plat::WaitEndOfFrame();
    cullEnemies(plat::AnimationCulling::BasedOnRenderers);
    // The observer hears of the camera call whether or not a BattleCamera exists.
    if (observers().cameraCalled)
      observers().cameraCalled(CameraCall{"BattleCamera.Setup:" + level->map->camTheme,
                                          plat::LiveRef<plat::SceneObject>(),
                                          static_cast<float>(static_cast<int32_t>(mode)), 0});
    if (BattleCamera* bc = BattleCamera::instance()) {
      bc->ClearStates();
      bc->Init(mode, level->map->camTheme);
    }
    // The script task of a scripted level, a new one for each field.
    if (specId > 0) {
      // The old script is stopped first, so that two scripts never drive the same field.
      if (specDeamon.Running()) StopRoutine(specDeamon);
      specDeamon = StartRoutine("DoSpecDeamon", specId == 5 ? DoXzDeamon() : DoSpecDeamon());
    }
    if (level->playerWiseSkill) CreateWise(*level->playerWiseSkill, CampType::Red);
    if (level->enemyWiseSkill) CreateWise(*level->enemyWiseSkill, CampType::Black);
    LocalUtils::Utils::RequireGC();
    plat::ValueArray units;
    for (const auto& s : player) units.emplace_back(s);
    // Receivers may keep the start action longer than the director lives. The live reference turns
    // a late call into nothing, where a captured this would dangle.
    plat::LiveRef<LevelBehaviour> self(this);
    plat::Value start = BoxedAction::Make([self] {
      if (LevelBehaviour* d = self.get()) d->StartBattle();
    });
    // The battle does not start here: receivers get the player's units, the start action and the
    // level, in that order, and StartBattle runs when one of them invokes the action.
    if (auto* bus = MsgCenter::instance())
      bus->Broadcast(MsgDef::Notify_LevelLoaded, plat::Value(plat::ValueArray{plat::Value(std::move(units)), start,
                                                                              plat::Value(levelInfo)}));
  } catch (const std::exception& e) {
    BadSetUp(std::string("the battle set-up could not be built (") + e.what() + ")");
  }
}
