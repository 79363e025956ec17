/*
 * Opens the details window for a ranked player, at once when the record already lists generals and
 * otherwise after a request has filled that same shared record. Both paths end in one closure,
 * which looks up the controller and the owner again because either may be gone when the reply
 * comes.
 */
#include "meta/ranks/RankPlayerDetails.h"

#include "net/NimblyHttpWrapper.h"
#include "platform/engine/SceneObject.h"
#include "records/SessionCore.h"
#include "ui/UIController.h"

namespace rank_details {

void Show(plat::SceneObject* owner, int32_t rankType, const std::shared_ptr<NimblyPlayerBaseInfo>& info) {
  if (!info || info->playerID.empty()) return;
  plat::LiveRef<plat::SceneObject> self(owner);
  auto open = [self, info] {
    UIController* ctrl = UIController::instance();
    if (!ctrl || !self.get()) return;
    ctrl->ShowWindowWithOthersHide(ctrl->CurrentWindowObject(), kDetailWindow, plat::ValueArray{plat::Value(info)}, false,
                                   [self] {
                                     if (plat::SceneObject* o = self.get()) o->SetActive(false);
                                   });
  };
  if (!info->wuJiangs.empty()) return open();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  h->NimblyRankPlayerDetail(
      rankType, info->playerID,
      [info, open](const std::shared_ptr<NimblyRankPlayerDetailResp>& detail) {
        // An empty reply still opens the window, with the record as it stands.
        if (detail) info->UpdatePlayerInfo(*detail);
        open();
      },
      nullptr);
}

}  // namespace rank_details
