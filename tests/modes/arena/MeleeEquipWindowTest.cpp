// The melee arena's equipment window opened from the formation window against the sample server's
// arena copies: the list with the team first, the general shown, the arrows by the number of
// copies, the formation's fights taken again on closing; and the attribute panel's bonus texts of
// fight souls and horses as a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MeleeFixture.h"
#include "platform/physics/Collider.h"
#include "generals/WuJiangFight.h"
#include "modes/arena/MeleePvpDetailNimblyUIManager.h"
#include "records/Generals.h"
#include "ui/UI3DFX.h"

namespace {

using D = MeleePvpDetailNimblyUIManager;

// Fixture for the equipment window. The tests get there through the formation window, because the
// two windows share one snapshot of the arena copies and closing the equipment window hands
// control back to the formation.
class MeleeEquipWindow : public MeleeTest {
 protected:
  // The formation window with the team, then its equipment window from the detail button.
  D* OpenEquip(Names team) {
    // A null from any stage comes back as null, so callers assert on the result before using it.
    F* f = OpenFormation(Team(std::move(team)), Mode(5));
    if (!f) return nullptr;
    TapPath(FPath("changeEquipBtn"));
    if (!f->equipObj->activeSelf()) {
      ADD_FAILURE() << "no equipment panel";
      return nullptr;
    }
    Step(4);
    ui->Click(FPath("equipObj/detail"));
    if (!WaitFor(D::kWindowName)) return nullptr;
    D* d = Window<D>();
    // The window can be current before its list has data. Waiting here lets the tests dereference
    // the list's optional data and the shown general straight away.
    return d && StepUntil([d] { return d->wuJiangList->NimblyData().has_value(); }) ? d : nullptr;
  }
  // The close button, as the player taps it (the window it reached is gone with it).
  void CloseEquip() {
    Step(4);
    ui->Click(std::string("root/") + D::kWindowName + "/window/CloseBtn");
  }
  // Reads the list's rows in display order. It dereferences the optional data unchecked, so it
  // relies on the wait in OpenEquip; a null row shows up as "?" in a failure message instead of
  // crashing the test.
  static Names ListNames(D* d) {
    Names out;
    for (const auto& r : *d->wuJiangList->NimblyData()) out.push_back(r ? r->name : "?");
    return out;
  }
};

// ListRows is static and takes the snapshot and slot names directly, so the ordering rule is
// checked without opening a window. Slot names come first in slot order, whatever their fight: A
// with 500 and B with 100 stand before C with 900. The remaining copies follow by falling fight.
TEST_F(MeleeEquipWindow, TheTeamLeadsTheListAndTheOthersFollowByFight) {
  // The example: A, B in the slots; copies C 900, A 500, D 700, B 100.
  NimblyMeleePVPEquipInfo snapshot;
  for (auto [name, fight] : std::vector<std::pair<std::string, int32_t>>{{"C", 900}, {"A", 500}, {"D", 700}, {"B", 100}}) {
    auto g = std::make_shared<NimblyWuJiang>();
    g->name = name;
    g->detail->fight = fight;
    snapshot.wuJiangs.push_back(g);
  }
  Names got;
  for (const auto& r : D::ListRows(snapshot, {"A", "B"})) got.push_back(r->name);
  EXPECT_EQ(got, (Names{"A", "B", "C", "D"}));
  got.clear();
  // With "nobody" skipped, D moves up to the head although C has the higher fight; then come C
  // 900, A 500 and B 100.
  for (const auto& r : D::ListRows(snapshot, {"nobody", "D"})) got.push_back(r->name);
  EXPECT_EQ(got, (Names{"D", "C", "A", "B"})) << "an unknown slot name is passed over";
}

// The cases sit on both sides of the arrow limit: 7 copies leave the arrows off and 8 turn them
// on. In the case of 7 the copies run from wujiang_sample_0 to wujiang_sample_6, so the first
// slot's name is not found. The window then shows wujiang_sample_0, not the second slot's general,
// even though wujiang_sample_2 has a copy and leads the list.
TEST_F(MeleeEquipWindow, TheWindowShowsTheFirstSlotsCopyAndPlaysTheArrowsFromEightCopies) {
  struct Case {
    int32_t copies;
    Names team;
    std::string shown;
    bool arrows;
  } const cases[] = {
      {6, {"wujiang_sample_1", "wujiang_sample_3"}, "wujiang_sample_1", false},
      {7, {"wujiang_sample_7", "wujiang_sample_2"}, "wujiang_sample_0", false},  // no copy of the first slot
      {8, {"wujiang_sample_2"}, "wujiang_sample_2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copies);
    // The number of copies has to be set before the window opens, since the list is built from
    // what the server sends on the way in.
    melee->SetCopies(c.copies);
    D* d = OpenEquip(c.team);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->currentWuJiang);
    EXPECT_EQ(d->currentWuJiang->name, c.shown);
    EXPECT_EQ(d->pageIndex, 1);
    const Names names = ListNames(d);
    ASSERT_EQ(names.size(), static_cast<size_t>(c.copies));
    // The two team members keep their slot order, and the other four run from 5 down to 0 because
    // the sample's fights rise with the index.
    if (c.copies == 6) { EXPECT_EQ(names, (Names{"wujiang_sample_1", "wujiang_sample_3", "wujiang_sample_5", "wujiang_sample_4",
                                                  "wujiang_sample_2", "wujiang_sample_0"})); }
    if (c.arrows) {
      EXPECT_TRUE(StepUntil([d] { return FxOn(d->leftFx.get()) && FxOn(d->rightFx.get()); })) << "the arrows play";
    } else {
      // Something that must not happen cannot be waited for, so the effects get ten steps in which
      // they could start before they are checked.
      Step(10);
      EXPECT_FALSE(FxOn(d->leftFx.get()) || FxOn(d->rightFx.get()));
    }
    plat::SceneObject* close = ui->Find(std::string("root/") + D::kWindowName + "/window/CloseBtn");
    ASSERT_NE(close, nullptr);
    // CloseEquip drops the result of its click, so a hidden button is reported here and not as a
    // later timeout.
    ASSERT_TRUE(close->activeInHierarchy()) << "the close button is hidden";
    CloseEquip();
    ASSERT_TRUE(WaitFor(F::kWindowName));
    // Leaves the formation as well, so that the next case opens it afresh from the plain window
    // with its own number of copies.
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(kPlain));
  }
}

// The fight is changed behind the window's back, so the formation can show 77777 only if it reads
// the shared copies again when it returns to the front.
TEST_F(MeleeEquipWindow, ClosingHasTheFormationTakeTheCopiesFights) {
  D* d = OpenEquip({"wujiang_sample_1"});
  ASSERT_NE(d, nullptr);
  // A change of the shared snapshot, as the pages' replies make it.
  d->meleePvpEquipDetail->wuJiangs[1]->detail->fight = 77777;
  CloseEquip();
  ASSERT_TRUE(WaitFor(F::kWindowName));
  F* f = Window<F>();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->sceneObject()->activeInHierarchy()) << "shown again";
  EXPECT_EQ(f->FindFormationWuJiang(f->formationInfo, "wujiang_sample_1")->wuJiang->fight, 77777);
  // The team has a single general, so the formation's total must equal the fight computed from
  // that one copy.
  EXPECT_EQ(f->fightVal, generals::Fight(*f->initResp->wuJiangs[1]));
}

// A change reply: the changed copy into the shown general and its snapshot entry, the souls or the
// horses replaced, a second changed copy (a horse that moved) into its own entry, and the list rows
// of both drawn again.
TEST_F(MeleeEquipWindow, AChangeReplyIsMergedIntoTheSharedSnapshot) {
  D* d = OpenEquip({"wujiang_sample_1"});
  ASSERT_NE(d, nullptr);
  // Holds the pointer from before the merge. The merge has to write into this object, because the
  // formation window reads its copies from the same snapshot; a replaced object would leave it
  // with old values.
  const auto snapshot = d->meleePvpEquipDetail;
  const auto oldHorses = snapshot->horses;
  NimblyMeleePVPRefreshWuJiangResp resp;
  resp.success = true;
  resp.wuJiang = std::make_shared<NimblyWuJiang>();
  resp.wuJiang->name = "wujiang_sample_1";
  resp.wuJiang->detail->fight = 123;
  resp.soulItems.push_back(std::make_shared<FightSoulItem>());
  // The flag tells which list the reply carries: false takes the souls, true takes the horses.
  // This reply's horse list is empty, so the check on oldHorses shows that with false the list is
  // ignored and not emptied.
  EXPECT_TRUE(d->NimblyMergeReply(resp, false));
  EXPECT_EQ(d->meleePvpEquipDetail, snapshot) << "the same shared object";
  EXPECT_EQ(snapshot->wuJiangs[1]->detail->fight, 123);
  // The shown general and the snapshot entry must be one object after the merge, or later changes
  // to one would not reach the other.
  EXPECT_EQ(d->currentWuJiang, snapshot->wuJiangs[1]);
  EXPECT_EQ(snapshot->soulItems, resp.soulItems);
  EXPECT_EQ(snapshot->horses, oldHorses) << "a fight-soul reply leaves the horses";
  resp.anotherWuJiang = std::make_shared<NimblyWuJiang>();
  resp.anotherWuJiang->name = "wujiang_sample_4";
  resp.anotherWuJiang->detail->fight = 456;
  // With the flag true an empty list is a real value: it means no horses are left, and it replaces
  // the old list.
  resp.horses.clear();
  EXPECT_TRUE(d->NimblyMergeReply(resp, true));
  EXPECT_TRUE(snapshot->horses.empty());
  EXPECT_EQ(snapshot->wuJiangs[4]->detail->fight, 456);
  for (plat::SceneObject* o : d->wuJiangList->NimblyItems()) {
    auto* row = o->GetComponent<NimblyMeleePVPWuJiangDetailItem>();
    if (row && row->NimblyValue() && row->NimblyValue()->name == "wujiang_sample_4") {
      EXPECT_EQ(row->NimblyValue()->fight, 456) << "its row drawn again";
    }
  }
  EXPECT_FALSE(d->NimblyMergeReply(NimblyMeleePVPRefreshWuJiangResp(), false)) << "a reply without a general";
}

// ---- the bonus texts ----

class MeleeBonusTexts : public MeleeEquipWindow {};

// Builds a soul with just the fields the bonus texts depend on. The slot position keeps its
// default, since the sums do not look at it.
std::shared_ptr<FightSoul> Soul(int32_t type, float addVal, int32_t subType = 0) {
  auto s = std::make_shared<FightSoul>();
  s->soulItem->type = type;
  s->soulItem->addVal = addVal;
  s->soulItem->subType = subType;
  return s;
}

// NimblyLoadDetailAddVal turns a general's souls and horse into one text per attribute. Percent
// shares and flat shares are not added together: 12.5 percent and 300 life give two lines,
// "+12.5%" and "+300". An attribute without a share has an empty text, not "+0".
TEST_F(MeleeBonusTexts, SoulsAndTheHorseAddTheirShares) {
  D* d = OpenEquip({"wujiang_sample_0"});
  ASSERT_NE(d, nullptr);
  struct Horse {
    int32_t life = 0, phyHurt = 0, magHurt = 0, crit = 0;
    bool ridden = false;
  };
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<FightSoul>> souls;
    Horse horse;
    int32_t hurtType;
    std::string life, damage, crit, dodge, hit;
  };
  // Flat souls are cut to whole numbers one by one, before the sum. In the flat case 2.5 and 1.5
  // give 2 + 1 = 3, where adding first would give 4. The crit is 5 from 5.9 plus the horse's 3, so
  // 8. The percent texts differ: 3.25 gives 3.2, 12.0004 drops its tail, and red_5 loses its
  // fraction, 10.7 giving 10.
  const Case cases[] = {
      {"Mu 12.5 and a horse of life 300", {Soul(2, 12.5f)}, {300, 0, 0, 0, true}, 0, "+12.5%\n+300", "", "", "", ""},
      {"Mu 12.0004 alone", {Soul(2, 12.0004f)}, {}, 0, "+12%", "", "", "", ""},
      {"a magic general's horse damage", {}, {0, 50, 80, 0, true}, 1, "", "+80", "", "", ""},
      {"a physical general's horse damage with Huo", {Soul(4, 3.25f)}, {0, 50, 80, 0, true}, 0, "", "+3.2%\n+50", "", "", ""},
      {"red_5 of subType 2 adds nothing", {Soul(11, 10.0f, 2)}, {}, 0, "", "", "", "", ""},
      {"red_5 of subType 0 adds its whole value", {Soul(11, 10.7f)}, {}, 0, "+10%", "", "", "", ""},
      {"flat souls truncated, with the horse's crit", {Soul(1, 5.9f), Soul(3, 2.5f), Soul(7, 1.5f), Soul(5, 4.2f), Soul(8, 0.9f)},
       {0, 0, 0, 3, true}, 0, "", "", "+8", "+3", "+4"},
      {"experience, unknown types and no horse", {Soul(6, 99.0f), Soul(42, 5.0f)}, {300, 0, 0, 9, false}, 0, "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NimblyWuJiang g;
    g.name = "wujiang_sample_0";
    g.hurtType = c.hurtType;
    g.fightSouls = c.souls;
    // A horse counts as ridden by its name. The last case leaves the name unset but still fills in
    // life 300 and crit 9, and neither may reach the texts.
    if (c.horse.ridden) g.horse->horseName = "horse_1";
    g.horse->life = c.horse.life, g.horse->phyHurt = c.horse.phyHurt, g.horse->magHurt = c.horse.magHurt;
    g.horse->crit = c.horse.crit;
    d->NimblyLoadDetailAddVal(g);
    EXPECT_EQ(d->addVals[D::Life]->text(), c.life);
    EXPECT_EQ(d->addVals[D::Damage]->text(), c.damage);
    EXPECT_EQ(d->addVals[D::Crit]->text(), c.crit);
    EXPECT_EQ(d->addVals[D::Dodge]->text(), c.dodge);
    EXPECT_EQ(d->addVals[D::Hit]->text(), c.hit);
    EXPECT_EQ(d->addVals[D::PhyDefense]->text(), "");
    EXPECT_EQ(d->addVals[D::MagDefense]->text(), "");
  }
  // The panel: an experience bar without a divisor shows full; a hidden panel is left as it is.
  Holder()->sysInfo->maxWuJiangLevel = 100;
  NimblyWuJiang g;
  g.name = "wujiang_sample_0";
  g.detail->level = 10;
  g.currentExp = 5;
  g.nextLevelExp = 0;
  d->NimblyLoadDetail(g);
  EXPECT_FLOAT_EQ(d->expBar->value(), 1.0f);
  EXPECT_EQ(d->expLabel->text(), "5/0");
  // The new experience of 6 must not appear while the panel is hidden, so the label keeps the 5
  // from the call before.
  d->detailObj->SetActive(false);
  g.currentExp = 6;
  d->NimblyLoadDetail(g);
  EXPECT_EQ(d->expLabel->text(), "5/0");
}

}  // namespace

namespace {

// ---- the horse page ----

class MeleeHorsePage : public MeleeEquipWindow {
 protected:
  // Returns null unless the tab really switched to page 2, so the horse tests never run against
  // the soul page.
  D* OpenHorses(Names team) {
    D* d = OpenEquip(std::move(team));
    if (!d) return nullptr;
    TapPath(std::string("root/") + D::kWindowName + "/window/pages/horses");
    return d->pageIndex == 2 ? d : nullptr;
  }
  static std::vector<int32_t> Ids(const std::vector<NimblyHorseItemValPtr>& rows) {
    std::vector<int32_t> out;
    for (const auto& r : rows) out.push_back(r->horse->horseId);
    return out;
  }
  // Searches the rows drawn for the chosen tab and returns null when the horse is not among them,
  // so a test picks the right tab before it asks for a row.
  plat::SceneObject* RowOf(D* d, int32_t horseId) {
    for (plat::SceneObject* o : d->horseList->NimblyItems()) {
      auto* row = o->GetComponent<NimblyHorseItem>();
      if (row && row->NimblyValue() && row->NimblyValue()->horse->horseId == horseId) return o;
    }
    return nullptr;
  }
  // Whether the button can be used is read from its collider, not from its visibility. A missing
  // button or collider counts as off.
  bool ButtonOn() const {
    plat::SceneObject* o = ui->Find(std::string("root/") + D::kWindowName + "/window/horsePage/equiphorseBtn");
    auto* box = o ? o->GetComponent<plat::BoxCollider>() : nullptr;
    return box && box->enabled();
  }
  void TapButton() { TapPath(std::string("root/") + D::kWindowName + "/window/horsePage/equiphorseBtn"); }
};

TEST_F(MeleeHorsePage, TheRiddenHorseIsInNoTabAndTheHorsesSortByLevelThenStar) {
  D* d = OpenHorses({"wujiang_sample_1"});
  ASSERT_NE(d, nullptr);
  // wujiang_sample_1 rides 201; 200, 202 and 203 are ridden by others, 204 and 205 are free.
  auto sorted = [](std::vector<int32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  // Cache 0 holds all horses but the shown general's own 201, cache 1 the free ones and cache 2
  // those ridden by others, so 1 and 2 together make up 0. The ids are sorted first because this
  // part checks membership, not order.
  EXPECT_EQ(sorted(Ids(d->horsePackageCache[0])), (std::vector<int32_t>{200, 202, 203, 204, 205}));
  EXPECT_EQ(sorted(Ids(d->horsePackageCache[1])), (std::vector<int32_t>{204, 205}));
  EXPECT_EQ(sorted(Ids(d->horsePackageCache[2])), (std::vector<int32_t>{200, 202, 203}));
  auto horse = [](int32_t id, int32_t level, int32_t star) {
    auto h = std::make_shared<NimblyHorseBase>();
    h->horseId = id, h->level = level, h->star = star;
    return h;
  };
  d->meleePvpEquipDetail->horses = {horse(1, 5, 3), horse(2, 9, 2), horse(3, 9, 4)};
  d->SortHorseList();
  std::vector<int32_t> order;
  for (const auto& h : d->meleePvpEquipDetail->horses) order.push_back(h->horseId);
  // Level decides before star: horse 2 with 2 stars stands before horse 1 with 3, since level 9
  // beats 5. Horses 3 and 2 tie on level, and the 4 stars put horse 3 first.
  EXPECT_EQ(order, (std::vector<int32_t>{3, 2, 1}));
}

// Both cases match the break level plus one, split into tens and units: 12 gives 13, so one big
// and three small stars, and 3 gives 4, so no big and four small ones.
TEST_F(MeleeHorsePage, TheStarRowsFollowTheBreakLevel) {
  D* d = OpenHorses({"wujiang_sample_1"});
  ASSERT_NE(d, nullptr);
  struct Case {
    int32_t breakLevel;
    size_t big, small;
    float firstSmallX;
  } const cases[] = {{12, 1, 3, 15}, {3, 0, 4, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.breakLevel);
    d->currentWuJiang->horse->breakLevel = c.breakLevel;
    d->NimblyLoadHorse();
    // The rows must reach their new counts before the position is read, or the first child could
    // be a star of the previous case, or there might be none.
    ASSERT_TRUE(StepUntil([&] { return d->bigStars->children().size() == c.big && d->smallStars->children().size() == c.small; }));
    EXPECT_FLOAT_EQ(d->smallStars->children().front()->localPosition().x, c.firstSmallX);
  }
}

// One button serves three commands, chosen by two facts: whether the general rides a horse and
// whether a row is checked. No horse and a checked row mounts, a horse and a checked row swaps, a
// horse and no checked row dismounts, and neither leaves the button off. The steps build on each
// other, as the horse gained in one is what the next swaps or dismounts.
TEST_F(MeleeHorsePage, TheButtonMountsSwapsAndDismountsAndARefusalKeepsTheSnapshot) {
  D* d = OpenHorses({"wujiang_sample_4", "wujiang_sample_1"});
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->currentWuJiang->name, "wujiang_sample_4");
  EXPECT_FALSE(ButtonOn()) << "no horse, none chosen";
  // Mount a free horse.
  TapPath(std::string("root/") + D::kWindowName + "/window/horsePage/tabs/free");
  TapObject(RowOf(d, 205));
  EXPECT_TRUE(ButtonOn());
  EXPECT_EQ(ui->LabelText(std::string("root/") + D::kWindowName + "/window/horsePage/equiphorseBtn/caption"), "L(Equip_Dress)");
  TapObject(RowOf(d, 205));
  EXPECT_FALSE(ButtonOn()) << "unchecked again";
  TapObject(RowOf(d, 205));
  TapButton();
  ASSERT_TRUE(StepUntil([&] { return d->currentWuJiang->horse->horseName == "horse_5"; }));
  // A single command after four taps shows that checking and unchecking rows sends nothing to the
  // server.
  EXPECT_EQ(melee->horseCommands(), (std::vector<std::string>{"MeleePVPEquipHorse"}));
  // Take the horse another general rides: that general's copy loses it too.
  TapPath(std::string("root/") + D::kWindowName + "/window/horsePage/tabs/ridden");
  TapObject(RowOf(d, 202));  // the first row: the highest star among level 5
  EXPECT_EQ(ui->LabelText(std::string("root/") + D::kWindowName + "/window/horsePage/equiphorseBtn/caption"), "L(Equip_Change)");
  TapButton();
  // The server notes the command before its reply is merged, so the wait also asks for the new
  // horse id.
  ASSERT_TRUE(StepUntil([&] { return melee->horseCommands().size() == 2 && d->currentWuJiang->horse->id == 202; }));
  EXPECT_EQ(melee->horseCommands().back(), "MeleePVPChangeHorse");
  EXPECT_TRUE(d->meleePvpEquipDetail->wuJiangs[2]->horse->isEmpty()) << "wujiang_sample_2 lost its horse";
  // A refused dismount leaves the snapshot.
  melee->SetHorseRefused(true);
  // A copy of the list, not a reference, so that a list replaced or reordered by the refused reply
  // would show as a difference.
  const auto horses = d->meleePvpEquipDetail->horses;
  EXPECT_EQ(ui->LabelText(std::string("root/") + D::kWindowName + "/window/horsePage/equiphorseBtn/caption"), "L(Equip_Unload)");
  TapButton();
  // A refusal changes nothing in the snapshot that could be waited for, so the wait is for the
  // third command and a settled window.
  ASSERT_TRUE(StepUntil([&] { return melee->horseCommands().size() == 3 && Settled(); }));
  EXPECT_EQ(melee->horseCommands().back(), "MeleePVPUnloadHorse");
  EXPECT_EQ(d->meleePvpEquipDetail->horses, horses);
  EXPECT_FALSE(d->currentWuJiang->horse->isEmpty());
}

}  // namespace
