// The fight-soul panel of the general detail window against the sample server: the caption by the
// number of souls worn against the open slots, the one button that equips or removes them all, the
// slot cells with their locks, and the feeding window a slot opens.
#include <gtest/gtest.h>

#include "DetailGrowthFixture.h"
#include "StandInWindows.h"
#include "core/BoxedAction.h"
#include "generals/fightsoulNimblyUIManager.h"
#include "records/FightSouls.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"

namespace {

using Detail = wujiangdetailNimblyUIManager;

class FightSoulPanel : public generals_test::DetailGrowthTest {
 protected:
  // Opens the window and the panel with slots opening at levels 1, 10, 20, 40 and 50 for a player
  // of level 30 (three open slots) and a general wearing `souls` souls in slots 0, 1, ...
  void OpenPanel(int souls) {
    Enter();
    ASSERT_FALSE(HasFatalFailure());
    const auto base = SysDelegate::getLocalStr.function();
    SysDelegate::getLocalStr = [base](const std::string& key) {
      return key == "UnLockLevel" || key == "level" ? key + " {0}" : base(key);
    };
    Sys().fightSoul0Level = 1;
    Sys().fightSoul1Level = 10;
    Sys().fightSoul2Level = 20;
    Sys().fightSoul3Level = 40;
    Sys().fightSoul4Level = 50;
    Sys().unlockFightSoulLevel = 1;
    Sys().unlockFightSoulLevelId = 0;
    Player().Level = 30;
    w = Open();
    ASSERT_NE(w, nullptr);
    g = w->Current();
    Wear(souls);
    Click("btnWindow/FightSoul");
    ASSERT_TRUE(StepUntil([&] { return w->fightSoulObj && w->fightSoulObj->activeInHierarchy(); }));
    panel = w->fightSoulObj->GetComponent<fightsoulNimblyUIManager>();
    ASSERT_NE(panel, nullptr);
    ClearToast();
  }
  void Wear(int souls) {
    g->fightSouls.clear();
    for (int i = 0; i < souls; ++i) {
      auto s = std::make_shared<FightSoul>();
      s->pos = i;
      s->soulItem->type = 1;
      s->soulItem->level = 3 + i;
      g->fightSouls.push_back(s);
    }
  }
  std::string P(const std::string& p) const { return "windows/ui_win_fightsoul/Main/" + p; }
  std::string Caption() { return Text(P("EquipBtn/caption")); }
  // Clicks the panel's widget p. Taps on one target closer together than the click guard are
  // dropped, so this first steps until the guard has passed since p's last accepted tap.
  void Tap(const std::string& p) {
    plat::SceneObject* o = ui->Find(Path(P(p)));
    ASSERT_NE(o, nullptr) << p;
    if (auto* wrapper = o->GetComponent<OnClickWrapper>()) {
      ASSERT_TRUE(StepUntil([&] {
        return plat::Engine::Current().clock().realtimeSinceStartup() - wrapper->clickStartTime >= UIEvent::kClickGuard;
      }));
    }
    Click(P(p));
  }

  Detail* w = nullptr;
  std::shared_ptr<NimblyWuJiang> g;
  fightsoulNimblyUIManager* panel = nullptr;
};

TEST_F(FightSoulPanel, TheCaptionFollowsTheSoulsAgainstTheOpenSlotsAndTheButtonSendsItsCommand) {
  struct Case {
    int souls;
    const char* caption;
    const char* command;
  };
  const Case cases[] = {{3, "fightsoul_yijianunload", "UnloadFightSoulOne"},
                        {2, "fightsoul_yijianequip", "EquipFightSoulOne"},
                        {0, "fightsoul_yijianequip", "EquipFightSoulOne"}};
  OpenPanel(cases[0].souls);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(panel->unlockedCount, 3);
  Reply<NimblyUnloadFightSoulOneResp>("UnloadFightSoulOne", [](const sample::GameServer::Command&) {
    NimblyUnloadFightSoulOneResp r;
    r.success = true;
    return r;
  });
  Reply<NimblyEquipFightSoulOneResp>("EquipFightSoulOne", [](const sample::GameServer::Command&) {
    NimblyEquipFightSoulOneResp r;
    r.success = true;
    return r;
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.souls);
    Wear(c.souls);
    fightsoulNimblyUIManager::ChangeWuJiang(w->fightSoulObj.get(), g);
    EXPECT_EQ(Caption(), c.caption);
    server.game().ClearLog();
    w->canShowCloth = false;
    Tap("EquipBtn");
    ASSERT_TRUE(StepUntil([&] { return server.Sent(c.command) == 1 && !server.holder->isRequiring; }));
    EXPECT_EQ(server.Sent(c.command == std::string("EquipFightSoulOne") ? "UnloadFightSoulOne" : "EquipFightSoulOne"),
              0u);
    auto req = plat::proto::Decode<NimblyEquipFightSoulOneReq>(server.game().CommandsNamed(c.command)[0].plaintext);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->wuJiang, g->name);
    EXPECT_TRUE(StepUntil([&] { return w->canShowCloth; })) << "a success refreshes the detail window";
  }
}

TEST_F(FightSoulPanel, AFailedRemovalToastsAndAFailedEquipSaysNothing) {
  OpenPanel(3);
  ASSERT_FALSE(HasFatalFailure());
  Reply<NimblyUnloadFightSoulOneResp>("UnloadFightSoulOne",
                                      [](const sample::GameServer::Command&) { return NimblyUnloadFightSoulOneResp(); });
  Reply<NimblyEquipFightSoulOneResp>("EquipFightSoulOne",
                                     [](const sample::GameServer::Command&) { return NimblyEquipFightSoulOneResp(); });
  w->canShowCloth = false;
  Tap("EquipBtn");
  ASSERT_TRUE(StepUntil([&] { return server.Sent("UnloadFightSoulOne") == 1 && !server.holder->isRequiring; }));
  Step(2);
  EXPECT_EQ(Toast(), "unLoadFightSoulError");
  Wear(1);
  fightsoulNimblyUIManager::ChangeWuJiang(w->fightSoulObj.get(), g);
  ClearToast();
  Tap("EquipBtn");
  ASSERT_TRUE(StepUntil([&] { return server.Sent("EquipFightSoulOne") == 1 && !server.holder->isRequiring; }));
  Step(2);
  EXPECT_EQ(Toast(), "");
  EXPECT_FALSE(w->canShowCloth) << "a failure refreshes nothing";
}

TEST_F(FightSoulPanel, SlotsShowTheirSoulsAndLocksAndAnOpenSlotOpensTheFeedingWindow) {
  generals_test::StandIns standIns({"eatsoulNimblyUIManager"});
  OpenPanel(2);
  ASSERT_FALSE(HasFatalFailure());
  // Slot 0 and 1 wear souls, 2 is open and empty, 3 and 4 are above the player's level.
  EXPECT_EQ(Text(P("slot0/valObj/level")), "level 3");
  EXPECT_EQ(Text(P("slot1/valObj/level")), "level 4");
  EXPECT_FALSE(Shown(P("slot1/hint")));
  EXPECT_EQ(Text(P("slot2/hint")), "fightsoulClick");
  EXPECT_FALSE(Shown(P("slot2/lock")));
  EXPECT_EQ(Text(P("slot3/hint")), "UnLockLevel 40");
  EXPECT_TRUE(Shown(P("slot3/lock")));
  EXPECT_FALSE(Shown(P("slot3/valObj")));

  Click(P("slot4"));
  Step(2);
  EXPECT_EQ(Toast(), "UnLockLevel 50");
  EXPECT_TRUE(generals_test::StandInWindow::opened.empty());

  Click(P("slot2"));
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == "ui_win_eatsoul" && !ctrl->isShowingWindow; }));
  const auto& pars = generals_test::StandInWindow::opened["ui_win_eatsoul"];
  ASSERT_TRUE(pars && pars->size() == 3);
  EXPECT_EQ((*pars)[0].As<NimblyWuJiang>(), g);
  EXPECT_EQ((*pars)[1].AsInt32(-1), 2);
  // The feeding window's callback redraws the slots and refreshes the detail window.
  auto refresh = BoxedAction::From((*pars)[2]);
  ASSERT_TRUE(refresh);
  Wear(3);
  w->canShowCloth = false;
  refresh();
  EXPECT_EQ(Text(P("slot2/valObj/level")), "level 5");
  EXPECT_EQ(Caption(), "fightsoul_yijianunload");
  EXPECT_TRUE(w->canShowCloth);
}

}  // namespace
