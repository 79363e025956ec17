/*
 * Tells the host how much gold a claim brought: the caller keeps GoldNow from before the claim and
 * passes it to ReportGoldGrant afterwards.
 */
#include "meta/shop/GoldGrantReport.h"

#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "records/SessionCore.h"

namespace shop {

int32_t GoldNow() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
}

void ReportGoldGrant(int32_t goldBefore, const std::string& reason) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblyPlayerInfo* player = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo().get() : nullptr;
  if (!player || player->gold <= goldBefore) return;
  // With 500 before and 620 now, the gain sent is 120 and the balance 620.
  if (GenSDKHelper* sdk = GenSDKHelper::instance())
    sdk->give(h->NimblyserverDbName, h->NimblyserverName, player->playerId, player->nickName, player->gold - goldBefore,
              reason, player->gold);
}

}  // namespace shop
