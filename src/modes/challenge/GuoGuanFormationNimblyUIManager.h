#pragma once
// The gates' formation window "ui_win_GuoGuanFormation": the tower's formation window (its layout,
// cache group, cells, taps and fight button) over the gates' candidates: every owned general,
// marked fallen when the progress of the gate's difficulty lists it (the catalogue's
// NimblyGuoGuanFormation), the slots preselecting the formation last chosen for the gates minus
// its fallen, the wise skills those last chosen.
//
// Opening parameters: 0 the fight callback (BoxedValuesAction), 1 the back level (below 2 it
// becomes 1), 2 the gate id fought.
#include <string>

#include "modes/challenge/tongtianformationNimblyUIManager.h"

class GuoGuanFormationNimblyUIManager : public tongtianformationNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_GuoGuanFormation";

  GuoGuanFormationNimblyUIManager() = default;
  explicit GuoGuanFormationNimblyUIManager(UIManager::FromTemplate t) : tongtianformationNimblyUIManager(t) {}

  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  static void RegisterWindowType();
};
