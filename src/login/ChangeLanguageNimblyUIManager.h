#pragma once
// The language window "ui_win_ChangeLanguage": one row per language of the table "language" (its
// key column holds the codes that "LocalLanguage" takes, its one further column the localisation
// key of the display name). Choosing another language asks first; sure stores the code in
// "LocalLanguage", covers the screen and quits the client one second later: the language applies
// at the next start.
#include <functional>
#include <map>
#include <string>

#include "ui/UIManager.h"

namespace plat::ui {
class Grid;
}

class ChangeLanguageNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindow = "ui_win_ChangeLanguage";
  static constexpr const char* kRowAsset = "ui_item_ChangeLanguage";
  static constexpr const char* kGroup = "ChangeLanguage";
  static constexpr double kQuitDelaySeconds = 1.0;

  using UIManager::UIManager;

  plat::LiveRef<plat::ui::Grid> grid;
  std::map<std::string, std::string> LanguageStr;  // language code -> display name

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void ItemClick(plat::SceneObject* sender);
  void OnBtnCloseNimblyClick(plat::SceneObject*);
  const UIHandlers& Handlers() const override;
  bool quitting() const { return quitting_; }

 private:
  void BuildView();
  void DelayedQuit();
  bool quitting_ = false;
};
