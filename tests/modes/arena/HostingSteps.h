#pragma once
// What the arenas' automatic-fight suites do in place of the script windows: a script window's
// stand-in that keeps its parameters (ParsWindow::opened), the series begun as a set-up window's
// script begins it, and the search window's stop as its script calls it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "StagesFixture.h"
#include "core/BoxedTextAction.h"
#include "net/NimblyHttpWrapper.h"

class ScriptWindowStandIn : public ParsWindow {
 public:
  void NimblyInitOther() override { hasLuaScript = false; }
};

// The series state a set-up window's start button sets: on, not stopping, the choices, no fight yet.
inline void BeginHostingSeries(NimblyHttpWrapper& h, int32_t fights, int32_t refreshes, bool oppCondition,
                               bool fightCondition) {
  h.InHostingFight = true;
  h.StopHostingFight = false;
  h.HostingFightCount = fights;
  h.HostingRefreshCount = refreshes;
  h.OppConditionSelected = oppCondition;
  h.FightConditionSelected = fightCondition;
  h.HostingHadFightCount = 0;
  h.HostingWinCount = 0;
}

// The search window's stop: the action it was given, called with an empty text.
inline void StopFromSearch(const std::string& matchingWindow) {
  const plat::ValueArray pars = ParsWindow::opened[matchingWindow];
  ASSERT_EQ(pars.size(), 1u);
  auto stop = BoxedTextAction::From(pars[0]);
  ASSERT_TRUE(stop);
  stop("");
}
