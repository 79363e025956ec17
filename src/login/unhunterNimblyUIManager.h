#pragma once
#include <functional>

#include "ui/UIManager.h"

// The cover window "ui_win_unhunter": its close button returns from it and then runs the action
// it was opened with (open parameter 0).
class unhunterNimblyUIManager : public UIManager {
 public:
  using UIManager::UIManager;
  std::function<void()> OnClickEvent;

  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void OnCloseNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;
};
