/*
 * Takes the client back to the login window, each step looking up its own owner so that a missing
 * one skips that step alone. The window stack is reset last, after the status has been cleared and
 * the server address put back.
 */
#include "ui/LogoutSequence.h"

#include <optional>
#include <string>

#include "core/Debuger.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "net/HttpBehaviour.h"
#include "platform/engine/Value.h"
#include "resources/ResourceManager.h"
#include "ui/UIController.h"

void LogoutSequence::Run() {
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
  if (SysDelegate::clearStatus) SysDelegate::clearStatus();
  if (HttpBehaviour* http = HttpBehaviour::instance()) {
    ResourceManager* rm = ResourceManager::instance();
    std::optional<std::string> login = rm ? rm->ConfigString("LoginURL") : std::nullopt;
    if (login)
      http->serverURL = *login;
    else
      Debuger::Log("the configuration has no \"LoginURL\"; the server address is left as it is", LogLevel::Error);
  }
  if (UIController* ctrl = UIController::instance()) ctrl->ResetMain(kLoginWindow, true, nullptr);
}
