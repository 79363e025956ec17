/*
 * Runs a gift panel with reward cells, a countdown and a button that takes the gift's text to the
 * chat. The response in myResp drives all of it: loading binds it, or requests it when none is
 * held, and binding fills the cells and texts and restarts the countdown. The gift counts as
 * running only while a response is held and its timesup is true; both the shown state and the
 * button follow that test.
 */
#include "meta/shop/CallOutGiftNimblyUIManager.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "meta/shop/GiftCountdown.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/WidgetLists.h"
#include "social/chat/NimblyChatWindow.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;
using C = CallOutGiftNimblyUIManager;

void C::SetUp() {
  NimblyJiangLiUIBase::SetUp();
  plat::SceneObject* o = sceneObject();
  for (size_t i = 0; i < rewards.size(); ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i)) rewards[i] = c->GetOrAddComponent<NimblyPayGiftItemRewardProp>();
  timeObj = plat::ui::ObjectAt(o, "objects", 4);
  endObj = plat::ui::ObjectAt(o, "objects", 5);
  lbBtn = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  leaveDayLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  leaveTimeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  ruleLabel = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  contentLabel = plat::ui::At<plat::ui::Label>(o, "labels", 4);
  btnLingqu = plat::ui::At<plat::ui::Button>(o, "buttons", 0);
  lingquBtn = plat::ui::ObjectAt(o, "clicks", 0);
  // The click handler is stored on another object, so it checks a live reference instead of
  // relying on this panel still being there.
  plat::LiveRef<C> self(this);
  if (plat::SceneObject* b = lingquBtn.get())
    b->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (C* p = self.get()) p->OnGoBtnNimblyClick(sender);
    };
}

void C::NimblyLoadValue() {
  NimblyJiangLiUIBase::NimblyLoadValue();
  // A response already held is bound directly, without a new request.
  if (myResp) return NimblyBindPayGift();
  NimblyInitPayGift();
}

void C::NimblyInitPayGift() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  h->NimblyInitCallOutGift(StoreAndBind(this, &C::myResp, &C::NimblyBindPayGift), nullptr);
  if (myResp && myResp->timesup) h->NimblyRefreshCallOutGift(StoreAndBind(this, &C::myResp, &C::NimblyBindPayGift, true), nullptr);
}

// Also works without a response: the cells are bound to an empty list, the texts are cleared and
// the ended state is shown instead of the time.
void C::NimblyBindPayGift() {
  static const std::vector<std::shared_ptr<NimblyRewardItem>> kNone;
  NimblyPayGiftItemRewardProp::BindCells(rewards, myResp ? myResp->rewardItemList : kNone, false);
  SetText(ruleLabel, myResp ? myResp->ruleContent : std::string());
  SetText(contentLabel, myResp ? myResp->content : std::string());
  NimblyLoadCallOutGift();
  const bool running = myResp && myResp->timesup;
  SetShown(timeObj.get(), running);
  SetShown(endObj.get(), !running);
  // One countdown per panel, however often it is bound.
  StopRoutine(kShowTimeTask);
  StartRoutine(kShowTimeTask, ShowTime());
}

// Disables the button when there is no response, when timesup is false or when status is 2. In
// other cases it leaves the button as it is and does not enable it.
void C::NimblyLoadCallOutGift() {
  if (!myResp || !myResp->timesup || myResp->status == 2)
    if (plat::ui::Button* b = btnLingqu.get()) NimblyButtonHelper::NimblySetButtonEnabledYellow(b, false, false);
}

plat::Routine C::ShowTime() {
  plat::LiveRef<C> self(this);
  return RunGiftCountdown({
      [self]() -> const int64_t* {
        C* p = self.get();
        return p && p->myResp ? &p->myResp->reminTime : nullptr;
      },
      ShownOf(this),
      DrawClock(leaveDayLabel, leaveTimeLabel),
      EndedOf(this),
      [self] {
        C* p = self.get();
        NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
        if (!p || !h) return;
        // The reply updates the cells and the button directly. Going through NimblyBindPayGift
        // would stop and restart the countdown task that this step belongs to.
        h->NimblyInitCallOutGift(
            [self](std::shared_ptr<NimblyCallOutGiftResp> r) {
              C* q = self.get();
              if (!q) return;
              // A null reply is stored too; from then on a tap shows the "huodongjieshu" toast.
              q->myResp = std::move(r);
              static const std::vector<std::shared_ptr<NimblyRewardItem>> kNone;
              NimblyPayGiftItemRewardProp::BindCells(q->rewards, q->myResp ? q->myResp->rewardItemList : kNone, false);
              q->NimblyLoadCallOutGift();
            },
            nullptr);
      },
  });
}

void C::OnGoBtnNimblyClick(plat::SceneObject*) {
  if (!myResp || !myResp->timesup) {
    if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(SysDelegate::Localised("huodongjieshu"), 2.0f, 0.5f);
    return;
  }
  UIController* c = UIController::instance();
  if (!c) return;
  // Copied, because the callback below may run when the panel and its response no longer exist.
  const std::string content = myResp->content;
  // The chat call sits in the callback handed to ReturnBack, so it is tied to leaving the current
  // window rather than made straight away.
  c->ReturnBack(c->CurrentWindowObject(), [content] {
    if (NimblyChatWindow* chat = NimblyChatWindow::instance()) chat->NimblyCall(1, content);
  });
  NimblyLoadCallOutGift();
}
