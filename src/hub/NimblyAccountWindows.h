#pragma once
// Three small account services of the hub.
//
// - The password change window "ui_win_mainChangePassword": checks the three inputs in a fixed
//   order (current password empty, new password empty, new password shorter than 2 or longer than
//   32 UTF-16 units, a blank in it, the repetition differs) and refuses with the key of the first
//   failed check; otherwise sends "repassword" with the two digests (never the passwords) and
//   empties the inputs. Success closes this window and the player information window under it.
// - The gift-code panel (asset "ui_win_giftcode", a page of the reward hub): redeems the trimmed
//   code through "RewardGiftCode", reports gold gained to the host and shows the received items.
// - The feedback window "ui_win_updatebug": sends a titled text through "playerFeedback".
//
// Texts typed by the player reach the requests as valid UTF-8 (ill-formed bytes become U+FFFD).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

namespace plat::ui {
class InputField;
class Label;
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

class giftcodeNimblyUIManager : public plat::Component {
 public:
  static constexpr const char* kAssetName = "ui_win_giftcode";
  using Update = std::function<void()>;
  using CacheObj = std::function<void(plat::SceneObject*)>;

  plat::LiveRef<plat::ui::InputField> input;
  plat::LiveRef<plat::SceneObject> giftCodeBtn;
  Update onUpdate;
  // The received-items view kept for the next redemption.
  plat::LiveRef<plat::SceneObject> viewObj;

  // Reuses obj when given (activated, its panel component found or added), else creates the panel
  // from the asset under parent, once the asset is cached (in the group of the window current
  // then); then shows it with update and hands its object to cacheObj.
  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, Update update, CacheObj cacheObj);
  void NimblyShow(Update update);
  // Empties the input.
  void NimblyLoadValue();
  void OnGiftCodeBtnNimblyClick(plat::SceneObject* sender);

  void SetUp() override;
};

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

namespace hub {
// Registers the password, gift-code and feedback classes by the names the window stack derives.
void RegisterAccountWindowTypes();
}  // namespace hub
