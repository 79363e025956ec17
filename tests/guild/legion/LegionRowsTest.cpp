// The legion's rows as they draw their records, on the list test window over the client's real
// start-up with the row templates of the packed sample content: the member row by the player's own
// row, his duels left and the member's red packets; the legion row's member count and applied
// mark in a single choice; the application row; the log's day headings; the flag row; and the flag
// helper's atlas rule, for well-formed and other flag texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LegionFixture.h"
#include "guild/legion/NimblyLegionApplyList.h"
#include "guild/legion/NimblyLegionFlagList.h"
#include "guild/legion/NimblyLegionLogList.h"
#include "guild/legion/NimblyLegionList.h"
#include "guild/legion/NimblyLegionMemberItem.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Panel.h"
#include "resources/ObjectCache.h"
#include "ui/EscapeMarkup.h"

namespace {

using Item = NimblyLegionMemberItem;

// The legion window's member list is the legion window's own; its rows are drawn by this list.
class MemberRows : public NimblyListBase<NimblyLegionMemberPtr> {
 public:
  std::string PrefabName() const override { return "ui_item_legionmember"; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<Item>(); }
};

class LegionRows : public LegionTest {
 protected:
  static constexpr const char* kHost = "ui_win_listtest";

  void SetUp() override {
    LegionTest::SetUp();
    formats["level"] = "Lv.{0}";
  }
  // The list test window over the legion window, its list one row a line in a view that holds
  // every row, the rows' templates cached.
  bool OpenHost(float cellHeight) {
    if (!OpenLegion() || !Show(kHost, {})) return false;
    bool cached = false;
    ObjectCache::instance()->CacheAssets(false, "LegionRows", nullptr, [&] { cached = true; },
                                         {"ui_item_legionmember", NimblyLegionList::kRowAsset, NimblyLegionApplyList::kRowAsset,
                                          NimblyLegionLogList::kRowAsset, NimblyLegionFlagList::kRowAsset});
    if (!StepUntil([&] { return cached; })) return false;
    plat::SceneObject* list = ListObject();
    auto* grid = list->Find("Grid")->GetComponent<plat::ui::Grid>();
    grid->maxPerLine = 1;
    grid->cellWidth = 900;
    grid->cellHeight = cellHeight;
    list->GetComponent<plat::ui::Panel>()->baseClipRegion = {0, 0, 900, 600};
    grid->sceneObject()->SetLocalPosition({0, 300 - cellHeight / 2, 0});
    return true;
  }
  plat::SceneObject* ListObject() const { return ui->Find(Path(kHost, "List")); }
  template <class L, class V>
  L* Fill(std::vector<V> values) {
    auto* list = ListObject()->GetOrAddComponent<L>();
    list->UpdateList(values, 0, false);
    list->Reposition();
    Step();
    return list;
  }
  template <class R, class L, class V>
  R* RowOf(L* list, const V& value) {
    plat::SceneObject* o = list->NimblyFindObjOfVal(value);
    return o ? o->GetComponent<R>() : nullptr;
  }
  // Atlases load on their own; waits until the sprite shows the sprite from some atlas.
  bool AtlasBound(const plat::LiveRef<plat::ui::Sprite>& s) {
    return StepUntil([&] { return s && !s->atlasName().empty(); }, 300);
  }
  static Member Copy(const Member& m) { return plat::proto::Clone(*m); }
};

// (whose row, duels left, packets) -> (duel button shown, its picture's atlas and whether it takes
// taps, the packet count, picture atlas and button). The members are the sample legion's.
TEST_F(LegionRows, EachMemberRowFollowsItsOwnerHisDuelsAndHisPackets) {
  ASSERT_TRUE(OpenHost(110));
  const std::string own = OwnId();
  struct Case {
    const char* name;
    std::string id;
    bool duelsLeft;
    size_t packets;  // 0: the member's own (none); otherwise this many
    bool duelShown;
    const char* duelAtlas;
    const char* count;
    const char* packetAtlas;
  };
  const Case cases[] = {
      {"the player's own row", own, true, 0, false, "atlas_legion", "", "atlas_legion_1"},
      {"a duel left, two packets", sample::LegionContent::kSoldierWithPacketsId, true, 2, true, "atlas_legion", "2", "atlas_legion"},
      {"no duel left", sample::LegionContent::kSubChiefId, false, 0, true, "atlas_legion_1", "", "atlas_legion_1"},
      {"a huge packet list", sample::LegionContent::kSoldierId, true, 1000, true, "atlas_legion", "1000", "atlas_legion"},
  };
  std::vector<Member> members;
  for (const Case& c : cases) {
    Member m = Copy(MemberOf(c.id));
    m->hasBattleCount = c.duelsLeft;
    if (c.packets) m->packets.assign(c.packets, std::make_shared<NimblyPacket>());
    members.push_back(m);
  }
  auto* list = Fill<MemberRows>(members);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    Item* row = RowOf<Item>(list, members[i]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Shown(row->btnObj.get()), c.duelShown);
    ASSERT_TRUE(AtlasBound(row->battleSprite));
    EXPECT_EQ(SpriteOf(row->battleSprite), std::string(c.duelAtlas) + "/" + Item::kBattleSprite);
    EXPECT_EQ(Clickable(row->btnObj.get()), c.duelsLeft);
    EXPECT_EQ(row->battleCaption->color, c.duelsLeft ? Item::kCaptionEnabled : Item::kCaptionDisabled);
    ASSERT_TRUE(AtlasBound(row->packetSprite));
    EXPECT_EQ(SpriteOf(row->packetSprite), std::string(c.packetAtlas) + "/" + Item::kPacketSprite);
    EXPECT_EQ(Text(row->packetCount), c.count);
    EXPECT_EQ(Shown(row->packetCount->sceneObject()), c.packets > 0);
    EXPECT_EQ(Clickable(row->packetBtn.get()), c.packets > 0);
    EXPECT_EQ(row->packetCaption->color, c.packets > 0 ? Item::kCaptionEnabled : Item::kCaptionDisabled);
    EXPECT_EQ(Text(row->memberType), "L(legionMemberType_" + members[i]->memberType + ")");
    EXPECT_EQ(Text(row->level), "Lv." + std::to_string(members[i]->level));
    EXPECT_EQ(Text(row->loginTime), "12-24 20:15");
  }

  // The duel button hands the list the row's member; a name with markup is shown as written.
  std::vector<Member> duels;
  list->OnBtnNimblyClick([&](const Member& m) { duels.push_back(m); });
  TapOn(RowOf<Item>(list, members[1])->btnObj.get());
  ASSERT_EQ(duels.size(), 1u);
  EXPECT_EQ(duels[0], members[1]);
  members[1]->nickName = "[ff0000]Gan[-] Ning";
  list->NimblyUpdateValue(members[1]);
  EXPECT_EQ(Text(RowOf<Item>(list, members[1])->nickName), EscapeMarkup("[ff0000]Gan[-] Ning"));
}

// The member count in its two colours; the applied mark by the record; a tap checks a row.
TEST_F(LegionRows, LegionRowsShowTheirCountsAndAppliedMarksInASingleChoice) {
  ASSERT_TRUE(OpenHost(90));
  auto join = legion.JoinList();
  for (auto& l : join->legions) l->checkIsApplied(join->legionInfo->appliedIds);
  auto* list = Fill<NimblyLegionList>(join->legions);
  std::vector<NimblyLegionPtr> chosen;
  list->OnDetailNimblyClick([&](const NimblyLegionPtr& l) { chosen.push_back(l); });
  for (const auto& l : join->legions) {
    SCOPED_TRACE(l->name);
    auto* row = RowOf<NimblyLegionItem>(list, l);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row->id), std::to_string(l->id));
    EXPECT_EQ(Text(row->member), "[FFE17F]" + std::to_string(l->member) + "[-][E5D4C7]/30[-]");
    EXPECT_EQ(Text(row->cheifName), l->cheifName);
    EXPECT_EQ(Shown(row->applied.get()), l->id == 12) << "the sample player applied to legion 12";
    EXPECT_FALSE(Shown(row->checkObj.get()));
  }
  TapOn(RowOf<NimblyLegionItem>(list, join->legions[2])->onDetailNimblyClick->sceneObject());
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], join->legions[2]);
  EXPECT_TRUE(Shown(RowOf<NimblyLegionItem>(list, join->legions[2])->checkObj.get()));
  EXPECT_FALSE(Shown(RowOf<NimblyLegionItem>(list, join->legions[0])->checkObj.get()));
}

// Applications: head, name, level; the body accepts and the button refuses, each with the record.
TEST_F(LegionRows, ApplicationRowsHandTheirRecordToAcceptAndRefuse) {
  ASSERT_TRUE(OpenHost(100));
  auto applications = legion.Applications();
  auto* list = Fill<NimblyLegionApplyList>(applications);
  std::vector<std::string> said;
  list->OnDetailNimblyClick([&](const NimblyApplyRecordPtr& a) { said.push_back("accept " + a->playerId); });
  list->OnBtnNimblyClick([&](const NimblyApplyRecordPtr& a) { said.push_back("refuse " + a->playerId); });
  auto* first = RowOf<NimblyLegionApplyItem>(list, applications[0]);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Text(first->nickName), "Xu Sheng");
  EXPECT_EQ(Text(first->level), "Lv.33");
  ASSERT_TRUE(AtlasBound(first->head));
  EXPECT_EQ(SpriteOf(first->head), "atlas_head/head_zhangfei");
  TapOn(first->onDetailNimblyClick->sceneObject());
  TapOn(RowOf<NimblyLegionApplyItem>(list, applications[1])->onBtnNimblyClick->sceneObject());
  EXPECT_EQ(said, (std::vector<std::string>{"accept 2000011", "refuse 2000012"}));
}

// A log line without text is a day heading naming its day; the others show time and text.
TEST_F(LegionRows, ALogLineWithoutTextIsADayHeading) {
  ASSERT_TRUE(OpenHost(50));
  auto lines = legion.Log();
  auto marked = std::make_shared<NimblyLegionLogVal>();
  marked->date = "21:00";
  marked->content = "[-]Zhou Tai left";
  lines.push_back(marked);
  auto* list = Fill<NimblyLegionLogList>(lines);
  auto* heading = RowOf<NimblyLegionLogItem>(list, lines[0]);
  ASSERT_NE(heading, nullptr);
  EXPECT_TRUE(Shown(heading->dayObj.get()));
  EXPECT_FALSE(Shown(heading->logObj.get()));
  EXPECT_EQ(Text(heading->dayLabel), "12-24");
  auto* line = RowOf<NimblyLegionLogItem>(list, lines[1]);
  EXPECT_FALSE(Shown(line->dayObj.get()));
  EXPECT_TRUE(Shown(line->logObj.get()));
  EXPECT_EQ(Text(line->timeLabel), "20:15");
  EXPECT_EQ(Text(line->logLabel), "Gan Ning donated 100 gold");
  EXPECT_EQ(Text(RowOf<NimblyLegionLogItem>(list, marked)->logLabel), EscapeMarkup("[-]Zhou Tai left"));
  // A row that drew a heading before draws a line again.
  list->UpdateList(std::vector<NimblyLegionLogPtr>{lines[1]}, 0, false);
  Step();
  auto* reused = RowOf<NimblyLegionLogItem>(list, lines[1]);
  EXPECT_TRUE(Shown(reused->logObj.get()));
  EXPECT_FALSE(Shown(reused->dayObj.get()));
}

// Every row of the table "skill" is a flag, in table order, drawn from its own atlas; a legion's
// flag text finds its atlas by its row, and a text that names no row draws the picture of no flag,
// logged once however often it is drawn.
TEST_F(LegionRows, FlagsComeFromTheSkillTableAndOddFlagTextsDrawThePictureOfNoFlag) {
  ASSERT_TRUE(OpenHost(120));
  auto flags = NimblyLegionFlagHelper::NimblyBuildFlags();
  std::vector<std::string> names;
  for (const auto& f : flags) names.push_back(f->atlasName + "/" + f->name);
  EXPECT_EQ(names, (std::vector<std::string>{"atlas_skill/icon_slash", "atlas_skill/icon_rende", "atlas_skill/icon_wusheng",
                                             "atlas_skill/icon_guard", "atlas_legionflag/ui_skill_sunjian0",
                                             "atlas_legionflag/ui_skill_caocao0", "atlas_legionflag/ui_skill_liubei0"}));
  auto* list = Fill<NimblyLegionFlagList>(flags);
  auto* row = RowOf<NimblyLegionFlagItem>(list, flags[5]);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(AtlasBound(row->flag));
  EXPECT_EQ(SpriteOf(row->flag), "atlas_legionflag/ui_skill_caocao0");

  const struct {
    const char* flag;
    const char* drawn;  // atlas/sprite
  } cases[] = {
      {"ui_skill_liubei0", "atlas_legionflag/ui_skill_liubei0"},
      {"ui_skill", "atlas_general/ui_com_wupinbai2"},  // shorter than the prefix
      {"", "atlas_general/ui_com_wupinbai2"},
      {"flag_liubei0", "atlas_general/ui_com_wupinbai2"},
  };
  plat::ui::Sprite* sprite = row->flag.get();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    sprite->SetAtlas(nullptr);
    NimblyLegionFlagHelper::NimblyBindFlag(sprite, c.flag, true);
    ASSERT_TRUE(AtlasBound(row->flag));
    EXPECT_EQ(SpriteOf(row->flag), c.drawn);
  }
  EXPECT_EQ(NimblyLegionFlagHelper::NimblyFlagAtlas("ui_skill_sunjian0"), "atlas_legionflag");
  EXPECT_EQ(NimblyLegionFlagHelper::NimblyFlagAtlas("ui_skill"), "");
  NimblyLegionFlagHelper::NimblyBindFlag(sprite, "ui_skill", true);
  EXPECT_EQ(log->Count("names no skill row"), 3u) << "each odd text once";
}

}  // namespace
