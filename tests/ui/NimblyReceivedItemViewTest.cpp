// The received-items popup: which list takes the rewards, the general showcase, the shop link,
// the cells and the callbacks of the three entry points.
#include "RewardFixture.h"
#include "core/PresentationDelegate.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "ui/DescProp.h"
#include "ui/NimblyFightSoulHelper.h"
#include "ui/NimblyReceivedItemProp.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/NimblyReceivedItemView.h"

// Opens the popup through its static entry points and gathers what it does: reported collects
// achievement names, closes counts runs of the close callback. The general showcase and the shop
// open as RecordingWindow components that keep the parameters they were given, so a test can check
// what the popup passed on.
class NimblyReceivedItemViewTest : public RewardTest {
 protected:
  using View = ::NimblyReceivedItemView;
  using Items = View::Items;
  void SetUp() override {
    RewardTest::SetUp();
    // Both names must be registered before a popup asks for these windows; TearDown takes them out
    // again so the registrations do not reach tests of other fixtures.
    for (const char* c : {"showwujiangNimblyUIManager", "storeNimblyUIManager"})
      plat::TypeRegistry::Instance().Register<RecordingWindow>(c);
    PresentationDelegate::logUnlockedAchievementItem = [this](const std::string& n) { reported.push_back(n); };
  }
  void TearDown() override {
    RewardTest::TearDown();
    for (const char* c : {"showwujiangNimblyUIManager", "storeNimblyUIManager"})
      plat::TypeRegistry::Instance().Unregister(c);
  }
  // Opens a new popup with the close-callback variant and steps until it is made.
  View* Open(const Items& items, const View::Names& owned = {}) {
    // For a new popup the callback that fills made may run some frames after the call, so made is
    // read only after stepping. Null comes back if nothing was made within 100 frames, hence the
    // ASSERT_TRUE(v) in the callers.
    plat::SceneObject* made = nullptr;
    View::ShowReceivedItemView(Parent(), nullptr, items, owned, [&](plat::SceneObject* o) { made = o; },
                               [this] { ++closes; });
    if (!StepUntil([&] { return made != nullptr; }, 100)) return nullptr;
    // Being made is not the end of the work: a showcase window may still be opening, and callers
    // check for it right away.
    StepUntilIdle();
    return made->GetComponent<View>();
  }
  static Items Souls(int n) {
    Items out;
    for (int i = 0; i < n; ++i) out.push_back(Reward("fightsoul_atk_3_1"));
    return out;
  }

  std::vector<std::string> reported;
  int closes = 0;
};

TEST_F(NimblyReceivedItemViewTest, ManyFightSoulsUseTheSecondListWithoutShowcase) {
  for (int souls : {4, 5}) {
    SCOPED_TRACE(souls);
    // Without this, the showcase of the 4-soul round would still be found in the 5-soul round.
    shown.clear();
    Items items = Souls(souls);
    // The general brings the totals to 5 and 6. With 4 souls the ordinary list takes all 5
    // rewards; with 5 souls the second list takes all 6, the general included, and no showcase
    // opens for it.
    items.push_back(Reward("wujiang_guanyu"));
    View* v = Open(items);
    ASSERT_TRUE(v);
    const bool second = souls == 5;
    EXPECT_EQ(v->fightSoulList->sceneObject()->activeSelf(), second);
    EXPECT_EQ(v->itemList->sceneObject()->activeSelf(), !second);
    NimblyReceivedItemScrollList* list = second ? v->fightSoulList.get() : v->itemList.get();
    ASSERT_TRUE(list->NimblyData());
    EXPECT_EQ(list->NimblyData()->size(), items.size());
    const bool showcase = std::find(shown.begin(), shown.end(), "ui_win_showwujiang") != shown.end();
    EXPECT_EQ(showcase, !second);
    // frame below, content at the depth offset taken when the popup was made
    EXPECT_EQ(v->panel->depth + 1, v->textPanel->depth);
    // the celebration plays once, not looping, with either list
    ASSERT_TRUE(v->skeleton);
    EXPECT_EQ(v->skeleton->playLog(), (std::vector<plat::ui::SkeletonAnimation::Play>{{0, View::kCelebration, false}}));
    // The 4-soul round leaves the showcase open; going back from it lets the next round start
    // without it.
    if (showcase) Run("back 1");
    StepUntilIdle();
  }
}

TEST_F(NimblyReceivedItemViewTest, TheShowcaseListsEveryGeneralAndMarksOnlyTheFirstNewCopy) {
  // The peach is no general and drops out. guanyu is not among the owned names, so its first copy
  // is new and its second is not; liubei is owned, so even its first copy is not new. Order and
  // duplicates are kept.
  View* v = Open({Reward("wujiang_guanyu"), Reward("peach", 3), Reward("wujiang_guanyu"), Reward("wujiang_liubei")},
                 {"wujiang_liubei"});
  ASSERT_TRUE(v);
  ASSERT_EQ(ctrl->currentWindow, "ui_win_showwujiang");
  RecordingWindow* w = Recording("ui_win_showwujiang");
  // The showcase gets a single parameter, an array of items, so index 0 is read only once the size
  // is known to be 1.
  ASSERT_TRUE(w && w->lastPars && w->lastPars->size() == 1u);
  std::vector<std::tuple<std::string, int32_t, bool>> got;
  for (const plat::Value& e : (*w->lastPars)[0].AsArray()) {
    auto item = std::dynamic_pointer_cast<NimblyShowWuJiangItem>(e.AsObject());
    ASSERT_TRUE(item);
    got.emplace_back(item->itemName, item->star, item->isNew);
  }
  EXPECT_EQ(got, (std::vector<std::tuple<std::string, int32_t, bool>>{
                     {"wujiang_guanyu", 5, true}, {"wujiang_guanyu", 5, false}, {"wujiang_liubei", 3, false}}));
}

TEST_F(NimblyReceivedItemViewTest, TheFirstShopCurrencyLeadsTheShopButtonAndReportsStopThere) {
  Run("show a");
  ASSERT_TRUE(StepUntilIdle());
  int stores = 0;
  plat::SceneObject* made = nullptr;
  // Of the two currencies the first wins, and its name without money_ becomes storeType. Reporting
  // ends there too: peach and money_gcbz are reported, money_jjc and horse_red are not.
  View::ShowRecivedItemViewAndSetBtnEvent(
      Parent(), nullptr, {Reward("peach"), Reward("money_gcbz", 50), Reward("money_jjc", 9), Reward("horse_red")}, {},
      [&](plat::SceneObject* o) { made = o; }, [&] { ++closes; }, [&] { ++stores; });
  ASSERT_TRUE(StepUntil([&] { return made != nullptr; }, 100));
  View* v = made->GetComponent<View>();
  EXPECT_EQ(v->storeType, "gcbz");
  EXPECT_EQ(reported, (std::vector<std::string>{"peach", "money_gcbz"}));
  EXPECT_TRUE(made->Find("TextPanel/StoreBtn")->activeSelf());

  // without a shop currency the button hides
  v->NimblyBindValue({Reward("peach")});
  // A rebind must clear the type of the previous rewards, or the shop button would stay up for
  // rewards that have no shop.
  EXPECT_EQ(v->storeType, "");
  EXPECT_FALSE(made->Find("TextPanel/StoreBtn")->activeSelf());
  // Binding a currency again brings the button back, which the click below needs.
  v->NimblyBindValue({Reward("money_gcbz")});
  EXPECT_TRUE(made->Find("TextPanel/StoreBtn")->activeSelf());

  ui->Click(Under("ui_win_receiveditemview/TextPanel/StoreBtn"));
  EXPECT_EQ(stores, 1);
  // The name alone could match while the window is still being shown, so its parameters are read
  // only once showing is over.
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == "ui_win_store" && !ctrl->isShowingWindow; }, 600));
  RecordingWindow* store = Recording("ui_win_store");
  ASSERT_TRUE(store && store->lastPars && store->lastPars->size() == 1u);
  EXPECT_EQ((*store->lastPars)[0].AsText(), "gcbz");

}

TEST_F(NimblyReceivedItemViewTest, EmptyNullAndFightSoulCellsGiveNoTooltip) {
  // The shared DescProp instance is reset first so that the component added here is the one the
  // cells use, and again at the end so that later tests do not meet it.
  DescProp::ResetInstance();
  plat::SceneObject* tipObj = Make("descWindow");
  ASSERT_TRUE(tipObj);
  tipObj->AddComponent<DescProp>();
  plat::SceneObject* detail = tipObj->Find("detail");

  // One reward for each kind of cell: an empty name, no reward at all, a fight soul, a skill book
  // with count 0 and a soul with a negative count.
  View* v = Open({Reward(""), nullptr, Reward("fightsoul_4_3_1", 2), Reward("skill_fire", 0), Reward("soul_liubei", -1)});
  ASSERT_TRUE(v);
  std::vector<NimblyReceivedItemProp*> cells;
  for (plat::SceneObject* o : v->itemList->NimblyItems()) cells.push_back(o->GetComponent<NimblyReceivedItemProp>());
  ASSERT_EQ(cells.size(), 5u);
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(cells[i]->isNull);
    EXPECT_TRUE(cells[i]->emptyObj->activeSelf());
    EXPECT_FALSE(cells[i]->itemObj->activeSelf());
  }
  NimblyReceivedItemProp* soul = cells[2];
  // isNull is set although this cell draws a fight soul, so it goes with the missing tooltip below
  // and cannot be read as an empty cell.
  EXPECT_TRUE(soul->isNull);
  EXPECT_TRUE(soul->fightsoulObj->activeSelf());
  EXPECT_FALSE(soul->itemObj->activeSelf());
  // In fightsoul_4_3_1 the middle number 3 is the star and picks frame and colour; the name text
  // leaves it out, giving fightsoul_4_1.
  EXPECT_EQ(soul->fightsoulFrame->spriteName(), "ui_com_yuankuang3");
  EXPECT_EQ(soul->fightsoulName->text(), "fightsoul_4_1");
  EXPECT_EQ(soul->fightsoulName->color, NimblyFightSoulHelper::NimblyStarColor(3));
  EXPECT_EQ(soul->fightsoulCount->text(), "x2");
  for (int i : {0, 1, 2}) {
    cells[i]->OnPress(true);
    EXPECT_FALSE(detail->activeSelf());
  }
  // a skill book shows its badge; counts of 0 or below are drawn as they came, and logged
  NimblyReceivedItemProp* book = cells[3];
  EXPECT_TRUE(book->jinengshu->sceneObject()->activeSelf());
  EXPECT_EQ(book->jinengshu->spriteName(), "ui_com_jinengshu2");
  EXPECT_EQ(book->lbCount->text(), "x0");
  EXPECT_TRUE(log().Contains("received item soul_liubei with count -1"));
  NimblyReceivedItemProp* s = cells[4];
  EXPECT_TRUE(s->soul->sceneObject()->activeSelf());
  EXPECT_EQ(s->itemFrame->spriteName(), "ui_com_touxiangnew9");

  book->OnPress(true);
  EXPECT_TRUE(detail->activeSelf());
  // The cell lies one above the window's depth offset, and after the press the tooltip panel has
  // the same depth as the cell.
  EXPECT_EQ(book->depth, ctrl->CalcDepthOffset() + 1);
  EXPECT_EQ(detail->GetComponent<plat::ui::Panel>()->depth, book->depth);
  book->OnPress(false);
  EXPECT_FALSE(detail->activeSelf());
  DescProp::ResetInstance();
}

TEST_F(NimblyReceivedItemViewTest, AReusedPopupRunsTheCallbacksOfItsLatestShow) {
  View* v = Open({Reward("peach")});
  ASSERT_TRUE(v);
  plat::SceneObject* popup = v->sceneObject();
  // Closing only deactivates the popup, so the same object can be passed in below instead of
  // nullptr and be reused.
  ui->Click(Under("ui_win_receiveditemview/TextPanel/SureBtn"));
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(closes, 1);

  std::vector<std::string> hides;
  int created = 0;
  // Both calls hand in the existing popup. Each show replaces the hide callback, so the single
  // click further down runs only the second one.
  View::ShowReceivedItemView(Parent(), popup, {Reward("horse_red")}, {}, [&](plat::SceneObject*) { ++created; },
                             false, [&] { hides.push_back("first"); });
  View::ShowReceivedItemView(Parent(), popup, {Reward("horse_red")}, {}, [&](plat::SceneObject*) { ++created; },
                             false, [&] { hides.push_back("second"); });
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(created, 0);  // onFinished runs only for a new popup
  // One play comes from Open and two from the shows above.
  EXPECT_EQ(v->skeleton->PlayCount(View::kCelebration), 3);  // started over on every show
  Step(2);
  ui->Click(Under("ui_win_receiveditemview/TextPanel/SureBtn"));
  EXPECT_EQ(hides, (std::vector<std::string>{"second"}));
  // the close callback of the earlier variant stays
  EXPECT_EQ(closes, 2);
}
