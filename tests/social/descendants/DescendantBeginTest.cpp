// The begin stage window inside the real descendant window: the name rule, naming with the
// server's two outcomes and the random name, the growth countdown with the aptitudes filling up,
// and apprenticing with its refusals and the move on to the training stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DescendantsFixture.h"
#include "social/descendants/DescendantBeginUIManager.h"

namespace {

using descendants_test::DescendantsTest;
using descendants_test::PathOf;
using sample::DescendantContent;

// A null label reads as a placeholder text, so a missing label fails its comparison with a
// readable message instead of crashing the test.
std::string Text(plat::ui::Label* l) { return l ? l->text() : std::string("<none>"); }
// Asks for the state in the hierarchy, so an object whose own flag is on but whose parent is off
// counts as hidden.
bool Shown(const plat::LiveRef<plat::SceneObject>& o) { return o.get() && o->activeInHierarchy(); }

class DescendantBegin : public DescendantsTest {
 protected:
  void SetUp() override {
    // Set ahead of the base SetUp, so the fixture already holds this value while it builds its
    // scene.
    testStage = false;
    DescendantsTest::SetUp();
  }
  // The window open on the descendant, its begin stage window shown for it.
  DescendantBeginUIManager* OpenOn(const char* id) {
    W* w = Open(std::string(id));
    if (!w) return nullptr;
    auto d = Stored(id);
    w->OnDescendantClick(d);
    DescendantBeginUIManager* b = nullptr;
    // The condition looks the window up afresh on each call, because the entry may appear in
    // windowsItem some time after the click. Comparing with d by pointer makes sure the window is
    // bound to this very record, so a test that edits the record edits what the window shows.
    const bool shown = Wall([&] {
      auto it = w->windowsItem.find(descendant::kBeginWindow);
      plat::SceneObject* o = it == w->windowsItem.end() ? nullptr : it->second.get();
      b = o ? o->GetComponent<DescendantBeginUIManager>() : nullptr;
      return b && b->descendant == d && Settled();
    });
    EXPECT_TRUE(shown) << id;
    // Hooked after the window has opened, so the lists hold what the test itself provokes.
    CatchDialogs();
    return shown ? b : nullptr;
  }
  // Replaces the two dialog hooks with recorders. The texts are joined with "/" in the order
  // title, content, buttons, and the sure action is kept so that a test can press the button by
  // calling it. Both lambdas capture this fixture and must not run after it is gone.
  void CatchDialogs() {
    SysDelegate::showWarning = [this](const std::string& t, const std::string& c, const std::string& b,
                                      SysDelegate::Action onSure, bool) {
      warnings.push_back(t + "/" + c + "/" + b);
      warningAction = onSure;
    };
    SysDelegate::showAlertView = [this](const std::string& t, const std::string& c, const std::string& cancel,
                                        SysDelegate::Action, const std::string& sure, SysDelegate::Action onSure, bool,
                                        bool, bool, SysDelegate::Action) {
      alerts.push_back(t + "/" + c + "/" + cancel + "/" + sure);
      alertSure = onSure;
    };
  }
  // A click on one of the stage window's click receivers, through the toolkit.
  void ClickOn(DescendantBeginUIManager* b, size_t click) {
    // An ASSERT in a helper leaves just the helper; the calling test goes on and fails at its own
    // later checks.
    ASSERT_LT(click, b->onClickWrappers.size());
    plat::SceneObject* o = b->onClickWrappers[click]->sceneObject();
    Step(4);
    // Click returns the object that took the click. It must be the receiver itself, so a panel
    // lying over the button makes the test fail here.
    ASSERT_EQ(ui->Click(PathOf(o)), o) << PathOf(o);
    Step(2);
  }
  std::vector<std::string> warnings, alerts;
  SysDelegate::Action warningAction, alertSure;
};

TEST_F(DescendantBegin, TheNameRuleRefusesInOrder) {
  ASSERT_TRUE(OpenMain());
  struct Case {
    std::string name;
    const char* refusal;
  };
  // A wide character weighs 2 and a Latin letter 1, with 12 as the limit: six wide characters or
  // twelve letters pass, seven (14) or thirteen are refused. An empty refusal means the name is
  // accepted, and a tab counts as a blank just like a space.
  const Case cases[] = {
      {"\u5b50\u5b50\u5b50\u5b50\u5b50\u5b50", ""},                          // six wide characters, weight 12
      {"\u5b50\u5b50\u5b50\u5b50\u5b50\u5b50\u5b50", "warning_nickNameTooLong"},  // seven, weight 14
      {"abcdefghijkl", ""},
      {"abcdefghijklm", "warning_nickNameTooLong"},
      {"", "Descendant_nickNameNull"},
      {"ab cd", "warning_name_no_blank"},
      {"ab\tcd", "warning_name_no_blank"},
      {"ab,cd", "warning_name_invalid"},
  };
  for (const Case& c : cases) EXPECT_EQ(DescendantBeginUIManager::NameRefusal(c.name), c.refusal) << c.name;
}

TEST_F(DescendantBegin, NamingTheNewbornWithTheServersTwoOutcomes) {
  DescendantBeginUIManager* b = OpenOn(DescendantContent::kNewborn);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(Shown(b->namingView));
  EXPECT_FALSE(Shown(b->namedView));
  EXPECT_EQ(b->nameInput->defaultText, L("Descendant_GetnNme"));
  // The random name is put together from these parts, so the click on receiver 2 has to wait until
  // they are loaded.
  ASSERT_TRUE(Wall([&] { return !b->lineArray1.empty(); })) << "the name parts are read";
  ClickOn(b, 2);
  EXPECT_FALSE(b->nameInput->value().empty()) << "a random name";

  b->nameInput->SetValue("ab cd");
  ClickOn(b, 0);
  EXPECT_EQ(warnings, (std::vector<std::string>{L("tip") + "/" + L("warning_name_no_blank") + "/" + L("sure")}));
  // The name rule refuses before anything is sent: the warning is up and the server has seen no
  // request.
  EXPECT_EQ(Sent("setChildName"), 0u);

  // This name passes the local rule, so the refusal comes from the server as status 3. The naming
  // view stays open for another try.
  b->nameInput->SetValue(DescendantContent::kReservedName);
  ClickOn(b, 0);
  ASSERT_TRUE(Wall([&] { return Toast() == L("Descendant_nickNameStatus") + "3"; })) << Toast();
  EXPECT_TRUE(Shown(b->namingView));

  b->nameInput->SetValue("XiaoBao");
  ClickOn(b, 0);
  auto newborn = Stored(DescendantContent::kNewborn);
  ASSERT_TRUE(Wall([&] { return newborn->name == "XiaoBao" && Shown(b->namedView); }));
  EXPECT_TRUE(Shown(b->nameSuccessPanel));
  // The panel must sit one depth above the success panel, or it would not be drawn over it.
  EXPECT_EQ(b->panels[3]->depth, b->successPanel->depth + 1);
  EXPECT_EQ(Text(b->uilabels[1].get()), "XiaoBao");
  EXPECT_EQ(Text(b->uilabels[7].get()), "05:10:15") << "the growth countdown of the named newborn";
  ClickOn(b, 5);
  EXPECT_FALSE(Shown(b->nameSuccessPanel));
}

TEST_F(DescendantBegin, TheAptitudesFillUpAsTheNewbornGrows) {
  DescendantBeginUIManager* b = OpenOn(DescendantContent::kGrowing);
  ASSERT_NE(b, nullptr);
  auto growing = Stored(DescendantContent::kGrowing);
  // Joins the four aptitude labels in label order, so one comparison covers them together.
  auto apt = [&] {
    return Text(b->uilabels[3].get()) + "," + Text(b->uilabels[4].get()) + "," + Text(b->uilabels[5].get()) + "," +
           Text(b->uilabels[6].get());
  };
  EXPECT_EQ(Text(b->uilabels[7].get()), "01:02:03");
  // The full values are 30, 40, 20 and 10, as the end of this test shows; at half time each label
  // reads half of its own.
  EXPECT_EQ(apt(), "15,20,10,5") << "half of the growth time has passed";
  EXPECT_FALSE(Shown(b->toTeacherBtn));
  // 26 hours left: the days are not shown.
  growing->stageInfo->leaveTime = 26LL * 3600 * 1000;
  growing->stageInfo->totalTime = 0;  // no total: the aptitudes stay at 0 until grown
  // Called directly so that the window reads the edited record again. 26 hours are one day and 2
  // hours, hence "02:00:00".
  b->Show(growing, nullptr, nullptr, false, nullptr);
  EXPECT_EQ(Text(b->uilabels[7].get()), "02:00:00");
  EXPECT_EQ(apt(), "0,0,0,0");
  // Grown through the session's timer: the button to apprenticing and the full aptitudes.
  growing->stageInfo->leaveTime = 2500;
  // With 2500 ms left the test waits for the real countdown to run out; the stage must change in
  // the record and the button must appear in the window.
  ASSERT_TRUE(Wall([&] { return growing->stageInfo->stage == 1 && Shown(b->toTeacherBtn); }));
  EXPECT_EQ(Text(b->uilabels[7].get()), "");
  EXPECT_EQ(apt(), "30,40,20,10");
}

TEST_F(DescendantBegin, ApprenticingRefusesWithoutAChoiceOrAFreePlaceThenMovesToTraining) {
  DescendantBeginUIManager* b = OpenOn(DescendantContent::kWaiting);
  ASSERT_NE(b, nullptr);
  W* w = Window();
  ASSERT_TRUE(Shown(b->toTeacherBtn));
  ClickOn(b, 1);
  EXPECT_TRUE(Shown(b->apprenticePanel));
  EXPECT_FALSE(Shown(b->namedView));
  EXPECT_TRUE(w->windowNeedShow) << "the descendant window is silenced";
  EXPECT_EQ(b->masterHead->spriteName(), "ui_jt_touxiangkuang2");
  const auto generals = Holder()->NimblyGetAllWuJiangs();
  ASSERT_GE(generals.size(), 2u);
  ASSERT_TRUE(b->wujiangList->NimblyData().has_value());
  EXPECT_EQ(b->wujiangList->NimblyData()->size(), generals.size()) << "tab 4 lists every owned general";

  ClickOn(b, 4);
  EXPECT_EQ(Toast(), L("Descendant_clickWujiangTip"));
  // A general whose places are all taken.
  auto full = generals[0];
  // One place and one apprentice in it: 1 of 1 is full.
  full->mentor = std::make_shared<Mentor>();
  full->mentor->maxApprentice = 1;
  full->mentor->apprenticesIn.push_back(std::make_shared<Descendant>());
  b->wujiangList->NimblyCheckedValue(full);
  ASSERT_EQ(b->clickWujiang, full);
  b->OnApprenticeBtn();
  EXPECT_EQ(Toast(), L("Descendant_WujiangApprenticeFull"));
  // The full general is refused before the confirmation is asked for.
  EXPECT_TRUE(alerts.empty());

  auto master = generals[1];
  master->mentor = std::make_shared<Mentor>();
  master->mentor->maxApprentice = 3;
  b->wujiangList->NimblyCheckedValue(master);
  ASSERT_EQ(b->clickWujiang, master);
  b->OnApprenticeBtn();
  ASSERT_EQ(alerts.size(), 1u);
  Logs().Clear();
  // Pressing sure carries out the apprenticing. Its answer arrives later as a warning, so the
  // master is checked after the wait.
  alertSure();
  ASSERT_TRUE(Wall([&] { return !warnings.empty(); }));
  auto waiting = Stored(DescendantContent::kWaiting);
  EXPECT_EQ(waiting->master, master->name);
  // The button text is the last part of the recorded line, so it is cut out behind the last slash.
  EXPECT_EQ(warnings.back().substr(warnings.back().rfind('/') + 1), L("Descendant_openTrain"));
  warningAction();
  ASSERT_TRUE(Wall([&] { return w->currentWindow == descendant::kTrainWindow && Settled(); }))
      << "the descendant window moves on to the training stage window";
  EXPECT_FALSE(b->sceneObject()->activeSelf());
}

TEST_F(DescendantBegin, ClosingTheApprenticePanelLetsTheDescendantSpeakAgain) {
  DescendantBeginUIManager* b = OpenOn(DescendantContent::kWaiting);
  ASSERT_NE(b, nullptr);
  W* w = Window();
  ClickOn(b, 1);
  ASSERT_TRUE(w->windowNeedShow);
  // Receiver 3 closes the panel, which must undo both effects of opening it: the hidden named view
  // and the silenced descendant window.
  ClickOn(b, 3);
  EXPECT_FALSE(Shown(b->apprenticePanel));
  EXPECT_TRUE(Shown(b->namedView));
  EXPECT_FALSE(w->windowNeedShow);
}

TEST_F(DescendantBegin, TheChosenGeneralStaysChosenAcrossTheCountryTabs) {
  DescendantBeginUIManager* b = OpenOn(DescendantContent::kWaiting);
  ASSERT_NE(b, nullptr);
  ClickOn(b, 1);
  const auto generals = Holder()->NimblyGetAllWuJiangs();
  ASSERT_FALSE(generals.empty());
  auto chosen = generals[0];
  b->wujiangList->NimblyCheckedValue(chosen);
  ASSERT_EQ(b->clickWujiang, chosen);
  // Picks a country that surely differs from the chosen general's: 3 if he is from 2, otherwise 2.
  // He therefore cannot be in the filtered list.
  const int32_t other = chosen->county == 2 ? 3 : 2;
  b->countryTabs->Check(other, false);
  Step(2);
  ASSERT_TRUE(b->wujiangList->NimblyData().has_value());
  for (const auto& g : *b->wujiangList->NimblyData()) EXPECT_EQ(g->county, other) << g->name;
  EXPECT_EQ(b->clickWujiang, chosen) << "the apprentice button still offers the general chosen before";
}

TEST_F(DescendantBegin, ShownAgainTheGrowthCountdownRestarts) {
  DescendantBeginUIManager* b = OpenOn(DescendantContent::kGrowing);
  ASSERT_NE(b, nullptr);
  auto growing = Stored(DescendantContent::kGrowing);
  // The time is changed while the window is inactive, so the label can be right only if activation
  // reads the record again. The sum is 11,109,000 ms, which is 3 h 5 min 9 s.
  b->sceneObject()->SetActive(false);
  growing->stageInfo->leaveTime = 3 * 3600 * 1000 + 5 * 60 * 1000 + 9 * 1000;
  b->sceneObject()->SetActive(true);
  EXPECT_EQ(b->uilabels[7]->text(), "03:05:09");
}

}  // namespace
