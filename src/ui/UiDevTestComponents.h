#pragma once
// Developer test components of the window framework, attached by hand in development scenes; no
// window of the game opens them (testaddNimblyUIManager, TestAddList, TestSlide).
// RegisterUiDevTestComponents makes them addable by name.

// Registers testaddNimblyUIManager, TestAddList and TestSlide with the engine's type registry under
// their class names (TestSlide also with the layout templates). Safe to call more than once.
void RegisterUiDevTestComponents();
