#pragma once
// Components that battle scene assets carry: the water's mode (IWater, the base of the scene's
// water, which the scene loader sets on the child named "water") and the objects that may hide the
// units (IOcclusion; OcclusionList answers the list filled in the scene asset).
#include "battle/IOcclusion.h"
#include "battle/IWater.h"
#include "battle/OcclusionList.h"

// Registers the three classes under their names ("IWater", "IOcclusion", "OcclusionList"), and the
// scene figures' SceneSoldierAni and NimblyPlaySceneSoldierAni (battle/SceneSoldierAni.h and
// battle/NimblyPlaySceneSoldierAni.h), so that scene assets make them.
void RegisterSceneComponents();
