// A city defence fight in its battle window: the fight started from the city-defence window through
// the real launcher plays as a Pve battle in "ui_win_shouchengbattle" and logs the player's units;
// the auto-release switch follows the fight's permission and the player's stored preference, shared
// with the other battles under "autoRelease".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CityDefenceFixture.h"
#include "battle/BattleCamera.h"
#include "core/LocalPlayerData.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/timed/TimedSteps.h"
#include "modes/timed/shouchengNimblyUIManager.h"
#include "modes/timed/shouchengbattleNimblyUIManager.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Sprite.h"
#include "records/BattleStarts.h"
#include "ui/UI3DFX.h"

namespace {

using V = plat::Value;
using Battle = shouchengbattleNimblyUIManager;

class CityDefenceBattle : public CityDefenceTest {
 protected:
  void SetUp() override {
    CityDefenceTest::SetUp();
    shouchengNimblyUIManager::isSend() = true;
    LocalPlayerData::DeleteKey(Battle::autoReleaseKey);
  }
  void TearDown() override {
    LocalPlayerData::DeleteKey(Battle::autoReleaseKey);
    CityDefenceTest::TearDown();
  }
  // The launcher opened with the city defence's start request and the permission.
  bool Launch(bool allowAutoRelease) {
    if (!Ready()) return false;
    auto req = std::make_shared<TiaozhanShouchengData>();
    req->playerId = Holder()->NimblyPlayerInfo()->playerId;
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), "ui_win_BattleTemp", plat::ValueArray{V(req), V(allowAutoRelease)},
                         true, nullptr);
    return BattlePlaysIn(Battle::kWindowName);
  }
  Battle* BattleWindow() const { return Window<Battle>(); }
  static std::string Caption(const Battle* w) { return w && w->autoReleaseTex.get() ? w->autoReleaseTex->spriteName() : "?"; }
};

TEST_F(CityDefenceBattle, TheFightFromTheWindowPlaysAsAPveBattleAndLogsThePlayersUnits) {
  plat::LogCapture log;
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(ChangeTo(shouchengNimblyUIManager::kWindowName));
  ASSERT_TRUE(Idle());
  Tap(Path(shouchengNimblyUIManager::kWindowName, "ShouchengtiaozhanBtn"));
  ASSERT_TRUE(BattlePlaysIn(Battle::kWindowName));
  EXPECT_EQ(Sent("enterDefenceCityFight"), 1u);
  Battle* w = BattleWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->currentBattleType, NimblyBattleType::Pve);
  EXPECT_TRUE(w->canAutoRelease) << "the city-defence window allows auto-release";
  EXPECT_TRUE(Shown(Path(Battle::kWindowName, "autoRelease")));
  EXPECT_EQ(Caption(w), Battle::kCaptionOff) << "nothing stored: off";
  const auto own = Units(director->player);
  ASSERT_FALSE(own.empty());
  for (Soldier* s : own) EXPECT_TRUE(log.Contains(std::string(Battle::kPersonLog) + s->sceneObject()->name())) << s->sceneObject()->name();
  EXPECT_EQ(log.Count(Battle::kPersonLog), own.size()) << "only the player's side is logged";
  // The sample server puts the three defending generals first.
  const auto defence = city.Defence();
  for (const auto& g : defence->guanQiaWuJiangList)
    EXPECT_TRUE(log.Contains(std::string(Battle::kPersonLog) + g->nickName)) << g->nickName;
}

TEST_F(CityDefenceBattle, TheAutoReleaseSwitchFollowsThePermissionAndTheStoredPreference) {
  struct Case {
    const char* what;
    bool allowed;
    bool stored;
    bool on;           // the switch once shown
    bool storedAfter;  // the preference after one click
    const char* toast;
  } const cases[] = {
      {"allowed, stored on", true, true, true, false, ""},
      {"allowed, stored off", true, false, false, true, ""},
      {"not allowed: off whatever is stored, a click refuses", false, true, false, true, "L(autoreleasethreestar)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalPlayerData::SetBool(Battle::autoReleaseKey, c.stored);
    ASSERT_TRUE(Launch(c.allowed));
    Battle* w = BattleWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->canAutoRelease, c.allowed);
    EXPECT_EQ(Caption(w), c.on ? Battle::kCaptionOn : Battle::kCaptionOff);
    if (c.allowed && !c.on) {
      EXPECT_TRUE(StepUntil([&] { return timed_detail::FxOn(w->canRealeaseFx.get()); }, 300));
    } else {
      EXPECT_FALSE(timed_detail::FxOn(w->canRealeaseFx.get()));
    }
    ClearToast();
    Tap(Path(Battle::kWindowName, "autoRelease"));
    EXPECT_EQ(LocalPlayerData::GetBool(Battle::autoReleaseKey, false), c.storedAfter);
    if (*c.toast) {
      EXPECT_EQ(NextToast(), c.toast);
      EXPECT_EQ(Caption(w), Battle::kCaptionOff);
    } else {
      EXPECT_EQ(Caption(w), c.storedAfter ? Battle::kCaptionOn : Battle::kCaptionOff);
      // The switch stands in the preference the other battles read.
      EXPECT_EQ(LocalPlayerData::GetBool("autoRelease", !c.storedAfter), c.storedAfter);
    }
    // Leave the battle as its result window does: the battle cleared, the camera closed.
    if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, V());
    if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
    ASSERT_TRUE(ShowMain());
  }
}

}  // namespace
