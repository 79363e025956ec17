#pragma once
// The formation slot of the windows over FormationWuJiangEx: the instance of
// NimblyFormationBaseWuJiang (its widgets are listed in FormationBaseNimblyUIManager.h).
#include "generals/FormationBaseNimblyUIManager.h"
#include "records/CampaignRequests.h"

class NimblyFormationWuJiang : public NimblyFormationBaseWuJiang<FormationWuJiangEx> {};
