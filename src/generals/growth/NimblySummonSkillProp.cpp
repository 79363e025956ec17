/*
 * Fills a skill cell from the "skill" table and shows its detail panel while the cell is pressed.
 * Binding sets the texts, records the two heights that make up the background and hides the panel.
 * Presses then only switch the panel, while the per-frame step refits the background when the
 * description's height changes.
 */
#include "generals/growth/NimblySummonSkillProp.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/UIController.h"

namespace {

std::string SkillCell(const std::string& skill, const char* column) {
  return ResTableFullNameWrapper::GetItem("skill", skill, column).value_or(std::string());
}

}  // namespace

void NimblySummonSkillProp::RegisterComponent() {
  plat::TypeRegistry::Instance().Register<NimblySummonSkillProp>(kClassName);
  auto& layouts = plat::ui::LayoutRegistry::Instance();
  // The layout is registered only when absent, so a repeated call does not add it twice.
  if (!layouts.Find(kClassName)) layouts.Register<NimblySummonSkillProp>(kClassName);
}

void NimblySummonSkillProp::SetUp() { BindWidgets(); }

void NimblySummonSkillProp::BindWidgets() {
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // Without the lists the references stay empty, and the later steps test each one before use.
  if (!lists) return;
  icon = lists->At<plat::ui::Sprite>("sprites", 0);
  frame = lists->At<plat::ui::Sprite>("sprites", 1);
  bgSprite = lists->At<plat::ui::Sprite>("sprites", 2);
  lbName = lists->At<plat::ui::Label>("labels", 0);
  desp = lists->At<plat::ui::Label>("labels", 1);
  effect = lists->At<plat::ui::Label>("labels", 2);
  detailPanel = lists->At<plat::ui::Panel>("panels", 0);
}

void NimblySummonSkillProp::NimblyBindValue(const std::string& skillName, int32_t logoSize, int32_t startHeight) {
  // Covers a bind that comes before SetUp has found the widgets.
  if (!icon) BindWidgets();
  const bool natural = logoSize == kNaturalLogo;
  NimblyAtlasHelper::NimblyBindSkillSprite(icon.get(), skillName, natural);
  if (!natural) {
    if (plat::ui::Sprite* s = icon.get()) s->SetDimensions(kIconSize, kIconSize);
    if (plat::ui::Sprite* s = frame.get()) s->SetDimensions(kFrameSize, kFrameSize);
  }
  if (plat::ui::Label* l = lbName.get()) l->SetText(SkillCell(skillName, "title"));
  if (plat::ui::Label* l = desp.get()) l->SetText(SkillCell(skillName, "desp1"));
  if (plat::ui::Label* l = effect.get()) l->SetText(SkillCell(skillName, "effect"));
  bgHeight = startHeight;
  lbHeight = desp ? desp->height() : 0;
  // A start height of 40 and a description 60 high give 100; if the label later measures 80,
  // LateFrame makes it 120.
  if (plat::ui::Sprite* bg = bgSprite.get()) bg->SetHeight(lbHeight + bgHeight);
  if (plat::ui::Panel* p = detailPanel.get()) p->sceneObject()->SetActive(false);
}

void NimblySummonSkillProp::OnPress(bool isDown) {
  // A negative depth means not taken yet. An offset of 20 gives 21, and no controller gives 1.
  if (depth < 0) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 0) + 1;
  }
  plat::ui::Panel* p = detailPanel.get();
  if (!p) return;
  p->depth = depth;
  p->sceneObject()->SetActive(isDown);
}

void NimblySummonSkillProp::LateFrame() {
  plat::ui::Label* l = desp.get();
  // Compares with the last fitted height, so unchanged frames do not touch the background.
  if (!l || l->height() == lbHeight) return;
  lbHeight = l->height();
  if (plat::ui::Sprite* bg = bgSprite.get()) bg->SetHeight(bgHeight + lbHeight);
}
