#pragma once
// The password change window "ui_win_mainChangePassword" of the hub: checks the three inputs in a
// fixed order (current password empty, new password empty, new password shorter than 2 or longer
// than 32 UTF-16 units, a blank in it, the repetition differs) and refuses with the key of the
// first failed check; otherwise sends "repassword" with the two digests (never the passwords) and
// empties the inputs. Success closes this window and the player information window under it.
//
// Texts typed by the player reach the request as valid UTF-8 (ill-formed bytes become U+FFFD).
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

namespace plat::ui {
class InputField;
}  // namespace plat::ui

class MainChangePasswordNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_mainChangePassword";
  static constexpr const char* kGroup = "MainChangePassword";
  static constexpr int32_t kMinLength = 2;
  static constexpr int32_t kMaxLength = 32;
  using UIManager::UIManager;

  plat::LiveRef<plat::ui::InputField> oldPassword, newPassword, repassword;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  void OnCancelNimblyClick(plat::SceneObject* sender);
  void OncloseBtnNimblyClick(plat::SceneObject* sender);
  void OnConfirmNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

  // The refusal key of the three texts, "" when they pass (the checks in their order).
  static std::string Check(const std::string& oldPwd, const std::string& newPwd, const std::string& again);
  // The digest of a password: MD5 hex of the password followed by the password salt.
  static std::string NimblyMd5Pwd(const std::string& originPwd);
  // Sends "repassword" with the player id and the two digests.
  void NimblyDoChange(const std::string& usrName, const std::string& oldPwdStr, const std::string& newPwdStr);

 private:
  void Refuse(const std::string& key);
};
