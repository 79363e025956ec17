/*
 * Plays a queue of destinies in one pop-up window, one entry at a time. Opening fills the queue
 * from the first parameter and starts its first entry. Each close or shadow tap goes through the
 * same loading step, which restarts the pop-in routine and moves index on; once index has reached
 * the end of the queue, a tap leaves the window.
 */
#include "generals/growth/destinyunlockNimblyUIManager.h"

#include <utility>

#include "core/MyTween.h"
#include "generals/DetailSteps.h"
#include "generals/NimblyDestinyItem.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "ui/NimblyShadow.h"

namespace {

using W = destinyunlockNimblyUIManager;
using generals_detail::RealNow;
using generals_detail::SetScale;

}  // namespace

void destinyunlockNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& destinyunlockNimblyUIManager::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OncloseNimblyClick);
  return table;
}

void destinyunlockNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  if (plat::SceneObject* row = plat::ui::ObjectAt(sceneObject(), "objects", 0)) item = row->GetOrAddComponent<NimblyDestinyItem>();
}

void destinyunlockNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  destinies.clear();
  // A parameter that is no list leaves the queue empty, and entries of another type are skipped.
  if (pars && !pars->empty() && (*pars)[0].IsArray())
    for (const plat::Value& v : (*pars)[0].AsArray())
      if (auto d = v.As<NimblyDestiny>()) destinies.push_back(std::move(d));
  NimblyLoadValue();
  onFinished();
}

void destinyunlockNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &W::OncloseNimblyClick); }

void destinyunlockNimblyUIManager::NimblyLoadValue() {
  if (index >= destinies.size()) return;
  // A quick tap can come during a pop-in; stopping it first keeps two routines from scaling the
  // window at once.
  StopRoutine(kShowRoutine);
  StartRoutine(kShowRoutine, ShowUnlockItem(destinies[index]));
  ++index;
}

plat::Routine destinyunlockNimblyUIManager::ShowUnlockItem(std::shared_ptr<NimblyDestiny> destiny) {
  if (NimblyDestinyItem* row = item.get()) row->NimblyBindValue(destiny, true);
  plat::SceneObject* self = sceneObject();
  const float t0 = RealNow();
  while (RealNow() - t0 < kPopSeconds) {
    // The factor 2 turns the 0.5 seconds into a progress of 0 to 1: 0.25 s gives 0.5.
    SetScale(self, LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1.0f, 2.0f * (RealNow() - t0)));
    co_yield plat::NextFrame();
  }
  SetScale(self, 1.0f);
  co_yield plat::NextFrame();
}

void destinyunlockNimblyUIManager::OncloseNimblyClick(plat::SceneObject* sender) {
  if (index < destinies.size()) return NimblyLoadValue();
  NimblyReturnBack(sender, nullptr);
}
