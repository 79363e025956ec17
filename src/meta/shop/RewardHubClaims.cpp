/*
 * Supports a claim from both sides: a snapshot taken before the request, then the gain report,
 * popup or toast once the reply is in.
 */
#include "meta/shop/RewardHubClaims.h"

#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "records/SessionCore.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"

ClaimNotes ClaimNotes::Take() {
  ClaimNotes n;
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance()) {
    // Without a player record the noted gold stays 0.
    n.gold = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
    n.names = h->GetAllWuJiangNames();
  }
  return n;
}

void ClaimNotes::ReportGain(const std::string& reason) const {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  const ::NimblyPlayerInfo* player = w && w->NimblyPlayerInfo() ? w->NimblyPlayerInfo().get() : nullptr;
  // Call this after the claim's reply has updated the player record. With 100 noted and 160 now,
  // 60 is reported along with the new total of 160; an equal or lower amount reports nothing.
  if (!player || player->gold <= gold) return;
  if (GenSDKHelper* sdk = GenSDKHelper::instance())
    sdk->give(w->NimblyserverDbName, w->NimblyserverName, player->playerId, player->nickName, player->gold - gold, reason,
              player->gold);
}

void ShowClaimPopup(plat::SceneObject* parent, plat::LiveRef<plat::SceneObject>* viewObj,
                    plat::LiveRef<plat::Component> live, const std::vector<std::shared_ptr<NimblyRewardItem>>& items,
                    const std::vector<std::string>& names, bool place) {
  NimblyReceivedItemView::ShowReceivedItemView(
      parent, viewObj->get(), items, names,
      [viewObj, live, place](plat::SceneObject* view) {
        // live is tested before viewObj is touched, because the slot is reached by a raw pointer
        // and may have gone with its component.
        if (!live.get() || !view) return;
        *viewObj = view;
        if (place) view->SetLocalPosition({-113, 33, 0});
      },
      false);
}

void ClaimToast(const std::string& key) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(SysDelegate::Localised(key), 2.0f, 0.5f);
}
