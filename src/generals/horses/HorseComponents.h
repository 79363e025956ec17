#pragma once
// Makes the horse views addable by class name: the horse and fodder lists and their rows, the four
// talent rows, the talent tooltip and the custom talent box panel. Safe to call more than once.
void RegisterHorseComponents();
