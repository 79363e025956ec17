// The talent skill cell of the skill panel and the talent skill window it opens, against the sample
// server with per-test replies of "levelUpFactionSkill": the lock by break level, the window's
// binding, the first activation, the fight gain (shown only when the fight changed, signed), the
// top level, a refused reply and too little silver, and a frame text that is not a number.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GrowthPanelsFixture.h"
#include "generals/SkillUpgradeNimblyUIManager.h"
#include "generals/WuJiangFight.h"
#include "generals/WuJiangTalentSkillItem.h"
#include "generals/growth/WuJiangTalentSkillNimblyUIManager.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "records/ConquestTavern.h"

namespace {

using TalentWindow = WuJiangTalentSkillNimblyUIManager;
constexpr const char* kWindow = "ui_win_wuJiangTalentSkill";

// The break level is written to all three pieces alike, so a test does not depend on how the code
// under test combines them. The loop runs over pointers to the members because a missing piece or
// detail has to be created inside the general itself; a piece that already exists keeps everything
// but its level.
void SetBreakLevel(NimblyWuJiang& g, int32_t level) {
  for (auto* e : {&g.weapon, &g.cloth, &g.accessory}) {
    if (!*e) *e = std::make_shared<NimblyEquipment>();
    if (!(*e)->detail) (*e)->detail = std::make_shared<NimblyEquipAttrDetail>();
    (*e)->detail->breakLevel = level;
  }
}

class TalentSkillWindow : public growth_test::GrowthPanelsTest {
 protected:
  // The skill panel open on the shown general, whose talent skill "sample_guard" is at `level`
  // (500 silver a level) and whose break level is `breakLevel`; the talent opens at break level 4.
  void Ready(int32_t level, int32_t breakLevel) {
    EnterAndOpen();
    // An ASSERT inside a helper returns from that helper alone, so every caller has to ask
    // HasFatalFailure before going on. Without the check here the lines below would use g and w
    // after a failed opening.
    ASSERT_FALSE(HasFatalFailure());
    auto& sys = Sys();
    sys.skillupLevel = 10;
    sys.skillupLevelId = 0;
    // The cell's lock is measured against this number: with break level 3 the cell is locked, with
    // 4 it is open.
    sys.unLockFactionSkill = 4;
    Player().Level = 40;
    // Covers every raise in these tests at 500 silver each; the test of a shortage lowers it
    // itself.
    Player().silver = 100000;
    SetBreakLevel(*g, breakLevel);
    g->factionSkill = std::make_shared<FactionSkillInfo>();
    auto& s = *g->factionSkill;
    s.factionSkillName = "sample_guard";
    s.currentLevel = level;
    s.lvUpConsumeYinBi = 500;
    s.lvuplimitDes = "next: break level 5";
    s.allLevelDes = "every level";
    s.effectDesc = "defence +3%";
    // The frame text of a level is the level plus one: level 0 reads "1", level 1 reads "2", level
    // 2 reads "3". A frame chosen by the bare level instead of its text would therefore come out
    // wrong at level 2.
    for (int i = 0; i < 5; ++i) texts["wuJiangTS_framColor" + std::to_string(i)] = std::to_string(i + 1);
    Click("btnWindow/Skillup");
    // The panel object may not exist yet right after the click, so the pointer is tested before
    // its active state.
    ASSERT_TRUE(StepUntil([&] { return w->skillUpObj && w->skillUpObj->activeInHierarchy(); }));
    skills = w->skillUpObj->GetComponent<SkillUpgradeNimblyUIManager>();
    ASSERT_NE(skills, nullptr);
    // Drops whatever was toasted on the way in, so that a later Toast() check sees just what the
    // test itself caused.
    ClearToast();
  }
  static std::string Cell(const std::string& p) { return "windows/ui_win_skillupgrade/Main/TalentSkill/" + p; }
  void OpenWindow() {
    Click("windows/ui_win_skillupgrade/Main/TalentSkill");
    // Waits until the window is current and the showing has ended; the component is looked up and
    // the bindings are read after that.
    ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == kWindow && !ctrl->isShowingWindow; }));
    win = Window(kWindow)->GetComponent<TalentWindow>();
    ASSERT_NE(win, nullptr);
  }
  std::string W(const std::string& p) { return ui->LabelText(std::string("root/") + kWindow + "/" + p); }
  // Takes a path below the window's root. A missing object or sprite gives "(none)" instead of a
  // crash, which also keeps it apart from a sprite whose name is empty.
  std::string WSprite(const std::string& p) {
    plat::SceneObject* o = ui->Find(std::string("root/") + kWindow + "/" + p);
    auto* sp = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return sp ? sp->spriteName() : std::string("(none)");
  }
  // A missing object counts as not shown, so an expectation of false says something only about a
  // path that is known to exist.
  bool WShown(const std::string& p) {
    plat::SceneObject* o = ui->Find(std::string("root/") + kWindow + "/" + p);
    return o && o->activeInHierarchy();
  }
  // The next "levelUpFactionSkill" answers status 0 with the general at `level` and its base fight
  // changed by `fightChange`, the record built now, on the test's thread.
  void NextRaise(int32_t level, int32_t fightChange) {
    auto r = std::make_shared<WuJiangTalentLevelUpResp>();
    r->playerInfo = plat::proto::Clone(Player());
    // The copy keeps the live general untouched until the reply arrives; editing g directly would
    // move the "before" value that the tests compare with.
    auto record = plat::proto::Clone(*g);
    record->factionSkill->currentLevel = level;
    record->detail->fight += fightChange;
    r->wuJiangDetails = {record};
    Reply<WuJiangTalentLevelUpResp>("levelUpFactionSkill", [r](const sample::GameServer::Command&) { return *r; });
  }
  // Works for a refused raise too, since it waits for the command to be sent and settled, not for
  // success. It cannot be used where nothing is sent, because the wait for one more command would
  // fail.
  void LevelUp() {
    // Counting from the current number lets a test raise several times in a row.
    const size_t before = server.Sent("levelUpFactionSkill");
    ClickFull(std::string("root/") + kWindow + "/levelUpObj/LevelUp");
    ASSERT_TRUE(StepUntil([&] { return server.Sent("levelUpFactionSkill") == before + 1; }));
    ASSERT_TRUE(Settle());
    Step(2);
  }

  // Both pointers are borrowed from the scene's objects: Ready sets the first and OpenWindow the
  // second, and they are null until then.
  SkillUpgradeNimblyUIManager* skills = nullptr;
  TalentWindow* win = nullptr;
};

// The same cell is tapped twice, first at break level 3 and then at 4, so the lock is shown to
// follow the equipment and not the skill's own level, which stays 2.
TEST_F(TalentSkillWindow, TheCellIsLockedOneBreakLevelBelowItsOpeningAndOpensTheWindowFromIt) {
  Ready(2, 3);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(Shown(Cell("Locked")));
  // A locked cell leaves the level empty although the record says 2; name and effect are still
  // bound.
  EXPECT_EQ(Text(Cell("Level")), "");
  EXPECT_EQ(Text(Cell("Name")), "[ffe5d2]Iron Guard[-]");
  EXPECT_EQ(Text(Cell("Effect")), "Defence up");
  Click("windows/ui_win_skillupgrade/Main/TalentSkill");
  // The toast names the opening level, 4, and not the general's own break level, 3.
  EXPECT_EQ(Toast(), "skilllocked equipbreakcolor_4");
  // Gives a wrongly opened window a few frames to appear before the current window is checked.
  Step(5);
  EXPECT_EQ(ctrl->currentWindow, wujiangdetailNimblyUIManager::kWindow);

  SetBreakLevel(*g, 4);
  // Changing the equipment does not redraw the cell, so the panel is loaded again by hand.
  skills->NimblyLoadValue();
  EXPECT_FALSE(Shown(Cell("Locked")));
  EXPECT_EQ(Text(Cell("Level")), "level 2");
  // Level 2 reads quality 3; frames come with their atlas.
  EXPECT_TRUE(StepUntil([&] { return SpriteName(Cell("Frame")) == "ui_com_wupinlan1"; }));
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(win->_wuJiang, g);
  // The window remembers the fight at opening; this is the base for the first gain it shows.
  EXPECT_EQ(win->_oldFightVal, generals::Fight(*g));
  EXPECT_EQ(W("skillName"), "Iron Guard");
  EXPECT_EQ(W("skillLevel"), "equipupgrade_level 2");
  EXPECT_EQ(W("levelUpObj/skillCurLevel"), "equipupgrade_level 2");
  EXPECT_EQ(W("skillEffect"), "Defence up");
  EXPECT_EQ(W("skillDesc"), "every level");
  EXPECT_EQ(W("skillEffectDesc"), "defence +3%");
  EXPECT_EQ(W("levelUpObj/levelUpConition"), "next: break level 5");
  EXPECT_EQ(W("levelUpObj/skillSilverCost"), "500");
  EXPECT_EQ(W("levelUpObj/LevelUp/btnLabel"), "wuJiangTS_btnLabel2");
  EXPECT_TRUE(WShown("levelUpObj"));
  EXPECT_FALSE(WShown("maxLevelObj"));
  // The background and the close button go back.
  ClickFull(std::string("root/") + kWindow + "/CloseBtn");
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == wujiangdetailNimblyUIManager::kWindow && !ctrl->isShowingWindow; }));
}

TEST_F(TalentSkillWindow, TheFirstActivationToastsShowsTheSuccessAndTheGainAndTurnsTheButtonLabel) {
  Ready(0, 4);
  ASSERT_FALSE(HasFatalFailure());
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(W("levelUpObj/LevelUp/btnLabel"), "wuJiangTS_btnLabel1");
  // The reply is merged into g itself, so the old fight has to be read before the raise.
  const int32_t before = generals::Fight(*g);
  NextRaise(1, 500);
  LevelUp();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Toast(), "wuJiangTS_activeSuccess");
  EXPECT_EQ(g->factionSkill->currentLevel, 1) << "the cached record took the reply";
  EXPECT_EQ(W("levelUpObj/LevelUp/btnLabel"), "wuJiangTS_btnLabel2");
  EXPECT_EQ(W("skillLevel"), "equipupgrade_level 1");
  EXPECT_TRUE(WShown("levelUpSuccessObj"));
  EXPECT_EQ(W("levelUpSuccessObj/fromLevel"), "0");
  EXPECT_EQ(W("levelUpSuccessObj/toLevel"), "1");
  // Sprites arrive later than the labels, hence the waits. Level 0 reads "1" and shows the white
  // frame, level 1 reads "2" and shows the green one.
  EXPECT_TRUE(StepUntil([&] { return WSprite("levelUpSuccessObj/fromStar") == "ui_com_wupinbai1"; }));
  EXPECT_TRUE(StepUntil([&] { return WSprite("levelUpSuccessObj/toStar") == "ui_com_wupinlv1"; }));
  EXPECT_EQ(win->_levelupSuccessFx->AnimationName(), TalentWindow::kSuccessAnimation);
  EXPECT_FALSE(win->_levelupSuccessFx->Loops());
  EXPECT_TRUE(WShown("fightAddPanel"));
  // The expected gain is the difference of the computed fights and not the 500 put into the base
  // value, so the check holds whatever else enters the total.
  EXPECT_EQ(W("fightAddPanel/fightAdd"), "+" + std::to_string(generals::Fight(*g) - before));
  EXPECT_GT(generals::Fight(*g), before);
  // The refresh reloaded the skill panel under the window.
  EXPECT_EQ(Text(Cell("Level")), "level 1");
  // Both pop-ups go away on their own; the shown fight follows the new value.
  ASSERT_TRUE(StepUntil([&] { return !WShown("levelUpSuccessObj") && !WShown("fightAddPanel"); }));
  EXPECT_EQ(win->_oldFightVal, generals::Fight(*g));
}

TEST_F(TalentSkillWindow, TheFightGainShowsOnlyWhenTheFightChangedWithAPlusOnlyWhenItDidNotDrop) {
  Ready(1, 4);
  ASSERT_FALSE(HasFatalFailure());
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    int32_t change;
    bool shown;
    char sign;
  };
  // No change hides the panel, a loss shows it with a minus and a gain with a plus. The blank sign
  // of the first case is not compared, because the loop moves on before that.
  const Case cases[] = {{0, false, ' '}, {-100, true, '-'}, {300, true, '+'}};
  // The raises go to levels 2, 3 and 4, past the first activation and its toast.
  int32_t level = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    // The panel of the previous case must be gone first, or it would pass for the panel of this
    // one.
    ASSERT_TRUE(StepUntil([&] { return !WShown("fightAddPanel"); }));
    const int32_t before = generals::Fight(*g);
    NextRaise(++level, c.change);
    LevelUp();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Toast(), "") << "no activation toast above level 1";
    EXPECT_EQ(WShown("fightAddPanel"), c.shown);
    if (!c.shown) continue;
    const int32_t after = generals::Fight(*g);
    // A negative number brings its own minus from to_string, so just the plus has to be added.
    EXPECT_EQ(W("fightAddPanel/fightAdd"), (c.sign == '+' ? "+" : "") + std::to_string(after - before));
    EXPECT_EQ(W("fightAddPanel/fightAdd")[0], c.sign);
  }
  EXPECT_EQ(TalentWindow::FightAddText(0, 2147483647), "+2147483647");
  // The difference is -2147483648 minus 2147483647, which is -4294967295 and does not fit 32 bits,
  // so it has to be taken in a wider type. The lowest value is written as a subtraction because
  // 2147483648 is no int literal.
  EXPECT_EQ(TalentWindow::FightAddText(2147483647, -2147483647 - 1), "-4294967295");
}

TEST_F(TalentSkillWindow, TheTopLevelARefusalAndTooLittleSilverSendNothingOrKeepTheBinding) {
  Ready(3, 4);
  ASSERT_FALSE(HasFatalFailure());
  g->factionSkill->isMaxLevel = true;
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(WShown("levelUpObj"));
  EXPECT_TRUE(WShown("maxLevelObj"));

  g->factionSkill->isMaxLevel = false;
  // The window does not watch the record, so a direct change to it shows after a reload.
  win->LoadValue();
  Reply<WuJiangTalentLevelUpResp>("levelUpFactionSkill", [](const sample::GameServer::Command&) {
    WuJiangTalentLevelUpResp r;
    // A status other than 0 is a refusal, and its number ends the text key of the toast: 3 gives
    // "wuJiangTS_LvUpStatus3". The level shown stays 3.
    r.status = 3;
    return r;
  });
  LevelUp();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Toast(), "wuJiangTS_LvUpStatus3");
  EXPECT_EQ(W("skillLevel"), "equipupgrade_level 3");
  EXPECT_FALSE(WShown("levelUpSuccessObj"));

  // Too little silver: the purchase offer, nothing sent.
  Player().silver = 499;
  const size_t sent = server.Sent("levelUpFactionSkill");
  // The offer may come as an alert or as a purchase dialog, so the two lists are counted together.
  const size_t offers = alerts.size() + buyDialogs.size();
  ClickFull(std::string("root/") + kWindow + "/levelUpObj/LevelUp");
  Step(5);
  EXPECT_EQ(server.Sent("levelUpFactionSkill"), sent);
  EXPECT_GT(alerts.size() + buyDialogs.size(), offers);
}

TEST_F(TalentSkillWindow, AFrameTextThatIsNoNumberShowsTheFrameOfZeroAndIsLoggedOnce) {
  Ready(3, 4);
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* text;
    int32_t quality;
  };
  // Blanks around the number and a leading sign are accepted. A trailing letter, an empty text and
  // 99999999999, which is beyond 32 bits, all give 0.
  const Case cases[] = {{"4", 4}, {" 10 ", 10}, {"+2", 2}, {"-1", -1}, {"3x", 0}, {"", 0}, {"99999999999", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Level 7 lies outside the texts that Ready fills, so these cases leave the cell's own frame
    // alone.
    texts["wuJiangTS_framColor7"] = c.text;
    EXPECT_EQ(WuJiangTalentSkillItem::FrameQuality(7), c.quality);
  }
  // This is the text of the shown general's level 3. Quality 0 uses the same white frame as
  // quality 1, and the second load checks that the message is not repeated.
  texts["wuJiangTS_framColor3"] = "gold";
  skills->NimblyLoadValue();
  skills->NimblyLoadValue();
  EXPECT_TRUE(StepUntil([&] { return SpriteName(Cell("Frame")) == "ui_com_wupinbai1"; }));
  size_t logged = 0;
  // Counts lines with this key in quotes, so messages about the key of level 7 are left out.
  for (const auto& line : log().texts()) logged += line.find("\"wuJiangTS_framColor3\"") != std::string::npos ? 1 : 0;
  EXPECT_EQ(logged, 1u) << testing::PrintToString(log().texts());
  // A record without its talent skill binds an empty cell.
  g->factionSkill = nullptr;
  skills->NimblyLoadValue();
  EXPECT_EQ(Text(Cell("Name")), "[ffe5d2][-]");
  EXPECT_EQ(Text(Cell("Effect")), "");
}

}  // namespace
