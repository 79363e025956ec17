/*
 * Fills a scrollable panel with the texts of one wise skill and sizes the drag widget to fit its
 * current attributes. The first bind finds the widgets and records the drag widget's initial
 * height; later binds reuse both. Skill data drives the badge, trigger and effect, while the
 * passive information alone decides the attribute texts and whether the next-level block is
 * visible.
 */
#include "ui/NimblyWiseSkillDescriptionPanel.h"

#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widget.h"
#include "records/Generals.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyWiseSkillTbl.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/detail/OverlayWidgets.h"

namespace {

using overlay_detail::ChildAt;

}  // namespace

void NimblyWiseSkillDescriptionPanel::InitUi() {
  _hasInitUi = true;
  plat::SceneObject* o = sceneObject();
  _type = ChildAt<plat::ui::Sprite>(o, "Sprite_type");
  _triggerContent = ChildAt<plat::ui::Label>(o, "Label_triggerContent");
  _effectContent = ChildAt<plat::ui::Label>(o, "Label_effectContent");
  _curAttributeContent = ChildAt<plat::ui::Label>(o, "fromObj/Label_attributeContent");
  _nextAttributeContent = ChildAt<plat::ui::Label>(o, "toObj/Label_attributeContent");
  _bgWidget = ChildAt<plat::ui::Widget>(o, "dragWidget");
  _scrollView = o->GetComponent<plat::ui::ScrollView>();
  _toObj = o->Find("toObj");
  // Taken once, before any bind changes the height, so it stays the base for every later resize.
  if (plat::ui::Widget* w = _bgWidget.get()) _startHeight = w->height();
}

void NimblyWiseSkillDescriptionPanel::NimblyBindValue(const NimblyWiseSkillInfo& info) {
  if (!_hasInitUi) InitUi();
  // Without skill data the panel keeps whatever the previous bind showed.
  if (!info.skillData) return;
  const NimblyWiseSkillData& data = *info.skillData;
  if (plat::ui::ScrollView* s = _scrollView.get()) s->ResetPosition();
  NimblyAtlasHelper::NimblyBindWiseSkillTypeSprite(data.skillId, _type.get(), false);
  if (plat::ui::Label* l = _triggerContent.get()) l->SetText(NimblyWiseSkillTbl::getTrigger(data.skillId));
  if (plat::ui::Label* l = _effectContent.get()) l->SetText(WiseSkillNimblyUIManager::GetWiseSkillDes(data));
  // A skill the cached reply holds no passive information for shows without attribute lines.
  const WiseSkillPassiveInfo* passive = info.skillPassiveInfo.get();
  if (plat::ui::Label* l = _curAttributeContent.get())
    l->SetText(passive ? WiseSkillNimblyUIManager::GetWiseSkillCurAttributeDes(passive->passsiveItems) : std::string());
  // Both a missing passive record and an empty next list hide the toObj block; its label then
  // keeps its old text unseen.
  const bool hasNext = passive && !passive->nextPasssiveItems.empty();
  if (plat::SceneObject* to = _toObj.get()) to->SetActive(hasNext);
  if (plat::ui::Label* l = _nextAttributeContent.get(); l && hasNext) {
    l->SetText(WiseSkillNimblyUIManager::GetWiseSkillNextAttributeDes(passive->nextPasssiveItems));
  }
  // Runs after the current attribute text is set, because that label's height is added here.
  // Starting from _startHeight keeps rebinds from piling up: with a base of 200, a text of 60
  // gives 260 and a following text of 40 gives 240, not 300.
  if (plat::ui::Widget* w = _bgWidget.get())
    w->SetHeight(_startHeight + (_curAttributeContent ? _curAttributeContent->height() : 0));
}
