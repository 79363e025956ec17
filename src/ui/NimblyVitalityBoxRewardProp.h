#pragma once
// The vitality box of the daily-task bars (a NimblyDailyTaskVitalityBox, 32-bit threshold), on a
// "ui_item_TaskReward" object; its widgets and binding are VitalityBoxWidget's.
#include "records/MailTasks.h"
#include "ui/VitalityBoxWidget.h"

class NimblyVitalityBoxRewardProp : public VitalityBoxRewardProp<NimblyDailyTaskVitalityBox> {};
