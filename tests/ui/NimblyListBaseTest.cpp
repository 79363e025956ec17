// The list and row bases on the list test window: clicks reach the window as row values, rows
// found by value, single choice with its check marks, multiple choice up to a maximum, the grid
// row wired from its containers and the camera base. Clicks go through the real input path.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "ListFixture.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "resources/Localization.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyListBase.h"
#include "ui/NimblySelectListBase.h"
#include "ui/OnClickWrapper.h"

namespace {

std::vector<int> Iota(int n) {
  std::vector<int> v(static_cast<size_t>(n));
  std::iota(v.begin(), v.end(), 0);
  return v;
}

// Wires itself from the row asset: the body's wrapper, the check box's wrapper (as the button),
// the check mark; it draws the value as its label's text, and placeholders (below 0) refuse clicks.
template <class Base>
class IntRow : public Base {
 public:
  int draws = 0;
  void SetUp() override {
    plat::SceneObject* o = this->sceneObject();
    this->onDetailNimblyClick = o->GetComponent<OnClickWrapper>();
    this->onBtnNimblyClick = o->Find("CheckBox")->GetComponent<OnClickWrapper>();
    if constexpr (requires { this->checkObj; }) this->checkObj = o->Find("Check");
    this->btnLabel = o->Find("CheckBox/Title")->template GetComponent<plat::ui::Label>();
  }
  void NimblyDoBindValue(const int& v) override {
    ++draws;
    this->sceneObject()->Find("Label")->template GetComponent<plat::ui::Label>()->SetText(std::to_string(v));
  }
  bool NimblyCanClickDetail() override { return this->val >= 0; }
};
using PlainRow = IntRow<NimblyListItemBase<int>>;
using CheckRow = IntRow<NimblyCheckedItemBase<int>>;

class PlainList : public NimblyListBase<int> {
 public:
  std::string PrefabName() const override { return "ui_item_listtest"; }
  ItemClass ItemType() const override { return ItemOf<PlainRow>(); }
};

class CheckedList : public NimblyCheckedListBase<int> {
 public:
  std::string PrefabName() const override { return "ui_item_listtest"; }
  ItemClass ItemType() const override { return ItemOf<CheckRow>(); }
};

class SelectRow : public NimblySelectItemBase<int> {
 public:
  void SetUp() override {
    plat::SceneObject* o = sceneObject();
    OnClick = o->GetComponent<OnClickWrapper>();
    onChecked = o->Find("CheckBox")->GetComponent<OnClickWrapper>();
    btn = o->Find("CheckBox")->GetComponent<plat::ui::Button>();
    checkObj = o->Find("Check");
  }
  void NimblyDoBindValue(const int& v) override {
    sceneObject()->Find("Label")->GetComponent<plat::ui::Label>()->SetText(std::to_string(v));
  }
};

class SelectList : public NimblySelectListBase<int> {
 public:
  std::string PrefabName() const override { return "ui_item_listtest"; }
  ItemClass ItemType() const override { return ItemOf<SelectRow>(); }
};

class ListBaseFixture : public ListTest {
 protected:
  template <class L>
  L* Open(int values) {
    OpenWindow();
    L* l = listObject()->AddComponent<L>();
    data = Iota(values);
    l->UpdateList(data, 0, false);
    l->Reposition();
    ui->Step();
    return l;
  }
  // The item object in use that shows v (null when none does).
  plat::SceneObject* ItemOf(const NimblyScrollListCore& l, int v) const {
    for (plat::SceneObject* o : l.items)
      if (LabelOf(o) == std::to_string(v)) return o;
    return nullptr;
  }
  // A click at the centre of the row of v (or of its check box), then a pause beyond the click guard.
  plat::SceneObject* ClickRow(const NimblyScrollListCore& l, int v, bool checkBox = false) {
    plat::SceneObject* o = ItemOf(l, v);
    if (!o) return nullptr;
    if (checkBox) o = o->Find("CheckBox");
    auto at = ui->ScreenCentreOf(o);
    if (!at) return nullptr;
    plat::SceneObject* hit = ui->ClickAt(*at);
    ui->Step(4);
    return hit;
  }
  static bool Marked(plat::SceneObject* item) { return item && item->Find("Check")->activeSelf(); }
  std::vector<int> data;
  std::vector<int> calls;
};

class NimblyListBaseTest : public ListBaseFixture {};

TEST_F(NimblyListBaseTest, RowClicksReachTheWindowAsTheRowsValues) {
  auto* l = Open<PlainList>(300);
  std::vector<std::string> got;
  l->OnDetailNimblyClick([&](const int& v) { got.push_back("detail " + std::to_string(v)); });
  l->OnBtnNimblyClick([&](const int& v) { got.push_back("btn " + std::to_string(v)); });
  ClickRow(*l, 4);
  ClickRow(*l, 7, true);
  // a recycled row reports its new value
  DragBy(400);
  ui->Step(30);
  ASSERT_EQ(ItemOf(*l, 4), nullptr);
  ClickRow(*l, 25);
  EXPECT_EQ(got, (std::vector<std::string>{"detail 4", "btn 7", "detail 25"}));
  // rows that refuse the click, and a window without callbacks
  std::vector<int> withPlaceholder{-1, 1, 2};
  l->UpdateList(withPlaceholder, 0, false);
  l->Reposition();
  got.clear();
  ClickRow(*l, -1);
  l->OnDetailNimblyClick(nullptr);
  ClickRow(*l, 1);
  EXPECT_TRUE(got.empty());
}

TEST_F(NimblyListBaseTest, RowsAreFoundByValueAndTitledAtBind) {
  auto* l = Open<PlainList>(100);
  auto row = [&](int v) { return ItemOf(*l, v)->GetComponent<PlainRow>(); };
  EXPECT_EQ(l->NimblyFindObjOfVal(5), ItemOf(*l, 5));
  EXPECT_EQ(l->NimblyFindObjOfVal(90), nullptr);  // outside the pool
  EXPECT_TRUE(l->NimblyIsVisible(5));
  EXPECT_FALSE(l->NimblyIsVisible(15));  // in the pool's spare rows, below the region
  EXPECT_FALSE(l->NimblyIsVisible(90));
  const int before = row(5)->draws;
  l->NimblyUpdateValue(5);
  EXPECT_EQ(row(5)->draws, before + 1);
  EXPECT_EQ(row(6)->draws, before);
  l->NimblyUpdateValue(90);  // no row: nothing
  l->NimblyRefresh();
  EXPECT_EQ(row(6)->draws, before + 1);
  // the button title goes on every row at bind; an empty one leaves each row's own text
  auto title = [&](int v) { return ItemOf(*l, v)->Find("CheckBox/Title")->GetComponent<plat::ui::Label>()->text(); };
  EXPECT_EQ(title(0), "btn");
  l->NimblyBtnTitle("local_actor_liubei");
  l->UpdateList(data, 0, false);
  for (int v : {0, 5, 11}) EXPECT_EQ(title(v), Localization::Localize("local_actor_liubei"));
  ItemOf(*l, 3)->Find("CheckBox/Title")->GetComponent<plat::ui::Label>()->SetText("own");
  l->NimblyBtnTitle("");
  l->UpdateList(data, 0, false);
  EXPECT_EQ(title(3), "own");
}

TEST_F(NimblyListBaseTest, SingleChoiceCallsBackOnlyForANewChoiceUnlessARowIsForced) {
  auto* l = Open<CheckedList>(30);
  // an integer list counts 0 as checked from the start, so choosing 0 is no change
  EXPECT_TRUE(Marked(ItemOf(*l, 0)));
  l->OnDetailNimblyClick([&](const int& v) { calls.push_back(v); });
  l->NimblyCheckedValue(0);
  EXPECT_TRUE(calls.empty());
  l->NimblyCheckedValue(4);
  EXPECT_EQ(calls, std::vector<int>{4});
  EXPECT_TRUE(Marked(ItemOf(*l, 4)));
  EXPECT_FALSE(Marked(ItemOf(*l, 0)));
  l->NimblyCheckedValue(4);
  EXPECT_EQ(calls.size(), 1u);
  ItemOf(*l, 9)->GetComponent<CheckRow>()->forcedCheck = true;
  l->NimblyCheckedValue(4);
  EXPECT_EQ(calls, (std::vector<int>{4, 4}));
  // clicks: an unchecked row is chosen, the checked one (with its mark) does nothing, a forced one
  // calls again
  ClickRow(*l, 2);
  ClickRow(*l, 2);
  ClickRow(*l, 9);
  ClickRow(*l, 9);
  EXPECT_EQ(calls, (std::vector<int>{4, 4, 2, 9, 9}));
  EXPECT_TRUE(Marked(ItemOf(*l, 9)));
  EXPECT_FALSE(Marked(ItemOf(*l, 2)));
}

TEST_F(NimblyListBaseTest, ChoosingAFarValueBringsItIntoViewFirst) {
  auto* l = Open<CheckedList>(300);
  std::vector<bool> visibleAtCall;
  l->OnDetailNimblyClick([&](const int& v) {
    calls.push_back(v);
    visibleAtCall.push_back(l->NimblyIsVisible(v));
  });
  l->NimblyCheckedValue(250);
  EXPECT_EQ(calls, std::vector<int>{250});
  EXPECT_EQ(visibleAtCall, std::vector<bool>{true});
  EXPECT_TRUE(Marked(ItemOf(*l, 250)));
  ExpectConsistent(*l, data, l->startIndex);
  // a value that is not in the data: the list opens at its start, no mark, still called back
  l->NimblyCheckedValue(1000);
  EXPECT_EQ(l->NimblyFindIndex(1000), 0);
  EXPECT_EQ(l->startIndex, 0);
  for (plat::SceneObject* o : l->items) { EXPECT_FALSE(Marked(o)); }
  EXPECT_EQ(calls.back(), 1000);
}

TEST_F(NimblyListBaseTest, RemovingTheCheckedValueMovesTheCheckWithoutACallback) {
  auto* l = Open<CheckedList>(6);
  l->NimblyCheckedValue(2);
  l->OnDetailNimblyClick([&](const int& v) { calls.push_back(v); });
  l->Remove(2);  // the middle: the next one
  EXPECT_EQ(l->NimblyCheckedValue(), 3);
  EXPECT_TRUE(Marked(ItemOf(*l, 3)));
  l->NimblyCheckedValue(5);
  calls.clear();
  l->Remove(5);  // the last: the one before
  EXPECT_EQ(l->NimblyCheckedValue(), 4);
  EXPECT_TRUE(Marked(ItemOf(*l, 4)));
  l->Remove(1);  // not the checked value: the check stays
  EXPECT_EQ(l->NimblyCheckedValue(), 4);
  EXPECT_TRUE(calls.empty());
  // a single value stays checked when removed
  std::vector<int> one{7};
  l->UpdateList(one, 0, false);
  l->NimblyCheckedValue(7);
  l->Remove(7);
  EXPECT_EQ(l->NimblyCheckedValue(), 7);
  EXPECT_TRUE(l->items.empty());
}

TEST_F(NimblyListBaseTest, AGridRowTakesItsReceiversFromItsContainers) {
  plat::SceneObject* item = cache->CreateObject(kRow, true);
  ASSERT_NE(item, nullptr);
  struct Row : NimblyCheckedMyGridListItem<int> {
    std::vector<bool> after;
    void NimblyafterCheck(bool on) override { after.push_back(on); }
  };
  auto* row = item->AddComponent<Row>();
  EXPECT_EQ(row->onDetailNimblyClick.get(), item->GetComponent<OnClickWrapper>());
  EXPECT_EQ(row->checkObj.get(), item->Find("Check"));
  EXPECT_FALSE(row->Checked());
  row->Checked(true);
  EXPECT_TRUE(row->Checked());
  EXPECT_TRUE(item->Find("Check")->activeSelf());
  // without a check mark nothing happens
  row->checkObj = nullptr;
  row->Checked(false);
  EXPECT_EQ(row->after, std::vector<bool>{true});
  EXPECT_FALSE(row->Checked());
}

class TestCamera : public NimblyCameraBase<TestCamera> {};

TEST_F(NimblyListBaseTest, ACameraBaseSwitchesItsCameraWithItself) {
  plat::SceneObject* o = plat::SceneObject::Create("cam");
  auto* cam = o->AddComponent<plat::Camera>();
  auto* base = o->AddComponent<TestCamera>();
  base->Close();
  EXPECT_FALSE(cam->enabled());
  EXPECT_FALSE(base->enabled());
  base->Open();
  EXPECT_TRUE(cam->enabled());
  EXPECT_TRUE(base->enabled());
  TestCamera::ResetInstance();
}

class NimblySelectListTest : public ListBaseFixture {
 protected:
  std::vector<bool> Enabled(const SelectList& l) const {
    std::vector<bool> out;
    for (plat::SceneObject* o : l.items) out.push_back(o->GetComponent<SelectRow>()->NimblyEnableChecked());
    return out;
  }
};

TEST_F(NimblySelectListTest, AFullMultipleChoiceDisablesTheOtherCheckBoxes) {
  auto* l = Open<SelectList>(9);
  l->IsMultiply(true);
  l->MaxCount(3);
  l->OnCheckNimblyClick([&](const int& v) { calls.push_back(v); });
  for (int v : {1, 4, 6}) ClickRow(*l, v, true);
  EXPECT_EQ(l->CheckedValue(), (std::vector<int>{1, 4, 6}));
  EXPECT_FALSE(l->EnableChecked());
  std::vector<bool> expected{false, true, false, false, true, false, true, false, false};
  EXPECT_EQ(Enabled(*l), expected);
  ClickRow(*l, 2, true);  // a disabled box takes no click
  SelectRow* r2 = ItemOf(*l, 2)->GetComponent<SelectRow>();
  l->DoOnCheck(r2);  // and a full list refuses it anyway
  EXPECT_FALSE(r2->NimblyChecked());
  // the window's selection beyond the maximum is refused and logged
  l->SetChecked(8);
  EXPECT_TRUE(log().Contains("selectCount > maxCount"));
  EXPECT_EQ(l->CheckedValue().size(), 3u);
  // unchecking one enables every box again
  ClickRow(*l, 4, true);
  EXPECT_EQ(l->CheckedValue(), (std::vector<int>{1, 6}));
  EXPECT_EQ(Enabled(*l), std::vector<bool>(9, true));
  EXPECT_EQ(calls, (std::vector<int>{1, 4, 6, 4}));
  l->SetChecked(8);
  EXPECT_EQ(l->CheckedValue(), (std::vector<int>{1, 6, 8}));
  EXPECT_TRUE(ItemOf(*l, 8)->GetComponent<SelectRow>()->NimblyChecked());
  // rebinding drops the selection
  l->UpdateList(data, 0, false);
  EXPECT_TRUE(l->CheckedValue().empty());
  EXPECT_TRUE(l->EnableChecked());
}

TEST_F(NimblySelectListTest, MultipleWithAMaximumOfOneIsSingleChoice) {
  struct Case {
    bool multiply;
    int maxCount;
  };
  for (Case c : {Case{true, 1}, Case{false, 0}, Case{false, 5}}) {
    SCOPED_TRACE(std::to_string(c.multiply) + " " + std::to_string(c.maxCount));
    auto* l = Open<SelectList>(9);
    l->IsMultiply(c.multiply);
    l->MaxCount(c.maxCount);
    ClickRow(*l, 1, true);
    ClickRow(*l, 3, true);
    EXPECT_EQ(l->CheckedValue(), std::vector<int>{3});
    EXPECT_FALSE(ItemOf(*l, 1)->GetComponent<SelectRow>()->NimblyChecked());
    ClickRow(*l, 3, true);  // the selected row again: nothing selected
    EXPECT_TRUE(l->CheckedValue().empty());
    l->SetChecked(5);
    l->SetChecked(6);
    EXPECT_EQ(l->CheckedValue(), std::vector<int>{6});
    plat::Destroy(win);
    ui->Step();
  }
}

TEST_F(NimblySelectListTest, NoLimitAndBodyClicks) {
  for (int maxCount : {0, -2}) {
    auto* l = Open<SelectList>(9);
    l->IsMultiply(true);
    l->MaxCount(maxCount);
    std::vector<int> items;
    l->OnItemNimblyClick([&](const int& v) { items.push_back(v); });
    for (int v = 0; v < 9; ++v) ClickRow(*l, v, true);
    EXPECT_EQ(l->CheckedValue().size(), 9u);
    EXPECT_TRUE(l->EnableChecked());
    ClickRow(*l, 7);
    EXPECT_EQ(items, std::vector<int>{7});
    plat::Destroy(win);
    ui->Step();
  }
}

TEST_F(NimblySelectListTest, ARecycledRowTakesTheCheckBoxStateOfItsNewValue) {
  auto* l = Open<SelectList>(300);
  l->IsMultiply(true);
  l->MaxCount(3);
  for (int v : {0, 1, 2}) ClickRow(*l, v, true);
  ASSERT_FALSE(l->EnableChecked());
  for (int i = 0; i < 5; ++i) DragBy(400);
  ui->Step(30);
  for (plat::SceneObject* o : l->items) { EXPECT_FALSE(o->GetComponent<SelectRow>()->NimblyEnableChecked()); }
  for (int i = 0; i < 5; ++i) DragBy(-400);  // back to the top, not beyond it
  ui->Step(30);
  ASSERT_EQ(l->startIndex, 0);
  for (int v : {0, 1, 2}) {
    SelectRow* r = ItemOf(*l, v)->GetComponent<SelectRow>();
    EXPECT_TRUE(r->NimblyChecked()) << v;
    EXPECT_TRUE(r->NimblyEnableChecked()) << v;
  }
  EXPECT_FALSE(ItemOf(*l, 3)->GetComponent<SelectRow>()->NimblyEnableChecked());
  ClickRow(*l, 1, true);  // so a selected value can still be unselected
  EXPECT_EQ(l->CheckedValue(), (std::vector<int>{0, 2}));
}

}  // namespace
