// The general-definition cache over the packed sample content: the enciphered typed file
// "allWarrior" cached at start-up and read through MyPBFileHelper, the lookups, a missing file, and
// the ready-made definitions.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/DefinitionPatch.h"
#include "battle/SkillEntries.h"
#include "battle/WarriorCache.h"
#include "core/RangeBox2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/io/Paths.h"
#include "records/BattleUnit.h"
#include "resources/MyPBFileHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace {

class WarriorCacheTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    plat::Paths::SetPersistentDataPath(testing_support::ContentDataDir());
    ResManager::ResetFlags();
  }
  void TearDown() override {
    EngineTest::TearDown();
    ResManager::ResetFlags();
    plat::Paths::Reset();
  }
  // The bundle manager and the asset cache on the sample content, with its local resources cached.
  void StartWithLocalResources() {
    auto* res = plat::SceneObject::Create("ResManager")->AddComponent<ResManager>();
    cache = plat::SceneObject::Create("ObjectCache")->AddComponent<ObjectCache>();
    res->StartRoutine("Init", res->Init());
    ASSERT_TRUE(engine().driver().RunUntil([&] { return res->Initialized; }, 100));
    bool cached = false;
    cache->CacheAssets(true, "LocalConf", nullptr, [&] { cached = true; }, res->GetLocalResourcesList());
    ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
  }
  ObjectCache* cache = nullptr;
};

TEST_F(WarriorCacheTest, TheSampleDefinitionsAnswerByName) {
  ASSERT_NO_FATAL_FAILURE(StartWithLocalResources());
  ASSERT_TRUE(cache->SharedTextAsset("allWarrior"));
  // Enciphered: read plain it does not decode as the record.
  EXPECT_FALSE(MyPBFileHelper::ReadPb<WarriorDataDict>("allWarrior", false));

  const WarriorCache warriors = WarriorCache::Build();
  EXPECT_EQ(warriors.definitions().size(), 6u);
  auto guanyu = warriors.GetWarriorData("guanyu");
  ASSERT_TRUE(guanyu);
  EXPECT_EQ(warriors.GetMaxGrade("guanyu"), 3);
  EXPECT_EQ(warriors.GetMaxGrade("soldier_daobing"), 0);
  EXPECT_EQ(warriors.GetMaxGrade("nobody"), -1);
  EXPECT_EQ(warriors.GetWarriorData("nobody"), nullptr);
  EXPECT_EQ(warriors.GetWarriorData("guanyu"), guanyu) << "the cached definition itself";

  // The kinds the later battles rely on: a melee and a ranged general, a boss, a summon, two soldiers.
  int melee = 0, ranged = 0, bosses = 0, summons = 0, soldiers = 0;
  for (const auto& [name, wd] : warriors.definitions()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(wd);
    EXPECT_EQ(wd->warriorName, name);
    if (WarriorData::IsWujiang(wd->flag)) ++(wd->rangeSpeed1 > 0 ? ranged : melee);
    if (WarriorData::IsMainBoss(wd->flag)) ++bosses;
    if (WarriorData::IsSummon(wd->flag)) ++summons;
    if (wd->flag == 0) ++soldiers;
    // Every skill's entries are whole, and every box builds its shape.
    for (const auto& skill : wd->skill) {
      ASSERT_TRUE(skill);
      EXPECT_EQ(skill->enbuffs.size() % SkillEntries::EntrySize(*skill, SkillEntryList::Enbuffs), 0u) << skill->name;
      EXPECT_EQ(skill->debuffs.size() % SkillEntries::EntrySize(*skill, SkillEntryList::Debuffs), 0u) << skill->name;
      if (skill->paramBoxData) { EXPECT_TRUE(skill->paramBoxData->CreateRangeBox()) << skill->name; }
    }
    EXPECT_TRUE(wd->mainSkillId < static_cast<int32_t>(wd->skill.size())) << "main skill in range";
  }
  EXPECT_EQ(melee, 1);
  EXPECT_EQ(ranged, 1);
  EXPECT_EQ(bosses, 1);
  EXPECT_EQ(summons, 1);
  EXPECT_EQ(soldiers, 2);
  // The summon belongs to the general's skill by name.
  ASSERT_FALSE(guanyu->skill.empty());
  EXPECT_TRUE(warriors.GetWarriorData("zhaohuan_" + guanyu->skill[0]->name));

  // The sample leaves the fight factors to the patch, which then computes sensible fractions.
  WarriorData patched(*guanyu);
  EXPECT_EQ(patched.data.DEF_FACTOR, 0.0f);
  DefinitionPatch::PatchData(patched);
  const auto fight = FightData::Compute(patched.data);
  EXPECT_GT(fight->phyDefPercent(), 0.15f);
  EXPECT_LT(fight->phyDefPercent(), 1.0f);
  EXPECT_EQ(guanyu->data.DEF_FACTOR, 0.0f) << "the cached definition is left alone";
}

TEST_F(WarriorCacheTest, WithoutTheFileTheCacheIsEmpty) {
  // No asset cache at all, then a cache that does not hold the file.
  EXPECT_TRUE(WarriorDataDict::GenWarriorDataCache().empty());
  plat::SceneObject::Create("ObjectCache")->AddComponent<ObjectCache>();
  const WarriorCache warriors = WarriorCache::Build();
  EXPECT_TRUE(warriors.definitions().empty());
  EXPECT_EQ(warriors.GetWarriorData("guanyu"), nullptr);
  EXPECT_EQ(warriors.GetMaxGrade("guanyu"), -1);
  EXPECT_TRUE(log().Contains("从allWarrior读取Pb失败"));
}

TEST(WarriorCacheDict, TheFirstOfARepeatedNameWins) {
  WarriorDataDict dict;
  for (int32_t grade : {1, 2, 3}) {
    auto wd = std::make_shared<WarriorData>();
    wd->warriorName = grade == 2 ? "b" : "a";
    wd->maxGrade = grade;
    dict.wdData.push_back(wd);
  }
  dict.wdData.push_back(nullptr);
  const WarriorCache warriors(WarriorDataDict::GenWarriorDataCache(dict));
  EXPECT_EQ(warriors.definitions().size(), 2u);
  EXPECT_EQ(warriors.GetMaxGrade("a"), 1);
  EXPECT_EQ(warriors.GetMaxGrade("b"), 2);
  EXPECT_FALSE(dict.ReIndex()) << "while the index refuses it";
}

TEST(WarriorCacheDefaults, ReadyMadeDefinitionsAreAMeleeAndARangedUnitWithWorkingSkills) {
  auto melee = WarriorData::CreateDefaultMelee("m", "slash", "sword");
  auto ranged = WarriorData::CreateDefaultRange("r", "volley", "bow");
  for (const auto& wd : {melee, ranged}) {
    SCOPED_TRACE(wd->warriorName);
    EXPECT_TRUE(wd->hasRightHandWeapon);
    EXPECT_FALSE(wd->hasLeftHandWeapon);
    EXPECT_EQ(wd->mainSkillId, -1);
    EXPECT_EQ(wd->data.life, 100);
    ASSERT_EQ(wd->skill.size(), 1u);
    const SkillData& s = *wd->skill[0];
    EXPECT_EQ(s.scopeType, SkillData::SCOPE_PARAM_BOX_LOCAL);
    EXPECT_EQ(s.triggerType, SkillData::TRIGGER_TIME);
    EXPECT_EQ(s.prepareSec, 1.0f);
    ASSERT_TRUE(s.paramBoxData);
    EXPECT_TRUE(s.paramBoxData->CreateRangeBox());
  }
  EXPECT_EQ(melee->rightHandWeapon.weaponName, "sword");
  EXPECT_EQ(melee->skill[0]->name, "slash");
  EXPECT_EQ(melee->rangeSpeed1, 0.0f);
  EXPECT_EQ(melee->skill[0]->lockType, SkillData::LOCK_NONE);
  EXPECT_EQ(melee->skill[0]->paramBoxData->type, ParamBoxData::TYPE_SECTOR);
  EXPECT_EQ(melee->skill[0]->paramBoxData->param, (std::vector<float>{90, 0, 4}));
  EXPECT_GT(ranged->rangeSpeed1, 0.0f);
  EXPECT_EQ(ranged->data.attackInterval, 1.5f);
  EXPECT_EQ(ranged->skill[0]->lockType, 0);
  EXPECT_EQ(ranged->skill[0]->paramBoxData->type, ParamBoxData::TYPE_CIRCLE);
  // The patch makes the ranged one ranged in its rage gain too.
  DefinitionPatch::PatchData(*ranged);
  DefinitionPatch::PatchData(*melee);
  EXPECT_EQ(ranged->data.qiDamFactor, FightData::INI_QI_DAM_FACTOR_RANGE);
  EXPECT_EQ(melee->data.qiDamFactor, FightData::INI_QI_DAM_FACTOR_MELEE);
}

}  // namespace
