/*
 * Shows one city's barriers and carries the player from a tapped slot to the fight. The show step
 * takes its records from the parameters and paints through NimblyLoadValue once the assets are
 * cached; a reload replaces BarriersInfo and paints the same way. A tap stores currentBarrierID
 * and opens the detail window, and the fight request built later from the bus message reads that
 * id, so the tap has to come first. BarriersInfo and city start as empty records and are replaced
 * here only by non-null ones, which is why the methods read them directly.
 */
#include "modes/conquest/ConquerBarrierNimblyUIManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/windows/battleNimblyUIManager.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/NimblyMainSceneLoader.h"
#include "modes/conquest/NimblyConquerTbl.h"
#include "modes/conquest/detail/ConquestSteps.h"
#include "modes/stages/StagePopupSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleStarts.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using namespace conquest_detail;
using widget_steps::SetText;

namespace {

const RequestOptions kRequest{.er = true, .dr = true, .showLoading = true, .retry = true};

}  // namespace

void ConquerBarrierNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<ConquerBarrierNimblyUIManager>("ConquerBarrierNimblyUIManager");
}

const UIHandlers& ConquerBarrierNimblyUIManager::Handlers() const {
  using W = ConquerBarrierNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnshadowshowNimblyClick)
                                      .NIMBLY_ON(W, OnSureshowBtnNimblyClick);
  return table;
}

void ConquerBarrierNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  hideTopWindow = true;
  plat::SceneObject* o = sceneObject();
  // A slot missing from the layout leaves its LiveRef empty, so later uses test it first.
  for (int i = 0; i < kSlots; ++i)
    if (plat::SceneObject* s = ObjectAt(o, "objects", i)) slots[i] = s->GetOrAddComponent<NimblyConquerBarrierListItem>();
  // The index follows directly after the slots, so it moves if kSlots changes.
  passPanel = ObjectAt(o, "objects", kSlots);
  cityTitle = At<plat::ui::Label>(o, "labels", 0);
  passLabel = At<plat::ui::Label>(o, "labels", 1);
  background = At<plat::ui::Texture>(o, "textures", 0);
  passAnimation = At<plat::ui::SkeletonAnimation>(o, "skeletons", 0);
}

// Each parameter is optional. A record that is absent or of another type leaves the field as it
// was, while a third entry, whatever it holds, reassigns the close callback.
void ConquerBarrierNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  if (p.size() > 0)
    if (auto r = p[0].As<NimblyBarrierInfoResp>()) BarriersInfo = std::move(r);
  if (p.size() > 1)
    if (auto c = p[1].As<NimblyCity>()) city = std::move(c);
  if (p.size() > 2) appointManager = BoxedIntAction::From(p[2]);
  if (p.size() > 3 && p[3].IsBool()) isShow = p[3].AsBool();
  plat::LiveRef<ConquerBarrierNimblyUIManager> self(this);
  // Held by shared pointer so that every copy of the lambda below finishes the same show call.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // The window can be destroyed while its assets load. Painting is then skipped, but the finish
  // callback still runs, so whoever waits for the show is not left hanging.
  auto cached = [self, done] {
    if (ConquerBarrierNimblyUIManager* w = self.get()) w->NimblyLoadValue();
    (*done)();
  };
  // With no cache the continuation runs at once, before this method returns.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached),
                       {"ui_item_drop", "fx_ui_jiantou6", "ui_background_zlzy_xiaoguan01", "ui_background_zlzy_xiaoguan02"});
  else
    cached();
}

void ConquerBarrierNimblyUIManager::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  if (auto* bus = MsgCenter::instance()) {
    plat::LiveRef<ConquerBarrierNimblyUIManager> self(this);
    // The bus keeps this callback beyond the call, so it holds a LiveRef and does nothing once the
    // window is gone.
    bus->Subscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(this, "StartFightClick", [self](const plat::Value& v) {
                     if (ConquerBarrierNimblyUIManager* w = self.get()) w->StartFightClick(v);
                   }));
  }
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg("music_main", true, 2.0f, 1.0f);
}

void ConquerBarrierNimblyUIManager::NimblyDoDisable() {
  UIManager::NimblyDoDisable();
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(this, "StartFightClick", nullptr));
}

void ConquerBarrierNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &ConquerBarrierNimblyUIManager::OnCloseBtnNimblyClick);
}

void ConquerBarrierNimblyUIManager::NimblyLoadValue() {
  const NimblyBarrierInfoResp& r = *BarriersInfo;
  // Null statuses count as not passed. With four barriers and three passed statuses, 3 differs
  // from 4 and the panel stays hidden. An empty reply would compare 0 with 0, hence the separate
  // test for empty barriers.
  const auto passed = std::count_if(r.barriersStatus.begin(), r.barriersStatus.end(), [](const auto& s) { return s && s->isPass; });
  if (!r.barriers.empty() && passed == static_cast<std::ptrdiff_t>(r.barriers.size()) && !isShow)
    ShowPass();
  else
    SetActive(passPanel.get(), false);
  SetText(cityTitle, city->name);
  if (plat::ui::Texture* t = background.get())
    t->SetTextureName(NimblyConquerTbl::Cell(NimblyConquerTbl::City, city->id, "texture"));
  plat::LiveRef<ConquerBarrierNimblyUIManager> self(this);
  auto onClick = [self](const std::shared_ptr<NimblyBarrierDso>& s, const std::shared_ptr<NimblyBarrier>& b) {
    if (ConquerBarrierNimblyUIManager* w = self.get()) w->OnBarrierNimblyClick(s, b);
  };
  // Slots are reused between loads, so the old status is cleared before new data is bound. Setting
  // barrier to null on an unused slot makes the status loop skip it: with three barriers and four
  // statuses, the fourth status is dropped.
  for (int i = 0; i < kSlots; ++i) {
    NimblyConquerBarrierListItem* slot = slots[i].get();
    if (!slot) continue;
    const bool has = i < static_cast<int>(r.barriers.size()) && r.barriers[i];
    SetActive(slot->sceneObject(), has);
    slot->NimblyClearStatus();
    if (has)
      slot->NimblyBindConfigValue(r.barriers[i], onClick);
    else
      slot->barrier = nullptr;
  }
  // Statuses match slots by position; those beyond the slots are ignored.
  for (size_t i = 0; i < r.barriersStatus.size() && i < static_cast<size_t>(kSlots); ++i) {
    NimblyConquerBarrierListItem* slot = slots[i].get();
    if (slot && slot->barrier && r.barriersStatus[i]) slot->NimblyBindStatusValue(r.barriersStatus[i]);
  }
}

void ConquerBarrierNimblyUIManager::ShowPass() {
  SetActive(passPanel.get(), true);
  if (plat::ui::SkeletonAnimation* a = passAnimation.get()) a->SetAnimation(0, kPassAnimation, false);
  SetText(passLabel, LF("conquerBarrier_Pass", city->name));
}

void ConquerBarrierNimblyUIManager::OnBarrierNimblyClick(const std::shared_ptr<NimblyBarrierDso>& status,
                                                         const std::shared_ptr<NimblyBarrier>& barrier) {
  if (!status || !barrier) return;
  if (status->isPass) return Toast(L("conquerBarrier_isPass"));
  // Stored before the detail window opens, because DoStartFightClick sends this id and the bus
  // message does not supply it.
  currentBarrierID = barrier->id;
  std::shared_ptr<NimblyBarrierItem> item;
  // The search runs to the end, so with duplicate entries the last one wins.
  for (const auto& b : BarriersInfo->barrierItems)
    if (b && b->barrierSid == barrier->id) item = b;
  // A barrier without an item entry gets an otherwise default record with its id, so the detail
  // window receives a non-null record.
  if (!item) {
    item = std::make_shared<NimblyBarrierItem>();
    item->barrierSid = barrier->id;
  }
  NimblyHttpWrapper* h = Holder();
  std::shared_ptr<NimblyFormation> formation = h ? h->BattleFormation() : nullptr;
  if (!formation) formation = std::make_shared<NimblyFormation>();
  plat::LiveRef<ConquerBarrierNimblyUIManager> self(this);
  // The detail window may outlive this one, so its callback goes through a LiveRef.
  auto reset = BoxedIntAction::Make([self](int32_t times) {
    if (ConquerBarrierNimblyUIManager* w = self.get()) w->Nimblyreset(times);
  });
  NimblyShowWindow(sceneObject(), kDetailWindow,
                   plat::ValueArray{plat::Value(status), plat::Value(barrier), plat::Value(item), plat::Value(formation),
                                    plat::Value(BarriersInfo->fightLimit), std::move(reset)},
                   true, nullptr);
}

// The callback and the state id are copied out first, because they are used after the window has
// gone back; the lambda touches no member.
void ConquerBarrierNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) {
  auto onClosed = appointManager;
  const int32_t stateSid = city->stateSid;
  NimblyReturnBack(sceneObject(), [onClosed, stateSid] {
    if (onClosed) onClosed(stateSid);
  });
}

void ConquerBarrierNimblyUIManager::OnshadowshowNimblyClick(plat::SceneObject* sender) { OnCloseBtnNimblyClick(sender); }

void ConquerBarrierNimblyUIManager::OnSureshowBtnNimblyClick(plat::SceneObject* sender) {
  SetActive(passPanel.get(), false);
  // Set so that a later NimblyLoadValue on this window does not bring the acknowledged panel up
  // again.
  isShow = true;
  OnCloseBtnNimblyClick(sender);
}

void ConquerBarrierNimblyUIManager::ReloadBarrierInfo() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  auto req = std::make_shared<NimblyBarrierInfoReq>();
  req->StateID = city->stateSid;
  req->cityID = city->id;
  const auto& barriers = BarriersInfo->barriers;
  // Falls back to 0 when the list is empty or its first entry is null.
  req->difficulty = !barriers.empty() && barriers.front() ? barriers.front()->difficulty : 0;
  plat::LiveRef<ConquerBarrierNimblyUIManager> self(this);
  h->NimblyHttpRequest<NimblyBarrierInfoReq, NimblyBarrierInfoResp>(
      "reqZlzyCityBarriers", std::move(req),
      [self](std::shared_ptr<NimblyBarrierInfoResp> r) {
        ConquerBarrierNimblyUIManager* w = self.get();
        if (!w || !r) return;
        // A reply without a limit gets a default one, so the detail window is handed a record
        // after a reload too.
        if (!r->fightLimit) r->fightLimit = std::make_shared<NimblyZlzyFightLimit>();
        w->BarriersInfo = std::move(r);
        w->NimblyLoadValue();
      },
      nullptr, kRequest);
}

// After a purchase the detail window holds a new limit record, so the count is copied into this
// window's own. If 3 fights are left, leaveFightCount becomes 3 here and the next tapped barrier
// opens with it. The other limit fields keep their values.
void ConquerBarrierNimblyUIManager::Nimblyreset(int32_t times) {
  if (!BarriersInfo->fightLimit) BarriersInfo->fightLimit = std::make_shared<NimblyZlzyFightLimit>();
  BarriersInfo->fightLimit->leaveFightCount = times;
}

void ConquerBarrierNimblyUIManager::StartFightClick(const plat::Value& payload) { DoStartFightClick(payload); }

void ConquerBarrierNimblyUIManager::DoStartFightClick(const plat::Value& payload) {
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(false);
  auto req = std::make_shared<NimblyreqConquerBattleBegin>();
  req->stateId = city->stateSid;
  req->citySid = city->id;
  req->barrierSid = currentBarrierID;
  // Payload entry 0 holds the generals and entry 1 the wise skills; the boss is not in the payload
  // and comes from the main formation, as an empty string when it has none.
  req->wuJiangs = stages_detail::TextsAt(payload, 0);
  req->wiseSkillIds = stages_detail::TextsAt(payload, 1);
  NimblyHttpWrapper* h = Holder();
  if (h && h->BattleFormation()) req->bossID = h->BattleFormation()->bossID.value_or("");
  // This value is static and outlives a single battle window, so it is zeroed before the launcher
  // opens.
  battleNimblyUIManager::statics().star = 0;
  NimblyShowWindowWithOthersHide(sceneObject(), kLauncher, plat::ValueArray{plat::Value(req), plat::Value(true)}, true,
                                 nullptr);
}
