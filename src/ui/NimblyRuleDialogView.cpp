/*
 * Explains a mode in a dialog the first time a player meets it. A per-type flag decides between
 * running the callbacks at once and creating the dialog; Show then fills in the texts and makes
 * both click areas close it. Hide passes control back to the caller through the finished callback.
 */
#include "ui/NimblyRuleDialogView.h"

#include "core/LocalPlayerData.h"
#include "core/UIDelegate.h"
#include "platform/engine/Scene.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyRuleView.h"
#include "ui/OnClickWrapper.h"
#include "ui/detail/OverlayWidgets.h"
#include "ui/detail/RuleViews.h"

using namespace overlay_detail;
using namespace rule_detail;

std::string NimblyRuleDialogView::FlagKey(int32_t type) { return "RuleDialog_" + std::to_string(type); }

void NimblyRuleDialogView::SetUp() {
  plat::SceneObject* o = sceneObject();
  panel = At<plat::ui::Panel>(o, "panels", 0);
  title = At<plat::ui::Label>(o, "labels", 0);
  content = At<plat::ui::Label>(o, "labels", 1);
  onStretchNimblyClick = ClickAt(o, 0);
  onSureBtnNimblyClick = ClickAt(o, 1);
}

void NimblyRuleDialogView::ShowRuleDialogView(plat::SceneObject* parent, int32_t type, std::function<void()> onFinished,
                                              std::function<void()> onInitFinished) {
  const std::string key = FlagKey(type);
  // The flag means "still to be shown" and defaults to true, so a type with no stored value counts
  // as unseen.
  if (!LocalPlayerData::GetBool(key, true)) {
    if (onFinished) onFinished();
    if (onInitFinished) onInitFinished();
    return;
  }
  CreateCached(kGroup, kAssetName, parent,
               [type, key, onFinished = std::move(onFinished), onInitFinished = std::move(onInitFinished)](plat::SceneObject* obj) {
                 obj->AddComponent<NimblyRuleDialogView>()->Show(type, onFinished);
                 // Written only once the dialog has been created and shown; until then the type
                 // still counts as unseen.
                 LocalPlayerData::SetBool(key, false);
                 if (onInitFinished) onInitFinished();
               });
}

void NimblyRuleDialogView::Show(int32_t type, std::function<void()> onFinished) {
  if (plat::ui::Label* t = title.get()) t->SetText(Cell(NimblyRuleDialogTbl::table, type, NimblyRuleDialogTbl::title));
  if (plat::ui::Label* c = content.get())
    c->SetText(NimblyRuleText(Cell(NimblyRuleDialogTbl::table, type, NimblyRuleDialogTbl::content)));
  // With an offset of 10 the dialog sits at depth 13.
  if (plat::ui::Panel* p = panel.get()) p->depth = DepthOffset() + kDepthAbove;
  if (UIDelegate::ResetAnchor) UIDelegate::ResetAnchor(sceneObject());
  plat::LiveRef<NimblyRuleDialogView> self(this);
  auto close = [self](plat::SceneObject* sender) {
    if (NimblyRuleDialogView* v = self.get()) v->OnCloseBtnNimblyClick(sender);
  };
  if (OnClickWrapper* w = onStretchNimblyClick.get()) w->onClick = close;
  if (OnClickWrapper* w = onSureBtnNimblyClick.get()) w->onClick = close;
  OnFinished = std::move(onFinished);
}

void NimblyRuleDialogView::OnCloseBtnNimblyClick(plat::SceneObject*) { Hide(); }

void NimblyRuleDialogView::Hide() {
  sceneObject()->SetActive(false);
  if (!OnFinished) return;
  // The callback is moved out and the member cleared before the call, so a Hide made from inside
  // the callback returns at the test above instead of running it again. The explicit nullptr is
  // needed because a moved-from std::function has an unspecified state.
  std::function<void()> done = std::move(OnFinished);
  OnFinished = nullptr;
  done();
  plat::Destroy(sceneObject());
  if (ObjectCache* c = ObjectCache::instance()) c->ClearGroup(kGroup, false);
}
