// The gate detail over the gates' window: a gate slot opens its gate; the defenders with their
// carried HP and rage (a loss as large as the life without the fallen flag shows an empty bar and
// no marker), up to four rewards and five defenders, the buttons of another gate that look
// disabled and say why, the fight into the formation window and the reset after a question,
// which shows the answer's copy of the gate.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GuoGuanFixture.h"
#include "modes/challenge/GuoGuanDetailNimblyUIManager.h"
#include "modes/challenge/GuoGuanFormationNimblyUIManager.h"
#include "modes/challenge/NimblyGuoGuanEnemyInfo.h"
#include "modes/challenge/NimblyGuoGuanGuanQia.h"
#include "modes/challenge/NimblyGuoGuanRewardItem.h"
#include "platform/widgets/Sprite.h"

namespace {

using Detail = GuoGuanDetailNimblyUIManager;

class GuoGuanDetail : public GuoGuanTest {
 protected:
  // The detail of gate slot i, opened by tapping the slot.
  Detail* OpenSlot(size_t i) {
    if (!OpenGuoGuan()) return nullptr;
    TapObject(MainWindow()->guanQias[i]->sceneObject());
    return WaitFor(Detail::kWindowName) ? Window<Detail>() : nullptr;
  }
  std::string ButtonSprite(const std::string& name) const {
    plat::SceneObject* o = ui->Find(Path(Detail::kWindowName, name));
    auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : std::string();
  }
};

TEST_F(GuoGuanDetail, TheCurrentGateShowsItsDefendersAndRewardsAndFightsThroughTheFormationWindow) {
  ShapeGuoGuan([](sample::GuoGuanState& s) {
    auto& enemies = s.info->normal->guanQias[2]->enemies;
    enemies[0]->bloodLoss = enemies[0]->totalBlood / 4;
    enemies[0]->anger = 50;
    enemies[1]->bloodLoss = enemies[1]->totalBlood;  // all lost, yet not marked fallen
    enemies[2]->isDead = true;
    enemies[2]->anger = 80;
    enemies.resize(3);
  });
  Detail* d = OpenSlot(2);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->current, 2);
  EXPECT_EQ(Label(Detail::kWindowName, "title"), "Yangping Pass");
  EXPECT_EQ(ButtonSprite("TiaoZhan"), Detail::kEnabledLook);
  EXPECT_EQ(ButtonSprite("Reset"), Detail::kEnabledLook);
  struct Case {
    size_t slot;
    bool hpShown, deadShown;
    float hp, rage;
  };
  for (const Case& c : {Case{0, true, false, 0.75f, 0.5f}, Case{1, true, false, 0, 0}, Case{2, true, true, 0, 0},
                        Case{3, false, false, -1, -1}, Case{4, false, false, -1, -1}}) {
    SCOPED_TRACE(c.slot);
    NimblyGuoGuanEnemyInfo* e = d->enemies[c.slot].get();
    EXPECT_EQ(e->hpRoot->activeSelf(), c.hpShown);
    EXPECT_EQ(e->deadMark->activeSelf(), c.deadShown);
    if (c.hp >= 0) {
      EXPECT_FLOAT_EQ(e->hpSlider->value(), c.hp);
      EXPECT_FLOAT_EQ(e->rageSlider->value(), c.rage);
    } else {
      EXPECT_EQ(e->nameLabel->text(), "");
    }
  }
  // Six rewards on the gate: the first four.
  for (size_t i = 0; i < 4; ++i) EXPECT_NE(d->rewards[i]->drop, nullptr) << i;
  EXPECT_EQ(d->rewards[3]->drop->itemName, "[material]");

  Tap(Path(Detail::kWindowName, "TiaoZhan"));
  ASSERT_TRUE(WaitFor(GuoGuanFormationNimblyUIManager::kWindowName));
  EXPECT_EQ(Window<GuoGuanFormationNimblyUIManager>()->backLevel, 2);
}

TEST_F(GuoGuanDetail, AnotherGateLooksDisabledAndSaysWhy) {
  struct Case {
    size_t slot;
    const char* why;
  };
  for (const Case& c : {Case{1, "L(GuoGuan_before)"}, Case{4, "L(GuoGuan_after)"}}) {
    SCOPED_TRACE(c.slot);
    ASSERT_NE(OpenSlot(c.slot), nullptr);
    EXPECT_EQ(ButtonSprite("TiaoZhan"), Detail::kDisabledLook);
    EXPECT_EQ(ButtonSprite("Reset"), Detail::kDisabledLook);
    for (const char* button : {"TiaoZhan", "Reset"}) {
      warnings.clear();
      alerts.clear();
      Tap(Path(Detail::kWindowName, button));
      ASSERT_EQ(warnings.size(), 1u) << button;
      EXPECT_EQ(warnings[0].title, "L(warning)");
      EXPECT_EQ(warnings[0].content, c.why);
      EXPECT_TRUE(alerts.empty());
      EXPECT_EQ(Current(), Detail::kWindowName);
    }
  }
  EXPECT_TRUE(game.CommandsNamed("ResetGuoGuanInfo").empty());
}

TEST_F(GuoGuanDetail, TheResetShowsTheAnswersCopyOfTheGateAndKeepsTheCurrentGate) {
  ShapeGuoGuan([](sample::GuoGuanState& s) {
    auto& enemies = s.info->normal->guanQias[2]->enemies;
    enemies[0]->isDead = true;
    s.info->normal->deadWuJs = {"wujiang_sample_0"};
  });
  Detail* d = OpenSlot(2);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->enemies[0]->deadMark->activeSelf());
  const auto shown = d->guanQiaInfo;
  Tap(Path(Detail::kWindowName, "Reset"));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "L(Hint)");
  EXPECT_EQ(alerts[0].content, "L(GuoGuan_resetHint)");
  ClickAlert(true);
  ASSERT_TRUE(StepUntil([&] { return !d->enemies[0]->deadMark->activeSelf(); }));
  auto sent = LastSent<ResetGuoGuanGuanQiaReq>("ResetGuoGuanInfo");
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->current, 2);
  EXPECT_EQ(d->current, 2);
  EXPECT_EQ(d->guanQiaInfo, shown) << "the shown gate took the answer's copy";
  EXPECT_FALSE(shown->enemies[0]->isDead);
  EXPECT_TRUE(Stored().normal->deadWuJs.empty()) << "the stored progress took the answer";
  EXPECT_EQ(d->info, Stored().normal);
}

}  // namespace
