// The opponent card in a group of three under one parent, and the other player's general row in
// the player detail window: what each shows of the server's record, the choice among the cards,
// the grades and the detail panel of the row.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "core/SceneUtils.h"
#include "hub/NimblyPVPOpponentWuJiangItem.h"
#include "modes/arena/NimblyPVPOponentItem.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "resources/ObjectCache.h"
#include "ui/EscapeMarkup.h"

namespace {

std::shared_ptr<NimblyPlayerWuJiangInfo> General(const std::string& name, int32_t fight) {
  auto w = std::make_shared<NimblyPlayerWuJiangInfo>();
  w->wuJiangName = name;
  w->level = 40;
  w->star = 4;
  w->breakLevel = 2;
  w->fight = fight;
  return w;
}

std::shared_ptr<NimblyRankPlayerInfo> Row(const std::string& name, int32_t vip, int32_t rank) {
  auto r = std::make_shared<NimblyRankPlayerInfo>();
  r->rank = rank;
  r->playerBaseInfo->playerID = "id-" + name;
  r->playerBaseInfo->playerName = name;
  r->playerBaseInfo->level = 52;
  r->playerBaseInfo->vipLevel = vip;
  r->playerBaseInfo->fight = 1;  // the server's own figure; the card shows the generals' sum
  r->playerBaseInfo->wuJiangs = {General("guanyu", 2000000000), General("zhangfei", 2000000000)};
  return r;
}

class NimblyPVPOponentItemTest : public ArenaTest {
 protected:
  static constexpr const char* kCard = "ui_item_pvpoponent";
  static constexpr const char* kGroup = "OpponentCards";

  void SetUp() override {
    ArenaTest::SetUp();
    formats["level"] = "Lv.{0}";
    formats["meleePVP_playerFormat"] = "[ffd200]{0}[-] {1}";
  }
  // Three cards side by side under one parent (a panel of their own) on a plain window, and an
  // object beside them that is no card.
  bool MakeCards() {
    if (!Holder() && !Open()) return false;
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
    if (!WaitFor(kPlain)) return false;
    plat::SceneObject* parent = plat::SceneObject::Create("cards");
    parent->AddComponent<plat::ui::Panel>();
    LocalUtils::Utils::MakeRelation(parent, Ctrl()->CurrentWindowObject(), true);
    bool cached = false;
    ObjectCache::instance()->CacheAssets(false, kGroup, nullptr, [&cached] { cached = true; }, {kCard});
    if (!StepUntil([&] { return cached; })) return false;
    for (int i = 0; i < 3; ++i) {
      plat::SceneObject* o = ObjectCache::instance()->CreateObject(kCard, true);
      LocalUtils::Utils::MakeRelation(o, parent, true);
      o->SetLocalPosition({-300.0f + 300.0f * i, 0, 0});
      cards.emplace_back(o->AddComponent<NimblyPVPOponentItem>());
    }
    LocalUtils::Utils::MakeRelation(plat::SceneObject::Create("title"), parent, true);
    return true;
  }
  NimblyPVPOponentItem& Card(size_t i) { return *cards.at(i).get(); }
  static std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l ? l->text() : "(no label)"; }
  std::vector<plat::LiveRef<NimblyPVPOponentItem>> cards;
};

// (zone, name, VIP level) -> the name line and the VIP label; the level, rank and the generals'
// 64-bit fight sum beside them. Other players' texts never turn into markup.
TEST_F(NimblyPVPOponentItemTest, ShowsTheRowWithItsZoneAndVip) {
  ASSERT_TRUE(MakeCards());
  struct Case {
    std::optional<std::string> zone;
    std::string name;
    int32_t vip;
    std::string nameLine;
    std::string vipLine;
  };
  const Case cases[] = {
      {std::nullopt, "Rival", 0, "Rival", ""},
      {"", "Rival", 5, "Rival", "VIP5"},
      {"S3", "Rival", 1, "[ffd200]S3[-] Rival", "VIP1"},
      {"[ff0000]S4", "[-]Red[00ff00]", 12, "[ffd200]" + EscapeMarkup("[ff0000]S4") + "[-] " + EscapeMarkup("[-]Red[00ff00]"),
       "VIP12"},
      {std::nullopt, "\xff\xfe broken", 0, EscapeMarkup("\xff\xfe broken"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone.value_or("(null zone)") + " / " + c.name);
    Card(0).BindValue(Row(c.name, c.vip, 7), c.zone);
    EXPECT_EQ(Text(Card(0).playerName), c.nameLine);
    EXPECT_EQ(Text(Card(0).vipLabel), c.vipLine);
    EXPECT_EQ(Text(Card(0).level), "Lv.52");
    EXPECT_EQ(Text(Card(0).rank), "7");
    EXPECT_EQ(Text(Card(0).fight), "4000000000");
    EXPECT_EQ(Card(0).Info()->playerName, c.name);
  }
  Card(1).BindValue(nullptr, std::string("S3"));
  EXPECT_EQ(Text(Card(1).fight), "");
  EXPECT_EQ(Card(1).Info(), nullptr);
}

// The choice: marking a card tells the action; a tap on the marked card does nothing, a tap on
// another moves the mark and tells the action once; without an action taps do nothing.
TEST_F(NimblyPVPOponentItemTest, ATapMovesTheMarkAndTellsTheChoiceOnce) {
  ASSERT_TRUE(MakeCards());
  std::vector<std::string> chosen;
  for (size_t i = 0; i < 3; ++i) Card(i).BindValue(Row("Rival " + std::to_string(i), 0, 10 + static_cast<int32_t>(i)), std::nullopt);
  TapOn(Card(1).sceneObject());
  Step(2);
  EXPECT_FALSE(Card(1).Checked()) << "no action: nothing";

  for (size_t i = 0; i < 3; ++i)
    Card(i).OnOpponentNimblySelect([&chosen](const std::shared_ptr<NimblyPlayerBaseInfo>& p) { chosen.push_back(p->playerName); });
  Card(0).Checked(true);
  Card(1).Checked(false);
  Card(2).Checked(false);
  EXPECT_EQ(chosen, (std::vector<std::string>{"Rival 0"})) << "marking tells, unmarking does not";
  chosen.clear();

  TapOn(Card(0).sceneObject());
  Step(2);
  EXPECT_TRUE(chosen.empty()) << "the marked card";
  TapOn(Card(2).sceneObject());
  Step(2);
  EXPECT_EQ(chosen, (std::vector<std::string>{"Rival 2"}));
  EXPECT_EQ(Card(0).Checked(), false);
  EXPECT_EQ(Card(1).Checked(), false);
  EXPECT_EQ(Card(2).Checked(), true);
}

class NimblyPVPOpponentWuJiangItemTest : public ArenaTest {
 protected:
  static constexpr const char* kCell = "root/ui_win_playerdetail/cells/cell0";
  void SetUp() override {
    ArenaTest::SetUp();
    formats["level"] = "Lv.{0}";
    formats["fightGrade_1"] = "attack {0}";
    formats["fightGrade_2"] = "defence {0}";
    formats["fightGrade_3"] = "speed {0}";
  }
  bool OpenDetail(std::shared_ptr<NimblyPlayerBaseInfo> p) {
    return ShowOverPlain("ui_win_playerdetail", plat::ValueArray{plat::Value(std::move(p))});
  }
  NimblyPVPOpponentWuJiangItem* Cell() const {
    plat::SceneObject* o = ui->Find(kCell);
    return o ? o->GetComponent<NimblyPVPOpponentWuJiangItem>() : nullptr;
  }
  std::string Grade(int i) const { return ui->LabelText(std::string(kCell) + "/detail/grade" + std::to_string(i)); }
};

// Three grades fill the first three of the nine labels with the grade's letter of the server's
// bands (the percent over 100) and empty the other six; the title and the big stars above them.
TEST_F(NimblyPVPOpponentWuJiangItemTest, ShowsTheTitleTheStarsAndTheGrades) {
  ASSERT_TRUE(Open());
  auto band = [&](const char* grade, float start, float end) {
    auto b = std::make_shared<GradeFightDicInfo>();
    b->grade = grade;
    b->start = start;
    b->end = end;
    Holder()->gradeFightDicInfos.push_back(b);
  };
  Holder()->gradeFightDicInfos.clear();
  band("C", 0.0f, 0.5f);
  band("A", 0.5f, 1.0f);
  auto p = std::make_shared<NimblyPlayerBaseInfo>();
  p->playerName = "rival";
  auto w = General("guanyu", 1000);
  for (auto [type, percent] : {std::pair{1, 40.0f}, std::pair{2, 80.0f}, std::pair{3, 120.0f}}) {
    auto g = std::make_shared<GradeInfo>();
    g->type = type;
    g->percent = percent;
    w->fightGrades.push_back(g);
  }
  p->wuJiangs = {w};
  ASSERT_TRUE(OpenDetail(p));
  EXPECT_EQ(ui->LabelText(std::string(kCell) + "/name"),
            "[3ad5fd]Lv.40[-]  " + NimblyPVPOpponentWuJiangItem::BreakColouredName(*w));
  EXPECT_EQ(Grade(0), "attack C");
  EXPECT_EQ(Grade(1), "defence A");
  EXPECT_EQ(Grade(2), "speed D-") << "outside every band";
  for (int i = 3; i < 9; ++i) EXPECT_EQ(Grade(i), "") << i;
  plat::SceneObject* stars = ui->Find(std::string(kCell) + "/stars");
  ASSERT_TRUE(StepUntil([&] { return stars->childCount() == 4; }, 120));
  EXPECT_FLOAT_EQ(stars->GetChild(0)->localPosition().x, -37.5f);
  EXPECT_FLOAT_EQ(stars->GetChild(1)->localPosition().x, -12.5f);
}

// The detail panel shows while the row is pressed, at the depth above the window stack of the
// first press, kept when the stack has grown since.
TEST_F(NimblyPVPOpponentWuJiangItemTest, TheDetailPanelShowsWhilePressedAtTheFirstPressDepth) {
  ASSERT_TRUE(Open());
  auto p = std::make_shared<NimblyPlayerBaseInfo>();
  p->wuJiangs = {General("guanyu", 1000)};
  ASSERT_TRUE(OpenDetail(p));
  NimblyPVPOpponentWuJiangItem* cell = Cell();
  ASSERT_NE(cell, nullptr);
  plat::ui::Panel* panel = cell->detailPanel.get();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->sceneObject()->activeSelf()) << "hidden when the row is made";
  const int32_t first = Ctrl()->CalcDepthOffset() + 1;
  ASSERT_TRUE(ui->Press(kCell));
  Step(1);
  EXPECT_TRUE(panel->sceneObject()->activeSelf());
  EXPECT_EQ(panel->depth, first);
  ui->Release();
  Step(1);
  EXPECT_FALSE(panel->sceneObject()->activeSelf());

  Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), "ui_win_pvp", std::nullopt, false, nullptr);
  ASSERT_TRUE(WaitFor("ui_win_pvp"));
  ASSERT_NE(Ctrl()->CalcDepthOffset() + 1, first);
  cell->OnPress(true);
  EXPECT_EQ(panel->depth, first);
  EXPECT_TRUE(panel->sceneObject()->activeSelf());
}

}  // namespace
