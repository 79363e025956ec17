/*
 * Each call reads the tutorial controller's current state afresh; the one thing remembered between
 * calls is which hint was printed last.
 */
#include "TutorialPlayer.h"

#include <cstdio>
#include <memory>

#include "core/SysDelegate.h"
#include "meta/tutorial/NimblyNewGuideController.h"
#include "platform/widgets/Panel.h"

namespace tutorial_player {

namespace {
// Compared by address and never dereferenced, so it need not stay valid once the controller drops
// the hint.
const NimblyGuideStepItem* lastReported = nullptr;
}

void Report() {
  NimblyNewGuideController* c = NimblyNewGuideController::instance();
  if (!c || !c->IsHinting() || !c->currentHint || !c->currentGuide || !c->currentGuideItem) return;
  if (c->currentHint.get() == lastReported) return;
  lastReported = c->currentHint.get();
  std::printf("tutorial: guide %d step %d on %s -> %s\n", c->currentGuide->index, c->currentGuideItem->step,
              c->winName.c_str(), c->currentGuideItem->objName.c_str());
}

bool Pending(const std::string& currentWindow) {
  NimblyNewGuideController* c = NimblyNewGuideController::instance();
  // An unset hook counts as no tutorial, so the player is not held up.
  if (!c || !SysDelegate::hasNewGuide || !SysDelegate::hasNewGuide()) return false;
  if (c->winName != currentWindow) return true;
  // A step meant for another window does not hold the player here, and once the hint shows the
  // wait ends, so that Catcher can supply the tap.
  return c->currentGuideItem && c->currentGuideItem->windowName == currentWindow && !c->IsHinting();
}

plat::SceneObject* Catcher() {
  NimblyNewGuideController* c = NimblyNewGuideController::instance();
  if (!c || !c->IsHinting() || !c->ClicBtnPanel.get()) return nullptr;
  plat::SceneObject* catcher = c->ClicBtnPanel.get()->sceneObject();
  return catcher && catcher->activeInHierarchy() ? catcher : nullptr;
}

}  // namespace tutorial_player
