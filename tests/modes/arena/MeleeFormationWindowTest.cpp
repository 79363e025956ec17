// The melee arena's formation window against the sample server's arena copies, and the season's
// rules it applies: candidates with the copies' fights, slots by the season's count, barred
// generals refused, the optional line-up test, the one-click equipment, a refused snapshot; the
// rule test and the limit rows as tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MeleeFixture.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "generals/WuJiangFight.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/physics/Collider.h"
#include "records/Generals.h"
#include "core/SysDelegate.h"

namespace {

// The suites open the real formation window over a plain one, tap it by scene path or by cell, and
// read the outcome from its formation record, the toasts, the recorded fights and the sample
// server's log. MeleeFormationWindow covers the flow from line-up to fight, equipment and refusal.
// MeleeSeasonBans first checks the rule functions directly on hand-built records, then their
// effect on the open window. OpenFormation clears the recorded fights, so fight counts start from
// the latest opening, while answers set on the arena stay until a test resets them.
class MeleeFormationWindow : public MeleeTest {
 protected:
  // A missing object or collider also counts as not clickable, so a false result alone doesn't
  // prove the path right. The line-up test therefore expects true on the same paths later.
  bool Clickable(const std::string& rel) const {
    plat::SceneObject* o = ui->Find(FPath(rel));
    auto* box = o ? o->GetComponent<plat::BoxCollider>() : nullptr;
    return box && box->enabled();
  }
  // Counts by each slot object's own active flag and skips null entries. The slot vector keeps its
  // hidden members, so its size would not tell how many are shown.
  int32_t ShownSlots(F* f) const {
    int32_t n = 0;
    for (const auto& s : f->formationWuJs) n += s && s->sceneObject()->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(MeleeFormationWindow, CandidatesFightWithTheArenaCopiesAndTheSlotsFollowTheSeason) {
  F* f = OpenFormation(Team({"wujiang_sample_0", "wujiang_sample_1"}), Mode(3));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(ShownSlots(f), 3) << "the fourth and fifth slots are hidden";
  // SlotNames also lists the hidden slots, so a season of three still gives five entries: two
  // names, the free third slot and the two hidden ones.
  EXPECT_EQ(SlotNames(f), (Names{"wujiang_sample_0", "wujiang_sample_1", "", "", ""}));
  // A general with an arena copy fights with the copy's value; one without keeps the cached value.
  auto candidate = [f](const std::string& n) { return f->FindFormationWuJiang(f->formationInfo, n); };
  ASSERT_TRUE(candidate("wujiang_sample_2") && candidate("wujiang_sample_7"));
  // The copies' fights rise by 100 with the index: wujiang_sample_2 has kCopyFight + 200 here, and
  // wujiang_sample_1 has + 100 in the equipment test.
  EXPECT_EQ(candidate("wujiang_sample_2")->wuJiang->fight, sample::MeleeContent::kCopyFight + 200);
  EXPECT_EQ(candidate("wujiang_sample_7")->wuJiang->fight, Holder()->NimblyGetWuJiang("wujiang_sample_7")->fight);
  // The copy's value must reach only the window's candidate. Written into the shared cache, it
  // would change this general's fight outside the arena too.
  EXPECT_NE(Holder()->NimblyGetWuJiang("wujiang_sample_2")->fight, sample::MeleeContent::kCopyFight + 200)
      << "the general cache keeps its own";
  // The list by fight, highest first, then the page's placeholders.
  const auto cells = Cells(f);
  // The loops below index the first eight cells without a check of their own, so a shorter list
  // has to end the test here.
  ASSERT_GE(cells.size(), 8u);
  for (size_t i = 1; i < 8; ++i)
    EXPECT_GE(formation_base::DisplayedFight(*cells[i - 1]->NimblyValue()->wuJiangEx->wuJiang),
              formation_base::DisplayedFight(*cells[i]->NimblyValue()->wuJiangEx->wuJiang))
        << i;
  // NameOf returns "?" for a cell without a value or general, so an empty name shows that the
  // placeholder does carry a record.
  for (size_t i = 8; i < cells.size(); ++i) EXPECT_EQ(NameOf(cells[i]), "") << "placeholder " << i;
  // A third pick fills the last slot; a fourth is refused.
  TapObject(CellOf(f, "wujiang_sample_5")->sceneObject());
  EXPECT_EQ(SlotNames(f)[2], "wujiang_sample_5");
  // Drops any toast left from the steps before, so that the one read next can only come from the
  // fourth pick.
  ClearToast();
  TapObject(CellOf(f, "wujiang_sample_4")->sceneObject());
  EXPECT_EQ(NextToast(), "L(formationwujiangfull)");
  EXPECT_EQ(f->formationInfo->formationWuJiangs.size(), 3u);
  // The fight hands the slot names and the wise-skill ids over and leaves the window open.
  TapPath(FPath("FightBtn"));
  ASSERT_EQ(fights.size(), 1u);
  ASSERT_EQ(fights[0].size(), 2u);
  // The fight operation gets the filled slots only, whereas a line-up test is handed all five
  // entries, empty ones included.
  EXPECT_EQ(Texts(fights[0][0]), (Names{"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_5"}));
  EXPECT_TRUE(fights[0][1].IsArray());
  EXPECT_EQ(Current(), F::kWindowName);
}

// Counts and line-ups out of shape: slots clamped to 0..5, names kept once each, only the owned
// ones, as many as the slots.
TEST_F(MeleeFormationWindow, CountsAndLineUpsOutOfShapeAreClamped) {
  struct Case {
    const char* what;
    int32_t count;
    Names team;
    // Slots expected to be active, while kept is the line-up expected in the formation record.
    // With a count of -2 both are empty, as the team is cut to the slots shown.
    int32_t shown;
    Names kept;
  } const cases[] = {
      {"a negative count shows no slot", -2, {"wujiang_sample_0"}, 0, {}},
      {"a huge count shows five", 1000, {"wujiang_sample_0"}, 5, {"wujiang_sample_0"}},
      {"duplicates, empty and unknown names", 5, {"wujiang_sample_1", "", "wujiang_sample_1", "nobody", "wujiang_sample_8"},
       5, {"wujiang_sample_1"}},
      {"more names than slots", 2, {"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_2"}, 2,
       {"wujiang_sample_0", "wujiang_sample_1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    F* f = OpenFormation(Team(c.team), Mode(c.count));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ShownSlots(f), c.shown);
    // In the third case five names go in and one stays: the empty name, the repeated
    // wujiang_sample_1, "nobody" and wujiang_sample_8 are all dropped.
    EXPECT_EQ(f->formationInfo->formationWuJiangs, c.kept);
    // Each case must start from the plain window, so the formation window is left and the return
    // awaited before the next opening.
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(kPlain));
  }
}

TEST_F(MeleeFormationWindow, WithALineUpTestTheButtonsWaitForAFullTeamAndTheTestDecides) {
  bool accept = false;
  Names tested;
  // The window keeps this check, which refers to the two locals. Changing accept later therefore
  // alters the next tap's answer without opening the window again.
  F* f = OpenFormation(Team({"wujiang_sample_0"}), Mode(3), [&](const Names& n) {
    tested = n;
    return accept;
  });
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(Clickable("FightBtn"));
  EXPECT_FALSE(Clickable("changeEquipBtn"));
  TapObject(CellOf(f, "wujiang_sample_3")->sceneObject());
  EXPECT_FALSE(Clickable("FightBtn")) << "two of three";
  TapObject(CellOf(f, "wujiang_sample_4")->sceneObject());
  EXPECT_TRUE(Clickable("FightBtn"));
  EXPECT_TRUE(Clickable("changeEquipBtn"));
  TapPath(FPath("FightBtn"));
  EXPECT_TRUE(fights.empty()) << "the test refused";
  EXPECT_EQ(tested, (Names{"wujiang_sample_0", "wujiang_sample_3", "wujiang_sample_4", "", ""}));
  accept = true;
  TapPath(FPath("FightBtn"));
  // One entry after two taps: the refused tap added nothing and the accepted one ran the operation
  // once.
  EXPECT_EQ(fights.size(), 1u);
}

TEST_F(MeleeFormationWindow, OneClickEquipmentSendsTheLineUpAndTakesTheNewFights) {
  F* f = OpenFormation(Team({}), Mode(3));
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(Clickable("changeEquipBtn")) << "no fight in the slots";
  ClearToast();
  // The handler is called directly because the button's collider is off at this point and a tap
  // could not reach it.
  f->OnchangeEquipBtnNimblyClick(nullptr);
  EXPECT_EQ(NextToast(), "L(chooseformationwujiang)") << "no general in the slots";
  EXPECT_FALSE(f->equipObj->activeSelf());
  // The panel is forced open, as the handler has just refused to open it. This reaches the
  // one-click button with an empty line-up and checks its own guard.
  f->equipObj->SetActive(true);
  TapPath(FPath("equipObj/yijian"));
  EXPECT_EQ(Sent("MeleePVPAutoEquip"), 0u) << "an empty line-up sends nothing";
  // Two generals in three slots are enough here: without a line-up test the equipment button does
  // not wait for a full team.
  TapObject(CellOf(f, "wujiang_sample_1")->sceneObject());
  TapObject(CellOf(f, "wujiang_sample_7")->sceneObject());
  TapPath(FPath("changeEquipBtn"));
  EXPECT_TRUE(f->equipObj->activeSelf());
  EXPECT_EQ(ui->LabelText(FPath("joinCount")), "today 3");
  ClearToast();
  TapPath(FPath("equipObj/yijian"));
  EXPECT_EQ(NextToast(), "L(meleePVP_equipSuccess)");
  // Compares the whole log, so it proves a single request, with the names in slot order and no
  // empty entries.
  ASSERT_EQ(melee->autoEquips(), (std::vector<Names>{{"wujiang_sample_1", "wujiang_sample_7"}}));
  EXPECT_FALSE(f->equipObj->activeSelf());
  EXPECT_EQ(f->FindFormationWuJiang(f->formationInfo, "wujiang_sample_1")->wuJiang->fight,
            sample::MeleeContent::kCopyFight + 100 + sample::MeleeContent::kAutoEquipRise);
  // The fight shown is the copies' sum of the slot generals the reply holds (wujiang_sample_7 has none).
  const auto& copies = f->initResp->wuJiangs;
  ASSERT_GE(copies.size(), 2u);
  // Of the two slot generals only wujiang_sample_1 has a copy, so the sum comes down to copies[1];
  // the cached fight of wujiang_sample_7 must not be added.
  EXPECT_EQ(f->fightVal, generals::Fight(*copies[1]));
}

TEST_F(MeleeFormationWindow, ARefusedSnapshotLeavesTheWindowBelowCurrent) {
  ASSERT_TRUE(Holder() || Open());
  std::vector<std::string> errors;
  SysDelegate::Action confirm;
  // Takes the place of the warning dialog: the text is recorded and the "sure" action kept, so the
  // test decides when it is confirmed.
  SysDelegate::showWarning = [&](const std::string&, const std::string& content, const std::string&,
                                 SysDelegate::Action onSure, bool) {
    errors.push_back(content);
    confirm = std::move(onSure);
  };
  // Must be set before the window is shown, because the snapshot is requested during the opening.
  melee->SetEquipRefusal(930);
  Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
  ASSERT_TRUE(WaitFor(kPlain));
  // Shown directly and not through OpenFormation, since this opening is meant to fail and the
  // warning has to be confirmed on the way.
  Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), F::kWindowName,
                     plat::ValueArray{plat::Value(Team({})), plat::Value(Mode(3)), plat::Value(), plat::Value(std::string())},
                     false, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
  EXPECT_EQ(errors.back(), "L(930)");
  ASSERT_TRUE(confirm);
  confirm();
  ASSERT_TRUE(StepUntil([&] { return Settled(); }));
  EXPECT_EQ(Current(), kPlain);
  // The refused window must be gone, not just hidden beneath the plain one.
  EXPECT_EQ(WindowObject(F::kWindowName), nullptr);
  melee->SetEquipRefusal(0);
  EXPECT_NE(OpenFormation(Team({}), Mode(3)), nullptr) << "a later opening works";
}

// ---- the season's rules ----

class MeleeSeasonBans : public MeleeTest {};

// Sets the name and the fields the rules look at. Row and hurt type count from 0 here but from 1
// in a mode, where 0 means no rule: posType 0 is a front-row general, and a mode's posType 1 bars
// it.
WuJiangBase General(const std::string& name, bool owned, int32_t posType, int32_t hurtType, int32_t county) {
  WuJiangBase g;
  g.name = name;
  g.isWuJiang = owned;
  g.posType = posType;
  g.hurtType = hurtType;
  g.county = county;
  return g;
}

// (general, rules) -> allowed. "wujiang_huangyueying" is a girl in table "actor", "wujiang_zhaoyun" not.
TEST_F(MeleeSeasonBans, EachRuleBarsItsClassAndTheUnownedAreAlwaysBarred) {
  // The rule test is a static function, but the gender rules look the name up in a table, which
  // needs the start-up to have run.
  ASSERT_TRUE(Open());
  auto rules = [](auto shape) {
    NimblyMeleePvpMode m;
    m.wuJiangCount = 5;
    shape(m);
    return m;
  };
  const NimblyMeleePvpMode none = rules([](NimblyMeleePvpMode&) {});
  const WuJiangBase front = General("wujiang_zhaoyun", true, 0, 0, 1);
  const WuJiangBase back = General("wujiang_zhaoyun", true, 1, 1, 1);
  // Differs from front by name alone, so the different results under the gender rule can only come
  // from the table lookup.
  const WuJiangBase girl = General("wujiang_huangyueying", true, 0, 0, 1);
  struct Case {
    const char* what;
    WuJiangBase g;
    NimblyMeleePvpMode mode;
    bool allowed;
  } const cases[] = {
      {"no rule", front, none, true},
      {"unowned, no rule", General("wujiang_zhaoyun", false, 0, 0, 1), none, false},
      {"front row barred: front", front, rules([](auto& m) { m.posType = 1; }), false},
      {"front row barred: back", back, rules([](auto& m) { m.posType = 1; }), true},
      {"back row barred: back", back, rules([](auto& m) { m.posType = 2; }), false},
      {"physical barred: physical", front, rules([](auto& m) { m.hurtType = 1; }), false},
      {"magic barred: physical", front, rules([](auto& m) { m.hurtType = 2; }), true},
      {"magic barred: magic", back, rules([](auto& m) { m.hurtType = 2; }), false},
      {"female barred: a girl", girl, rules([](auto& m) { m.gender = 2; }), false},
      {"female barred: a man", front, rules([](auto& m) { m.gender = 2; }), true},
      {"male barred: a man", front, rules([](auto& m) { m.gender = 1; }), false},
      {"a name without the prefix still bars", General("guanyu", true, 0, 0, 1),
       rules([](auto& m) { m.wuJiangNames = {"guanyu"}; }), false},
      {"countries [0, 7, 3]: Qun", General("wujiang_zhaoyun", true, 1, 0, 3),
       rules([](auto& m) { m.countries = {0, 7, 3}; }), false},
      {"countries [0, 7, 3]: Shu", back, rules([](auto& m) { m.countries = {0, 7, 3}; }), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(F::checkModeWujiang(c.g, c.mode), c.allowed) << c.what;
}

TEST_F(MeleeSeasonBans, TheLimitRowsListTheRulesInOrder) {
  struct Case {
    const char* what;
    NimblyMeleePvpMode mode;
    // Expected pairs of row number and value text. A country c gives row c + 1, so 0 and 3 become
    // {1, "0"} and {4, "3"}, while 7 gives none.
    std::vector<NimblylimitMode> rows;
  };
  auto mode = [](auto shape) {
    NimblyMeleePvpMode m;
    shape(m);
    return m;
  };
  const Case cases[] = {
      {"countries [0, 7, 3]", mode([](auto& m) { m.countries = {0, 7, 3}; }), {{1, "0"}, {4, "3"}}},
      {"front row barred", mode([](auto& m) { m.posType = 1; }), {{9, "1"}}},
      {"no rule", mode([](auto&) {}), {}},
      {"every rule", mode([](auto& m) {
         m.countries = {2};
         m.hurtType = 2;
         m.gender = 1;
         m.posType = 2;
         m.wuJiangNames = {"wujiang_a", "guanyu", "wujiang_b"};
       }),
       {{3, "2"}, {5, "2"}, {7, "1"}, {10, "2"}, {11, "wujiang_a"}, {11, "wujiang_b"}}},
      {"unknown numbers", mode([](auto& m) {
         m.countries = {-1, 4};
         m.hurtType = 3;
         m.gender = 9;
         m.posType = -1;
       }),
       {}},
  };
  // The vectors are compared whole, so order and count matter too. In "every rule" the name
  // "guanyu" gets no row, though the rule test above shows that a name without the prefix still
  // bars.
  for (const Case& c : cases) EXPECT_EQ(F::MeleeModeToLimitMode(c.mode), c.rows) << c.what;
}

// A season that bars the front row over the real window: the barred are marked, listed after the
// others and refused with the toast; the limits panel lists row 9.
TEST_F(MeleeSeasonBans, BarredGeneralsAreMarkedListedLastAndRefused) {
  // Start-up has to come first because the test edits cached generals before it opens the window.
  ASSERT_TRUE(Open());
  // Two back-row generals among the front-row sample team.
  for (const char* n : {"wujiang_sample_2", "wujiang_sample_6"}) Holder()->NimblyGetWuJiang(n)->posType = 1;
  auto mode = Mode(3);
  // This 1 bars the front row, while the 1 given to the two generals above puts them in the back
  // row. They are thus the only ones allowed.
  mode->posType = 1;
  F* f = OpenFormation(Team({}), mode);
  ASSERT_NE(f, nullptr);
  const auto cells = Cells(f);
  ASSERT_GE(cells.size(), 8u);
  EXPECT_EQ(NameOf(cells[0]), "wujiang_sample_2") << "the allowed first, by fight";
  EXPECT_EQ(NameOf(cells[1]), "wujiang_sample_6");
  // Cells 2 to 7 are the six generals left in the front row. The flag on the record and both marks
  // on the cell are checked, as either could be wrong alone.
  for (size_t i = 2; i < 8; ++i) {
    SCOPED_TRACE(NameOf(cells[i]));
    EXPECT_TRUE(cells[i]->NimblyValue()->wuJiangEx->isLimit);
    EXPECT_TRUE(cells[i]->Limited->activeSelf());
    EXPECT_TRUE(cells[i]->cover->activeSelf());
  }
  EXPECT_FALSE(cells[0]->Limited->activeSelf());
  if (cells.size() > 8) {
    EXPECT_FALSE(cells[8]->cover->activeSelf()) << "a placeholder shows neither";
  }
  ClearToast();
  TapObject(cells[3]->sceneObject());
  EXPECT_EQ(NextToast(), "L(formationwujiangLimit)");
  EXPECT_TRUE(f->formationInfo->formationWuJiangs.empty());
  // An allowed general is still accepted after the refusal, so the refused tap has not blocked the
  // slots.
  TapObject(cells[0]->sceneObject());
  EXPECT_EQ(f->formationInfo->formationWuJiangs, (Names{"wujiang_sample_2"}));
  // The limits panel.
  TapPath(FPath("limitBtn"));
  // The rows are not relied on right after the tap: frames are stepped until the list has both its
  // data and its cells.
  ASSERT_TRUE(StepUntil([f] { return f->limitList->NimblyData() && !f->limitList->NimblyItems().empty(); }));
  const auto items = f->limitList->NimblyItems();
  ASSERT_FALSE(items.empty());
  auto* row = items[0]->GetComponent<NimblyMeleePvpLimitItem>();
  // The same pair as in the "front row barred" case of the table test, now read from the cell on
  // screen.
  EXPECT_EQ(row->NimblyValue(), (NimblylimitMode{9, "1"}));
  EXPECT_EQ(row->limit->text(), "Front-row generals are barred");
  EXPECT_EQ(ui->LabelText(FPath("joinCount")), "today 3");
  TapPath(FPath("content/stretch"));
  EXPECT_FALSE(f->content->activeSelf());
}

}  // namespace
