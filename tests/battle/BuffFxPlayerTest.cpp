// The buff body effects on a general of the sample content: the rows of "skill_buff_res", the
// effects played by the real effect player under the unit's bones, and their turns in simulated
// time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/BuffFxPlayer.h"
#include "battle/SoldierBuffs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace {

class BuffFxPlayer : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    if (HasFatalFailure()) return;
    unit = Make("guanyu", Camp::Red);
    ASSERT_TRUE(unit && unit->buff && unit->buff->bufFx);
    fx = unit->buff->bufFx.get();
  }
  // The live effects ("fx_...") directly under the object.
  static std::vector<std::string> Effects(const plat::SceneObject* o) {
    std::vector<std::string> out;
    if (o)
      for (plat::SceneObject* c : o->children())
        if (!c->destroyPending() && c->activeSelf() && c->name().rfind("fx_", 0) == 0) out.push_back(c->name());
    return out;
  }
  static double Now() { return plat::Engine::Current().clock().timeD(); }

  Soldier* unit = nullptr;
  ::BuffFxPlayer* fx = nullptr;
};

TEST_F(BuffFxPlayer, ThreeBuffsAtTheChestTakeTurnsOfOneAndAHalfSecondsAndTheLastOneLeftPlaysOn) {
  using Ids = SkillData::BuffIds;
  plat::SceneObject* chest = unit->Chest();
  ASSERT_TRUE(chest);
  fx->Play(Ids::incAtk);
  fx->Play(Ids::incPhyDef);
  fx->Play(Ids::incMagDef);  // the newest takes the position at once
  Step(2);
  EXPECT_EQ(Effects(chest), std::vector<std::string>{"fx_buff_mdef"});
  EXPECT_EQ(fx->playList[::BuffFxPlayer::POS_CHEST]->activeCnt, 3);

  // The turns: who plays, and when each one took over.
  std::vector<std::string> order;
  std::vector<double> at;
  std::string last = "fx_buff_mdef";
  const double start = Now();
  while (Now() - start < 6.2) {
    Step();
    std::vector<std::string> now = Effects(chest);
    ASSERT_EQ(now.size(), 1u);
    if (now[0] != last) {
      order.push_back(now[0]);
      at.push_back(Now());
      last = now[0];
    }
  }
  // The table is read from id 51 down, so the chest's list is 2, 1, 0: after 2 comes 1, then 0, then 2.
  EXPECT_EQ(order, (std::vector<std::string>{"fx_buff_def", "fx_buff_atk", "fx_buff_mdef", "fx_buff_def"}));
  for (size_t i = 1; i < at.size(); ++i) { EXPECT_NEAR(at[i] - at[i - 1], 1.5, 1.5 / 30) << i; }

  // Two of them stop: the one left plays without end, also when the one stopped was playing.
  fx->Stop(Ids::incAtk);
  fx->Stop(Ids::incPhyDef);
  fx->Stop(Ids::incPhyDef);  // stopping an inactive buff changes nothing
  EXPECT_EQ(fx->playList[::BuffFxPlayer::POS_CHEST]->activeCnt, 1);
  Step(2);
  EXPECT_EQ(Effects(chest), std::vector<std::string>{"fx_buff_mdef"});
  plat::LiveRef<plat::SceneObject> effect(chest->Find("fx_buff_mdef"));
  for (int i = 0; i < 150; ++i) Step();
  EXPECT_EQ(Effects(chest), std::vector<std::string>{"fx_buff_mdef"});
  EXPECT_TRUE(effect) << "the same effect, never restarted";

  fx->StopAll();
  Step(2);
  EXPECT_TRUE(Effects(chest).empty());
}

TEST_F(BuffFxPlayer, EachPositionHasItsPivotsPlaceAndTurnAndBuffsWithoutOneShowNothing) {
  using Ids = SkillData::BuffIds;
  fx->Play(Ids::stun);      // head
  fx->Play(Ids::incMoveSpeed);  // foot: the unit's own object
  fx->Play(Ids::incHit);    // both hands
  Step(2);
  ASSERT_EQ(Effects(unit->Top()), std::vector<std::string>{"fx_buff_stun"});
  plat::SceneObject* head = unit->Top()->Find("fx_buff_stun");
  EXPECT_EQ(head->localPosition(), (plat::Vec3{-0.5f, -0.2f, 0}));
  const plat::Vec3 e = head->localEulerAngles(), want = plat::Quat::Euler(270, 90, 0).EulerAngles();
  EXPECT_NEAR(e.x, want.x, 1e-3);
  EXPECT_NEAR(e.y, want.y, 1e-3);
  EXPECT_NEAR(e.z, want.z, 1e-3);
  EXPECT_EQ(Effects(unit->sceneObject()), std::vector<std::string>{"fx_buff_speed"});
  EXPECT_EQ(Effects(unit->LeftHand()), std::vector<std::string>{"fx_buff_hit"});
  EXPECT_EQ(Effects(unit->RightHand()), std::vector<std::string>{"fx_buff_hit"});
  // The second hand's effect ends with the first.
  fx->Stop(Ids::incHit);
  Step(3);
  EXPECT_TRUE(Effects(unit->LeftHand()).empty());
  EXPECT_TRUE(Effects(unit->RightHand()).empty());

  // A position that is no number, a position outside 0..3, no row, an id outside the pool.
  for (int32_t id : {Ids::hpShield, Ids::magShield, Ids::ctrlShield, 60, -1}) fx->Play(id);
  Step(2);
  for (plat::SceneObject* o : {unit->Top(), unit->Chest(), unit->sceneObject(), unit->LeftHand()})
    for (const std::string& n : Effects(o)) { EXPECT_TRUE(n == "fx_buff_stun" || n == "fx_buff_speed") << n; }
  for (const auto& list : fx->playList) { EXPECT_LE(list->activeCnt, 1); }
}

}  // namespace
