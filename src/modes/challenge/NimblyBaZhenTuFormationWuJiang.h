#pragma once
// A slot of the array's formation window: the formation slot over FormationWuJiangEx with nothing
// added (its widgets are listed in generals/FormationBaseNimblyUIManager.h).
#include "generals/NimblyFormationWuJiang.h"

using NimblyBaZhenTuFormationWuJiang = NimblyFormationWuJiang;
