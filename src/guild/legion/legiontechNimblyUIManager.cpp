/*
 * Hosts the legion tech panel in a popup window. The init step attaches the panel, the show step
 * hands it the tech reply and the legion record once the row asset is cached, and later refreshes
 * are passed on to it. The close button and a tap on the shadow share one handler that goes back
 * from this window.
 */
#include "guild/legion/legiontechNimblyUIManager.h"

#include <utility>
#include <vector>

#include "guild/legion/NimblyLegionTechList.h"
#include "guild/legion/detail/LegionSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using Win = legiontechNimblyUIManager;

void Win::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<legiontechNimblyUIManager>("legiontechNimblyUIManager");
}

const UIHandlers& Win::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<Win>(UIManager::Handlers()).NIMBLY_ON(Win, OnCloseBtnNimblyClick);
  return table;
}

void Win::NimblyInitOther() {
  ShowWindowAni = true;
  ShowShadow = true;
  if (plat::SceneObject* o = plat::ui::ObjectAt(sceneObject(), "objects", 0))
    panel = o->GetOrAddComponent<LegionTechDetailNimblyUIManager>();
  if (OnClickWrapper* close = widget_steps::ClickAt(sceneObject(), 0)) {
    plat::LiveRef<Win> self(this);
    close->onClick = [self](plat::SceneObject* sender) {
      if (Win* w = self.get()) w->OnCloseBtnNimblyClick(sender);
    };
  }
}

void Win::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  legionTech = args.size() > 0 ? args[0].As<NimblyLegionTechResp>() : nullptr;
  legionInfo = args.size() > 1 ? args[1].As<NimblyLegionInfo>() : nullptr;
  // Empty records stand in for missing parameters, so the panel is not bound to null.
  if (!legionTech) legionTech = std::make_shared<NimblyLegionTechResp>();
  if (!legionInfo) legionInfo = std::make_shared<NimblyLegionInfo>();
  plat::LiveRef<Win> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // Both records are stored on the window beforehand because this callback reads them from there.
  // It reports the opening as done even when the window or its panel is gone; only the binding is
  // skipped.
  legion_steps::WhenCached(kGroup, {NimblyLegionTechList::kRowAsset}, [self, done] {
    if (Win* w = self.get())
      if (LegionTechDetailNimblyUIManager* p = w->panel.get()) p->NimblyBindLegionTechValue(w->legionTech, w->legionInfo);
    if (*done) (*done)();
  });
}

void Win::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  // The list is laid out again after the base show step; without a panel or a list this does
  // nothing.
  if (LegionTechDetailNimblyUIManager* p = panel.get())
    if (NimblyLegionTechList* list = p->techList.get()) list->Reposition();
}

void Win::NimblyDoAfterEnable() { BindShadow(this, &Win::OnCloseBtnNimblyClick); }

void Win::NimblyUpdateValue() {
  if (LegionTechDetailNimblyUIManager* p = panel.get()) p->NimblyUpdateValue();
}

void Win::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
