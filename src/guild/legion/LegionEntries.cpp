/*
 * Checks whether the boss or war may be entered, asks the server for its state, and opens the
 * window from the reply. A refusal shows a toast and sends nothing.
 */
#include "guild/legion/detail/LegionEntries.h"

#include <string>
#include <utility>

#include "core/Format.h"
#include "guild/legion/detail/LegionSteps.h"
#include "records/Envelope.h"
#include "records/LegionWar.h"
#include "records/SessionCore.h"
#include "ui/UIManager.h"

namespace legion_steps {

void EnterBoss(UIManager* window, const std::shared_ptr<NimblyLegionInfo>& legion,
               const std::shared_ptr<NimblySelfInfo>& self) {
  if (!window || !legion) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Without system info the needed level is 0. With a needed level of 5, a legion of level 4 gets
  // the toast and one of level 5 goes on.
  const int32_t needed = h && h->NimblySysInfo() ? h->NimblySysInfo()->unlockLegionBossLevel : 0;
  if (legion->level < needed) return Float(StringFormatArgs(L("legionboss_leveltoolow"), std::to_string(needed)));
  // The reply may arrive after the window has closed, so it is held by live reference, while the
  // records are kept alive by their shared pointers.
  plat::LiveRef<UIManager> from(window);
  Send<ServerAccept, NimblyLegionBoss>(
      "InitLegionBoss", std::make_shared<ServerAccept>(), [from, legion, self](std::shared_ptr<NimblyLegionBoss> boss) {
        UIManager* w = from.get();
        if (!w || !boss) return;
        w->NimblyShowWindowWithOthersHide(w->sceneObject(), kBossWindow,
                                          plat::ValueArray{plat::Value(boss), plat::Value(legion), plat::Value(self)}, true,
                                          nullptr);
      });
}

void EnterWar(UIManager* window, plat::SceneObject* sender, const std::shared_ptr<NimblyLegionInfo>& legion,
              const std::shared_ptr<NimblySelfInfo>& self) {
  if (!window || !legion) return;
  // A missing standing counts as locked.
  if (!self || !self->enableBattle) return Float(L("lockedLegionFunc"));
  auto req = std::make_shared<NimblyLegionWarReq>();
  req->legionId = legion->id;
  plat::LiveRef<UIManager> owner(window);
  // The sender may be null or vanish before the reply; the window's own object then takes its
  // place.
  plat::LiveRef<plat::SceneObject> at(sender);
  Send<NimblyLegionWarReq, NimblyInitLegionWarResp>(
      "InitLegionWar", std::move(req), [owner, at, legion, self](std::shared_ptr<NimblyInitLegionWarResp> war) {
        UIManager* w = owner.get();
        if (!w || !war) return;
        // The order is legion, standing, war, unlike the boss window, which takes its boss record
        // first.
        w->NimblyShowWindow(at ? at.get() : w->sceneObject(), kWarWindow,
                            plat::ValueArray{plat::Value(legion), plat::Value(self), plat::Value(war)}, false, nullptr);
      });
}

}  // namespace legion_steps
