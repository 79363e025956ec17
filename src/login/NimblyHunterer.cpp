/*
 * Opens web pages and keeps the action to run on closing in one process-wide state. OpenURL stores
 * that action; loadUrl raises the cover window and hands it a boxed call to closeHunter, which
 * runs whatever action is stored at that moment.
 */
#include "login/NimblyHunterer.h"

#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/host/HostBridge.h"
#include "ui/BoxedAction.h"
#include "ui/UIController.h"

NimblyHunterer::State& NimblyHunterer::state() {
  static State s;
  return s;
}

bool NimblyHunterer::OpenURL(const std::string& url, std::function<void()> onClose) {
  if (!GenSDKHelper::IsWebAddress(url)) {
    plat::EngineLog::Error("web page refused: not an http or https address with a host");
    return false;
  }
  if (!plat::Host::Of(plat::Engine::Current()).OpenURL(url)) return false;
  // Stored only once the browser has taken the address, so a refused page leaves the previous
  // page's action in place.
  state().OnCloseWindow = std::move(onClose);
  return true;
}

void NimblyHunterer::loadUrl(const std::string&) {
  state().isLoadUrl = true;
  UIController* ui = UIController::instance();
  if (!ui) return;
  UIManager::Pars pars = plat::ValueArray{BoxedAction::Make([] { closeHunter(); })};
  ui->ShowWindow(ui->CurrentWindowObject(), kCoverWindow, std::move(pars), true, [] {
    if (SysDelegate::showLoading) SysDelegate::showLoading();
  });
}

void NimblyHunterer::closeHunter() {
  state().isLoadUrl = false;
  if (state().OnCloseWindow) {
    // Runs a copy because the action may itself open another page or reset the state, which would
    // replace the stored function while it is running.
    auto action = state().OnCloseWindow;
    action();
  }
}
