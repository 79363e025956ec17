#pragma once
// The account binding window "ui_win_bind": a player who came in through an anonymous device
// login binds the device account to an account name and password ("newBindUser"), so that the
// character can later be reached with an account login.
//
// The password leaves the client only as its salted digest (net::PasswordDigest) in the Base64
// wire form. Nothing is remembered unless the server answers status 0; then the account name
// and the digest are remembered sealed (NimblyRemember) in the user scope, outside any zone, and
// "IsAnonLogin" is cleared so that the next start logs in with the remembered account.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "records/Login.h"
#include "ui/UIManager.h"

namespace plat::ui {
class InputField;
}

class bindNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindow = "ui_win_bind";

  using UIManager::UIManager;

  // ---- fields ----
  plat::LiveRef<plat::ui::InputField> rAccount, rPassword, repassword;  // inputs 0, 1, 2
  int32_t level = 1;  // the windows a successful binding closes (the first opening parameter)

  // ---- window steps ----
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;

  // ---- handlers ----
  void OnCloseBtnNimblyClick(plat::SceneObject*);
  void OnCancelNimblyClick(plat::SceneObject*);
  void OnBindNimblyClick(plat::SceneObject*);
  const UIHandlers& Handlers() const override;

  // The password digest and the sealing of remembered values, as the login window computes them.
  static std::string NimblyMd5Pwd(const std::string& password);
  static std::string NimblyEncode(const std::string& text);

  // The request OnBindNimblyClick sends for an account and a password.
  static std::shared_ptr<NimblyBindUserReq> NimblyBindRequest(const std::string& account, const std::string& password);
  // The reply of "newBindUser" (also reachable by tests with a reply of their own).
  void NimblyAfterBind(const std::string& account, const std::string& digest, const std::optional<std::string>& error,
                       std::shared_ptr<NimblyBindUserResp> reply);

 private:
  void Toast(const std::string& key);
};
