// The gates' window against the sample server's gates: the gate slots along the road, the record
// holders, the daily gift and its claim (a second claim the server refuses as already made), the
// difficulty switch and the hard page's condition and handicap, the pass-reward button and its
// window, the reward slots by the kind of their reward, the ranking, and the fight callback that
// stores the formation and moves to the launcher. A current gate the server's list lacks leaves
// the labels empty and nothing to fight.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GuoGuanFixture.h"
#include "core/BoxedAction.h"
#include "core/SysDelegate.h"
#include "meta/ranks/RankRewardTitle.h"
#include "modes/challenge/GuoGuanDetailNimblyUIManager.h"
#include "modes/challenge/NimblyGuoGuanGuanQia.h"
#include "modes/challenge/NimblyGuoGuanRewardItem.h"
#include "modes/stages/PveChapterRewardNimblyUIManager.h"
#include "platform/widgets/Sprite.h"
#include "records/BattleStarts.h"
#include "records/TimedModes.h"
#include "records/WelfareRequests.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UI3DFX.h"

namespace {

using V = plat::Value;
using Names = std::vector<std::string>;
using Detail = GuoGuanDetailNimblyUIManager;

// What a formation window hands to the fight callback: [names, back level, wise-skill ids].
plat::ValueArray FightChoice(const Names& names, int32_t backLevel, const Names& ids) {
  auto texts = [](const Names& n) {
    plat::ValueArray a;
    for (const auto& t : n) a.emplace_back(t);
    return V(std::move(a));
  };
  return {texts(names), V(backLevel), texts(ids)};
}

class GuoGuanWindow : public GuoGuanTest {
 protected:
  void TapMain(const std::string& rel) { Tap(Path(Main::kWindowName, rel)); }
  std::string SpriteAt(const std::string& rel) const {
    plat::SceneObject* o = ui->Find(Path(Main::kWindowName, rel));
    auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : std::string("(none)");
  }
  std::string Gate(size_t i, const std::string& rel) const { return "gates/g" + std::to_string(i) + "/" + rel; }
};

TEST_F(GuoGuanWindow, TheRoadTheHoldersTheGiftAndThePassRewardOfTheNormalPage) {
  formats["fastestTimePass"] = "fastest {0} ({1})";
  ASSERT_TRUE(OpenGuoGuan());
  EXPECT_EQ(game.CommandsNamed("GuoGuanInfo").size(), 1u);
  EXPECT_EQ(Holder()->guoGuanCurrent, 2) << "the normal gate after the first load";

  // The gates: passed ones marked, the current one lit, those ahead without a name.
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Shown(Path(Main::kWindowName, Gate(i, "statusIcon"))), i < 2);
    EXPECT_EQ(Shown(Path(Main::kWindowName, Gate(i, "name"))), i <= 2);
    EXPECT_EQ(Shown(Path(Main::kWindowName, Gate(i, "nameBg"))), i <= 2);
    EXPECT_EQ(SpriteAt(Gate(i, "icon")), i == 2 ? "ui_hdlt_guoguan1" : "ui_hdlt_guoguan_d");
  }
  EXPECT_EQ(MainText(Gate(1, "name")), "Hulao Pass");
  // The current gate's effect starts a frame after the binding.
  ASSERT_TRUE(StepUntil([&] { return MainWindow()->guanQias[2]->fx->toPlay || MainWindow()->guanQias[2]->fx->IsPlaying(); }));
  EXPECT_FALSE(MainWindow()->guanQias[1]->fx->IsPlaying());
  // The holders: the name escaped, no lowest pass yet.
  EXPECT_EQ(MainText("fastest"), "fastest Swift[\u200Bb] (12000)");
  EXPECT_EQ(MainText("lowest"), "L(nobodyPassLevel)");
  EXPECT_FALSE(Shown(Path(Main::kWindowName, "limit")));
  EXPECT_TRUE(Shown(Path(Main::kWindowName, "Gift")));
  EXPECT_EQ(SpriteAt("Gift"), "ui_com_baoxiang1_2");
  EXPECT_EQ(SpriteAt("Reward"), "ui_yj_lingjiangli");
  EXPECT_EQ(SpriteAt("normalModel/mark"), "ui_com_btn9");
  EXPECT_EQ(SpriteAt("hardModel/mark"), "ui_com_btn10");
  // The gift's two rewards; the other slots empty. The panel opens and closes with the gift.
  EXPECT_FALSE(Shown(Path(Main::kWindowName, "rewardPanel")));
  TapMain("Gift");
  EXPECT_TRUE(Shown(Path(Main::kWindowName, "rewardPanel")));
  EXPECT_EQ(MainText("rewardPanel/r0/count"), "x10");
  EXPECT_FALSE(Shown(Path(Main::kWindowName, "rewardPanel/r2/count")));
  TapMain("Gift");
  EXPECT_FALSE(Shown(Path(Main::kWindowName, "rewardPanel")));
  // The pass rewards of the normal page: the group 5, 10, 15.
  EXPECT_TRUE(Shown(Path(Main::kWindowName, "PassRewardBtn")));
  EXPECT_EQ(MainText("PassRewardBtn/text1"), "Pass rewards");
  EXPECT_EQ(MainText("PassRewardBtn/text2"), "Gate 2");
  EXPECT_EQ(MainWindow()->passRewardFx->fxName, "fx_ui_alwaysattack_current");
  TapMain("PassRewardBtn");
  ASSERT_TRUE(WaitFor(PveChapterRewardNimblyUIManager::kWindowName));
  auto* pass = Window<PveChapterRewardNimblyUIManager>();
  EXPECT_EQ(pass->myResps.size(), 3u);
  EXPECT_EQ(pass->chapterRewardMode, 2);
  EXPECT_NEAR(pass->currentProgress, 2.0f / 5 * 0.34f, 1e-5);
}

TEST_F(GuoGuanWindow, TheDifficultySwitchOpensTheHardPageOnlyWhenOpenAndPastGateNinetyNine) {
  formats["guoguanhardlimit"] = "{0} by {1}%";
  struct Case {
    const char* name;
    bool open;
    int32_t normalGate;
    const char* toast;  // "" when the page switches
  };
  const Case cases[] = {
      {"closed by the server", false, 150, "L(hardModeNotOpen)"},
      {"open, at gate 99", true, 99, "L(cantplayhardmode)"},
      {"open, at gate 100", true, 100, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenGuoGuan());
    Stored().hardIsOpen = c.open;
    Stored().normal->current = c.normalGate;
    MainWindow()->currentInfo = Stored().normal;
    ClearToast();
    TapMain("hardModel");
    if (*c.toast) {
      EXPECT_EQ(NextToast(), c.toast);
      EXPECT_EQ(MainWindow()->currentInfo, Stored().normal);
      continue;
    }
    EXPECT_EQ(MainWindow()->currentInfo, Stored().hard);
    EXPECT_EQ(Holder()->guoGuanCurrent, 1000);
    EXPECT_TRUE(Shown(Path(Main::kWindowName, "limit")));
    EXPECT_FALSE(Shown(Path(Main::kWindowName, "Gift")));
    EXPECT_EQ(MainText("limit/condition"), "At most [\u200Bff0000]three[\u200B-] generals");
    EXPECT_EQ(MainText("limit/text"), "L(debufftype2) by 25%");
    EXPECT_EQ(SpriteAt("hardModel/mark"), "ui_com_btn9");
    EXPECT_FALSE(Clickable(Path(Main::kWindowName, "hardModel")));
    EXPECT_TRUE(Clickable(Path(Main::kWindowName, "normalModel")));
    EXPECT_EQ(SpriteAt(Gate(0, "icon")), "ui_hdlt_guoguan2");
    EXPECT_EQ(MainText("PassRewardBtn/text2"), "Gate 0");
    // A wild handicap shows as 0.
    Stored().hard->guanQias[0]->debuffPersent = std::numeric_limits<double>::quiet_NaN();
    MainWindow()->NimblyLoadValue();
    EXPECT_EQ(MainText("limit/text"), "L(debufftype2) by 0%");
    TapMain("normalModel");
    EXPECT_EQ(MainWindow()->currentInfo, Stored().normal);
    EXPECT_EQ(Holder()->guoGuanCurrent, 100);
    EXPECT_FALSE(Clickable(Path(Main::kWindowName, "normalModel")));
  }
}

TEST_F(GuoGuanWindow, TheDailyGiftIsClaimedOnceAndASecondClaimTheServerRefusesMarksItClaimed) {
  // At gate 0 the gift cannot be claimed yet: a warning, no request.
  ShapeGuoGuan([](sample::GuoGuanState& s) { s.info->normal->current = 0; });
  ASSERT_TRUE(OpenGuoGuan());
  TapMain("Reward");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].title, "L(warning)");
  EXPECT_EQ(warnings[0].content, "L(GuoGuan_cantreward)");
  EXPECT_EQ(warnings[0].sure, "L(sure)");
  EXPECT_TRUE(alerts.empty());
  EXPECT_TRUE(game.CommandsNamed("RewardGuoGuan").empty());

  // At gate 2 the claim asks first; "sure" claims and shows the gift.
  Stored().normal->current = 2;
  alerts.clear();
  TapMain("Reward");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "L(Hint)");
  EXPECT_EQ(alerts[0].content, "L(GuoGuan_giftHint)");
  ClickAlert(true);
  ASSERT_TRUE(StepUntil([&] { return MainWindow()->rewardObj.get() && Stored().todayRewarded; }));
  EXPECT_EQ(game.CommandsNamed("RewardGuoGuan").size(), 1u);
  EXPECT_TRUE(MainWindow()->rewardObj->activeInHierarchy());
  EXPECT_EQ(SpriteAt("Gift"), "ui_com_baoxiang1_3");
  EXPECT_EQ(SpriteAt("Reward"), "ui_jl_yilingqu");
  EXPECT_FALSE(Clickable(Path(Main::kWindowName, "Reward")));
  EXPECT_TRUE(Clickable(Path(Main::kWindowName, "Gift"))) << "the gift still opens its panel";

  // The client thinks the gift open while the server holds it claimed: status 1 warns, and the
  // window then holds it claimed too, so the claim goes.
  Stored().todayRewarded = false;
  MainWindow()->NimblyLoadValue();
  warnings.clear();
  alerts.clear();
  TapMain("Reward");
  ASSERT_EQ(alerts.size(), 1u);
  ClickAlert(true);
  ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }));
  EXPECT_EQ(warnings[0].content, "L(GuoGuan_rewarded)");
  EXPECT_TRUE(Stored().todayRewarded);
  EXPECT_EQ(SpriteAt("Reward"), "ui_jl_yilingqu");
  EXPECT_FALSE(Clickable(Path(Main::kWindowName, "Reward")));
  // Claimed, the handler warns and sends nothing.
  warnings.clear();
  MainWindow()->OnRewardNimblyClick(nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].content, "L(GuoGuan_rewarded)");
  EXPECT_EQ(game.CommandsNamed("RewardGuoGuan").size(), 2u);
}

TEST_F(GuoGuanWindow, RewardSlotsDrawTheirRewardByItsKind) {
  ShapeGuoGuan([](sample::GuoGuanState& s) {
    auto item = [](const std::string& name) {
      auto r = std::make_shared<NimblyRewardItem>();
      r->itemName = name;
      r->count = 2;
      return r;
    };
    s.info->rewards = {item("wujiang_zhaoyun"), item("soul_wujiang_zhaoyun"), item("[odd]"), item("item_tongyongcailiao1")};
  });
  ASSERT_TRUE(OpenGuoGuan());
  Main* w = MainWindow();
  // (The sample actor table gives generals no stars: the star row itself is the shared helper's.)
  struct Case {
    size_t slot;
    bool fragment;
    std::string frame;
  };
  const Case cases[] = {
      {0, false, NimblyStarHelper::NimblyGetHeadFrameName(0)},
      {1, true, NimblyStarHelper::NimblyGetHeadFrameName(8)},
      {2, false, ""},
      {3, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    NimblyGuoGuanRewardItem* r = w->rewards[c.slot].get();
    EXPECT_EQ(r->soulMark->sceneObject()->activeSelf(), c.fragment);
    if (!c.frame.empty()) {
      EXPECT_EQ(r->frame->spriteName(), c.frame);
    }
    EXPECT_FALSE(r->bookMark->sceneObject()->activeSelf());
  }
  // A "[" name shows as the generic material.
  EXPECT_EQ(w->rewards[2]->nameLabel->text(), w->rewards[3]->nameLabel->text());
  EXPECT_EQ(w->rewards[2]->logo->spriteName(), w->rewards[3]->logo->spriteName());
  // The detail shows while a slot is pressed.
  w->rewards[0]->OnPress(true);
  EXPECT_TRUE(w->rewards[0]->detailPanel->sceneObject()->activeSelf());
  w->rewards[0]->OnPress(false);
  EXPECT_FALSE(w->rewards[0]->detailPanel->sceneObject()->activeSelf());
}

TEST_F(GuoGuanWindow, PassRewardsNotInGroupsOfThreeHideTheButton) {
  ShapeGuoGuan([](sample::GuoGuanState& s) {
    auto& list = s.info->guoGuanReward;
    list.insert(list.begin() + 3, plat::proto::Clone(*list[2]));
    list[3]->daGuan = 20;
  });
  ASSERT_TRUE(OpenGuoGuan());
  EXPECT_FALSE(Shown(Path(Main::kWindowName, "PassRewardBtn")));
  MainWindow()->OnPassRewardBtnNimblyClick(nullptr);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Current(), Main::kWindowName);
}

TEST_F(GuoGuanWindow, TheRankingOfEachPageAndTheRewardBands) {
  Keep({"singlerankNimblyUIManager", "rankrewardNimblyUIManager"});
  ASSERT_TRUE(OpenGuoGuan());
  TapMain("RankBtn");
  ASSERT_TRUE(WaitFor(Main::kRankWindow));
  auto req = LastSent<NimblyRankReq>("LoadLadder");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->rankType, 17);
  EXPECT_EQ(req->count, 10);
  plat::ValueArray pars = KeptWindow::opened[Main::kRankWindow];
  ASSERT_EQ(pars.size(), 3u);
  EXPECT_EQ(pars[0].AsInt32(), 17);
  EXPECT_EQ(pars[1].AsArray().size(), 3u);
  EXPECT_EQ(pars[2].AsText(), "L(bigMillionaireRankFormat)");
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor(Main::kWindowName));

  // The hard page ranks type 16; a ladder without rows shows an empty ranking.
  ShapeGuoGuan([](sample::GuoGuanState& s) { s.ladder.clear(); });
  MainWindow()->currentInfo = Stored().hard;
  TapMain("RankBtn");
  ASSERT_TRUE(WaitFor(Main::kRankWindow));
  EXPECT_EQ(LastSent<NimblyRankReq>("LoadLadder")->rankType, 16);
  pars = KeptWindow::opened[Main::kRankWindow];
  ASSERT_EQ(pars.size(), 3u);
  EXPECT_TRUE(pars[1].AsArray().empty());
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor(Main::kWindowName));

  // The bands, asked once, their rank the normal gate + 1 even on the hard page.
  for (int k = 0; k < 2; ++k) {
    TapMain("GiftReward");
    ASSERT_TRUE(WaitFor(Main::kRankRewardWindow));
    pars = KeptWindow::opened[Main::kRankRewardWindow];
    ASSERT_EQ(pars.size(), 3u);
    auto bands = pars[0].As<NimblyCheckRewardResp>();
    ASSERT_NE(bands, nullptr);
    EXPECT_EQ(bands->records.size(), 2u);
    EXPECT_EQ(bands->myRank, 3);
    EXPECT_EQ(pars[1].AsText(), "GuoGuanRank");
    EXPECT_EQ(pars[2].AsText(), "GuoGuanRankLabel");
    // the title reaches the popup's shared title through the start-up's seam
    EXPECT_EQ(RankRewardTitle::Current(), SysDelegate::Localised("GuoGuanRankTitle"));
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(Main::kWindowName));
  }
  EXPECT_EQ(game.CommandsNamed("GuoGuanReward").size(), 1u);
}

TEST_F(GuoGuanWindow, TheFightCallbackStoresTheFormationFirstThenMovesToTheLauncher) {
  Keep({"BattleTempNimblyUIManager"});
  formats["chooseformationwujiang"] = "choose";
  ASSERT_TRUE(OpenGuoGuan());
  Main* w = MainWindow();
  // No general named: stored all the same, a toast, no fight.
  ClearToast();
  w->NimblyDoFormationFight(FightChoice({"", ""}, 1, {"wiseskill_1"}));
  EXPECT_EQ(NextToast(), "choose");
  EXPECT_EQ(Holder()->guoGuanFormation, (Names{"", ""}));
  EXPECT_EQ(Holder()->NimblyGetGuoGuanWiseSKillIds(), Names{"wiseskill_1"});
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Current(), Main::kWindowName);

  const Names team{"wujiang_sample_0", "wujiang_sample_1"};
  w->NimblyDoFormationFight(FightChoice(team, 1, {"wiseskill_1"}));
  EXPECT_EQ(Holder()->guoGuanFormation, team);
  ASSERT_TRUE(WaitFor("ui_win_BattleTemp"));
  const plat::ValueArray& pars = KeptWindow::opened["ui_win_BattleTemp"];
  ASSERT_EQ(pars.size(), 2u);
  auto req = pars[0].As<NimblyGuoGuanBattleReq>();
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->wuJiangs, team);
  EXPECT_EQ(req->wiseSkillIds, Names{"wiseskill_1"});
  EXPECT_EQ(req->current, 2);
  EXPECT_EQ(req->playerId, "");
  EXPECT_EQ(req->bossID, "therion_qinglong");
  EXPECT_TRUE(pars[1].AsBool());
  NimblyBattleLoading::instance()->NimblyHide();
}

TEST_F(GuoGuanWindow, ACurrentGateTheListLacksLeavesTheLabelsEmptyAndNothingToFight) {
  ShapeGuoGuan([](sample::GuoGuanState& s) {
    s.info->normal->current = 7;
    s.info->normal->guanQias.resize(3);
  });
  ASSERT_TRUE(OpenGuoGuan());
  EXPECT_EQ(MainText("fastest"), "");
  EXPECT_EQ(MainText("lowest"), "");
  // Three gates for five slots: the slots past them stay as the asset has them.
  EXPECT_EQ(MainWindow()->guanQias[3]->guanqiaInfo, nullptr);
  TapMain("TiaoZhan");
  ASSERT_TRUE(WaitFor(Detail::kWindowName));
  Detail* d = Window<Detail>();
  EXPECT_EQ(d->guanQiaInfo, nullptr);
  EXPECT_EQ(Label(Detail::kWindowName, "title"), "");
  Tap(Path(Detail::kWindowName, "TiaoZhan"));
  EXPECT_EQ(Current(), Detail::kWindowName);
  EXPECT_TRUE(warnings.empty());
}

// A refused first load ends the opening once its error is confirmed: the window before stays
// current, and a later opening goes through.
TEST_F(GuoGuanWindow, ARefusedFirstLoadEndsTheOpeningOnTheWindowBefore) {
  ASSERT_TRUE(Ready());
  const std::string before = Current();
  std::vector<std::string> errors;
  SysDelegate::Action confirm;
  SysDelegate::showWarning = [&](const std::string&, const std::string& content, const std::string&,
                                 SysDelegate::Action onSure, bool) {
    errors.push_back(content);
    confirm = std::move(onSure);
  };
  game.InjectFault("GuoGuanInfo", sample::PostFault::Code(930));
  Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), Main::kWindowName, std::nullopt, false, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
  EXPECT_EQ(errors.back(), "L(930)");
  ASSERT_TRUE(confirm);
  confirm();
  ASSERT_TRUE(StepUntil([&] { return Settled(); })) << "the opening still waits";
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(Holder()->info, nullptr) << "nothing stored from a refusal";

  game.ClearFaults();
  ASSERT_TRUE(OpenGuoGuan());
  EXPECT_NE(Holder()->info, nullptr);
}

}  // namespace
