#pragma once
// The part of the start-up wiring for the challenge modes: the classes of the tower's windows and
// of the challenge tab bar, and the tab bar's seams in the stage modes below (the HengSao and
// QunXiong windows show the bar as the last step of their opening).
namespace game {

void WireChallenge();

}  // namespace game
