// The chapter reward window over the sample player's chapter reward entries (its rows by state and
// mode, the claim of a claimable entry, IsShowing around the close) and the pass reward rows and
// described reward cells on small row fixtures.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CampaignFixture.h"
#include "modes/stages/NimblyPVERewardItemProp.h"
#include "modes/stages/NimblyPassRewardProp.h"
#include "net/NimblyPVECache.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "records/GiftRequests.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIEvent.h"

namespace {

// The name serves twice: to open the window and wait for it, and as its object's name in click
// paths such as "root/<name>/window/SureBtn".
constexpr const char* kWindow = PveChapterRewardNimblyUIManager::kWindowName;

// Builds a reward with its name and count set; the other fields keep their defaults.
std::shared_ptr<NimblyRewardItem> Item(const std::string& name, int32_t count) {
  auto i = std::make_shared<NimblyRewardItem>();
  i->itemName = name;
  i->count = count;
  return i;
}

// Opens the reward window with chosen entries and reads back the claims the sample server
// received, so a test can compare what a tap drew with what it sent.
class PassRewards : public CampaignTest {
 protected:
  // Opens the chapter reward window over the current window, as its openers do.
  bool OpenRewards(const std::vector<std::shared_ptr<NimblyPveChapterRewardResp>>& entries, plat::Value mode, float progress) {
    // The entries are boxed as shared pointers, so the window works on the same objects as the
    // test. That is how a claim's new status can be read from the test's own entry.
    plat::ValueArray list;
    for (const auto& e : entries) list.emplace_back(e);
    // The window's parameters go by position: the entry list, the mode, then the progress. The
    // mode is passed on in whatever form the caller gave it, an enumerator or a plain integer.
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), kWindow,
                       plat::ValueArray{plat::Value(std::move(list)), std::move(mode), plat::Value(progress)}, false, nullptr);
    return WaitFor(kWindow);
  }
  // Null when the window object is not there or lacks its manager component, so callers test it
  // before use.
  PveChapterRewardNimblyUIManager* Rewards() const {
    plat::SceneObject* o = WindowObject(kWindow);
    return o ? o->GetComponent<PveChapterRewardNimblyUIManager>() : nullptr;
  }
  // Converts a zero-based index to the one-based object name: index 0 gives ".../rows/row1".
  static std::string RowPath(int i) { return std::string("root/") + kWindow + "/window/rows/row" + std::to_string(i + 1); }
  // Decodes the claim requests recorded so far, in the order the server lists them. A command
  // whose text does not decode is left out of the count.
  std::vector<NimblyPveChapterRewardReq> Claims() {
    std::vector<NimblyPveChapterRewardReq> out;
    for (const auto& seen : game.CommandsNamed("GetPassChapterReward"))
      if (auto req = plat::proto::Decode<NimblyPveChapterRewardReq>(seen.plaintext)) out.push_back(*req);
    return out;
  }
};

TEST_F(PassRewards, TheChapterRewardWindowDrawsItsEntriesByStateAndClaimsOnlyAClaimableOne) {
  // Must be set before Open(), because it edits the main sync reply that fills the cache. It
  // indexes three entries, the number the sample player has.
  adjust = [](NimblyMainPBRespExt& r) {
    auto& e = r.pvePassRewardResps;
    e[0]->desc1 = "Chapter rewards";
    e[0]->desc2 = "Guan Yu";
    e[0]->desc3 = "Clear the chapters to win him";
    e[0]->bigIcon = "pve_map_01";
    e[1]->specialEffect = "couplebackfx";
    e[2]->smallIcon = "ui_pve_box";
    e[2]->rewardItems = {Item("item_box", 3)};
    // Status equals index, so the three rows cover the three states: 0 not reached, 1 claimable, 2
    // claimed.
    for (size_t i = 0; i < e.size(); ++i) e[i]->status = static_cast<int32_t>(i);  // 0, 1, 2
  };
  std::mutex mu;
  bool success = true;
  // Answers claims in place of the sample server's own handler. The flag is read under the mutex
  // because the test flips it between claims; only a successful reply carries a reward.
  game.Replace("GetPassChapterReward", [&](const sample::GameServer::Command&) {
    NimblyGetPassChapterRewardResp r;
    std::lock_guard<std::mutex> lock(mu);
    r.success = success;
    if (success) r.rewardItems = {Item("item_gift", 1)};
    return sample::GameServer::Answer::Ok(r);
  });
  ASSERT_TRUE(Open());
  // Copies the list but not the entries: the pointers still lead to the cached objects, so status
  // changes made by the window show here.
  auto entries = Holder()->pveCache.pveChapterRewardResps;
  ASSERT_EQ(entries.size(), 3u);
  ASSERT_TRUE(OpenRewards(entries, plat::Value(ChapterRewardMode::PVE), 0.5f));
  EXPECT_TRUE(PveChapterRewardNimblyUIManager::IsShowing());
  PveChapterRewardNimblyUIManager* w = Rewards();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->desTitle->text(), "Chapter rewards");
  EXPECT_EQ(w->jiangliName->text(), "Guan Yu");
  EXPECT_EQ(w->rewardDes->text(), "Clear the chapters to win him");
  EXPECT_EQ(w->wujiangTexture->textureName(), "pve_map_01");
  EXPECT_FLOAT_EQ(w->progressSprite->fillAmount(), 0.5f);
  // The 3 is the count given to the third entry's item_box above; the large reward writes it with
  // an "x", while a row's own count is the bare number.
  EXPECT_EQ(w->bigRewardProp->lbCount->text(), "x3");

  // Rows: 0 not reached, 1 claimable (its effect plays), 2 claimed; the third row is the kind
  // without a frame, with the entry's icon from the campaign atlas.
  ASSERT_EQ(w->rewardProps.size(), 3u);
  struct Row {
    const char* title;
    bool canReward, rewarded;
  } const rows[] = {{"Chapter 1", false, false}, {"Chapter 2", true, false}, {"Chapter 3", false, true}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    PveChapterRewardProp* row = w->rewardProps[i].get();
    EXPECT_EQ(row->passTitle->text(), rows[i].title);
    EXPECT_EQ(row->rewardedObj->activeSelf(), rows[i].rewarded);
    // A row may have no canRewardObj, in which case its claimable mark is not compared.
    if (row->canRewardObj) { EXPECT_EQ(row->canRewardObj->activeSelf(), rows[i].canReward); }
  }
  EXPECT_EQ(w->rewardProps[0]->count->text(), "1");
  EXPECT_FALSE(w->rewardProps[2]->frame);
  // The sprite name is set only once the atlas is available, so the check steps frames instead of
  // reading it at once.
  EXPECT_TRUE(StepUntil([&] { return w->rewardProps[2]->icon->spriteName() == "ui_pve_box"; }));
  EXPECT_TRUE(StepUntil([&] { return FxOn(w->rewardProps[1]->fx.get()); }));
  EXPECT_EQ(w->rewardProps[1]->fx->fxName, "couplebackfx");

  // Entries outside state 1 are not claimed.
  Tap(RowPath(0));
  Tap(RowPath(2));
  EXPECT_TRUE(Claims().empty());
  // The claimable one: its rewards show and its row turns claimed at once.
  Tap(RowPath(1));
  // The reward view is created when the claim's reply arrives, so its presence marks the end of
  // the round trip.
  ASSERT_TRUE(StepUntil([&] { return w->viewObj.get() != nullptr; }));
  // Exactly one claim after three taps also shows that the taps on rows 1 and 3 sent nothing, even
  // late.
  ASSERT_EQ(Claims().size(), 1u);
  // The request names the tapped entry's chapter, 2 for the second row, and carries the mode as an
  // integer: PVE is 1.
  EXPECT_EQ(Claims()[0].daguanId, 2);
  EXPECT_EQ(Claims()[0].chapterRewardMode, 1);
  // The window writes the claimed status into the shared entry as well as redrawing the row.
  EXPECT_EQ(entries[1]->status, 2);
  EXPECT_TRUE(w->rewardProps[1]->rewardedObj->activeSelf());
  EXPECT_FALSE(w->rewardProps[1]->canRewardObj->activeSelf());
  auto* view = w->viewObj->GetComponent<NimblyReceivedItemView>();
  ASSERT_TRUE(view && view->itemList->NimblyData());
  EXPECT_EQ(view->itemList->NimblyData()->front()->itemName, "item_gift");

  // A reply without success changes nothing.
  {
    // The lock has its own block so that it is released before the next tap; held any longer, it
    // would block the handler that answers the claim.
    std::lock_guard<std::mutex> lock(mu);
    success = false;
  }
  entries[0]->status = 1;
  // The first row was drawn at status 0. Binding again makes it draw the status just set, which
  // the canRewardObj check at the end relies on.
  w->NimblyBindChapterReward();
  Tap(RowPath(0));
  // Waits for the second request to reach the server, then for the client to go idle. Without the
  // second wait the unchanged state could be read before the failed reply was handled.
  ASSERT_TRUE(StepUntil([&] { return Claims().size() == 2; }));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(entries[0]->status, 1);
  EXPECT_FALSE(w->rewardProps[0]->rewardedObj->activeSelf());
  EXPECT_TRUE(w->rewardProps[0]->canRewardObj->activeSelf());
}

TEST_F(PassRewards, RowTitlesCountTheGateModesEntriesFromEachThousand) {
  ASSERT_TRUE(Open());
  struct Case {
    // The mode may be an enumerator or its integer: 2 gives the same titles as GUOGUAN, 1 the same
    // as PVE.
    plat::Value mode;
    // In the gate mode the title is daGuan % 1000 + 1: 2004 gives 4 + 1 = "Gate 5", 1000 gives
    // "Gate 1" and 7 gives "Gate 8". The chapter mode prints the number unchanged, so 2004 stays
    // "Chapter 2004".
    int32_t daGuan;
    const char* title;
  } const cases[] = {
      {plat::Value(ChapterRewardMode::GUOGUAN), 2004, "Gate 5"},
      {plat::Value(ChapterRewardMode::GUOGUAN), 1000, "Gate 1"},
      {plat::Value(2), 7, "Gate 8"},
      {plat::Value(ChapterRewardMode::PVE), 7, "Chapter 7"},
      {plat::Value(1), 2004, "Chapter 2004"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    auto e = std::make_shared<NimblyPveChapterRewardResp>();
    e->daGuan = c.daGuan;
    e->rewardItems = {Item("item_a", 1)};
    ASSERT_TRUE(OpenRewards({e}, c.mode, 0));
    PveChapterRewardNimblyUIManager* w = Rewards();
    EXPECT_EQ(w->rewardProps[0]->passTitle->text(), c.title);
    // Rows without an entry are not shown.
    EXPECT_FALSE(w->rewardProps[1]->sceneObject()->activeSelf());
    // Each case closes its window, so the next one opens over the main window again.
    ui->Click(std::string("root/") + kWindow + "/window/SureBtn");
    ASSERT_TRUE(WaitFor(mainNimblyUIManager::kWindowName));
  }
}

TEST_F(PassRewards, ClosingClearsIsShowingOnlyAfterTheReturnHasFinished) {
  ASSERT_TRUE(Open());
  for (const char* button : {"CloseBtn", "SureBtn"}) {
    SCOPED_TRACE(button);
    // An empty entry list is enough here, as the test looks only at the flag and the two ways to
    // close.
    ASSERT_TRUE(OpenRewards({}, plat::Value(ChapterRewardMode::PVE), 0));
    EXPECT_TRUE(PveChapterRewardNimblyUIManager::IsShowing());
    std::vector<bool> whenShown;
    // The hook samples the flag at the moment the controller reports a window as shown, which is
    // earlier than WaitFor returns.
    Ctrl()->windowShown = [&](const std::string&) { whenShown.push_back(PveChapterRewardNimblyUIManager::IsShowing()); };
    ui->Click(std::string("root/") + kWindow + "/window/" + button);
    ASSERT_TRUE(WaitFor(mainNimblyUIManager::kWindowName));
    // Removed before the vector it captures by reference goes out of scope.
    Ctrl()->windowShown = nullptr;
    // Still showing when the window below became current; cleared once the return ended.
    EXPECT_EQ(whenShown, (std::vector<bool>{true}));
    EXPECT_FALSE(PveChapterRewardNimblyUIManager::IsShowing());
  }
}

// A pass reward row: frame, icon, text, star row, detail panel, received mark, effect, four cells.
constexpr const char* kPassRow = R"({"name": "passRow", "position": [0, 0, 0],
 "components": [{"type": "Panel", "depth": 60}, {"type": "Widget", "width": 400, "height": 100},
  {"type": "BoxCollider", "size": [400, 100, 0]},
  {"type": "WidgetLists", "labels": ["desc"], "sprites": ["frame", "icon"], "objects": ["stars", "detail", "received"],
   "clicks": ["."], "rewards": ["cells/c1", "cells/c2", "cells/c3", "cells/c4"]}],
 "children": [
  {"name": "frame", "components": [{"type": "Sprite", "width": 80, "height": 80, "depth": 3}]},
  {"name": "icon", "components": [{"type": "Sprite", "width": 70, "height": 70, "depth": 2}]},
  {"name": "desc", "components": [{"type": "Label", "width": 200, "height": 20, "depth": 4}]},
  {"name": "stars"},
  {"name": "detail", "components": [{"type": "Panel", "depth": 61}]},
  {"name": "received", "components": [{"type": "Sprite", "width": 40, "height": 20, "depth": 5}]},
  {"name": "fx", "components": [{"type": "UI3DFX", "fxName": "couplebackfx", "depth": 6}]},
  {"name": "cells", "children": [
   {"name": "c1", "components": [{"type": "WidgetLists", "labels": ["cells/c1/n", "cells/c1/k"], "sprites": ["cells/c1/l", "cells/c1/f", "cells/c1/s"], "objects": ["cells/c1/t"]}],
    "children": [{"name": "n", "components": [{"type": "Label"}]}, {"name": "k", "components": [{"type": "Label"}]},
                 {"name": "l", "components": [{"type": "Sprite"}]}, {"name": "f", "components": [{"type": "Sprite"}]},
                 {"name": "s", "components": [{"type": "Sprite"}]}, {"name": "t"}]},
   {"name": "c2"}, {"name": "c3"}, {"name": "c4"}]}]})";

// A row is claimable when its level equals the next milestone of its own mode and the progress has
// reached that level. It counts as received when its level lies below the next milestone. With
// next at 19, level 9 is received; with next at 9, level 19 is neither, even at progress 30.
TEST_F(PassRewards, APassRewardRowIsClaimableOnlyAtTheNextMilestoneOnceTheProgressReachesIt) {
  ASSERT_TRUE(Open());
  auto reward = [](int32_t levelId, int items) {
    auto r = std::make_shared<NimblyPassReward>();
    r->levelId = levelId;
    // The item list is optional. Creating it even for zero items keeps the later size check valid
    // for the reward that has none.
    r->rewardItems.emplace();
    for (int i = 0; i < items; ++i) r->rewardItems->push_back(Item("item_" + std::to_string(i), 1));
    return r;
  };
  auto r9 = reward(9, 2), r19 = reward(19, 1), r1003 = reward(1003, 1), r2003 = reward(2003, 0);
  // The hell reward 2003 is left out of this list. Its row is then expected to be neither
  // claimable nor received, although the next milestone is 2003 and the progress 2100.
  Holder()->NimblySysInfo()->passRewards = {r9, r19, r1003};
  plat::SceneObject* obj = ui->Build(kPassRow, Ctrl()->UIRoot());
  ASSERT_TRUE(obj);
  // The row is built under the UI root rather than inside a window, so its objects are given the
  // current window's layer.
  obj->ForEachDescendant([layer = Ctrl()->CurrentWindowObject()->layer()](plat::SceneObject* d) { d->SetLayer(layer); });
  auto* row = obj->AddComponent<NimblyPassRewardProp>();
  // One cell per path in the fixture's "rewards" list, including the three that have no widgets of
  // their own.
  ASSERT_EQ(row->items.size(), 4u);

  struct Case {
    const char* what;
    std::shared_ptr<NimblyPassReward> val;
    int32_t model, next, curLevelId;
    bool claimable, received;
  } const cases[] = {
      {"the next normal milestone, reached", r9, 0, 9, 9, true, false},
      {"the next normal milestone, not reached", r9, 0, 9, 8, false, false},
      {"below the next milestone", r9, 0, 19, 30, false, true},
      {"above the next milestone", r19, 0, 9, 30, false, false},
      {"the next hard milestone, reached", r1003, 1, 1003, 1003, true, false},
      {"the next hell milestone with every hell reward received", r2003, 2, 2003, 2100, false, false},
  };
  NimblyHttpWrapper* h = Holder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the milestone of the case's mode varies; the other two stay at 9, 1003 or 2003, so a
    // row that read the wrong mode's value would show up.
    h->NimblyNextPassRewardLevelId = c.model == 0 ? c.next : 9;
    h->NimblyNextHardPassRewardLevelId = c.model == 1 ? c.next : 1003;
    h->NimblyNextHellPassRewardLevelId = c.model == 2 ? c.next : 2003;
    std::vector<int32_t> tapped;
    // The callback records the level it is handed. The row itself decides whether a click reaches
    // it, so an unclaimable row must leave the list empty.
    row->NimblyBindValue(0, c.val, [&tapped](const std::shared_ptr<NimblyPassReward>& v) { tapped.push_back(v->levelId); },
                         c.model, c.curLevelId);
    EXPECT_EQ(row->receivedObj->activeSelf(), c.received);
    // Only the normal mode, model 0, shows the star row.
    EXPECT_EQ(row->starRoot->activeSelf(), c.model == 0);
    Step(4);  // clicks on one target closer together than 0.1 s are dropped
    ASSERT_TRUE(ui->Click("root/passRow"));
    EXPECT_EQ(tapped, c.claimable ? std::vector<int32_t>{c.val->levelId} : std::vector<int32_t>{});
    // Works in both directions: the same row is bound for every case, so an effect left on by an
    // earlier case has to go off again.
    EXPECT_TRUE(StepUntil([&] { return FxOn(row->fx.get()) == c.claimable; }));
    int cells = 0;
    for (const auto& cell : row->items) cells += cell->sceneObject()->activeSelf();
    // Cells beyond the reward's items are hidden: two items show two of the four cells, none shows
    // none.
    EXPECT_EQ(cells, static_cast<int>(c.val->rewardItems->size()));
  }
  // A normal row: its table row's text, frame and stars; a hard one the box icon.
  row->NimblyBindValue(0, r9, nullptr, 0, 0);
  EXPECT_EQ(row->desc->text(), "Clear the first chapter");
  EXPECT_EQ(row->frame->spriteName(), NimblyStarHelper::ItemFrameName(2));
  // Stars come once their template is made (at once when the star group is cached).
  auto stars = [&] {
    NimblyStarHelper::State& st = NimblyStarHelper::state();
    size_t n = 0;
    // Stars may be made from either template, so both are counted; one that is not loaded yet is
    // skipped.
    for (plat::SceneObject* t : {st.smallStarPrefab.get(), st.starPrefab.get()})
      if (t) n += NimblyStarHelper::NimblyCheckStars(row->starRoot.get(), t).size();
    return n;
  };
  EXPECT_TRUE(StepUntil([&] { return stars() == 3; }));
  EXPECT_TRUE(StepUntil([&] { return row->icon->spriteName() == "ui_head_npc132"; }));
  row->NimblyBindValue(0, r1003, nullptr, 1, 0);
  EXPECT_TRUE(StepUntil([&] { return row->icon->spriteName() == "ui_item_box3"; }));
  // Held down, the row shows its detail above the current window.
  ASSERT_TRUE(ui->Press("root/passRow"));
  // The detail panel is checked one frame after the press, and again one frame after the release.
  Step();
  EXPECT_TRUE(row->detailPanel->activeSelf());
  ui->Release();
  Step();
  EXPECT_FALSE(row->detailPanel->activeSelf());
}

TEST_F(PassRewards, ADescribedRewardCellFramesGeneralsAndSoulsAsHeadsAndMarksSoulsAndChips) {
  ASSERT_TRUE(Open());
  // The smallest fixture that fills the cell's text, icon, frame and soul mark through its widget
  // lists.
  plat::SceneObject* obj = ui->Build(R"({"name": "cell",
   "components": [{"type": "WidgetLists", "labels": ["desc"], "sprites": ["icon", "frame"], "objects": ["soul"]}],
   "children": [{"name": "desc", "components": [{"type": "Label"}]}, {"name": "icon", "components": [{"type": "Sprite"}]},
                {"name": "frame", "components": [{"type": "Sprite"}]}, {"name": "soul", "components": [{"type": "Sprite"}]}]})",
                                     Ctrl()->UIRoot());
  ASSERT_TRUE(obj);
  auto* cell = obj->AddComponent<NimblyPVERewardItemProp>();
  struct Case {
    const char* item;
    // The two marks are independent: a soul has both the head frame and the soul mark, a general
    // only the frame, a chip only the mark, and a plain item neither.
    bool headFrame, soulMark;
  } const cases[] = {
      {"soul_wujiang_zhaoyun", true, true},
      {"wujiang_zhaoyun", true, false},
      {"chip_a", false, true},
      {"item_a", false, false},
  };
  // One cell is bound to the four names in turn without a reset, so each binding must also undo
  // the last: the soul mark goes on, off, on, off, and the chip must replace the general's head
  // frame.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    cell->NimblyBindValue(c.item, std::string("about ") + c.item);
    EXPECT_EQ(cell->desc->text(), std::string("about ") + c.item);
    // A frame is bound once its atlas is loaded, so it may come a few frames later.
    EXPECT_TRUE(StepUntil(
        [&] { return (cell->frame->spriteName() == NimblyStarHelper::NimblyGetHeadFrameName(4)) == c.headFrame; }));
    EXPECT_EQ(cell->soul->activeSelf(), c.soulMark);
  }
}

}  // namespace
