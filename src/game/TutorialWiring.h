#pragma once
// The part of the start-up wiring that points the lower layers at the tutorial controller: its class
// by name (the scene initialisation's second stage adds it to "guide"), the window framework's
// after-change hook, the login flow's seams (the unlock tester and the guides after every login, the
// progress check before the first window, the prologue's battle view), and the reads of the
// navigation bar and the main window (whether a hint shows, the current guide, whether one runs).
// Each seam finds the live controller when called and does its default without one.
namespace game {

void WireTutorial();

}  // namespace game
