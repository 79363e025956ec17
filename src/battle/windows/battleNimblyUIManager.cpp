#include "battle/windows/battleNimblyUIManager.h"

namespace {

battleNimblyUIManager::Statics& StaticsSlot() {
  static battleNimblyUIManager::Statics statics;
  return statics;
}

}  // namespace

battleNimblyUIManager::Statics& battleNimblyUIManager::statics() { return StaticsSlot(); }

void battleNimblyUIManager::ResetStatics() { StaticsSlot() = Statics(); }
