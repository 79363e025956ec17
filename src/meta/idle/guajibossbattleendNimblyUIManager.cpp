/*
 * Reports the finished boss fight to the server and shows what the reply credits. RequestOf turns
 * the battle's end into the request, NimblyDoInitShow sends it, and the reply passes through the
 * asset cache before it reaches the labels. The opening waits on one shared completion callback,
 * which is also called when the send is refused or fails, or when the reply or the window is
 * missing.
 */
#include "meta/idle/guajibossbattleendNimblyUIManager.h"

#include <string>
#include <utility>

#include "battle/BattleCamera.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "meta/idle/detail/IdleSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BattleEnd.h"
#include "resources/ObjectCache.h"
#include "ui/WidgetSteps.h"

void guajibossbattleendNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<guajibossbattleendNimblyUIManager>("guajibossbattleendNimblyUIManager");
}

const UIHandlers& guajibossbattleendNimblyUIManager::Handlers() const {
  using W = guajibossbattleendNimblyUIManager;
  // Built on the first call and shared by all instances; the base's handlers go in first and this
  // window's click is added to them.
  static const UIHandlers table = UIHandlers::Of<W>(BattleBaseNimblyUIManager::Handlers()).NIMBLY_ON(W, OnSureNimblyClick);
  return table;
}

void guajibossbattleendNimblyUIManager::NimblyInitOther() {
  // Not the base's binding: this window has no battle widgets.
  plat::SceneObject* o = sceneObject();
  hurtLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  silverLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  hideTopWindow = true;
}

GuajiBossBattleEndReq guajibossbattleendNimblyUIManager::RequestOf(const BattleEndInfo* end) {
  GuajiBossBattleEndReq req;
  // Without an end record the request goes out with its default values.
  if (!end) return req;
  req.isKill = end->isWin;
  // Only the first record counts: losses of 1200 and 300 report 1200. An empty list or a null
  // first entry leaves the default.
  if (!end->enemyInfo.empty() && end->enemyInfo.front()) req.hurt = end->enemyInfo.front()->bloodLossThisRound;
  return req;
}

void guajibossbattleendNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  info = args.size() > 0 ? args[0].As<BattleEndInfo>() : nullptr;
  auto req = std::make_shared<GuajiBossBattleEndReq>(RequestOf(info.get()));
  // Shared because the reply handler, the failure handler and the refused send below all need the
  // same callback, and onFinished is empty once moved from.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<guajibossbattleendNimblyUIManager> self(this);
  // A failed report leaves the labels empty; the window still opens so that its confirm can leave.
  const bool sent = idle_detail::Send<GuajiBossBattleEndReq, GuajiBossBattleEndResp>(
      idle_detail::kFightEndCommand, req, [self, done](std::shared_ptr<GuajiBossBattleEndResp> reply) {
        if (!self.get() || !reply) return (*done)();
        // Caching may finish later than the reply, so the window is checked a second time before
        // its labels are touched.
        auto show = [self, done, reply] {
          guajibossbattleendNimblyUIManager* w = self.get();
          if (!w) return (*done)();
          w->guajiBattleEndResp = reply;
          widget_steps::SetText(w->hurtLabel, std::to_string(reply->hurt));
          widget_steps::SetText(w->silverLabel, std::to_string(reply->silver));
          (*done)();
        };
        if (ObjectCache* cache = ObjectCache::instance())
          cache->CacheAssets(false, self->NimblygroupName(), nullptr, std::move(show), {});
        else
          show();
      },
      [done] { (*done)(); });
  if (!sent) (*done)();
}

void guajibossbattleendNimblyUIManager::OnSureNimblyClick(plat::SceneObject*) {
  NimblyReturnBack(sceneObject(), 3, [] {});
}

void guajibossbattleendNimblyUIManager::NimblyDeActive() {
  // The camera closes and the recycling goes out before the base deactivates this window; a
  // missing camera or message centre just skips its step.
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
  BattleBaseNimblyUIManager::NimblyDeActive();
}
