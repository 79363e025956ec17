#pragma once
// The candidate list cell of the windows over FormationWuJiangEx: the instance of
// NimblyFormationBaseListItem (its widgets are listed in FormationBaseNimblyUIManager.h).
#include "generals/FormationBaseNimblyUIManager.h"
#include "records/CampaignRequests.h"

class NimblyFormationWuJiangItem : public NimblyFormationBaseListItem<FormationWuJiangEx> {};
