// The legion war's set-team window on the client's real start-up against the sample legion war:
// opened from the war window's multi-function button in the preparation step (the save goes
// through the war window) or over the main window with a recording save callback; the rows'
// buttons tapped as the player does.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LegionWarContent.h"
#include "LegionWarFixture.h"
#include "core/BoxedAction.h"
#include "guild/legion/NimblyLegionWarTeamRows.h"
#include "guild/legion/legionWarNimblyUIManager.h"
#include "guild/legion/legionWarSetTeamNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "platform/widgets/WidgetLists.h"
#include "platform/widgets/Label.h"
#include "records/LegionWar.h"

namespace {

using S = legionWarSetTeamNimblyUIManager;
using Content = sample::LegionWarContent;
using View = std::shared_ptr<NimblyUnAssignTeamFormation>;

class LegionWarSetTeam : public LegionWarTest {
 protected:
  Content& war() { return legion.War(); }

  // The formations as the server has them, in a set-team window over the main window on the lane,
  // whose save is recorded.
  bool OpenSetTeam(int32_t lane, const std::string& legionId = "7") {
    if (!Ready()) return false;
    auto formations = war().War()->allFormation;
    return Show(S::kWindowName, {plat::Value(formations), plat::Value(legionId), plat::Value(lane),
                                 BoxedRecordAction<NimblyLegionWarChangeFormationReq>::Make(
                                     [this](const std::shared_ptr<NimblyLegionWarChangeFormationReq>& r) { saved.push_back(r); })});
  }
  S* Win() const { return Window<S>(); }
  // The rows drawn, in list order, with their views.
  std::vector<NimblyAssignTeamItem*> Rows() const {
    std::vector<NimblyAssignTeamItem*> out;
    if (S* w = Win(); w && w->assignList)
      for (plat::SceneObject* o : w->assignList->items)
        if (auto* r = o ? o->GetComponent<NimblyAssignTeamItem>() : nullptr) out.push_back(r);
    return out;
  }
  std::vector<std::string> ListedNames() const {
    std::vector<std::string> out;
    for (NimblyAssignTeamItem* r : Rows())
      if (r->val && r->val->pos != 0) out.push_back(r->val->name);
    return out;
  }
  // Taps the row's click receiver as the player does (clicks: 0 remove, 1 edit, 2 empty, 3-4 move).
  void TapRow(NimblyAssignTeamItem* row, size_t click) {
    ASSERT_NE(row, nullptr);
    TapOn(plat::ui::ObjectAt(row->sceneObject(), "clicks", click));
  }
  static std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l ? l->text() : "(no label)"; }
  // Closes by the window's close button.
  void TapShadowOrClose() {
    Tap(Path(S::kWindowName, "CloseBtn"));
    ASSERT_TRUE(Idle());
  }

  std::vector<std::shared_ptr<NimblyLegionWarChangeFormationReq>> saved;
};

TEST_F(LegionWarSetTeam, MoveCaptionsAndTargetsByLane) {
  const auto names = WarTeams(2);
  const struct {
    int32_t lane;
    const char* first;
    const char* second;
    int32_t firstTarget, secondTarget;
  } cases[] = {{1, "L(legionwar_sendpos_2)", "L(legionwar_sendpos_3)", 2, 3},
               {2, "L(legionwar_sendpos_1)", "L(legionwar_sendpos_3)", 1, 3},
               {3, "L(legionwar_sendpos_1)", "L(legionwar_sendpos_2)", 1, 2}};
  for (const auto& c : cases) {
    for (size_t button : {3u, 4u}) {
      SCOPED_TRACE(std::to_string(c.lane) + " button " + std::to_string(button));
      war().SetTeams({Content::Team(c.lane, names[0]), Content::Team(c.lane, names[1])});
      ASSERT_TRUE(OpenSetTeam(c.lane));
      ASSERT_TRUE(StepUntil([&] { return ListedNames().size() == 2; }));
      // The legion's teams on the lane: the player's two, and on lane 1 the sample member's.
      const int32_t legionCount = c.lane == 1 ? 3 : 2;
      EXPECT_EQ(Text(Win()->curPosLegionTeamCount), std::to_string(legionCount));
      NimblyAssignTeamItem* row = Rows()[0];
      EXPECT_EQ(Text(row->assignLbl_1), c.first);
      EXPECT_EQ(Text(row->assignLbl_2), c.second);
      const View moved = row->val;
      TapRow(row, button);
      EXPECT_EQ(moved->pos, button == 3 ? c.firstTarget : c.secondTarget);
      EXPECT_EQ(ListedNames(), std::vector<std::string>{names[1][0]}) << "the team left the lane";
      EXPECT_EQ(Text(Win()->curPosLegionTeamCount), std::to_string(legionCount - 1)) << "and its entry the lane's count";
      EXPECT_EQ(Text(Win()->curPosMyTeamCount), "2") << "the player's count as built";
      // An empty row (its move buttons hidden) is not moved.
      ClearToast();
      NimblyAssignTeamItem* empty = Rows().back();
      ASSERT_EQ(empty->val->pos, 0);
      if (button == 3)
        Win()->NimblyDoAssignTopBtn(empty->val);
      else
        Win()->NimblyDoAssignBottomBtn(empty->val);
      EXPECT_EQ(empty->val->pos, 0);
      EXPECT_EQ(Toast(), "L(legionwar_myTeamsCountIsZeroTips)");
      Win()->OnCloseBtnNimblyClick(nullptr);
      ASSERT_TRUE(StepUntil([&] { return !saved.empty(); }));
      const auto& sent = saved.back()->formations;
      ASSERT_EQ(sent.size(), 2u);
      EXPECT_EQ(sent[0]->pos, button == 3 ? c.firstTarget : c.secondTarget);
      EXPECT_EQ(saved.back()->legionId, 7);
      saved.clear();
    }
  }
  EXPECT_EQ(Sent("LegionWarChangeFormation"), 0u) << "the recording callback sends nothing";
}

TEST_F(LegionWarSetTeam, CountsAndTheLegionIdText) {
  const auto names = WarTeams(2);
  war().SetTeams({Content::Team(1, names[0]), Content::Team(2, names[1])});
  const struct {
    const char* id;
    int32_t parsed;
  } ids[] = {{"7", 7}, {"x7", 0}, {"", 0}, {"99999999999", 0}};
  for (const auto& c : ids) {
    SCOPED_TRACE(c.id);
    ASSERT_TRUE(OpenSetTeam(1, c.id));
    ASSERT_TRUE(StepUntil([&] { return ListedNames().size() == 1; }));
    EXPECT_EQ(Win()->legionID, c.parsed);
    // Lane 1: the player's team and the sample member's.
    EXPECT_EQ(Text(Win()->curPosLegionTeamCount), "2");
    EXPECT_EQ(Text(Win()->curPosMyTeamCount), "1");
    Win()->OnCloseBtnNimblyClick(nullptr);
    ASSERT_TRUE(StepUntil([&] { return saved.size() == 1; }));
    EXPECT_EQ(saved.back()->legionId, c.parsed);
    saved.clear();
  }
}

TEST_F(LegionWarSetTeam, CreatingEditingAndTheFilter) {
  const auto names = WarTeams(3);
  war().SetTeams({Content::Team(2, names[0]), Content::Team(2, names[1])});
  ASSERT_TRUE(OpenSetTeam(2));
  ASSERT_TRUE(StepUntil([&] { return ListedNames().size() == 2; }));
  S* w = Win();
  // The filter: another team's general is used, the edited team's own are not.
  const View first = w->curAllTeamsInfo.myUnAssignTeam[0];
  EXPECT_TRUE(w->NimblyIsUsedWujiang(first, names[1][0]));
  EXPECT_FALSE(w->NimblyIsUsedWujiang(first, names[0][0]));
  EXPECT_FALSE(w->NimblyIsUsedWujiang(first, names[2][0]));
  // An empty row opens an empty formation; five generals make a team on the lane, at the end.
  NimblyAssignTeamItem* empty = Rows().back();
  ASSERT_EQ(empty->val->pos, 0);
  TapRow(empty, 2);
  ASSERT_TRUE(WaitFor(S::kFormationWindow));
  EXPECT_EQ(w->currentUnAssignTeamFormation->pos, 2);
  auto lineUp = [](const std::vector<std::string>& team) {
    plat::ValueArray names;
    for (const std::string& n : team) names.emplace_back(n);
    return plat::ValueArray{plat::Value(std::move(names)), plat::Value(plat::ValueArray{}), plat::Value(plat::ValueArray{})};
  };
  w->NimblyChangeFormation(lineUp(names[2]));
  ASSERT_TRUE(WaitFor(S::kWindowName));
  ASSERT_EQ(w->curAllTeamsInfo.myUnAssignTeam.size(), 3u);
  EXPECT_EQ(w->curAllTeamsInfo.myUnAssignTeam[2]->name, names[2][0]);
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{names[0][0], names[1][0], names[2][0]}));
  // Editing the first team with another first general renames it.
  TapRow(Rows()[0], 1);
  ASSERT_TRUE(WaitFor(S::kFormationWindow));
  std::vector<std::string> changed = names[0];
  std::swap(changed[0], changed[4]);
  w->NimblyChangeFormation(lineUp(changed));
  ASSERT_TRUE(WaitFor(S::kWindowName));
  EXPECT_EQ(first->name, names[0][4]);
  EXPECT_EQ(w->curAllTeamsInfo.myUnAssignTeam.size(), 3u) << "an edited team is not added again";
  ASSERT_TRUE(StepUntil([&] { return !ListedNames().empty() && ListedNames()[0] == names[0][4]; }));
}

TEST_F(LegionWarSetTeam, DeletingAndClosingThroughTheWarWindow) {
  const auto names = WarTeams(2);
  war().SetStep(NimblyLegionWarStep::Prepare, 1000000000, 0, 0);
  war().SetTeams({Content::Team(1, names[0]), Content::Team(1, names[1])});
  ASSERT_TRUE(Ready());
  records = legion.Legion();
  ASSERT_TRUE(Show(legionWarNimblyUIManager::kWindowName,
                   {plat::Value(records->legionInfo), plat::Value(records->selfInfo), plat::Value(war().War())}));
  // Closing without a change still sends the teams.
  Tap(Path(legionWarNimblyUIManager::kWindowName, "mutilFunctionBtn"));
  ASSERT_TRUE(WaitFor(S::kWindowName));
  EXPECT_EQ(Win()->pageIndex, 1);
  Win()->OnSureBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return Sent("LegionWarChangeFormation") == 1; }));
  ASSERT_TRUE(WaitFor(legionWarNimblyUIManager::kWindowName));
  EXPECT_EQ(LastSent<NimblyLegionWarChangeFormationReq>("LegionWarChangeFormation")->formations.size(), 2u);
  // A deleted team leaves the list at once and the server on close.
  Tap(Path(legionWarNimblyUIManager::kWindowName, "mutilFunctionBtn"));
  ASSERT_TRUE(WaitFor(S::kWindowName));
  ASSERT_TRUE(StepUntil([&] { return ListedNames().size() == 2; }));
  TapRow(Rows()[0], 0);
  EXPECT_EQ(ListedNames(), std::vector<std::string>{names[1][0]});
  Step(10);
  EXPECT_EQ(Sent("LegionWarChangeFormation"), 1u);
  // A check refused is shown; the list stays.
  war().RefuseNext("LegionWarChangeFormation", 1);
  ClearToast();
  Win()->OnCheckBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return Sent("LegionWarChangeFormation") == 2; }));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Toast(), "L(legionwar_ChangeFormationStatus)1");
  EXPECT_EQ(ListedNames(), std::vector<std::string>{names[1][0]});
  TapShadowOrClose();
  ASSERT_TRUE(StepUntil([&] { return Sent("LegionWarChangeFormation") == 3; }));
  ASSERT_TRUE(WaitFor(legionWarNimblyUIManager::kWindowName));
  ASSERT_TRUE(StepUntil([&] { return war().War()->allFormation->myformations.size() == 1; }));
  legionWarNimblyUIManager* warWin = Window<legionWarNimblyUIManager>();
  ASSERT_TRUE(StepUntil([&] { return warWin->upTeams->items.size() == 1; })) << "the war window rebinds from the save";
}

}  // namespace
