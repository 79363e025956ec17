#pragma once
// The reward box of the country task window's two bars (a NimblyTaskVitalityBox, 64-bit
// threshold), on a "ui_item_CountryTaskReward" object; its widgets and binding are
// VitalityBoxWidget's (src/ui).
#include "records/CountryWar.h"
#include "ui/VitalityBoxWidget.h"

class CountryVitalityBoxRewardProp : public VitalityBoxRewardProp<NimblyTaskVitalityBox> {};
