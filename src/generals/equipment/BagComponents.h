#pragma once
// Makes the bag window's class ("packageNimblyUIManager", opened by the window "ui_win_package") and
// the bag's views addable by class name: the grid and its cell, the item panel, the bag tab bar, and
// the bag item list and row. Safe to call more than once.
void RegisterBagComponents();
