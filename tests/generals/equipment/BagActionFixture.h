#pragma once
// The bag window's item actions and horse page against the sample server's items content, whose
// bag, horse state and rules (tools/sample-server/ItemsContent.h) answer "useItem", "sellItem",
// "sureGiftHorse" and the horse bag's commands: a suite stocks the client's bag and the server's
// with the same items, opens the bag and drives it through its widgets.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BagFixture.h"
#include "net/NimblyFightSoulCache.h"
#include "generals/equipment/NimblyHorsePackageList.h"
#include "generals/equipment/NimblyPackageCountPanels.h"
#include "generals/equipment/PackageChooseRewardList.h"
#include "records/ArenaRequests.h"
#include "records/Generals.h"
#include "records/Horses.h"
#include "records/SessionCore.h"
#include "ui/NimblyReceivedItemView.h"

namespace bag_test {

using W = packageNimblyUIManager;
using Names = std::vector<std::pair<std::string, int32_t>>;

inline ItemPtr PickOne(const std::string& id, int32_t count, Names choices) {
  ItemPtr box = Item(id, 0, count);
  for (const auto& [name, n] : choices) {
    auto r = std::make_shared<NimblyRewardItem>();
    r->itemName = name;
    r->count = n;
    box->rewardItems.push_back(r);
  }
  return box;
}

// A horse and a stack of souls of a kind, as the horse listings carry them.
inline NimblyHorseBase Horse(int32_t id, const std::string& kind, int32_t star, int32_t level, bool awake = false) {
  NimblyHorseBase h;
  h.horseId = id;
  h.horseName = kind;
  h.star = star;
  h.level = level;
  h.isAwake = awake;
  return h;
}
inline NimblyHorseSoul Souls(const std::string& kind, int32_t count, int32_t need) {
  NimblyHorseSoul s;
  s.horseName = kind;
  s.count = count;
  s.needCount = need;
  return s;
}

class BagActionTest : public BagTest {
 protected:
  // The sample player in the game with the bag open on these items (the bag's commands answered
  // from the items content's own bag).
  W* OpenWith(const std::vector<ItemPtr>& bag) {
    BagTest::Enter(true);
    if (HasFatalFailure()) return nullptr;
    Stock(bag);
    return Open();
  }
  // Taps the grid cell of the item of that id.
  void Select(W* w, const std::string& id) {
    for (size_t k = 0; k < w->currentItems.size(); ++k)
      if (w->currentItems[k]->itemId == id) {
        TapCell(w, k);
        Step(4);
        ASSERT_EQ(w->currentItem->itemId, id);
        return;
      }
    FAIL() << "no cell of " << id;
  }
  // The fight souls held (none of them experience souls) and the player's VIP allowance.
  void SoulRoom(int32_t held, int32_t allowed) {
    auto& souls = Holder().fightSoulCache.soulItems;
    souls.clear();
    for (int32_t i = 0; i < held; ++i) {
      auto s = std::make_shared<FightSoulItem>();
      s->id = i + 1;
      s->type = 1;
      souls.push_back(s);
    }
    auto vip = std::make_shared<NimblyVIPLevelInfo>();
    vip->vip = Player().VipLevel;
    vip->vipFightSoulNum = allowed;
    Sys().vipLevelInfos = {vip};
  }
  // The rewards the reward popup shows, or nothing while it is closed.
  Names Popup(W* w) {
    Names out;
    plat::SceneObject* v = w->viewObj.get();
    auto* view = v && v->activeSelf() ? v->GetComponent<NimblyReceivedItemView>() : nullptr;
    if (!view || !view->itemList || !view->itemList->NimblyData()) return out;
    for (const auto& r : *view->itemList->NimblyData())
      if (r) out.emplace_back(r->itemName, r->count);
    return out;
  }
  static Names Rewards(const std::vector<std::shared_ptr<NimblyRewardItem>>& list) {
    Names out;
    for (const auto& r : list) out.emplace_back(r ? r->itemName : "(none)", r ? r->count : 0);
    return out;
  }
  std::shared_ptr<NimblyPackageUseItem> LastUse() {
    auto sent = Requests<NimblyPackageUseItem>("useItem");
    return sent.empty() ? nullptr : sent.back();
  }
  // Types a count on the use panel's keypad.
  void TypeUseCount(int32_t n) {
    Click("use/count");
    for (int i = 0; i < 4; ++i) Click("use/keypad/cehui");
    for (char d : std::to_string(n)) Click(std::string("use/keypad/") + d);
    Click("use/keypad/close");
  }
  // A tap at the middle of the list's cell k (its object in data order).
  void TapListCell(const std::vector<plat::SceneObject*>& cells, size_t k) {
    ASSERT_LT(k, cells.size());
    auto at = ui->ScreenCentreOf(cells[k]);
    ASSERT_TRUE(at);
    ui->ClickAt(*at);
    Step(4);
  }
  // The rewards a reward list shows.
  template <class List>
  static Names Listed(const List* list) {
    if (!list || !list->NimblyData()) return Names();
    return Rewards(*list->NimblyData());
  }
  static bool Active(const plat::Component* c) { return c && c->sceneObject()->activeSelf(); }
  static bool Active(const plat::LiveRef<plat::SceneObject>& o) { return o && o->activeSelf(); }
};

}  // namespace bag_test
