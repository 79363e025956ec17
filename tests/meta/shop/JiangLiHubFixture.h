#pragma once
// The reward hub over the main window on the real start-up against the sample server (the shop's
// fixture), with the sample server's timed activity gifts (RewardHubContent) in the main sync, and a
// stand-in panel for the entries whose panels are built elsewhere.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RewardHubContent.h"
#include "ShopFixture.h"
#include "hub/giftcodeNimblyUIManager.h"
#include "meta/shop/jiangliNimblyUIManager.h"
#include "net/NimblyPayCache.h"
#include "ui/NimblyJiangLiUIBase.h"


// A panel standing in for those of entries built elsewhere: the gift-code asset, its loads counted.
class ProbePanel : public NimblyJiangLiUIBase<ProbePanel> {
 public:
  static inline int loads = 0;
  void NimblyLoadValue() override {
    NimblyJiangLiUIBase::NimblyLoadValue();
    ++loads;
  }
  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, Update update, CacheObj cacheObj) {
    ShowPanel(parent, obj, giftcodeNimblyUIManager::kAssetName, std::move(update), std::move(cacheObj));
  }
};

class JiangLiHubTest : public ShopTest {
 protected:
  using Hub = jiangliNimblyUIManager;

  void SetUp() override {
    ShopTest::SetUp();
    ProbePanel::loads = 0;
    saved = JiangLiPanels::Table();
    gifts.Register(game);
    adjust = [this, shop = adjust](NimblyMainPBRespExt& r) {
      if (shop) shop(r);
      gifts.ShapeMainSync(r);
    };
  }
  void TearDown() override {
    JiangLiPanels::Table() = saved;
    ShopTest::TearDown();
  }

  // The main window with the caches quiet, the rules' records set so that only the always-listed
  // entries, 7 (by the flag) and 0 (by the first-payment record) depend on the test; with
  // keepGifts the timed activity records of the sample server stay.
  bool Main(bool giftCode, std::optional<int32_t> firstPay, bool keepGifts = false) {
    if (!OpenMain()) return false;
    Quiet();
    NimblyHttpWrapper* h = Holder();
    auto& c = h->payCache;
    h->NimblyShowGiftCode = giftCode;
    c.firstPayGift = nullptr;
    if (firstPay) {
      c.firstPayGift = std::make_shared<NimblyFirstPayGiftResp>();
      c.firstPayGift->ReceivedStatus = *firstPay;
    }
    if (keepGifts) return true;
    c.payGiftResp = nullptr;
    c.lookForGiftResp = nullptr;
    c.payDayGiftResp = nullptr;
    c.caiShenResp = nullptr;
    c.fightRewardResp = nullptr;
    c.huntSoulGiftResp = nullptr;
    c.callOutGiftResp = nullptr;
    return true;
  }
  // The hub from the main window's reward button; true once current and idle.
  bool OpenHub() {
    ::mainNimblyUIManager* m = ShopTest::Main();
    if (!m) return false;
    m->Invoke(nullptr, "OnJiangLiNimblyClick");
    return StepUntil([this] { return Current() == Hub::kWindowName && Settled(); });
  }
  Hub* HubWin() const { return Window<Hub>(); }
  // The listed ids, in row order.
  std::vector<int32_t> Listed() const { return HubWin() ? HubWin()->tabIds : std::vector<int32_t>{}; }
  // The row of id among those in use; scrolled into view first when asked.
  NimblyJiangLiItemProp* Row(int32_t id, bool scroll = true) const {
    NimblyJiangLiList* l = HubWin() ? HubWin()->jiangLiList.get() : nullptr;
    if (l && scroll && !l->NimblyFindObjOfVal(id)) l->NimblyDoBeforeChecked(id);
    plat::SceneObject* o = l ? l->NimblyFindObjOfVal(id) : nullptr;
    return o ? o->GetComponent<NimblyJiangLiItemProp>() : nullptr;
  }
  bool Hint(int32_t id) const {
    NimblyJiangLiItemProp* r = Row(id);
    return r && r->hint && r->hint->activeSelf();
  }
  // The ids of the rows showing their check mark.
  std::vector<int32_t> Checked() const {
    std::vector<int32_t> out;
    for (int32_t id : Listed())
      if (NimblyJiangLiItemProp* r = Row(id, false); r && r->checkObj && r->checkObj->activeSelf()) out.push_back(id);
    return out;
  }
  plat::SceneObject* Shown() const { return HubWin() ? HubWin()->currentObj.get() : nullptr; }
  // The panel objects of this class under the panel area.
  template <class T>
  std::vector<T*> PanelsOf() const {
    std::vector<T*> out;
    plat::SceneObject* area = HubWin() ? HubWin()->window.get() : nullptr;
    for (size_t i = 0; area && i < area->childCount(); ++i)
      if (T* p = area->GetChild(i)->GetComponent<T>()) out.push_back(p);
    return out;
  }
  bool Select(int32_t id) {
    HubWin()->NimblyOnJiangLiItemNimblyClick(id);
    return StepUntil([this] { return Settled(); });
  }
  // Waits until the shown panel carries T.
  template <class T>
  bool ShowsPanel() {
    return StepUntil([this] { return Shown() && Shown()->activeSelf() && Shown()->GetComponent<T>(); });
  }

  std::map<int32_t, JiangLiPanels::Show> saved;
  sample::RewardHubContent gifts;
};

