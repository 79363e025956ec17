/*
 * Registers the component classes of the reward display with the engine's type registry, each
 * under its own class name, so that they can be added by name.
 */
#include "ui/RewardComponents.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/DescProp.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/NimblyRuleView.h"

void RegisterRewardComponents() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<DescProp>("DescProp");
  types.Register<NimblyReceivedItemView>("NimblyReceivedItemView");
  types.Register<NimblyRuleView>("NimblyRuleView");
  types.Register<NimblyRuleDialogView>("NimblyRuleDialogView");
}
