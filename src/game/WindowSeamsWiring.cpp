#include "game/WindowSeamsWiring.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "hub/mainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Value.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/Generals.h"
#include "ui/BaseNimblyUIManager.h"

namespace game {

void WireWindowSeams() {
  // The event stages' state without a general named (the first event general's): it arrived
  // non-empty when the reply holds a stage group. A failed request shows its own failure.
  MainWindowSeams::Current().activityPve = [](std::function<void(bool)> answer) {
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    if (!h) return answer(false);
    h->InitActivityPve(std::string(), [answer = std::move(answer)](std::shared_ptr<ActivityPveInitResp> state) {
      answer(state != nullptr);
    }, nullptr);
  };
  // The navigation bar's forge and wise-skill buttons open their windows once the state is there
  // (cached, or fetched); the wise-skill window is given the reply.
  NavigationSeams& nav = NavigationSeams::Current();
  nav.sendExclusiveForgeReq = [](std::function<void(plat::Value)> open) {
    if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance())
      h->NimblySendExclusiveForgeReq([open = std::move(open)](std::shared_ptr<ExclusiveForgeResp> reply) {
        open(plat::Value(std::move(reply)));
      });
  };
  nav.checkWiseSkillResp = [](std::function<void(plat::Value)> open) {
    if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance())
      h->NimblyCheckWiseSkillResp([open = std::move(open)](std::shared_ptr<NimblyInitWiseSkillResp> reply) {
        open(plat::Value(std::move(reply)));
      });
  };
}

}  // namespace game
