// The wise skills' table readers and the static operations of the wise-skill window class over the
// sample content's three wise-skill tables (beside the reward tables and frame atlases of the
// reward display): the "WiseSkill" cells with their configuration-error log, the upgrade rows
// read once and formatted by level, the descriptions by state, the passive attribute texts, the
// fight multiplier that is always 1, and the piece marks of reward icons.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "RewardFixture.h"
#include "net/NimblyHttpWrapper.h"
#include "pack/PackTables.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widget.h"
#include "records/Generals.h"
#include "support/TestPaths.h"
#include "ui/NimblySkillUpgradeValue.h"
#include "ui/NimblyWiseSkillDescriptionPanel.h"
#include "ui/NimblyWiseSkillTbl.h"
#include "ui/NimblyWiseskillUpgradeDesp.h"
#include "ui/WiseSkillNimblyUIManager.h"

namespace {

using M = WiseSkillNimblyUIManager;
using Tbl = NimblyWiseSkillTbl;

// Adds the three wise-skill tables to those of the reward fixture and serves them from one root
// built in memory. No server runs here: the holder is made by hand, and tests that need player
// data write it there.
class WiseSkillRecordsTables : public RewardTest {
 protected:
  void SetUp() override {
    RewardTest::SetUp();
    // The upgrade rows are kept in static storage once read, so rows from an earlier test have to
    // go before new tables are served.
    NimblyWiseskillUpgradeDesp::Reset();
    std::vector<pack::TableSource> tables = Tables();
    for (const char* name : {"WiseSkill", "wiseskillupgrade", "wiseSkillAttribute"}) {
      const std::string file = std::string(name) + ".json";
      std::ifstream in(std::string(testing_support::ContentSourceDir()) + "/tables/" + file);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      pack::TableSource t;
      std::string error;
      // A table that cannot be read ends SetUp here, before a root is built and while holder is
      // still null.
      ASSERT_TRUE(pack::ReadTableSource(file, text, t, &error)) << error;
      tables.push_back(std::move(t));
    }
    auto root = pack::BuildRoot(tables);
    // Tables loaded earlier are dropped first, so that the next read goes to the new root.
    ResTableContainer::UnloadAll();
    // Captures the root by value because the function outlives SetUp. It ignores its arguments, so
    // any request is answered with this one root.
    SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
    holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
  }
  // Clears this fixture's static state first and then lets the base fixture tear down its own.
  void TearDown() override {
    NimblyWiseskillUpgradeDesp::Reset();
    NimblyHttpWrapper::ResetInstance();
    RewardTest::TearDown();
  }
  static std::shared_ptr<NimblyWiseSkillData> State(const std::string& id, int32_t state, int32_t level) {
    auto d = std::make_shared<NimblyWiseSkillData>();
    d->skillId = id;
    d->state = state;
    d->intensifyLevel = level;
    return d;
  }
  // The attribute id selects the text row and addVal is the number put into it.
  static std::shared_ptr<WiseSkillPassiveItem> Bonus(int32_t attributeId, int32_t addVal) {
    auto b = std::make_shared<WiseSkillPassiveItem>();
    b->attributeId = attributeId;
    b->addVal = addVal;
    return b;
  }
  NimblyHttpWrapper* holder = nullptr;
};

TEST_F(WiseSkillRecordsTables, WiseSkillCellsAnswerTheirRowAndAnEmptyCellIsLoggedByItsGetter) {
  // Drops the lines that SetUp may have logged, so the search below sees only what these getters
  // write.
  log().Clear();
  EXPECT_EQ(Tbl::getName("wiseskill_fire"), "Fire Attack");
  EXPECT_EQ(Tbl::getAtlasName("wiseskill_fire"), "atlas_wiseskill");
  EXPECT_EQ(Tbl::getIcon("wiseskill_fire"), "icon_wiseskill_fire");
  EXPECT_EQ(Tbl::getTrigger("wiseskill_wind"), "In the middle of the battle");
  EXPECT_EQ(Tbl::getInactiveDes("wiseskill_stone"), "Rains stones on the charging enemy.");
  EXPECT_EQ(Tbl::getFrameColor("wiseskill_stone"), 5);
  EXPECT_EQ(Tbl::getRank("wiseskill_wind"), 2);
  // Takes a whole state but reads only the table row of its skill id: stone has rank 3.
  EXPECT_EQ(Tbl::RankID(*State("wiseskill_stone", 1, 1)), 3);
  for (const std::string& line : log().texts()) { EXPECT_EQ(line.find("configuration error"), std::string::npos) << line; }

  // The getters return strings or numbers; wrapping each as a string lets one loop check them all,
  // with a missing number appearing as "0".
  const struct {
    const char* getter;
    std::function<std::string()> call;
  } cases[] = {
      {"getName", [] { return Tbl::getName("nope"); }},
      {"getAtlasName", [] { return Tbl::getAtlasName("nope"); }},
      {"getIcon", [] { return Tbl::getIcon("nope"); }},
      {"getTrigger", [] { return Tbl::getTrigger("nope"); }},
      {"getInactiveDes", [] { return Tbl::getInactiveDes("nope"); }},
      {"getFrameColor", [] { return std::to_string(Tbl::getFrameColor("nope")); }},
      {"getRank", [] { return std::to_string(Tbl::getRank("nope")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.getter);
    log().Clear();
    const std::string got = c.call();
    EXPECT_TRUE(got.empty() || got == "0") << got;
    // Each getter must log exactly one line carrying its own name, for example "wiseskill excel
    // configuration error,getName wiseskillId = nope".
    EXPECT_EQ(log().Count(std::string("wiseskill excel configuration error,") + c.getter + " wiseskillId = nope"), 1u);
  }
}

// A row's value at a level: in single precision, rounded to 2 decimals (a midpoint to the even
// neighbour), a percent row with its sign, the additional number after a "+" from 1 up.
TEST_F(WiseSkillRecordsTables, UpgradeRowsFormTheirValueByLevel) {
  // Level 1 shows the initial value, and each further level adds one upgrade step: 5% + 2 x 0.5%
  // gives 6% at level 3. The additional number grows the same way, 2 + 2 x 1 = 4, hence "6%+4". In
  // the last row it is -3 + 2 x 1 = -1, below 1, so it is left out.
  const struct {
    const char *initial, *upgrade, *additional, *additionalUpgrade;
    int32_t level;
    const char* text;
  } cases[] = {
      {"5%", "0.5%", "", "", 3, "6%"},       {"5%", "0.5%", "2", "1", 3, "6%+4"},
      {"5%", "0.5%", "2", "1", 1, "5%+2"},   {"12", "3", "", "", 2, "15"},
      {"12", "3", "0", "1", 2, "15+1"},      {"3", "0.1", "", "", 3, "3.2"},
      {"0.125", "0", "", "", 1, "0.12"},
      {"1%", "0.015%", "", "", 2, "1.01%"},  // 1.015 is 1.01499999 in single precision
      {"10", "2", "-3", "1", 3, "14"},  // extra -1 stays unshown
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.initial) + " " + c.upgrade + " level " + std::to_string(c.level));
    // The angle brackets around the placeholder would reveal stray characters or blanks next to
    // the formatted value.
    const NimblySkillUpgradeValue v =
        NimblySkillUpgradeValue::FromStr("s", "<{0}>", c.initial, c.upgrade, c.additional, c.additionalUpgrade);
    EXPECT_EQ(v.formDesp(c.level), std::string("<") + c.text + ">");
  }
  // The percent sign in the initial text is what selects this value type.
  EXPECT_EQ(NimblySkillUpgradeValue::FromStr("s", "{0}", "5%", "1%", "", "").initialValueType,
            NimblySkillUpgradeValue::initialValueType_BaiFen);
}

TEST_F(WiseSkillRecordsTables, DescriptionsJoinTheSkillsRowsAndAnInactiveSkillShowsItsTableText) {
  // State 0 gives the table's inactive text and ignores the level; states 1, 2 and 3 all go to the
  // upgrade rows. An activated skill without such rows yields an empty text, not an error.
  const struct {
    const char* what;
    std::shared_ptr<NimblyWiseSkillData> data;
    const char* text;
  } cases[] = {
      {"two rows: one break, none trailing", State("wiseskill_fire", 1, 3),
       "Burns the enemy front for 6% of its life\nBurning lasts 3.2 seconds"},
      {"a percent row with its additional number", State("wiseskill_wind", 2, 3), "Movement speed up by 12%+4"},
      {"a plain row at level 1", State("wiseskill_stone", 3, 1), "Each stone deals 120 damage"},
      {"inactive, whatever its level", State("wiseskill_fire", 0, 9), "Sets the enemy front ablaze."},
      {"activated, without upgrade rows", State("wiseskill_none", 1, 2), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(M::GetWiseSkillDes(*c.data), c.text);
  }
  // One level up from the 120 checked above gives 135, so a level of this row adds 15.
  EXPECT_EQ(NimblyWiseskillUpgradeDesp::checkSkillDesp("wiseskill_stone", 2), "Each stone deals 135 damage");

  // The rows are read once: the tables going away later changes nothing.
  ResTableContainer::UnloadAll();
  // With the tables unloaded and no loader set, the texts below can come only from the rows
  // already kept.
  SysDelegate::loadResRoot = nullptr;
  EXPECT_EQ(NimblyWiseskillUpgradeDesp::checkSkillDesp("wiseskill_stone", 1), "Each stone deals 120 damage");
  // Returns the raw format with both placeholders still unfilled.
  EXPECT_EQ(NimblyWiseskillUpgradeDesp::NimblyGetWiseSkillAttributeDes("2"), "Physical attack +{0}{1}");
}

TEST_F(WiseSkillRecordsTables, PassiveBonusesReadTheirAttributeFormatsAndTheNextOnesTheLocalisedOne) {
  // Each current bonus is formatted by the row of its own attribute, 1 for life and 3 for magic
  // attack, and the lines are joined by a break with none at the end.
  EXPECT_EQ(M::GetWiseSkillCurAttributeDes({Bonus(1, 500), Bonus(3, 20)}), "Life +500\nMagic attack +20");
  EXPECT_EQ(M::GetWiseSkillCurAttributeDes({}), "");
  log().Clear();
  EXPECT_EQ(NimblyWiseskillUpgradeDesp::NimblyGetWiseSkillAttributeDes("9"), "");
  EXPECT_EQ(log().texts().size(), 1u) << "an attribute the table lacks is logged";
  // The blanks around this format are deliberate test input: joined, the two entries read " next
  // +5  next +7 ". The expected text has lost the outer blanks but keeps the two in the middle.
  SysDelegate::getLocalStr = [](const std::string& key) {
    return key == "wiseSkill_AdvanceNum" ? std::string(" next +{0} ") : key;
  };
  // Both entries use the one localised format although their attribute ids differ, so the next
  // bonuses show numbers without attribute names.
  EXPECT_EQ(M::GetWiseSkillNextAttributeDes({Bonus(1, 5), Bonus(2, 7)}), "next +5  next +7");
}

TEST_F(WiseSkillRecordsTables, TheFightMultiplierIsAlwaysOne) {
  // States and levels differ between the three skills, so a multiplier that depended on either
  // would be likely to move away from 1.
  holder->wiseSkillResp->wiseSkillDatas = {State("a", 1, 10), State("b", 2, 20), State("c", 3, 30)};
  EXPECT_EQ(M::GetWiseskillFightAddCoefficient({"a", "b", "c"}), 1.0f);
  EXPECT_EQ(M::GetWiseskillFightAddCoefficient({}), 1.0f);
  EXPECT_EQ(M::GetWiseskillDataFightAddCoefficient(nullptr), 1.0f);
  EXPECT_EQ(M::GetWiseskillDataFightAddCoefficient(holder->wiseSkillResp->wiseSkillDatas), 1.0f);
}

TEST_F(WiseSkillRecordsTables, PieceMarksShowOnlyForPiecesAndSouls) {
  EXPECT_TRUE(M::CheckIsWiseSkillFragment("wiseskillChip_a"));
  // The prefix match is case-sensitive: a lower-case "chip" is not a piece.
  EXPECT_FALSE(M::CheckIsWiseSkillFragment("wiseskillchip_a"));
  // The mark and the frame are decided separately: a horse piece gets a mark but leaves the frame
  // as it was, while a skill piece and a soul change both.
  const struct {
    const char* id;
    bool shown;
    const char* mark;   // the mark's sprite afterwards
    const char* frame;  // the frame's sprite afterwards
  } cases[] = {
      {"wiseskillChip_a", true, "ui_com_jsj04", "ui_com_wupincheng1"},  // the item's quality 5
      {"soul_liubei", true, "ui_com_jianghun1", "ui_com_touxiangnew9"},
      {"chip_horse_red", true, "ui_com_jianghun1", "untouched"},
      {"book_7", false, "untouched", "untouched"},
      {"peach", false, "untouched", "untouched"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    plat::SceneObject* obj = plat::SceneObject::Create("soul");
    // Starts hidden, so a mark that is active afterwards was shown by the call.
    obj->SetActive(false);
    auto* mark = obj->AddComponent<plat::ui::Sprite>();
    // A made-up name lets the test tell a sprite that was left alone from one that was set.
    mark->SetSpriteName("untouched");
    auto* frame = plat::SceneObject::Create("frame")->AddComponent<plat::ui::Sprite>();
    frame->SetSpriteName("untouched");
    M::LoadWiseskillChip(obj, c.id, frame, false);
    EXPECT_EQ(obj->activeSelf(), c.shown);
    EXPECT_EQ(mark->spriteName(), c.mark);
    EXPECT_EQ(frame->spriteName(), c.frame);
  }
  // With a null object the call has to return before it touches the object or the frame, which is
  // null here too.
  M::LoadWiseskillChip(nullptr, "soul_liubei", nullptr, false);  // nothing to mark
}

}  // namespace

namespace {

using WiseSkillDescription = WiseSkillRecordsTables;

// A description panel as the window's templates lay it out: texts, the current and next attribute
// labels and the scrolled widget, 200 high before any binding.
struct DescriptionTree {
  // Created by the member initializer, so it exists before the constructor body calls Add, which
  // hangs everything below it.
  plat::SceneObject* root = plat::SceneObject::Create("Des");
  // Adds a label under the root, or under a named child that is created on first use. The label
  // resizes its height to its text, which is what makes the scrolled widget's height depend on the
  // number of lines.
  plat::ui::Label* Add(const char* parent, const char* name) {
    plat::SceneObject* p = parent ? root->Find(parent) : root;
    if (!p) {
      p = plat::SceneObject::Create(parent);
      p->SetParent(root, false);
    }
    plat::SceneObject* o = plat::SceneObject::Create(name);
    o->SetParent(p, false);
    auto* l = o->AddComponent<plat::ui::Label>();
    l->SetOverflow(plat::ui::Label::Overflow::ResizeHeight);
    l->SetDimensions(300, 20);
    return l;
  }
  DescriptionTree() {
    trigger = Add(nullptr, "Label_triggerContent");
    effect = Add(nullptr, "Label_effectContent");
    // Both attribute labels have the same name; only their parents, "fromObj" and "toObj", tell
    // them apart.
    cur = Add("fromObj", "Label_attributeContent");
    next = Add("toObj", "Label_attributeContent");
    plat::SceneObject* drag = plat::SceneObject::Create("dragWidget");
    drag->SetParent(root, false);
    bg = drag->AddComponent<plat::ui::Widget>();
    bg->SetDimensions(300, 200);
    // The panel component goes on last, when the labels and the scrolled widget it works with are
    // in place.
    panel = root->AddComponent<NimblyWiseSkillDescriptionPanel>();
  }
  // Plain pointers into the scene tree; they are invalid once root is destroyed.
  plat::ui::Label *trigger, *effect, *cur, *next;
  plat::ui::Widget* bg;
  NimblyWiseSkillDescriptionPanel* panel;
};

TEST_F(WiseSkillDescription, DescriptionPanelShowsThePassiveLinesItHasAndNeverReadsAMissingEntry) {
  // Packs the two lists into one passive record for the fire skill. An empty next list means there
  // is no further step to preview.
  auto passive = [&](std::vector<std::shared_ptr<WiseSkillPassiveItem>> cur,
                     std::vector<std::shared_ptr<WiseSkillPassiveItem>> next) {
    auto p = std::make_shared<WiseSkillPassiveInfo>();
    p->skillId = "wiseskill_fire";
    p->passsiveItems = std::move(cur);
    p->nextPasssiveItems = std::move(next);
    return p;
  };
  SysDelegate::getLocalStr = [](const std::string& key) {
    return key == "wiseSkill_AdvanceNum" ? std::string("next +{0}") : key;
  };
  // The order of the cases matters, because they bind one after another to the same tree: "next
  // +5" in the second and third is text left from the first.
  const struct {
    const char* what;
    std::shared_ptr<WiseSkillPassiveInfo> passive;
    const char* cur;
    bool toShown;
    const char* next;
  } cases[] = {
      {"current and next bonuses", passive({Bonus(1, 500), Bonus(3, 20)}, {Bonus(1, 5)}), "Life +500\nMagic attack +20",
       true, "next +5"},
      {"no next bonuses: the preview hides", passive({Bonus(1, 500)}, {}), "Life +500", false, "next +5"},
      {"no passive information: no lines, the old ones cleared", nullptr, "", false, "next +5"},
  };
  // Made outside the loop on purpose; a new tree for each case could show neither cleared lines
  // nor a kept height.
  DescriptionTree tree;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The state is the same in all cases, so the trigger and effect texts must not change while
    // the passive part does.
    NimblyWiseSkillInfo info{State("wiseskill_fire", 1, 3), c.passive};
    tree.panel->NimblyBindValue(info);
    EXPECT_EQ(tree.trigger->text(), Tbl::getTrigger("wiseskill_fire"));
    EXPECT_EQ(tree.effect->text(), "Burns the enemy front for 6% of its life\nBurning lasts 3.2 seconds");
    EXPECT_EQ(tree.cur->text(), c.cur);
    EXPECT_EQ(tree.root->Find("toObj")->activeSelf(), c.toShown);
    EXPECT_EQ(tree.next->text(), c.next);  // a hidden preview keeps its last text
    // The scrolled widget grows from its first height by the current lines, never cumulatively.
    EXPECT_EQ(tree.bg->height(), 200 + tree.cur->height());
  }
  // A missing state binds nothing.
  tree.panel->NimblyBindValue(NimblyWiseSkillInfo{});
  // The label was already empty after the last case; what the call above must manage is to return
  // without reading the null state.
  EXPECT_EQ(tree.cur->text(), "");
  // Comes last because the pointers held by tree lead nowhere after it.
  scene().DestroyNow(tree.root);
}

}  // namespace
