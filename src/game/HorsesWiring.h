#pragma once
// The horses part of the start-up wiring: the horse lists and rows, the talent rows, the talent
// tooltip (on the second stage's "talentDescWindow") and the custom talent box panel by class name,
// the horse panel with its entry of the detail window and its bag link, and its reload flag emptied at
// every logout.

namespace game {

// Called by WireStartUp.
void WireHorses();

}  // namespace game
