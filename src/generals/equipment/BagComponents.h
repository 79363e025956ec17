#pragma once
// Makes the bag window's class ("packageNimblyUIManager", opened by the window "ui_win_package"), the
// horse bag window's ("horsepackageNimblyUIManager", "ui_win_horsepackage") and the bag's views
// addable by class name: the grid and its cell, the item panel, the count panels, the pick-one list
// and its cell, the horse grid and its cell, the bag tab bar, and the bag item list and row. Safe to
// call more than once.
void RegisterBagComponents();
