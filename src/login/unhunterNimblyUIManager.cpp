/*
 * Keeps the action boxed in the first open parameter, if there is one, and runs it from the
 * callback given to NimblyReturnBack.
 */
#include "login/unhunterNimblyUIManager.h"

#include <utility>

#include "ui/BoxedAction.h"

void unhunterNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  if (pars && !pars->empty())
    if (auto boxed = (*pars)[0].As<BoxedAction>()) OnClickEvent = boxed->action;
  UIManager::NimblyDoInitShow(pars, std::move(onFinished));
}

void unhunterNimblyUIManager::OnCloseNimblyClick(plat::SceneObject*) {
  plat::LiveRef<unhunterNimblyUIManager> self(this);
  // The callback holds its own copy of the action, so running it does not depend on this window
  // still existing.
  auto action = OnClickEvent;
  NimblyReturnBack(sceneObject(), [action] {
    if (action) action();
  });
}

const UIHandlers& unhunterNimblyUIManager::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<unhunterNimblyUIManager>(UIManager::Handlers())
                                      .NIMBLY_ON(unhunterNimblyUIManager, OnCloseNimblyClick);
  return table;
}
