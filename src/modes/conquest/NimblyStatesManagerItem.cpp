/*
 * Fills one state row from its list item: SetUp collects the widgets once, and each binding then
 * sets the name, the picture and the mark from the state's configuration and progress.
 */
#include "modes/conquest/NimblyStatesManagerItem.h"

#include "modes/conquest/NimblyConquerTbl.h"
#include "modes/conquest/detail/ConquestSteps.h"
#include "records/TimedModes.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/WidgetSteps.h"

using namespace conquest_detail;
using widget_steps::SetText;

void NimblyStatesManagerItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  checkObj = ObjectAt(o, "objects", 0);
  isPass = ObjectAt(o, "objects", 1);
  cityName = At<plat::ui::Label>(o, "labels", 0);
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  spItemFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

void NimblyStatesManagerItem::NimblyDoBindValue(const NimblyStateItemPtr& item) {
  // An item without a configured state leaves the row as it was.
  if (!item || !item->state) return;
  using T = NimblyConquerTbl;
  const int32_t id = item->state->id;
  // A missing link anywhere in this chain counts as not conquered.
  const bool passed = item->stateFull && item->stateFull->stateDeo && item->stateFull->stateDeo->isPass;
  SetText(cityName, item->state->name);
  NimblyAtlasHelper::NimblyBindSprite(logo.get(), T::Cell(T::State, id, T::State_altals),
                                      T::Cell(T::State, id, passed ? T::State_enableSprite : T::State_disablesprite),
                                      false);
  // Despite its name, isPass is shown while the state is not conquered.
  SetActive(isPass.get(), !passed);
}
