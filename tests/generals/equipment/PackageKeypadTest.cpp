// The bag's two count panels through their click areas and keypads: the digits typed and capped at
// the stack, the undo key, the other keys, minus, plus and maximum at their bounds, the labels of
// each panel, and the keys' handlers taken away when a panel is hidden.
#include <gtest/gtest.h>

#include <algorithm>

#include "BagActionFixture.h"
#include "ui/OnClickWrapper.h"

namespace {

using bag_test::Item;
using bag_test::W;

class PackageKeypad : public bag_test::BagActionTest {
 protected:
  // The bag with a stack of `count` to sell (item_2, unit price 7) and one to use (item_3).
  W* OpenBag(int32_t count) { return OpenWith({Item("item_2", 1, count, 7), Item("item_3", 2, count)}); }
  // Opens the panel ("sell" or "use") on its stack.
  NimblyPackageCountPanel* OpenPanel(W* w, const std::string& panel) {
    Select(w, panel == "sell" ? "item_2" : "item_3");
    Click(panel == "sell" ? "left/SellBtn" : "left/BatchUseBtn");
    NimblyPackageCountPanel* p = panel == "sell" ? static_cast<NimblyPackageCountPanel*>(w->sellProp.get())
                                                 : static_cast<NimblyPackageCountPanel*>(w->useProp.get());
    EXPECT_TRUE(Active(p));
    return p;
  }
};

TEST_F(PackageKeypad, DigitsAreCappedAtTheStackTheUndoKeyDropsADigitAndOtherKeysOnlyCloseTheKeypad) {
  W* w = OpenBag(50);
  ASSERT_NE(w, nullptr);
  for (const std::string& panel : {std::string("sell"), std::string("use")}) {
    SCOPED_TRACE(panel);
    NimblyPackageCountPanel* p = OpenPanel(w, panel);
    ASSERT_NE(p, nullptr);
    const std::string pad = panel + "/keypad/";
    auto count = [&] { return Text(panel + "/count/value"); };
    EXPECT_EQ(count(), "50/50") << "the count starts at the stack";
    EXPECT_FALSE(Shown(panel + "/keypad"));
    Click(panel + "/count");
    ASSERT_TRUE(Shown(panel + "/keypad"));
    // 50 -> 5 -> 4 by the undo key and minus; then 7 gives 47, 9 gives 479 capped at 50, undo 5.
    Click(pad + "cehui");
    Click(panel + "/minus");
    ASSERT_EQ(p->Total(), 4);
    struct Key {
      const char* key;
      int32_t total;
    } const keys[] = {{"7", 47}, {"9", 50}, {"cehui", 5}, {"cehui", 0}, {"0", 0}, {"3", 3}};
    for (const Key& s : keys) {
      Click(pad + s.key);
      EXPECT_EQ(p->Total(), s.total) << s.key;
      EXPECT_EQ(count(), std::to_string(s.total) + "/50") << s.key;
    }
    if (panel == "sell") {
      EXPECT_EQ(Text("sell/totalPrice"), "21") << "price 7 times 3";
    }
    EXPECT_EQ(Text(panel + "/name"), NimblyDropHelper::NimblyDropTitle(w->currentItem->itemId));
    // Any other key only closes the keypad.
    Click(pad + "close");
    EXPECT_FALSE(Shown(panel + "/keypad"));
    EXPECT_EQ(p->Total(), 3);
    // Hidden, the panel's keys lose their handlers.
    p->NimblyHide();
    EXPECT_FALSE(Active(p));
    for (const char* key : {"0", "5", "cehui", "close"}) {
      auto* wrapper = ui->Find(Path(pad + key))->GetComponent<OnClickWrapper>();
      ASSERT_NE(wrapper, nullptr) << key;
      EXPECT_FALSE(wrapper->onClick) << key;
    }
  }
}

TEST_F(PackageKeypad, MinusPlusAndMaximumStayWithinZeroAndTheStack) {
  W* w = OpenBag(2);
  ASSERT_NE(w, nullptr);
  NimblyPackageCountPanel* p = OpenPanel(w, "sell");
  ASSERT_NE(p, nullptr);
  struct Press {
    const char* click;
    int32_t total;
  } const presses[] = {{"plus", 2}, {"max", 2}, {"minus", 1}, {"minus", 0}, {"minus", 0}, {"plus", 1}, {"max", 2}};
  for (const Press& s : presses) {
    Click(std::string("sell/") + s.click);
    EXPECT_EQ(p->Total(), s.total) << s.click;
    EXPECT_EQ(Text("sell/count/value"), std::to_string(s.total) + "/2") << s.click;
    EXPECT_EQ(Text("sell/totalPrice"), std::to_string(7 * s.total)) << s.click;
  }
}

}  // namespace

namespace {

TEST_F(PackageKeypad, AStackOfZeroOrBelowIsNotListedAndAPanelBoundToItCountsZeroAndSendsNothing) {
  W* w = OpenWith({Item("item_2", 1, 3, 7), Item("item_3", 2, 0), Item("item_4", 1, -3, 7)});
  ASSERT_NE(w, nullptr);
  for (const char* id : {"item_3", "item_4"})
    EXPECT_TRUE(std::none_of(w->currentItems.begin(), w->currentItems.end(), [&](const auto& i) { return i->itemId == id; }))
        << id;
  // A panel bound to such a stack all the same (a listing the cache has not yet merged).
  for (int32_t count : {0, -3}) {
    for (const std::string& panel : {std::string("sell"), std::string("use")}) {
      SCOPED_TRACE(panel + " " + std::to_string(count));
      NimblyPackageCountPanel* p = panel == "sell" ? static_cast<NimblyPackageCountPanel*>(w->sellProp.get())
                                                   : static_cast<NimblyPackageCountPanel*>(w->useProp.get());
      Select(w, "item_2");
      w->currentItem->count = count;
      if (panel == "sell") w->sellProp->NimblyBindValue(w->currentItem);
      else w->useProp->NimblyBindValue(w->currentItem);
      ASSERT_TRUE(Active(p));
      EXPECT_EQ(Text(panel + "/count/value"), "0/0");
      for (const char* click : {"plus", "max", "minus"}) {
        Click(panel + "/" + click);
        EXPECT_EQ(p->Total(), 0) << click;
      }
      Click(panel + "/count");
      Click(panel + "/keypad/7");
      EXPECT_EQ(p->Total(), 0) << "capped at the stack";
      Click(panel + "/keypad/close");
      Click(panel + (panel == "sell" ? "/confirmSell" : "/confirmBatchUse"));
      p->NimblyHide();
      w->currentItem->count = 3;
    }
  }
  Step(10);
  EXPECT_EQ(server.Sent("sellItem") + server.Sent("useItem"), 0u);
}

}  // namespace
