#include "game/GameWiring.h"

#include "api/DailyTaskTable.h"
#include "boot/InitManager.h"
#include "core/SysDelegate.h"
#include "game/InitScene.h"
#include "game/Placeholders.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "resources/ResDelegateBinding.h"
#include "ui/MarkChangedHelper.h"
#include "ui/NimblySysNoticeView.h"
#include "ui/OverlayComponents.h"
#include "ui/UIController.h"
#include "ui/UiDevTestComponents.h"

namespace game {

void WireStartUp() {
  // The transport's end-of-exchange hook releases the request holder's queue.
  SysDelegate::HitHttpTag = [] {
    if (NimblyHttpWrapper* holder = NimblyHttpWrapper::instance()) holder->SetReqTag();
  };
  MarkChangedHelper::BindDelegates();
  ResDelegateBinding::Fill();
  UIController::BindSeams(NimblyHttpWrapper::instance());
  if (NimblyHttpWrapper* holder = NimblyHttpWrapper::instance()) api::BindDailyTaskTable(*holder);
  UIController::BindWidgetEvents();
  RegisterUiDevTestComponents();
  BindOverlayDelegates(NimblyHttpWrapper::instance());
  RegisterOverlayComponents();
  RegisterPlaceholders(plat::TypeRegistry::Instance());
  // The boot chain's scene initialisation, second stage and logout reset.
  InitManager::Steps& steps = InitManager::steps();
  steps.initScene = [](plat::SceneObject* boot) { InitScene().Init(boot); };
  steps.afterUpdate = [](plat::SceneObject* boot) { InitScene().afterUpdate(boot); };
  steps.clearStatus = [](plat::SceneObject* boot) { InitScene().ClearStatus(boot); };
  // The reset's second step stops the marquee.
  InitSceneHooks::Current().endSysNoticeMove = [] {
    if (NimblySysNoticeView* v = NimblySysNoticeView::instance()) v->EndMove();
  };
}

}  // namespace game
