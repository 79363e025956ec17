// Which unit events become combat texts (target kind x battle mode x graphics switch x text kind),
// and the style table read from the sample content's "hudInfo".
#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "core/QualityManager.h"

namespace {

using Type = FightHUDInfoType;

class FightHUDFilter : public HudTest {};

TEST_F(FightHUDFilter, BossesAndTheSkillShowSeeEveryTextOthersNoBuffsAndNothingWithTheSwitchOff) {
  Soldier* boss = Unit("guanyu", Camp::Red, {0, 0});
  Soldier* plain = Unit("soldier_daobing", Camp::Black, {2, 4});
  ASSERT_TRUE(boss && plain);
  ASSERT_TRUE(boss->IsBoss());
  ASSERT_FALSE(plain->IsBoss());
  const Type kinds[] = {Type::Miss,   Type::Hit,    Type::CritHit, Type::HealHp,
                        Type::BiteHp, Type::Enbuff, Type::Debuff,  Type::Interupted};
  for (Soldier* target : {boss, plain})
    for (Mode mode : {Mode::PVE, Mode::PVE_SHOWSKILL})
      for (int level : {0, 1})
        for (Type kind : kinds) {
          testing_support::BattleContent::Quality(level);
          director->mode = mode;
          const bool switchOn = level == 1;
          const bool buff = kind == Type::Enbuff || kind == Type::Debuff;
          const bool want = target == boss || mode == Mode::PVE_SHOWSKILL || (!buff && switchOn);
          SCOPED_TRACE(testing::Message() << (target == boss ? "boss" : "ordinary") << " mode "
                                          << static_cast<int>(mode) << " switch " << switchOn << " kind "
                                          << static_cast<int>(kind));
          ASSERT_EQ(QualityManager::HudText(), switchOn);
          NimblyHUDText* e = Emitter(target);
          e->NimblyClearQueue();
          GlobalDelegate::showFightHUDText(target, true, kind, 1);
          EXPECT_EQ(e->waitQueue.size(), want ? 1u : 0u);
        }
}

TEST_F(FightHUDFilter, TheStyleTableGivesEachCampItsRowsAndAMissingRowDropsOnlyTheText) {
  // 16 rows: every kind for both camps; the red camp's hits rise, the black camp's arc
  EXPECT_EQ(info->redInfo.size(), 8u);
  EXPECT_EQ(info->blackInfo.size(), 8u);
  ASSERT_TRUE(info->Find(0, Type::Hit) && info->Find(1, Type::Hit));
  EXPECT_EQ(info->Find(0, Type::Hit)->track, FightHUDTrackType::Up);
  EXPECT_EQ(info->Find(1, Type::Hit)->track, FightHUDTrackType::Parabola);
  const FightHUDInfo::NimblyInfoRec* crit = info->Find(0, Type::CritHit);
  ASSERT_TRUE(crit);
  EXPECT_EQ(crit->ToString(),
            "type CritHit\ntrack Up\ntextTemp hud_crithit\nzoom True\nfontName font_battle\neffect Outline\n"
            "bottomColor RGBA(1.000, 0.478, 0.000, 1.000)\ntopColor RGBA(1.000, 0.941, 0.290, 1.000)\n"
            "shadowColor RGBA(0.431, 0.102, 0.000, 1.000)\n");

  // without the black camp's hit row the black unit's hit shows nothing, and nothing breaks
  Soldier* plain = Unit("soldier_daobing", Camp::Black, {2, 4});
  ASSERT_TRUE(plain);
  info->blackIndex.erase(Type::Hit);
  GlobalDelegate::showFightHUDText(plain, false, Type::Hit, 10);
  EXPECT_TRUE(Emitter(plain)->waitQueue.empty());
  EXPECT_TRUE(log().Contains("hudInfo has no row for camp 1"));
  GlobalDelegate::showFightHUDText(plain, false, Type::Miss, 0);
  EXPECT_EQ(Emitter(plain)->waitQueue.size(), 1u);
}

}  // namespace
