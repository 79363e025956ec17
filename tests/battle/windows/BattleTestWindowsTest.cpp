// The battle test windows of developer builds on the client's real start-up: the test window
// "ui_win_PVETest" on the real window stack, its formations chosen in the real formation window,
// its coefficients typed and its buttons clicked through the widget harness, the battle launcher
// and the director starting the test battle against the sample server (which serves the test
// commands only when started for developers), and the HUD harness on the battle's events.
#if NIMBLY_DEV_TOOLS

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleStartContent.h"
#include "HubFixture.h"
#include "TestBattleContent.h"
#include "battle/LevelBehaviour.h"
#include "battle/hud/HUDTextManager.h"
#include "battle/hud/HudTitleManager.h"
#include "battle/hud/NimblyFightWuJiang.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "battle/windows/PVETestNimblyUIManager.h"
#include "battle/windows/PveTestData.h"
#include "battle/windows/TestBattleNimblyUIManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "generals/NimblyFormationWuJiangItem.h"
#include "generals/WuJiangFight.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/io/PrefStore.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Toggle.h"
#include "records/BattleStarts.h"
#include "records/Generals.h"
#include "records/LevelInfo.h"
#include "records/SessionCore.h"
#include "ui/NimblyAlertView.h"
#include "ui/UIController.h"

namespace {

using Names = std::vector<std::string>;
// Ends in a slash, so a widget's path is appended without one: kWindow plus "window/BeginFht"
// gives "root/ui_win_PVETest/window/BeginFht".
constexpr const char* kWindow = "root/ui_win_PVETest/";

// The helpers build on one another in a fixed order: SetUp loads the sample level, Ready hands it
// to the server and brings the client to its main window, and OpenTestWindow needs that main
// window as its starting point. A case that wants a stored set-up saves it between Ready and
// OpenTestWindow.
class BattleTestWindows : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    std::string why;
    // A fatal failure here keeps the test body from running, so Ready can count on a loaded level.
    ASSERT_TRUE(battles.Load(std::string(NIMBLY_PROJECT_DIR) + "/" + sample::BattleStartContent::kPveLevelFile, &why))
        << why;
  }
  // The client on its main window, the sample server serving the test commands when started for
  // developers.
  bool Ready(bool developerServer, bool recordWarnings = true) {
    // Done before the client starts. With developerServer false the commands are still known to
    // the server but answered with a refusal.
    sample::TestBattleContent::Register(game, developerServer, battles.pveLevel());
    if (!OpenMain()) return false;
    Quiet();
    // Every text becomes its key in "L(...)", so the checks do not hang on a language. The one
    // exception keeps a {0} place, into which the window puts the coefficient's name: "lifeCoeff"
    // gives "lifeCoeff is no number".
    SysDelegate::getLocalStr = [](const std::string& key) {
      return key == PVETestNimblyUIManager::kNotNumberKey ? std::string("{0} is no number") : "L(" + key + ")";
    };
    // The recorder takes the place of the real warning, so no dialog opens while it is installed.
    // A case that needs the real dialog passes recordWarnings as false, and warnings then stays
    // empty.
    if (recordWarnings)
      SysDelegate::showWarning = [this](const std::string&, const std::string& text, const std::string&,
                                        SysDelegate::Action, bool) { warnings.push_back(text); };
    // Keeps the value of each fight-click message, so that a case can check both how many were
    // sent and which kind of request they carried.
    MsgCenter::instance()->Subscribe(MsgDef::Notify_StartFightClick,
                                     MsgAction::Named(this, "fight", [this](const plat::Value& v) { heard.push_back(v); }));
    return true;
  }
  bool OpenTestWindow() {
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), PVETestNimblyUIManager::kWindowName, plat::ValueArray{}, true,
                       nullptr);
    // Being current is not enough: the window stack must also have settled before widgets are read
    // or clicked.
    return StepUntil([&] { return Current() == PVETestNimblyUIManager::kWindowName && Settled(); });
  }
  // Null when the window is not on the stack or lacks its component, so callers assert the result
  // before using it.
  PVETestNimblyUIManager* TestWindow() const {
    plat::SceneObject* o = ui->Find(std::string("root/") + PVETestNimblyUIManager::kWindowName);
    return o ? o->GetComponent<PVETestNimblyUIManager>() : nullptr;
  }
  // Sides count from 1, as the prefab's nodes do: Side(2, "btn") gives
  // "root/ui_win_PVETest/window/interface/formation2/btn".
  static std::string Side(int side, const std::string& rel) {
    return std::string(kWindow) + "window/interface/formation" + std::to_string(side) + "/" + rel;
  }
  // Inputs count from 1 to 13. A missing field reads as "(none)", which keeps it apart from a
  // field that is there but empty.
  std::string Input(int i) const {
    plat::SceneObject* o = ui->Find(std::string(kWindow) + "window/PveInfo/Input" + std::to_string(i));
    auto* f = o ? o->GetComponent<plat::ui::InputField>() : nullptr;
    return f ? f->value() : std::string("(none)");
  }
  // Asks for activity in the whole hierarchy, so a widget under a hidden panel counts as inactive.
  // A path that finds nothing gives false as well.
  bool Active(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    return o && o->activeInHierarchy();
  }
  // The formation window's cell of that general clicked, as the player does; false when the list
  // shows none.
  bool ChooseInFormationWindow(const std::string& name) {
    plat::SceneObject* w = ui->Find(std::string("root/") + pveformationNimblyUIManager::kWindowName);
    auto* formation = w ? w->GetComponent<pveformationNimblyUIManager>() : nullptr;
    if (!formation || !formation->list) return false;
    for (plat::SceneObject* o : formation->list->NimblyItems()) {
      auto* row = o->GetComponent<NimblyFormationWuJiangItem>();
      const auto& e = row ? row->NimblyValue() : nullptr;
      // Cells may carry no entry or no general; they are passed over before the name is compared.
      if (!e || !e->wuJiangEx || !e->wuJiangEx->wuJiang || e->wuJiangEx->wuJiang->name != name) continue;
      std::optional<plat::Vec2> at = ui->ScreenCentreOf(o);
      // True only when the click lands on the cell itself. A cell without a screen position, or
      // one covered by another widget, gives false.
      return at && ui->ClickAt(*at) == o;
    }
    return false;
  }
  // Names in the order of the list, leaving out cells without a general and generals with an empty
  // name. The result is also empty when the window or its list is missing, so a caller has to
  // check that before reading anything into an absent name.
  Names Listed() const {
    Names out;
    plat::SceneObject* w = ui->Find(std::string("root/") + pveformationNimblyUIManager::kWindowName);
    auto* formation = w ? w->GetComponent<pveformationNimblyUIManager>() : nullptr;
    if (!formation || !formation->list) return out;
    for (plat::SceneObject* o : formation->list->NimblyItems())
      if (auto* row = o->GetComponent<NimblyFormationWuJiangItem>())
        if (const auto& e = row->NimblyValue(); e && e->wuJiangEx && e->wuJiangEx->wuJiang && !e->wuJiangEx->wuJiang->name.empty())
          out.push_back(e->wuJiangEx->wuJiang->name);
    return out;
  }
  // Works out the expected fight from the session's own generals, independently of the window's
  // label. A name the session does not hold adds nothing.
  int64_t FightOf(const Names& names) const {
    int64_t sum = 0;
    for (const std::string& n : names)
      if (auto g = Holder()->NimblyGetWuJiang(n)) sum += generals::Fight(*g);
    return sum;
  }
  // A stored set-up of two formations (the first with two wise skills, the second with one).
  static PveTestData SetUpOf(Names first, Names second) {
    // A new PveTestData already owns both formations, so they are filled in place. The
    // coefficients keep their defaults.
    PveTestData d;
    d.FirstFormation->wuJiangs = std::move(first);
    d.FirstFormation->wiseSkillIds = {"wiseskill_1", "wiseskill_2"};
    d.SecondFormation->wuJiangs = std::move(second);
    d.SecondFormation->wiseSkillIds = {"wiseskill_3"};
    return d;
  }
  template <class T>
  std::shared_ptr<T> LastSent(const std::string& command) {
    auto seen = game.CommandsNamed(command);
    return seen.empty() ? nullptr : plat::proto::Decode<T>(seen.back().plaintext);
  }
  NimblyBattleLoading* Screen() const { return NimblyBattleLoading::instance(); }

  sample::BattleStartContent battles;
  // Filled only when Ready was asked to record warnings.
  std::vector<std::string> warnings;
  std::vector<plat::Value> heard;
};

TEST_F(BattleTestWindows, OpensEmptyAndTakesEachFormationFromTheFormationWindow) {
  ASSERT_TRUE(Ready(true));
  ASSERT_TRUE(OpenTestWindow());
  PVETestNimblyUIManager* w = TestWindow();
  ASSERT_TRUE(w);
  // No stored set-up: two empty formations, fights of 0, every coefficient 0, the panel hidden.
  for (int side : {1, 2}) {
    SCOPED_TRACE(side);
    EXPECT_EQ(ui->LabelText(Side(side, "fight/fight")), "0");
    for (int i = 1; i <= 5; ++i) { EXPECT_EQ(ui->LabelText(Side(side, "wujiangs/wujiang" + std::to_string(i) + "/name")), ""); }
    for (int i = 1; i <= 3; ++i) { EXPECT_FALSE(Active(Side(side, "WiseSkills/wiseSkill" + std::to_string(i)))); }
  }
  // The thirteen coefficient fields can be read although their panel is hidden, since the lookup
  // does not depend on the panel being active.
  for (int i = 1; i <= 13; ++i) { EXPECT_EQ(Input(i), "0") << i; }
  EXPECT_FALSE(Active(std::string(kWindow) + "window/PveInfo"));

  struct Case {
    int side;
    Names chosen;
  } cases[] = {{1, {"wujiang_sample_0", "wujiang_sample_1"}}, {2, {"wujiang_sample_2"}}};
  // Both sides are chosen in one visit to the test window, so the second pass also shows whether
  // the first choice survives another trip to the formation window.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    ui->Click(Side(c.side, "btn"));
    ASSERT_TRUE(StepUntil([&] { return Current() == pveformationNimblyUIManager::kWindowName && Settled(); }));
    // In this use the formation window's fight button is a confirm button, hence the text of the
    // key "sure".
    EXPECT_EQ(ui->LabelText(std::string("root/") + pveformationNimblyUIManager::kWindowName + "/FightBtn/text"), "L(sure)");
    // Owned generals only.
    const Names listed = Listed();
    // Without this check an empty list would satisfy the next one too.
    EXPECT_FALSE(listed.empty());
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "wujiang_sample_9"), 0);
    for (const std::string& n : c.chosen) { ASSERT_TRUE(ChooseInFormationWindow(n)) << n; }
    // Confirming closes the formation window and hands the choice back. The pointer w taken at the
    // start is read again afterwards, so the test window has to stay the same object throughout.
    ui->Click(std::string("root/") + pveformationNimblyUIManager::kWindowName + "/FightBtn");
    ASSERT_TRUE(StepUntil([&] { return Current() == PVETestNimblyUIManager::kWindowName && Settled(); }));
    const NimblyFormation& f = c.side == 1 ? *w->Info.FirstFormation : *w->Info.SecondFormation;
    EXPECT_EQ(f.wuJiangs, c.chosen);
    for (size_t i = 0; i < c.chosen.size(); ++i)
      EXPECT_NE(ui->LabelText(Side(c.side, "wujiangs/wujiang" + std::to_string(i + 1) + "/name")), "");
    // The slot after the last chosen general must stay blank: two chosen generals leave wujiang3
    // empty, one leaves wujiang2 empty.
    EXPECT_EQ(ui->LabelText(Side(c.side, "wujiangs/wujiang" + std::to_string(c.chosen.size() + 1) + "/name")), "");
    EXPECT_EQ(ui->LabelText(Side(c.side, "fight/fight")), std::to_string(FightOf(c.chosen)));
  }
  // Checked again after the loop, because choosing the second formation must leave the first as it
  // was.
  EXPECT_EQ(w->Info.FirstFormation->wuJiangs, (Names{"wujiang_sample_0", "wujiang_sample_1"}));
  EXPECT_TRUE(game.CommandsNamed("TestPVPVBattle").empty());
}

// The toggle chooses the test: off, the two formations fight each other, each with its wise skills;
// on, the first fights the second with the coefficients typed in. The set-up is stored before the
// launcher opens, and the launcher sends the test command and opens the battle window.
struct StartCase {
  // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* what;
  // Whether the case clicks the toggle and fills in the coefficient fields.
  bool coefficients;
  const char* command;
  const char* battleWindow;
};

class BattleTestWindowsStart : public BattleTestWindows, public testing::WithParamInterface<StartCase> {};

TEST_P(BattleTestWindowsStart, StartsTheTestOfTheToggleAndStoresTheSetUpFirst) {
  const StartCase& c = GetParam();
  // One text for each input, in the order of the inputs. The first two are decimals, the others
  // whole numbers. Spaces at either end and a leading plus are accepted: " 1.5" is read as 1.5 and
  // "+3" as 3.
  const std::vector<std::string> typed = {" 1.5", "0.25 ", "5", "+3", "-10", "20", "30", "40", "7", "1", "2", "3", "4"};
  ASSERT_TRUE(Ready(true));
  // Saved before the window opens, because opening is when the stored set-up is read; the checks
  // on names and wise skills below depend on it.
  SetUpOf({"wujiang_sample_0", "wujiang_sample_1"}, {"wujiang_sample_3"}).Save();
  ASSERT_TRUE(OpenTestWindow());
  EXPECT_NE(ui->LabelText(Side(1, "wujiangs/wujiang2/name")), "");
  EXPECT_TRUE(Active(Side(1, "WiseSkills/wiseSkill2")));
  EXPECT_FALSE(Active(Side(1, "WiseSkills/wiseSkill3")));
  EXPECT_TRUE(Active(Side(2, "WiseSkills/wiseSkill1")));
  if (c.coefficients) {
    ui->Click(std::string(kWindow) + "window/PveCheck");
    EXPECT_TRUE(Active(std::string(kWindow) + "window/PveInfo"));
    for (size_t i = 0; i < typed.size(); ++i) {
      const std::string path = std::string(kWindow) + "window/PveInfo/Input" + std::to_string(i + 1);
      // Emptied first, so that the typed text is the field's whole value and does not join what
      // was there.
      ui->Find(path)->GetComponent<plat::ui::InputField>()->SetValue("");
      ASSERT_TRUE(ui->Type(path, typed[i])) << path;
    }
  }
  ui->Click(std::string(kWindow) + "window/BeginFht");
  // The wait covers the whole road, from the loading screen and the launcher through the server's
  // answer to the battle window, hence the large number of steps.
  ASSERT_TRUE(StepUntil([&] { return Current() == c.battleWindow && Settled(); }, 900)) << Current();
  EXPECT_TRUE(warnings.empty());
  ASSERT_EQ(heard.size(), 1u);

  // Read back from the store and not from the window, which shows that the set-up was really
  // saved.
  std::optional<PveTestData> stored = PveTestData::Load();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->FirstFormation->wuJiangs, (Names{"wujiang_sample_0", "wujiang_sample_1"}));
  EXPECT_EQ(stored->SecondFormation->wiseSkillIds, Names{"wiseskill_3"});
  // With the toggle off, both formations travel in one PVPReq, the second in the opp fields, and
  // each side brings its own wise skills.
  if (!c.coefficients) {
    auto sent = LastSent<PVPReq>(c.command);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->wujiangs, (Names{"wujiang_sample_0", "wujiang_sample_1"}));
    EXPECT_EQ(sent->oppwujiangs, Names{"wujiang_sample_3"});
    EXPECT_EQ(sent->wiseskillids, (Names{"wiseskill_1", "wiseskill_2"}));
    EXPECT_EQ(sent->oppwiseskillids, Names{"wiseskill_3"});
    EXPECT_TRUE(heard[0].Is<PVPReq>());
    EXPECT_TRUE(game.CommandsNamed("TestPVEBattle").empty());
    return;
  }
  // With the toggle on, the second formation still supplies the opposing generals, but its wise
  // skill is left out and the coefficients go along instead.
  auto sent = LastSent<PVEReq>(c.command);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->oppwujiangs, Names{"wujiang_sample_3"});
  EXPECT_EQ(sent->wiseskillids, (Names{"wiseskill_1", "wiseskill_2"})) << "the first formation's alone";
  ASSERT_TRUE(sent->pveInfo);
  // Follows the typed texts by position: input 3 "5" is wuJiangStar, input 5 "-10" is antiWei and
  // input 13 "4" is desQun.
  WuJiangcoefficient want;
  want.lifeCoeff = 1.5f;
  want.hurtCoeff = 0.25f;
  want.wuJiangStar = 5;
  want.skillLevel = 3;
  want.antiWei = -10;
  want.antiShu = 20;
  want.antiWu = 30;
  want.antiQun = 40;
  want.antiCritRate = 7;
  want.desWei = 1;
  want.desShu = 2;
  want.desWu = 3;
  want.desQun = 4;
  // Comparing the records as JSON text covers all their serialized fields at once, so a value that
  // ends up in the wrong coefficient shows in the failure message.
  EXPECT_EQ(plat::proto::ToJsonText(*sent->pveInfo), plat::proto::ToJsonText(want));
  ASSERT_TRUE(stored->pveInfo);
  EXPECT_EQ(plat::proto::ToJsonText(*stored->pveInfo), plat::proto::ToJsonText(want));
  EXPECT_TRUE(heard[0].Is<PVEReq>());
  EXPECT_TRUE(game.CommandsNamed("TestPVPVBattle").empty());
}

// The empty first argument leaves the suite without a prefix, and the last one names each case
// after its what field instead of a number.
INSTANTIATE_TEST_SUITE_P(, BattleTestWindowsStart,
                         testing::Values(StartCase{"TwoFormations", false, "TestPVPVBattle", "ui_win_pvpbattle"},
                                         StartCase{"AgainstCoefficients", true, "TestPVEBattle", "ui_win_battle"}),
                         [](const testing::TestParamInfo<StartCase>& i) { return std::string(i.param.what); });

// A coefficient that is no number is reported at once, naming it: no loading screen, no request,
// nothing stored, the window stays.
TEST_F(BattleTestWindows, ACoefficientThatIsNoNumberStartsNothing) {
  ASSERT_TRUE(Ready(true));
  ASSERT_TRUE(OpenTestWindow());
  PVETestNimblyUIManager* w = TestWindow();
  ASSERT_TRUE(w);
  // The coefficients matter only with the toggle on.
  ui->Click(std::string(kWindow) + "window/PveCheck");
  // Each text fails for its own reason: letters, nothing at all, a float that is not finite, a
  // fraction in a whole-number field, a number too large for 32 bits, and digits followed by a
  // letter.
  struct Case {
    int input;
    const char* text;
    const char* toast;
  } cases[] = {
      {1, "abc", "lifeCoeff is no number"},    {2, "", "hurtCoeff is no number"},
      {2, "inf", "hurtCoeff is no number"},    {3, "1.5", "wuJiangStar is no number"},
      {9, "99999999999", "antiCritRate is no number"}, {13, "4x", "desQun is no number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // All fields go back to a valid number first. Otherwise the bad text of the previous case
    // would remain, and the toast could name that coefficient instead.
    for (size_t i = 0; i < w->InputInfos.size(); ++i) w->InputInfos[i]->SetValue("1");
    // Inputs count from 1 and InputInfos from 0: input 9 is InputInfos[8], the antiCritRate field.
    w->InputInfos[static_cast<size_t>(c.input - 1)]->SetValue(c.text);
    // Two cases in a row expect the same hurtCoeff toast, so one left over from the first would
    // make the second pass without a new report.
    ClearToast();
    ui->Click(std::string(kWindow) + "window/BeginFht");
    // Leaves time for a start to show itself, so that the hidden loading screen and the unchanged
    // window mean something.
    Step(30);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_FALSE(Screen()->NimblyisShowing());
    EXPECT_EQ(Current(), PVETestNimblyUIManager::kWindowName);
  }
  EXPECT_TRUE(game.CommandsNamed("TestPVEBattle").empty());
  // This case saves nothing itself, so a stored set-up could only come from the window saving
  // before it had checked the coefficients.
  EXPECT_FALSE(PveTestData::Load());
  EXPECT_TRUE(heard.empty());
}

// A server that is not started for developers refuses the test command: the start fails with its
// error dialog, whose confirm leads home without the loading screen, and the set-up stored before
// the launcher opened stays.
TEST_F(BattleTestWindows, AServerNotStartedForDevelopersRefusesTheTestCommand) {
  // The second false leaves the client's real warning in place; the case needs the dialog itself
  // to open and be clicked.
  ASSERT_TRUE(Ready(false, false));
  SetUpOf({"wujiang_sample_0"}, {"wujiang_sample_1"}).Save();
  ASSERT_TRUE(OpenTestWindow());
  ui->Click(std::string(kWindow) + "window/BeginFht");
  NimblyAlertView* alert = NimblyAlertView::instance();
  ASSERT_NE(alert, nullptr);
  ASSERT_TRUE(StepUntil([&] { return alert->NimblyOpened(); }, 900));
  // Sent once: the refusal is not followed by another try.
  EXPECT_EQ(game.CommandsNamed("TestPVPVBattle").size(), 1u);
  const std::string text = alert->normalHint ? alert->normalHint->text() : std::string();
  // The dialog has to show the server's refusal code, not just some error.
  EXPECT_NE(text.find(std::to_string(sample::TestBattleContent::kRefused)), std::string::npos) << text;
  Step(4);
  std::optional<plat::Vec2> at = ui->ScreenCentreOf(alert->sureBtn.get());
  ASSERT_TRUE(at);
  // The click must hit the button itself, which also shows that the loading screen, still up at
  // this point, does not cover the dialog.
  ASSERT_EQ(ui->ClickAt(*at), alert->sureBtn.get());
  EXPECT_TRUE(StepUntil([&] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
  EXPECT_TRUE(StepUntil([&] { return !Screen()->NimblyisShowing(); }, 600));
  // The failed start does not undo the save, so the tester finds the same formations when the
  // window is opened again.
  std::optional<PveTestData> stored = PveTestData::Load();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->FirstFormation->wuJiangs, Names{"wujiang_sample_0"});
}

// The HUD harness: every unit that takes the field gets a combat-text emitter and a health bar;
// a general of the player's side also an icon, placed leftwards from startX; damage and healing
// reach the icon and the bar; a death takes the bar, a vanished body the emitter, and the end of
// the battle the emitters of both sides and every icon.
TEST_F(BattleTestWindows, TheHarnessWiresTextsBarsAndIconsToTheBattlesUnits) {
  ASSERT_TRUE(Ready(true));
  plat::SceneObject* host = plat::SceneObject::Create("harness");
  // The harness is no window of the stack, so it is built by hand and hung under the interface
  // root.
  host->SetParent(ui->Find("root"), false);
  auto* harness = host->AddComponent<TestBattleNimblyUIManager>();
  // Set before any unit appears, as the icons are placed from it.
  harness->startX = 40;
  harness->Init();
  // Units are announced only once the harness has its assets.
  ASSERT_TRUE(StepUntil([&] { return harness->assetsReady; }));
  LevelBehaviour* director = LevelBehaviour::instance();
  ASSERT_TRUE(director);
  // Puts a unit on the field: attaches the soldier, enters it in the director's list for its camp,
  // then announces it. The list comes first, so that whoever hears the message already finds the
  // unit with the director.
  auto unit = [&](const std::string& name, Soldier::CampType camp, int32_t flag) {
    plat::SceneObject* o = plat::SceneObject::Create(name);
    WarriorData wd;
    wd.warriorName = name;
    wd.flag = flag;
    // The starting point for the blood figures checked further down.
    wd.data.life = 100;
    wd.height = 2;
    wd.bodyRadius = 0.5f;
    Soldier* s = Soldier::Attach(wd, camp, o);
    // A lambda that returns a value cannot use a fatal assertion, hence EXPECT.
    EXPECT_TRUE(s) << name;
    (camp == Soldier::CampType::Red ? director->player : director->activeEnemy).emplace_back(s);
    MsgCenter::instance()->Broadcast(MsgDef::Notify_SoldierCreate, plat::Value(o));
    return o;
  };
  plat::SceneObject* hero = unit("hero_a", Soldier::CampType::Red, WarriorData::FLAG_WUJIANG);
  plat::SceneObject* trooper = unit("trooper", Soldier::CampType::Red, 0);
  plat::SceneObject* rival = unit("rival", Soldier::CampType::Black, WarriorData::FLAG_WUJIANG);
  plat::SceneObject* second = unit("hero_b", Soldier::CampType::Red, WarriorData::FLAG_WUJIANG);
  // Four units but two icons: the trooper lacks the general's flag and the rival belongs to the
  // other camp.
  ASSERT_TRUE(StepUntil([&] { return harness->fightWuJiangs.size() == 2; }));
  HUDTextManager* texts = HUDTextManager::instance();
  HudTitleManager* titles = HudTitleManager::instance();
  // Emitters and bars are kept by the scene object's instance id, and all four units get both,
  // whatever their camp or rank.
  for (plat::SceneObject* o : {hero, trooper, rival, second}) {
    SCOPED_TRACE(o->name());
    EXPECT_EQ(texts->HudTextDict.count(o->instanceId()), 1u);
    EXPECT_EQ(titles->HudTextDict.count(o->instanceId()), 1u);
  }
  NimblyFightWuJiang* a = harness->fightWuJiangs[0].get();
  NimblyFightWuJiang* b = harness->fightWuJiangs[1].get();
  EXPECT_EQ(a->wujiangId, "hero_a");
  EXPECT_EQ(b->wujiangId, "hero_b");
  EXPECT_FALSE(a->NimblyIsPrologue);
  EXPECT_EQ(a->sceneObject()->parent(), harness->wuJiangParent.get());
  EXPECT_EQ(a->sceneObject()->localPosition(), (plat::Vec3{40, 0, 0}));
  // Each icon lies 120 to the left of the one before: 40 - 120 = -80.
  EXPECT_EQ(b->sceneObject()->localPosition(), (plat::Vec3{-80, 0, 0}));

  // The message carries the unit, a value left empty here, and the amount. A positive amount is
  // damage, a negative one healing.
  auto blood = [](plat::SceneObject* o, plat::Value amount) {
    MsgCenter::instance()->Broadcast(MsgDef::Notify_DecreaseBlood,
                                     plat::Value(plat::ValueArray{plat::Value(o), plat::Value(), std::move(amount)}));
  };
  // From 100, damage of 30 leaves 70, and -10 then heals to 80. One amount is 64 bits wide and the
  // other 32, and both must be understood, while the float after them changes nothing.
  blood(hero, plat::Value(int64_t{30}));
  EXPECT_EQ(a->blood, 70);
  blood(hero, plat::Value(int32_t{-10}));
  EXPECT_EQ(a->blood, 80);
  blood(hero, plat::Value(2.5f));  // no amount
  EXPECT_EQ(a->blood, 80);
  // The second general's icon must not react to blows on the first.
  EXPECT_EQ(b->blood, 100);

  MsgCenter::instance()->Broadcast(MsgDef::Notify_SoldierDead, plat::Value(trooper));
  EXPECT_EQ(titles->HudTextDict.count(trooper->instanceId()), 0u);
  // The emitter outlives the bar, so texts can still rise from the body until it vanishes.
  EXPECT_EQ(texts->HudTextDict.count(trooper->instanceId()), 1u);
  MsgCenter::instance()->Broadcast(MsgDef::Notify_SoldierVanish, plat::Value(trooper));
  EXPECT_EQ(texts->HudTextDict.count(trooper->instanceId()), 0u);

  MsgCenter::instance()->Broadcast(MsgDef::Notify_BattleEnd, plat::Value());
  Step(2);
  // The trooper is left out, since its emitter went when its body vanished; the rival shows that
  // the enemy's side is cleared as well.
  for (plat::SceneObject* o : {hero, rival, second}) EXPECT_EQ(texts->HudTextDict.count(o->instanceId()), 0u) << o->name();
  EXPECT_EQ(harness->wuJiangParent->childCount(), 0u);

  // Disabled, it hears nothing more.
  host->SetActive(false);
  // This unit still enters the director's list and is announced like the others, so a missing
  // emitter can only mean that the harness no longer listens.
  plat::SceneObject* late = unit("hero_c", Soldier::CampType::Red, WarriorData::FLAG_WUJIANG);
  EXPECT_EQ(texts->HudTextDict.count(late->instanceId()), 0u);
  // Empties the lists this case filled by hand, so that the director does not hold its units any
  // longer than needed.
  director->player.clear();
  director->activeEnemy.clear();
}

}  // namespace

#endif  // NIMBLY_DEV_TOOLS
