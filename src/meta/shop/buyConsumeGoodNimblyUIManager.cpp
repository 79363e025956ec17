/*
 * Sells one consumable by count, with two sources for the offer and two ends for the purchase.
 * Opening resets the state, reads the parameters and draws; in the trader's mode item, price and
 * limit come from the script table, otherwise from the system info's list. The count handlers
 * change `buyCount` and redraw through `DrawCount`. Buying passes the gold check and a
 * confirmation, then either goes back and hands the count to the script or sends the request and
 * shows the goods received. Callbacks that may outlive the window hold a `LiveRef` and give up
 * once it is gone.
 */
#include "meta/shop/buyConsumeGoodNimblyUIManager.h"

#include <algorithm>
#include <limits>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "meta/shop/BuyCountSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using buy_count::L;
using widget_steps::SetShown;
using widget_steps::SetText;
using W = buyConsumeGoodNimblyUIManager;

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

// The total price, held within the gold counter's range.
int32_t Total(int32_t count, int32_t price) {
  // The product is taken in 64 bits and then clamped: 2,000,000 units at 2,000 make 4,000,000,000,
  // which comes back as 2,147,483,647 and not as a wrapped negative price.
  const int64_t t = static_cast<int64_t>(count) * price;
  return static_cast<int32_t>(std::clamp<int64_t>(t, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A value that does not box a script handle gives a default handle, so callers have to test
// `IsTable` before they read keys from it.
plat::lua::Handle ScriptValueOf(const plat::Value& v) {
  auto boxed = std::dynamic_pointer_cast<plat::lua::HandleValue>(v.AsObject());
  return boxed ? boxed->handle : plat::lua::Handle();
}

}  // namespace

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("buyConsumeGoodNimblyUIManager"); }

// The table is built once, on the first call, from the base class's handlers plus these.
// `onBuyCountNimblyClick` is also wired by hand in `NimblyInitOther`, for clicks on the count
// label.
const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnBuyBtnNimblyClick)
                                      .NIMBLY_ON(W, OnAddNimblyClick)
                                      .NIMBLY_ON(W, OnReduceNimblyClick)
                                      .NIMBLY_ON(W, OnMaxNumNimblyClick)
                                      .NIMBLY_ON(W, onBuyCountNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  priceLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  countLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  totalPriceLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  itemName = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  inputNumGO = plat::ui::ObjectAt(o, "objects", 0);
  buyBtn = plat::ui::ObjectAt(o, "objects", 1);
  logo = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  bgFarme = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  // Emptied first so that a second run would not list the pad's buttons twice.
  inputBtns.clear();
  if (plat::SceneObject* pad = inputNumGO.get())
    for (plat::ui::Button* b : pad->GetComponentsInChildren<plat::ui::Button>(true)) inputBtns.emplace_back(b);
  // The count label opens the pad.
  if (plat::ui::Label* l = countLabel.get()) {
    plat::LiveRef<W> self(this);
    l->sceneObject()->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (W* w = self.get()) w->onBuyCountNimblyClick(sender);
    };
  }
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // No state kept between openings.
  bWanderTrader = false;
  // The callbacks of the last opening are dropped before the parameters are read; otherwise a
  // purchase could run the action of an earlier opener.
  BackFunc = nullptr;
  onUpdate = nullptr;
  consumeGood.clear();
  price = max = 0;
  // The number of parameters alone picks the mode: exactly one means the trader's table, two or
  // more mean the after-purchase action followed by the item name. An ordinary opener that passes
  // only its action would therefore be read as the trader.
  if (pars && pars->size() == 1) {
    bWanderTrader = true;
    ReadTraderTable((*pars)[0]);
  } else if (pars && !pars->empty()) {
    onUpdate = BoxedAction::From((*pars)[0]);
    if (pars->size() > 1 && (*pars)[1].IsText()) consumeGood = (*pars)[1].AsText();
  }
  // Has to follow the parameter reading, since it draws from `consumeGood`, `bWanderTrader` and,
  // for the trader, `canBuy_`.
  NimblyInitValue();
  onFinished();
}

// Reads all four keys before it judges, so that one warning names everything that is wrong. A
// value that is no table counts as lacking every key.
void W::ReadTraderTable(const plat::Value& v) {
  const plat::lua::Handle table = ScriptValueOf(v);
  std::vector<std::string> missing;
  auto text = [&](const char* key, std::string& out) {
    if (!table.IsTable() || !table.Get(key).To(out)) missing.emplace_back(key);
  };
  auto number = [&](const char* key, int32_t& out) {
    if (!table.IsTable() || !table.Get(key).To(out)) missing.emplace_back(key);
  };
  text("itemname", consumeGood);
  number("maxnum", max);
  number("price", price);
  const plat::lua::Handle fn = table.IsTable() ? table.Get("func") : plat::lua::Handle();
  if (fn.IsFunction())
    BackFunc = plat::lua::Callable<void(int32_t)>(fn);
  else
    missing.emplace_back("func");
  // One missing or mistyped key is enough to refuse the sale; the fields that were read keep their
  // values, but the item is not drawn and the buy button is disabled.
  canBuy_ = missing.empty();
  if (!canBuy_) {
    std::string keys;
    for (const std::string& k : missing) keys += (keys.empty() ? "" : ", ") + k;
    plat::EngineLog::Warning("buyConsumeGood: the trader's table lacks or mistypes " + keys + "; the dialog is disabled");
  }
}

// Settles what is on offer, then resets the count to 1 and draws. In the ordinary mode `canBuy_`
// is decided here by the search; in the trader's mode it stands as `ReadTraderTable` left it.
void W::NimblyInitValue() {
  auto drawItem = [this](const std::string& id) {
    SetText(itemName, NimblyDropHelper::NimblyDropTitle(id));
    SetShown(logo ? logo->sceneObject() : nullptr, true);
    NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), id, true);
    NimblyStarHelper::NimblyBindItemFrame(bgFarme.get(), NimblyDropHelper::NimblyDropColor(id), false);
  };
  if (bWanderTrader) {
    if (canBuy_) drawItem(consumeGood);
  } else {
    std::shared_ptr<BuyConsumeGoodInfo> offer;
    NimblyHttpWrapper* h = Holder();
    if (h && h->NimblySysInfo())
      for (const auto& g : h->NimblySysInfo()->consumeGoodInfos)
        if (g && g->itemId == consumeGood) {
          // The first record with the item's name wins; null records are passed over.
          offer = g;
          break;
        }
    canBuy_ = offer != nullptr;
    if (offer) {
      max = offer->itemMaxBuyCount;
      price = offer->itemPrice;
      drawItem(offer->itemId);
    }
  }
  // Clears the name and hides the logo, so a dialog opened earlier for another item does not leave
  // that item on show.
  if (!canBuy_) {
    SetText(itemName, "");
    SetShown(logo ? logo->sceneObject() : nullptr, false);
  }
  NimblyButtonHelper::NimblySetButtonEnabledOrange(buyBtn.get(), canBuy_, false);
  buyCount = 1;
  SetText(priceLabel, std::to_string(price));
  SetText(countLabel, "1/" + std::to_string(max));
  SetText(totalPriceLabel, std::to_string(price));
  // The pad's action once per button, however often the window opens.
  if (!padBound_) {
    padBound_ = true;
    // The buttons' actions hold a copy of the button's name and a `LiveRef`, not the button or a
    // bare `this`, so a click after the window is gone does nothing.
    plat::LiveRef<W> self(this);
    for (const auto& ref : inputBtns)
      if (plat::ui::Button* b = ref.get())
        b->onClick.Add([self, name = b->sceneObject()->name()] {
          if (W* w = self.get()) w->OnInputNum(name);
        });
  }
}

void W::DrawCount() {
  SetText(countLabel, std::to_string(buyCount) + "/" + std::to_string(max));
  SetText(totalPriceLabel, std::to_string(Total(buyCount, price)));
}

// Stops at `max`, and still redraws there.
void W::OnAddNimblyClick(plat::SceneObject*) {
  if (buyCount < max) ++buyCount;
  DrawCount();
}

// Stops at 1. The pad can bring the count to 0; from there this button changes nothing and the add
// button leads back to 1.
void W::OnReduceNimblyClick(plat::SceneObject*) {
  if (buyCount >= 2) --buyCount;
  DrawCount();
}

void W::OnMaxNumNimblyClick(plat::SceneObject*) {
  buyCount = max;
  DrawCount();
}

void W::onBuyCountNimblyClick(plat::SceneObject*) { SetShown(inputNumGO.get(), true); }

// Digits are appended as in a calculator, starting from the count shown: with 1 shown and a `max`
// of 99, "5" gives 15 and "0" then gives 150, held at 99. "cehui" drops the last digit, 99 to 9 to
// 0. Any other button name hides the pad and leaves the count alone.
void W::OnInputNum(const std::string& name) {
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    // The typed number in 64 bits, so that a long entry cannot overflow before the clamp.
    const int64_t typed = static_cast<int64_t>(std::max(0, buyCount)) * 10 + (name[0] - '0');
    // A negative `max` is taken as 0, so typing cannot make the count negative.
    buyCount = static_cast<int32_t>(std::min<int64_t>(typed, std::max(0, max)));
  } else if (name == "cehui") {
    buyCount /= 10;
  } else {
    SetShown(inputNumGO.get(), false);
    return;
  }
  DrawCount();
}

void W::OnBuyBtnNimblyClick(plat::SceneObject*) {
  // The pad can leave the count at 0, for instance when the last digit is removed before a new one
  // is typed; such a count is not bought.
  if (buyCount <= 0 || !canBuy_) return;
  const int32_t cost = Total(buyCount, price);
  NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
  if (bar && !bar->CheckGold(cost)) return;
  plat::LiveRef<W> self(this);
  // Runs on the confirmation. The cost is fixed here by value, the same number that the gold check
  // and the alert use.
  auto sure = [self, cost] {
    W* w = self.get();
    if (!w) return;
    // The host's reason table knows every consumable as the sweep token.
    buy_count::ReportSpend(cost, "BuySaodangling");
    const int32_t count = w->buyCount;
    if (w->bWanderTrader) {
      if (!w->BackFunc) return;
      // Copied out of the window before it goes back, so that the call does not depend on the
      // window still existing when the return has finished.
      plat::lua::Callable<void(int32_t)> back = w->BackFunc;
      w->NimblyReturnBack(w->sceneObject(), [back, count] { back(count); });
      return;
    }
    NimblyHttpWrapper* h = Holder();
    if (!h) return;
    // Taken before the request goes out, so the popup gets the names as they were before the
    // purchase.
    std::vector<std::string> names = h->GetAllWuJiangNames();
    const std::string item = w->consumeGood;
    h->NimblyBuyConsumeGood(
        item, count,
        [self, item, count, names = std::move(names)](bool success) {
          W* x = self.get();
          // After a failed purchase nothing is shown or refreshed here.
          if (!x || !success) return;
          auto got = std::make_shared<NimblyRewardItem>();
          got->itemName = item;
          got->count = count;
          // The view handed back is kept in `viewObj` and passed in again at the next purchase.
          NimblyReceivedItemView::ShowReceivedItemView(
              x->sceneObject(), x->viewObj.get(), {got}, names,
              [self](plat::SceneObject* view) {
                if (W* y = self.get(); y && view) y->viewObj = view;
              },
              false);
          // The opener's action runs before the currency bar is refreshed, and both only after a
          // successful purchase.
          if (x->onUpdate) x->onUpdate();
          if (NimblyTopWindowContent* b = NimblyTopWindowContent::instance()) b->UpdateValue();
        },
        nullptr);
  };
  NimblyShowBuyCountAlertView(L("tip"),
                              StringFormatArgs(L("confirmbuyConsume"), buyCount, NimblyDropHelper::NimblyDropTitle(consumeGood)),
                              cost, L("cancel"), nullptr, L("sure"), sure, false, "ui_com_yuanbao");
}

void W::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

void W::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
