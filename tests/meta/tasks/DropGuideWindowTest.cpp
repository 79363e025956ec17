// The item-source finder opened on top of the main window over the sample server's sources: the
// header's owned count, the first row and the first reachable source's details with the two
// layouts, the exchange shops, the jump rows, the sweep and its refresh, the go; and the source
// and stage titles over the packed tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ArenaGiftContent.h"
#include "ConquestFamilyContent.h"
#include "DropGuideContent.h"
#include "ItemsContent.h"
#include "TasksFixture.h"
#include "core/BoxedAction.h"
#include "meta/tasks/dropguideNimblyUIManager.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/NimblyDropItemList.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/widgets/Label.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/SessionCore.h"

namespace {

using W = dropguideNimblyUIManager;
namespace T = NimblyDropSourceType;

// The windows a source leads to, stood in for by windows that keep their parameters.
constexpr const char* kTargets[] = {"storeNimblyUIManager", "pveNimblyUIManager", "saodangNimblyUIManager",
                                    "hunthorseNimblyUIManager", "liezhuanNimblyUIManager"};

class DropGuideWindow : public TasksTest {
 protected:
  void SetUp() override {
    TasksTest::SetUp();
    items.Register(game);
    stages.Register(game);
    // The arena's and the eight-trigram array's attempts.
    sample::ArenaGiftContent::Register(game);
    sample::RegisterConquestFamily(game);
    // Plain texts in place of the game's wording, so an expected label can be read off the
    // arguments: 7 owned gives "owned 7", and one attempt of three gives "left 1 of 3".
    formats["dropCount"] = "owned {0}";
    formats["dropguideleavecount"] = "left {0} of {1}";
  }
  void TearDown() override {
    for (const char* t : kTargets) plat::TypeRegistry::Instance().Unregister(t);
    TasksTest::TearDown();
  }
  // Must run before any finder is opened. If the main window does not come up it returns false
  // with the alert hook and the registry untouched, hence the ASSERT_TRUE around each call.
  bool Boot() {
    if (!Ready()) return false;
    auto shown = SysDelegate::showWarning.function();
    // The handler found here is wrapped, not replaced: the alert is noted and then passed on with
    // its callback, so its button can still be clicked and whoever waits for the confirmation goes
    // on.
    SysDelegate::showWarning = [this, shown](const std::string& title, const std::string& content, const std::string& btn,
                                             std::function<void()> back, bool fx) {
      warnings.push_back(title + "/" + content);
      if (shown) shown(title, content, btn, std::move(back), fx);
    };
    for (const char* t : kTargets) plat::TypeRegistry::Instance().Register<ParsWindow>(t);
    return true;
  }
  // The bag's count of an item (none for a negative count).
  void Own(const std::string& item, int32_t n) {
    auto& bag = Holder()->wuJCache.packageItems;
    // Old entries of the item go first, so a call sets the count and does not add to it: Own(x, 1)
    // and then Own(x, 4) leaves 4. A count of 0 still leaves an entry in the bag, while a negative
    // one leaves none.
    std::erase_if(bag, [&](const auto& p) { return p && p->itemId == item; });
    if (n < 0) return;
    auto p = std::make_shared<NimblyPackageItemInfo>();
    p->itemId = item;
    p->count = n;
    bag.push_back(p);
  }
  // The finder opened on top of the current window as the openers do; its window once current.
  W* OpenFinder(const std::string& item, int32_t need, std::function<void()> refresh = nullptr) {
    plat::ValueArray pars{plat::Value(item), plat::Value(need)};
    // The third parameter is passed in either case, as an empty value when there is no refresh, so
    // the array keeps three places.
    pars.push_back(refresh ? BoxedAction::Make(std::move(refresh)) : plat::Value());
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), W::kWindowName, std::move(pars), true, nullptr);
    // A fatal assertion cannot be used in a function that returns a value, so the failure is added
    // with the state that explains it, and the null result stops the caller at its own ASSERT_NE.
    if (!WaitFor(W::kWindowName)) {
      ADD_FAILURE() << "the finder is not current: " << Current() << ", \"DropGuide\" sent " << Sent("DropGuide")
                    << " times, showing " << Ctrl()->isShowingWindow;
      return nullptr;
    }
    W* w = Window<W>();
    // A window without its reply counts as not opened, so a caller that gets a pointer may read
    // resp at once.
    return w && w->resp ? w : nullptr;
  }
  W* Win() const { return Window<W>(); }
  // The source of the reply at that place.
  NimblyDropSourceItemPtr Source(size_t i) const {
    W* w = Win();
    // A place past the end of the reply gives null, which TapRow turns into false.
    return w && w->resp && i < w->resp->dropSourceItems.size() ? w->resp->dropSourceItems[i] : nullptr;
  }
  // Finds the row by the source object itself, not by its place on screen. Null when the list has
  // no object for that source, which can be so for a row out of view.
  NimblydropGuideItem* RowOf(const NimblyDropSourceItemPtr& s) const {
    W* w = Win();
    plat::SceneObject* o = w && w->dropGuideList ? w->dropGuideList->NimblyFindObjOfVal(s) : nullptr;
    return o ? o->GetComponent<NimblydropGuideItem>() : nullptr;
  }
  // Taps the row of the reply's source at that place, bringing it into view first.
  bool TapRow(size_t i) {
    NimblyDropSourceItemPtr s = Source(i);
    W* w = Win();
    if (!s || !w) return false;
    w->dropGuideList->NimblyDoBeforeChecked(s);
    // The result of the wait is not checked here: the row is looked up afresh below, and a row
    // that never appeared makes the function return false.
    StepUntil([&] { return RowOf(s) && Shown(RowOf(s)->sceneObject()); });
    NimblydropGuideItem* row = RowOf(s);
    return row && Tap(row->sceneObject());
  }
  // A missing label reads as "(none)", so a comparison fails with a readable text where a null
  // access would end the run.
  static std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l.get() ? l->text() : "(none)"; }
  // Looks only at the controller's history. A window can be listed there after its object is gone,
  // as the in-place jump below shows.
  bool Stacked(const std::string& window) const {
    for (const WindowRecord& r : Ctrl()->Windows)
      if (r.windowName == window) return true;
    return false;
  }
  // The wide form: the details stand beside the list, the main part is moved to (-127, 16) to make
  // room, and the right close button is the one shown. It needs an open finder, since the window
  // is not checked for null.
  bool DetailLayout() const {
    W* w = Win();
    return Shown(w->closeRight.get()) && !Shown(w->closeLeft.get()) && Shown(w->detailWindow.get()) &&
           w->mainWindow->localPosition().x == -127 && w->mainWindow->localPosition().y == 16;
  }
  // The opposite of DetailLayout in each of its conditions, with the main part back at (0, 0).
  // Both can be false while a layout is half applied, so the tests ask for the one they expect.
  bool CompactLayout() const {
    W* w = Win();
    return !Shown(w->closeRight.get()) && Shown(w->closeLeft.get()) && !Shown(w->detailWindow.get()) &&
           w->mainWindow->localPosition().x == 0 && w->mainWindow->localPosition().y == 0;
  }
  // The detail list's items (the list pads its last line with empty cells).
  std::vector<std::string> Drops() const {
    W* w = Win();
    std::vector<std::string> out;
    if (w && w->itemList && w->itemList->dataValues)
      for (const std::string& d : *w->itemList->dataValues)
        if (!d.empty()) out.push_back(d);
    return out;
  }

  // Filled by Boot's hook as "title/content"; the failed-request test waits for its first entry.
  std::vector<std::string> warnings;
  sample::ItemsContent items;  // "DropGuide" and the sample items' sources
  sample::DropGuideContent stages;
};

TEST_F(DropGuideWindow, TheHeaderCountsTheBagInTheFormatOfTheNeedAndMarksBooksAndSouls) {
  struct Case {
    const char* item;
    int32_t owned;  // negative: none in the bag
    int32_t need;
    const char* text;
    const char* book;  // the skill-book badge's sprite, "" when hidden
    bool soul;
  };
  // With a need the text is owned/needed, and only a count below the need gets its own colour: 3
  // of 5 is split in two colours, while 5 of 5 is already enough and is drawn in one. A need of 0
  // switches to the "dropCount" format. An item absent from the bag counts as 0.
  const Case cases[] = {
      {"item_dropguide_far", 3, 5, "[dc8e6c]3[-][e2c9b7]/5[-]", "", false},
      {"item_dropguide_far", 5, 5, "[e2c9b7]5/5[-]", "", false},
      {"item_dropguide_far", 7, 0, "owned 7", "", false},
      {"item_dropguide_far", -1, 2, "[dc8e6c]0[-][e2c9b7]/2[-]", "", false},
      {"skill_book_rende", 1, 0, "owned 1", "ui_com_jinengshu2", false},
      {"soul_guanyu", 4, 10, "[dc8e6c]4[-][e2c9b7]/10[-]", "", true},
  };
  ASSERT_TRUE(Boot());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + c.text);
    // The bag is set before the opening because the header is compared right after it.
    Own(c.item, c.owned);
    W* w = OpenFinder(c.item, c.need);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(w->count), c.text);
    // The sprite name is compared only while the badge is shown, since a hidden badge may still
    // hold a name.
    EXPECT_EQ(Shown(w->jinengshu->sceneObject()) ? w->jinengshu->spriteName() : "", c.book);
    EXPECT_EQ(Shown(w->soul->sceneObject()), c.soul);
    // Each case goes back to the main window, because OpenFinder takes whatever window is current
    // as its opener.
    Ctrl()->ReturnBack(w->sceneObject(), nullptr);
    ASSERT_TRUE(WaitFor("ui_win_main"));
  }
}

TEST_F(DropGuideWindow, TheFirstRowIsCheckedThenTheFirstReachableSourceShowsItsDetails) {
  ASSERT_TRUE(Boot());
  W* w = OpenFinder("item_dropguide_mix", 4);
  ASSERT_NE(w, nullptr);
  // The first row, out of reach, is checked and says so.
  EXPECT_EQ(NextToast(), "L(guideStatus_1)");
  // The checked row and the source in the details differ here: the list keeps the first row
  // checked while current moves on to the first source within reach.
  EXPECT_EQ(w->dropGuideList->checkedValue, Source(0));
  // Then the campaign stage 201-2 shows: what it drops, sweep and go side by side.
  EXPECT_EQ(w->current, Source(1));
  EXPECT_TRUE(DetailLayout());
  EXPECT_EQ(Drops(), (std::vector<std::string>{"item_a", "item_c"}));
  EXPECT_TRUE(Shown(w->saoDang.get()));
  // The go button stands at x 80 when it shares the line with the sweep, and at 0 when it is
  // alone.
  EXPECT_EQ(w->qianWang->localPosition().x, 80);
  // The rows: greyed out of reach, coloured with the stage's attempts once its chapter answers.
  NimblydropGuideItem* far = RowOf(Source(0));
  NimblydropGuideItem* near = RowOf(Source(1));
  NimblydropGuideItem* bio = RowOf(Source(3));
  ASSERT_TRUE(far && near && bio);
  EXPECT_EQ(Text(far->titleLabel), "[b1a9a8]【L(ZhuXian)】  L(dropGuidePveModel_1)[-]");
  EXPECT_FALSE(Shown(far->leaveLabel->sceneObject()));
  EXPECT_EQ(Text(near->titleLabel), "[dc8e6c]【L(ZhuXian)】  L(dropGuidePveModel_2)[-]");
  EXPECT_EQ(Text(near->stageLabel), "[e2c9b7]1-2  The Bandits[-]");
  // The attempts come with a later answer than the row itself, so the label is awaited; the
  // streamed text shows what it held if the wait runs out.
  EXPECT_TRUE(StepUntil([&] { return Text(near->leaveLabel) == "left 1 of 3"; })) << Text(near->leaveLabel);
  EXPECT_EQ(Text(bio->stageLabel), "[e2c9b7]Guan Yu at the five passes[-]");
  EXPECT_TRUE(StepUntil([&] { return Text(bio->leaveLabel) == "left 2 of 5"; })) << Text(bio->leaveLabel);
}

TEST_F(DropGuideWindow, SourcesWithoutAStageHideTheSweepAndCentreTheGo) {
  struct Case {
    size_t row;  // place in the sample reply
    bool sweep;
    float goX;
  };
  // One finder stays open for all the cases, so their order matters: row 3 comes between rows
  // without a sweep, which proves that the button comes back and is hidden again, and that the go
  // button moves both ways.
  const Case cases[] = {{4, false, 0}, {5, false, 0}, {6, false, 0}, {3, true, 80}, {7, false, 0}};
  ASSERT_TRUE(Boot());
  W* w = OpenFinder("item_dropguide_mix", 0);
  ASSERT_NE(w, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ASSERT_TRUE(TapRow(c.row));
    ASSERT_TRUE(StepUntil([&] { return w->current == Source(c.row); }));
    EXPECT_EQ(Shown(w->saoDang.get()), c.sweep);
    EXPECT_EQ(w->qianWang->localPosition().x, c.goX);
    EXPECT_TRUE(DetailLayout());
  }
}

TEST_F(DropGuideWindow, AnExchangeAloneStaysCompactAndOpensTheStoreOnlyWhenOpenToThePlayer) {
  ASSERT_TRUE(Boot());
  auto sys = Holder()->sysInfo;
  ASSERT_NE(sys, nullptr);
  // One level above the player's own, so the arena exchange is locked at whatever level the sample
  // player has.
  sys->unlockPvpLadderLevel = Holder()->playerInfo->Level + 1;
  W* w = OpenFinder("item_dropguide_shop", 1);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(CompactLayout());
  EXPECT_EQ(w->current, nullptr);
  // Locked: only the text.
  ClearToast();
  ASSERT_TRUE(TapRow(0));
  EXPECT_EQ(NextToast(), "L(guideStatus_1)");
  EXPECT_EQ(Current(), W::kWindowName);
  // Open: the finder closes and the store opens on its arena page.
  sys->unlockPvpLadderLevel = 0;
  sys->unlockPvpLadderLevelId = -1;
  // The finder is closed and opened anew, so the tap below is answered by a window built after the
  // unlock settings changed.
  Ctrl()->ReturnBack(w->sceneObject(), nullptr);
  ASSERT_TRUE(WaitFor("ui_win_main"));
  ASSERT_NE(OpenFinder("item_dropguide_shop", 1), nullptr);
  ASSERT_TRUE(TapRow(0));
  ASSERT_TRUE(WaitFor("ui_win_store"));
  EXPECT_EQ(ParsWindow::opened["ui_win_store"], (plat::ValueArray{plat::Value(std::string("jjc"))}));
}

TEST_F(DropGuideWindow, AJumpRowOpensItsWindowWithTheRowsParameters) {
  struct Case {
    const char* row;
    bool inPlace;  // "showwindow" "1": the finder is replaced, the main window stays below
  };
  ASSERT_TRUE(Boot());
  for (const Case& c : {Case{"special_store", true}, Case{"special_change", false}}) {
    SCOPED_TRACE(c.row);
    // The server now answers with a single special source that names the case's table row. The
    // handler refers to c, which lives as long as this iteration needs it; the next one installs
    // its own.
    game.Replace("DropGuide", [&c](const sample::GameServer::Command&) {
      NimblyDropGuideResp r;
      auto s = std::make_shared<NimblyDropSourceItem>();
      s->dropSource = std::make_shared<NimblyDropTableItem>();
      s->dropSource->type = T::Special;
      s->dropSource->id1 = c.row;
      s->dropSource->status = 2;
      r.dropSourceItems.push_back(s);
      return sample::GameServer::Answer::Ok(r);
    });
    // Both cases open the same window name, so the first case's parameters are dropped before the
    // second, which expects none.
    ParsWindow::opened.clear();
    W* w = OpenFinder("item_dropguide_special", 0);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(CompactLayout());
    ASSERT_TRUE(TapRow(0));
    ASSERT_TRUE(WaitFor("ui_win_bare"));
    const plat::ValueArray& pars = ParsWindow::opened["ui_win_bare"];
    std::vector<std::string> back;
    for (const WindowRecord& r : Ctrl()->Windows) back.push_back(r.windowName);
    // The finder's object is gone in both cases, though in the in-place case its record is still
    // in the history checked below.
    EXPECT_EQ(Window<W>(), nullptr) << "the finder is gone";
    if (c.inPlace) {
      // Replaced: its place in the history stays, with the parameters trimmed and typed.
      EXPECT_EQ(pars, (plat::ValueArray{plat::Value(std::string("jjc")), plat::Value(3)}));
      EXPECT_EQ(back, (std::vector<std::string>{"ui_win_main", W::kWindowName}));
    } else {
      // The stack cleared down to the main window; empty parameters are not passed.
      EXPECT_TRUE(pars.empty());
      EXPECT_EQ(back, (std::vector<std::string>{"ui_win_main"}));
    }
    // Goes to the main window directly: after the in-place case the finder's record is still in
    // the history, so a step back would not lead straight to the main window.
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), "ui_win_main", plat::ValueArray{}, false, nullptr);
    ASSERT_TRUE(WaitFor("ui_win_main"));
  }
}

TEST_F(DropGuideWindow, AJumpRowWithoutAWindowOrWithoutItsTableRowStaysInTheFinder) {
  ASSERT_TRUE(Boot());
  // A table row that names no window, an id missing from the table, and an empty id: each tap
  // selects the source but opens nothing and leaves the compact layout.
  for (const char* row : {"special_none", "no_such_row", ""}) {
    SCOPED_TRACE(row);
    game.Replace("DropGuide", [row](const sample::GameServer::Command&) {
      NimblyDropGuideResp r;
      auto s = std::make_shared<NimblyDropSourceItem>();
      s->dropSource = std::make_shared<NimblyDropTableItem>();
      s->dropSource->type = T::Special;
      s->dropSource->id1 = row;
      s->dropSource->status = 2;
      r.dropSourceItems.push_back(s);
      return sample::GameServer::Answer::Ok(r);
    });
    W* w = OpenFinder("item_dropguide_special", 0);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(TapRow(0));
    ASSERT_TRUE(StepUntil([&] { return w->current == Source(0); }));
    // Waits until nothing is under way before looking at the current window; otherwise an opening
    // that had only just begun would go unnoticed.
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Current(), W::kWindowName);
    EXPECT_TRUE(CompactLayout());
    Ctrl()->ReturnBack(w->sceneObject(), nullptr);
    ASSERT_TRUE(WaitFor("ui_win_main"));
  }
}

TEST_F(DropGuideWindow, ASweepNeedsFullStarsOpensTheSweepWindowAndItsRefreshRedrawsTheFinder) {
  ASSERT_TRUE(Boot());
  Own(NimblyCheckStatusHelper::kSaodanglingItem, 5);
  Own("item_dropguide_mix", 1);
  int refreshed = 0;
  // Starts with 1 owned of 4 needed, so the redraw after the sweep has a visible change to show.
  // The counter stands for the opener's own refresh.
  W* w = OpenFinder("item_dropguide_mix", 4, [&] { ++refreshed; });
  ASSERT_NE(w, nullptr);
  ClearToast();
  // Stage 100-1 has status 3: the sweep says why it cannot, and nothing opens.
  ASSERT_TRUE(TapRow(2));
  ASSERT_TRUE(StepUntil([&] { return w->current == Source(2); }));
  ASSERT_TRUE(Tap(w->saoDang.get()));
  EXPECT_EQ(NextToast(), "L(saodangthreestar)");
  EXPECT_EQ(Current(), W::kWindowName);
  // Stage 201-2 has status 4: the sweep window opens on top with the stage and the refresh.
  ASSERT_TRUE(TapRow(1));
  ASSERT_TRUE(StepUntil([&] { return w->current == Source(1); }));
  ASSERT_TRUE(Tap(w->saoDang.get()));
  ASSERT_TRUE(WaitFor("ui_win_saodang"));
  // Copied, so the stage and the callback stay at hand whatever is later noted for that window
  // name. The second place holds the stage and the third the refresh.
  const plat::ValueArray pars = ParsWindow::opened["ui_win_saodang"];
  ASSERT_EQ(pars.size(), 3u);
  auto stage = pars[1].As<NimblyXiaoGuan>();
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->daguanID, 201);
  EXPECT_EQ(stage->id, 2);
  // The sweep done: the opener's refresh runs, the bag is read again, the swept source stays shown.
  Own("item_dropguide_mix", 4);
  std::function<void()> refresh = BoxedAction::From(pars[2]);
  ASSERT_TRUE(refresh);
  refresh();
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(Text(w->count), "[e2c9b7]4/4[-]");
  // Source(1) is read from the reply the window holds now, so this also shows that current points
  // into that reply and not at an object left from an earlier one.
  EXPECT_EQ(w->current, Source(1));
  EXPECT_EQ(w->resp->dropSourceItems.size(), 16u) << "the reload adds no row";
}

TEST_F(DropGuideWindow, GoClosesTheFinderAndOpensTheSourcesWindow) {
  struct Case {
    size_t row;
    const char* window;
    plat::ValueArray pars;
  };
  // A stage passes its chapter and stage as integers, a biography its general as text with the
  // stage as an integer, and row 7 a single integer.
  const Case cases[] = {
      {1, "ui_win_pve", {plat::Value(201), plat::Value(2)}},
      {3, "ui_win_liezhuan", {plat::Value(std::string("guanyu")), plat::Value(2)}},
      {7, "ui_win_pve", {plat::Value(101)}},
  };
  ASSERT_TRUE(Boot());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    W* w = OpenFinder("item_dropguide_mix", 0);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(TapRow(c.row));
    ASSERT_TRUE(StepUntil([&] { return w->current == Source(c.row); }));
    ASSERT_TRUE(Tap(w->qianWang.get()));
    ASSERT_TRUE(WaitFor(c.window));
    EXPECT_EQ(ParsWindow::opened[c.window], c.pars);
    // Unlike an in-place jump, the go leaves no finder record behind, so going back from the
    // opened window does not lead to the finder.
    EXPECT_FALSE(Stacked(W::kWindowName));
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), "ui_win_main", plat::ValueArray{}, false, nullptr);
    ASSERT_TRUE(WaitFor("ui_win_main"));
  }
}

TEST_F(DropGuideWindow, AnItemWithoutSourcesShowsOneGreyedRowThatTakesNoTap) {
  ASSERT_TRUE(Boot());
  W* w = OpenFinder("", 0);
  ASSERT_NE(w, nullptr);
  // The list is not left empty: one row stands in for the missing sources. Its title is the text
  // the titles test expects for an unknown type, here wrapped in the grey of rows out of reach.
  ASSERT_EQ(w->resp->dropSourceItems.size(), 1u);
  NimblydropGuideItem* row = RowOf(Source(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Text(row->titleLabel), "[b1a9a8] L(NoWayToGet)[-]");
  EXPECT_FALSE(row->NimblyCanClickDetail());
  EXPECT_TRUE(CompactLayout());
  EXPECT_EQ(w->current, nullptr);
}

TEST_F(DropGuideWindow, AFailedRequestLeavesTheOpenerCurrent) {
  ASSERT_TRUE(Boot());
  game.Replace("DropGuide", [](const sample::GameServer::Command&) { return sample::GameServer::Answer::Code(5); });
  // Called directly because OpenFinder waits for the finder to become current and would report
  // this expected outcome as a failure.
  Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), W::kWindowName,
                     plat::ValueArray{plat::Value(std::string("item_dropguide_mix")), plat::Value(1), plat::Value()}, true,
                     nullptr);
  // The request layer's alert shows the failure; once it is confirmed the opening ends.
  ASSERT_TRUE(StepUntil([&] { return Sent("DropGuide") == 1 && !warnings.empty(); }));
  Step(10);
  plat::SceneObject* sure = ui->Click("alertview/window/SureBtn");
  ASSERT_NE(sure, nullptr);
  // Confirming the alert must end the opening; if it went on waiting, the controller would not
  // come to rest and the two checks below would prove nothing.
  ASSERT_TRUE(Idle()) << "the opening still waits";
  EXPECT_EQ(Current(), "ui_win_main");
  EXPECT_EQ(Window<W>(), nullptr);
}

// ---- titles ----

class DropGuideTitles : public TasksTest {};

TEST_F(DropGuideTitles, SourcesAreTitledFromTheirTablesByType) {
  struct Case {
    int32_t type;
    const char* id1;
    const char* id2;
    const char* title;
    const char* stage;
  };
  // The cases follow the chapter id: 100 falls in model 0, 103 and 150 in model 1, and 201 in
  // model 2, where stage 2 reads as 1-2. Ids without a stage in the table, or that are no numbers,
  // keep the bare "-  ". A special row missing from its table gives empty brackets, and an unknown
  // type falls back to the text for no source.
  const Case cases[] = {
      {T::PVE, "150", "3", "【L(ZhuXian)】  L(dropGuidePveModel_1)", "-  "},
      {T::PVE, "201", "2", "【L(ZhuXian)】  L(dropGuidePveModel_2)", "1-2  The Bandits"},
      {T::PVE, "100", "1", "【L(ZhuXian)】  L(dropGuidePveModel_0)", "-  "},
      {T::PVE, "1x", "y", "【L(ZhuXian)】  L(dropGuidePveModel_0)", "-  "},
      {T::PVEStarBox, "103", "", "【L(ZhuXian)】  L(dropGuidePveModel_1)", "Chapter 3 (hard) [ffb68d]L(dropGuidePveStar)"},
      {T::LIEZHUAN, "guanyu", "1", "【L(LieZhuan)】  关羽", "Guan Yu leaves Cao Cao"},
      {T::HengSao, "1", "2", "【Changbanpo】", "【Changbanpo 2】"},
      {T::Special, "special_store", "", "【The exchange counter】", " Trade tokens for it "},
      {T::Special, "no_such_row", "", "【】", ""},
      {T::huntSoul, "", "", "【L(fightSoulHunt_Get)】", "【L(main_hunt_xiaoguan)】"},
      {T::JJCExchange, "", "", "【L(JJCExchange)】", "L(JJCExchange_xiaoguan)"},
      {99, "", "", " L(NoWayToGet)", ""},
  };
  ASSERT_TRUE(Ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.id1);
    // Only the type and the two ids are set. The expected titles carry no row colour, since
    // greying and highlighting are added by the row around what these functions return.
    NimblyDropTableItem s;
    s.type = c.type;
    s.id1 = c.id1;
    s.id2 = c.id2;
    EXPECT_EQ(NimblydropGuideItem::NimblyDropTitle(&s), c.title);
    EXPECT_EQ(NimblydropGuideItem::NimblyDropXiaoGuanTitle(&s), c.stage);
  }
}

}  // namespace
