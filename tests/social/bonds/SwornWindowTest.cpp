// The sworn window on the real start-up against the sample server: the opening and its drawing,
// the bar and the relation-up animation after a talk, the top level, switching wives, the fight
// float; then drinks, nights and births.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BondsFixture.h"
#include "battle/hud/HUDTextManager.h"
#include "battle/hud/NimblyHUDText.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "records/ConquestTavern.h"

namespace {

using bonds_test::BondsTest;
using W = SwornNimblyUIManager;

// Whether a label under the object (inactive ones included) shows the text.
bool ShowsText(plat::SceneObject* root, const std::string& text) {
  if (!root) return false;
  for (auto* l : root->GetComponentsInChildren<plat::ui::Label>(true))
    if (l->text().find(text) != std::string::npos) return true;
  return false;
}

class SwornWindow : public BondsTest {
 protected:
  // Clicks a button and records the bar each frame until the level label reads `level`.
  std::vector<float> BarUntilLevel(W* w, const std::string& button, const std::string& level) {
    std::vector<float> values;
    Click(button);
    FramesUntil([&] {
      values.push_back(Bar(w));
      return Text(w, W::kLevelLabel) == level;
    });
    return values;
  }
  static int Turns(const std::vector<float>& values) {
    int turns = 0;
    for (size_t i = 1; i < values.size(); ++i) turns += values[i] < values[i - 1] - 0.5f;
    return turns;
  }
};

TEST_F(SwornWindow, TheOpeningDrawsTheBondAndLeavesOutNamesThePlayerDoesNotOwn) {
  Shape([](sample::SampleBonds& b) { b.extraNames = {"wujiang_nobody"}; });
  W* w = OpenSworn("wujiang_sample_0");
  ASSERT_NE(w, nullptr);
  std::vector<std::string> names;
  for (const auto& g : w->allSwornOrMarriedWujiangs) names.push_back(g->name);
  EXPECT_EQ(names, (std::vector<std::string>{"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_2"}));
  // stars 1, 2 and 3 with bonuses 0.01, 0.02 and 0.03 each: 1 + 2 + 3, the unowned name not counted
  EXPECT_EQ(Text(w, W::kTotalLabel), "Brothers' bonus 6.00%");
  plat::SceneObject* details = w->panels[2].get();
  EXPECT_TRUE(ShowsText(details, "All bonds: 6.00%"));
  ASSERT_GE(w->additions.size(), 4u);
  EXPECT_EQ(w->additions[0]->countLabel->text(), "1 generals");
  EXPECT_EQ(w->additions[0]->valueLabel->text(), "1%");
  EXPECT_EQ(w->additions[3]->countLabel->text(), "0 generals");  // beyond the reply's bonuses: 0
  // the tavern scene of a sworn brother at bond level 9
  EXPECT_EQ(w->sex, NimblySex::Man);
  EXPECT_EQ(Text(w, W::kSceneTitleLabel), "Tavern");
  EXPECT_EQ(Text(w, W::kActionTitleLabel), "Drink");
  EXPECT_EQ(w->background.get()->textureName(), "ui_background_jg");
  EXPECT_EQ(w->actionIcon.get()->spriteName(), "ui_com_yinjiu");
  EXPECT_EQ(Text(w, W::kRelationLabel), "Brother 0");
  EXPECT_EQ(Text(w, W::kExpLabel), "40/100");
  EXPECT_EQ(Text(w, W::kLevelLabel), "9");
  EXPECT_NEAR(Bar(w), 0.4f, 1e-5);
  EXPECT_EQ(Text(w, W::kTalkCountLabel), "5/5");
  EXPECT_EQ(Text(w, W::kDrinkSleepCountLabel), "7/10");
  // the bond's bonuses: flat, a fraction as a percentage, and a type outside the known ones
  PropertyList* props = w->propertyList.get();
  ASSERT_NE(props, nullptr);
  std::vector<std::string> rows;
  for (plat::SceneObject* row : props->NimblyItems())
    if (auto* item = row->GetComponent<PropertyItem>()) rows.push_back(item->typeLabel->text() + "=" + item->valueLabel->text());
  EXPECT_EQ(rows, (std::vector<std::string>{"Attribute 0=+90", "Attribute 8=+1.5%", "PropertyType_12="}));
  // the camera and the model
  plat::SceneObject* cam = w->cfwCam.get();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->name(), "cfwSwornCam");
  EXPECT_FLOAT_EQ(cam->GetComponent<plat::Camera>()->fieldOfView, 30);
  ASSERT_TRUE(Wall([&] { return w->obj.get() != nullptr; }));
  auto* capsule = w->obj.get()->GetComponent<plat::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_FLOAT_EQ(capsule->height, 2);
}

TEST_F(SwornWindow, AReplyWithoutSuccessNeverOpensTheWindow) {
  ASSERT_TRUE(Ready());
  Ctrl()->ShowWindow(nullptr, W::kWindowName, plat::ValueArray{plat::Value("wujiang_sample_5"), plat::Value(), plat::Value()},
                     true, nullptr);
  ASSERT_TRUE(Answered("enterHongYanJieYi", 1));
  Step(30);
  EXPECT_NE(Current(), W::kWindowName);
  EXPECT_EQ(Sent("jieYiTalk"), 0u);
}

// A talk that rises from bond level 9 to 10 turns the bar once, plays the relation-up animation
// through "play" and "loop2", finds lines for the new relation level and shows the fight float.
TEST_F(SwornWindow, ATalkAcrossARelationThresholdPlaysTheRelationUpAndFindsItsLines) {
  W* w = OpenSworn("wujiang_sample_0");
  ASSERT_NE(w, nullptr);
  Shape([](sample::SampleBonds& b) { b.talkGain = 60; });
  plat::Random::Seed(7);
  const std::vector<float> bar = BarUntilLevel(w, "DailyTalk", "10");
  EXPECT_EQ(Turns(bar), 1);
  EXPECT_NEAR(Bar(w), 0.0f, 1e-4);
  EXPECT_EQ(Text(w, W::kTalkCountLabel), "4/5");
  EXPECT_EQ(Text(w, W::kRelationLabel), "Brother 1");
  EXPECT_EQ(Toast(), "Sample general 1: favour +60");
  // the line of the new relation level was found (a key without lines logs a warning)
  EXPECT_EQ(log->Count("it not exist this type of the content in the table!"), 0u);
  plat::ui::SkeletonAnimation* spine = w->swornSpine.get();
  ASSERT_NE(spine, nullptr);
  EXPECT_EQ(spine->PlayCount("play"), 1);
  EXPECT_EQ(w->marrySpine.get()->PlayCount("play"), 0);
  // the title texts; "loop2" follows "play" and its end hides the animation
  ASSERT_TRUE(Wall([&] { return Text(w, W::kRelationUpTitleLabel) == "[e2c9b7]Brother 1[-]"; }));
  EXPECT_EQ(Text(w, W::kRelationUpLineLabel), "[e2c9b7]Sample general 1[-] trusts you more now.");
  ASSERT_TRUE(Wall([&] { return spine->PlayCount("loop2") == 1; }));
  ASSERT_TRUE(Wall([&] { return !Shown(spine->sceneObject()); }));
  EXPECT_FALSE(Shown(w->relationTitleObj.get()));
  // the fight float rose with the level
  EXPECT_EQ(Text(w, W::kFightAddLabel).rfind("+", 0), 0u) << Text(w, W::kFightAddLabel);
  EXPECT_TRUE(Wall([&] { return !PanelShown(w, 5); }));
}

TEST_F(SwornWindow, AWifesRelationUpShowsTheTitleUntilTheAnimationEnds) {
  Shape([](sample::SampleBonds& b) {
    b.bonds[1].level = 19;
    b.bonds[1].exp = 90;
  });
  W* w = OpenSworn("wujiang_sample_1");
  ASSERT_NE(w, nullptr);
  Click("DrinkOrSleep");
  ASSERT_TRUE(Answered("jieYiDrinkOrSleep", 1));
  plat::ui::SkeletonAnimation* spine = w->marrySpine.get();
  ASSERT_NE(spine, nullptr);
  ASSERT_TRUE(Wall([&] { return Shown(w->relationTitleObj.get()); }));
  EXPECT_EQ(spine->PlayCount("play"), 1);
  EXPECT_EQ(w->swornSpine.get()->PlayCount("play"), 0);
  EXPECT_EQ(Text(w, W::kRelationUpTitleLabel), "[552b0b]Wife 2[-]");
  EXPECT_EQ(Text(w, W::kRelationUpLineLabel), "[552b0b]Sample general 2[-] is closer to you now.");
  auto* panel = w->relationTitleObj.get()->GetComponent<plat::ui::Panel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(panel->alpha, 1.0f);
  ASSERT_TRUE(Wall([&] { return spine->PlayCount("loop2") == 1; }));
  ASSERT_TRUE(Wall([&] { return !Shown(spine->sceneObject()); }));
  EXPECT_FALSE(Shown(w->relationTitleObj.get()));
}

TEST_F(SwornWindow, TwoLevelsInOneReplyTurnTheBarTwiceAndARiseWithinTheTopRelationPlaysNothing) {
  Shape([](sample::SampleBonds& b) {
    b.talkGain = 160;
    b.bonds[0].level = 40;
    b.bonds[0].maxLevel = 60;
  });
  W* w = OpenSworn("wujiang_sample_0");
  ASSERT_NE(w, nullptr);
  const std::vector<float> bar = BarUntilLevel(w, "DailyTalk", "42");
  EXPECT_EQ(Turns(bar), 2);
  EXPECT_NEAR(Bar(w), 0.0f, 1e-4);
  EXPECT_LE(bar.size(), 200u);
  // 40 to 50: the relation level stays 4
  Shape([](sample::SampleBonds& b) { b.talkGain = 800; });
  BarUntilLevel(w, "DailyTalk", "50");
  EXPECT_EQ(w->swornSpine.get()->PlayCount("play"), 0);
  // no lines for the top relation level: the favour toast and one warning a talk
  EXPECT_EQ(Toast(), "Sample general 1: favour +800");
  EXPECT_EQ(log->Count("it not exist this type of the content in the table!"), 2u);
}

TEST_F(SwornWindow, TheTopLevelShowsMaxAFullBarAndRefusesTalksAndGifts) {
  Shape([](sample::SampleBonds& b) {
    b.bonds[0].level = 49;
    b.bonds[0].exp = 50;
    b.talkGain = 60;
  });
  W* w = OpenSworn("wujiang_sample_0");
  ASSERT_NE(w, nullptr);
  BarUntilLevel(w, "DailyTalk", "50");
  EXPECT_EQ(Text(w, W::kExpLabel), "Top level");
  EXPECT_FLOAT_EQ(Bar(w), 1.0f);
  const size_t talks = Sent("jieYiTalk");
  for (const char* button : {"DailyTalk", "Gift", "DrinkOrSleep"}) {
    ClearToast();
    Click(button);
    Step(2);
    EXPECT_EQ(Toast(), "The bond is at its top level.") << button;
  }
  Calm();
  EXPECT_EQ(Sent("jieYiTalk"), talks);
  EXPECT_EQ(Sent("jieYiDrinkOrSleep"), 0u);
  EXPECT_EQ(Current(), W::kWindowName);
  EXPECT_FALSE(PanelShown(w, 3));
}

TEST_F(SwornWindow, SwitchingWivesCarriesTheSharedNightCountAndPlaysNothing) {
  W* w = OpenSworn("wujiang_sample_1");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->sex, NimblySex::Woman);
  EXPECT_EQ(Text(w, W::kSceneTitleLabel), "Bedroom");
  EXPECT_EQ(w->background.get()->textureName(), "ui_background_ws");
  Click("DrinkOrSleep");
  ASSERT_TRUE(Answered("jieYiDrinkOrSleep", 1));
  ASSERT_TRUE(Wall([&] { return w->currentSleepCount == 1; }));
  // the second page, then the other wife's row
  Click("Pages/Page1");
  ASSERT_TRUE(Wall([&] { return w->swornList.get() && w->swornList.get()->NimblyItems().size() == 3; }));
  Shape([](sample::SampleBonds& b) { b.bonds[2].usedToday = 0; });
  plat::SceneObject* row = w->swornList.get()->NimblyFindObjOfVal(w->allSwornOrMarriedWujiangs[2]);
  ASSERT_NE(row, nullptr);
  auto at = ui->ScreenCentreOf(row);
  ASSERT_TRUE(at.has_value());
  Step(4);
  ASSERT_NE(ui->ClickAt(*at), nullptr);
  ASSERT_TRUE(Wall([&] { return w->initSwornResp->detail->name == "wujiang_sample_2"; }));
  Calm();
  AfterSwornInfo* s = w->Bond();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->curDailyDrinkOrSleepCount, 1);
  EXPECT_EQ(Text(w, W::kDrinkSleepCountLabel), "4/5");
  EXPECT_EQ(Text(w, W::kLevelLabel), "25");
  EXPECT_EQ(Text(w, W::kRelationLabel), "Wife 2");
  EXPECT_EQ(w->wujiangname, "Sample general 3");
  EXPECT_EQ(w->marrySpine.get()->PlayCount("play"), 0);
  EXPECT_EQ(w->swornSpine.get()->PlayCount("play"), 0);
  EXPECT_EQ(w->sex, NimblySex::Woman);  // the scene stays
}

// The float runs in real time: it ends while the game's time scale is 0.
TEST_F(SwornWindow, AFallingFightValueShowsTheDifferenceWithoutPlusAndTheFloatIgnoresTheTimeScale) {
  W* w = OpenSworn("wujiang_sample_0");
  ASSERT_NE(w, nullptr);
  plat::Clock& clock = plat::Engine::Current().clock();
  const float scale = clock.timeScale();
  clock.SetTimeScale(0);
  w->oldFightVal = w->Fight() + 250;
  w->newFightVal = w->Fight();
  w->NimblyShowFightAdd();
  Step();
  EXPECT_TRUE(PanelShown(w, 5));
  EXPECT_EQ(Text(w, W::kFightAddLabel), "-250");
  EXPECT_TRUE(FramesUntil([&] { return !PanelShown(w, 5); }));
  clock.SetTimeScale(scale);
}

TEST_F(SwornWindow, TheGiftButtonOpensTheGiftWindowOnTopAndAnEmptyReplyChangesNothing) {
  W* w = OpenSworn("wujiang_sample_0");
  ASSERT_NE(w, nullptr);
  Click("Gift");
  ASSERT_TRUE(Wall([&] { return Current() == "ui_win_GiftGiving" && Settled(); })) << Current();
  w->DoUpdate(nullptr);
  EXPECT_EQ(Text(w, W::kExpLabel), "40/100");
}

// Replies with gaps draw with the defaults and the window takes the next action normally.
TEST_F(SwornWindow, RepliesWithGapsDrawWithDefaults) {
  Shape([](sample::SampleBonds& b) {
    b.bonds[0].nextExp = 0;
    b.bonds[0].exp = 5;
    b.buffs = {};
    b.price = -5;
  });
  W* w = OpenSworn("wujiang_sample_0");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Text(w, W::kExpLabel), "5/0");
  EXPECT_FLOAT_EQ(Bar(w), 0.0f);
  EXPECT_EQ(Text(w, W::kTotalLabel), "Brothers' bonus 0.00%");
  // a negative price offers the drinks; the server decides what it charges
  Click("DrinkOrSleep");
  ASSERT_TRUE(Wall([&] { return PanelShown(w, 3); }));
  Click("DrinkPanel/DrinkOnce");
  ASSERT_TRUE(Answered("jieYiDrinkOrSleep", 1));
  // a talk reply whose general comes with an empty bond
  game.Replace("jieYiTalk", [](const sample::GameServer::Command&) {
    SwornTalkResp r;
    r.detail = std::make_shared<NimblyWuJiang>();
    r.detail->name = "wujiang_sample_0";
    r.val = 3;
    r.maxDailyTalkCount = 5;
    return sample::GameServer::Answer::Ok(r);
  });
  Click("DailyTalk");
  ASSERT_TRUE(Answered("jieYiTalk", 1));
  Calm();
  EXPECT_EQ(Current(), W::kWindowName);
  EXPECT_EQ(Text(w, W::kTalkCountLabel), "5/5");
  // the reply's general brought an empty bond (levels 0 of 0): drawn as the top level
  ASSERT_NE(w->Bond(), nullptr);
  EXPECT_EQ(Text(w, W::kExpLabel), "Top level");
  ClearToast();
  Click("DrinkOrSleep");
  Step(2);
  EXPECT_EQ(Toast(), "The bond is at its top level.");
  Calm();
  EXPECT_EQ(Sent("jieYiDrinkOrSleep"), 1u);
  EXPECT_EQ(Current(), W::kWindowName);
}

// ---- drinks, nights and births ----

using SwornDrinkSleep = BondsTest;

TEST_F(SwornDrinkSleep, TheSeveralDrinksCountFollowsTheDrinksUsedToday) {
  W* w = OpenSworn("wujiang_sample_0");
  ASSERT_NE(w, nullptr);
  const struct {
    int32_t max, used, offered;
  } cases[] = {{10, 3, 7}, {10, 0, 10}, {20, 3, 17}, {20, 10, 10}, {20, 12, 8}};
  for (const auto& c : cases) {
    AfterSwornInfo* s = w->Bond();
    s->maxDailyDrinkOrSleepCount = c.max;
    s->curDailyDrinkOrSleepCount = c.used;
    Click("DrinkOrSleep");
    ASSERT_TRUE(Wall([&] { return PanelShown(w, 3); }));
    EXPECT_EQ(w->count, c.offered) << c.max << " " << c.used;
    EXPECT_EQ(Text(w, W::kTenthCountLabel), "Drink " + std::to_string(c.offered) + " times");
    EXPECT_EQ(Text(w, W::kDrinkPriceLabel), std::to_string(c.offered * 20) + " gold");
    EXPECT_EQ(Text(w, W::kDrinkTitleLabel), "One drink costs 20 gold.");
    Click("DrinkPanel/Shadow");
    ASSERT_TRUE(Wall([&] { return !PanelShown(w, 3); }));
  }
  EXPECT_EQ(Sent("jieYiDrinkOrSleep"), 0u);
}

TEST_F(SwornDrinkSleep, OneDrinkGoesAtOnceSeveralAskFirstAndShortGoldOffersTheRecharge) {
  W* w = OpenSworn("wujiang_sample_0");
  ASSERT_NE(w, nullptr);
  plat::Random::Seed(3);
  Click("DrinkOrSleep");
  Click("DrinkPanel/DrinkOnce");
  ASSERT_TRUE(Answered("jieYiDrinkOrSleep", 1));
  EXPECT_TRUE(buyDialogs.empty());
  auto sent = Requests<SwornDrinkOrSleepReq>("jieYiDrinkOrSleep");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->count, 1);
  EXPECT_EQ(sent[0]->wujName, "wujiang_sample_0");
  ASSERT_TRUE(Wall([&] { return Text(w, W::kDrinkSleepCountLabel) == "6/10"; }));
  EXPECT_EQ(Toast(), "Sample general 1: favour +20");
  // several drinks: the purchase dialog first
  Click("DrinkOrSleep");
  ASSERT_EQ(w->count, 6);
  Click("DrinkPanel/DrinkTenth");
  ASSERT_EQ(buyDialogs.size(), 1u);
  EXPECT_EQ(buyDialogs[0], "/One drink costs 120 gold./120/Cancel/Confirm/ui_com_yuanbao");
  EXPECT_EQ(Sent("jieYiDrinkOrSleep"), 1u);
  buySure();
  ASSERT_TRUE(Answered("jieYiDrinkOrSleep", 2));
  sent = Requests<SwornDrinkOrSleepReq>("jieYiDrinkOrSleep");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1]->count, 6);
  // not enough gold: nothing goes, the recharge is offered
  ASSERT_TRUE(Wall([&] { return Text(w, W::kDrinkSleepCountLabel) == "0/10"; }));
  w->Bond()->curDailyDrinkOrSleepCount = 0;
  Holder()->playerInfo->gold = 10;
  Click("DrinkOrSleep");
  Click("DrinkPanel/DrinkOnce");
  Step(3);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0], "BuyTitle/buy_gold");
  Calm();
  EXPECT_EQ(Sent("jieYiDrinkOrSleep"), 2u);
}

TEST_F(SwornDrinkSleep, ANightAtTheTopIsSentTypesItsResultAndTheTapsCompleteThenEndIt) {
  Shape([](sample::SampleBonds& b) {
    b.bonds[1].level = 50;
    b.bonds[1].exp = 0;
    b.birthNight = 1;
    b.birthSex = 0;
  });
  W* w = OpenSworn("wujiang_sample_1");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Text(w, W::kExpLabel), "Top level");
  Click("DrinkOrSleep");
  ASSERT_TRUE(Answered("jieYiDrinkOrSleep", 1));
  ASSERT_TRUE(Wall([&] { return w->inTextFormat && PanelShown(w, 4); }));
  const std::string full = "A night with Sample general 2: favour +20.";
  EXPECT_EQ(w->sleepStr, full);
  ASSERT_TRUE(Wall([&] { return Text(w, W::kSleepResultLabel).size() >= 3; }));
  EXPECT_LT(Text(w, W::kSleepResultLabel).size(), full.size());
  // a tap while typing shows it all
  Click("ResultPanel/Result");
  EXPECT_FALSE(w->inTextFormat);
  EXPECT_EQ(Text(w, W::kSleepResultLabel), full);
  EXPECT_TRUE(PanelShown(w, 4));
  // the next tap ends the result and shows the birth
  Click("ResultPanel/Result");
  EXPECT_FALSE(PanelShown(w, 4));
  EXPECT_TRUE(PanelShown(w, 7));
  EXPECT_EQ(Text(w, W::kBirthLabel), "A son is born!");
  Click("BirthPanel/CloseDescendant");
  EXPECT_FALSE(PanelShown(w, 7));
  EXPECT_EQ(w->descendant, nullptr);
  EXPECT_TRUE(Holder()->NimblyIsOpenDescendent);
}

TEST_F(SwornDrinkSleep, ANightWithoutABirthEndsAfterTheResultAndABirthLeadsToTheDescendant) {
  Shape([](sample::SampleBonds& b) {
    b.birthNight = 2;
    b.birthSex = 1;
  });
  W* w = OpenSworn("wujiang_sample_1");
  ASSERT_NE(w, nullptr);
  Click("DrinkOrSleep");
  ASSERT_TRUE(Answered("jieYiDrinkOrSleep", 1));
  ASSERT_TRUE(Wall([&] { return PanelShown(w, 4); }));
  // typed out, then 5 seconds, then nothing more
  ASSERT_TRUE(Wall([&] { return !PanelShown(w, 4); }));
  EXPECT_EQ(Text(w, W::kSleepResultLabel), w->sleepStr);
  EXPECT_FALSE(PanelShown(w, 7));
  Click("DrinkOrSleep");
  ASSERT_TRUE(Answered("jieYiDrinkOrSleep", 2));
  ASSERT_TRUE(Wall([&] { return PanelShown(w, 7); }));
  EXPECT_EQ(Text(w, W::kBirthLabel), "A daughter is born!");
  ASSERT_NE(w->descendant, nullptr);
  EXPECT_EQ(w->descendant->id, "child-wujiang_sample_1-2");
  // The descendant window's own class would ask for the family first; its plain layout stands in.
  plat::TypeRegistry::Instance().Unregister("DescendantNimblyUIManager");
  Click("BirthPanel/CheckDescendant");
  ASSERT_TRUE(Wall([&] { return Current() == "ui_win_Descendant" || Current() != W::kWindowName; }));
  EXPECT_EQ(Current(), "ui_win_Descendant");
}

}  // namespace
