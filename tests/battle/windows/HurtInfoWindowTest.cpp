// The damage statistics windows "ui_win_hurtinfo" and "ui_win_hurtinfoDetail" on the client's real
// start-up: opened by the real window stack with the sample layouts, their tabs clicked, their bars
// run in simulated time; and the detail rows' number format.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "battle/windows/hurtinfoDetailNimblyUIManager.h"
#include "battle/windows/hurtinfoNimblyUIManager.h"
#include "core/SysDelegate.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "records/ArenaRequests.h"
#include "ui/UIPageTable.h"

namespace {

using V = plat::Value;
using H = hurtinfoNimblyUIManager;
using D = hurtinfoDetailNimblyUIManager;

// Builds one general's row. Level 40 and break level 3 are fixed here, so a test that needs other
// values overwrites the field before opening the window. The skill and normal damages are stored
// as given and are not summed into hurt, so a test picks the total separately.
std::shared_ptr<NimblyHurtRecordItem> Item(const std::string& name, int64_t hurt, int64_t treat, int32_t star = 2,
                                           std::vector<int64_t> skills = {}, int64_t normal = 0) {
  auto i = std::make_shared<NimblyHurtRecordItem>();
  i->wuJiangName = name;
  i->hurt = hurt;
  i->totalTreatmen = treat;
  i->star = star;
  i->breakLevel = 3;
  i->level = 40;
  i->skillTotalDams = std::move(skills);
  i->normalDam = normal;
  return i;
}

// Order counts: the tests address rows by index, and row 0 of a side is the first item passed
// here.
std::shared_ptr<NimblyHurtRecord> Record(std::vector<std::shared_ptr<NimblyHurtRecordItem>> mine,
                                         std::vector<std::shared_ptr<NimblyHurtRecordItem>> theirs) {
  auto r = std::make_shared<NimblyHurtRecord>();
  r->myHurts = std::move(mine);
  r->enemyHurts = std::move(theirs);
  return r;
}

// Fixture for both statistics windows. A test calls Ready() once, then Open() with its records,
// then clicks by layout path and reads the widgets of the window now current.
class HurtInfoWindow : public HubTest {
 protected:
  static constexpr const char* kBoss = "wujiang_boss_lvbu";
  void SetUp() override {
    HubTest::SetUp();
    // An enemy boss with its quality in the general table.
    InstallChangedContent([](const fs::path& ui) {
      // The content folder handed in is the UI one; four levels up lies the root that also holds
      // the tables folder.
      const fs::path actor = ui.parent_path().parent_path().parent_path().parent_path() / "tables" / "actor.json";
      std::ifstream in(actor);
      std::stringstream s;
      s << in.rdbuf();
      nlohmann::json t = nlohmann::json::parse(s.str());
      // The row is a positional array, so the order and number of its cells must match the table's
      // other rows. The "6" is the quality the heads test expects to see as a frame.
      t["rows"].push_back({kBoss, "1", "atlas_head", "head_lvbu", "lvbu", "t", "d", "daobing", "0", "0", "6", "0", "0"});
      // The text is already parsed, so the same path can be truncated and rewritten; the reader
      // lets go of the file first.
      in.close();
      std::ofstream(actor) << t.dump();
    });
  }
  // Must succeed before Open(), which stacks its window on the one that is current.
  bool Ready() {
    if (!OpenMain()) return false;
    Quiet();
    // The two number formats need a real "{0}" placeholder to be filled. Other keys come back
    // wrapped in L(), so an expected text shows which key the window asked for.
    SysDelegate::getLocalStr = [](const std::string& key) -> std::string {
      if (key == "hurtinfo_hurtNumberFormat1") return "{0}W";
      if (key == "hurtinfo_hurtNumberFormat2") return "{0}Y";
      return "L(" + key + ")";
    };
    return true;
  }
  bool Open(const std::vector<std::shared_ptr<NimblyHurtRecord>>& records) {
    plat::ValueArray list;
    for (const auto& r : records) list.emplace_back(r);
    // The window takes a single argument that is itself the list of fights, hence a list inside
    // the argument list.
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), H::kWindowName, plat::ValueArray{V(std::move(list))}, false,
                       nullptr);
    return StepUntil([&] { return Current() == H::kWindowName && Settled(); });
  }
  // Looks only at the current window: the result is null once another window, such as the detail,
  // lies on top.
  H* Stats() const {
    plat::SceneObject* o = Ctrl()->CurrentWindowObject();
    return o ? o->GetComponent<H>() : nullptr;
  }
  // The rows in use of a list, in data order.
  template <class Row, class List>
  static std::vector<Row*> Rows(List* l) {
    // List objects whose row holds no value are skipped, so the sizes compared in the tests count
    // bound rows only. Fetch the rows again after a tab click, as the list may have bound them
    // anew.
    std::vector<Row*> out;
    for (plat::SceneObject* o : l->items)
      if (Row* r = o->GetComponent<Row>(); r && r->NimblyValue()) out.push_back(r);
    return out;
  }
  // Waits out the bars' pause and run.
  void RunBars() { Step(60); }
};

TEST_F(HurtInfoWindow, OneTabPerFightOfTheMatchAndNoneForASingleFight) {
  ASSERT_TRUE(Ready());
  for (size_t fights : {1u, 3u}) {
    SCOPED_TRACE(std::to_string(fights) + " fights");
    std::vector<std::shared_ptr<NimblyHurtRecord>> records;
    // The index in the name tells the fights apart: the third fight's own general is "guanyu2",
    // which the tab check below looks for.
    for (size_t i = 0; i < fights; ++i)
      records.push_back(Record({Item("guanyu" + std::to_string(i), 100, 0)}, {Item("caocao", 50, 0)}));
    ASSERT_TRUE(Open(records));
    H* w = Stats();
    ASSERT_TRUE(w);
    // With one fight the whole table is hidden, so the single tabs are checked for three fights
    // only: tabs 0 to 2 are on, 3 and 4 off.
    EXPECT_EQ(w->pageTable->sceneObject()->activeSelf(), fights > 1);
    ASSERT_EQ(w->pageItems.size(), 5u);
    if (fights > 1)
      for (size_t i = 0; i < w->pageItems.size(); ++i) { EXPECT_EQ(w->pageItems[i]->sceneObject()->activeSelf(), i < fights); }
    // Compares pointers: the window must hold the very record passed in. It opens on the first
    // fight and on damage.
    EXPECT_EQ(w->curRecord, records[0]);
    EXPECT_EQ(w->indexStatistics, H::kDamage);
    EXPECT_EQ(w->myDesp->text(), "L(hurtinfo_hurt)");
    if (fights > 1) {
      // Another fight's tab binds that fight.
      ASSERT_TRUE(ui->Click("root/ui_win_hurtinfo/fights/fight3"));
      Step(2);
      EXPECT_EQ(w->curRecord, records[2]);
      auto rows = Rows<NimblyHurtInfoItem>(w->myList.get());
      ASSERT_EQ(rows.size(), 1u);
      EXPECT_EQ(rows[0]->NimblyValue()->wuJiangName, "guanyu2");
    }
    // Back to the main window before the next pass; otherwise the statistics window would still be
    // current and the wait in Open() could end before the new records are shown.
    ASSERT_TRUE(ShowMain());
  }
}

// Damage is 500 and 250 against 1000 and 0, so the common scale is 1000 and the bars end at 0.5,
// 0.25, 1 and 0. Healing is 0 and 300 against 150 and 0, so the scale is 300 and they end at 0, 1,
// 0.5 and 0.
TEST_F(HurtInfoWindow, BarsShareTheLargestValueOfBothSidesAndRestartOnHealing) {
  ASSERT_TRUE(Ready());
  auto match = Record({Item("guanyu", 500, 0), Item("liubei", 250, 300)}, {Item("caocao", 1000, 150), Item(kBoss, 0, 0)});
  auto noHealing = Record({Item("guanyu", 80, 0)}, {Item("caocao", 40, 0)});
  ASSERT_TRUE(Open({match, noHealing}));
  H* w = Stats();
  RunBars();
  // Exact float comparison works here because the chosen values give quotients such as 0.5 and
  // 0.25, which a float holds exactly.
  auto bars = [](NimblyHurtInfoList* l) {
    std::vector<float> out;
    for (auto* r : Rows<NimblyHurtInfoItem>(l)) out.push_back(r->slider->value());
    return out;
  };
  auto numbers = [](NimblyHurtInfoList* l) {
    std::vector<std::string> out;
    for (auto* r : Rows<NimblyHurtInfoItem>(l)) out.push_back(r->hurt->text());
    return out;
  };
  // The own side's best is 500, so 1000 can only have come from the enemy's side.
  EXPECT_EQ(w->myList->MaxHurt, 1000);
  EXPECT_EQ(bars(w->myList.get()), (std::vector<float>{0.5f, 0.25f}));
  EXPECT_EQ(bars(w->enemyList.get()), (std::vector<float>{1.0f, 0.0f}));
  EXPECT_EQ(numbers(w->myList.get()), (std::vector<std::string>{"500", "250"}));
  // The sides mirror each other.
  auto* mine = Rows<NimblyHurtInfoItem>(w->myList.get())[0];
  auto* theirs = Rows<NimblyHurtInfoItem>(w->enemyList.get())[0];
  EXPECT_EQ(mine->slider->fillDirection, plat::ui::Slider::FillDirection::LeftToRight);
  EXPECT_EQ(theirs->slider->fillDirection, plat::ui::Slider::FillDirection::RightToLeft);
  EXPECT_EQ(theirs->sliderIcon->spriteName(), "ui_com_jindutiao02");
  EXPECT_EQ(theirs->hurt->pivot(), plat::ui::Pivot::Right);
  EXPECT_EQ(theirs->headObj->localPosition(), (plat::Vec3{180, 2, 0}));
  EXPECT_EQ(mine->headObj->localPosition(), (plat::Vec3{-104, 2, 0}));

  // Healing: the scale is the largest healing; every bar starts again from zero.
  ASSERT_TRUE(ui->Click("root/ui_win_hurtinfo/kinds/healing"));
  // A single step, so that the bars are read while they still pause at zero and their numbers are
  // still empty.
  Step();
  EXPECT_EQ(w->indexStatistics, H::kHealing);
  EXPECT_EQ(w->enemyDesp->text(), "L(hurtinfo_treate)");
  EXPECT_EQ(bars(w->myList.get()), (std::vector<float>{0.0f, 0.0f}));
  EXPECT_EQ(numbers(w->myList.get()), (std::vector<std::string>{"", ""}));
  Step(12);
  // Row 1 is liubei, whose bar runs from 0 to 1. Row 0 healed nothing and would stay at 0, so it
  // could not show a run in progress.
  const float midway = bars(w->myList.get())[1];
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 1.0f);
  RunBars();
  EXPECT_EQ(w->myList->MaxHurt, 300);
  EXPECT_EQ(bars(w->myList.get()), (std::vector<float>{0.0f, 1.0f}));
  EXPECT_EQ(bars(w->enemyList.get()), (std::vector<float>{0.5f, 0.0f}));
  EXPECT_EQ(numbers(w->myList.get()), (std::vector<std::string>{"0", "300"}));

  // A fight in which nobody healed has no scale: its bars stay empty.
  ASSERT_TRUE(ui->Click("root/ui_win_hurtinfo/fights/fight2"));
  RunBars();
  // The chosen kind survives the change of fight: on damage the scale would be 80. With a scale of
  // 0 a plain division would give 0/0, and a NaN would fail the comparisons with 0 below.
  EXPECT_EQ(w->myList->MaxHurt, 0);
  for (float v : bars(w->myList.get())) { EXPECT_EQ(v, 0.0f); }
  for (float v : bars(w->enemyList.get())) { EXPECT_EQ(v, 0.0f); }
}

TEST_F(HurtInfoWindow, HeadsShowStarsAndBreakFramesAndBossesTheirQualityFrame) {
  ASSERT_TRUE(Ready());
  // The boss is given four stars on purpose, so that an empty star root proves they are left out
  // rather than missing from the data.
  auto boss = Item(kBoss, 10, 0, 4);
  auto general = Item("caocao", 20, 0, 3);
  general->level = 0;
  ASSERT_TRUE(Open({Record({Item("guanyu", 5, 0, 1)}, {general, boss})}));
  H* w = Stats();
  auto rows = Rows<NimblyHurtInfoItem>(w->enemyList.get());
  ASSERT_EQ(rows.size(), 2u);
  // Stars and frames are waited for beyond the settling of the window. The boss's star count is
  // not part of the condition, since none are expected.
  ASSERT_TRUE(StepUntil([&] {
    return rows[0]->starRoot->childCount() == 3 && !rows[0]->headFrame->spriteName().empty() &&
           !rows[1]->headFrame->spriteName().empty();
  }));
  // Both rows carry break level 3 from Item(). The general's frame ends in 4, while the boss's
  // ends in 7 for quality 6, so quality takes precedence over break level there.
  EXPECT_EQ(rows[0]->headFrame->spriteName(), "ui_com_touxiangnew4") << "break level 3";
  EXPECT_EQ(rows[1]->headFrame->spriteName(), "ui_com_touxiangnew7") << "the boss's quality 6";
  EXPECT_EQ(rows[1]->starRoot->childCount(), 0u) << "a boss has no stars";
  EXPECT_EQ(rows[0]->headFrame->width(), 65);
  EXPECT_EQ(rows[0]->level->text(), "") << "no level below 1";
  EXPECT_EQ(rows[1]->level->text(), "40");
}

TEST_F(HurtInfoWindow, TheDetailBreaksOneSideIntoAttacksAndSkills) {
  ASSERT_TRUE(Ready());
  // The two skill values lie on either side of 100000, where the text changes from plain digits to
  // the short form.
  auto twoSkills = Item("guanyu", 2000000000, 0, 2, {123456, 99999}, 1500);
  auto threeSkills = Item("liubei", 400000, 0, 2, {100000, 200000, 100000}, 0);
  auto enemy = Item("caocao", 1000000000, 0, 2, {1, 2, 3}, 7);
  auto record = Record({twoSkills, threeSkills}, {enemy});
  ASSERT_TRUE(Open({record}));
  ASSERT_TRUE(ui->Click("root/ui_win_hurtinfo/myDetail"));
  ASSERT_TRUE(StepUntil([&] { return Current() == D::kWindowName && Settled(); }));
  D* d = Ctrl()->CurrentWindowObject()->GetComponent<D>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->index, 0);
  EXPECT_EQ(d->list->MaxHurt, 2000000000) << "the largest damage of both sides";
  auto rows = Rows<NimblyHurtInfoDetailItem>(d->list.get());
  ASSERT_EQ(rows.size(), 2u);
  NimblyHurtInfoDetailItem* r = rows[0];
  // This label shows the normal attacks' 1500, not the general's whole damage, which stands in the
  // total label.
  EXPECT_EQ(r->hurt->text(), "1500");
  EXPECT_EQ(r->skill0->text(), "12.3W");
  EXPECT_EQ(r->skill1->text(), "99999");
  EXPECT_EQ(r->skill2->text(), "") << "a general with two skills leaves the third empty";
  EXPECT_EQ(r->skill2Slider->value(), 0.0f);
  EXPECT_EQ(r->total->text(), "20Y");
  EXPECT_FLOAT_EQ(r->totalSlider->value(), 1.0f);
  // Parts are measured against the common scale, not the general's own total: 200000 of 2000000000
  // is 0.0001, whereas against his 400000 it would be 0.5.
  EXPECT_FLOAT_EQ(rows[1]->skill1Slider->value(), 200000.0f / 2000000000);
  // The enemy's tab shows the enemy's side on the same scale.
  ASSERT_TRUE(ui->Click("root/ui_win_hurtinfoDetail/sides/enemy"));
  Step(2);
  EXPECT_EQ(d->index, 1);
  rows = Rows<NimblyHurtInfoDetailItem>(d->list.get());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->total->text(), "10Y");
  // 1000000000 against the unchanged scale of 2000000000; a scale taken from the enemy's side
  // alone would fill the bar.
  EXPECT_FLOAT_EQ(rows[0]->totalSlider->value(), 0.5f);
  // Closing goes back one window each.
  ASSERT_TRUE(ui->Click("root/ui_win_hurtinfoDetail/CloseBtn"));
  ASSERT_TRUE(StepUntil([&] { return Current() == H::kWindowName && Settled(); }));
  ASSERT_TRUE(ui->Click("root/ui_win_hurtinfo/CloseBtn"));
  ASSERT_TRUE(StepUntil([&] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
}

TEST(HurtInfoNumberFormat, PlainBelowAHundredThousandThenTenThousandsThenHundredMillions) {
  SysDelegate::getLocalStr = [](const std::string& key) -> std::string {
    return key == "hurtinfo_hurtNumberFormat1" ? "{0}W" : key == "hurtinfo_hurtNumberFormat2" ? "{0}Y" : key;
  };
  // Worked values: 123456 / 10000 = 12.3456 gives "12.3W", and 123456789012 / 100000000 =
  // 1234.56789 gives "1234.6Y". A whole result loses its decimal, as in "10W". The second unit
  // starts at 1000000000, not at 100000000: 999999999 still uses the first.
  const struct {
    int64_t num;
    const char* text;
  } cases[] = {
      {-5, "-5"},           {99999, "99999"},         {100000, "10W"},  {123456, "12.3W"},
      {999999999, "100000W"},  // 99999.9999 as a float is 100000
      {1000000000, "10Y"}, {2000000000, "20Y"}, {123456789012, "1234.6Y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.num);
    EXPECT_EQ(NimblyHurtInfoDetailItem::CalNumFormat(c.num), c.text);
  }
  // The slot is static, so it is emptied for whatever test runs next in the process.
  SysDelegate::getLocalStr = nullptr;
}

}  // namespace
