/*
 * Hands both steps to ResDelegateBinding; no slot is assigned here directly.
 */
#include "support/StartUpSlots.h"

#include "resources/ResDelegateBinding.h"

namespace testing_support {

void WireResourceSlots() {
  ResDelegateBinding::Fill();
  ResDelegateBinding::BindTableLoader();
}

}  // namespace testing_support
