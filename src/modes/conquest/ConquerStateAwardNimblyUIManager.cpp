/*
 * Shows the awards of one state at one difficulty and requests the ready ones. Opening stores the
 * four parameters, caches the row asset and calls NimblyLoadValue, which picks the entry for the
 * difficulty and binds title, slots, button and rows from it. Clicks on the button or a row branch
 * on the award's status: a toast, a return to the map, or NimblyReceiveAward. A successful reply
 * replaces the stored entries and runs NimblyLoadValue again, so the widgets follow the stored
 * data.
 */
#include "modes/conquest/ConquerStateAwardNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "api/Catalogue.h"
#include "core/BoxedAction.h"
#include "modes/conquest/ConquerNimblyUIManager.h"
#include "modes/conquest/detail/ConquestSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyShadow.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using namespace conquest_detail;
using W = ConquerStateAwardNimblyUIManager;

namespace {

const RequestOptions kRequest{.er = true, .dr = true, .showLoading = true, .retry = true};

}  // namespace

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("ConquerStateAwardNimblyUIManager"); }

const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OncloseNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  ShowShadow = true;
  ShowWindowAni = true;
  BackWindowAni = true;
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) {
    StateAwardScrollList = l->GetOrAddComponent<NimblyConquerStateAwardList>();
    // The callback outlives this call and is held by the list, so it goes through a LiveRef and
    // does nothing once the window is gone.
    plat::LiveRef<W> self(this);
    StateAwardScrollList->OnBtnNimblyClick([self](const NimblyCityAwardItemPtr& item) {
      if (W* w = self.get()) w->OnCityAwardNimblyClick(item);
    });
  }
  // Cleared first so that a second run does not append the slots twice. A missing slot object is
  // skipped, and later ones move up: without object 2, object 3 becomes the second slot.
  stateAwards.clear();
  for (size_t i = 1; i <= kSlots; ++i)
    if (plat::SceneObject* s = ObjectAt(o, "objects", i))
      stateAwards.emplace_back(s->GetOrAddComponent<NimblyConquerStateAwardItem>());
  stateBtn = ObjectAt(o, "clicks", 0);
  if (OnClickWrapper* c = widget_steps::ClickAt(o, 0)) {
    plat::LiveRef<W> self(this);
    c->onClick = [self](plat::SceneObject* sender) {
      if (W* w = self.get()) w->OnStateRewardClick(sender);
    };
  }
  state_label = At<plat::ui::Label>(o, "labels", 0);
  title_label = At<plat::ui::Label>(o, "labels", 1);
  difficulty = At<plat::ui::Label>(o, "labels", 2);
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  // Stands in an empty array for null parameters, so the size checks below cover both cases.
  const plat::ValueArray& p = pars ? *pars : none;
  if (p.size() > 0)
    if (auto v = p[0].As<NimblyStateDso>()) state = std::move(v);
  if (p.size() > 1)
    if (auto v = p[1].As<NimblyRespStatePassAwardInfo>()) statePassAwardInfo = std::move(v);
  // Unlike the two records above, which keep their earlier value when a parameter is absent or of
  // another type, the callback and the difficulty are reset: to none and to 0.
  refresh = p.size() > 2 ? BoxedIntAction::From(p[2]) : nullptr;
  currentDifficultAward = p.size() > 3 && p[3].IsInt32() ? p[3].AsInt32() : 0;
  plat::LiveRef<W> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    if (W* w = self.get()) w->NimblyLoadValue();
    (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, GetGroupName(), nullptr, cached, {NimblyConquerStateAwardList::kRowAsset});
  else
    cached();
}

void W::NimblyDoAfterEnable() { BindShadow(this, &W::OncloseNimblyClick); }

void W::NimblyLoadValue() {
  // Reset before the search, so a reply without this difficulty leaves null rather than the entry
  // of an earlier load. The first match wins.
  currentDifficultStateAward.reset();
  for (const auto& d : statePassAwardInfo->difficultyStateAwards)
    if (d && d->difficulty == currentDifficultAward) {
      currentDifficultStateAward = d;
      break;
    }
  const std::string stateName =
      ResTableFullNameWrapper::GetItem(kStateTable, std::to_string(state->stateSid), "stateName").value_or(std::string());
  widget_steps::SetText(title_label, LF("conquerState_Pass", stateName));
  widget_steps::SetText(difficulty, L("conquerDifficult_" + std::to_string(currentDifficultAward)));
  // Kept in the field because NimblyReceiveAward shows these same items when the state award is
  // received.
  stateItems = GetStateRewardItem();
  NimblyConquerStateAwardItem::NimblyFill(stateAwards, stateItems);
  // -1 stands for a missing entry, which ends at the locked text below.
  const int32_t status = currentDifficultStateAward ? currentDifficultStateAward->stateAwardCanGet : -1;
  const char* key = status == NimblyconquerAward::CantReceive  ? "conquerReward_state"
                    : status == NimblyconquerAward::CanReceive ? "conquerReward_CanReceive"
                    : status == NimblyconquerAward::Received   ? "conquerReward_received"
                                                               : "conquerReward_Locked";
  widget_steps::SetText(state_label, L(key));
  // Takes clicks in every status
  NimblyButtonHelper::NimblySetButtonEnabled(stateBtn.get(), status == NimblyconquerAward::CanReceive,
                                             NimblyButtonHelper::kEnableSprite, NimblyButtonHelper::kDisableSprite, true);
  // A status missing from a short list reads as locked
  std::vector<NimblyCityAwardItemPtr> rows;
  if (currentDifficultStateAward) {
    const auto& awards = currentDifficultStateAward->cityAwards;
    const auto& statuses = currentDifficultStateAward->cityAwardsCanGet;
    // The two lists are matched by index, so a null award is skipped without shifting the statuses
    // after it. With three awards and two statuses, the third row gets Locked.
    for (size_t i = 0; i < awards.size(); ++i) {
      if (!awards[i]) continue;
      auto row = std::make_shared<NimblyCityAwardItem>();
      row->cityAward = awards[i];
      row->status = i < statuses.size() ? statuses[i] : NimblyconquerAward::Locked;
      rows.push_back(std::move(row));
    }
  }
  if (NimblyConquerStateAwardList* l = StateAwardScrollList.get()) {
    l->UpdateList(rows, 0, false);
    l->Reposition();
  }
}

void W::OncloseNimblyClick(plat::SceneObject*) {
  // Both values are copied out of the window before it closes, so the closing callback does not
  // touch the window itself. It refreshes the state first and then lets the map move again.
  auto onClosed = refresh;
  const int32_t stateSid = state->stateSid;
  NimblyReturnBack(sceneObject(), [onClosed, stateSid] {
    if (onClosed) onClosed(stateSid);
    ConquerNimblyUIManager::statics().isEnabelMapMove = true;
  });
}

void W::OnStateRewardClick(plat::SceneObject*) {
  const int32_t status = currentDifficultStateAward ? currentDifficultStateAward->stateAwardCanGet : -1;
  if (status == NimblyconquerAward::CantReceive) return Toast(L("conquerReward_Passall"));
  if (status == NimblyconquerAward::CanReceive) {
    // The state award waits for the city awards: with one city still at CanReceive, the click only
    // gives a toast and sends no request.
    const auto& s = currentDifficultStateAward->cityAwardsCanGet;
    if (std::find(s.begin(), s.end(), NimblyconquerAward::CanReceive) != s.end())
      return Toast(L("conquerReward_GetAwardAll"));
    // A null city award with city id 0 marks the request as one for the state award.
    return NimblyReceiveAward(currentDifficultAward, state->stateSid, nullptr, 0);
  }
  if (status == NimblyconquerAward::Received) return Toast(L("conquerReward_received"));
  Toast(L("conquerReward_CurLocked"));
}

void W::OnCityAwardNimblyClick(const NimblyCityAwardItemPtr& item) {
  if (!item || !item->cityAward) return;
  const int32_t status = item->status;
  // An award that is not yet earned leads to its city. The id is copied because the callback runs
  // on the way back, and the map is looked up only then, as the window current at that moment; if
  // that is not the map, nothing happens.
  if (status == NimblyconquerAward::Locked || status == NimblyconquerAward::CantReceive) {
    const int32_t citySid = item->cityAward->citySid;
    NimblyReturnBack(sceneObject(), [citySid] {
      UIController* c = UIController::instance();
      plat::SceneObject* cur = c ? c->CurrentWindowObject() : nullptr;
      auto* map = cur ? cur->GetComponent<ConquerNimblyUIManager>() : nullptr;
      if (!map) return;
      map->NimblyClickCity(citySid);
      ConquerNimblyUIManager::statics().isEnabelMapMove = true;
    });
    return;
  }
  if (status == NimblyconquerAward::CanReceive)
    return NimblyReceiveAward(currentDifficultAward, state->stateSid, item->cityAward, item->cityAward->citySid);
  Toast(L("conquerReward_received"));
}

void W::NimblyReceiveAward(int32_t difficultyId, int32_t stateSid, std::shared_ptr<NimblyCityAward> cityAward,
                           int32_t citySid) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  auto req = std::make_shared<NimblyReqGetStatePassAward>();
  req->stateSid = stateSid;
  req->difficulty = difficultyId;
  req->citySid = citySid;
  // The rewards shown are the ones bound before the reply.
  std::vector<std::shared_ptr<NimblyRewardItem>> shown = cityAward ? GetCityRewardItem(*cityAward) : stateItems;
  plat::LiveRef<W> self(this);
  h->NimblyHttpRequest<NimblyReqGetStatePassAward, NimblyRespGetStatePassAward>(
      "reqGetStatePassAward", std::move(req),
      [self, shown = std::move(shown)](std::shared_ptr<NimblyRespGetStatePassAward> r) {
        W* w = self.get();
        // The holder is fetched anew for the reply instead of being kept across the request. A
        // null reply, a closed window or a missing holder ends the handling here.
        NimblyHttpWrapper* holder = Holder();
        if (!w || !r || !holder) return;
        if (!r->success) return Toast(L("conquerReward_failure"));
        // Merged before GetAllWuJiangNames is called below, so the names are read from the updated
        // holder.
        api::MergeRewardParts(*holder, r->playerInfo, r->wujiangs, r->itemsInfo);
        // currentDifficultStateAward still points at an entry of the old list after this, until
        // the NimblyLoadValue call at the end picks the new one.
        w->statePassAwardInfo->difficultyStateAwards = r->difficultyStateAwards;
        NimblyReceivedItemView::ShowReceivedItemView(
            w->sceneObject(), w->viewObj.get(), shown, holder->GetAllWuJiangNames(),
            [self](plat::SceneObject* obj) {
              if (W* me = self.get()) me->viewObj = obj;
            },
            false);
        w->NimblyLoadValue();
      },
      nullptr, kRequest);
}

std::vector<std::shared_ptr<NimblyRewardItem>> W::GetStateRewardItem() const {
  // The nullptr branch makes the conditional yield a temporary shared pointer, not a reference to
  // the field; the const reference keeps that temporary alive to the end of the function.
  const auto& award = currentDifficultStateAward ? currentDifficultStateAward->stateAward : nullptr;
  return award ? NimblyConquerStateAwardItem::RewardsOf(award->awardId, award->num)
               : std::vector<std::shared_ptr<NimblyRewardItem>>{};
}

std::vector<std::shared_ptr<NimblyRewardItem>> W::GetCityRewardItem(const NimblyCityAward& cityAward) {
  return NimblyConquerStateAwardItem::RewardsOf(cityAward.awardId, cityAward.num);
}
