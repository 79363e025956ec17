#pragma once
// The battle test window "ui_win_PVETest", a developer tool built only with NIMBLY_DEV_TOOLS: a
// developer composes two formations from the player's generals in the formation window, optionally
// enters tuning coefficients, and starts a test battle that the server sets up like any other
// ("TestPVPVBattle" with a PVPReq, or "TestPVEBattle" with a PVEReq and the coefficients). The
// set-up is kept in the preference "PVPTest" (PveTestData), written before the launcher opens.
//
// Widgets by path from the window: "window/interface/formation1" and "formation2" (each with the
// fight label "fight/fight", the head cells "wujiangs/wujiang1" to 5 and the wise-skill slots
// "WiseSkills/wiseSkill1" to 3, each with "Sprite_icon" and "Sprite_frame"), the coefficient panel
// "window/PveInfo" with the inputs "Input1" to "Input13", the toggle "window/PveCheck". The
// window's WidgetLists "clicks" holds the two formation buttons. Handlers by widget name: CloseBtn,
// PveCheck, BeginFht.
//
// Unlike the tool it stands for, coefficients are checked before anything starts: an input that
// is no number shows a float text naming it, and neither the loading screen nor a request follows.
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/windows/PveTestData.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "ui/UIManager.h"

namespace plat::ui {
class InputField;
class Label;
class Toggle;
}  // namespace plat::ui
class WuJiangItem;

class PVETestNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_PVETest";
  static constexpr const char* kFormationWindow = "ui_win_pveformation";
  static constexpr const char* kLauncherWindow = "ui_win_BattleTemp";
  static constexpr const char* kTestPvpTitle = "TestPvP";
  // The float text of a coefficient input that is no number ({0}: the coefficient's name).
  static constexpr const char* kNotNumberKey = "PVETestNotNumber";
  static constexpr size_t kSlots = 5;
  static constexpr size_t kWiseSlots = 3;
  static constexpr size_t kInputs = 13;
  // The coefficients the inputs hold, in order (the first two decimal numbers, the rest integers).
  static const std::array<const char*, kInputs> kInputNames;
  // The press tip of a wise skill lies this far below its frame.
  static constexpr float kPressTipBelow = 100;

  using UIManager::UIManager;

  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> FirstFormations, SecondFormations;
  PveTestData Info;
  std::vector<plat::LiveRef<WuJiangItem>> FirstWujiangs, SecondWujiangs;
  std::vector<plat::LiveRef<plat::SceneObject>> FirstWiseSkills, SecondWiseSkills;
  plat::LiveRef<plat::ui::Label> FirstFightLabel, SecondFightLabel;
  plat::LiveRef<plat::SceneObject> PveInfo;
  plat::LiveRef<plat::ui::Toggle> PveCheck;
  std::vector<plat::LiveRef<plat::ui::InputField>> InputInfos;

  void NimblyInitOther() override;
  // Reads the set-up from the preference when it holds one, then fills the view.
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  // Both sides' head cells, wise skills and fight values, and the coefficients in the inputs.
  void ShowUIInfo();

  void OnClickFirstFormation(plat::SceneObject* sender);
  void OnClickSecondFormation(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnPveCheckNimblyClick(plat::SceneObject* sender);
  void OnBeginFhtNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

  // The coefficients of the inputs' texts in the order of kInputNames; nullopt with the index of
  // the first text that is no number (surrounding blanks allowed; no infinity, no NaN, integers
  // within 32 bits). defenseCoeff stays 0.
  static std::shared_ptr<WuJiangcoefficient> ParseCoefficients(const std::vector<std::string>& texts, size_t* bad);
  // The texts the inputs show for the coefficients, in the same order.
  static std::vector<std::string> CoefficientTexts(const WuJiangcoefficient& c);
  // The fight label's value: the sum of the fight values of the formation's generals in the
  // player's cache (0 for one that is not there), times the wise skills' fight coefficient.
  static int64_t FormationFight(const NimblyFormation& f);

  static void RegisterWindowType();

 private:
  void ShowSide(const NimblyFormation& f, const std::vector<plat::LiveRef<WuJiangItem>>& cells,
                const std::vector<plat::LiveRef<plat::SceneObject>>& wise, plat::ui::Label* fight);
  void EditFormation(std::shared_ptr<NimblyFormation> formation);
  bool starting_ = false;
};
