#include "game/GameWiring.h"

#include "core/SysDelegate.h"
#include "game/Placeholders.h"
#include "login/LoginWiring.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "resources/ResDelegateBinding.h"
#include "ui/MarkChangedHelper.h"
#include "ui/UIController.h"

namespace game {

void WireStartUp() {
  // The transport's end-of-exchange hook releases the request holder's queue.
  SysDelegate::HitHttpTag = [] {
    if (NimblyHttpWrapper* holder = NimblyHttpWrapper::instance()) holder->SetReqTag();
  };
  MarkChangedHelper::BindDelegates();
  ResDelegateBinding::Fill();
  UIController::BindSeams(NimblyHttpWrapper::instance());
  UIController::BindWidgetEvents();
  RegisterPlaceholders(plat::TypeRegistry::Instance());
  login::WireStartUp(NimblyHttpWrapper::instance());
}

}  // namespace game
