// The book technique panel's research and break-through against the sample server's rules
// (ItemsContent: 10 experience a research times its multiple): the checks in order and nothing
// sent on a refusal, the spend report of a gold research, the results walk with its failure text,
// the bar, the level-up panel and the float labels on simulated time, the break-through and its
// checks, the item source of a material; and the rising experience label itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BookTechFixture.h"
#include "core/BoxedAction.h"
#include "records/BossForgeWiseRequests.h"

namespace {

// Every frame, on the panel itself (so that no frame goes unseen, whoever steps it): the game time
// at which each float label and the level-up panel first showed, and the panel's hiding.
class ShowWatch : public plat::Component {
 public:
  // Has to be set before the first frame runs, since EveryFrame uses it unchecked. Watch sets it
  // right after adding the component.
  BookTechNimblyUIManager* book = nullptr;
  std::map<size_t, float> floats;
  // Game times, with -1 for not seen yet.
  float panelShown = -1, panelHidden = -1;
  void EveryFrame() override {
    const float now = plat::Engine::Current().clock().time();
    // Only the first showing of a label is kept. When a later result uses the label again, its
    // entry stays as it was.
    for (size_t i = 0; i < book->floatLabels.size(); ++i)
      if (book->floatLabels[i]->sceneObject()->activeSelf() && !floats.count(i)) floats[i] = now;
    const bool shown = book->levelUpPanel->activeSelf();
    if (shown && panelShown < 0) panelShown = now;
    // The panel is hidden before the level-up too, so a hiding counts only after a showing has
    // been recorded.
    if (!shown && panelShown >= 0 && panelHidden < 0) panelHidden = now;
  }
};

class BookTechResearch : public equipment_test::BookTechTest {
 protected:
  // Opens on "szbf" with the material held and the count typed.
  void OpenWith(int32_t mats, const std::string& count, const std::function<void()>& setUp = nullptr) {
    // The caller's set-up runs after the material is put in the bag and can override it. The count
    // is typed after opening because opening sets the field itself.
    OpenBook([&] {
      Hold("booktech_mat", mats);
      if (setUp) setUp();
    });
    ASSERT_FALSE(HasFatalFailure());
    SetCount(count);
  }
  void Research() { BookClick("Main/levelUpObj/ResearchBtn"); }
  // Researches and watches every frame from the click on (ShowWatch), until the reply was taken and
  // the given seconds more have passed; the float labels' first showing.
  std::map<size_t, float> ResearchAndWatch(float seconds) {
    // The watch is added before the click because BookClick steps four frames on its own, and a
    // label could first show during them.
    ShowWatch* watch = Watch();
    Research();
    std::optional<float> answeredAt;
    EXPECT_TRUE(StepUntil([&] {
      const float now = clock().time();
      // The holder is also idle before the request goes out, so the server must have logged it
      // before an idle holder counts as answered.
      if (!answeredAt && server.Sent("BookTechResearchTen") >= 1 && !server.holder->isRequiring) answeredAt = now;
      return answeredAt && now >= *answeredAt + seconds;
    }));
    return watch->floats;
  }
  ShowWatch* Watch() {
    auto* w = book->sceneObject()->AddComponent<ShowWatch>();
    w->book = book;
    return w;
  }
};
// This suite class has the same name as the label component. Inside this namespace the plain name
// means the suite, so the test writes the component with a leading "::".
class NimblygetexpresultProp : public equipment_test::BookTechTest {};

TEST_F(BookTechResearch, TheChecksRefuseInOrderAndSendNothing) {
  struct Case {
    const char* what;
    std::function<void()> setUp;
    int32_t researchType;
    const char* text;
  };
  // Two cases break a later rule as well to prove the order: top level without material gives 4
  // and not 5, and no material with no silver gives 5 and not 6. 999 silver and 19 gold are one
  // below the price of a single research.
  const Case cases[] = {
      {"not active", [this] { GTech("szbf")->isActive = false; }, 0, "booktech_researchFailTip_3"},
      {"at the top and no material", [this] {
         GTech("szbf")->level = 10;
         Hold("booktech_mat", 0);
       }, 0, "booktech_researchFailTip_4"},
      {"no material and no silver", [this] {
         Hold("booktech_mat", 0);
         Player().silver = 0;
       }, 0, "booktech_researchFailTip_5"},
      {"silver short", [this] { Player().silver = 999; }, 0,
       "booktech_researchFailTip_6 booktech_researchMoneyType_0"},
      {"gold short", [this] { Player().gold = 19; }, 1, "booktech_researchFailTip_6 booktech_researchMoneyType_1"},
  };
  OpenWith(3, "2");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(SpriteAt(B("Main/levelUpObj/ResearchBtn")), Book::kEnabledSprite);
  const auto saved = plat::proto::Clone(*GTech("szbf"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The saved record is cloned again for each case because CopyFrom shares the break-up needs. A
    // case must not be able to change the saved record through them.
    GTech("szbf")->CopyFrom(*plat::proto::Clone(*saved));
    Hold("booktech_mat", 3);
    Player().silver = 100000;
    Player().gold = 500;
    // Runs after the resets, which would undo it otherwise, and before the currency click and the
    // typed count, so the button's sprite is read after the panel has had both inputs.
    c.setUp();
    ClearToast();
    if (c.researchType == 1) BookClick("Main/levelUpObj/gold");
    else BookClick("Main/levelUpObj/silver");
    SetCount("2");
    // The button looks disabled and still takes the click that explains why.
    EXPECT_EQ(SpriteAt(B("Main/levelUpObj/ResearchBtn")), Book::kDisabledSprite);
    Research();
    EXPECT_EQ(Toast(), c.text);
  }
  // Some frames pass before counting, so that a request sent late would still be seen.
  Step(10);
  EXPECT_EQ(server.Sent("BookTechResearchTen"), 0u);
  EXPECT_EQ(Consumes(), 0u);
  // A count of 0 asks for one first.
  GTech("szbf")->CopyFrom(*saved);
  Hold("booktech_mat", 3);
  // Gold is still the chosen currency and 19 is still all the player has from the last case, yet
  // the answer is about the count and not about the money.
  SetCount("0");
  Research();
  EXPECT_EQ(Toast(), "booktech_notsetCount");
}

TEST_F(BookTechResearch, AGoldResearchReportsTheGoldItsReplyShowsSpent) {
  // Two materials for three researches: the server makes two and stops at the third.
  OpenWith(2, "3");
  ASSERT_FALSE(HasFatalFailure());
  auto pl = *items.Player();
  pl.gold = 500;
  // The gold is set on the server's player and on the client's: the server decides what the
  // research costs, and the client's check and report use its own copy.
  items.SetPlayer(pl);
  Player().gold = 500;
  std::atomic<int> consumesAtRequest{-1};
  // Replace hands back the handler it removes. It is taken out first so that the wrapper installed
  // next can capture it and still let the server do the research.
  auto original = server.game().Replace("BookTechResearchTen", nullptr);
  server.game().Replace("BookTechResearchTen", [&consumesAtRequest, this, original](const sample::GameServer::Command& cmd) {
    // Notes how many spend reports existed when the request arrived. The -1 start value tells the
    // wait below that the server has not been reached.
    consumesAtRequest = static_cast<int>(Consumes());
    return original(cmd);
  });
  BookClick("Main/levelUpObj/gold");
  SetCount("3");
  Research();
  ASSERT_TRUE(StepUntil([&] { return consumesAtRequest >= 0 && !server.holder->isRequiring && Consumes() > 0; }));
  EXPECT_EQ(consumesAtRequest, 0) << "nothing is reported before the server has taken the gold";
  plat::ValueArray args;
  for (const auto& c : host->calls())
    if (c.method == "consume") args = c.args;
  ASSERT_EQ(args.size(), 9u);
  // The amount comes from the reply: two results at 20 gold make 40, where the three asked for
  // would make 60. The 500 checked below is the gold held before the research, not the 460 left
  // after it.
  EXPECT_EQ(args[5].ToDisplayString(), "40") << "two researches of 20 gold made, not the three asked for";
  EXPECT_EQ(args[6].ToDisplayString(), "BookTechResearch");
  EXPECT_EQ(args[7].ToDisplayString(), "500");
  EXPECT_EQ(args[8].ToDisplayString(), "1");
  EXPECT_EQ(Consumes(), 1u);
  auto req = OnlyRequest<NimblyBookTechResearchTenReq>("BookTechResearchTen");
  ASSERT_TRUE(req && req->req);
  EXPECT_EQ(req->count, 3);
  EXPECT_EQ(req->req->reserarchType, 1);
  EXPECT_EQ(req->req->techType, "szbf");
  EXPECT_EQ(req->req->wuJiangName, g->name);
}

TEST_F(BookTechResearch, AResearchOfFiveStoppedAtTheThirdShowsTheFailureTwoGainsAndTheBar) {
  // Two materials for five researches: the third is refused with 5.
  OpenWith(2, "5");
  ASSERT_FALSE(HasFatalFailure());
  // A multiple of 1 for the researches, so each success gains 10 and the two that succeed take the
  // experience from 20 to 40.
  items.SetBookCritSequence({1});
  const auto first = ResearchAndWatch(1.0f);
  EXPECT_EQ(Toast(), "booktech_researchFailTip_5");
  // The bar ran from the old fill to the new one over ten frames, then the detail was drawn again.
  EXPECT_EQ(GTech("szbf")->exp, 40);
  // The panel must point at the general's merged record. If it kept a detached one, later checks
  // and redraws would use old numbers.
  EXPECT_EQ(book->currentBookTech, GTech("szbf"));
  // The refused third result gives the failure text and no label, so labels 0 and 1 are the ones
  // that showed.
  EXPECT_EQ(first.size(), 2u);
  EXPECT_TRUE(first.count(0) && first.count(1));
  EXPECT_FLOAT_EQ(Bar(), 0.4f);
  EXPECT_EQ(BookText("Main/detail/expText"), "40/100");
  EXPECT_EQ(BookText("Main/levelUpObj/researchTimes"), "0");
  EXPECT_FALSE(BookShown("Success/levelUp"));
  EXPECT_EQ(server.holder->NimblyGetPackageItemNum("booktech_mat"), 0);
  EXPECT_EQ(Player().silver, 100000 - 2 * 1000);
}

TEST_F(BookTechResearch, ALevelUpInTheSecondOfThreeShowsTheLevelUpPanelAndThreeGainsApart) {
  OpenWith(3, "3", [this] { GTech("szbf")->exp = 85; });
  ASSERT_FALSE(HasFatalFailure());
  items.SetBookCritSequence({1});
  ShowWatch* watch = Watch();
  Research();
  std::optional<std::vector<std::string>> panelTexts;
  // The panel's texts are taken when it is first seen, because it hides again before the wait is
  // over. The wait needs both the third label and the hiding, which come at different times.
  ASSERT_TRUE(StepUntil([&] {
    if (watch->panelShown >= 0 && !panelTexts)
      panelTexts = std::vector<std::string>{BookText("Success/levelUp/oldLevel"), BookText("Success/levelUp/oldValue"),
                                            BookText("Success/levelUp/newLevel"), BookText("Success/levelUp/newValue")};
    return watch->floats.size() >= 3 && watch->panelHidden >= 0;
  }));
  const std::map<size_t, float>& first = watch->floats;
  const float panelShown = watch->panelShown, panelHidden = watch->panelHidden;
  // A wait ends within one frame of its time.
  const float frame = static_cast<float>(clock().simulatedFrameSeconds()) + 0.001f;
  ASSERT_TRUE(panelTexts.has_value());
  EXPECT_EQ(*panelTexts, (std::vector<std::string>{"5", "12.5%", "6", "13%"}));
  EXPECT_GE(book->levelUpFx->PlayCount(Book::kLevelUpAnimation), 1);
  EXPECT_EQ(first.size(), 3u);
  // The level-up belongs to the second result, but the panel appears together with the first label
  // and does not wait for the second one's turn.
  EXPECT_NEAR(first.at(0), panelShown, frame) << "the first gain at once";
  EXPECT_NEAR(first.at(1) - first.at(0), Book::kFloatInterval, frame);
  EXPECT_NEAR(first.at(2) - first.at(1), Book::kFloatInterval, frame);
  EXPECT_NEAR(panelHidden - panelShown, Book::kLevelUpSeconds, frame);
  EXPECT_EQ(GTech("szbf")->level, 6);
  // 85 and 10 make 95, the second 10 makes 105, which is level 6 with 5 left over, and the third
  // 10 makes 15.
  EXPECT_EQ(BookText("Main/detail/expText"), "15/100");
  EXPECT_FLOAT_EQ(Bar(), 0.15f);
}

TEST_F(BookTechResearch, CritTextsShowForMultiplesOfTwoAndEightResultsReuseTheFirstLabel) {
  // The large need keeps the whole run inside one level, so no level-up changes the experience
  // summed at the end.
  OpenWith(8, "8", [this] { GTech("szbf")->needExp = 100000; });
  ASSERT_FALSE(HasFatalFailure());
  items.SetBookCritSequence({2, 1, 1, 1, 1, 1, 1, 3});
  Research();
  // The texts of the first two labels as each first shows.
  std::vector<std::string> crits(2), gains(2);
  std::vector<bool> seen(2, false);
  ASSERT_TRUE(StepUntil([&] {
    for (size_t i = 0; i < 2; ++i)
      if (FloatShown(i) && !seen[i]) {
        // The texts are copied at the first showing only, because label 0 is bound again later
        // with other numbers.
        seen[i] = true;
        crits[i] = book->floatLabels[i]->baoji->text();
        gains[i] = book->floatLabels[i]->Addexp->text();
      }
    return seen[0] && seen[1];
  }));
  EXPECT_EQ(crits[0], "legiontech_baoji 2");
  EXPECT_EQ(gains[0], "20");
  EXPECT_EQ(crits[1], "");
  EXPECT_EQ(gains[1], "10");
  // The eighth result is bound on label 0 again.
  ASSERT_TRUE(StepUntil([&] { return FloatShown(0) && book->floatLabels[0]->Addexp->text() == "30"; }));
  EXPECT_EQ(book->floatLabels[0]->baoji->text(), "legiontech_baoji 3");
  EXPECT_EQ(GTech("szbf")->exp, 20 + 10 * (2 + 6 + 3));
}

TEST_F(BookTechResearch, MoreResultsThanAskedForAreAllWalked) {
  OpenWith(5, "2", [this] { GTech("szbf")->needExp = 100000; });
  ASSERT_FALSE(HasFatalFailure());
  Reply<NimblyBookTechResearchTenResp>("BookTechResearchTen", [this](const sample::GameServer::Command&) {
    NimblyBookTechResearchTenResp r;
    // Different gains tell the results apart, so "40" on label 3 proves that the fourth result
    // reached the fourth label although only two were asked for.
    for (int32_t exp : {10, 20, 30, 40}) {
      auto result = std::make_shared<NimblyBookTechResearchResult>();
      result->addExp = exp;
      result->multiple = 1;
      r.results.push_back(result);
    }
    // The general goes back unchanged, so the label texts can come only from the results and not
    // from a difference in experience.
    r.wuJiang = plat::proto::Clone(*g);
    r.playerInfo = plat::proto::Clone(Player());
    return r;
  });
  const auto first = ResearchAndWatch(1.0f);
  EXPECT_EQ(first.size(), 4u);
  EXPECT_EQ(book->floatLabels[3]->Addexp->text(), "40");
  EXPECT_EQ(Toast(), "");
}

TEST_F(BookTechResearch, TheRuleButtonShowsTheBookRulesAndReusesTheView) {
  OpenBook();
  ASSERT_FALSE(HasFatalFailure());
  BookClick("Main/RuleBtn");
  ASSERT_TRUE(StepUntil([&] { return book->ruleViewObj && book->ruleViewObj->activeInHierarchy(); }));
  plat::SceneObject* view = book->ruleViewObj.get();
  EXPECT_EQ(view->parent(), book->sceneObject());
  // Hidden but not destroyed, so the second click has to show this same object again instead of
  // building another view.
  view->SetActive(false);
  BookClick("Main/RuleBtn");
  EXPECT_EQ(book->ruleViewObj.get(), view);
  EXPECT_TRUE(view->activeSelf());
}

TEST_F(BookTechResearch, ClosingThePanelStopsTheFloatLabels) {
  OpenWith(5, "5", [this] { GTech("szbf")->needExp = 100000; });
  ASSERT_FALSE(HasFatalFailure());
  Research();
  // Waiting for the second of five labels means that others are still due when the panel closes.
  ASSERT_TRUE(StepUntil([&] { return FloatShown(1); }));
  BookClick("Main/CloseBtn");
  ASSERT_FALSE(w->bookTechObj->activeSelf());
  // FloatShown reads the label's own active flag. A label left on under the hidden panel would
  // therefore still fail here.
  for (size_t i = 0; i < Book::kFloatLabels; ++i) EXPECT_FALSE(FloatShown(i)) << i;
  // Nothing is shown later either.
  w->bookTechObj->SetActive(true);
  for (int k = 0; k < 40; ++k) {
    Step();
    for (size_t i = 0; i < Book::kFloatLabels; ++i) ASSERT_FALSE(FloatShown(i)) << i;
  }
}

// ---- break-through ----

TEST_F(BookTechResearch, TheBreakThroughChecksItsMaterialsThenSendsAndRedraws) {
  OpenBook();
  ASSERT_FALSE(HasFatalFailure());
  ClickRow("bsessj");
  // One stone of two: refused.
  Hold("booktech_stone", 1);
  BookClick("Main/breakUpObj/BreakupBtn");
  // The break-through texts end in 1 for missing material, 2 for an inactive technique and 0 for
  // success.
  EXPECT_EQ(Toast(), "booktech_breakup_1");
  Hold("booktech_stone", 2);
  BookClick("Main/breakUpObj/BreakupBtn");
  ASSERT_TRUE(Answered("BookTechIntensify"));
  // The record sent is the one ending in "Res", and it names its fields bookType and wujiangName
  // where the research request has techType and wuJiangName.
  auto req = OnlyRequest<NimblyBookTechIntensifyRes>("BookTechIntensify");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->bookType, "bsessj");
  EXPECT_EQ(req->level, 5);
  EXPECT_EQ(req->wujiangName, g->name);
  EXPECT_EQ(Toast(), "booktech_breakup_0");
  EXPECT_FALSE(GTech("bsessj")->isBreakUp);
  EXPECT_EQ(server.holder->NimblyGetPackageItemNum("booktech_stone"), 0);
  EXPECT_TRUE(BookShown("Main/levelUpObj"));
  EXPECT_FALSE(BookShown("Main/breakUpObj"));
}

TEST_F(BookTechResearch, AnEmptyMaterialListPassesTheCheckAndAnInactiveTechniqueIsRefused) {
  OpenBook([this] { GTech("bsessj")->breakUpMats.clear(); });
  ASSERT_FALSE(HasFatalFailure());
  ClickRow("bsessj");
  EXPECT_TRUE(book->NimblyBookCanBreakUP());
  // Changed in the client's record after the row was chosen, so the refusal has to come from a
  // check made at the click. The count of 0 sent shows that the server was not asked.
  GTech("bsessj")->isActive = false;
  BookClick("Main/breakUpObj/BreakupBtn");
  EXPECT_EQ(Toast(), "booktech_breakup_2");
  EXPECT_EQ(server.Sent("BookTechIntensify"), 0u);
  GTech("bsessj")->isActive = true;
  BookClick("Main/breakUpObj/BreakupBtn");
  ASSERT_TRUE(Answered("BookTechIntensify"));
  EXPECT_EQ(Toast(), "booktech_breakup_0");
  // A refused break-through still redraws: the server answers false.
  ClearToast();
  // The success above cleared the flag. It is raised again and pushed, so that client and server
  // agree the technique is blocked.
  GTech("bsessj")->isBreakUp = true;
  PushToServer();
  // For this command 0 stands for a refusal, unlike the activation, where status 0 is the success.
  // No text follows, and the break-through part stays because the flag is still set.
  items.ForceStatus("BookTechIntensify", 0);
  ClickRow("bsessj");
  BookClick("Main/breakUpObj/BreakupBtn");
  ASSERT_TRUE(Answered("BookTechIntensify", 2));
  EXPECT_EQ(Toast(), "");
  EXPECT_TRUE(BookShown("Main/breakUpObj"));
}

TEST_F(BookTechResearch, AMaterialOpensTheItemSourceWindowWithTheDetailRedraw) {
  OpenBook();
  ASSERT_FALSE(HasFatalFailure());
  ClickRow("bsessj");
  BookClick("Main/breakUpObj/mat0");
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == "ui_win_dropguide" && !ctrl->isShowingWindow; }));
  RecordingWindow* guide = Recording("ui_win_dropguide");
  ASSERT_TRUE(guide && guide->lastPars && guide->lastPars->size() == 3u);
  const auto& pars = *guide->lastPars;
  EXPECT_EQ(pars[0].AsText(), "booktech_stone");
  EXPECT_EQ(pars[1].ToInt64(), 1);
  std::function<void()> refresh = BoxedAction::From(pars[2]);
  // The third parameter carries the panel's redraw as a boxed action, so the item source window
  // can refresh the slot without knowing the panel.
  ASSERT_TRUE(refresh);
  // The client's bag alone is enough, as the redraw reads the held count from there and sends
  // nothing.
  Bag("booktech_stone", 2);
  refresh();
  EXPECT_EQ(BookText("Main/breakUpObj/mat0/num"), "[86c23d]2[e2c9b7]/2[-]");
}

// ---- the rising label ----

TEST_F(NimblygetexpresultProp, TheLabelShowsTheGainAndCritThenRisesAndHides) {
  OpenBook();
  ASSERT_FALSE(HasFatalFailure());
  ::NimblygetexpresultProp* p = book->floatLabels[3].get();
  ASSERT_NE(p, nullptr);
  plat::SceneObject* o = p->sceneObject();
  struct Case {
    int32_t exp, multiple;
    const char* crit;
  };
  // A crit text needs a multiple of 2 or more. Both 1 and 0 leave it empty, which also clears the
  // text of the pass before.
  for (const Case& c : {Case{30, 3, "legiontech_baoji 3"}, Case{10, 2, "legiontech_baoji 2"}, Case{10, 1, ""},
                        Case{5, 0, ""}}) {
    SCOPED_TRACE(c.multiple);
    o->SetActive(true);
    // An offset start shows that binding puts the label back: x must be 0 again, or a reused label
    // would begin where its last float ended.
    o->SetLocalPosition({5, 7, 0});
    p->NimblyBindValue(c.exp, c.multiple, false);
    EXPECT_EQ(p->Addexp->text(), std::to_string(c.exp));
    EXPECT_EQ(p->baoji->text(), c.crit);
    EXPECT_EQ(o->localPosition().x, 0.0f);
    const float start = clock().realtimeSinceStartup();
    float highest = 0;
    ASSERT_TRUE(StepUntil([&] {
      // The height is sampled before the active flag is tested, so the last position counts too.
      // The bounds below ask for a visible rise without fixing the curve.
      highest = std::max(highest, o->localPosition().y);
      return !o->activeSelf();
    }));
    EXPECT_GT(highest, 100.0f);
    EXPECT_LE(highest, 350.0f);
    EXPECT_GE(clock().realtimeSinceStartup() - start, ::NimblygetexpresultProp::kFloatSeconds - 0.05f);
  }
  // Stop hides at once; an inactive object is hidden without a float.
  o->SetActive(true);
  p->NimblyBindValue(10, 1, false);
  p->NimblyBindValue(0, 0, true);
  EXPECT_FALSE(o->activeSelf());
  w->bookTechObj->SetActive(false);
  // The label's own flag is on while its parent panel is off, so it is not active in the
  // hierarchy. Binding must switch it off, or it would stand still on the panel's next showing.
  // The crit text is set all the same.
  o->SetActive(true);
  p->NimblyBindValue(10, 2, false);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(p->baoji->text(), "legiontech_baoji 2");
}

}  // namespace
