/*
 * Runs the flag chooser from opening to result. Set-up attaches the list and its tap handler,
 * opening stores the caller's action and builds the flags, and a tap returns to the previous
 * window before passing the flag's name to that action. Closing goes back without calling it.
 */
#include "guild/legion/ChooseLegionFlagNimblyUIManager.h"

#include <memory>
#include <utility>

#include "guild/legion/NimblyLegionFlagHelper.h"
#include "guild/legion/detail/LegionSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Value.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/NimblyShadow.h"

void ChooseLegionFlagNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<ChooseLegionFlagNimblyUIManager>("ChooseLegionFlagNimblyUIManager");
}

const UIHandlers& ChooseLegionFlagNimblyUIManager::Handlers() const {
  using W = ChooseLegionFlagNimblyUIManager;
  // Built on the first call and shared by all instances; it starts from the base class's handlers,
  // so those keep working.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseNimblyClick);
  return table;
}

void ChooseLegionFlagNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  if (plat::SceneObject* o = plat::ui::ObjectAt(sceneObject(), "objects", 0)) {
    flagList = o->GetOrAddComponent<NimblyLegionFlagList>();
    // The list's callback holds a live reference instead of this, so a tap arriving after the
    // window is gone is ignored.
    plat::LiveRef<ChooseLegionFlagNimblyUIManager> self(this);
    flagList->OnDetailNimblyClick([self](const NimblyLegionFlagPtr& flag) {
      if (ChooseLegionFlagNimblyUIManager* w = self.get()) w->OnSelectFlagNimblyClick(flag);
    });
  }
}

// The shadow closes the chooser from its opening on, and again after a reload of the windows.
void ChooseLegionFlagNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &ChooseLegionFlagNimblyUIManager::OnCloseNimblyClick);
}
void ChooseLegionFlagNimblyUIManager::NimblyAfterReloadValue() {
  BindShadow(this, &ChooseLegionFlagNimblyUIManager::OnCloseNimblyClick);
}

void ChooseLegionFlagNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Opening without parameters leaves an empty action, replacing one from an earlier opening; a
  // tap then just goes back.
  chooseFlagAction = pars && !pars->empty() ? BoxedTextAction::From((*pars)[0]) : BoxedTextAction::Action();
  flags = NimblyLegionFlagHelper::NimblyBuildFlags();
  // The flags go by address, along with a live reference to the window that owns them. They must
  // stay a member: a local vector would be gone if the fill ran after this method returned.
  legion_steps::FillFlagsWhenCached(kGroup, flagList, &flags, plat::LiveRef<plat::Component>(this),
                                    [done = std::make_shared<InitShowDone>(std::move(onFinished))] { (*done)(); });
}

void ChooseLegionFlagNimblyUIManager::OnSelectFlagNimblyClick(const NimblyLegionFlagPtr& flag) {
  if (!flag) return;
  // The action and the name are captured as copies, so the callback does not depend on the window
  // or the flag still existing.
  NimblyReturnBack(sceneObject(), [action = chooseFlagAction, name = flag->name] {
    if (action) action(name);
  });
}

void ChooseLegionFlagNimblyUIManager::OnCloseNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
