#pragma once
// The feedback window "ui_win_updatebug" of the hub: sends a titled text through "playerFeedback".
// The texts reach the request as valid UTF-8 (ill-formed bytes become U+FFFD).
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

namespace plat::ui {
class InputField;
class Label;
}  // namespace plat::ui

class updatebugNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_updatebug";
  static constexpr const char* kGroup = "updatebug";
  using UIManager::UIManager;

  plat::LiveRef<plat::ui::Label> title, text;
  plat::LiveRef<plat::ui::InputField> input_title, input_text;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  void OnCloseNimblyClick(plat::SceneObject* sender);
  void OnFailNimblyClick(plat::SceneObject* sender);
  void OnSendNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;
};
