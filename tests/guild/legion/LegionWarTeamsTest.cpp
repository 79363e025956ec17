// The legion war's teams: the lane team manager over formation lists (placeholders, lanes 0 to 4,
// the player's own teams first on each lane, the formations sent back, the team fight) on the
// player's cached generals; the battle general cell in its two forms; the team rows of lanes and
// of own formations with their cells, fights and wise skills against the sample server's
// "InitWiseSkill".
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "LegionWarFixture.h"
#include "generals/WuJiangFight.h"
#include "guild/legion/NimblyLegionWarAllTeamManager.h"
#include "guild/legion/NimblyLegionWarCells.h"
#include "guild/legion/NimblyLegionWarTeamRows.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Panel.h"
#include "ui/NimblyStarHelper.h"
#include "ui/EscapeMarkup.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"
#include "ui/WiseskillDesView.h"
#include "ui/WiseskillItemPressHelper.h"

namespace {

using Manager = NimblyLegionWarAllTeamManager;
using Lane = std::vector<Manager::LaneTeam>;

class LegionWarTeamManager : public LegionWarTest {};

// Who owns each team of a lane list, in order.
std::vector<std::string> Owners(const Lane& lane) {
  std::vector<std::string> out;
  for (const auto& t : lane) out.push_back(t ? t->nickName : "(null)");
  return out;
}

// (own formations, member formations) -> team rows' lanes, the three lanes' owners and the own
// counts. "me" is the player's nickname.
TEST_F(LegionWarTeamManager, EachFormationListGivesItsRowsLanesAndCounts) {
  ASSERT_TRUE(Ready());
  const std::string me = Holder()->NimblyPlayerInfo()->nickName;
  const std::vector<std::string> g = OwnGenerals(5);
  ASSERT_FALSE(g.empty());
  using Owns = std::vector<std::shared_ptr<NimblyLegionWarFormation>>;
  using Members = std::vector<std::shared_ptr<NimblyLegionWarMemberFormation>>;
  using S = std::vector<std::string>;
  struct Case {
    const char* name;
    Owns own;
    Members members;
    std::vector<int32_t> rowLanes;
    S top, middle, bottom;
    int32_t topCount, middleCount, bottomCount;
  };
  const Case cases[] = {
      {"a placeholder yields nothing", {Own(-1, g)}, {}, {}, {}, {}, {}, 0, 0, 0},
      {"lane 0 is a row on no lane", {Own(0, g)}, {}, {0}, {}, {}, {}, 0, 0, 0},
      {"own teams first whatever the members' order",
       {Own(2, g), Own(1, g), Own(2, g)},
       {Member("a", 2), Member("b", 1), Member("c", 2)},
       {2, 1, 2},
       {me, "b"},
       {me, me, "a", "c"},
       {},
       1, 2, 0},
      {"members on lanes 0, 4 and -1 are on none", {Own(3, g)}, {Member("a", 0), Member("b", 4), Member("c", -1)}, {3},
       {}, {}, {me}, 0, 0, 1},
      {"an own lane outside 0 to 3 is a row only", {Own(7, g), nullptr}, {nullptr}, {7}, {}, {}, {}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto all = std::make_shared<NimblyLegionWarAllFormation>();
    all->myformations = c.own;
    all->allMemberFormations = c.members;
    Manager m(all);
    std::vector<int32_t> lanes;
    for (const auto& row : m.myUnAssignTeam) lanes.push_back(row->pos);
    EXPECT_EQ(lanes, c.rowLanes);
    EXPECT_EQ(Owners(m.topLegionTeam), c.top);
    EXPECT_EQ(Owners(m.middleLegionTeam), c.middle);
    EXPECT_EQ(Owners(m.bottomLegionTeam), c.bottom);
    EXPECT_EQ(m.topMyAssignTeamCount, c.topCount);
    EXPECT_EQ(m.middleMyAssignTeamCount, c.middleCount);
    EXPECT_EQ(m.bottomMyAssignTeamCount, c.bottomCount);
    EXPECT_EQ(m.GetFormations().size(), c.rowLanes.size());
    EXPECT_EQ(m.GetMyTeams().size(), c.rowLanes.size());
  }
  EXPECT_TRUE(Manager(nullptr).myUnAssignTeam.empty());
}

// Two own teams: the formations sent back are named after their first generals, carry the
// generals in slot order, wise-skill ids in the order of the states, no boss; the rows hold the
// cached summaries, the first general's break level and the fight the rows show; the player's lane
// teams hold the same fights.
TEST_F(LegionWarTeamManager, TheFormationsSentBackAndTheTeamFight) {
  ASSERT_TRUE(Ready());
  const std::vector<std::string> g = OwnGenerals(5);
  ASSERT_FALSE(g.empty());
  const std::vector<std::string> second(g.rbegin(), g.rend());
  auto all = std::make_shared<NimblyLegionWarAllFormation>();
  all->myformations = {Own(1, g, {State("wiseskill_wind", 0), State("wiseskill_fire", 2)}), Own(0, second)};
  all->myformations[0]->formation->wiseSkillIds = {"stale"};  // the rows' states decide the ids sent
  Manager m(all);
  ASSERT_EQ(m.myUnAssignTeam.size(), 2u);

  int64_t expected = 0;
  for (const std::string& n : g) expected += generals::Fight(*Holder()->NimblyGetWuJiang(n));
  const auto& row = m.myUnAssignTeam[0];
  EXPECT_EQ(row->teamFight, expected);
  EXPECT_EQ(row->name, g[0]);
  EXPECT_EQ(row->frame, Holder()->NimblyGetWuJiang(g[0])->breakLevel);
  ASSERT_EQ(row->wujiangs.size(), g.size());
  EXPECT_EQ(row->wujiangs[0], Holder()->NimblyGetWuJiang(g[0]));
  EXPECT_EQ(row->wiseskillDatas, all->myformations[0]->formation->wiseSkillDatas);
  int64_t laneSum = 0;
  for (const auto& w : m.topLegionTeam.at(0)->wuJiangs) laneSum += w->fight;
  EXPECT_EQ(laneSum, expected);

  const auto sent = m.GetFormations();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->pos, 1);
  EXPECT_EQ(sent[0]->formation->name, g[0]);
  EXPECT_EQ(sent[0]->formation->wuJiangs, g);
  EXPECT_EQ(sent[0]->formation->wiseSkillIds, (std::vector<std::string>{"wiseskill_wind", "wiseskill_fire"}));
  EXPECT_FALSE(sent[0]->formation->bossID.has_value());
  EXPECT_EQ(sent[1]->pos, 0);
  EXPECT_EQ(sent[1]->formation->name, second[0]);
  EXPECT_EQ(sent[1]->formation->wuJiangs, second);
  EXPECT_TRUE(sent[1]->formation->wiseSkillIds.empty());

  // A general the cache lacks keeps its place in the team sent back.
  auto odd = std::make_shared<NimblyLegionWarAllFormation>();
  odd->myformations = {Own(2, {"no_such_general", g[0]})};
  const auto back = Manager(odd).GetFormations();
  EXPECT_EQ(back.at(0)->formation->wuJiangs, (std::vector<std::string>{"no_such_general", g[0]}));

  // The row's copy keeps its own lists.
  NimblyUnAssignTeamFormation copy;
  auto* lists = &copy.wujiangs;
  copy.copyFrom(*row);
  EXPECT_EQ(&copy.wujiangs, lists);
  EXPECT_EQ(copy.wujiangs, row->wujiangs);
  EXPECT_EQ(copy.teamFight, row->teamFight);
  EXPECT_EQ(copy.name, row->name);
}

class LegionWarBattleTeams : public LegionWarTest {};

// Show on, then show off: the icon stays, the rest is cleared and the bar is full; a dead general
// and a full life of 0 show an empty bar; life 250 of 1000 fills a quarter.
TEST_F(LegionWarBattleTeams, ABattleCellShowsItsGeneralAndHidesAllButTheIcon) {
  ASSERT_TRUE(OpenHost());
  using Cell = NimblyLegionWarBattleWuJiangProp;
  Cell* cell = Make<Cell>(kBattleCell);
  ASSERT_NE(cell, nullptr);
  const std::string name = OwnGenerals(1).at(0);
  auto w = std::make_shared<NimblyLegionWarTeamWuJiang>();
  w->name = name;
  w->star = 4;
  w->level = 33;
  w->breakLevel = 2;
  w->life = 250;
  w->totalLife = 1000;
  cell->BindValue(w, true);
  ASSERT_TRUE(AtlasBound(cell->icon));
  const std::string icon = SpriteOf(cell->icon);
  EXPECT_FALSE(cell->icon->spriteName().empty());
  EXPECT_FLOAT_EQ(cell->blood->fillAmount(), 0.25f);
  EXPECT_EQ(Text(cell->level), "33");
  EXPECT_FALSE(Text(cell->name).empty());
  EXPECT_FALSE(Shown(cell->dead.get()));
  EXPECT_TRUE(Shown(cell->talent->sceneObject()));
  ASSERT_TRUE(StepUntil([&] { return cell->starParent->childCount() == 4; }));
  EXPECT_EQ(cell->headFrame->spriteName(), NimblyStarHelper::NimblyGetHeadFrameName(2));

  cell->BindValue(w, false);
  EXPECT_EQ(SpriteOf(cell->icon), icon) << "a hidden enemy keeps the icon it showed";
  EXPECT_EQ(Text(cell->level), "");
  EXPECT_EQ(Text(cell->name), "");
  EXPECT_EQ(cell->starParent->childCount(), 0u);
  EXPECT_FALSE(Shown(cell->talent->sceneObject()));
  EXPECT_FALSE(Shown(cell->dead.get()));
  EXPECT_FLOAT_EQ(cell->blood->fillAmount(), 1.0f);
  EXPECT_EQ(cell->headFrame->spriteName(), Cell::kHiddenFrame);

  struct Case {
    bool dead;
    int64_t life, totalLife;
    float fill;
  };
  for (const Case& c : {Case{true, 500, 1000, 0.0f}, Case{false, 10, 0, 0.0f}, Case{false, 2000, 1000, 1.0f},
                        Case{false, -5, 1000, 0.0f}}) {
    w->isDead = c.dead;
    w->life = c.life;
    w->totalLife = c.totalLife;
    cell->BindValue(w, true);
    EXPECT_EQ(Shown(cell->dead.get()), c.dead);
    EXPECT_FLOAT_EQ(cell->blood->fillAmount(), c.fill) << c.life << "/" << c.totalLife;
  }
}

class LegionWarTeamRows : public LegionWarTest {
 protected:
  // Nothing in flight and nothing waiting in the request queue for five frames running (a queued
  // request goes out on the first frame nothing is in flight).
  bool QueueIdle() {
    int quiet = 0;
    return StepUntil([&] {
      quiet = Holder()->isRequiring ? 0 : quiet + 1;
      return quiet >= 5 && Settled();
    });
  }
  static constexpr float kRowHeight = 130;
  // The list test window's list, one row a line, a page of `rows` rows.
  template <class L>
  L* List(int rows) {
    plat::SceneObject* list = ui->Find(Path(kHost, "List"));
    auto* grid = list->Find("Grid")->GetComponent<plat::ui::Grid>();
    grid->maxPerLine = 1;
    grid->cellWidth = 900;
    grid->cellHeight = kRowHeight;
    list->GetComponent<plat::ui::Panel>()->baseClipRegion = {0, 0, 900, kRowHeight * static_cast<float>(rows)};
    grid->sceneObject()->SetLocalPosition({0, kRowHeight * static_cast<float>(rows) / 2 - kRowHeight / 2, 0});
    return list->GetOrAddComponent<L>();
  }
  template <class R, class L, class V>
  R* RowOf(L* list, const V& value) {
    plat::SceneObject* o = list->NimblyFindObjOfVal(value);
    return o ? o->GetComponent<R>() : nullptr;
  }
  static std::vector<size_t> ShownSlots(const legion_war_rows::Slots& slots) {
    std::vector<size_t> out;
    for (size_t i = 0; i < slots.size(); ++i)
      if (Shown(slots[i].get())) out.push_back(i);
    return out;
  }
};

// Lane rows: the owner, five cells, the fight sum; two skills show slots 0 and 1 once the catalogue
// came (each row drawn before it sends its own "InitWiseSkill"), none hides all three and sends
// nothing; a row drawn after the cache is filled draws at once. A sixth general is not shown.
TEST_F(LegionWarTeamRows, LaneRowsShowTheirTeamsFightAndWiseSkills) {
  ServeWiseSkills();
  ASSERT_TRUE(OpenHost());
  // The main window under the host asks for the catalogue too whenever it draws its buttons again
  // with the catalogue missing (a notice poll's player copy reloads every window), and its
  // request lands in this count or not by when the poll falls between the replies: the polls and
  // the holder's clock stop first, and what is already in the queue goes out before counting.
  Quiet();
  ASSERT_TRUE(QueueIdle());
  Holder()->wiseSkillResp = nullptr;
  const size_t before = WiseSkillRequests();
  auto full = Member("[ff0000]Gan", 1, {100, 200, 300, 400, 500, 9000});
  full->wiseskillDatas = {State("wiseskill_fire", 1), State("wiseskill_stone", 3)};
  auto second = Member("Lu", 2, {1, 2});
  second->wiseskillDatas = {State("wiseskill_wind", 0)};
  auto none = Member("Zhou", 3, {7});
  std::vector<NimblyLegionWarMemberFormationPtr> teams{full, second, none};
  auto* list = List<NimblyLegionWarMemberTeamList>(4);
  list->UpdateList(teams, 0, false);
  list->Reposition();
  Step();
  using Row = NimblyLegionWarMemberTeamItem;
  Row* a = RowOf<Row>(list, full);
  Row* b = RowOf<Row>(list, second);
  Row* c = RowOf<Row>(list, none);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(Text(a->teamFight), "1500");
  EXPECT_EQ(Text(a->nickName), EscapeMarkup("[ff0000]Gan"));
  EXPECT_EQ(Text(b->teamFight), "3");
  // The slots' template shows them before any catalogue: a row is drawn once its skills' frames take
  // presses, and both rows' requests are counted once the queue (which sends one at a time) is idle.
  auto pressOf = [](const legion_war_rows::Slots& slots, size_t i) -> WiseskillItemPressHelper* {
    plat::SceneObject* frame = i < slots.size() && slots[i] ? slots[i]->Find("Sprite_frame") : nullptr;
    return frame ? frame->GetComponent<WiseskillItemPressHelper>() : nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return pressOf(a->wiseSkillSlots, 1) && pressOf(b->wiseSkillSlots, 0); }));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(ShownSlots(a->wiseSkillSlots), (std::vector<size_t>{0, 1}));
  EXPECT_EQ(ShownSlots(b->wiseSkillSlots), (std::vector<size_t>{0}));
  EXPECT_TRUE(ShownSlots(c->wiseSkillSlots).empty());
  EXPECT_EQ(WiseSkillRequests() - before, 2u) << "each row drawn before the catalogue asks for it";
  WiseskillItemPressHelper* press = pressOf(a->wiseSkillSlots, 1);
  ASSERT_NE(press, nullptr);
  EXPECT_EQ(press->_wiseskillData, full->wiseskillDatas[1]);
  EXPECT_EQ(press->_offset, NimblyWiseskillDesPanelOffset::LegionWarAssignTeamItem);
  plat::ui::Sprite* frameSprite = wise_skill_display::FrameOf(a->wiseSkillSlots[1].get());
  ASSERT_TRUE(StepUntil([&] { return !frameSprite->atlasName().empty(); }, 300));
  EXPECT_EQ(frameSprite->spriteName(), NimblyStarHelper::WiseSkillFrameName(3)) << "the frame of the advance level";

  // Cells: five for six generals, the stars of the lane form; a team of one binds the rest empty.
  ASSERT_EQ(a->cells.size(), 5u);
  EXPECT_EQ(Text(a->cells[4]->level), "10");
  ASSERT_EQ(c->cells.size(), 5u);
  EXPECT_EQ(Text(c->cells[0]->level), "10");
  EXPECT_EQ(Text(c->cells[1]->level), "");

  // Drawn again with the catalogue cached: at once, nothing sent.
  const size_t cached = WiseSkillRequests();
  list->NimblyUpdateValue(full);
  EXPECT_EQ(ShownSlots(a->wiseSkillSlots), (std::vector<size_t>{0, 1}));
  Step(10);
  EXPECT_EQ(WiseSkillRequests(), cached);
}

// Own rows: a page of four with two teams shows two team rows and two empty rows; a team shows its
// lane and the displayed fights of its cached generals; own cells space their stars 7 apart at
// most 9 wide, lane cells 10 apart at most 13, and differ in nothing else.
TEST_F(LegionWarTeamRows, OwnRowsPadThePageAndTheTwoCellFormsDifferOnlyInTheirStars) {
  ServeWiseSkills();
  ASSERT_TRUE(OpenHost());
  const std::vector<std::string> g = OwnGenerals(5);
  ASSERT_FALSE(g.empty());
  auto first = Own(2, g, {State("wiseskill_fire", 1)});
  auto second = Own(0, {g[0]});
  std::vector<NimblyLegionWarFormationPtr> vals{first, second};
  auto* list = List<NimblySetTeamList>(4);
  list->UpdateList(vals, 0, false);
  list->Reposition();
  Step();
  ASSERT_EQ(vals.size(), 4u) << "the page is padded with placeholders";
  size_t teams = 0, empties = 0;
  for (plat::SceneObject* o : list->NimblyItems()) {
    auto* row = o->GetComponent<NimblySetTeamItem>();
    ASSERT_NE(row, nullptr);
    const bool placeholder = row->NimblyValue()->pos == NimblyLegionWarFormationPos::Placeholder;
    EXPECT_EQ(Shown(row->detailObj.get()), !placeholder);
    EXPECT_EQ(Shown(row->emptyObj.get()), placeholder);
    (placeholder ? empties : teams) += 1;
  }
  EXPECT_EQ(teams, 2u);
  EXPECT_EQ(empties, 2u);

  auto* row = RowOf<NimblySetTeamItem>(list, first);
  ASSERT_NE(row, nullptr);
  int64_t fight = 0;
  for (const std::string& n : g) fight += generals::Fight(*Holder()->NimblyGetWuJiang(n));
  EXPECT_EQ(Text(row->teamFight), std::to_string(fight));
  EXPECT_EQ(Text(row->pos), "L(legionwar_pos_2)");
  ASSERT_TRUE(StepUntil([&] { return ShownSlots(row->wiseSkillSlots) == std::vector<size_t>{0}; }));
  auto* press = row->wiseSkillSlots[0]->Find("Sprite_frame")->GetComponent<WiseskillItemPressHelper>();
  ASSERT_NE(press, nullptr);
  EXPECT_EQ(press->_itemId, "wiseskill_fire");
  EXPECT_EQ(press->_offset, NimblyWiseskillDesPanelOffset::LegionWarSetTeamItem);

  // One general in both forms.
  auto own = Holder()->NimblyGetWuJiang(g[0]);
  auto lane = std::make_shared<NimblyLegionWarWuJiangBase>();
  lane->name = own->name;
  lane->star = 3;
  lane->level = own->level;
  lane->breakLevel = own->breakLevel;
  auto ownCopy = plat::proto::Clone(*own);
  ownCopy->star = 3;
  NimblyLegionWarTeamProp* a = row->cells.at(0).get();
  NimblyLegionWarTeamProp* b = RowOf<NimblySetTeamItem>(list, second)->cells.at(0).get();
  a->BindValue(lane);
  b->BindValue(ownCopy);
  ASSERT_TRUE(StepUntil([&] { return a->starParent->childCount() == 3 && b->starParent->childCount() == 3; }));
  ASSERT_TRUE(AtlasBound(a->icon) && AtlasBound(b->icon));
  EXPECT_EQ(Text(a->level), Text(b->level));
  EXPECT_EQ(Text(a->name), Text(b->name));
  EXPECT_EQ(SpriteOf(a->icon), SpriteOf(b->icon));
  EXPECT_EQ(a->frame->spriteName(), b->frame->spriteName());
  EXPECT_EQ(a->talent->spriteName(), b->talent->spriteName());
  auto x = [](NimblyLegionWarTeamProp* p, size_t k) { return p->starParent->GetChild(k)->localPosition().x; };
  EXPECT_FLOAT_EQ(x(a, 1) - x(a, 0), NimblyLegionWarTeamProp::kLaneStarSpacing);
  EXPECT_FLOAT_EQ(x(b, 1) - x(b, 0), NimblyLegionWarTeamProp::kOwnStarSpacing);
}

}  // namespace
