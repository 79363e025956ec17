#pragma once
// A slot of the tower's formation window: the formation slot base over the tower's candidates
// (its widgets are listed in generals/FormationBaseNimblyUIManager.h).
#include "generals/FormationBaseNimblyUIManager.h"
#include "records/EscortTower.h"

class NimblyTongTianFormationWuJiang : public NimblyFormationBaseWuJiang<TongTianWuJiangEx> {};
