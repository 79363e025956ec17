#pragma once
// A box widget of the country daily tasks' family over a NimblyDailyTaskVitalityBox (32-bit
// threshold), with the same widgets and binding as the others (VitalityBoxWidget); no window of
// this client binds it (the country daily-task window uses NimblyVitalityBoxRewardProp).
#include "records/MailTasks.h"
#include "ui/VitalityBoxWidget.h"

class NimblyCountryBoxRewardProp : public VitalityBoxRewardProp<NimblyDailyTaskVitalityBox> {};
