// The cache members of the campaign cache and the general and bag cache: one part of the table in detail/CacheMembers.h.
#include "script/detail/CacheMembers.h"

namespace Client::Library {

void RegisterCampaignCacheMembers(plat::lua::ClassBinder<HttpAdapter>& b) {
  NIMBLY_SCRIPT_CACHE_MEMBERS_CAMPAIGN(NIMBLY_CACHE_ROW, NIMBLY_CACHE_OVERLOAD, NIMBLY_CACHE_WITH)
}

}  // namespace Client::Library
