// The global stage popup over the main window as the script facade opens it with the
// "initGeneralBattle" reply and the battle formation: what it shows (no stars, attempts or sweep),
// and the fights it starts itself once the windows over the mode have closed, with the cached
// formation's boss whichever formation the popup was given.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CampaignFixture.h"
#include "modes/stages/GlobalPVEDetailNimblyUIManager.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/StagePopupSteps.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Sprite.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "ui/WiseSkillNimblyUIManager.h"

namespace {

// Opens the global stage popup over the main window and follows a fight from its buttons to the
// launcher. Ready registers KeptWindow under the launcher's component name, so starting a fight
// records the arguments and begins no battle. OpenPopup passes the level and a formation, the
// tests tap through the popup or the formation window, and LauncherRecord returns what was sent.
// The recorded openings are static and outlive a test, hence the clearing on both sides of it.
class GlobalStages : public StagesTest {
 protected:
  using Popup = GlobalPVEDetailNimblyUIManager;
  using FormationWindow = pveformationNimblyUIManager;
  static constexpr const char* kLauncher = "ui_win_BattleTemp";

  // The maps are emptied before the test, so the count of openings starts at zero whatever ran
  // earlier.
  void SetUp() override {
    StagesTest::SetUp();
    KeptWindow::opened.clear();
    KeptWindow::opens.clear();
  }
  void TearDown() override {
    // The type registry is shared by the process, so the name must be given back or later tests
    // would open KeptWindow as well.
    plat::TypeRegistry::Instance().Unregister("BattleTempNimblyUIManager");
    KeptWindow::opened.clear();
    KeptWindow::opens.clear();
    StagesTest::TearDown();
  }
  bool Ready() {
    if (!Open()) return false;
    // Registered once the main window is up and before a fight can start, because the name is
    // looked up when the launcher opens.
    plat::TypeRegistry::Instance().Register<KeptWindow>("BattleTempNimblyUIManager");
    return true;
  }
  static std::shared_ptr<NimblyGlobalPVEInfoResp> Info() {
    auto info = std::make_shared<NimblyGlobalPVEInfoResp>();
    // The two ids differ, so a record with them exchanged would fail the checks.
    info->levelID = 7;
    info->activityID = 4;
    info->levelName = "The siege of the pass";
    info->rewards = {"item_a", "item_b", "item_c"};
    return info;
  }
  // Opens the popup over the current window as the script facade does; the popup once current.
  Popup* OpenPopup(const std::shared_ptr<NimblyFormation>& formation) {
    // The popup takes its arguments by position, the level first and the formation second, and
    // opens over the current window, which stays underneath.
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), Popup::kWindowName,
                       plat::ValueArray{plat::Value(Info()), plat::Value(formation)}, true, nullptr);
    if (!WaitFor(Popup::kWindowName)) return nullptr;
    return WindowObject(Popup::kWindowName)->GetComponent<Popup>();
  }
  plat::SceneObject* WindowObject(const std::string& name) const {
    // A closed window can remain among the children until its destruction is carried out, so one
    // marked for it already counts as gone.
    for (plat::SceneObject* c : Ctrl()->UIRoot()->children())
      if (c->name() == name && !c->destroyPending()) return c;
    return nullptr;
  }
  static std::string PopupPath(const std::string& rel) { return std::string("root/") + Popup::kWindowName + "/" + rel; }
  static std::string FormationPath(const std::string& rel) {
    return std::string("root/") + FormationWindow::kWindowName + "/" + rel;
  }
  bool ShownAt(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    // Asks for the whole hierarchy, as an active object under a hidden parent is not visible.
    return o && o->activeInHierarchy();
  }
  void TapOn(const std::string& path) {
    Step(4);
    // A failed ASSERT here ends only this helper and the test goes on, so callers wait for the
    // window the tap should open.
    ASSERT_TRUE(ui->Click(path)) << path;
    ASSERT_TRUE(Idle());
  }
  std::shared_ptr<NimblyStartGlobalPVEPB> LauncherRecord() const {
    auto it = KeptWindow::opened.find(kLauncher);
    // The launcher must have been opened with two arguments, the start record and a true flag.
    // Anything else gives null, which the tests treat as a failure.
    if (it == KeptWindow::opened.end() || it->second.size() != 2 || !it->second[1].AsBool()) return nullptr;
    return it->second[0].As<NimblyStartGlobalPVEPB>();
  }
  // The launcher opened once, replacing the window the popup was opened over, with both popups gone.
  void ExpectLauncherAlone() {
    // Exactly one opening; a fight started both by the popup and by the window under it would give
    // 2.
    EXPECT_EQ(KeptWindow::opens[kLauncher], 1);
    EXPECT_EQ(WindowObject(Popup::kWindowName), nullptr);
    EXPECT_EQ(WindowObject(FormationWindow::kWindowName), nullptr);
    EXPECT_EQ(WindowObject("ui_win_main"), nullptr) << "the launcher took the mode window's place";
  }
};

// Compares the popup with the level from Info and with the layout's own defaults for the widgets
// it leaves alone.
TEST_F(GlobalStages, ThePopupShowsTheLevelAndItsRewardsWithoutStarsOrSweep) {
  ASSERT_TRUE(Ready());
  // The wise skills raise the fight value by a coefficient, so the expected label is the
  // formation's value scaled by it, not the bare value.
  const float coefficient = WiseSkillNimblyUIManager::GetWiseskillFightAddCoefficient(Holder()->BattleFormation()->wiseSkillIds);
  Popup* p = OpenPopup(Holder()->BattleFormation());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(ui->LabelText(PopupPath("title")), "The siege of the pass");
  EXPECT_EQ(ui->LabelText(PopupPath("fight")),
            std::to_string(stages_detail::ScaledFight(Holder()->FormationFight(), coefficient)));
  // Only non-empty entries are counted, which gives the three rewards however many blank cells
  // follow them.
  EXPECT_EQ(std::count_if(p->itemList->dataValues->begin(), p->itemList->dataValues->end(),
                          [](const std::string& d) { return !d.empty(); }),
            3) << "the list pads with empty cells";
  EXPECT_FALSE(ShownAt(PopupPath("SaoDang")));
  EXPECT_TRUE(ShownAt(PopupPath("TiaoZhan")));
  EXPECT_TRUE(ShownAt(PopupPath("ZhenRong")));
  EXPECT_EQ(ui->Find(PopupPath("stars")), nullptr) << "the layout has no stars";
  // The attempts, power and purchase widgets stay as the layout has them (the purchase button
  // hidden there).
  plat::SceneObject* reset = ui->Find(PopupPath("Reset"));
  ASSERT_NE(reset, nullptr);
  EXPECT_FALSE(reset->activeSelf());
  // An empty sprite name shows that the popup has not set the purchase button up.
  EXPECT_EQ(reset->GetComponent<plat::ui::Sprite>()->spriteName(), std::string());
  EXPECT_EQ(ui->LabelText(PopupPath("leaveCount")), std::string());
  EXPECT_EQ(ui->LabelText(PopupPath("power")), std::string());
}

TEST_F(GlobalStages, ADirectFightNeedsNoPowerAndStartsOnceThePopupHasClosed) {
  ASSERT_TRUE(Ready());
  // With no power left a start that asked for it would be refused, so reaching the launcher shows
  // that none is needed.
  Holder()->NimblyPlayerInfo()->power = 0;
  ASSERT_NE(OpenPopup(Holder()->BattleFormation()), nullptr);
  TapOn(PopupPath("TiaoZhan"));
  ASSERT_TRUE(WaitFor(kLauncher)) << Current();
  std::shared_ptr<NimblyStartGlobalPVEPB> record = LauncherRecord();
  ASSERT_TRUE(record);
  const NimblyFormation& f = *Holder()->BattleFormation();
  EXPECT_EQ(record->levelID, 7);
  EXPECT_EQ(record->activityID, 4);
  // The popup was given the cached formation, so the line-up and skills sent must equal it.
  EXPECT_EQ(record->wuJiangs, f.wuJiangs);
  EXPECT_EQ(record->wiseSkillIds, f.wiseSkillIds);
  EXPECT_EQ(record->bossID, "therion_qinglong");
  ExpectLauncherAlone();
}

// Changes both the boss and the line-up, to tell which of them comes from where in the start
// record.
TEST_F(GlobalStages, AFightFromTheFormationWindowSendsItsLineUpAndTheCachedFormationsBoss) {
  ASSERT_TRUE(Ready());
  // The popup is given a formation of its own with another boss.
  auto given = plat::proto::Clone(*Holder()->BattleFormation());
  // Changed on a clone, so the cached formation keeps its own boss and the record shows which of
  // the two was used.
  given->bossID = "therion_other";
  ASSERT_NE(OpenPopup(given), nullptr);
  TapOn(PopupPath("ZhenRong"));
  ASSERT_TRUE(WaitFor(FormationWindow::kWindowName));
  FormationWindow* fw = WindowObject(FormationWindow::kWindowName)->GetComponent<FormationWindow>();
  ASSERT_NE(fw, nullptr);
  // A copy, because the tap on the slot below changes the window's list.
  const std::vector<std::string> before = fw->formationInfo->formationWuJiangs;
  // Slot 1 has to be filled for the tap to remove a general, and the erase below needs an element
  // at index 1.
  ASSERT_GE(before.size(), 2u);
  TapOn(FormationPath("Slot1"));
  std::vector<std::string> expected = before;
  // Tapping a filled slot takes that general out and the rest close up: from a, b, c the list
  // becomes a, c.
  expected.erase(expected.begin() + 1);
  TapOn(FormationPath("FightBtn"));
  ASSERT_TRUE(WaitFor(kLauncher));
  std::shared_ptr<NimblyStartGlobalPVEPB> record = LauncherRecord();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->wuJiangs, expected);
  // The boss comes from the cached formation although the popup was given another, while the
  // line-up above is the edited one.
  EXPECT_EQ(record->bossID, "therion_qinglong");
  EXPECT_EQ(record->levelID, 7);
  ExpectLauncherAlone();
}

}  // namespace
