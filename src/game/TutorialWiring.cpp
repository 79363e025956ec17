/*
 * Fills static seam slots with captureless lambdas, so the window, login and hub code can reach
 * the tutorial controller without knowing its class. One helper looks the controller up inside
 * each call and no pointer is stored, so a slot can be filled before the controller exists.
 * Control enters through a seam, goes to the controller and, for the progress checks, comes back
 * through the callbacks.
 */
#include "game/TutorialWiring.h"

#include <functional>
#include <utility>

#include "core/SysDelegate.h"
#include "hub/mainNimblyUIManager.h"
#include "hub/nicknameNimblyUIManager.h"
#include "login/prologueNimblyUIManager.h"
#include "login/startNimblyUIManager.h"
#include "meta/tutorial/NimblyNewGuideController.h"
#include "meta/tutorial/NimblyNewGuideHelpler.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/BaseNimblyUIManager.h"

namespace game {

namespace {
NimblyNewGuideController* Tutorial() { return NimblyNewGuideController::instance(); }
}  // namespace

void WireTutorial() {
  plat::TypeRegistry::Instance().Register<NimblyNewGuideController>("NimblyNewGuideController");
  SysDelegate::changeWindow = [](UIManager* window) {
    if (NimblyNewGuideController* c = Tutorial()) c->ChangeWindow(window);
  };
  startNimblyUIManager::seams().initGuide = [] {
    if (NimblyNewGuideController* c = Tutorial()) {
      // The helper object is handed over before InitGuide, so the controller has it when the
      // guides are set up.
      c->GuideHelper(NimblyNewGuideHelpler::instance());
      c->InitGuide();
    }
  };
  // The zone entry goes on to the first window also when the check fails (with the local progress;
  // the next report carries the whole progress); "942" reaches neither.
  startNimblyUIManager::seams().checkGuide = [](std::function<void()> done) {
    NimblyNewGuideController* c = Tutorial();
    // Without a controller the callback runs at once; dropping it would leave the login flow
    // waiting.
    if (!c) return done();
    // The same callback serves both outcomes, so it is copied rather than moved.
    c->CheckGuide(done, done);
  };
  // The nickname window's own failure path goes back to the zone choice.
  nicknameNimblyUIManager::seams().checkGuide = [](std::function<void()> onFinished, std::function<void()> onError) {
    NimblyNewGuideController* c = Tutorial();
    if (!c) return onFinished();
    c->CheckGuide(std::move(onFinished), std::move(onError));
  };
  prologueNimblyUIManager::seams().guideChangeWindow = [](UIManager& window) {
    if (NimblyNewGuideController* c = Tutorial()) c->ChangeWindow(&window);
  };
  NavigationSeams::Current().isHinting = [] {
    NimblyNewGuideController* c = Tutorial();
    return c && c->IsHinting();
  };
  NavigationSeams::Current().currentGuideID = [] {
    NimblyNewGuideController* c = Tutorial();
    // 0 is the answer when there is no controller.
    return c ? c->CurrentGuideID() : 0;
  };
  MainWindowSeams::Current().canGuide = [] {
    NimblyNewGuideController* c = Tutorial();
    return c && c->canGuide();
  };
  MainWindowSeams::Current().guideHinting = [] {
    NimblyNewGuideController* c = Tutorial();
    return c && c->IsHinting();
  };
}

}  // namespace game
