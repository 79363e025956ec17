#pragma once
// The limited general showcase "ui_win_showlimitwujiang" (asset group "showlimitwujiang"): a popup
// that advertises one general with its picture, its three skills (details while pressed) and a
// gain button leading to where the general can be had. The main window opens it once at its first
// showing with [the general's item name, the gain route type]; the table "showwujiang" (row: the
// item name) gives the picture ("icon") and the places of the skill cells and the button.
//
// Gain routes by type: 0 the limited-general event, 1 to 7 an entry of the reward hub
// "ui_win_jiangli" (2, 3, 5, 8, 9, 11, 12), 8 the month-card gift, 9 the roulette, 10 the recharge
// window; 0, 8, 9 and 10 through the main window's own buttons on the window below. The button
// shows only while its route is open (types 1, 2 and 10 always; any other type never).
//
// The window's WidgetLists: objects 0 the gain button, 1 to 3 the skill cells; textures 0 the
// picture. A skill cell's: labels 0 name, 1 description, 2 effect; panels 0 the detail panel.
// Handlers by widget name: CloseBtn, gainbtn.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Texture.h"
#include "ui/UIManager.h"

class NimblyLimitWuJiangSkillShow : public plat::Component, public plat::ui::EventHandler {
 public:
  plat::LiveRef<plat::ui::Label> lbName, desp, effect;
  plat::LiveRef<plat::ui::Panel> detailPanel;
  int32_t depth = -1;  // the detail panel's, taken at the first press

  void SetUp() override;
  // The row of the table "skill": "title", "desp1", "effect"; the detail panel hidden.
  void NimblyBindValue(const std::string& skillName);
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
};

class showlimitwujiangNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_showlimitwujiang";
  static constexpr const char* kClassName = "showlimitwujiangNimblyUIManager";
  static constexpr const char* kGroup = "showlimitwujiang";
  static constexpr const char* kTable = "showwujiang";
  static constexpr const char* kHub = "ui_win_jiangli";

  std::string wujiangname;
  int32_t curType = -1;
  plat::LiveRef<plat::SceneObject> limtwujianggain;
  std::vector<plat::LiveRef<NimblyLimitWuJiangSkillShow>> limtwujiangskills;
  plat::LiveRef<plat::ui::Texture> tex;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  const UIHandlers& Handlers() const override;

  void NimblyLoadValue(std::function<void()> onFinished);
  // The gain route of curType is open now.
  bool NimblyShowHuoDong() const;
  static bool ShowHuoDongOf(int32_t type);
  // The reward hub's entry of a type 1 to 7; 0 for the others.
  static int32_t HubEntry(int32_t type);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OngainbtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
};
