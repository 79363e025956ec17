/*
 * Extends the activation success view with a level text: SetUp finds the label and NimblyBindValue
 * writes into it, so SetUp has to run first.
 */
#include "ui/WiseSkillIntensifySuccessPanel.h"

#include "net/NimblyHttpWrapper.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "ui/NimblyWiseskillActiveSuccessPanel.h"

void WiseSkillIntensifySuccessPanel::SetUp() {
  NimblyWiseskillActiveSuccessPanel::SetUp();
  if (auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>()) _level = lists->At<plat::ui::Label>("labels", 1);
}

void WiseSkillIntensifySuccessPanel::NimblyBindValue(const std::string& skillId) {
  NimblyWiseskillActiveSuccessPanel::NimblyBindValue(skillId);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Without the session holder or a cached state for the id, the label keeps the text it had.
  auto state = h ? h->NimblyGetWiseskillData(skillId) : nullptr;
  if (plat::ui::Label* l = _level.get(); l && state) l->SetText(std::to_string(state->intensifyLevel));
}
