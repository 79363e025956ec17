/*
 * Shows the rules of one feature in a scrolling view. ShowRuleView either reactivates the caller's
 * kept view or creates one and has Show fill in its texts, collider, depths and click handlers.
 * Closing only hides the view, so its cached assets are released for clearing when the object is
 * destroyed.
 */
#include "ui/NimblyRuleView.h"

#include "core/Format.h"
#include "core/PresentationDelegate.h"
#include "core/UIDelegate.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Collider.h"
#include "resources/ObjectCache.h"
#include "ui/OnClickWrapper.h"
#include "ui/detail/OverlayWidgets.h"
#include "ui/detail/RuleViews.h"

using namespace overlay_detail;
using namespace rule_detail;

std::string NimblyRuleText(const std::string& content) { return StringFormatArgs("[e2c9b7]{0}[-]", content); }

// ---- rule view ----

void NimblyRuleView::SetUp() {
  plat::SceneObject* o = sceneObject();
  panel = At<plat::ui::Panel>(o, "panels", 0);
  title = At<plat::ui::Label>(o, "labels", 0);
  content = At<plat::ui::Label>(o, "labels", 1);
  if (plat::SceneObject* region = ObjectAt(o, "objects", 0)) scrollView = region->GetOrAddComponent<plat::ui::ScrollView>();
  stretchNimblyClick = ClickAt(o, 0);
  closeBtnNimblyClick = ClickAt(o, 1);
}

void NimblyRuleView::ShowRuleView(plat::SceneObject* parent, plat::SceneObject* viewObj, int32_t ruleType,
                                  Finished onFinished) {
  // Neither ruleType nor onFinished is used for a kept view, so a caller should keep one object
  // per rule type.
  if (viewObj) {
    viewObj->SetActive(true);
    return;
  }
  CreateCached(kGroup, kAssetName, parent, [ruleType, onFinished = std::move(onFinished)](plat::SceneObject* obj) {
    obj->AddComponent<NimblyRuleView>()->Show(ruleType);
    if (onFinished) onFinished(obj);
  });
}

void NimblyRuleView::Show(int32_t ruleType) {
  if (plat::ui::Label* t = title.get()) t->SetText(Cell(NimblyRuleTbl::Rule_table, ruleType, NimblyRuleTbl::Rule_title));
  if (plat::ui::Label* c = content.get()) {
    c->SetText(NimblyRuleText(Cell(NimblyRuleTbl::Rule_table, ruleType, NimblyRuleTbl::Rule_content)));
    // Dragging the text scrolls it: its collider covers the whole label.
    if (auto* box = c->sceneObject()->GetComponentInChildren<plat::BoxCollider>(true)) {
      // Measured after SetText, so that the size belongs to the new text.
      const float w = static_cast<float>(c->width()), h = static_cast<float>(c->height());
      box->size = {w, h, box->size.z};
      // The box is centred half a width right of and half a height below the label's origin: a 300
      // by 120 label gets centre (150, -60), spanning x 0 to 300 and y -120 to 0.
      box->center = {w / 2, -h / 2, box->center.z};
    }
  }
  const int32_t offset = DepthOffset();
  if (UIDelegate::ResetAnchor) UIDelegate::ResetAnchor(sceneObject());
  // The scrolling text has a panel of its own, placed one above the background panel.
  if (plat::ui::Panel* p = panel.get()) p->depth = offset - 1;
  if (plat::ui::ScrollView* v = scrollView.get())
    if (plat::ui::Panel* p = v->panel()) p->depth = offset;
  plat::LiveRef<NimblyRuleView> self(this);
  auto close = [self](plat::SceneObject* sender) {
    if (NimblyRuleView* v = self.get()) v->OnCloseBtnNimblyClick(sender);
  };
  if (OnClickWrapper* w = stretchNimblyClick.get()) w->onClick = close;
  if (OnClickWrapper* w = closeBtnNimblyClick.get()) w->onClick = close;
}

void NimblyRuleView::OnCloseBtnNimblyClick(plat::SceneObject*) { Hide(); }

// The map hook runs on every close, whichever feature opened the rules, and may be unset.
void NimblyRuleView::Hide() {
  sceneObject()->SetActive(false);
  if (PresentationDelegate::enableConquerMapMove) PresentationDelegate::enableConquerMapMove();
}

void NimblyRuleView::OnDestroy() {
  if (ObjectCache* c = ObjectCache::instance()) c->ClearGroup(kGroup, false);
}
