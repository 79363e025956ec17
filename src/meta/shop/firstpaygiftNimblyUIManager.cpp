/*
 * Shows the one-time gift for a first payment and drives its single button, which leads to the
 * recharge window or claims the gift depending on ReceivedStatus. Showing caches the item asset,
 * fetches the record into firstPayGiftResp, lists its rewards and sets the button from it.
 * NimblyInitOther has to collect the widgets before that, since the bind steps read them. After a
 * claim the record is fetched again, the button is redrawn from it and a popup lists the rewards.
 * Callbacks hold the window through a LiveRef and test it before touching it.
 */
#include "meta/shop/firstpaygiftNimblyUIManager.h"

#include <utility>
#include <vector>

#include "core/BoxedAction.h"
#include "core/SysDelegate.h"
#include "meta/shop/OrangeRewardFrames.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CardRequests.h"
#include "records/Payment.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

namespace {

using W = firstpaygiftNimblyUIManager;
using widget_steps::SetShown;
using widget_steps::SetText;

// A reward whose item name starts with this names a general: "soul_abc" gives the wuJiangName
// "abc".
constexpr const char* kSoulPrefix = "soul_";

}  // namespace

void firstpaygiftNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& firstpaygiftNimblyUIManager::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnPayBtnNimblyClick)
                                      .NIMBLY_ON(W, OnShowSkillBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void firstpaygiftNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  btnLable = lists->At<plat::ui::Label>("labels", 0);
  fx = lists->At<UI3DFX>("effects", 0);
  rewardFx = lists->At<UI3DFX>("effects", 1);
  gridFirstPay = lists->At<plat::ui::Grid>("grids", 0);
  btnGetFirstPay = lists->ObjectAt("objects", 0);
  scrollObj = lists->ObjectAt("objects", 1);
  showSkillBtn = lists->ObjectAt("objects", 2);
  if (plat::SceneObject* s = scrollObj.get()) {
    // Reuses a reward list already on the object or adds one; the list gets the window's grid only
    // when the layout has one.
    receiveList = s->GetOrAddComponent<shop::OrangeFramedRewardList>();
    if (gridFirstPay) receiveList->grid = gridFirstPay;
  }
}

void firstpaygiftNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  if (pars && !pars->empty()) {
    onUpdate = BoxedAction::From((*pars)[0]);
    // Only a list of exactly two parameters sets the flag, and only a boolean true in second place
    // hides the preview: (refresh, true) gives false, while (refresh, false) or a second value
    // that is no boolean gives true. With one parameter the flag keeps its value.
    if (pars->size() == 2) bShowSkillBtn = !((*pars)[1].IsBool() && (*pars)[1].AsBool());
  }
  // Shared so that copies of the lambda below hold one callback. It runs even when the window has
  // gone meanwhile, so whoever opened the window still gets an answer.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  auto cached = [self, done] {
    if (W* w = self.get()) w->NimblyInitFirstPayGift();
    if (*done) (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached, {NimblyReceivedItemView::kItemAsset});
  else
    cached();
}

void firstpaygiftNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  for (UI3DFX* f : {fx.get(), rewardFx.get()})
    if (f) f->Play(nullptr);
  // Found by its path and not through showSkillBtn, so the preview is hidden even if the widget
  // list had no entry for it.
  if (!bShowSkillBtn)
    if (plat::SceneObject* b = sceneObject()->Find(kPreviewPath)) b->SetActive(false);
}

void firstpaygiftNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

// The two bind steps run straight after the request and draw whatever firstPayGiftResp holds by
// then, so they count on the record being delivered during the call. A null reply clears the
// record, which gives an empty list and a disabled button.
void firstpaygiftNimblyUIManager::NimblyInitFirstPayGift() {
  plat::LiveRef<W> self(this);
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance())
    h->NimblyFirstPayGift(
        [self](std::shared_ptr<NimblyFirstPayGiftResp> r) {
          if (W* w = self.get()) w->firstPayGiftResp = std::move(r);
        },
        nullptr);
  NimblyBindValue();
  NimblyLoadFirstPayGift();
}

void firstpaygiftNimblyUIManager::NimblyBindValue() {
  // Cleared first, so that binding a record without a general does not keep the name of an earlier
  // one.
  wuJiangName.clear();
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;
  if (firstPayGiftResp)
    for (const auto& r : firstPayGiftResp->rewardItemList)
      if (r) rewards.push_back(r);
  // The first match wins: with "money_gold", "soul_a" and "soul_b" the name becomes "a".
  for (const auto& r : rewards)
    if (r->itemName.starts_with(kSoulPrefix)) {
      wuJiangName = r->itemName.substr(std::string(kSoulPrefix).size());
      break;
    }
  // A reward named exactly "soul_" leaves the name empty and hides the preview, just as having no
  // such reward does.
  SetShown(showSkillBtn.get(), !wuJiangName.empty() && bShowSkillBtn);
  NimblyReceivedItemScrollList* list = receiveList.get();
  if (!list) return;
  list->UpdateList(rewards, 0, false);  // the orange list frames every row it binds
  list->Reposition();
}

void firstpaygiftNimblyUIManager::NimblyLoadFirstPayGift() {
  if (!firstPayGiftResp) {
    // Nothing cached: nothing to pay for or claim.
    NimblyButtonHelper::NimblySetButtonEnabledOrangeExt(btnGetFirstPay.get(), false);
    return;
  }
  switch (firstPayGiftResp->ReceivedStatus) {
    case kNotPaid:
      SetText(btnLable, SysDelegate::Localised("firstpaygift_goPay"));
      NimblyButtonHelper::NimblySetButtonEnabledOrangeExt(btnGetFirstPay.get(), true);
      break;
    case kClaimable:
    case kClaimed:
      SetText(btnLable, SysDelegate::Localised("firstpaygift_gain"));
      // Both states share the caption; only the claimable one can be clicked.
      NimblyButtonHelper::NimblySetButtonEnabledOrangeExt(btnGetFirstPay.get(), firstPayGiftResp->ReceivedStatus == kClaimable);
      break;
    default: break;  // a state the window does not know leaves the button as it is
  }
}

void firstpaygiftNimblyUIManager::OnPayBtnNimblyClick(plat::SceneObject*) {
  // Without a record the status is -1, which matches no known state, so the click does nothing.
  const int32_t status = firstPayGiftResp ? firstPayGiftResp->ReceivedStatus : -1;
  if (status == kNotPaid) {
    NimblyChangeWindow(sceneObject(), "ui_win_pay", std::nullopt, false, nullptr);
    return;
  }
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (status != kClaimable || !h) return;
  // Taken before the request, so that the popup receives the generals' names as they were before
  // the claim.
  const std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<W> self(this);
  h->NimblyGetFirstPayGift(
      [self, names](std::shared_ptr<NimblyRewardFirstPayGiftResp> resp) {
        W* w = self.get();
        // A refused or empty reply leaves the record, the button and the opener's view as they
        // were.
        if (!w || !resp || !resp->status) return;
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValueWithOutOther();
        if (w->onUpdate) w->onUpdate();
        // Fetched again before the button is redrawn, so that the button follows the status held
        // after the claim.
        if (NimblyHttpWrapper* holder = NimblyHttpWrapper::instance())
          holder->NimblyFirstPayGift(
              [self](std::shared_ptr<NimblyFirstPayGiftResp> r) {
                // Unlike the first load, a null reply keeps the old record here, so its rewards
                // can still be listed in the popup.
                if (W* x = self.get(); x && r) x->firstPayGiftResp = std::move(r);
              },
              nullptr);
        w->NimblyLoadFirstPayGift();
        const auto rewards = w->firstPayGiftResp ? w->firstPayGiftResp->rewardItemList
                                                 : std::vector<std::shared_ptr<NimblyRewardItem>>();
        NimblyReceivedItemView::ShowReceivedItemView(
            w->sceneObject(), w->viewObj.get(), rewards, names,
            [self](plat::SceneObject* view) {
              // The popup's object is remembered and passed back in on a later call.
              if (W* x = self.get(); x && view) x->viewObj = view;
            },
            true);
      },
      nullptr);
}

void firstpaygiftNimblyUIManager::OnShowSkillBtnNimblyClick(plat::SceneObject*) {
  if (wuJiangName.empty()) return;
  NimblyChangeWindow(sceneObject(), "ui_win_showskill", plat::ValueArray{plat::Value(wuJiangName)}, false, nullptr);
}

void firstpaygiftNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
