#pragma once
// A script window's stand-in for the arenas' automatic-fight suites: its script's view set aside,
// it keeps its parameters (ParsWindow::opened).
#include "StagesFixture.h"

class ScriptWindowStandIn : public ParsWindow {
 public:
  void NimblyInitOther() override { hasLuaScript = false; }
};
