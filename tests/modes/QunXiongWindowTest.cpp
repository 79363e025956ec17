// The QunXiong mode as a player meets it from the challenge tabs, over the sample player's
// chapters: the chapter tiles and a locked chapter's info panel, the stage list with its open and
// locked rows and their stars, the stage popup's looks and refusals, the two launches whose line-up
// reaches the battle launcher only because the popup closes before it broadcasts, a sweep whose new
// attempt count reaches popup and list, and the main road from a real battle to its end report.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleStartContent.h"
#include "QunXiongFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "generals/WuJiangItem.h"
#include "modes/challenge/NimblyHuoDongBottomView.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "modes/stages/saodangNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/BattleEnd.h"
#include "records/CampaignRequests.h"
#include "records/ChallengeRequests.h"
#include "records/SessionCore.h"
#include "ui/UI3DFX.h"

namespace {

using V = plat::Value;
// Generals the sample player owns.
const std::string kG0 = "wujiang_sample_0";
const std::string kG1 = "wujiang_sample_1";
// The sprite is evidence of the look only: the popup cases tap buttons that show kOff and still
// get a toast, so a button that looks disabled keeps its click and answers with the reason.
constexpr const char* kOn = "ui_com_anniu1";
constexpr const char* kOff = "ui_com_anniu2";
// The item a drop list shows in place of bracketed random groups, expected once however many
// groups the stages name.
const std::string kCommon = "item_tongyongcailiao1";

// Most cases change the cached chapters through Cached(i) and then look at what a window draws or
// sends. The helpers turn widgets into plain values (names, x positions, toast texts), so a failed
// comparison prints readable differences.
class QunXiongWindow : public QunXiongTest {
 protected:
  void SetUp() override {
    QunXiongTest::SetUp();
    // Each refusal gets its own wording, so the toast tells which of the popup's checks answered a
    // click.
    formats["leavecountnotenough"] = "no attempts";
    formats["chooseformationwujiang"] = "no generals";
    formats["saodangthreestar"] = "three stars needed";
  }
  // Either flag counts as on, and a null effect counts as off, so a tile without an effect can be
  // passed as it is.
  static bool FxOn(const UI3DFX* fx) { return fx && (fx->IsPlaying() || fx->isPlayed); }
  // The QunXiong window current: opened unless it already is.
  bool EnsureMode() { return Current() == Main::kWindowName || OpenMode(); }
  // The names the drop list binds, empty pad cells left out.
  static Names DropNames(NimblyDropItemList* l) {
    // Order and repeats are kept as drawn. Comparing the result with a literal list therefore
    // checks both the places of the names and that none comes twice. A null list gives no names,
    // which looks the same as an empty one.
    Names out;
    if (!l) return out;
    for (plat::SceneObject* o : l->items)
      if (auto* c = o->GetComponent<NimblyDropItem>(); c && o->activeSelf() && !c->isNull) out.push_back(c->itemName);
    return out;
  }
  // The stars under a row's star root, as their x positions.
  static std::vector<float> StarXs(const NimblyQunXiongXiaoGuanProp* row) {
    // A star waiting to be destroyed is still a child of the root, so it is skipped; otherwise a
    // redrawn row could count old and new stars together. The positions come in child order,
    // unsorted, and the expected lists rely on that running left to right.
    std::vector<float> xs;
    if (!row || !row->starRoot) return xs;
    for (plat::SceneObject* s : row->starRoot->children())
      if (!s->destroyPending() && s->activeSelf()) xs.push_back(s->localPosition().x);
    return xs;
  }
  // Builds a record with one chapter per id, each with the same attempts and no stages. Every call
  // makes new objects, so the copy cases can tell by address whether a chapter was adopted, kept
  // or replaced.
  static std::shared_ptr<NimblyQunXiongInitPB> State(std::vector<int32_t> ids, int32_t leaveCount) {
    auto pb = std::make_shared<NimblyQunXiongInitPB>();
    for (int32_t id : ids) {
      auto all = std::make_shared<NimblyQunXiongDaGuanAll>();
      all->info = std::make_shared<NimblyQunXiongDaGuanInfo>();
      all->info->id = id;
      all->info->leaveCount = leaveCount;
      pb->daGuans.push_back(all);
    }
    return pb;
  }
  // The popup over the current window for the cached chapter i's info and stage j.
  Popup* ShowCached(size_t i, size_t j) { return ShowPopup(Cached(i)->info, Cached(i)->xiaoguans.at(j)); }
  // Taps the popup's button and returns the toast it floats ("" when none comes).
  std::string TapForToast(const char* button) {
    // An older toast has to go first, or it would be returned as the answer to this tap.
    ClearToast();
    Tap(Path(Popup::kWindowName, button));
    return NextToast();
  }
};

// The cases the mode pins down, in one table: drops, row stars, popup refusals, the state record's
// copy rules, the tutorial's tile and the formation window's empty line-up.
TEST_F(QunXiongWindow, PinnedCases) {
  // One start-up serves the whole table. The cases run in order on the same session and the same
  // cached chapters, so each sets the fields it depends on and goes back from the windows it put
  // on top. A new case has to do the same, or the ones after it start from the wrong window or
  // record.
  ASSERT_TRUE(Open());
  struct Case {
    const char* what;
    std::function<void()> check;
  } const cases[] = {
      {"two random groups list the common material once, at the first one's place",
       [&] {
         // This is the cached record itself, not a copy, so the names set here are the ones the
         // popup reads. "[group_a]" becomes the common material at the second place. "x[group_b]"
         // counts as a group too, although its bracket is not at the start, and it and the literal
         // common item at the end are dropped as repeats: five names in, three cells out.
         auto stage = Cached(0)->xiaoguans[0];
         stage->dropItems = {"soul_guanyu", "[group_a]", "wujiang_liubei", "x[group_b]", kCommon};
         Popup* p = ShowCached(0, 0);
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(DropNames(p->itemList.get()), (Names{"soul_guanyu", kCommon, "wujiang_liubei"}));
         // A merge done inside the cached list would leave three names here.
         EXPECT_EQ(stage->dropItems.size(), 5u) << "the cached record keeps its names";
         ASSERT_TRUE(Back());
       }},
      {"a row of star 0 shows the unlock text and no star; of star 3 three stars 30 apart",
       [&] {
         // One row for each way of drawing: no star, an odd number and an even number. The stars
         // are set before the list opens, since the rows are read as first drawn.
         Cached(0)->xiaoguans[0]->star = 0;
         Cached(0)->xiaoguans[1]->star = 3;
         Cached(0)->xiaoguans[2]->star = 2;
         ASSERT_TRUE(EnsureMode());
         Tap(Path(Main::kWindowName, "DaGuan0"));
         ASSERT_TRUE(WaitFor(List::kWindowName));
         auto* none = Row(0)->GetComponent<NimblyQunXiongXiaoGuanProp>();
         auto* three = Row(1)->GetComponent<NimblyQunXiongXiaoGuanProp>();
         auto* two = Row(2)->GetComponent<NimblyQunXiongXiaoGuanProp>();
         // Waiting for the other two rows gives the check on row 0 its meaning: read straight
         // away, its star root could be empty just because nothing had been drawn yet.
         ASSERT_TRUE(StepUntil([&] { return StarXs(three).size() == 3 && StarXs(two).size() == 2; }));
         EXPECT_EQ(none->lockLabel->text(), "L(guanqiaStatus_unlock)");
         EXPECT_TRUE(StarXs(none).empty());
         EXPECT_EQ(three->lockLabel->text(), "");
         // With n stars, star k sits at (k - (n - 1) / 2) * 30. Three give -30, 0 and 30; two give
         // -15 and 15, with none in the middle. All of these are exact as floats, so plain
         // equality works.
         EXPECT_EQ(StarXs(three), (std::vector<float>{-30, 0, 30})) << "centred, 30 apart";
         EXPECT_EQ(StarXs(two), (std::vector<float>{-15, 15}));
         ASSERT_TRUE(Back());
       }},
      {"star 2: the sweep looks disabled and its click asks for three stars",
       [&] {
         // Attempts and line-up are both in order, which leaves the star count as the one reason
         // to refuse. The other two buttons stay enabled because they do not depend on it.
         Cached(0)->info->leaveCount = 2;
         SetFormation(*Cached(0)->info, {kG0});
         Cached(0)->xiaoguans[0]->star = 2;
         ASSERT_NE(ShowCached(0, 0), nullptr);
         EXPECT_EQ(SpriteOf(Path(Popup::kWindowName, "SaoDang")), kOff);
         EXPECT_EQ(SpriteOf(Path(Popup::kWindowName, "TiaoZhan")), kOn);
         EXPECT_EQ(SpriteOf(Path(Popup::kWindowName, "ZhenRong")), kOn);
         EXPECT_EQ(TapForToast("SaoDang"), "three stars needed");
         EXPECT_EQ(Current(), Popup::kWindowName);
         ASSERT_TRUE(Back());
       }},
      {"no attempts: all three look disabled and each click refuses for the attempts first",
       [&] {
         // Three reasons to refuse hold at once: no attempts, no generals and only two stars. The
         // same toast from all three buttons shows that the attempts are checked before the rest.
         Cached(0)->info->leaveCount = 0;
         SetFormation(*Cached(0)->info, {});
         Cached(0)->xiaoguans[0]->star = 2;
         ASSERT_NE(ShowCached(0, 0), nullptr);
         for (const char* button : {"SaoDang", "TiaoZhan", "ZhenRong"}) {
           SCOPED_TRACE(button);
           EXPECT_EQ(SpriteOf(Path(Popup::kWindowName, button)), kOff);
           EXPECT_EQ(TapForToast(button), "no attempts");
           EXPECT_EQ(Current(), Popup::kWindowName);
         }
         // The chapter is shared with the cases below, so its attempts are put back.
         Cached(0)->info->leaveCount = 2;
         ASSERT_TRUE(Back());
       }},
      {"an empty state takes the first record's chapters themselves",
       [&] {
         // Comparing shared pointers compares addresses: the first copy takes over the incoming
         // chapter objects instead of cloning them.
         NimblyQunXiongInitPB mine;
         auto first = State({1, 2, 3, 4}, 2);
         mine.CopyFrom(*first);
         ASSERT_EQ(mine.daGuans.size(), 4u);
         for (size_t i = 0; i < 4; ++i) { EXPECT_EQ(mine.daGuans[i], first->daGuans[i]); }
       }},
      {"a later record of four chapters updates the four held chapters in place",
       [&] {
         // The first copy fills the empty state, the second is the one under test. The held
         // pointers are noted in between, because the open windows keep pointers to these same
         // records: a chapter replaced instead of updated would leave a window showing the old
         // one.
         NimblyQunXiongInitPB mine;
         mine.CopyFrom(*State({1, 2, 3, 4}, 2));
         const auto held = mine.daGuans;
         const auto heldInfo = held[2]->info;
         auto later = State({1, 2, 3, 4}, 0);
         // One chapter differs from the rest in its lock, so the checks also show that the values
         // go to the chapter at the same position.
         later->daGuans[2]->info->islocked = true;
         mine.CopyFrom(*later);
         ASSERT_EQ(mine.daGuans.size(), 4u);
         for (size_t i = 0; i < 4; ++i) {
           EXPECT_EQ(mine.daGuans[i], held[i]) << i;
           EXPECT_NE(mine.daGuans[i], later->daGuans[i]) << i;
           EXPECT_EQ(mine.daGuans[i]->info->leaveCount, 0) << i;
         }
         // The inner info record has to survive as well as the chapter around it, since the popup
         // holds the info directly.
         EXPECT_EQ(mine.daGuans[2]->info, heldInfo);
         EXPECT_TRUE(mine.daGuans[2]->info->islocked);
       }},
      {"a record of another chapter count changes nothing",
       [&] {
         // Ids 1 to 3 match held chapters, yet their attempts stay at 2 and do not become 0: a
         // record of three against four is refused as a whole, with no partial update.
         NimblyQunXiongInitPB mine;
         mine.CopyFrom(*State({1, 2, 3, 4}, 2));
         const auto held = mine.daGuans;
         mine.CopyFrom(*State({1, 2, 3}, 0));
         EXPECT_EQ(mine.daGuans, held);
         EXPECT_EQ(mine.daGuans[0]->info->leaveCount, 2);
       }},
      {"the tutorial's tile: none while all are locked, else the first unlocked one's",
       [&] {
         // Locks every chapter the sample has, so the first query finds no tile. Unlocking
         // position 2 and then position 1 moves the answer from DaGuan2 to DaGuan1: the lowest
         // unlocked position wins, not the one unlocked last. The window is not shown again in
         // between, so the query follows the records and not what the tiles drew.
         for (size_t i = 0; i < 3; ++i) Cached(i)->info->islocked = true;
         ASSERT_TRUE(EnsureMode());
         Main* w = Window<Main>();
         ASSERT_NE(w, nullptr);
         EXPECT_EQ(w->NimblyCheckGuanQiaObj(), nullptr);
         Cached(2)->info->islocked = false;
         EXPECT_EQ(w->NimblyCheckGuanQiaObj(), ui->Find(Path(Main::kWindowName, "DaGuan2")));
         Cached(1)->info->islocked = false;
         EXPECT_EQ(w->NimblyCheckGuanQiaObj(), ui->Find(Path(Main::kWindowName, "DaGuan1")));
       }},
      {"a formation window line-up of empty names refuses and starts nothing",
       [&] {
         // The popup's own formation is valid and attempts remain, so the refusal can only come
         // from the names handed in. That array has two entries, both empty, so counting entries
         // alone would let it through.
         Cached(0)->info->leaveCount = 2;
         SetFormation(*Cached(0)->info, {kG0});
         Popup* p = ShowCached(0, 0);
         ASSERT_NE(p, nullptr);
         // The launcher's open count starts afresh here; reading it below through the index
         // operator gives 0 when no entry was made.
         KeptWindow::opens.erase(kLauncher);
         ClearToast();
         p->NimblyOnFormationFight(plat::ValueArray{V(plat::ValueArray{V(""), V("")}), V(plat::ValueArray{}), V()});
         EXPECT_EQ(NextToast(), "no generals");
         // A launch comes only after the popup has closed, some frames later, so time has to pass
         // before "nothing started" means anything.
         Step(30);
         ASSERT_TRUE(Idle());
         EXPECT_EQ(Current(), Popup::kWindowName);
         EXPECT_EQ(KeptWindow::opens[kLauncher], 0);
         ASSERT_TRUE(Back());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.check();
    // A fatal assertion inside a case leaves only its lambda. Without this check the next case
    // would run on whatever window the failed one left open.
    if (HasFatalFailure()) return;
  }
}

TEST_F(QunXiongWindow, TilesShowTheChaptersAndALockedOneItsInfoPanel) {
  // The hook shapes the main sync record, so it has to be set before the start-up that reads it.
  adjust = [](NimblyMainPBRespExt& r) {
    // The sample's third chapter is locked; its stages share drops and hold random groups.
    auto& stages = r.qunxiong->daGuans[2]->xiaoguans;
    stages[0]->dropItems = {"[group_a]", "soul_guanyu"};
    stages[1]->dropItems = {"soul_guanyu", "wujiang_liubei", "[group_b]"};
    stages[3]->dropItems = {"soul_zhangfei"};
  };
  ASSERT_TRUE(Open());
  // Opened by hand because OpenMode closes the first-visit rule dialog, which has to be seen here
  // first.
  Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), Main::kWindowName, std::nullopt, false, nullptr);
  ASSERT_TRUE(WaitFor(Main::kWindowName));
  Main* w = Window<Main>();
  ASSERT_NE(w, nullptr);
  // The first visit shows the rule dialog, during which the tutorial gives no hint.
  ASSERT_NE(RuleDialog(), nullptr);
  EXPECT_FALSE(w->ShowHint(nullptr));
  CloseRuleDialog();
  EXPECT_TRUE(w->ShowHint(nullptr));
  EXPECT_EQ(w->initPb, Cache().initPb) << "the window holds the cached record itself";
  EXPECT_FALSE(Shown(Path(Main::kWindowName, "rulePanel")));

  // The bound flag is false for a tile that has no chapter behind it; the strings are then what
  // the layout holds, and the loop stops before the size, colour and effect checks.
  struct Tile {
    size_t i;
    bool bound, locked;
    std::string icon, desp1, desp2;
  } const tiles[] = {
      {0, true, false, "ui_hdlt_qunxiong1", "Shu heroes", "Chapter 1"},
      {1, true, false, "ui_hdlt_qunxiong2", "Wu heroes", "Chapter 2"},
      {2, true, true, "ui_hdlt_qunxiong3_d", "Wei heroes", "Chapter 3"},
      {3, false, false, "", "", ""},  // beyond the three chapters: as the layout made it
  };
  for (const Tile& t : tiles) {
    SCOPED_TRACE(t.i);
    NimblyQunXiongDaGuanProp* tile = w->daguans[t.i].get();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->icon->spriteName(), t.icon);
    EXPECT_EQ(tile->desp1->text(), t.desp1);
    EXPECT_EQ(tile->desp2->text(), t.desp2);
    if (!t.bound) {
      EXPECT_FALSE(FxOn(tile->fx.get()));
      continue;
    }
    EXPECT_TRUE(StepUntil([&] { return tile->icon->width() == 260; })) << "sized to the atlas sprite";
    // The division is in floats, about 0.784; in integers 200 / 255 would be 0 and the expected
    // tile black.
    const float grey = 200.0f / 255.0f;
    EXPECT_EQ(tile->bg->color, t.locked ? (plat::Color{grey, grey, grey, 1}) : plat::Color::White());
    if (!t.locked) {
      EXPECT_TRUE(StepUntil([&] { return FxOn(tile->fx.get()); })) << "the effect plays";
    }
    // This line matters for the locked tile. It is checked after the two unlocked ones, whose
    // effects have been waited for, so a silent effect here is not merely a late one.
    EXPECT_EQ(FxOn(tile->fx.get()), !t.locked);
  }
  // The empty tile does nothing; the locked one opens its panel with the drops once each.
  Tap(Path(Main::kWindowName, "DaGuan3"));
  EXPECT_EQ(Current(), Main::kWindowName);
  EXPECT_FALSE(Shown(Path(Main::kWindowName, "rulePanel")));
  Tap(Path(Main::kWindowName, "DaGuan2"));
  EXPECT_EQ(Current(), Main::kWindowName);
  EXPECT_TRUE(Shown(Path(Main::kWindowName, "rulePanel")));
  EXPECT_EQ(Label(Main::kWindowName, "rulePanel/desp"), "The heroes of Wei gather.");
  // Stage by stage: the first gives the common material and soul_guanyu, the second adds only
  // wujiang_liubei because its other two are repeats, and the fourth adds soul_zhangfei. The order
  // is that of first appearance across the chapter.
  EXPECT_EQ(DropNames(w->dropList.get()), (Names{kCommon, "soul_guanyu", "wujiang_liubei", "soul_zhangfei"}));
  Tap(Path(Main::kWindowName, "rulePanel/RulerCloseBtn"));
  EXPECT_FALSE(Shown(Path(Main::kWindowName, "rulePanel")));

  // Unlocked meanwhile, the chapter shows so once the window is shown again.
  Cached(2)->info->islocked = false;
  // Changing the flag in the record tells the window nothing. Covering it with another window that
  // hides the rest, then going back, makes it shown again and its tiles drawn anew. The window
  // object itself survives, which is why w is still used below.
  Ctrl()->ShowWindowWithOthersHide(Ctrl()->CurrentWindowObject(), "ui_win_bare", std::nullopt, false, nullptr);
  ASSERT_TRUE(WaitFor("ui_win_bare"));
  ASSERT_TRUE(Back());
  ASSERT_TRUE(WaitFor(Main::kWindowName));
  EXPECT_EQ(w->daguans[2]->icon->spriteName(), "ui_hdlt_qunxiong3");
  EXPECT_TRUE(FxOn(w->daguans[2]->fx.get()));
  Tap(Path(Main::kWindowName, "DaGuan2"));
  ASSERT_TRUE(WaitFor(List::kWindowName));
  EXPECT_EQ(Window<List>()->daguan, Cached(2));
}

TEST_F(QunXiongWindow, StageRowsOpenAtTheirLevelAndTheOpenOnesOpenThePopup) {
  adjust = [](NimblyMainPBRespExt& r) {
    auto& stages = r.qunxiong->daGuans[0]->xiaoguans;
    // Levels 42 and 43 stand on either side of the boundary: a stage opens at exactly its unlock
    // level and stays shut one below it. The shut one is given three stars to show that the lock
    // hides them.
    stages[1]->unlockLevel = 42;  // the sample player's level
    stages[1]->star = 2;
    stages[2]->unlockLevel = 43;
    stages[2]->star = 3;
    SetFormation(*r.qunxiong->daGuans[0]->info, {kG0, kG1});
  };
  ASSERT_TRUE(OpenMode());
  Tap(Path(Main::kWindowName, "DaGuan0"));
  ASSERT_TRUE(WaitFor(List::kWindowName));
  EXPECT_EQ(Label(List::kWindowName, "title"), "Heroes of Shu");
  // The colour tags are part of the label's raw text. The list and the popup colour the remaining
  // attempts differently, ff5a00 here and ff3917 there, so the expected strings cannot be swapped.
  EXPECT_EQ(Label(List::kWindowName, "leaveCount"), "[ff5a00]2[-][ffe5d2]/2[-]");
  List* list = Window<List>();
  EXPECT_TRUE(FxOn(list->leftFx.get()));
  EXPECT_TRUE(FxOn(list->rightFx.get()));
  // The lock label has three outcomes: an open stage without stars shows the unlock text, an open
  // one with stars shows nothing, and a shut one names the level it needs. An open row can
  // therefore have text in it while its lock object is hidden.
  struct Case {
    size_t row;
    bool open;
    std::string title, lock;
  } const cases[] = {
      {0, true, "Shu 1", "L(guanqiaStatus_unlock)"},
      {1, true, "Shu 2", ""},
      {2, false, "Shu 3", "Opens at Lv.43"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    plat::SceneObject* row = Row(c.row);
    ASSERT_NE(row, nullptr);
    auto* prop = row->GetComponent<NimblyQunXiongXiaoGuanProp>();
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->title->text(), c.title);
    EXPECT_EQ(prop->lockLabel->text(), c.lock);
    EXPECT_EQ(prop->lockObj->activeSelf(), !c.open);
    EXPECT_EQ(row->GetComponent<plat::BoxCollider>()->enabled(), c.open);
    if (!c.open) {
      EXPECT_TRUE(StarXs(prop).empty()) << "a locked row draws no stars";
      continue;
    }
    ASSERT_TRUE(StepUntil([&] { return prop->icon->spriteName() == "ui_hdlt_qxstage1"; }));
    EXPECT_EQ(prop->icon->width(), 110) << "sized to the atlas sprite";
  }
  // A click that still reaches the locked stage does nothing.
  list->OnXiaoGuanNimblyClick(Cached(0)->xiaoguans[2]);
  // The row's collider is off, so a tap could not have got this far. Calling the handler directly
  // tests its own refusal, apart from the collider.
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Current(), List::kWindowName);
  TapRow(1);
  ASSERT_TRUE(WaitFor(Popup::kWindowName));
  EXPECT_EQ(list->currentXiaoGuan, Cached(0)->xiaoguans[1]);
  Popup* p = Window<Popup>();
  EXPECT_EQ(p->daguanInfo, Cached(0)->info);
  EXPECT_EQ(p->formation, Cached(0)->info->formation) << "the cached chapter's formation";
  EXPECT_EQ(Label(Popup::kWindowName, "title"), "Shu 2");
  EXPECT_EQ(Label(Popup::kWindowName, "leaveCount"), "[ff3917]2[-][ffe5d2]/2[-]");
  // Compared with the window's own figure, so this pins the label to the value but not how the
  // value is worked out.
  EXPECT_EQ(Label(Popup::kWindowName, "fight"), std::to_string(p->ShownFight()));
  EXPECT_TRUE(Shown(Path(Popup::kWindowName, "stars/star1")));
  EXPECT_TRUE(Shown(Path(Popup::kWindowName, "stars/star2")));
  EXPECT_FALSE(Shown(Path(Popup::kWindowName, "stars/star3")));
  Names cells;
  // A missing slot is written as "?", which is not empty, so it fails the check on the last three
  // cells and does not pass for an empty one.
  for (const auto& slot : p->wuJiangs) cells.push_back(slot && slot->wujiangName ? slot->wujiangName->text() : "?");
  ASSERT_EQ(cells.size(), 5u);
  for (size_t i = 0; i < 5; ++i) { EXPECT_EQ(cells[i].empty(), i >= 2) << "the line-up first, then empty cells"; }
}

TEST_F(QunXiongWindow, BothLaunchesStartTheSameRequestAfterThePopupCloses) {
  adjust = [](NimblyMainPBRespExt& r) { SetFormation(*r.qunxiong->daGuans[1]->info, {"guanyu", "liubei"}, {"wiseskill_1"}); };
  ASSERT_TRUE(Open());
  // The request must carry this id, taken from the main formation. It has to be non-empty, or the
  // comparison further down would hold for a request that left it out.
  const std::string boss = Holder()->BattleFormation()->bossID.value_or("");
  ASSERT_FALSE(boss.empty());
  std::shared_ptr<NimblyStartQunXiongReq> first;
  struct Case {
    const char* what;
    bool fromFormation;
  } const cases[] = {{"challenge button: [generals, skills]", false},
                     {"formation window: [generals, skills, states]", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A rating left over from an earlier battle; the launch has to bring it back to 0.
    battleNimblyUIManager::statics().star = 3;
    // Forgets the previous round's launch, whose record would otherwise end the wait below at
    // once.
    KeptWindow::opened.erase(kLauncher);
    // Positions count from 0 and ids from 1, so tile 1 and row 2 must come out as chapter 2, stage
    // 3 in the request.
    Popup* p = OpenPopup(1, 2);
    ASSERT_NE(p, nullptr);
    if (!c.fromFormation) {
      Tap(Path(Popup::kWindowName, "TiaoZhan"));
    } else {
      // The tap only brings the formation window up. The line-up is then handed to the popup's
      // callback directly, as three arrays where the challenge button has two; the third, the
      // states, is empty and must not change the request.
      Tap(Path(Popup::kWindowName, "ZhenRong"));
      ASSERT_TRUE(WaitFor(pveformationNimblyUIManager::kWindowName));
      plat::ValueArray names{V("guanyu"), V("liubei")}, skills{V("wiseskill_1")};
      p->NimblyOnFormationFight(plat::ValueArray{V(std::move(names)), V(std::move(skills)), V(plat::ValueArray{})});
    }
    // The popup is closed on the way to the launcher, so p must not be used from here on.
    ASSERT_TRUE(StepUntil([this] { return LauncherRecord() != nullptr && Settled(); }, 600));
    auto req = LauncherRecord();
    EXPECT_EQ(req->daGuanId, 2);
    EXPECT_EQ(req->xiaoGuanId, 3);
    EXPECT_EQ(req->wuJiangs, (Names{"guanyu", "liubei"}));
    EXPECT_EQ(req->wiseSkillIds, (Names{"wiseskill_1"}));
    EXPECT_EQ(req->bossID, boss);
    EXPECT_EQ(battleNimblyUIManager::statics().star, 0);
    EXPECT_EQ(WindowObject(Popup::kWindowName), nullptr);
    EXPECT_EQ(WindowObject(List::kWindowName), nullptr);
    // The first round has nothing to compare with and only stores its request; the second has to
    // match it in every field.
    if (first) { EXPECT_TRUE(plat::proto::Equal(*first, *req)); }
    first = req;
  }
}

TEST_F(QunXiongWindow, SweepReplyShowsInThePopupAndTheList) {
  adjust = [](NimblyMainPBRespExt& r) {
    // Set up for a sweep that goes through: no VIP threshold, five tokens in the bag, a line-up,
    // and three stars on the stage.
    r.sysInfo->saodangVIPLevel = 0;
    auto tokens = std::make_shared<NimblyPackageItemInfo>();
    tokens->itemId = NimblyCheckStatusHelper::kSaodanglingItem;
    tokens->count = 5;
    r.packageItems.push_back(tokens);
    SetFormation(*r.qunxiong->daGuans[0]->info, {kG0});
    r.qunxiong->daGuans[0]->xiaoguans[0]->star = 3;
  };
  ASSERT_TRUE(Open());
  // The reply carries the chapter with one attempt left of two, and no formation or stage. The
  // windows' new count can only come from this record.
  game.Handle("QunXiongSaoDang", [](const sample::GameServer::Command&) {
    NimblyQunXiongBattleEndResp r;
    r.daGuanInfo = std::make_shared<NimblyQunXiongDaGuanInfo>();
    r.daGuanInfo->id = 1;
    r.daGuanInfo->leaveCount = 1;
    r.daGuanInfo->totalCount = 2;
    r.battleEndResp = std::make_shared<NimblyBattleEndRespExt>();
    r.battleEndResp->resp = std::make_shared<NimblyBattleEndResp>();
    r.battleEndResp->resp->isWin = true;
    r.battleEndResp->resp->count = 1;
    return sample::GameServer::Answer::Ok(r);
  });
  ASSERT_NE(OpenPopup(0, 0), nullptr);
  EXPECT_EQ(SpriteOf(Path(Popup::kWindowName, "SaoDang")), kOn);
  Tap(Path(Popup::kWindowName, "SaoDang"));
  ASSERT_TRUE(WaitFor(saodangNimblyUIManager::kWindowName));
  // Counted before the tap, so the wait ends on the request this tap sends, which is then the last
  // one of its name.
  const size_t before = Sent("QunXiongSaoDang");
  Tap(Path(saodangNimblyUIManager::kWindowName, "SaoDang"));
  ASSERT_TRUE(StepUntil([&] { return Sent("QunXiongSaoDang") > before; }));
  auto req = plat::proto::Decode<NimblyQunXiongSaoDangReq>(game.CommandsNamed("QunXiongSaoDang").back().plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->daguanID, 1);
  EXPECT_EQ(req->xiaoguanID, 1);
  EXPECT_EQ(req->count, 1);
  // Sending is not enough, as the reply arrives later; the label is what shows it was taken in.
  // The list lies under the popup and is checked without a wait of its own: both have to be up to
  // date together.
  ASSERT_TRUE(StepUntil([&] { return Label(Popup::kWindowName, "leaveCount") == "[ff3917]1[-][ffe5d2]/2[-]"; }));
  EXPECT_EQ(Label(List::kWindowName, "leaveCount"), "[ff5a00]1[-][ffe5d2]/2[-]");
}

TEST_F(QunXiongWindow, MainRoadFromThePopupThroughARealBattleToItsEndReport) {
  sample::BattleStartContent battles;
  std::string why;
  ASSERT_TRUE(battles.Load(std::string(NIMBLY_PROJECT_DIR) + "/" + sample::BattleStartContent::kPveLevelFile, &why)) << why;
  // The server's battle answers have to be in place before the challenge button asks for a start.
  battles.Register(game);
  adjust = [](NimblyMainPBRespExt& r) { SetFormation(*r.qunxiong->daGuans[0]->info, {kG0}); };
  // False leaves the real launcher registered; the kept one would only record its parameters and
  // no battle would begin.
  ASSERT_TRUE(Open(false));
  // Filled by the broadcast at the end of the battle, and kept so that the report sent to the
  // server can be compared with it.
  std::shared_ptr<BattleEndInfo> ended;
  MsgCenter::instance()->Subscribe(MsgDef::Notify_BattleEnd, MsgAction::Named(this, "battleEnd", [&](const V& v) {
                                     ended = v.As<BattleEndInfo>();
                                   }));
  ASSERT_NE(OpenPopup(0, 1), nullptr);
  Tap(Path(Popup::kWindowName, "TiaoZhan"));
  ASSERT_TRUE(StepUntil([this] { return Current() == BattleTempNimblyUIManager::kBattleWindow && Settled(); }, 900));
  ASSERT_EQ(Sent("startQunXiong"), 1u);
  auto start = plat::proto::Decode<NimblyStartQunXiongReq>(game.CommandsNamed("startQunXiong").back().plaintext);
  ASSERT_TRUE(start);
  EXPECT_EQ(start->daGuanId, 1);
  EXPECT_EQ(start->xiaoGuanId, 2);
  EXPECT_EQ(start->wuJiangs, (Names{kG0}));
  LevelBehaviour* director = LevelBehaviour::instance();
  // The battle may already be running once the window has settled, so it is started only if it is
  // not.
  if (!director->IsGaming()) director->DoStartBattle();
  ASSERT_TRUE(director->IsGaming());
  ASSERT_TRUE(StepUntil(
      [&] {
        // The condition does work as well as testing: on every step it hits each enemy still alive
        // with far more damage than it should survive. The list is read anew each time, so enemies
        // that join later fall too, and the wait ends when the end broadcast has come.
        for (auto& e : director->activeEnemy)
          if (Soldier* s = e.get(); s && Soldier::Alive(s)) s->DecHp(1e15f, Soldier::HitDamType::Normal, nullptr);
        return ended != nullptr;
      },
      3000));
  ASSERT_TRUE(ended->info.Is<NimblyStartQunXiongReq>());
  // The win window reports the end, and the reply reaches the cached chapter and stage.
  ASSERT_TRUE(StepUntil([&] { return Sent("QunXiongBattleEnd") == 1u; }, 900));
  auto report = plat::proto::Decode<NimblyQunXiongEndPB>(game.CommandsNamed("QunXiongBattleEnd").back().plaintext);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->daguanID, 1);
  EXPECT_EQ(report->xiaoguanID, 2);
  EXPECT_TRUE(report->isWin);
  // One kill entry for each player entry of the battle's own end record, so the two are compared
  // by count and not with a fixed number.
  EXPECT_EQ(report->killItems.size(), ended->playerInfo.size());
  ASSERT_TRUE(StepUntil([&] { return Cached(0)->xiaoguans[1]->star > 0; }, 600)) << "the server accepted the end";
  EXPECT_EQ(Cached(0)->info->leaveCount, 1);
  EXPECT_EQ(Cached(0)->info->formation->wuJiangs, (Names{kG0})) << "a reply without a formation keeps the chapter's";
}

// Start-up wires the challenge tab bar in as the last step of the opening: the window counts as
// open once the bar stands under it with the QunXiong tab selected. Without the seam the window opens
// as it did before the bar existed.
TEST_F(QunXiongWindow, OpensWithTheChallengeTabBarLastAndWithoutItWhenNoneIsWired) {
  ASSERT_TRUE(OpenMode());
  NimblyHuoDongBottomView* bar = WindowObject(Main::kWindowName)->GetComponentInChildren<NimblyHuoDongBottomView>();
  ASSERT_NE(bar, nullptr);
  // The bar's current effect being the very one under the QunXiong tab is what shows that this tab
  // is selected. The search includes inactive objects, so it finds the effect even when it is not
  // active.
  EXPECT_EQ(bar->fx.get(), bar->qunXiongObj->GetComponentInChildren<UI3DFX>(true));
  // Taking the wiring away does not touch a window already open. Going to the main window and
  // opening the mode again builds it without the bar.
  Main::ResetSeams();
  ASSERT_TRUE(ShowMain());
  ASSERT_TRUE(OpenMode());
  // Inactive children are searched too, so a bar that was merely hidden would fail here.
  EXPECT_EQ(WindowObject(Main::kWindowName)->GetComponentInChildren<NimblyHuoDongBottomView>(true), nullptr);
}

}  // namespace
