/*
 * Shows the cached player record in the bar's labels and turns clicks and failed spending checks
 * into purchase windows. A change message or a purchase window's callback leads to UpdateValue,
 * which compares each label's present text with the record and either sets the new number or
 * starts a counting routine. The label text thus serves as the memory of the last value, and the
 * colour wrapping and its parsing must agree. Show starts a separate routine that rewrites the
 * power text while power is below its maximum, and Hide stops it. Callbacks that can outlive the
 * bar hold a live reference or look up the instance when called.
 */
#include "ui/NimblyTopWindowContent.h"

#include <algorithm>
#include <charconv>

#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "core/UIDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "records/SessionCore.h"
#include "ui/BoxedAction.h"
#include "ui/OverlayDelegate.h"
#include "ui/UIController.h"
#include "ui/detail/OverlayWidgets.h"

using namespace overlay_detail;

namespace {

// Null both without a wrapper and without a player record. The pointer is borrowed from the
// wrapper, so routines fetch it again after a yield instead of keeping it.
const NimblyPlayerInfo* Player() {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  return holder && holder->playerInfo ? holder->playerInfo.get() : nullptr;
}

void MarkChanged(const plat::LiveRef<plat::ui::Label>& l) {
  if (l && UIDelegate::MarkChanged) UIDelegate::MarkChanged(l->sceneObject());
}

// The colour must be an 8-character code such as "[fff5c8]": ShownNumber cuts exactly 8 characters
// in front and the 3 of "[-]" behind.
std::string Wrap(const std::string& color, int64_t value) {
  return color.empty() ? std::to_string(value) : color + std::to_string(value) + "[-]";
}

}  // namespace

const std::vector<std::string>& NimblyTopWindowContent::windows() {
  static const std::vector<std::string> names{"ui_win_buypower", "ui_win_buysilver", "ui_win_pay"};
  return names;
}

void NimblyTopWindowContent::AfterAwake() {
  plat::SceneObject* o = sceneObject();
  silver = At<plat::ui::Label>(o, "labels", 0);
  gold = At<plat::ui::Label>(o, "labels", 1);
  power = At<plat::ui::Label>(o, "labels", 2);
  maxPower = At<plat::ui::Label>(o, "labels", 3);
  symbol = At<plat::ui::Label>(o, "labels", 4);
  onAddSilverNimblyClick = ObjectAt(o, "clicks", 0);
  onAddGoldNimblyClick = ObjectAt(o, "clicks", 1);
  onAddPowerNimblyClick = ObjectAt(o, "clicks", 2);
  panel = At<plat::ui::Panel>(o, "panels", 0);
  payBtn = o->Find(kPayBtnPath);
  if (auto* bus = MsgCenter::instance()) {
    plat::LiveRef<NimblyTopWindowContent> self(this);
    bus->Subscribe(MsgDef::Notify_PlayerInfoChanged,
                   MsgAction::Named(this, "PlayerInfoChanged", [self](const plat::Value& v) {
                     if (NimblyTopWindowContent* t = self.get()) t->PlayerInfoChanged(v);
                   }));
    subscribed_ = true;
  }
  // the logout reset empties the bar's hooks; each new bar points them here again (the bar is their
  // one filler)
  BindDelegates();
}

void NimblyTopWindowContent::OnDestroy() {
  if (!subscribed_) return;
  // The action passed here carries no function; it shares only owner and name with the subscribed
  // one, so both places must keep the same name.
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_PlayerInfoChanged, MsgAction::Named(this, "PlayerInfoChanged", nullptr));
  subscribed_ = false;
}

bool NimblyTopWindowContent::ActiveInScene() const { return sceneObject()->activeInHierarchy(); }

// ---- showing ----

void NimblyTopWindowContent::Init() {
  // The children are made active while the layer keeps the bar out of sight, so a later Show only
  // has to change the layer.
  SetLayerTree(sceneObject(), LayerManager::NoShow);
  for (plat::SceneObject* c : sceneObject()->children()) c->SetActive(true);
}

void NimblyTopWindowContent::Show(bool before3D, int32_t depth) {
  Show(before3D ? LayerManager::Before3DUILayer : LayerManager::After3DUILayer, depth);
  if (OverlayDelegate::Flag(OverlayDelegate::HideSubmit)) SetActive(payBtn.get(), false);
}

void NimblyTopWindowContent::Show(int32_t layer, int32_t depth) {
  SetLayerTree(sceneObject(), layer);
  if (UIDelegate::ResetAnchor) UIDelegate::ResetAnchor(sceneObject());
  // The panel sits one below the given depth and never below 0: depth 5 gives 4, while 1, 0 and
  // negative depths give 0.
  if (plat::ui::Panel* p = panel.get()) p->depth = depth < 1 ? 0 : depth - 1;
  UpdateValueWithOutOther();
  if (ActiveInScene()) {
    // one power routine per shown bar
    StopRoutine("powerAdd");
    StartRoutine("powerAdd", PowerAdd());
  }
}

void NimblyTopWindowContent::Hide() {
  // The callbacks last for one showing. Dropping them keeps a later UpdateValue from calling into
  // the window that bound them, so they must be bound again after a Hide.
  onUpdateOther = nullptr;
  onUpdateAnother = nullptr;
  SetLayerTree(sceneObject(), LayerManager::NoShow);
  if (ActiveInScene()) StopRoutine("powerAdd");
}

// ---- values ----

void NimblyTopWindowContent::BindValue() {
  // Fills the labels directly, without counting up. Without a player record the texts stay as they
  // are, but the buttons are still bound below.
  if (const NimblyPlayerInfo* p = Player()) {
    if (auto* l = silver.get()) l->SetText(std::to_string(p->silver));
    if (auto* l = gold.get()) l->SetText(std::to_string(p->gold));
    if (auto* l = maxPower.get()) l->SetText(std::to_string(p->maxPower));
    setPowerText();
  }
  plat::LiveRef<NimblyTopWindowContent> self(this);
  auto bind = [&self](const plat::LiveRef<plat::SceneObject>& btn,
                      void (NimblyTopWindowContent::*entry)(plat::SceneObject*)) {
    BindClick(btn.get(), [self, entry](plat::SceneObject* sender) {
      if (NimblyTopWindowContent* t = self.get()) (t->*entry)(sender);
    });
  };
  bind(onAddSilverNimblyClick, &NimblyTopWindowContent::AddSilver);
  bind(onAddGoldNimblyClick, &NimblyTopWindowContent::AddGold);
  bind(onAddPowerNimblyClick, &NimblyTopWindowContent::AddPower);
  MarkChanged(silver);
  MarkChanged(gold);
  MarkChanged(maxPower);
  MarkChanged(symbol);
}

// Each callback is copied to a local before the call, so one that replaces or clears its own
// member does not destroy the function being run.
void NimblyTopWindowContent::UpdateValue() {
  UpdateValueWithOutOther();
  // a callback may bind or clear the other
  if (Action a = onUpdateOther) a();
  if (Action a = onUpdateAnother) a();
}

int64_t NimblyTopWindowContent::ShownNumber(const plat::ui::Label* lb) {
  if (!lb) return 0;
  std::string_view t = lb->text();
  // For example "[fff5c8]85[-]" has 13 characters, so 2 are kept from position 8: "85". Fewer than
  // 11 characters cannot hold both the code and the closing mark.
  if (t.find('[') != std::string_view::npos) {
    if (t.size() < 11) return 0;
    t = t.substr(8, t.size() - 11);
  }
  int64_t v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole text must be a number: "12a", an empty text and a value too large for 64 bits all
  // give 0.
  return ec == std::errc() && end == t.data() + t.size() ? v : 0;
}

void NimblyTopWindowContent::Refresh(plat::ui::Label* lb, int64_t value) {
  if (!lb) return;
  // An empty label reads as 0, so its first positive value counts up from 0 when the bar is
  // active.
  if (ShownNumber(lb) < value && ActiveInScene())
    AddCount(lb, value);
  else
    lb->SetText(std::to_string(value));
}

void NimblyTopWindowContent::RefreshPower() {
  const NimblyPlayerInfo* p = Player();
  plat::ui::Label* lb = power.get();
  if (!p || !lb) return;
  const int64_t shown = ShownNumber(lb);
  if (shown < p->power && ActiveInScene()) {
    plat::LiveRef<NimblyTopWindowContent> self(this);
    // The counting colour is chosen from the power shown before the change, and setPowerText puts
    // the final colour at the end. With 90 shown, 130 new and a maximum of 100, the text counts up
    // uncoloured and turns to "[ffdf7f]" when it is done.
    AddCount(lb, p->power, shown > p->maxPower ? "[58E3FF]" : "", [self] {
      if (NimblyTopWindowContent* t = self.get()) t->setPowerText();
    });
  } else {
    setPowerText();
  }
}

void NimblyTopWindowContent::UpdateValueWithOutOther() {
  const NimblyPlayerInfo* p = Player();
  // Without a record the labels keep their last texts instead of falling to 0.
  if (!p) return;
  Refresh(silver.get(), p->silver);
  Refresh(gold.get(), p->gold);
  RefreshPower();
  Refresh(maxPower.get(), p->maxPower);
}

void NimblyTopWindowContent::UpdateGold() {
  if (const NimblyPlayerInfo* p = Player()) Refresh(gold.get(), p->gold);
}

void NimblyTopWindowContent::setPowerText() {
  const NimblyPlayerInfo* p = Player();
  plat::ui::Label* lb = power.get();
  if (!p || !lb) return;
  // Only power above the maximum takes the first colour: 101 of 100 does, 100 of 100 does not.
  lb->SetText(Wrap(p->power > p->maxPower ? "[ffdf7f]" : "[fff5c8]", p->power));
}

void NimblyTopWindowContent::AddCount(plat::ui::Label* lb, int64_t finalCount, const std::string& color,
                                      Action onFinished) {
  if (!lb) return;
  // Started without a name, so the counts of several labels run side by side, and stopping
  // "powerAdd" does not touch them.
  StartRoutine(Count(plat::LiveRef<plat::ui::Label>(lb), finalCount, color, std::move(onFinished)));
}

plat::Routine NimblyTopWindowContent::Count(plat::LiveRef<plat::ui::Label> lb, int64_t finalCount, std::string color,
                                            Action onFinished) {
  plat::Clock& clock = plat::Engine::Current().clock();
  const double start = clock.realtimeD();
  constexpr double kDuration = 1.0;
  // Read once, before the first write, because the routine then overwrites the text it parses.
  const int64_t from = ShownNumber(lb.get());
  for (;;) {
    const double elapsed = clock.realtimeD() - start;
    if (elapsed >= kDuration) break;
    const double f = std::clamp(elapsed / kDuration, 0.0, 1.0);
    // Linear and cut to a whole number: from 200 to 260, a quarter of a second in, it shows 215.
    int64_t v = static_cast<int64_t>(static_cast<double>(from) + (static_cast<double>(finalCount - from)) * f);
    v = std::max(v, from);
    // The label may have been destroyed since the last frame; the routine then ends without
    // calling onFinished.
    if (!lb) co_return;
    lb->SetText(Wrap(color, v));
    co_yield plat::NextFrame();
  }
  if (!lb) co_return;
  // The loop ends before writing the full value, so the exact target is set here.
  lb->SetText(Wrap(color, finalCount));
  if (onFinished) onFinished();
}

plat::Routine NimblyTopWindowContent::PowerAdd() {
  for (;;) {
    const NimblyPlayerInfo* p = Player();
    // Ends once power is full or the record is gone; the next Show in an active scene starts the
    // routine again.
    if (!p || p->power >= p->maxPower) co_return;
    NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
    // only the seconds part of the time left (0 to 59), as the countdown adds the point
    const int64_t seconds = holder ? (holder->NextPowerTime() / 1000) % 60 : 0;
    // With 125000 milliseconds left, 125 seconds modulo 60 gives a wait of 5 seconds. A negative
    // remainder waits 0.
    co_yield plat::WaitSeconds(static_cast<double>(seconds < 0 ? 0 : seconds));
    // Reads the record afresh, as it may have changed during the wait.
    setPowerText();
  }
}

// ---- purchases ----

std::string NimblyTopWindowContent::CurrentWindowName() {
  UIController* c = UIController::instance();
  return c ? c->currentWindow : std::string();
}

void NimblyTopWindowContent::OpenPurchase(const std::string& name, Open how) {
  UIController* c = UIController::instance();
  if (!c) return;
  plat::LiveRef<NimblyTopWindowContent> self(this);
  // The window receives the bar's refresh as a boxed action; the live reference makes a call after
  // the bar's destruction do nothing.
  UIController::Pars pars = plat::ValueArray{BoxedAction::Make([self] {
    if (NimblyTopWindowContent* t = self.get()) t->UpdateValue();
  })};
  plat::SceneObject* from = c->CurrentWindowObject();
  switch (how) {
    case Open::OthersHide:
      c->ShowWindowWithOthersHide(from, name, std::move(pars), true, nullptr);
      break;
    case Open::Over:
      c->ShowWindow(from, name, std::move(pars), true, nullptr);
      break;
    case Open::Change:
      c->ChangeWindow(from, name, std::move(pars), true, nullptr);
      break;
  }
}

namespace {
bool OverPurchaseWindow(const std::string& current) {
  const auto& w = NimblyTopWindowContent::windows();
  return std::find(w.begin(), w.end(), current) != w.end();
}
}  // namespace

void NimblyTopWindowContent::AddSilver(plat::SceneObject*) {
  if (OverPurchaseWindow(CurrentWindowName())) return;
  // An unset hook lets the purchase go on; a set one can refuse it by answering false.
  if (OverlayDelegate::CheckAddSilver && !OverlayDelegate::CheckAddSilver()) return;
  OpenPurchase(OverlayDelegate::Flag(OverlayDelegate::HideSubmit) ? "ui_win_buysilverAudit" : "ui_win_buysilver",
               Open::OthersHide);
}

void NimblyTopWindowContent::AddPower(plat::SceneObject*) {
  if (OverPurchaseWindow(CurrentWindowName())) return;
  OpenPurchase(OverlayDelegate::Flag(OverlayDelegate::HideSubmit) ? "ui_win_buypoweraudit" : "ui_win_buypower",
               Open::Over);
}

void NimblyTopWindowContent::AddGold(plat::SceneObject*) {
  if (OverPurchaseWindow(CurrentWindowName())) return;
  // Tested before the third-party route, so with both flags set the audit window opens and nothing
  // is submitted.
  if (OverlayDelegate::Flag(OverlayDelegate::HideSubmit)) return OpenPurchase("ui_win_payaudit", Open::OthersHide);
  if (OverlayDelegate::Flag(OverlayDelegate::is3rdSubmit)) {
    NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
    const NimblyPlayerInfo* p = Player();
    if (holder && p && OverlayDelegate::submit)
      OverlayDelegate::submit(holder->NimblyserverDbName, holder->NimblyserverName, p->playerId, p->nickName, p->Level,
                              p->VipLevel);
    // With this flag the route ends here even when the wrapper, the record or the hook is absent:
    // the pay window is not opened instead.
    return;
  }
  OpenPurchase("ui_win_pay", Open::OthersHide);
}

void NimblyTopWindowContent::VIPRight(plat::SceneObject*) {
  const bool hide = OverlayDelegate::Flag(OverlayDelegate::HideSubmit);
  // Works only when at least one of the two flags is set; with neither, the click does nothing.
  if (!hide && !OverlayDelegate::Flag(OverlayDelegate::IsPlatformSubmit)) return;
  if (OverPurchaseWindow(CurrentWindowName())) return;
  OpenPurchase(hide ? "ui_win_payaudit" : "ui_win_pay", Open::Change);
}

// ---- spending checks ----

namespace {
// Cancel has no action, and buy runs only later, when the alert is confirmed, so callers capture a
// live reference. Without the alert hook nothing is offered, yet the check still answers false.
void OfferPurchase(const std::string& textKey, std::function<void()> buy) {
  if (!SysDelegate::showAlertView) return;
  SysDelegate::showAlertView(Localised("BuyTitle"), Localised(textKey), Localised("cancel"), nullptr, Localised("sure"),
                             std::move(buy), false, false, false, nullptr);
}
}  // namespace

bool NimblyTopWindowContent::CheckSilver(int32_t needSilver) {
  const NimblyPlayerInfo* p = Player();
  // Having exactly the needed amount is enough, and a missing record counts as not enough. The
  // false answer comes back before the alert is answered, so a caller cannot take it as waiting
  // for the purchase.
  if (p && p->silver >= needSilver) return true;
  plat::LiveRef<NimblyTopWindowContent> self(this);
  OfferPurchase("buy_silver", [self] {
    if (NimblyTopWindowContent* t = self.get()) t->AddSilver(t->sceneObject());
  });
  return false;
}

bool NimblyTopWindowContent::CheckGold(int32_t needGold) {
  const NimblyPlayerInfo* p = Player();
  if (p && p->gold >= needGold) return true;
  // Here the player gets only a warning with a confirm button, without an offer to buy.
  if (OverlayDelegate::Flag(OverlayDelegate::HideSubmit)) {
    if (SysDelegate::showWarning)
      SysDelegate::showWarning(
          Localised("BuyTitle"),
          StringFormat(Localised("store_buy_error_notEnough"), {plat::Value(Localised("store_type_yuanbao"))}),
          Localised("sure"), nullptr, false);
    return false;
  }
  plat::LiveRef<NimblyTopWindowContent> self(this);
  OfferPurchase("buy_gold", [self] {
    if (NimblyTopWindowContent* t = self.get()) t->AddGold(t->sceneObject());
  });
  return false;
}

bool NimblyTopWindowContent::CheckPower(int32_t needPower) {
  const NimblyPlayerInfo* p = Player();
  if (p && p->power >= needPower) return true;
  plat::LiveRef<NimblyTopWindowContent> self(this);
  OfferPurchase("buy_power", [self] {
    if (NimblyTopWindowContent* t = self.get()) t->AddPower(t->sceneObject());
  });
  return false;
}

// Each hook looks up the instance when it is called and captures no bar, so it follows whichever
// bar lives at that moment.
void NimblyTopWindowContent::BindDelegates() {
  SysDelegate::ShowTopWindowContent = [](bool before3D, int32_t depth) {
    if (NimblyTopWindowContent* t = instance()) t->Show(before3D, depth);
  };
  SysDelegate::HideTopWindow = [] {
    if (NimblyTopWindowContent* t = instance()) t->Hide();
  };
  SysDelegate::BindValue = [] {
    if (NimblyTopWindowContent* t = instance()) t->BindValue();
  };
}

void NimblyTopWindowContent::BindPresence() {
  SysDelegate::hasTopWindow = [] {
    NimblyTopWindowContent* t = instance();
    // A bar already marked for destruction counts as absent, although the instance can still be
    // found.
    return t != nullptr && !t->sceneObject()->destroyPending();
  };
}
