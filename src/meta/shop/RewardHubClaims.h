#pragma once
// Steps the reward hub's card, VIP and fund panels and the card gift windows share: around a claim,
// what is noted before the request, the host report of the gold it gave, and the received-items
// popup kept for reuse; the show of a panel with tabs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

struct NimblyRewardItem;

// The player's gold and the names of the generals owned, noted before a claim.
struct ClaimNotes {
  int32_t gold = 0;
  std::vector<std::string> names;
  static ClaimNotes Take();
  // Reports the gold gained since the notes to the host with reason; nothing when it did not rise.
  void ReportGain(const std::string& reason) const;
};

// Shows the received-items popup over parent, reusing *viewObj; once made it is kept in *viewObj
// (moved to (-113, 33) when place is set). The slot must outlive the popup's creation: it is read
// through live (a null live drops the result).
void ShowClaimPopup(plat::SceneObject* parent, plat::LiveRef<plat::SceneObject>* viewObj,
                    plat::LiveRef<plat::Component> live, const std::vector<std::shared_ptr<NimblyRewardItem>>& items,
                    const std::vector<std::string>& names, bool place);

// The float hint of key (move time 2, wait time 0.5).
void ClaimToast(const std::string& key);

// The hub's show of a panel with tabs: the panel (made or reused) returns to its first tab
// (P::pageIndex(), class-wide), shows with update, then cacheObj receives its object (null when it
// could not be made).
template <class P>
void ShowOnFirstTab(plat::SceneObject* parent, plat::SceneObject* obj, const std::string& asset,
                    std::function<void()> update, std::function<void(plat::SceneObject*)> cacheObj,
                    std::vector<std::string> otherAssets) {
  P::NimblyShow(
      parent, obj, asset,
      [update = std::move(update), cacheObj = std::move(cacheObj)](P* panel) {
        if (!panel) {
          if (cacheObj) cacheObj(nullptr);
          return;
        }
        P::pageIndex() = 0;
        panel->NimblyShow(update);
        if (cacheObj) cacheObj(panel->sceneObject());
      },
      std::move(otherAssets));
}
