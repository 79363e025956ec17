/*
 * Fills the view shown for an activated wise skill. SetUp finds the widgets through the object's
 * WidgetLists and has to run before NimblyBindValue, which draws the icon, frame and name and
 * passes the session holder's data on to the description panel.
 */
#include "ui/NimblyWiseskillActiveSuccessPanel.h"

#include "net/NimblyHttpWrapper.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyWiseSkillDescriptionPanel.h"
#include "ui/NimblyWiseSkillTbl.h"

void NimblyWiseskillActiveSuccessPanel::SetUp() {
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  _frame = lists->At<plat::ui::Sprite>("sprites", 0);
  _icon = lists->At<plat::ui::Sprite>("sprites", 1);
  _name = lists->At<plat::ui::Label>("labels", 0);
  if (plat::SceneObject* des = lists->ObjectAt("objects", 2)) {
    // A panel already on the object is reused, so running SetUp again does not add a second one.
    auto* panel = des->GetComponent<NimblyWiseSkillDescriptionPanel>();
    _desPanel = panel ? panel : des->AddComponent<NimblyWiseSkillDescriptionPanel>();
  }
}

void NimblyWiseskillActiveSuccessPanel::NimblyBindValue(const std::string& skillId) {
  NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(skillId, _icon.get(), false);
  NimblyStarHelper::NimblyBindItemFrame(_frame.get(), NimblyWiseSkillTbl::getFrameColor(skillId), false);
  if (plat::ui::Label* l = _name.get()) l->SetText(NimblyWiseSkillTbl::getName(skillId));
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Without a session holder the description is left as it was, though the name and icon are
  // already those of the new skill.
  if (NimblyWiseSkillDescriptionPanel* d = _desPanel.get(); d && h)
    d->NimblyBindValue(NimblyWiseSkillInfo{h->NimblyGetWiseskillData(skillId), h->NimblyGetWiseskillPassiveInfo(skillId)});
}
