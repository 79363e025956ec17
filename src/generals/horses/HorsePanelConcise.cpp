// The horse panel's aptitude re-roll state: the cost, one re-roll, its keeping and the quick runs.
#include "generals/horses/HorseNimblyUIManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/BoxedAction.h"
#include "core/CampaignDelegate.h"
#include "core/Debuger.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/MyTween.h"
#include "core/Format.h"
#include "core/NimblyLoading.h"
#include "generals/DetailSteps.h"
#include "generals/HorsePanelState.h"
#include "generals/WuJiangDetailSeams.h"
#include "generals/horses/HorseCommands.h"
#include "generals/horses/HorseReplies.h"
#include "generals/horses/HorseTables.h"
#include "generals/horses/HorseTalentBatchRefreshNimblyUIManager.h"
#include "generals/horses/HorseTalentItems.h"
#include "generals/horses/HorseTalentSteps.h"
#include "generals/horses/horseDropNimblyUIManager.h"
#include "generals/horses/NimblyHorseItemVal.h"
#include "generals/horses/NimblyHorseList.h"
#include "generals/horses/horseconciseNimblyUIManager.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIController.h"
#include "ui/UIPageTable.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

#include "generals/horses/detail/HorsePanelSteps.h"

namespace {
using namespace horse_panel_detail;
}  // namespace

// ---- the aptitude re-roll ----

namespace {

// Tells listeners that the player's data changed; without a message centre the call does nothing.
void BroadcastPlayerChanged() {
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_PlayerInfoChanged, plat::Value());
}

// Statuses 0 and 4 both count as granted, for a re-roll and for saving its result alike.
bool ConciseSucceeded(int32_t status) { return status == 0 || status == 4; }

// The run's count text, added after the float that ends a run.
std::string CountText(int32_t count) { return StringFormatArgs(L("horseConciseCount"), count); }

// A missing general or horse counts as not awakened, so callers may pass a reply's general
// unchecked.
bool Awake(const std::shared_ptr<NimblyWuJiang>& g) { return g && g->horse && g->horse->isAwake; }

// A quick run: loop A on an awakened horse, loop B on one not awakened without the flag, loop C
// with it; each step is followed by the pause whether or not its reply is back.
plat::Routine QuickRun(plat::LiveRef<H> self, int32_t n, std::array<int32_t, 4> t, bool a) {
  H* p = self.get();
  if (!p) co_return;
  p->LoadConciseBtnL(true);
  // Without an unsaved result the compared values start at 0, so the general's saved aptitudes do
  // not count towards the targets.
  p->RestCurrentConcise(a);
  // True while at least one aptitude is short of its target. With targets 100, 0, 0, 0 a life of
  // 90 goes on and a life of 100 ends the run; four targets of 0 are met before the first step.
  const auto below = [&t](const H& q) {
    return q.currentLif < t[0] || q.currentPhy < t[1] || q.currentMag < t[2] || q.currentCrit < t[3];
  };
  for (int loop = 0; loop < 3; ++loop) {
    for (int32_t i = 0;; ++i) {
      p = self.get();
      if (!p) co_return;
      // The three conditions exclude one another for a given horse state, so normally a single
      // loop takes steps and the others break at once. The step limit n applies per loop, as i
      // starts again at 0.
      const bool holds = loop == 0 ? p->currentIsAwake : !p->currentIsAwake && (loop == 1 ? !a : a);
      if (i >= n || !holds || p->isConsiseOver) break;
      // The third loop skips the target test: it rolls for the awakening, and its compared values
      // are held at 0 anyway.
      if (loop == 2 || below(*p)) {
        co_yield plat::WaitEndOfFrame();
        if (!(p = self.get())) co_return;
        p->QuickConsise(a);
        // From here until EndQuickRun the save button stops the run instead of saving.
        p->doConsise = true;
        co_yield plat::WaitRealSeconds(H::kQuickPauseSeconds);
        // The next step's payment test reads the bag and purse this step's reply updates: no step
        // goes out before it is in.
        while ((p = self.get()) && p->conciseStepPending) co_yield plat::NextFrame();
        if (!p) co_return;
      } else {
        p->isConsiseOver = true;
        Toast(L("horseconcise_0") + CountText(p->consiseCount));
      }
    }
  }
  if (!(p = self.get())) co_return;
  // Reached with the flag unset when the steps ran out. A run ended by its flag has had its chance
  // to float a reason, so this avoids a second message.
  if (!p->isConsiseOver) Toast(L("horseconcise_5") + CountText(p->consiseCount));
  p->EndQuickRun();
}

}  // namespace

// Decides how a re-roll is paid: the item when at least 1 is held, else gold. Missing data or an
// empty item kind counts as not held, which leads callers to the gold test.
bool H::HoldsConciseItem() const {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  if (!w || !horseResp || horseResp->horseConcise.empty()) return false;
  const std::shared_ptr<NimblyPackageItemInfo> item = w->NimblyGetPackageItem(horseResp->horseConcise);
  return item && item->count >= 1;
}

// Gold equal to the price is enough; missing player data or horse reply counts as unable to pay.
bool H::GoldCoversConcise() const {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  return w && w->playerInfo && horseResp && w->playerInfo->gold >= horseResp->conciseMoney;
}

void H::ShowConciseCost() {
  const bool held = HoldsConciseItem();
  SetShown(horseConciseObj.get(), held);
  SetShown(moneyConciseObj.get(), !held);
  if (held) {
    // No null test is needed in this branch: HoldsConciseItem has just returned true, which
    // requires both the wrapper and horseResp.
    NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
    SetText(horseConciseNumL, std::to_string(w->NimblyGetPackageItemNum(horseResp->horseConcise)));
  }
  SetText(conciseMoneyL, StringFormatArgs(L("horseConcise_cost"), horseResp ? horseResp->conciseMoney : 0));
}

// A running quick re-roll takes precedence over the result flag. With false passed, an unsaved
// result shows the inner buttons with the save label, and no result shows the outer ones.
void H::LoadConciseBtnL(bool isConsise) {
  const bool in = isConsise || isInHorseConcise;
  SetShown(inHorseConciseBtns.get(), in);
  SetShown(outHorseConciseBtns.get(), !in);
  SetText(horseConciseBtnL, L(isConsise ? "stopconcise" : "horse_saveConcise"));
}

// The event goes out even when the panel is hidden, since other listeners depend on the stored
// data and not on this panel's visibility.
void H::NimblyBindConciseAttribute() {
  // A reply after the panel was put away leaves the caches updated and draws nothing.
  if (sceneObject()->activeInHierarchy()) ShowCurHorse(true);
  BroadcastPlayerChanged();
}

// Serves both cancelling and the end of a successful save. The result and its flag must go before
// the redraw and the button update, because ShowCurHorse prefers an existing result and
// LoadConciseBtnL reads the flag.
void H::NimblyClearConciseArrtibute() {
  horseConciseDetail = nullptr;
  isInHorseConcise = false;
  continueConsise = nullptr;
  NimblyUpdateValue();
  NimblyBindConciseAttribute();
  LoadConciseBtnL(false);
}

// One re-roll, also what the continue button repeats after it. The payment is tested here first,
// so a player with neither item nor gold gets a warning and no request is sent.
void H::OnconciseBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<H> self(this);
  continueConsise = [self] {
    if (H* p = self.get()) p->OnconciseBtnNimblyClick(nullptr);
  };
  if (!wuJiang || !horseResp) return;
  if (!HoldsConciseItem() && !GoldCoversConcise()) {
    if (wujiangdetailNimblyUIManager* window = DetailWindow())
      window->NimblyShowWarning(L("warning"), L("horseconcise_3"), L("sure"), nullptr, false);
    return;
  }
  SendConcise([](H* p, const NimblyHorseConciseResp& resp) {
    NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
    // The general is not stored by this path: only the re-roll item and the player.
    if (w) horses::StorePlayerAndBag(*w, resp);
    if (!p) return;
    // Without a result there is nothing to save or discard.
    if (resp.horse) p->isInHorseConcise = true;
    p->LoadConciseBtnL(false);
    // Compares the general still held by the panel with the reply's, so the message appears just
    // on the change to awakened.
    if (!Awake(p->wuJiang) && Awake(resp.wuJiang)) Toast(L("horseAwakeSuccess"));
    if (resp.horse) p->horseConciseDetail = resp.horse;
    p->NimblyBindConciseAttribute();
  });
}

// Shared by the single re-roll and the quick run. An empty reply runs neither onSuccess nor a
// warning, but onEnd still runs, so a caller waiting on it is released. The panel passed to either
// callback may be null.
void H::SendConcise(std::function<void(H*, const NimblyHorseConciseResp&)> onSuccess, std::function<void(H*)> onEnd) {
  auto req = std::make_shared<NimblyHorseConciseReq>();
  req->wuJiang = wuJiang ? wuJiang->name : std::string();
  plat::LiveRef<H> self(this);
  // Read before sending, as the later report compares it with the purse after the reply.
  const int32_t goldBefore = generals_detail::GoldHeld();
  horses::Send(
      horse_commands::horseConcise, req,
      [self, onSuccess = std::move(onSuccess), onEnd, goldBefore](std::shared_ptr<NimblyHorseConciseResp> resp) {
        H* p = self.get();
        if (resp && !ConciseSucceeded(resp->status)) {
          if (p) p->ShowRefusal("horseconcise_", resp->status);
        } else if (resp) {
          // onSuccess must store the reply before the gold is reported, otherwise the purse would
          // still show the old amount. onEnd follows last, so a waiting run resumes with bag and
          // purse up to date.
          onSuccess(p, *resp);
          generals_detail::ReportGoldSpent(goldBefore, "HorseConcise");
        }
        if (onEnd) onEnd(self.get());
      },
      [self, onEnd] {
        if (onEnd) onEnd(self.get());
      });
}

void H::OnContinueConciseBtnNimblyClick(plat::SceneObject*) {
  if (!isInHorseConcise || !continueConsise) return;
  // Called through a copy: the single re-roll assigns continueConsise anew, which would destroy
  // the function while it is executing.
  const std::function<void()> again = continueConsise;
  again();
}

void H::OnCancelConciseBtnNimblyClick(plat::SceneObject*) {
  if (isInHorseConcise) NimblyClearConciseArrtibute();
}

// Returns the panel to its state between runs, keeping any unsaved result for the player to save
// or discard. The count is zeroed here, so callers float it beforehand.
void H::EndQuickRun() {
  SetShown(horseShtretch.get(), false);
  isConsiseOver = false;
  doConsise = false;
  LoadConciseBtnL(false);
  consiseCount = 0;
}

// One button with two meanings: while doConsise is set it stops the run and keeps the last result
// unsaved, otherwise it sends the save.
void H::OnSaveConciseBtnNimblyClick(plat::SceneObject*) {
  if (doConsise) {
    // Only the run stops: the panel's bar animations and slides go on.
    StopRoutine(kQuickRunName);
    Toast(CountText(consiseCount));
    EndQuickRun();
    NimblyBindConciseAttribute();
    return;
  }
  // Saving needs a result that is both held and flagged. The request carries the general's name
  // and none of the rolled values.
  if (!horseConciseDetail || !isInHorseConcise || !wuJiang) return;
  auto req = std::make_shared<SaveConciseReq>();
  req->wuJiang = wuJiang->name;
  plat::LiveRef<H> self(this);
  horses::Send(horse_commands::saveConcise, req, [self](std::shared_ptr<SaveConciseResp> resp) {
    H* p = self.get();
    if (!resp) return;
    if (!ConciseSucceeded(resp->status)) {
      if (p) p->ShowRefusal("horseconcise_", resp->status);
      return;
    }
    // The generals are stored even if the panel is gone, and before the result is dropped, since
    // dropping it redraws the general's own horse.
    if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) horses::StoreGenerals(*w, *resp);
    if (!p) return;
    p->NimblyUpdateValue();
    p->NimblyClearConciseArrtibute();
    Toast(L("horse_saveSuccess"));
  });
}

// Opens the quick re-roll window with two ways back: the first argument receives the reply of the
// window's own single request, the last receives the settings of a run that this panel then
// carries out.
void H::OnquickconciseBtnNimblyClick(plat::SceneObject*) {
  wujiangdetailNimblyUIManager* window = DetailWindow();
  if (!window || !wuJiang || !horseResp) return;
  plat::LiveRef<H> self(this);
  const plat::Value after = BoxedRecordAction<NimblyHorseConciseResp>::Make(
      [self](const std::shared_ptr<NimblyHorseConciseResp>& resp) {
        if (H* p = self.get()) p->AfterQuickConcise(resp);
      });
  const plat::Value back = BoxedValuesAction::Make([self](const plat::ValueArray& pars) {
    if (H* p = self.get()) p->BackQuickConsise(pars);
  });
  window->NimblyShowWindow(sceneObject(), kQuickWindow,
                           plat::ValueArray{after, plat::Value(wuJiang), plat::Value(horseResp), back}, true, nullptr);
}

void H::AfterQuickConcise(const std::shared_ptr<NimblyHorseConciseResp>& resp) {
  if (!resp) return;
  if (resp->status == 1 || resp->status == 2) return ShowRefusal("horseconcise_", resp->status);
  // Taken before the reply is stored, so that the general held so far is compared with the one the
  // reply brings.
  const bool awakened = !Awake(wuJiang) && Awake(resp->wuJiang);
  Toast(awakened ? L("horseAwakeSuccess") : L("horseconcise_" + std::to_string(resp->status)));
  if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) horses::StoreReply(*w, *resp);
  BroadcastPlayerChanged();
  NimblyUpdateValue();
  if (sceneObject()->activeInHierarchy()) ShowCurHorse(true);
}

// Unpacks by position: 0 is the count, 1 to 4 the targets for life, physical hurt, magic hurt and
// crit, 5 the auto-awake flag. The target order must match the comparison in QuickRun. A position
// beyond the array's end yields an empty value instead of an out-of-range read.
void H::BackQuickConsise(const plat::ValueArray& pars) {
  const auto at = [&pars](size_t i) { return i < pars.size() ? pars[i] : plat::Value(); };
  StartQuickConsise(at(0).AsInt32(), {at(1).AsInt32(), at(2).AsInt32(), at(3).AsInt32(), at(4).AsInt32()},
                    at(5).AsBool());
}

void H::StartQuickConsise(int32_t count, std::array<int32_t, 4> targets, bool autoAwake) {
  SetShown(horseShtretch.get(), true);
  plat::LiveRef<H> self(this);
  // After a quick run the continue button reopens the window for new settings; it does not repeat
  // the run directly.
  continueConsise = [self] {
    if (H* p = self.get()) p->OnquickconciseBtnNimblyClick(nullptr);
  };
  // One run at a time: a run started from the window reopened during a run replaces it.
  StopRoutine(kQuickRunName);
  StartRoutine(kQuickRunName, QuickRun(self, count, targets, autoAwake));
}

// Refreshes what QuickRun compares. The awakened flag comes from the unsaved result when there is
// one, else from the general, and is set with or without autoAwake.
void H::RestCurrentConcise(bool autoAwake) {
  const std::shared_ptr<NimblyHorseDetailPB>& r = horseConciseDetail;
  if (autoAwake || !r) {
    currentLif = currentPhy = currentMag = currentCrit = 0;
  } else {
    currentLif = r->lifeAptitude;
    currentPhy = r->phyHurtAptitude;
    currentMag = r->magHurtAptitude;
    currentCrit = r->critAptitude;
  }
  currentIsAwake = r ? r->isAwake : Awake(wuJiang);
}

// Sends one step and returns without waiting; its reply updates the values and may set
// isConsiseOver, which QuickRun reads before the next step.
void H::QuickConsise(bool autoAwake) {
  if (!wuJiang || !horseResp) {
    isConsiseOver = true;
    return;
  }
  // Remembered for the reply, which must know whether this step was to be paid with the item or
  // with gold.
  const bool heldBefore = HoldsConciseItem();
  if (!heldBefore && !GoldCoversConcise()) {
    isConsiseOver = true;
    Toast(L("horseconcise_3") + CountText(consiseCount));
    return;
  }
  // Set before sending, so that the end callback, whenever it runs, is what clears it last.
  conciseStepPending = true;
  SendConcise([heldBefore, autoAwake](H* p, const NimblyHorseConciseResp& resp) {
    NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
    const bool awakened = p && !Awake(p->wuJiang) && Awake(resp.wuJiang);
    if (w) horses::StoreReply(*w, resp);
    if (!p) return;
    if (resp.horse) p->isInHorseConcise = true;
    if (awakened) {
      Toast(L("horseAwakeSuccess") + CountText(p->consiseCount));
      p->isConsiseOver = true;
    }
    const bool heldNow = p->HoldsConciseItem();
    if (resp.horse) p->horseConciseDetail = resp.horse;
    p->NimblyBindConciseAttribute();
    p->RestCurrentConcise(autoAwake);
    // The awakening has already floated its message and ended the run; going on could add a second
    // one about payment.
    if (p->isConsiseOver) return;
    // A run paid with items ends with the last item instead of passing over to gold: 1 held before
    // and 0 now stops here.
    if (heldBefore && !heldNow) {
      p->isConsiseOver = true;
      Toast(L("horseconcise_4") + CountText(p->consiseCount));
    } else if (!heldBefore && !p->GoldCoversConcise()) {
      p->isConsiseOver = true;
      Toast(L("horseconcise_5") + CountText(p->consiseCount));
    }
  }, [](H* p) {
    if (p) p->conciseStepPending = false;
  });
  // Counted once the request is queued, so a reply arriving later floats a number that includes
  // its own step. The early returns above leave the count unchanged.
  ++consiseCount;
}
