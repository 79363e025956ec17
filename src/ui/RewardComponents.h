#pragma once
// The reward display as start-up reaches it: "DescProp" (the item tooltip on "descWindow"),
// "NimblyReceivedItemView", "NimblyRuleView" and "NimblyRuleDialogView" known by name. Safe to call
// more than once.
void RegisterRewardComponents();
