/*
 * Fetches the format text of one gate condition, giving an empty string when nothing is found.
 */
#include "modes/challenge/NimblyBaZhenTuTab.h"

#include "resources/ResTableFullNameWrapper.h"

std::string NimblyBaZhenTuTab::NimblyGetBaZhenTuDes(const std::string& key) {
  if (key.empty()) return std::string();
  return ResTableFullNameWrapper::GetItem(TabName, key, TabDes).value_or(std::string());
}
