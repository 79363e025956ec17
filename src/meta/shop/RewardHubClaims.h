#pragma once
// Steps the reward hub's card, VIP and fund panels and the card gift windows share around a claim:
// what is noted before the request, the host report of the gold it gave, and the received-items
// popup kept for reuse.
#include <cstdint>
#include <memory>
#include <string>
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
