/*
 * Runs the hunt hub and the two hunt windows it opens, for fight souls and for horses. The hub
 * checks player level and stage before opening either. Both windows share one base that keeps the
 * free-draw countdown, tests the cost, plays the box animation and reveals the results one cell at
 * a time. The derived windows supply the state, the request and the cell binding. A draw goes from
 * a click through NimblyDoHunt and Draw to Send, and a successful reply goes through NimblyOnReply
 * to NimblyShowResult, which repeats itself through the end callback of ShowFX.
 */
#include "generals/growth/HuntWindows.h"

#include <algorithm>
#include <utility>

#include "battle/BattleCamera.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/FXManager.h"
#include "core/Format.h"
#include "core/LightmapWrapper.h"
#include "core/MyTween.h"
#include "core/NimblyLoading.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SysDelegate.h"
#include "core/TimeTools.h"
#include "generals/DetailSteps.h"
#include "generals/growth/HuntResultCells.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Draws.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

using generals_detail::L;
using generals_detail::Toast;
using widget_steps::SetShown;
using widget_steps::SetText;

// The pointer is borrowed from the HTTP wrapper, which keeps ownership; null means there is no
// wrapper or no player record yet, and callers test for it.
NimblyPlayerInfo* Player() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->playerInfo ? h->playerInfo.get() : nullptr;
}

void Play(const plat::LiveRef<UI3DFX>& fx) {
  if (UI3DFX* f = fx.get()) f->Play(nullptr);
}

// Frame time unaffected by the game's time scale, so the box and pop timings hold when the game is
// slowed or paused. Without an engine it is 0 and the timed loops gain nothing in that frame.
float RealSeconds() { return plat::Engine::Exists() ? plat::Engine::Current().clock().unscaledDeltaTime() : 0.0f; }

void Animate(const plat::LiveRef<plat::ui::SkeletonAnimation>& s, const char* name, bool loop) {
  if (plat::ui::SkeletonAnimation* a = s.get()) a->SetAnimation(0, name, loop);
}

constexpr const char* kDetailWindow = "ui_win_wujiangdetail";

}  // namespace

// ---- the hub ----

void huntNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<huntNimblyUIManager>(kClassName);
}

const UIHandlers& huntNimblyUIManager::Handlers() const {
  using W = huntNimblyUIManager;
  // Built once and shared by every instance; it starts from the base's handlers, so the clicks
  // handled there keep working.
  static const UIHandlers table = UIHandlers::Of<W>(BaseNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnSoulBtnNimblyClick)
                                      .NIMBLY_ON(W, OnHorseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void huntNimblyUIManager::NimblyInitOther() {
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance()) currentLevelId = h->CurrentLevelId();
  resetTopWindow = true;
  if (const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>()) fx = lists->At<UI3DFX>("effects", 0);
}

void huntNimblyUIManager::NimblyDoEnable() {
  BaseNimblyUIManager::NimblyDoEnable();
  // An effect that is still playing is left alone, as Play would start it again each time the hub
  // is enabled.
  if (UI3DFX* f = fx.get())
    if (!f->IsPlaying()) f->Play(nullptr);
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(false);
}

void huntNimblyUIManager::OpenGated(int32_t level, int32_t stage, const char* window, const char* toastKey) {
  const NimblyPlayerInfo* p = Player();
  // A negative stage switches the stage test off. With level 20 and stage -1 a level 20 player
  // passes, while with stage 105 the same player also needs currentLevelId of at least 105. A
  // missing player record counts as locked.
  const bool open = p && p->Level >= level && (stage < 0 || currentLevelId >= stage);
  if (!open) return Toast(StringFormatArgs(L(toastKey), level));
  NimblyShowWindowWithOthersHide(sceneObject(), window, std::nullopt, false, nullptr);
}

void huntNimblyUIManager::OnSoulBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !h->sysInfo) return;
  OpenGated(h->sysInfo->unlockFightSoulLevel, h->sysInfo->unlockFightSoulLevelId, huntsoulNimblyUIManager::kWindowName,
            "huntsoulUnlock");
}

void huntNimblyUIManager::OnHorseBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !h->sysInfo) return;
  OpenGated(h->sysInfo->unlockHorseLevel, h->sysInfo->unlockHorseLevelId, hunthorseNimblyUIManager::kWindowName,
            "hunthorseUnlock");
}

void huntNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender, nullptr);
  // Undoes the ShowScene(false) of NimblyDoEnable, which would otherwise leave the main scene
  // hidden after the hub closes.
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(true);
}

// ---- the shared hunt window ----

void NimblyHuntWindow::NimblyInitOther() {
  resetTopWindow = true;
  color = kColor;
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // The widgets are found by position, so the order of the asset's lists is a contract with the
  // indexes below.
  if (lists) {
    auto obj = [lists](size_t i) { return plat::LiveRef<plat::SceneObject>(lists->ObjectAt("objects", i)); };
    huntObj = obj(0);
    continueObj = obj(1);
    hei = obj(2);
    one = obj(3);
    // Cleared first so that a second run does not append the cells twice.
    ten.clear();
    // The cells start at object 4 and free sits at 14, so there is room for ten of them; a larger
    // kCells would run into free and goMoney.
    for (size_t k = 0; k < kCells; ++k) ten.push_back(obj(4 + k));
    free = obj(14);
    goMoney = obj(15);
    plat::LiveRef<plat::ui::Label>* labels[] = {&money, &tenmoney, &nextBestLabel, &freeTime, &huntAgain};
    for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = lists->At<plat::ui::Label>("labels", i);
    fx1 = lists->At<UI3DFX>("effects", 0);
    fx2 = lists->At<UI3DFX>("effects", 1);
  }
  if (plat::SceneObject* s = sceneObject()->Find(BoxPath()))
    boxSkeleton = s->GetComponent<plat::ui::SkeletonAnimation>();
  if (plat::SceneObject* s = sceneObject()->Find(kFlarePath)) flare = s->GetComponent<plat::ui::SkeletonAnimation>();
}

void NimblyHuntWindow::NimblyDoActive() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
}

void NimblyHuntWindow::NimblyDeActive() {
  if (FXManager* fx = FXManager::instance()) fx->HaltAll();
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
  LightmapWrapper::Clear();
  // Ends the countdown only; a running Draw is not under this task name and stops itself at its
  // own check of enabled().
  StopRoutine(kTask);
  // A draw cut short by the window going takes its collider with it.
  if (drawing_) {
    drawing_ = false;
    if (NimblyLoading* l = NimblyLoading::instance()) l->HideCollider();
  }
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(NimblygroupName(), false);
}

void NimblyHuntWindow::NimblyDoEnable() {
  BaseNimblyUIManager::NimblyDoEnable();
  if (AudioManager* a = AudioManager::instance()) a->PlayBg("music_main", true, 2.0f, 1.0f);
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(false);
}

void NimblyHuntWindow::NimblyDoShowUI() {
  BaseNimblyUIManager::NimblyDoShowUI();
  Play(fx1);
  Play(fx2);
}

void NimblyHuntWindow::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // The first parameter is the action to run after closing. With no parameters the action of an
  // earlier opening stays in place.
  if (pars && !pars->empty()) backAction = BoxedAction::From((*pars)[0]);
  // The state has to be requested before NimblyDoLoad and ShowTime, which both read the prices and
  // the free time from it.
  TakeState();
  NimblyDoLoad();
  if (onFinished) onFinished();
  // Stopping first keeps a reopened window from running two countdowns at once.
  StopRoutine(kTask);
  StartRoutine(kTask, ShowTime());
}

void NimblyHuntWindow::NimblyDoLoad() {
  NimblyHideSuccess();
  // Without a state the result view is still hidden, but the price and next-best labels keep their
  // present text.
  if (!HasState()) return;
  SetText(money, std::to_string(Money()));
  SetText(tenmoney, std::to_string(TenMoney()));
  SetText(nextBestLabel, StringFormatArgs(L(NextBestKey()), color, NextBest()));
}

void NimblyHuntWindow::NimblyHideSuccess() {
  SetShown(continueObj.get(), false);
  if (plat::ui::SkeletonAnimation* f = flare.get()) f->sceneObject()->SetActive(false);
  SetShown(hei.get(), false);
  SetShown(one.get(), false);
  for (const auto& c : ten) SetShown(c.get(), false);
}

// The free marker takes the place of the timer and the price, so exactly one of the two sets is
// switched on.
void NimblyHuntWindow::NimblyShowFree(bool on) {
  SetShown(free.get(), on);
  if (plat::ui::Label* l = freeTime.get()) l->sceneObject()->SetActive(!on);
  SetShown(goMoney.get(), !on);
}

std::string NimblyHuntWindow::CountdownText(int64_t ms) {
  // Zero or negative time gives an empty text; 1 to 999 ms gives zeros in all three parts.
  if (ms < 1) return std::string();
  using LocalUtils::Utils::NimblyCompleteZero;
  // Whole seconds, rounded down: 3725000 ms is 3725 s, which splits into 3600 / 3600 = 1 hour, 62
  // % 60 = 2 minutes and 5 seconds. Hours do not wrap at 24, so 90000 s shows 25 hours.
  const int64_t seconds = ms / 1000;
  return NimblyCompleteZero(seconds / 3600) + ":" + NimblyCompleteZero(seconds / 60 % 60) + ":" +
         NimblyCompleteZero(seconds % 60);
}

void NimblyHuntWindow::NimblyShowTimeEx() {
  if (plat::ui::Label* l = freeTime.get()) {
    l->sceneObject()->SetActive(true);
    if (HasState() && NextFreeTime() >= 1) l->SetText(CountdownText(NextFreeTime()));
  }
}

plat::Routine NimblyHuntWindow::ShowTime() {
  isFree = false;
  NimblyShowFree(false);
  // NextFreeTime is read anew on each pass, once a second. A lost state or a disabled window also
  // ends the loop.
  while (HasState() && NextFreeTime() > 0 && enabled()) {
    NimblyShowTimeEx();
    co_yield plat::WaitSeconds(1);
  }
  // Tested again because the loop may have ended with time left; only an expired time makes the
  // next single draw free.
  if (HasState() && NextFreeTime() < 1) {
    isFree = true;
    NimblyShowFree(true);
  }
}

void NimblyHuntWindow::OnSingle() {
  // The count test comes before the gold test, so a player without room gets no offer to buy gold.
  if (!CheckCount(1)) return;
  const NimblyPlayerInfo* p = Player();
  // A free draw skips the gold test, but it still needs the state to be present.
  NimblyDoHunt(HasState() && (isFree || (p && p->gold >= Money())), 1);
}

void NimblyHuntWindow::OnTen() {
  if (!CheckCount(10)) return;
  const NimblyPlayerInfo* p = Player();
  // isFree plays no part here: ten draws need the full TenMoney price in gold even while a single
  // draw is free.
  NimblyDoHunt(HasState() && p && p->gold >= TenMoney(), 10);
}

void NimblyHuntWindow::NimblyDoHunt(bool enough, int32_t n) {
  if (!enough) {
    NimblyShowAlertView(L("BuyTitle"), L("buy_gold"), L("cancel"), nullptr, L("sure"),
                        [self = plat::LiveRef<NimblyHuntWindow>(this)] {
                          NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
                          if (NimblyHuntWindow* w = self.get(); w && bar) bar->AddGold(w->sceneObject());
                        },
                        false);
    return;
  }
  NimblyHideSuccess();
  // Kept for the whole draw: the again button repeats this count, and both its label and the spend
  // report read it.
  huntCount = n;
  if (NimblyLoading* l = NimblyLoading::instance()) l->ShowCollider();
  // Records that this window put up the input collider, so that NimblyDeActive takes it down if
  // the window goes before Draw has finished.
  drawing_ = true;
  Animate(boxSkeleton, "play", false);
  // Started without a task name, so stopping or restarting the countdown under kTask does not cut
  // the draw short.
  StartRoutine(Draw(n));
}

plat::Routine NimblyHuntWindow::Draw(int32_t n) {
  float t = 0;
  // Waits for the box to play before anything is sent, so a window closed during the animation
  // sends no request.
  while (t < kBoxPlayFor) {
    co_yield plat::NextFrame();
    t += RealSeconds();
  }
  // The flag is cleared together with the collider, otherwise a later NimblyDeActive would hide a
  // collider this draw no longer owns.
  drawing_ = false;
  if (NimblyLoading* l = NimblyLoading::instance()) l->HideCollider();
  Animate(boxSkeleton, "loop", true);
  // The window may have been closed or hidden during the wait; in that case no request goes out
  // and no gold is noted.
  if (!enabled() || !sceneObject()->activeInHierarchy()) co_return;
  // The spend is reported when the reply is in (ReportSpend), with the gold held now as the balance.
  goldAtDraw = generals_detail::GoldHeld();
  Send(n);
}

void NimblyHuntWindow::ReportSpend() const {
  generals_detail::ReportGoldSpent(goldAtDraw, StringFormatArgs(ReasonFormat(), huntCount));
}

void NimblyHuntWindow::NimblyOnReply(int32_t type, const std::vector<std::string>& names) {
  // Both hunts share this test, so the type passed in must use the numbering of the soul reply's
  // results. Any other result leaves the hunt view as it is.
  if (type != NimblyHuntSoulResp::Result_success) return;
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
  if (plat::ui::SkeletonAnimation* f = flare.get()) {
    f->sceneObject()->SetActive(true);
    f->SetAnimation(0, "animation", false);
  }
  // The state is renewed before the next-best label and the countdown further down, which would
  // otherwise show the values from before the draw.
  TakeState();
  SetAgainText();
  // The reveal walks the cells by this index, so it must be back at 0 before NimblyShowResult
  // starts.
  index = 0;
  if (GenSDKHelper* sdk = GenSDKHelper::instance())
    for (const std::string& name : names) sdk->LogUnlockedAchievementItem(name);
  NimblyShowResult();
  LoadHint();
  if (HasState()) SetText(nextBestLabel, StringFormatArgs(L(NextBestKey()), color, NextBest()));
  // After a draw made while a free one was open, ShowTime clears isFree and works it out again
  // from the renewed state.
  if (isFree) {
    StopRoutine(kTask);
    StartRoutine(kTask, ShowTime());
  }
}

plat::SceneObject* NimblyHuntWindow::CellOf(size_t i) const {
  // A lone result uses the separate single cell; two or more use the row of ten, and an index past
  // its end gives null.
  if (ResultCount() < 2) return one.get();
  return i < ten.size() ? ten[i].get() : nullptr;
}

void NimblyHuntWindow::NimblyShowResult() {
  // Results beyond kCells are not shown. With no results the method returns at the next line and
  // the hunt view stays up.
  const size_t count = std::min(ResultCount(), kCells);
  if (index >= count) return;
  SetShown(huntObj.get(), false);
  SetShown(hei.get(), true);
  plat::SceneObject* cell = CellOf(index);
  SetShown(cell, true);
  BindCell(cell, index);
  const bool several = count > 1;
  const bool last = index + 1 >= count;
  // One cell per call: when its pop ends, the callback raises index and calls this method again.
  // For ten results that runs index 0 to 9, and at 9 last is true, so continueObj appears instead
  // of another cell.
  StartRoutine(ShowFX(plat::LiveRef<plat::SceneObject>(cell), several, last,
                      [self = plat::LiveRef<NimblyHuntWindow>(this), last] {
                        NimblyHuntWindow* w = self.get();
                        if (!w) return;
                        if (last) return SetShown(w->continueObj.get(), true);
                        ++w->index;
                        w->NimblyShowResult();
                      }));
}

plat::Routine NimblyHuntWindow::ShowFX(plat::LiveRef<plat::SceneObject> cell, bool several, bool last,
                                       std::function<void()> onEnd) {
  // The arguments are taken by value because the routine goes on over many frames after its caller
  // has returned, and the cell is a live reference since it may be destroyed meanwhile.
  float t = 0;
  while (t < kPopFor) {
    generals_detail::SetScale(cell.get(), LocalUtils::Animations::MyTween::EaseOutBack(0.8f, 1.0f, t));
    co_yield plat::NextFrame();
    t += RealSeconds();
  }
  // The loop stops at the first frame past kPopFor, where the eased scale need not be exactly 1,
  // so the final size is set here.
  generals_detail::SetScale(cell.get(), 1.0f);
  // The pause only separates one cell from the next; a single result or the last one goes straight
  // to onEnd.
  if (several && !last) {
    t = 0;
    while (t < kPopNext) {
      co_yield plat::NextFrame();
      t += RealSeconds();
    }
  }
  if (onEnd) onEnd();
}

void NimblyHuntWindow::OnhuntagainNimblyClick(plat::SceneObject*) {
  // Goes through the same count and gold tests as the first draw, so a repeat can be refused too.
  if (huntCount == 1) OnSingle();
  else OnTen();
}

void NimblyHuntWindow::OnbackgroundNimblyClick(plat::SceneObject*) {
  NimblyHideSuccess();
  SetShown(huntObj.get(), true);
  // Puts the box back to its closed loop; Draw left it in the open "loop" animation.
  Animate(boxSkeleton, "closeloop", true);
}

void NimblyHuntWindow::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  // Copied out of the window, since the callback may run after the window and its backAction are
  // gone.
  std::function<void()> back = backAction;
  NimblyReturnBack(sender, [back] {
    if (back) back();
  });
}

void NimblyHuntWindow::OpenDetailPanel(bool horse) {
  NimblyTransTo(sceneObject(), kDetailWindow, std::nullopt, false, [horse] {
    UIController* c = UIController::instance();
    // The tab is opened only if the detail window really is the current one by the time the
    // transition calls back.
    plat::SceneObject* o = c && c->currentWindow == kDetailWindow ? c->CurrentWindowObject() : nullptr;
    auto* d = o ? o->GetComponent<wujiangdetailNimblyUIManager>() : nullptr;
    if (!d) return;
    if (horse) d->HorseClick();
    else d->NimblyClickFightSoul();
  });
}

// ---- the fight-soul hunt ----

void huntsoulNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<huntsoulNimblyUIManager>(kClassName);
}

const UIHandlers& huntsoulNimblyUIManager::Handlers() const {
  using W = huntsoulNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(BaseNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OngoldhuntsoulNimblyClick)
                                      .NIMBLY_ON(W, OngoldhuntsoultenNimblyClick)
                                      .NIMBLY_ON(W, OnhuntagainNimblyClick)
                                      .NIMBLY_ON(W, OnbackgroundNimblyClick)
                                      .NIMBLY_ON(W, OnequipsoulNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void huntsoulNimblyUIManager::NimblyInitOther() {
  // Has to come first, as it fills one and ten, which receive their cell components below.
  NimblyHuntWindow::NimblyInitOther();
  // Without a VIP level record the limit is 0: every draw is refused as over capacity.
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const auto vip = h ? h->CurrentVIPLevelInfo() : nullptr;
  FightSoulMaxCount = vip ? vip->vipFightSoulNum : 0;
  for (plat::SceneObject* c : {one.get()})
    if (c && !c->GetComponent<NimblyHuntSoulItemProp>()) c->AddComponent<NimblyHuntSoulItemProp>();
  for (const auto& c : ten)
    if (c && !c->GetComponent<NimblyHuntSoulItemProp>()) c->AddComponent<NimblyHuntSoulItemProp>();
}

bool huntsoulNimblyUIManager::NimblyCheckFightSoulCount(int32_t n) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const int32_t held = h ? h->NimblyNimblyFightSoulCount() : 0;
  // Filling up to the limit exactly is allowed: with 95 held and a limit of 100, one draw gives 96
  // and passes, ten give 105 and are refused.
  if (held + n <= FightSoulMaxCount) return true;
  const auto vip = h ? h->CurrentVIPLevelInfo() : nullptr;
  Toast(StringFormatArgs(L("huntsoulfull"), vip ? vip->vipFightSoulNum : 0));
  NimblyHideSuccess();
  return false;
}

void huntsoulNimblyUIManager::TakeState() {
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance())
    h->NimblyInitHuntSoulResp([this](std::shared_ptr<NimblyHuntSoulInitResp> s) {
      // A null answer leaves the state already held in place, so the prices on show stay usable.
      if (s) myInitResp = std::move(s);
    });
}

void huntsoulNimblyUIManager::Send(int32_t n) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  h->DoHuntSoul(
      n,
      [self = plat::LiveRef<huntsoulNimblyUIManager>(this)](std::shared_ptr<NimblyHuntSoulResp> r) {
        if (huntsoulNimblyUIManager* w = self.get()) w->TakeReply(r);
      },
      nullptr);
}

void huntsoulNimblyUIManager::BindCell(plat::SceneObject* cell, size_t i) {
  auto* prop = cell ? cell->GetComponent<NimblyHuntSoulItemProp>() : nullptr;
  // A missing reply, an index past its items or a null item leaves the cell with its previous
  // content.
  if (prop && resp && i < resp->items.size() && resp->items[i]) prop->BindValue(*resp->items[i]);
}

void huntsoulNimblyUIManager::SetAgainText() {
  SetText(huntAgain, L(huntCount == 1 ? "huntanotherone" : "huntanotherten"));
}

// ---- the horse hunt ----

void hunthorseNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<hunthorseNimblyUIManager>(kClassName);
}

const UIHandlers& hunthorseNimblyUIManager::Handlers() const {
  using W = hunthorseNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(BaseNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OngoldhunthorseNimblyClick)
                                      .NIMBLY_ON(W, OngoldhunthorsetenNimblyClick)
                                      .NIMBLY_ON(W, OnhuntagainNimblyClick)
                                      .NIMBLY_ON(W, OnbackgroundNimblyClick)
                                      .NIMBLY_ON(W, OnequiphorseNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void hunthorseNimblyUIManager::TakeState() {
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance())
    h->NimblyInitHuntHorseResp([this](std::shared_ptr<NimblyHuntHorseInitResp> s) {
      if (s) myInitResp = std::move(s);
    });
}

void hunthorseNimblyUIManager::Send(int32_t n) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  h->DoHuntHorse(
      n,
      [self = plat::LiveRef<hunthorseNimblyUIManager>(this)](std::shared_ptr<NimblyHuntHorseResp> r) {
        if (hunthorseNimblyUIManager* w = self.get()) w->TakeReply(r);
      },
      nullptr);
}

void hunthorseNimblyUIManager::BindCell(plat::SceneObject* cell, size_t i) {
  if (!cell) return;
  auto* prop = cell->GetComponent<NimblyHuntHorseItemProp>();
  // The horse cells get their component at the first bind, whereas the soul window adds its own in
  // NimblyInitOther; later draws find and reuse it.
  if (!prop) prop = cell->AddComponent<NimblyHuntHorseItemProp>();
  if (prop && resp && i < resp->items.size() && resp->items[i]) prop->NimblyBindValue(*resp->items[i]);
}

void hunthorseNimblyUIManager::SetAgainText() {
  // Any count other than 1 takes the ten-draw wording, matching OnhuntagainNimblyClick, which
  // sends the same counts to OnTen.
  SetText(huntAgain, L(huntCount == 1 ? "hunthorseanotherone" : "hunthorseanotherten"));
}
