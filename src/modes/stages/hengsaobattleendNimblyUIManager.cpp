/*
 * Reports a finished battle to the server and plays the answer back as a timed reveal.
 * NimblyDoInitShow hides the sure button and the rank block, sends the report and passes the reply
 * to LoadValue, which fills the lists and starts ShowKillFx. That routine brings up the sure
 * button and starts ShowKillLabel, which counts the kills up and then uncovers the rank. Both
 * routines read battleEnd, so LoadValue sets it before it starts them. Callbacks and routines
 * reach the window through a LiveRef and look it up again after a wait, because it may have been
 * destroyed meanwhile.
 */
#include "modes/stages/hengsaobattleendNimblyUIManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/BattleCamera.h"
#include "battle/windows/NimblyBattleEndLists.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/MyTween.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Grid.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/ChallengeRequests.h"
#include "resources/ObjectCache.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"

using namespace stages_detail;

namespace {

// A real-time clock, in line with the WaitRealSeconds pauses of the routines below.
double RealNow() { return plat::Engine::Current().clock().realtimeD(); }

}  // namespace

void hengsaobattleendNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<hengsaobattleendNimblyUIManager>("hengsaobattleendNimblyUIManager");
}

const UIHandlers& hengsaobattleendNimblyUIManager::Handlers() const {
  using W = hengsaobattleendNimblyUIManager;
  // Built on the first call and shared by every instance; the base window's handlers go in first
  // and the sure click is added to them.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnSureNimblyClick);
  return table;
}

void hengsaobattleendNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  killCount = At<plat::ui::Label>(o, "labels", 0);
  rankLabel = At<plat::ui::Label>(o, "labels", 1);
  rankObj = ObjectAt(o, "objects", 0);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 1)) wujiangList = l->GetOrAddComponent<NimblyBattleEndPVEWuJiangList>();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 2)) itemList = l->GetOrAddComponent<NimblyBattleEndItemList>();
  activityObj = ObjectAt(o, "objects", 3);
  if (plat::SceneObject* a = activityObj.get()) activityFx = a->GetComponentInChildren<UI3DFX>(true);
  sureBtn = ObjectAt(o, "objects", 4);
  if (plat::SceneObject* f = ObjectAt(o, "objects", 5)) killFx = f->GetComponentInChildren<UI3DFX>(true);
  if (plat::SceneObject* f = ObjectAt(o, "objects", 6)) smokeFx = f->GetComponentInChildren<UI3DFX>(true);
  hideTopWindow = true;
}

// The total is summed from the same entries that become items, so the two agree: kills of 3, 0 and
// 5 give killCount 8 and three items. Null entries are skipped. If the start record is not a
// NimblyStartHengSaoReq, the two stage ids keep their default values.
std::shared_ptr<NimblyHengSaoEndPB> hengsaobattleendNimblyUIManager::NimblyMakeEndPB(const BattleEndInfo& end) {
  auto pb = std::make_shared<NimblyHengSaoEndPB>();
  if (auto start = end.info.As<NimblyStartHengSaoReq>()) {
    pb->daguanID = start->daGuanId;
    pb->xiaoguanID = start->xiaoGuanId;
  }
  for (const auto& entry : end.playerInfo) {
    if (!entry) continue;
    auto item = std::make_shared<KillWuJiangItem>();
    item->wuJiang = entry->name;
    item->killCount = entry->killCnt;
    pb->killCount += entry->killCnt;
    pb->killItems.push_back(std::move(item));
  }
  return pb;
}

int32_t hengsaobattleendNimblyUIManager::NimblyCountAt(int32_t total, double seconds) {
  using LocalUtils::Animations::MyTween;
  // The factor 0.5 makes progress reach 1 after 2 seconds, the length of kCountSeconds, so the two
  // must change together. At 1 second progress is 0.5, and a total of 301 gives 150.5, cut to 150.
  // The clamp holds later times at the full total.
  const float progress = static_cast<float>(std::clamp(seconds * 0.5, 0.0, 1.0));
  const float v = std::max(0.0f, MyTween::Linear(0.0f, static_cast<float>(total), progress));
  return static_cast<int32_t>(v);
}

void hengsaobattleendNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  SetActive(sureBtn.get(), false);
  SetActive(rankObj.get(), false);
  // Absent or empty parameters leave info null, which takes the error path below.
  info = pars && !pars->empty() ? (*pars)[0].As<BattleEndInfo>() : nullptr;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!info || !h) {
    plat::EngineLog::Error("hengsaobattleend: opened without the battle's end record", this);
    // Neither routine runs on this path, so the button hidden above has to be shown here, or the
    // player would have no sure button to leave by.
    SetActive(sureBtn.get(), true);
    return onFinished();
  }
  plat::LiveRef<hengsaobattleendNimblyUIManager> self(this);
  // Two callbacks, success and failure, need the one completion, so it moves into a shared holder
  // that both can own.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  h->NimblyHengSaoBattleEnd(
      NimblyMakeEndPB(*info),
      [self, done](std::shared_ptr<NimblyHengSaoBattleEnd> end) {
        if (hengsaobattleendNimblyUIManager* w = self.get()) w->LoadValue(std::move(end), [done] { (*done)(); });
      },
      // The request path has shown its error: the player may now leave through the sure button.
      [self, done] {
        if (hengsaobattleendNimblyUIManager* w = self.get()) SetActive(w->sureBtn.get(), true);
        (*done)();
      });
}

void hengsaobattleendNimblyUIManager::LoadValue(std::shared_ptr<NimblyHengSaoBattleEnd> end, std::function<void()> onFinished) {
  // A null answer becomes an empty record, so the fill below can dereference battleEnd without a
  // test.
  battleEnd = end ? std::move(end) : std::make_shared<NimblyHengSaoBattleEnd>();
  plat::LiveRef<hengsaobattleendNimblyUIManager> self(this);
  auto done = std::make_shared<std::function<void()>>(std::move(onFinished));
  // The fill runs after the row assets have been cached, or at once when there is no ObjectCache.
  // If the window has gone by then, it just reports completion.
  auto cached = [self, done] {
    hengsaobattleendNimblyUIManager* w = self.get();
    if (!w) return (*done)();
    const NimblyHengSaoBattleEnd& e = *w->battleEnd;
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    const bool activity = h && h->NimblyShowHengSaoActivity();
    SetActive(w->activityObj.get(), activity);
    if (activity) PlayFx(w->activityFx.get());
    if (plat::ui::Label* l = w->killCount.get()) l->SetText("0");
    w->StartRoutine("ShowKillFx", w->ShowKillFx(self));
    // The row of cells centred
    if (NimblyBattleEndPVEWuJiangList* l = w->wujiangList.get()) {
      l->UpdateList(std::vector<std::shared_ptr<NimblyBattleEndWuJiang>>(e.wuJiangs), 0, false);
      l->Reposition();
      const plat::ui::Grid* g = l->grid.get();
      const float cell = g ? g->cellWidth : 0;
      plat::Vec3 p = l->sceneObject()->localPosition();
      // Shifts the list left by half the distance between its first and last cell: four generals
      // at a cell width of 100 give 100 * -0.5 * 3 = -150. The size is cast to int before 1 is
      // subtracted, so an empty list yields -1 instead of wrapping round to a huge unsigned
      // number.
      p.x = cell * -0.5f * static_cast<float>(static_cast<int>(e.wuJiangs.size()) - 1);
      l->sceneObject()->SetLocalPosition(p);
    }
    if (NimblyBattleEndItemList* l = w->itemList.get()) {
      l->UpdateList(std::vector<std::shared_ptr<BattleDropItem>>(e.items), 0, false);
      l->Reposition();
    }
    (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached,
                       {NimblyBattleEndPVEWuJiangList::kRowAsset, NimblyBattleEndItemList::kRowAsset});
  else
    cached();
}

// The LiveRef is passed by value and so lives in the coroutine's own frame; after a pause the
// window has to be reached through it, not through this.
plat::Routine hengsaobattleendNimblyUIManager::ShowKillFx(plat::LiveRef<hengsaobattleendNimblyUIManager> self) {
  const double t0 = RealNow();
  for (;;) {
    hengsaobattleendNimblyUIManager* w = self.get();
    if (!w) co_return;
    // The first pause is polled frame by frame so that it can end early when the window is no
    // longer active and enabled.
    if (RealNow() >= t0 + kFirstPause || !w->isActiveAndEnabled()) break;
    co_yield plat::NextFrame();
  }
  if (hengsaobattleendNimblyUIManager* w = self.get()) {
    if (UI3DFX* fx = w->smokeFx.get()) fx->Play(nullptr);
  }
  co_yield plat::WaitRealSeconds(kSmokePause);
  hengsaobattleendNimblyUIManager* w = self.get();
  if (!w) co_return;
  if (UI3DFX* fx = w->killFx.get()) fx->Play(nullptr);
  if (NimblyBattleEndPVEWuJiangList* l = w->wujiangList.get()) l->NimblyplayFx();
  w->StartRoutine("ShowKillLabel", w->ShowKillLabel(self));
  // Comes about 0.7 seconds in (0.2 + 0.5), while the count still has over two seconds to run, so
  // the player can leave without waiting for it.
  SetActive(w->sureBtn.get(), true);
}

plat::Routine hengsaobattleendNimblyUIManager::ShowKillLabel(plat::LiveRef<hengsaobattleendNimblyUIManager> self) {
  if (hengsaobattleendNimblyUIManager* w = self.get()) {
    if (UI3DFX* fx = w->killFx.get()) fx->Play(nullptr);
  }
  co_yield plat::WaitRealSeconds(kLabelPause);
  const double t1 = RealNow();
  for (;;) {
    hengsaobattleendNimblyUIManager* w = self.get();
    if (!w) co_return;
    // The number follows from the elapsed time, not from a step per frame, so slow frames skip
    // values and do not lengthen the count.
    const double elapsed = RealNow() - t1;
    if (elapsed >= kCountSeconds) break;
    if (plat::ui::Label* l = w->killCount.get())
      l->SetText(std::to_string(NimblyCountAt(w->battleEnd ? w->battleEnd->killCount : 0, elapsed)));
    co_yield plat::NextFrame();
  }
  hengsaobattleendNimblyUIManager* w = self.get();
  if (!w) co_return;
  const int32_t total = w->battleEnd ? w->battleEnd->killCount : 0;
  const int32_t rank = w->battleEnd ? w->battleEnd->rank : 0;
  // The loop ends without writing the last value: at 1.99 seconds a total of 300 still reads 298.
  // This line puts the exact total in place before the rank appears.
  if (plat::ui::Label* l = w->killCount.get()) l->SetText(std::to_string(total));
  SetActive(w->rankObj.get(), true);
  if (plat::ui::Label* l = w->rankLabel.get()) l->SetText(std::to_string(rank));
}

void hengsaobattleendNimblyUIManager::OnSureNimblyClick(plat::SceneObject*) {
  if (UIController* ui = UIController::instance()) ui->ReturnBack(sceneObject(), 3, nullptr);
}

// Battle clean-up hangs on the window's deactivation and not on the sure click, so it does not
// depend on what closed the window.
void hengsaobattleendNimblyUIManager::NimblyDeActive() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
}
