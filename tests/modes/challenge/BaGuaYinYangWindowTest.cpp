// The yin-yang growth window over the client's real start-up against the sample server's growth
// state (BaGuaContent: trigram 0 at the yin-yang's cap, trigram 1 one below it, the
// potions in the bag): the chosen item's detail, which buttons each item shows, a potion used
// from its row, the add button of a potion the bag lacks, the one-level button's level-up with
// its panel and fight gain, the client's refusals (the cap included) and the server's, the
// array button, the rules, and states the window must survive.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "BaGuaContent.h"
#include "modes/challenge/BaGuaYinYangNimblyUIManager.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/Sprite.h"
#include "records/Bag.h"
#include "records/Challenge.h"
#include "records/ConquestTavern.h"
#include "ui/NimblyRuleView.h"

namespace {

using W = BaGuaYinYangNimblyUIManager;
using Content = sample::BaGuaContent;
using V = plat::Value;

class BaGuaYinYangWindow : public ChallengeTest {
 protected:
  void SetUp() override {
    ChallengeTest::SetUp();
    Content::Register(game);
    // The client's bag holds the sample potions as the server counts them.
    shapeSync = [this](NimblyMainPBRespExt& r) {
      for (const auto& i : Content::SampleBaGuaBag()) r.packageItems.push_back(i);
      if (shapeBag) shapeBag(r.packageItems);
    };
  }
  bool Open() {
    plat::LogCapture cap;
    const bool ok = ChangeTo(W::kWindowName);
    if (!ok)
      for (const auto& t : cap.texts())
        if (t.find("Error") != std::string::npos) ADD_FAILURE() << t;
    return ok;
  }
  W* Win() const { return Window<W>(); }
  static std::string P(const std::string& rel) { return Path(W::kWindowName, "window/center/window/" + rel); }
  std::string Text(const std::string& rel) const { return ui->LabelText(P(rel)); }
  void TapItem(int i) { Tap(P("items/item" + std::to_string(i))); }
  // The potion rows shown, by name.
  std::vector<std::string> Potions() const {
    std::vector<std::string> out;
    if (const NimblyBaGuaYaoShuiList* l = Win()->yaoshuiList.get(); l && l->dataValues)
      for (const auto& y : *l->dataValues) out.push_back(y->name);
    return out;
  }
  NimblyBaGuaYaoShuiPtr Potion(const std::string& name) const {
    for (const auto& y : Win()->myResp->yaoshuis)
      if (y->name == name) return y;
    return nullptr;
  }
  plat::SceneObject* Row(const std::string& name) const { return Win()->yaoshuiList->NimblyFindObjOfVal(Potion(name)); }
  // Opens the potion panel (once) and taps the potion's row, or its add button.
  void TapPotion(const std::string& name, bool addButton = false) {
    if (!Shown(P("potions"))) Tap(P("detail/LevelUpBtn"));
    plat::SceneObject* row = Row(name);
    ASSERT_NE(row, nullptr) << name;
    TapObject(addButton ? row->Find("add") : row);
  }
  // The init reply the server gives from now on: the sample state shaped.
  void ServeState(const std::function<void(NimblyBaGuaYinYangInitResp&)>& shape) {
    auto state = Content::SampleBaGuaYinYang();
    shape(*state);
    game.Replace("initYybgFoster", [state](const sample::GameServer::Command&) {
      return sample::GameServer::Answer::Ok(*state);
    });
  }
  bool ShowsLevelUps() const { return Shown(P("detail/LevelUpOneBtn")) && Shown(P("detail/AutoLevelUpBtn")); }

  std::function<void(std::vector<std::shared_ptr<NimblyPackageItemInfo>>&)> shapeBag;
};

TEST_F(BaGuaYinYangWindow, OpeningShowsTheFirstItemItsBonusesAndItsPotions) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(Sent("initYybgFoster"), 1u);
  W* w = Win();
  ASSERT_TRUE(w->curBaGuaItem);
  EXPECT_EQ(w->curBaGuaItem->type, 0);
  EXPECT_EQ(Text("detail/name"), "Qian");
  EXPECT_EQ(Text("detail/des"), "Attack of every general +2.5%");
  EXPECT_EQ(Text("detail/level"), "Lv.5");
  EXPECT_EQ(Text("detail/exp"), "0/600");
  EXPECT_EQ(Text("detail/from/level"), "5");
  EXPECT_EQ(Text("detail/to/level"), "6");
  EXPECT_EQ(Text("detail/from/addVal"), "2.5%");
  EXPECT_EQ(Text("detail/to/addVal"), "3%");
  EXPECT_FALSE(Shown(P("detail/max")));
  EXPECT_FALSE(Shown(P("potions"))) << "the potion panel opens on request";
  EXPECT_EQ(Potions(), (std::vector<std::string>{Content::kBaGuaSmallPotion, Content::kBaGuaLargePotion}));
  EXPECT_FALSE(Clickable(P("items/item0"))) << "the chosen item";
  EXPECT_TRUE(Clickable(P("items/item1")));
  EXPECT_TRUE(challenge_detail::FxOn(w->hexagramList[0]->firstFx.get()) && challenge_detail::FxOn(w->hexagramList[0]->secondFx.get()));
  EXPECT_FALSE(challenge_detail::FxOn(w->hexagramList[1]->firstFx.get()));
  Tap(P("detail/LevelUpBtn"));
  EXPECT_TRUE(Shown(P("potions")));
  Tap(P("detail/LevelUpBtn"));
  EXPECT_FALSE(Shown(P("potions")));
}

TEST_F(BaGuaYinYangWindow, TheLevelUpButtonsGiveWayToTheChangeOverAtTheYinYangsCap) {
  ASSERT_TRUE(Open());
  struct Case {
    int item;
    bool levelUps;
    const char* potion;  // the first potion listed
  } cases[] = {
      {1, true, Content::kBaGuaSmallPotion},     // one level below the cap
      {8, true, Content::kBaGuaYinYangPotion},   // the yin-yang: always
      {0, false, Content::kBaGuaSmallPotion},    // at the cap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item));
    TapItem(c.item);
    EXPECT_EQ(Win()->curBaGuaItem->type, c.item);
    EXPECT_EQ(ShowsLevelUps(), c.levelUps);
    EXPECT_EQ(Shown(P("detail/ChangeOverBtn")), !c.levelUps);
    ASSERT_FALSE(Potions().empty());
    EXPECT_EQ(Potions().front(), c.potion);
  }
  EXPECT_EQ(Text("detail/from/addVal"), "2.5%");
  // The change-over chooses the yin-yang, whose bonus has no percent sign.
  Tap(P("detail/ChangeOverBtn"));
  EXPECT_EQ(Win()->curBaGuaItem->type, 8);
  EXPECT_EQ(Text("detail/from/addVal"), "30");
  EXPECT_EQ(Potions(), std::vector<std::string>{Content::kBaGuaYinYangPotion});
  EXPECT_FALSE(Clickable(P("items/item8")));
}

TEST_F(BaGuaYinYangWindow, APotionFromItsRowAddsExperienceAndOneTheBagLacksOffersWhereToGetIt) {
  Keep({"dropguideNimblyUIManager"});
  ASSERT_TRUE(Open());
  TapItem(1);
  TapPotion(Content::kBaGuaSmallPotion);
  ASSERT_TRUE(StepUntil([&] { return Sent("yybgLevelup") == 1; }, 600));
  auto req = LastSent<NimblyBaGuaLevelUpReq>("yybgLevelup");
  EXPECT_EQ(req->id, 1);
  EXPECT_EQ(req->yaoshuiName, Content::kBaGuaSmallPotion);
  EXPECT_EQ(req->level, 4);
  EXPECT_EQ(NextToast(), "L(baguaLevelupStatus_0)");
  EXPECT_EQ(Text("detail/exp"), "50/500");
  EXPECT_FALSE(Shown(P("expAdd/success"))) << "experience alone: no level-up panel";
  EXPECT_FALSE(Shown(P("fightAdd")));
  EXPECT_EQ(Row(Content::kBaGuaSmallPotion)->Find("num")->GetComponent<plat::ui::Label>()->text(), "x" + std::to_string(Content::kBaGuaSmallHeld - 1));

  // The large potion is not in the bag: its row ignores taps, its add button opens the guide.
  ClearToast();
  TapPotion(Content::kBaGuaLargePotion);
  Step(10);
  EXPECT_EQ(Sent("yybgLevelup"), 1u);
  EXPECT_FALSE(Row(Content::kBaGuaLargePotion)->Find("num")->activeSelf());
  TapPotion(Content::kBaGuaLargePotion, true);
  ASSERT_TRUE(StepUntil([] { return KeptWindow::opens.count(W::kDropGuide) > 0; }, 600));
  const plat::ValueArray& guide = KeptWindow::opened[W::kDropGuide];
  ASSERT_EQ(guide.size(), 3u);
  EXPECT_EQ(guide[0].AsText(), Content::kBaGuaLargePotion);
  EXPECT_EQ(guide[1].AsInt32(), 0);
  EXPECT_TRUE(guide[2].IsNull()) << "no update callback";
}

TEST_F(BaGuaYinYangWindow, ALevelGainedShowsThePanelAndTheFightGainOnlyWhenTheFightRose) {
  // The generals' fight rises with every level-up request the server answers, while `rise` is set.
  std::atomic<int> bonus{0};
  std::atomic<bool> rise{true};
  ASSERT_TRUE(Ready());
  auto first = game.Replace("yybgAutoLevelOnce", nullptr);
  game.Replace("yybgAutoLevelOnce", [&, first](const sample::GameServer::Command& cmd) {
    if (rise) bonus += 7;
    return first(cmd);
  });
  Holder()->wuJiangFight = [&bonus](const WuJiangBase& g) { return static_cast<int32_t>(g.fight) + bonus.load(); };
  ASSERT_TRUE(Open());
  W* w = Win();
  const int64_t before = Holder()->NimblyTopFight();
  // Trigram 2 (level 2, 300 to go) takes six small potions and gains a level.
  TapItem(2);
  Tap(P("detail/LevelUpOneBtn"));
  ASSERT_TRUE(StepUntil([&] { return Shown(P("expAdd/success")); }, 600));
  EXPECT_EQ(Text("expAdd/success/success/content/fromLevel"), "2");
  EXPECT_EQ(Text("expAdd/success/success/content/toLevel"), "3");
  EXPECT_EQ(Text("expAdd/success/success/content/fromAddVal"), "1%");
  EXPECT_EQ(Text("expAdd/success/success/content/toAddVal"), "1.5%");
  EXPECT_EQ(w->skeleton->AnimationName(0), W::kSkeletonAnimation);
  EXPECT_EQ(Text("detail/level"), "Lv.3");
  ASSERT_TRUE(Shown(P("fightAdd")));
  EXPECT_EQ(Text("fightAdd/value"), "+" + std::to_string(Holder()->NimblyTopFight() - before));
  // It floats up and is gone after its second.
  ASSERT_TRUE(StepUntil([&] { return w->fightAddPanel->localPosition().y > 1.0f; }, 600));
  ASSERT_TRUE(StepUntil([&] { return !Shown(P("fightAdd")); }, 900));
  Tap(P("expAdd/success/success/content/LevelupClose"));
  EXPECT_FALSE(Shown(P("expAdd/success")));

  // A level gained without a rise of the fight: the panel, but no gain.
  rise = false;
  TapItem(8);
  Tap(P("detail/LevelUpOneBtn"));
  ASSERT_TRUE(StepUntil([&] { return Shown(P("expAdd/success")); }, 600));
  Step(5);
  EXPECT_FALSE(Shown(P("fightAdd")));
  Tap(P("expAdd/success/success/content/SuccessStretch"));
  EXPECT_FALSE(Shown(P("expAdd/success")));
}

TEST_F(BaGuaYinYangWindow, TheClientRefusesWithoutARequestAndTheServersRefusalChangesNothing) {
  // At the cap exactly: refused here, as the hidden buttons have it.
  ASSERT_TRUE(Open());
  TapPotion(Content::kBaGuaSmallPotion);
  EXPECT_EQ(NextToast(), "L(baguaLevelupStatus_3)");
  Step(10);
  EXPECT_EQ(Sent("yybgLevelup"), 0u);

  // At the highest level (trigram 1 set there, the yin-yang raised so the cap is no bar).
  ServeState([](NimblyBaGuaYinYangInitResp& s) {
    Content::SetBaGuaLevel(*s.items[1], s.maxLevel, s.maxLevel);
    Content::SetBaGuaLevel(*s.items[8], s.maxLevel, s.maxLevel);
  });
  ASSERT_TRUE(ShowMain() && Open());
  TapItem(1);
  EXPECT_TRUE(Shown(P("detail/max")));
  EXPECT_FALSE(Shown(P("detail/from")));
  EXPECT_FLOAT_EQ(Win()->expIcon->fillAmount(), 1.0f);
  ClearToast();
  Tap(P("detail/LevelUpOneBtn"));
  EXPECT_EQ(NextToast(), "L(baguaLevelupStatus_2)");
  EXPECT_EQ(Sent("yybgAutoLevelOnce"), 0u);

  // The server's refusal floats its status and keeps the state.
  game.Replace("yybgAutoLevelup", [](const sample::GameServer::Command&) {
    NimblyBaGuaLevelUpResp r;
    r.status = 6;
    return sample::GameServer::Answer::Ok(r);
  });
  TapItem(2);
  const auto state = Win()->myResp;
  ClearToast();
  Tap(P("detail/AutoLevelUpBtn"));
  EXPECT_EQ(NextToast(), "L(baguaLevelupStatus_6)");
  EXPECT_EQ(Win()->myResp, state);
  EXPECT_EQ(Text("detail/level"), "Lv.2");
}

TEST_F(BaGuaYinYangWindow, WithoutAnyPotionInTheBagEveryLevelUpIsRefused) {
  shapeBag = [](std::vector<std::shared_ptr<NimblyPackageItemInfo>>& bag) {
    for (auto& i : bag)
      if (i) i->count = 0;
  };
  ASSERT_TRUE(Open());
  TapItem(8);
  Tap(P("detail/AutoLevelUpBtn"));
  EXPECT_EQ(NextToast(), "L(baguaLevelupStatus_4)");
  EXPECT_EQ(Sent("yybgAutoLevelup"), 0u);
}

TEST_F(BaGuaYinYangWindow, BadStatesShowWhatTheyCanAndNeverCrash) {
  // No yin-yang, an item needing no experience, one of a kind the table lacks, potions of an
  // unknown kind.
  ServeState([](NimblyBaGuaYinYangInitResp& s) {
    s.items.resize(3);
    s.items[0]->needExp = 0;
    s.items[0]->exp = 40;
    s.items[0]->level = 2;
    s.items[2]->type = 11;
    for (auto& y : s.yaoshuis) y->type = 7;
  });
  ASSERT_TRUE(Open());
  W* w = Win();
  EXPECT_FLOAT_EQ(w->expIcon->fillAmount(), 1.0f) << "full, not a division by zero";
  EXPECT_EQ(Text("detail/exp"), "40/0");
  EXPECT_EQ(Text("detail/level"), "Lv.2");
  EXPECT_TRUE(Potions().empty()) << "potions of an unknown kind under neither tab";
  EXPECT_TRUE(Shown(P("detail/ChangeOverBtn"))) << "no yin-yang: level 0, the cap is 2";
  Tap(P("detail/ChangeOverBtn"));
  EXPECT_EQ(w->curBaGuaItem->type, 0) << "the change-over does nothing without the yin-yang";
  TapItem(2);
  EXPECT_EQ(Text("detail/name"), "");
  EXPECT_EQ(Text("detail/des"), "");
  EXPECT_FALSE(Shown(P("items/item8")) && Clickable(P("items/item8")) && w->hexagramList[8]->opp);
  TapItem(8);
  EXPECT_EQ(w->curBaGuaItem->type, 11) << "a button without an item takes nothing";

  // An empty state.
  ServeState([](NimblyBaGuaYinYangInitResp& s) {
    s.items.clear();
    s.yaoshuis.clear();
  });
  ASSERT_TRUE(ShowMain() && Open());
  EXPECT_EQ(Win()->curBaGuaItem, nullptr);
  Tap(P("detail/AutoLevelUpBtn"));
  Tap(P("detail/ChangeOverBtn"));
  EXPECT_EQ(Sent("yybgAutoLevelup"), 0u);
}

TEST_F(BaGuaYinYangWindow, AFailedOpeningShowsItsErrorAndThenTheEmptyWindow) {
  ASSERT_TRUE(Ready());
  game.InjectFault("initYybgFoster", sample::PostFault::Code(934));
  Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), W::kWindowName, std::nullopt, true, nullptr);
  NimblyAlertView* alert = NimblyAlertView::instance();
  ASSERT_TRUE(StepUntil([&] { return alert->NimblyOpened(); }, 600)) << "the request path's error";
  ClickAlert(true);
  ASSERT_TRUE(WaitFor(W::kWindowName)) << "the window opens rather than never";
  EXPECT_EQ(Win()->curBaGuaItem, nullptr);
  Tap(P("detail/LevelUpOneBtn"));
  EXPECT_EQ(Sent("yybgAutoLevelOnce"), 0u);
}

TEST_F(BaGuaYinYangWindow, TheArrayButtonReplacesTheWindowAndTheRulesReuseTheirView) {
  ASSERT_TRUE(Open());
  W* w = Win();
  Tap(P("Rule"));
  ASSERT_TRUE(StepUntil([&] { return w->ruleObj.get() && w->ruleObj->activeSelf(); }, 300));
  plat::SceneObject* view = w->ruleObj.get();
  view->GetComponent<NimblyRuleView>()->OnCloseBtnNimblyClick(nullptr);
  Tap(P("Rule"));
  ASSERT_TRUE(StepUntil([&] { return w->ruleObj->activeSelf(); }, 300));
  EXPECT_EQ(w->ruleObj.get(), view) << "one view, shown again";
  view->GetComponent<NimblyRuleView>()->OnCloseBtnNimblyClick(nullptr);
  Tap(P("FightBaZhenTu"));
  ASSERT_TRUE(WaitFor(W::kArrayWindow));
  EXPECT_EQ(WindowObject(W::kWindowName), nullptr) << "replaced";
}

}  // namespace
