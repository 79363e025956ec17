// The quick re-roll settings window over the horse panel: the sliders' stops and the expected
// values they give, the add and reduce buttons at the ends, the count input held to 0..1000, the
// expected values kept in the preference file across openings (and an edited or out-of-range entry
// read safely), the auto-awake toggle by the horse, and the hand-back that starts the panel's run.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HorsePanelFixture.h"
#include "core/LocalPrefs.h"
#include "core/SysDelegate.h"
#include "generals/horses/horseconciseNimblyUIManager.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"
#include "platform/io/TempDir.h"
#include "support/TestPaths.h"

namespace {

using horse_test::HorsePanelTest;
using Panel = HorseNimblyUIManager;
using Win = horseconciseNimblyUIManager;

class HorseConciseSettings : public HorsePanelTest {
 protected:
  void SetUp() override {
    HorsePanelTest::SetUp();
    if (HasFatalFailure()) return;
    // A data folder of the suite's own, the content's entries linked into it: every suite's
    // preferences are saved in the content's shared data folder, and another program saving there
    // between this suite's save and its reading from disk would change what it reads.
    namespace fs = std::filesystem;
    for (const auto& e : fs::directory_iterator(testing_support::ContentDataDir()))
      if (e.path().filename() != plat::PrefStore::kFileName)
        fs::create_symlink(e.path(), fs::path(data_.path()) / e.path().filename());
    plat::Paths::SetPersistentDataPath(data_.path());
    clock().SetSimulatedFrameSeconds(0.04);
    for (auto key : Win::kPrefs) LocalPrefs::DeleteKey(key);
    SysDelegate::showAlertView = [this](const std::string& t, const std::string& c, const std::string&,
                                        SysDelegate::Action, const std::string&, SysDelegate::Action sure, bool, bool,
                                        bool, SysDelegate::Action) {
      alerts.push_back(t + "/" + c);
      alertSure = sure;
    };
    auto base = SysDelegate::getLocalStr.function();
    SysDelegate::getLocalStr = [base](const std::string& key) {
      return key == "horseconcise_hint" ? key + " {0}" : base(key);
    };
  }
  void TearDown() override {
    for (auto key : Win::kPrefs) LocalPrefs::DeleteKey(key);
    HorsePanelTest::TearDown();
    plat::Paths::SetPersistentDataPath(testing_support::ContentDataDir());
  }
  TempDir data_;
  // The panel in the re-roll state on a horse with these aptitude maxima.
  Panel* OpenPanelOn(int32_t lifeMax, bool awake) {
    OpenWindow();
    if (HasFatalFailure()) return nullptr;
    RideBoth(10, 0, false, "", 1);
    g->horse->lifeMaxAptitude = lifeMax;
    g->horse->lifeAptitude = std::min(lifeMax, 10);
    g->horse->isAwake = awake;
    items.SetGeneral(*g);
    Panel* p = OpenPanel();
    if (!p) return nullptr;
    Press(P("Main/horseMain/consiceBtn"));
    return p;
  }
  void Press(const std::string& path) {
    EXPECT_TRUE(InputFree());
    Click(path);
    Step(4);
  }
  // The settings window opened by the quick re-roll button, once it is the current window.
  Win* OpenSettings() {
    Press(P("Main/horseMain/consicePanel/outHorseConciseBtns/quickconciseBtn"));
    if (!StepUntil([&] { return ctrl->currentWindow == Win::kAsset && !ctrl->isShowingWindow; })) return nullptr;
    plat::SceneObject* o = Window(Win::kAsset);
    return o ? o->GetComponent<Win>() : nullptr;
  }
  // A click on a widget of the settings window (the close button's click is not counted: the
  // window leaves in that frame).
  void WClick(const std::string& p) {
    plat::SceneObject* clicked = ui->Click(std::string("root/") + Win::kAsset + "/" + p);
    if (p != "closeBtn") {
      EXPECT_NE(clicked, nullptr) << p;
    }
    Step(4);
  }
  // Back on the detail window after a close or a confirmation.
  bool Back() { return StepUntil([&] { return ctrl->currentWindow == kWin && !ctrl->isShowingWindow; }); }

  SysDelegate::Action alertSure;
};

TEST_F(HorseConciseSettings, SlidersButtonsAndTheCountHoldTheirRanges) {
  Panel* p = OpenPanelOn(30, false);
  ASSERT_NE(p, nullptr);
  Win* w = OpenSettings();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(T(w->counts[0]), "0/30");
  EXPECT_EQ(T(w->counts[1]), "0/600");
  ASSERT_NE(w->sliders[0], nullptr);
  EXPECT_EQ(w->sliders[0]->numberOfSteps, 31);
  EXPECT_EQ(w->sliders[1]->numberOfSteps, 601);
  // The slider gives whole values, halves to the even one.
  struct SliderCase {
    float value;
    int32_t expected;
  } const slides[] = {{0.5f, 15}, {1.0f, 30}, {0.0f, 0}, {0.25f, 8}};
  for (const SliderCase& c : slides) {
    SCOPED_TRACE(c.value);
    w->sliders[0]->SetValue(c.value);
    EXPECT_EQ(w->quality[0], c.expected);
    EXPECT_EQ(T(w->counts[0]), "[ffdf7f]" + std::to_string(c.expected) + "[e2c9b7]/30[-]");
  }
  // Add stops at the maximum, reduce at 0.
  w->sliders[0]->SetValue(1.0f);
  WClick("lifeObj/lifeadd");
  EXPECT_EQ(w->quality[0], 30);
  WClick("lifeObj/lifereduce");
  EXPECT_EQ(w->quality[0], 29);
  EXPECT_FLOAT_EQ(w->sliders[0]->value(), 29.0f / 30.0f);
  w->sliders[0]->SetValue(0.0f);
  WClick("lifeObj/lifereduce");
  EXPECT_EQ(w->quality[0], 0);
  // The count input.
  struct CountCase {
    const char* typed;
    const char* shown;
    int32_t count;
  } const typed[] = {{"5000", "1000", 1000}, {"-3", "0", 0},   {"1000", "1000", 1000}, {"1", "1", 1},
                     {"", "", 0},           {"abc", "abc", 0}, {" 12 ", " 12 ", 12},   {"99999999999", "1000", 1000}};
  for (const CountCase& c : typed) {
    SCOPED_TRACE(c.typed);
    w->countInput->SetValue(c.typed);
    EXPECT_EQ(w->countInput->value(), c.shown);
    EXPECT_EQ(w->Count(), c.count);
  }
  // The auto-awake toggle for a horse not awakened.
  EXPECT_TRUE(w->autoawakeToggle->sceneObject()->activeSelf());
  EXPECT_EQ(T(w->awakeLabel), "horseconcise_awake1");
  WClick("autoawake/autoawakeselectBtn");
  EXPECT_TRUE(w->isAutoAwake);
  EXPECT_TRUE(w->autoawakeToggle->value());
}

TEST_F(HorseConciseSettings, ExpectedValuesAreKeptInThePreferenceFile) {
  Panel* p = OpenPanelOn(600, true);
  ASSERT_NE(p, nullptr);
  Win* w = OpenSettings();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->autoawakeToggle->sceneObject()->activeSelf()) << "an awakened horse hides the toggle";
  EXPECT_EQ(T(w->awakeLabel), "horseconcise_awake2");
  w->sliders[0]->SetValue(0.5f);
  w->sliders[3]->SetValue(0.25f);
  WClick("closeBtn");
  ASSERT_TRUE(Back());
  // The file is read again from disk.
  plat::PrefStore::ResetDefault();
  EXPECT_EQ(LocalPrefs::GetInt("lifequality", -1), 300);
  EXPECT_EQ(LocalPrefs::GetInt("critquality", -1), 150);
  w = OpenSettings();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->quality[0], 300);
  EXPECT_EQ(w->quality[3], 150);
  EXPECT_FLOAT_EQ(w->sliders[0]->value(), 0.5f);
  WClick("closeBtn");
  ASSERT_TRUE(Back());
  // An entry without its mark reads the window's value; one above the maximum is held to it.
  LocalPrefs::DeleteKey("phyquality");
  plat::PrefStore::Default().SetInt("phyquality", 77);
  LocalPrefs::SetInt("magquality", 5000);
  w = OpenSettings();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->quality[1], 0);
  EXPECT_EQ(w->quality[2], 600);
}

TEST_F(HorseConciseSettings, ConfirmingStoresAsksAndHandsBackTheRun) {
  Panel* p = OpenPanelOn(600, true);
  ASSERT_NE(p, nullptr);
  Win* w = OpenSettings();
  ASSERT_NE(w, nullptr);
  w->sliders[1]->SetValue(1.0f);
  w->countInput->SetValue("2");
  WClick("sureBtn");
  EXPECT_EQ(alerts, (std::vector<std::string>{"tip/horseconcise_hint 2"}));
  EXPECT_EQ(LocalPrefs::GetInt("phyquality", -1), 600) << "stored before asking";
  ASSERT_TRUE(alertSure);
  alertSure();
  ASSERT_TRUE(Back());
  // The panel runs two re-rolls towards the unreachable physical target.
  ASSERT_TRUE(StepUntil([&] { return server.game().CommandsNamed("horseConcise").size() == 2; }));
  ASSERT_TRUE(StepUntil([&] { return !p->horseShtretch->activeSelf() && !server.holder->isRequiring; }));
  EXPECT_EQ(server.game().CommandsNamed("horseConcise").size(), 2u);
  EXPECT_TRUE(p->isInHorseConcise);
  // Continue opens the window again, with the values kept.
  Press(P("Main/horseMain/consicePanel/inHorseConciseBtns/continueBtn"));
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == Win::kAsset && !ctrl->isShowingWindow; }));
  w = Window(Win::kAsset)->GetComponent<Win>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->quality[1], 600);
}

}  // namespace

namespace {

// The single-request form, which no button calls: its request by the horse and the flag, its one
// spend report, and the panel's handling of its reply by status.
TEST_F(HorseConciseSettings, TheSingleRequestFormAndItsReply) {
  Panel* p = OpenPanelOn(600, false);
  ASSERT_NE(p, nullptr);
  Player().gold = 1000;
  auto pl = *items.Player();
  pl.gold = 1000;
  items.SetPlayer(pl);
  Win* w = OpenSettings();
  ASSERT_NE(w, nullptr);
  items.SetConciseDraws({{100, 100, 100, 100}, {650, 650, 650, 650}});
  w->sliders[0]->SetValue(0.5f);
  w->countInput->SetValue("7");
  struct Case {
    const char* what;
    bool autoAwake;
    std::optional<int32_t> forced;
    const char* warning;  // the refusal's warning, or none
    const char* floatText;
  } const cases[] = {
      {"expected values", false, std::nullopt, nullptr, "horseconcise_0"},
      {"awakening only", true, std::nullopt, nullptr, "horseconcise_0"},
      {"status 3 is applied", false, 3, nullptr, "horseconcise_3"},
      {"status 1 refuses", false, 1, "warning/horseconcise_1/sure", nullptr},
      {"status 2 refuses", false, 2, "warning/horseconcise_2/sure", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w->isAutoAwake = c.autoAwake;
    items.ForceStatus("quickHorseConcise", c.forced);
    items.SetConciseDraws({{100, 100, 100, 100}, {650, 650, 650, 650}});
    const size_t consumes = Consumes(), before = server.game().CommandsNamed("quickHorseConcise").size();
    warnings.clear();
    ClearToast();
    w->NimblyDoConcise();
    EXPECT_EQ(Consumes(), consumes + 1) << "one report for the whole run";
    ASSERT_TRUE(StepUntil([&] { return server.game().CommandsNamed("quickHorseConcise").size() == before + 1; }) &&
                Settle());
    const auto req = plat::proto::Decode<NimblyQuickHorseConciseReq>(
        server.game().CommandsNamed("quickHorseConcise").back().plaintext);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->wuJiangName, g->name);
    EXPECT_EQ(req->count, 7);
    EXPECT_EQ(req->isAutoAwake, c.autoAwake);
    EXPECT_EQ(req->expectLife, c.autoAwake ? 0 : 300);
    if (c.warning) {
      EXPECT_EQ(warnings, (std::vector<std::string>{c.warning}));
      continue;
    }
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(Toast(), c.floatText);
  }
  // Neither item nor gold: nothing is sent or reported.
  Player().gold = 0;
  const size_t consumes = Consumes(), before = server.game().CommandsNamed("quickHorseConcise").size();
  w->NimblyDoConcise();
  Settle();
  EXPECT_EQ(Consumes(), consumes);
  EXPECT_EQ(server.game().CommandsNamed("quickHorseConcise").size(), before);
}

}  // namespace

namespace {

TEST_F(HorseConciseSettings, AMaximumOfZeroHoldsTheValueAtZero) {
  LocalPrefs::SetInt("lifequality", 50);
  Panel* p = OpenPanelOn(0, false);
  ASSERT_NE(p, nullptr);
  Win* w = OpenSettings();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->quality[0], 0) << "a stored value above the maximum is held to it";
  EXPECT_EQ(T(w->counts[0]), "0/0");
  EXPECT_EQ(w->sliders[0]->numberOfSteps, 1);
  w->sliders[0]->SetValue(0.7f);
  EXPECT_EQ(w->quality[0], 0);
  WClick("lifeObj/lifeadd");
  EXPECT_EQ(w->quality[0], 0);
  EXPECT_EQ(T(w->counts[0]), "[ffdf7f]0[e2c9b7]/0[-]");
}

}  // namespace
