/*
 * Drives a window that trades gold for silver. ReadState fetches the purchase state into myResp,
 * and NimblyBindValue draws prices, remaining count and button states from it. A buy click passes
 * the checks in BuySilver, waits for the tree animation and goes on in AfterShake, which sends the
 * request; the reply reaches NimblyLoadValue, which replaces myResp and shows the result. shaking_
 * refuses a further buy during the animation, and floating_ marks a single result that is still on
 * show. The server callbacks hold a LiveRef and do nothing once the window is gone.
 */
#include "meta/shop/buysilverNimblyUIManager.h"

#include <vector>

#include "core/AudioManager.h"
#include "core/Format.h"
#include "core/MyTween.h"
#include "core/NimblyLoading.h"
#include "core/NimblyMainSceneLoader.h"
#include "meta/shop/BuyCountSteps.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/WidgetSteps.h"

using buy_count::L;
using widget_steps::SetShown;
using widget_steps::SetText;
using W = buysilverNimblyUIManager;

namespace {
NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }
float RealNow() { return plat::Engine::Current().clock().realtimeSinceStartup(); }
}  // namespace

// ---- a result ----

void NimblyBuySilverResultItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  Addsilver = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  yuanbaoLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  baojiLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
}

// A null result is drawn as zeros without the multiple label, so the cell does not keep the
// figures of an earlier purchase.
void NimblyBuySilverResultItem::NimblyDoBindValue(const BuySilverResultPtr& r) {
  const int32_t multiple = r ? r->multiple : 0;
  // Switched both ways because the same cell is bound again for later purchases: a multiple of 3
  // shows the label with 3 in its text, a multiple of 1 hides it.
  SetShown(baojiLabel ? baojiLabel->sceneObject() : nullptr, multiple >= 2);
  if (multiple >= 2) SetText(baojiLabel, StringFormatArgs(L("buysliver_crit"), multiple));
  SetText(yuanbaoLabel, std::to_string(r ? r->gold : 0));
  SetText(Addsilver, std::to_string(r ? r->addSilver : 0));
}

// ---- the window ----

void W::RegisterWindowType() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<W>("buysilverNimblyUIManager");
  types.Register<NimblyBuySilverResultItem>("NimblyBuySilverResultItem");
  types.Register<NimblyBuySilverResultList>("NimblyBuySilverResultList");
}

const UIHandlers& W::Handlers() const {
  // Built on the first call and shared by every instance after that; the base class's handlers are
  // passed in, and the four clicks of this window are added to them.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnBuyBtnNimblyClick)
                                      .NIMBLY_ON(W, OnBuyTenBtnNimblyClick)
                                      .NIMBLY_ON(W, OnStretchNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  resetTopWindow = true;
  plat::SceneObject* o = sceneObject();
  // The position in this list is the index into the asset's "labels", so a member inserted in the
  // middle shifts the widgets of those behind it.
  const std::vector<plat::LiveRef<plat::ui::Label>*> labels{&lbNum,      &lbPrice,    &lbTips,      &addSilver,
                                                            &oldlbPrice, &newlbPrice, &totalSilver, &perPrice};
  for (size_t i = 0; i < labels.size(); ++i) *labels[i] = plat::ui::At<plat::ui::Label>(o, "labels", i);
  btnBuy = plat::ui::ObjectAt(o, "buttons", 0);
  btntenBuy = plat::ui::ObjectAt(o, "buttons", 1);
  goSuccess = plat::ui::ObjectAt(o, "objects", 0);
  goMultiple = plat::ui::ObjectAt(o, "objects", 1);
  goTenSuccess = plat::ui::ObjectAt(o, "objects", 2);
  if (plat::SceneObject* cell = plat::ui::ObjectAt(o, "objects", 3)) oneProp = cell->GetOrAddComponent<NimblyBuySilverResultItem>();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 4)) buySilverList = l->GetOrAddComponent<NimblyBuySilverResultList>();
  oneSilver = plat::ui::ObjectAt(o, "objects", 5);
  // The resting place, known before any result has risen.
  if (plat::SceneObject* s = oneSilver.get()) originPos = s->localPosition();
  if (plat::SceneObject* t = o->Find(kTree)) treeSkeleton = t->GetComponent<plat::ui::SkeletonAnimation>();
  if (plat::SceneObject* j = o->Find(kJoy)) joySkeleton = j->GetComponent<plat::ui::SkeletonAnimation>();
}

void W::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  // The callback is moved once into shared storage, so however often go is copied, the copies call
  // the same one.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  auto go = [self, done] {
    // A window that has gone skips the drawing, but done is still called, so whoever opened it is
    // not left waiting. It does not wait for the reply to ReadState either; the labels are filled
    // when that arrives.
    if (W* w = self.get()) {
      w->ReadState();
      SetShown(w->goSuccess.get(), false);
      SetShown(w->goTenSuccess.get(), false);
    }
    (*done)();
  };
  ObjectCache* cache = ObjectCache::instance();
  // Without a cache there is nothing to load the row asset with, so the window goes on at once.
  if (!cache) return go();
  cache->CacheAssets(false, kGroup, nullptr, go, std::vector<std::string>{NimblyBuySilverResultList::kRowAsset});
}

void W::ReadState() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<W> self(this);
  h->NimblyInitBuySilver(
      [self](std::shared_ptr<NimblyBuySilver> r) {
        if (W* w = self.get()) {
          w->myResp = std::move(r);
          w->NimblyBindValue();
        }
      },
      nullptr);
}

void W::NimblyAfterReloadValue() { ReadState(); }

void W::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(true);
}

// A window that is hidden during a shake must give the input back here, since the end call that
// would do it is dropped.
void W::NimblyDeActive() { CancelShake(); }

// Gives callers a reference in every case, so none of them has to test myResp. The reference
// points into the current record and must not be kept across a reply, which can replace it.
const NimblyBuySilver& W::Shown() {
  static const NimblyBuySilver none;
  if (myResp) return *myResp;
  plat::EngineLog::Warning("buysilver: no silver purchase state; shown as zeros");
  return none;
}

namespace {
struct Gate {
  bool levelOk = true, stageOk = true;
  int32_t level = 0, stage = -1;
};
// Compares the player's level and current stage with the values that open the feature. The
// thresholds are returned too, because BuySilver names the missing one in its message.
Gate FeatureGate() {
  Gate g;
  NimblyHttpWrapper* h = Holder();
  // With no session or system info the defaults stand and both checks pass.
  if (!h || !h->NimblySysInfo()) return g;
  g.level = h->NimblySysInfo()->cashcowLevel;
  g.stage = h->NimblySysInfo()->cashcowLevelId;
  // Missing player info counts as level 0, which passes only if the required level is 0 or lower.
  g.levelOk = (h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->Level : 0) >= g.level;
  g.stageOk = h->CurrentLevelId() >= g.stage;
  return g;
}
}  // namespace

void W::NimblyBindValue() {
  const NimblyBuySilver& r = Shown();
  SetText(lbNum, std::to_string(r.num));
  SetText(lbPrice, std::to_string(r.price));
  SetText(perPrice, std::to_string(r.price));
  SetText(oldlbPrice, std::to_string(r.tenOldPrice));
  SetText(newlbPrice, std::to_string(r.tenPrice));
  const int32_t s = buy_count::Allowance(&NimblyBuyCount::silverCount, "silverCount");
  const Gate g = FeatureGate();
  const bool open = g.levelOk && g.stageOk;
  // Can fall below zero if the allowance is smaller than the count already bought; the tip then
  // shows 0. With s = 20 and buyCount = 13, left is 7.
  const int32_t left = s - r.buyCount;
  SetText(lbTips, StringFormatArgs(L("buySilver_todayCount"), std::max(0, left), s));
  NimblyButtonHelper::NimblySetButtonEnabledOrange(btnBuy.get(), r.buyCount < s && open, true);
  // Ten at once needs ten purchases left: with 7 left the single button stays enabled and this one
  // does not.
  NimblyButtonHelper::NimblySetButtonEnabledOrange(btntenBuy.get(), r.buyCount < s && open && left > 9, true);
}

void W::OnBuyBtnNimblyClick(plat::SceneObject*) {
  // Counts outlives the click: NimblyLoadValue reads it to choose between the single result and
  // the list of ten.
  Counts = 1;
  BuySilver(1);
}

void W::OnBuyTenBtnNimblyClick(plat::SceneObject*) {
  Counts = 10;
  BuySilver(10);
}

void W::BuySilver(int32_t count) {
  NimblyHttpWrapper* h = Holder();
  // A click during a shake is dropped, so one animation leads to one purchase.
  if (!h || shaking_) return;
  const Gate g = FeatureGate();
  if (!g.levelOk) return buy_count::Float(StringFormatArgs(L("cashcowUnlock"), g.level));
  if (!g.stageOk)
    return buy_count::Float(StringFormatArgs(L("cashcowUnlockLevelId"), NimblyCheckStatusHelper::NimblyLevelTitle(g.stage)));
  const NimblyBuySilver& r = Shown();
  plat::LiveRef<W> self(this);
  auto toPay = [self] {
    if (W* w = self.get()) w->NimblyTransTo(w->sceneObject(), "ui_win_pay", plat::ValueArray{}, false, nullptr);
  };
  const int32_t s = buy_count::Allowance(&NimblyBuyCount::silverCount, "silverCount");
  // The whole batch has to fit: with s = 20 and buyCount = 15, a batch of 10 is refused because
  // only 5 are left, while a single purchase passes.
  if (s - r.buyCount < count) return buy_count::CountUsedUp(this, "buysilvercountnotenough", toPay);
  // The ten price is a total from the server, not ten times the single price.
  const int32_t price = count == 10 ? r.tenPrice : r.price;
  const int32_t gold = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
  if (gold < price) return buy_count::GoldShort(this, toPay);
  if (AudioManager* audio = AudioManager::instance()) audio->PlayUI("sound_yqs");
  plat::ui::SkeletonAnimation* tree = treeSkeleton.get();
  if (!tree) {
    plat::EngineLog::Warning("buysilver: no money tree; the purchase goes out at once");
    // shaking_ is still false on this path, so AfterShake leaves the collider and the tree alone.
    return AfterShake(count);
  }
  // Blocks input for the length of the animation. AfterShake or CancelShake takes the collider
  // away again, and both go by shaking_, so the two are set together.
  if (NimblyLoading* l = NimblyLoading::instance()) l->ShowCollider();
  shaking_ = true;
  tree->PlayOnce(0, "play", [self, count] {
    if (W* w = self.get()) w->AfterShake(count);
  });
}

void W::CancelShake() {
  if (!shaking_) return;
  // Cleared before the tree is touched, so a second call returns at the top and does not hide the
  // collider twice.
  shaking_ = false;
  // Playing again drops the end call of the play under way.
  if (plat::ui::SkeletonAnimation* tree = treeSkeleton.get()) tree->SetAnimation(0, "loop", true);
  if (NimblyLoading* l = NimblyLoading::instance()) l->HideCollider();
}

void W::AfterShake(int32_t count) {
  // Remembered before the flag is cleared, because the collider may be hidden only if this shake
  // put it up.
  const bool wasShaking = shaking_;
  shaking_ = false;
  if (wasShaking) {
    if (NimblyLoading* l = NimblyLoading::instance()) l->HideCollider();
    if (plat::ui::SkeletonAnimation* tree = treeSkeleton.get()) tree->SetAnimation(0, "loop", true);
  }
  // The input is already free at this point, so leaving here for a hidden window costs nothing but
  // the purchase.
  if (!sceneObject()->activeInHierarchy()) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  const NimblyBuySilver& r = Shown();
  // Uses the prices of the state shown before the request, as the reply will replace myResp. Ten
  // at once is reported as "BuySilver_10".
  buy_count::ReportSpend(count == 10 ? r.tenPrice : r.price, StringFormatArgs("BuySilver_{0}", count));
  plat::LiveRef<W> self(this);
  h->NimblyBuySilver(
      count,
      [self](std::shared_ptr<NimblyBuySilverResp> reply) {
        if (W* w = self.get()) w->NimblyLoadValue(reply);
      },
      nullptr);
}

void W::NimblyLoadValue(const std::shared_ptr<NimblyBuySilverResp>& reply) {
  // A reply for a hidden window or a failed purchase leaves myResp and the labels as they were.
  if (!sceneObject()->activeInHierarchy() || !reply || !reply->resp || !reply->resp->success) return;
  myResp = reply->resp;
  NimblyBindValue();
  const auto& results = reply->results;
  if (Counts < 10) {
    // A result still rising goes back to its resting place before the next one starts.
    if (floating_) {
      // The stopped routine never reaches its own last lines, so its flag and the position are put
      // right here. DoShowFloatView reads the resting place from the object and would otherwise
      // take a point halfway up for it.
      StopRoutine(kFloatTask);
      floating_ = false;
      if (plat::SceneObject* s = oneSilver.get()) s->SetLocalPosition(originPos);
    }
    StartRoutine(kFloatTask, DoShowFloatView());
    // An empty list binds null, which the cell draws as zeros.
    if (NimblyBuySilverResultItem* cell = oneProp.get()) cell->NimblyBindValue(results.empty() ? nullptr : results.front());
    if (results.size() != 1)
      plat::EngineLog::Warning(StringFormatArgs("buysilver: {0} results for one shake; the first is shown", static_cast<int64_t>(results.size())));
  } else {
    SetShown(goTenSuccess.get(), true);
    // Null entries are neither listed nor added up. The total is 64-bit, so a sum beyond the
    // 32-bit range still fits.
    std::vector<BuySilverResultPtr> rows;
    int64_t total = 0;
    for (const auto& e : results)
      if (e) {
        rows.push_back(e);
        total += e->addSilver;
      }
    if (results.size() != static_cast<size_t>(Counts))
      plat::EngineLog::Warning(StringFormatArgs("buysilver: {0} results for {1} shakes; those given are listed", static_cast<int64_t>(results.size()), Counts));
    if (NimblyBuySilverResultList* list = buySilverList.get()) {
      list->UpdateList(rows, 0, false);
      if (auto* sv = list->sceneObject()->GetComponent<plat::ui::ScrollView>()) sv->ResetPosition();
    }
    SetText(totalSilver, std::to_string(total));
    if (plat::ui::SkeletonAnimation* joy = joySkeleton.get()) {
      // Replays, once, whatever animation the skeleton has on track 0, and falls back to
      // "animation" if it has none there.
      const std::string name = joy->AnimationName(0).empty() ? std::string("animation") : joy->AnimationName(0);
      joy->SetAnimation(0, name, false);
    }
  }
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
}

// Shows the single result, holds it for waitTime, moves it up during moveTime, then hides it and
// puts it back. The object is fetched anew after each wait, since it may be gone by then.
plat::Routine W::DoShowFloatView() {
  floating_ = true;
  SetShown(goSuccess.get(), true);
  plat::SceneObject* s = oneSilver.get();
  if (s) {
    originPos = s->localPosition();
    // The rise starts from y = 0, not from the resting height; x and z stay as they are.
    s->SetLocalPosition({originPos.x, 0.0f, originPos.z});
  }
  co_yield plat::WaitSeconds(waitTime);
  // Progress is measured from this stamp, not counted in frames, so slow frames make the rise
  // coarser but not longer.
  const float start = RealNow();
  for (;;) {
    const float t = RealNow() - start;
    // Leaving before the division keeps t / moveTime below 1, and a moveTime of 0 is never divided
    // by. With moveTime 0.5, the tween gets 0.5 after a quarter of a second.
    if (t >= moveTime) break;
    if (plat::SceneObject* o = oneSilver.get())
      o->SetLocalPosition({originPos.x, LocalUtils::Animations::MyTween::Linear(0.0f, kRise, t / moveTime), originPos.z});
    co_yield plat::NextFrame();
  }
  SetShown(goSuccess.get(), false);
  if (plat::SceneObject* o = oneSilver.get()) o->SetLocalPosition(originPos);
  floating_ = false;
}

// Dismisses either kind of result. Stopping the routine skips its closing steps, so hiding,
// position and flag are done by hand; originPos was set in NimblyInitOther, so this also holds
// before the first purchase.
void W::OnStretchNimblyClick(plat::SceneObject*) {
  SetShown(goSuccess.get(), false);
  if (plat::SceneObject* s = oneSilver.get()) s->SetLocalPosition(originPos);
  StopRoutine(kFloatTask);
  floating_ = false;
  SetShown(goTenSuccess.get(), false);
}

void W::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
