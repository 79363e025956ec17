// The event stage popup over the event stage window: its title, fight value and the formation's
// head cells, and its two fights, which reach the battle launcher only because the popup (and the
// formation window) close before the line-up is broadcast to the event stage window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventStageFixture.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "generals/WuJiangItem.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

namespace {

// Drives the stage popup from a click on an event stage to the record the battle launcher
// receives. SetUp shapes the event, and OpenPopup then opens the windows and clicks the second
// stage. The fight tests listen to the broadcast in between, then compare its payload, kept in
// heard, with the launcher's record. Listening has to start before the fight is tapped and end
// once the launcher is up.
class EventStagePopupTest : public EventStageTest {
 protected:
  void SetUp() override {
    EventStageTest::SetUp();
    const std::string g = "wujiang_sample_0";
    event.generals = {g};
    // Stage 1 is passed and names 2 as its next, which leaves stage 2 open to a fight although it
    // is not passed itself. A next id of 0 ends the chain.
    event.stages[g] = {Stage(g, 1, 2, true), Stage(g, 2, 0, false)};
  }
  // Opens the popup of stage 2 (difficulty 2) from the event stage window.
  Popup* OpenPopup() {
    if (!Open() || !OpenEvent()) return nullptr;
    // Must come before the click below, since a fight click is refused for a stage above the
    // player's level.
    Holder()->NimblyPlayerInfo()->Level = 50;
    Window* w = EventWindow();
    w->OnGuanQiaDetail(w->ActivityResp->detail->FindXiaoGuan(2));
    if (!WaitFor(Popup::kWindowName)) {
      // ASSERT macros return void and cannot be used in a function that returns a pointer, so the
      // failure is added by hand and callers check for null.
      ADD_FAILURE() << "the popup did not show: current " << Current();
      return nullptr;
    }
    return StagePopup();
  }
  // Records event 125 as any listener would.
  void Listen() {
    // The target &heard and the name "test" identify the subscription; StopListening builds the
    // same pair with no callback to remove it, so the two calls must agree.
    MsgCenter::instance()->Subscribe(MsgDef::Notify_StartFightClick,
                                     MsgAction::Named(&heard, "test", [this](const plat::Value& v) { heard.push_back(v); }));
  }
  void StopListening() {
    MsgCenter::instance()->Unsubscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(&heard, "test", nullptr));
  }
  // A payload that is no array gives an empty list, so it shows as a failed comparison instead of
  // being read as an array.
  static std::vector<std::string> Texts(const plat::Value& v) {
    std::vector<std::string> out;
    if (v.IsArray())
      for (const plat::Value& e : v.AsArray()) out.push_back(e.AsText());
    return out;
  }
  std::vector<plat::Value> heard;
};

// Three generals in the line-up leave two of the five cells blank, so both kinds of cell are
// covered.
TEST_F(EventStagePopupTest, ShowsTheDifficultyAndTitleTheFightValueAndFiveCells) {
  std::vector<std::string> team;
  adjust = [&team](NimblyMainPBRespExt& r) {
    r.resp->formation->wuJiangs.resize(3);
    team = r.resp->formation->wuJiangs;
  };
  Popup* p = OpenPopup();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(ui->LabelText(PopupPath("title")), "【L(activityPveDifficult_2)】  Sample general 1");
  EXPECT_EQ(ui->LabelText(PopupPath("fight")), std::to_string(Holder()->FormationFight()));
  // Fatal on a wrong size, because the loop below indexes five cells.
  ASSERT_EQ(p->wuJiangs.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    WuJiangItem* cell = p->wuJiangs[i].get();
    ASSERT_NE(cell, nullptr);
    if (i < 3) {
      // The cell shows the general's title from "actor".
      EXPECT_EQ(cell->wujiangName->text(), "Sample general " + std::to_string(i + 1)) << team[i];
    } else {
      EXPECT_EQ(cell->wujiangName->text(), "");
    }
    // Cells 0 to 2 hold generals and hide the blank frame; cells 3 and 4 show it.
    EXPECT_EQ(ShownObj(cell->add.get()), i >= 3) << "the blank frame";
  }
  EXPECT_TRUE(p->onUpdate);
}

TEST_F(EventStagePopupTest, AFightAtOnceClosesThePopupThenTheWindowStartsTheBattle) {
  Popup* p = OpenPopup();
  ASSERT_NE(p, nullptr);
  // A value left as if by an earlier battle; the check for 0 further down then proves that
  // starting this fight resets it.
  battleNimblyUIManager::statics().star = 3;
  Listen();
  TapOn(PopupPath("TiaoZhan"));
  ASSERT_TRUE(WaitFor(kLauncher));
  StopListening();
  EXPECT_EQ(WindowObject(Popup::kWindowName), nullptr);
  const NimblyFormation& f = *Holder()->BattleFormation();
  ASSERT_EQ(heard.size(), 1u);
  // A fight straight from the popup broadcasts two entries, while one from the formation window
  // broadcasts three. The event window has to accept both shapes.
  ASSERT_EQ(heard[0].AsArray().size(), 2u);
  EXPECT_EQ(Texts(heard[0].AsArray()[0]), f.wuJiangs);
  std::shared_ptr<StartActivityPveReq> record = LauncherRecord();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->wuJiangName, "wujiang_sample_0");
  EXPECT_EQ(record->xiaoguanId, 2);
  EXPECT_EQ(record->wuJiangs, f.wuJiangs);
  EXPECT_EQ(record->wiseskillIds, f.wiseSkillIds);
  // The formation's boss is optional, and a formation without one is sent as an empty string.
  EXPECT_EQ(record->bossID, f.bossID.value_or(""));
  EXPECT_EQ(battleNimblyUIManager::statics().star, 0);
  // Counts openings, so a broadcast handled twice would give 2 here.
  EXPECT_EQ(KeptWindow::opens[kLauncher], 1);
  // Started battles destroy the event stage window.
  EXPECT_EQ(WindowObject(Window::kWindowName), nullptr);
}

TEST_F(EventStagePopupTest, AFightFromTheFormationWindowClosesBothAndPassesItsLineUpOn) {
  Popup* p = OpenPopup();
  ASSERT_NE(p, nullptr);
  TapOn(PopupPath("ZhenRong"));
  ASSERT_TRUE(WaitFor(pveformationNimblyUIManager::kWindowName));
  plat::SceneObject* fo = WindowObject(pveformationNimblyUIManager::kWindowName);
  auto* formation = fo ? fo->GetComponent<pveformationNimblyUIManager>() : nullptr;
  ASSERT_NE(formation, nullptr);
  // With a fight callback set, the formation window's button reads as a fight button and tapping
  // it starts the battle.
  EXPECT_TRUE(formation->onFight);
  EXPECT_EQ(ui->LabelText(std::string("root/") + pveformationNimblyUIManager::kWindowName + "/FightBtn/text"), "L(fight)");
  Listen();
  TapOn(std::string("root/") + pveformationNimblyUIManager::kWindowName + "/FightBtn");
  ASSERT_TRUE(WaitFor(kLauncher));
  StopListening();
  EXPECT_EQ(WindowObject(Popup::kWindowName), nullptr);
  EXPECT_EQ(WindowObject(pveformationNimblyUIManager::kWindowName), nullptr);
  // The formation window's three entries, as it gave them.
  ASSERT_EQ(heard.size(), 1u);
  ASSERT_EQ(heard[0].AsArray().size(), 3u);
  std::shared_ptr<StartActivityPveReq> record = LauncherRecord();
  ASSERT_TRUE(record);
  // Compared with the broadcast and not with the cached formation, as the line-up to be fought
  // with is the one the formation window passed on.
  EXPECT_EQ(record->wuJiangs, Texts(heard[0].AsArray()[0]));
  EXPECT_EQ(record->wiseskillIds, Texts(heard[0].AsArray()[1]));
  EXPECT_EQ(record->xiaoguanId, 2);
}

}  // namespace
