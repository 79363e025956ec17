#pragma once
// The eight-trigram array's formation window "ui_win_BaZhenTuFormation" (group
// "BaZhenTuFormation"): the timed boss's formation window (its candidate order, slots, wise skills
// and save) with five slots, over the array's candidates (the catalogue's NimblyBaZhenTuFormation,
// answered at once), and a panel with the gate's limit conditions that the player opens and
// folds. The fight button is enabled above fight value 0 in its forced look, so a tap on it still
// reaches the window (and a formation without generals floats "chooseformationwujiang"); with a
// fight action it hands [general names in slot order, wise-skill ids], without one it does
// nothing. NimblyChangeFormation saves the line-up as the main formation and goes back.
//
// Opened with [the formation to start from (NimblyFormation), the fight action
// (BoxedValuesAction), the fight button's text, the candidate filter (BoxedWuJiangFilter) or
// nothing, the limit conditions' text].
//
// The window's WidgetLists: labels 0 the fight value (the base's), 1 the conditions, 2 the fight
// button's text; buttons 0 the fight button; objects 0 the candidate list, 1 to 5 the slots, 6 the
// conditions panel; "objects2" 0 the wise-skill panel (the base's). Handlers by widget name:
// FightBtn, CloseBtn, Sure, wiseSkillcloseBtn, Stretch (folds the panel), LimitBtn (opens it).
#include <cstdint>
#include <string>

#include "modes/challenge/NimblyBaZhenTuFormationWuJiang.h"
#include "modes/challenge/limitbossformationNimblyUIManager.h"

class BaZhenTuFormationNimblyUIManager : public limitbossformationNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_BaZhenTuFormation";
  static constexpr const char* kGroup = "BaZhenTuFormation";
  static constexpr int32_t kSlots = 5;

  BaZhenTuFormationNimblyUIManager() = default;
  explicit BaZhenTuFormationNimblyUIManager(UIManager::FromTemplate t) : limitbossformationNimblyUIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> content;
  plat::LiveRef<plat::ui::Label> limitLabel;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  int32_t MaxWuJiangCount() override { return kSlots; }
  void LoadFightBtn(int64_t value) override;
  void DoFightClick() override;
  const UIHandlers& Handlers() const override;

  void OnStretchNimblyClick(plat::SceneObject* sender);
  void OnLimitBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
};
