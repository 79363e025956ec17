/*
 * Runs the two card gift windows: a shared base opens the window, draws the button and reward
 * cells and handles the main button, while each kind supplies its record, status, rewards and
 * claim request through virtual methods. Opening goes from the parameters to the asset cache and
 * then to Load, which takes the cached record and draws it. The main button reads the status at
 * the click: 1 leads to a purchase, 2 sends the claim. After a claim reply the update action runs
 * before the values are loaded again.
 */
#include "meta/shop/CardGiftWindows.h"

#include <algorithm>

#include "api/Orders.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "generals/NimblyDestinyHelper.h"
#include "login/GenSDKHelper.h"
#include "meta/shop/RewardHubClaims.h"
#include "meta/shop/payNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CardRequests.h"
#include "records/Payment.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyShadow.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;
using MG = monthcardgiftNimblyUIManager;
using LG = LifeTimeCardGiftNimblyUIManager;

namespace {

constexpr const char* kSoulPrefix = "soul_";
constexpr const char* kGeneralPrefix = "wujiang_";

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

using Rewards = std::vector<std::shared_ptr<NimblyRewardItem>>;

}  // namespace

// ---- the shared steps ----

void CardGiftWindow::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  btnlabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  btn = plat::ui::ObjectAt(o, "objects", 0);
  // Object 0 is the button, so cell i sits at object i + 1: cell 3 takes object 4. A missing
  // object leaves its ref empty.
  for (size_t i = 0; i < receiveList.size(); ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i + 1))
      receiveList[i] = c->GetOrAddComponent<NimblyPayGiftItemRewardProp>();
  fx = plat::ui::At<UI3DFX>(o, "effects", 0);
  rewardFx = plat::ui::At<UI3DFX>(o, "effects", 1);
}

void CardGiftWindow::TakeParameters(const plat::ValueArray& pars) {
  // An empty array clears an action kept from an earlier opening.
  onUpdate = pars.empty() ? nullptr : BoxedAction::From(pars[0]);
}

void CardGiftWindow::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // With no array at all TakeParameters is skipped, and the values held stay as they are.
  if (pars) TakeParameters(*pars);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<CardGiftWindow> self(this);
  auto cached = [self, done] {
    // The window may be gone by the time the assets are cached. Load is then skipped, but the
    // finish callback still runs, so the opener is not left waiting.
    if (CardGiftWindow* w = self.get()) w->Load();
    if (*done) (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, NimblygroupName(), nullptr, cached, {NimblyReceivedItemView::kItemAsset});
  else
    cached();
}

void CardGiftWindow::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  for (UI3DFX* f : {fx.get(), rewardFx.get()})
    if (f) f->Play(nullptr);
}

void CardGiftWindow::NimblyDoAfterEnable() { BindShadow(this, &CardGiftWindow::OnCloseBtnNimblyClick); }

void CardGiftWindow::DrawGift() {
  // Status 0 gives a disabled button with the buy caption, 1 an enabled one with the same caption,
  // 2 an enabled one with the claim caption.
  const int32_t status = GiftStatus();
  NimblyButtonHelper::NimblySetButtonEnabledOrangeExt(btn.get(), status != 0);
  SetText(btnlabel, L(status == 2 ? "monthCardGift_lingqu" : "monthCardGift_buy"));
  static const Rewards kNone;
  const Rewards* rewards = GiftRewards();
  NimblyPayGiftItemRewardProp::BindCells(receiveList, rewards ? *rewards : kNone, false);
}

void CardGiftWindow::Update() {
  // The action goes first, so a change it makes to the cached card is picked up by Load.
  if (onUpdate) onUpdate();
  Load();
}

void CardGiftWindow::OnLingquBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  GenSDKHelper* sdk = GenSDKHelper::instance();
  const int32_t status = GiftStatus();
  if (status == 1) {
    // To the card's purchase.
    if (sdk && sdk->HideSubmit()) return;
    // Here the SDK gets the server and player details directly, and this window stays open.
    if (sdk && h && sdk->is3rdSubmit()) {
      const NimblyPayHost::Purchase p = api::PurchaseOf(*h);
      sdk->submit(p.serverId, p.serverName, p.playerId, p.playerName, p.level, p.vipLevel);
      return;
    }
    // This window goes with the change: what runs afterwards holds nothing of it.
    std::function<void(payNimblyUIManager&)> start;
    // The kind must be settled now, while this window exists; start captures nothing and can run
    // after it has gone.
    if (dynamic_cast<MG*>(this)) start = [](payNimblyUIManager& pay) { pay.ClickMonthCard(); };
    else start = [](payNimblyUIManager& pay) { pay.ClickLifeTimeCard(); };
    NimblyChangeWindow(sceneObject(), payNimblyUIManager::kWindowName, plat::ValueArray{}, true, [start] {
      // The change may have ended on another window, so the cast lets start run only on a recharge
      // window.
      UIController* c = UIController::instance();
      if (auto* pay = c ? dynamic_cast<payNimblyUIManager*>(c->uiManager.get()) : nullptr) start(*pay);
    });
    return;
  }
  // Status 0, or a missing wrapper, ends here and sends nothing.
  if (status != 2 || !h) return;
  // The claim.
  ClaimNotes notes = ClaimNotes::Take();
  plat::LiveRef<CardGiftWindow> self(this);
  Claim([self, notes](bool success, Rewards rewards) {
    CardGiftWindow* w = self.get();
    if (!w) return;
    if (success) {
      notes.ReportGain(w->Reason());
      ShowClaimPopup(w->sceneObject(), &w->viewObj, plat::LiveRef<plat::Component>(w), rewards, notes.names, false);
    }
    // A failed claim gets no popup but is still redrawn. The rewards are this closure's own copy,
    // so reloading the record in Update does not touch the list AfterClaim reads.
    w->Update();
    w->AfterClaim(rewards, notes.names);
  });
}

void CardGiftWindow::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

// ---- the month card gift ----

void MG::RegisterWindowType() { plat::TypeRegistry::Instance().Register<MG>(kClassName); }

const UIHandlers& MG::Handlers() const {
  // Built once, on the first call, from the base's handlers plus this window's own; later calls
  // return the same table.
  static const UIHandlers table = UIHandlers::Of<MG>(UIManager::Handlers())
                                      .NIMBLY_ON(MG, OnLingquBtnNimblyClick)
                                      .NIMBLY_ON(MG, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(MG, OnDetailsBtnNimblyClick);
  return table;
}

void MG::NimblyInitOther() {
  CardGiftWindow::NimblyInitOther();
  despCountLabel = plat::ui::At<plat::ui::Label>(sceneObject(), "labels", 0);
}

void MG::TakeParameters(const plat::ValueArray& pars) {
  CardGiftWindow::TakeParameters(pars);
  // When the second parameter is absent, isMain keeps its value.
  if (pars.size() > 1) isMain = pars[1].AsBool(false);
}

void MG::NimblyLoadValue(std::function<void()> onFinished) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Cleared first, so if no record arrives the window is drawn as having no gift rather than from
  // the old record.
  myResp = nullptr;
  if (h) h->NimblyInitMonthCard([this](std::shared_ptr<NimblyMonthCardResp> cached) { myResp = std::move(cached); }, nullptr);
  NimblyBindValue();
  if (onFinished) onFinished();
}

void MG::NimblyBindValue() {
  DrawGift();
  SetText(despCountLabel, StringFormatArgs(L("monthcard_curBuyCount"), myResp ? myResp->count : 0));
}

int32_t MG::GiftStatus() const { return myResp ? myResp->monthCardGiftStatus : 0; }
// Points into the held record, so it is good only until myResp is replaced; DrawGift uses it at
// once.
const Rewards* MG::GiftRewards() const { return myResp ? &myResp->buyItemList : nullptr; }

void MG::Claim(std::function<void(bool, Rewards)> done) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  h->NimblyGetMonthCardGift(
      [done](std::shared_ptr<NimblyRewardMonthCardGiftResp> r) {
        // A null reply never reaches done, so the window stays as drawn.
        if (r) done(r->success, r->rewardItemList);
      },
      nullptr);
}

void MG::OnDetailsBtnNimblyClick(plat::SceneObject*) {
  if (isMain) NimblyChangeWindow(sceneObject(), "ui_win_jiangli", std::nullopt, true, nullptr);
  else NimblyReturnBack(sceneObject(), nullptr);
}

// ---- the lifetime card gift ----

void LG::RegisterWindowType() { plat::TypeRegistry::Instance().Register<LG>(kClassName); }

const UIHandlers& LG::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<LG>(UIManager::Handlers())
                                      .NIMBLY_ON(LG, OnLingquBtnNimblyClick)
                                      .NIMBLY_ON(LG, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(LG, OnShowSkillBtnNimblyClick);
  return table;
}

void LG::NimblyInitOther() {
  CardGiftWindow::NimblyInitOther();
  desp = plat::ui::At<plat::ui::Label>(sceneObject(), "labels", 0);
  showSkillBtn = plat::ui::ObjectAt(sceneObject(), "objects", 5);
}

void LG::LoadValue(std::function<void()> onFinished) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  myResp = nullptr;
  if (h) h->InitLifeTimeCard([this](std::shared_ptr<LifeTimeCardResp> cached) { myResp = std::move(cached); }, nullptr);
  BindValue();
  if (onFinished) onFinished();
}

void LG::BindValue() {
  DrawGift();
  // The first soul among the gift's rewards names the general whose skills can be shown.
  wuJiangName.clear();
  // Only a name that starts with the prefix counts: "soul_abc" gives "abc", while "item_soul_abc"
  // is passed over. With no match the name stays empty and the button below is hidden.
  if (myResp)
    for (const auto& r : myResp->buyItemList)
      if (r && r->itemName.rfind(kSoulPrefix, 0) == 0) {
        wuJiangName = r->itemName.substr(std::string(kSoulPrefix).size());
        break;
      }
  SetShown(showSkillBtn.get(), !wuJiangName.empty());
}

int32_t LG::GiftStatus() const { return myResp ? myResp->lifeTimeCardGiftStatus : 0; }
const Rewards* LG::GiftRewards() const { return myResp ? &myResp->buyItemList : nullptr; }

void LG::Claim(std::function<void(bool, Rewards)> done) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  h->GetLifeTimeCardGift(
      [done](std::shared_ptr<RewardLifeTimeCardGiftResp> r) {
        if (r) done(r->success, r->rewardItemList);
      },
      nullptr);
}

// Names are compared whole, prefix included. Rewards "wujiang_a", "gold" and "wujiang_b" with
// "wujiang_a" owned give just "wujiang_b".
std::vector<std::string> LG::NewGenerals(const Rewards& rewards, const std::vector<std::string>& owned) {
  std::vector<std::string> gained;
  for (const auto& r : rewards)
    if (r && r->itemName.rfind(kGeneralPrefix, 0) == 0 && std::find(owned.begin(), owned.end(), r->itemName) == owned.end())
      gained.push_back(r->itemName);
  return gained;
}

void LG::AfterClaim(const Rewards& rewards, const std::vector<std::string>& owned) {
  const std::vector<std::string> gained = NewGenerals(rewards, owned);
  // The destiny popup opens only if the claim brought at least one new general.
  if (!gained.empty()) NimblyDestinyHelper::NimblyShowUnlockedDestines(gained);
}

void LG::OnShowSkillBtnNimblyClick(plat::SceneObject*) {
  if (wuJiangName.empty()) return;
  // The skill window gets the bare name, with the soul prefix already cut off by BindValue.
  NimblyChangeWindow(sceneObject(), "ui_win_showskill", plat::ValueArray{plat::Value(wuJiangName)}, true, nullptr);
}
