#pragma once
// The rename window "ui_win_changename", opened from the player information window with
// [the main window's player refresh, the information window's name refresh] (each used only when
// it is a callback). It proposes random names, applies the name rule and renames the player for
// the gold price of the player record (`changenamePrice`, 0 free); without enough gold it offers
// the purchase.
#include <functional>
#include <string>

#include "hub/nicknameNimblyUIManager.h"
#include "ui/UIManager.h"

class changenameNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindow = "ui_win_changename";

  using UIManager::UIManager;

  plat::LiveRef<plat::ui::Label> nickname;    // label 0: the name shown
  plat::LiveRef<plat::ui::Label> consumeTip;  // label 1: the price of this rename
  plat::LiveRef<plat::ui::InputField> input;  // the field that label 0 belongs to, when it has one
  NimblyNameParts parts;
  std::function<void()> onUpdate, onUpdatePlayerName;
  bool sending = false;

  std::string NimblygroupName() const override { return kWindow; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  void OncloseBtnNimblyClick(plat::SceneObject*);
  void OnRandomNickNameNimblyClick(plat::SceneObject*);
  void OnConfirmNickNameNimblyClick(plat::SceneObject*);
  const UIHandlers& Handlers() const override;

  std::string Name() const;
  void ShowName(const std::string& name);
  // "ThisTimeForFree" at price 0, else "MoneyForChangeName" with the price.
  void ShowPrice();

 private:
  void OfferGold();
};
