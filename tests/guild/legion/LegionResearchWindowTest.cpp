// The legion research window and its research panel on the sample legion's technologies: the first
// opening, the checks before a research, and both research commands with the bar, the labels and
// the level-up panel they animate.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "LegionFixture.h"
#include "guild/legion/LegionTechDetailNimblyUIManager.h"
#include "guild/legion/legiontechNimblyUIManager.h"
#include "GameServer.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/proto/Record.h"
#include "net/NimblyWuJiangCache.h"
#include "records/Bag.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Legion.h"
#include "records/SessionCore.h"

namespace {

using Win = legiontechNimblyUIManager;
using Panel = LegionTechDetailNimblyUIManager;

// Opens the research window on sample technologies and checks what its panel shows, sends and
// animates. OpenTech fills the bag, shows the window and keeps the records it passed in, so a test
// can change a technology or watch it change in the very object the panel uses. Researches start
// from a button press or a direct call to NimblyResearch; the sent commands and the toast then
// tell whether a check refused or the server was asked. Replies and animations take frames, so
// tests step the engine until a condition holds, and some replace the server's answer to fix its
// results.
class LegionResearchWindow : public LegionTest {
 protected:
  void SetUp() override {
    LegionTest::SetUp();
    // These formats make the filled-in values visible in the texts compared below; a key without a
    // format appears as L(key).
    formats["legiontech_7"] = "short of {0}";
    formats["legiontech_0"] = "gained {0}";
    formats["legiontech_baoji"] = "crit x{0}";
    formats["legiontech_Totalvalue"] = "{0}/{1}";
  }
  // Opens the window with the sample technologies and legion, holding the server's tokens.
  bool OpenTech(plat::Value first = plat::Value(), bool sample = true) {
    if (!Ready()) return false;
    auto item = std::make_shared<NimblyPackageItemInfo>();
    item->itemId = "item_xiaohao_lingpaiyanjiu";
    item->count = sample::LegionContent::kTechTokens;
    // The tokens must be in the bag before the window opens, because the opening reads them: it
    // chooses tokens as the currency and starts the count at the number held.
    Holder()->wuJCache.NimblyUpdatePackageItem(item);
    techs = legion.Techs();
    info = legion.Legion()->legionInfo;
    // The argument first is used when sample is false; otherwise the sample technologies replace
    // it.
    if (!Show(Win::kWindowName, {sample ? plat::Value(techs) : first, plat::Value(info)})) return false;
    return Window<Win>() && Window<Win>()->panel;
  }
  // Valid after OpenTech has returned true, which includes a check that the panel exists.
  Panel* P() const { return Window<Win>()->panel.get(); }
  // Gives the shared record itself, so an edit through it is seen by the panel; null when no
  // technology has the type.
  std::shared_ptr<NimblyLegionTech> Tech(const std::string& type) const {
    for (const auto& t : techs->techs)
      if (t->techType == type) return t;
    return nullptr;
  }
  // Counts both commands, so a zero proves that neither a single nor a multiple research went out.
  size_t Sends() { return Sent("LegionResearch") + Sent("LegionResearchten"); }

  std::shared_ptr<NimblyLegionTechResp> techs;
  std::shared_ptr<NimblyLegionInfo> info;
};

// Adds nothing to the fixture; it groups the research tests under a suite name of their own.
class LegionResearchPanel : public LegionResearchWindow {};

TEST_F(LegionResearchWindow, TheFirstOpeningChoosesTokensAndShowsTheFirstTechnology) {
  ASSERT_TRUE(OpenTech());
  Panel* p = P();
  EXPECT_EQ(p->legionResearchType, NimblyLegionResearchType::Token);
  EXPECT_EQ(Text(p->researchLabe), "L(legiontech_research_2)");
  // Compares pointers: the panel must hold the record that was passed in, not a copy.
  ASSERT_EQ(p->currentTech, techs->techs.front());
  EXPECT_EQ(p->condNum, sample::LegionContent::kTechTokens);
  EXPECT_EQ(Text(p->lingpaiNeedVal), "[ffdf7f]9[-]");
  EXPECT_EQ(Text(p->yuanbaoNeedVal), "10/10");
  EXPECT_EQ(Text(p->fromAddVal), "3%");
  EXPECT_EQ(Text(p->toAddVal), "4%");
  EXPECT_EQ(Text(p->toLevel), "4");
  EXPECT_EQ(Text(p->exp), "80/100");
  EXPECT_EQ(Text(p->techName), "Front Life");
  EXPECT_EQ(Text(p->desc), "Front row life +3%");
  // The bar is the experience as a fraction of what the level needs, 80 / 100 = 0.8.
  EXPECT_FLOAT_EQ(p->BarFill(), 0.8f);
  EXPECT_FALSE(Shown(p->maxLevel.get()));
  // The list: every technology, the one above the legion's level locked.
  ASSERT_TRUE(StepUntil([&] { return p->techList->items.size() >= 5; }));
  plat::SceneObject* row = p->techList->NimblyFindObjOfVal(techs->techs.back());
  // The last technology may have no row object, so its lock is checked when there is one; the
  // first technology must have a row.
  if (row) {
    EXPECT_TRUE(Shown(row->GetComponent<NimblyLegionTechItem>()->lockIcon.get()));
  }
  plat::SceneObject* first = p->techList->NimblyFindObjOfVal(techs->techs.front());
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(Shown(first->GetComponent<NimblyLegionTechItem>()->lockIcon.get()));

  // The technology at its maximum: the marker, no experience text, a full bar.
  p->OnTechNimblyClick(Tech("backlife"));
  EXPECT_TRUE(Shown(p->maxLevel.get()));
  EXPECT_FALSE(Shown(p->toObj.get()));
  EXPECT_EQ(Text(p->exp), "");
  EXPECT_FLOAT_EQ(p->BarFill(), 1.0f);
  // A currency switch: gold shows its price and its researches left.
  p->NimblyOnYuanbaoResearchType();
  EXPECT_EQ(Text(p->needCount), std::to_string(sample::LegionContent::kTechGoldPrice));
  // The count follows the currency: it was the 9 tokens held and is now the 10 gold researches
  // left.
  EXPECT_EQ(p->condNum, 10);
}

TEST_F(LegionResearchWindow, AParameterOfAnotherTypeShowsAnEmptyListAndAPressDoesNothing) {
  ASSERT_TRUE(OpenTech(plat::Value(std::string("odd")), false));
  Panel* p = P();
  // A parameter of the wrong type gives an empty record, not a null one, so the list can still be
  // drawn. The current technology stays null, and the press must cope with that.
  EXPECT_TRUE(p->legionTech->techs.empty());
  EXPECT_EQ(p->currentTech, nullptr);
  ClearToast();
  p->OnResearchNimblyClick(nullptr);
  Step(5);
  EXPECT_EQ(Sends(), 0u);
  EXPECT_EQ(Toast(), "");
}

TEST_F(LegionResearchPanel, TheChecksRefuseInOrderAndSendNothing) {
  ASSERT_TRUE(OpenTech());
  Panel* p = P();
  // One below the price, so a single gold research already fails the money check.
  Holder()->playerInfo->gold = sample::LegionContent::kTechGoldPrice - 1;
  auto capped = Tech("fronthit");
  capped->level = 10;
  // A cap of 12 above level 10 lets the cap check pass, so the refusal must come from the
  // technology's own maximum. For "backlife" both apply and the cap's hint wins, which fixes the
  // order of the two checks.
  capped->currentLegionMaxTechLevel = 12;
  auto noGold = Tech("backhit");
  // The record is shared with the panel, so removing the gold offer here removes it there too.
  std::erase_if(noGold->researchs, [](const auto& r) { return r->researchType == NimblyLegionResearchType::Gold; });
  const struct {
    const char* name;
    std::string type;
    // Way 1 is gold and 2 is tokens.
    int32_t way, count;
    std::string hint;
  } cases[] = {
      {"legion too low", "xianren", 2, 1, "L(legiontech_4)"},
      {"count 0", "frontlife", 2, 0, "L(legiontech_3)"},
      {"above the researches left", "frontlife", 2, 11, "L(legiontech_3)"},
      {"at the legion's cap and the top", "backlife", 2, 1, "L(legiontech_6)"},
      {"at the top only", "fronthit", 2, 1, "L(legiontech_5)"},
      {"gold short", "frontlife", 1, 1, "short of L(legiontech_researchtype_1)"},
      {"no gold offer", "backhit", 1, 1, "L(legiontech_3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Neighbouring cases expect the same hint, so one left over from the case before would hide a
    // missing one.
    ClearToast();
    p->OnTechNimblyClick(Tech(c.type));
    // The direct call goes past the count field and its clamping, so counts such as 0 and 11 reach
    // the checks.
    p->NimblyResearch(c.way, c.count);
    EXPECT_EQ(Toast(), c.hint);
  }
  // A few frames let a wrongly started command go out before the sends of all the cases are
  // counted.
  Step(5);
  EXPECT_EQ(Sends(), 0u);
  // The count field: above the limit clamped, text that is no number counts 0.
  p->OnTechNimblyClick(Tech("frontlife"));
  p->NimblyOnLingpaiResearchType();
  // The limit is the 9 tokens held. A negative number becomes 0, and one too large for 32 bits is
  // clamped to 9 instead of wrapping round.
  for (const auto& [typed, count] : std::vector<std::pair<std::string, int32_t>>{
           {"25", 9}, {"4", 4}, {"-3", 0}, {"x7", 0}, {"99999999999", 9}}) {
    SCOPED_TRACE(typed);
    p->input->SetValue(typed);
    EXPECT_EQ(p->condNum, count);
    // The corrected count is also written back into the field, so text and count agree.
    EXPECT_EQ(p->input->value(), std::to_string(count));
  }
  p->input->SetValue("");
  EXPECT_EQ(p->condNum, 0);
}

TEST_F(LegionResearchPanel, OneResearchLevelsUpAcrossTheBarWrap) {
  ASSERT_TRUE(OpenTech());
  Panel* p = P();
  std::shared_ptr<NimblyLegionTech> shown = p->currentTech;
  // A count of 1 makes the press send the single command; the multiple one must stay unsent.
  p->condNum = 1;
  p->OnResearchNimblyClick(nullptr);
  std::vector<float> fills;
  ASSERT_TRUE(StepUntil([&] {
    // Called once a frame; a fill is stored when it differs from the last, so frames in which the
    // bar stands still add nothing.
    if (fills.empty() || fills.back() != p->BarFill()) fills.push_back(p->BarFill());
    return shown->level == 4 && Shown(p->success.get()) && fills.size() >= 11;
  }));
  auto req = LastSent<NimblyLegionResearchReq>("LegionResearch");
  ASSERT_TRUE(req);
  EXPECT_EQ(req->researchType, NimblyLegionResearchType::Token);
  EXPECT_EQ(req->techType, "frontlife");
  EXPECT_EQ(Sent("LegionResearchten"), 0u);
  // The bar: from 0.8, ten steps of 0.04 past the top to 0.2.
  const size_t from = fills.size() - 11;
  EXPECT_NEAR(fills[from], 0.8f, 1e-4);
  for (size_t i = from + 1; i < fills.size(); ++i) {
    float d = fills[i] - fills[i - 1];
    // Where the bar starts again the difference is negative, and adding 1 gives the true step:
    // from 0.96 to 0 is -0.96 + 1 = 0.04. In all 0.8 + 10 * 0.04 = 1.2, shown as 0.2 on the next
    // level.
    if (d < 0) d += 1;
    EXPECT_NEAR(d, 0.04f, 1e-4) << i;
  }
  EXPECT_NEAR(fills.back(), 0.2f, 1e-4);
  // The level-up panel and the crit of the first research on label 0, 1.5 s later.
  EXPECT_EQ(Text(p->upfromLevel), "3");
  EXPECT_EQ(Text(p->uptoLevel), "4");
  // With a next level to show, the old level stands beside it; at the maximum it takes another
  // position, kUpFromAtTop.
  EXPECT_EQ(p->upfromObj->localPosition().x, Panel::kUpFromWithNext);
  ASSERT_TRUE(StepUntil([&] { return Shown(p->expList[0]->sceneObject()); }));
  EXPECT_EQ(p->expList[0]->Addexp->text(), "40");
  EXPECT_EQ(p->expList[0]->baoji->text(), "crit x2");
  // The new level must also reach the client's cache, not just the panel's record.
  EXPECT_EQ(Holder()->wuJCache.NimblyfindLegionTechInfo("frontlife")->level, 4);
  // The panel closes itself.
  ASSERT_TRUE(StepUntil([&] { return !Shown(p->success.get()); }));
}

TEST_F(LegionResearchPanel, TenResearchesSendOneCommandAndTheLastRefusalIsTheHint) {
  ASSERT_TRUE(OpenTech());
  Panel* p = P();
  std::shared_ptr<NimblyLegionTech> tech = Tech("fronthurt");
  p->OnTechNimblyClick(tech);
  ClearToast();
  // Ten passes the panel's check although 9 tokens are held, so the shortage comes back from the
  // server: nine results succeed and the tenth is refused, which gives the hint.
  p->NimblyResearch(NimblyLegionResearchType::Token, 10);
  ASSERT_TRUE(StepUntil([&] { return Toast() == "short of L(legiontech_researchtype_2)"; }));
  auto req = LastSent<NimblyLegionResearchtenReq>("LegionResearchten");
  ASSERT_TRUE(req && req->req);
  EXPECT_EQ(req->techcount, 10);
  EXPECT_EQ(req->req->techType, "fronthurt");
  EXPECT_EQ(Sent("LegionResearch"), 0u);
  // The earlier gains still count: the level and the labels (nine results over seven labels).
  EXPECT_EQ(tech->level, legion.Techs()->techs[2]->level);
  EXPECT_GT(tech->level, 2);
  // Each result is one float: nine shown, labels 0 and 1 twice.
  std::vector<bool> was(Panel::kFloatLabels, false);
  std::vector<int> shows(Panel::kFloatLabels, 0);
  auto total = [&] {
    int n = 0;
    for (int k : shows) n += k;
    return n;
  };
  EXPECT_TRUE(StepUntil([&] {
    for (size_t i = 0; i < p->expList.size(); ++i) {
      const bool now = Shown(p->expList[i]->sceneObject());
      // Counts a label when it turns from hidden to shown, so one that stays visible over many
      // frames counts once.
      if (now && !was[i]) ++shows[i];
      was[i] = now;
    }
    return total() >= 9;
  }));
  Step(120);
  // Nine floats go round seven labels in order, so the eighth and ninth use labels 0 and 1 again.
  EXPECT_EQ(shows, (std::vector<int>{2, 2, 1, 1, 1, 1, 1}));
}

TEST_F(LegionResearchPanel, AMultiReplyThatLevelsUpRestartsTheAnimationAndAnEmptyOneShowsNothing) {
  ASSERT_TRUE(OpenTech());
  Panel* p = P();
  ASSERT_NE(p->skeleton.get(), nullptr);
  std::shared_ptr<NimblyLegionTech> tech = Tech("fronthurt");
  p->OnTechNimblyClick(tech);
  // The handler captures this by reference, so changing it later switches the same handler from
  // two results to none.
  bool empty = false;
  game.Replace("LegionResearchten", [&](const sample::GameServer::Command&) {
    NimblyListLegionResearchResp reply;
    // A clone keeps the reply apart from the client's record; changing the record itself would
    // show the new level before the reply arrived.
    auto next = plat::proto::Clone(*tech);
    if (!empty) {
      for (int32_t status : {0, 1}) {
        auto r = std::make_shared<NimblyLegionResearchResult>();
        r->status = status;
        r->multiple = 1;
        r->addExp = 30;
        reply.results.push_back(r);
      }
      next->level = next->maxLevel;  // the last step reaches the top
      next->exp = 0;
    }
    reply.tech = next;
    return sample::GameServer::Answer::Ok(reply);
  });
  ClearToast();
  p->NimblyResearch(NimblyLegionResearchType::Token, 2);
  ASSERT_TRUE(StepUntil([&] { return Shown(p->success.get()); }));
  EXPECT_EQ(p->skeleton->PlayCount(Panel::kLevelUpAnimation), 1);
  EXPECT_FALSE(p->skeleton->Loops(0));
  // The reply puts the technology at its maximum, so there is no next level: that side is hidden
  // and the old level moves to its position for the top.
  EXPECT_FALSE(Shown(p->uptoObj.get()));
  EXPECT_EQ(p->upfromObj->localPosition().x, Panel::kUpFromAtTop);
  EXPECT_EQ(Toast(), "");
  ASSERT_TRUE(StepUntil([&] { return !Shown(p->success.get()); }));

  // No results: nothing animated, no hint, the technology as it was.
  empty = true;
  const int32_t level = tech->level;
  // The first technology is now at its maximum and would be refused before sending, so another one
  // is selected to get a command out.
  p->OnTechNimblyClick(Tech("fronthit"));
  // The first research already sent one such command, so the wait looks for a count above this
  // one.
  const size_t sent = Sent("LegionResearchten");
  p->NimblyResearch(NimblyLegionResearchType::Token, 2);
  ASSERT_TRUE(StepUntil([&] { return Sent("LegionResearchten") > sent && Idle(); }));
  Step(60);
  EXPECT_EQ(Toast(), "");
  EXPECT_FALSE(Shown(p->success.get()));
  // Still the one play from the first reply; the empty reply must not start another.
  EXPECT_EQ(p->skeleton->PlayCount(Panel::kLevelUpAnimation), 1);
  EXPECT_EQ(tech->level, level);
  for (const auto& f : p->expList) EXPECT_FALSE(Shown(f->sceneObject()));
}

// At half speed the first wait follows game time and the spacing real time: five results float
// 0.8 / 0.5 + 0.3 = 1.9 s of real time after the reply, then every 0.3 s.
TEST_F(LegionResearchPanel, FiveResultsFloatOnGameThenRealTime) {
  ASSERT_TRUE(OpenTech());
  Panel* p = P();
  std::shared_ptr<NimblyLegionTech> tech = Tech("fronthurt");
  p->OnTechNimblyClick(tech);
  game.Replace("LegionResearchten", [&](const sample::GameServer::Command&) {
    NimblyListLegionResearchResp reply;
    for (int i = 0; i < 5; ++i) {
      auto r = std::make_shared<NimblyLegionResearchResult>();
      r->multiple = 1;
      // Different gains, 5 to 9, show which result a label carries; their sum, 35, is the toast at
      // the end.
      r->addExp = 5 + i;
      reply.results.push_back(r);
    }
    reply.tech = plat::proto::Clone(*tech);
    // A recognisable value: the first frame in which the client's record holds 65 marks the
    // arrival of the reply.
    reply.tech->exp = 65;
    return sample::GameServer::Answer::Ok(reply);
  });
  plat::Clock& clock = plat::Engine::Current().clock();
  // Half speed separates the two clocks: 0.8 s of game time lasts 1.6 s of real time, while a wait
  // in real time keeps its length.
  clock.SetTimeScale(0.5f);
  ClearToast();
  p->NimblyResearch(NimblyLegionResearchType::Token, 5);
  float replied = -1;
  std::vector<float> shownAt(Panel::kFloatLabels, -1);
  ASSERT_TRUE(StepUntil([&] {
    const float now = clock.realtimeSinceStartup();
    if (replied < 0 && tech->exp == 65) replied = now;
    // Stores the first frame in which each label is seen, and -1 stays for a label not shown yet.
    for (size_t i = 0; i < p->expList.size(); ++i)
      if (shownAt[i] < 0 && Shown(p->expList[i]->sceneObject())) shownAt[i] = now;
    return shownAt[4] >= 0;
  }));
  clock.SetTimeScale(1.0f);
  // Each wait ends on the first frame past it: allow one frame (1/30 s) beyond.
  EXPECT_NEAR(shownAt[0] - replied, 1.9f, 0.12f);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    if (i > 0) {
      EXPECT_GE(shownAt[i] - shownAt[i - 1], 0.29f);
      // The spacing is 0.3 s of real time and a wait may end one frame late, about 0.033 s, which
      // the margin of 0.05 covers. Spacing by game time would take 0.6 s and fail.
      EXPECT_LE(shownAt[i] - shownAt[i - 1], 0.3f + 0.05f);
    }
    EXPECT_EQ(p->expList[i]->Addexp->text(), std::to_string(5 + i));
  }
  // Five results use five labels, so the sixth must not have appeared.
  EXPECT_LT(shownAt[5], 0);
  EXPECT_EQ(Toast(), "gained 35");
}

}  // namespace
