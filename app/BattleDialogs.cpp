/*
 * Picks the one dialog to tap next: a story dialogue wins over a rule dialog, which is searched
 * for under the scene roots, and no state is kept between calls.
 */
#include "BattleDialogs.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/NimblyUIDialog.h"
#include "ui/OnClickWrapper.h"

namespace battle_dialogs {

Waiting Find() {
  Waiting w;
  NimblyUIDialog* dialog = NimblyUIDialog::instance();
  if (dialog && dialog->isDialoging() && dialog->screenClick && dialog->screenClick->activeInHierarchy()) {
    w.target = dialog->screenClick.get();
    w.story = true;
    return w;
  }
  for (plat::SceneObject* r : plat::Engine::Current().scene().roots())
    for (NimblyRuleDialogView* rule : r->GetComponentsInChildren<NimblyRuleDialogView>()) {
      OnClickWrapper* sure = rule->onSureBtnNimblyClick.get();
      // A rule view whose confirm button is missing or inactive is passed over, so a hidden dialog
      // does not end the search.
      if (!sure || !sure->sceneObject()->activeInHierarchy()) continue;
      w.target = sure->sceneObject();
      w.title = rule->title ? rule->title->text() : std::string();
      return w;
    }
  return w;
}

}  // namespace battle_dialogs
