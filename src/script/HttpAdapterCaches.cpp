// The facade's cache members, generated from one table (detail/CacheMembers.h): each row names
// the holder's cache, the script member, the cache operation (taken by address, so a misspelt
// operation does not compile), how record arguments come from scripts and whether the naming rule
// links the two names (checked at compile time, so a misspelt member does not compile either).
#include "script/HttpAdapterCaches.h"

#include "script/detail/CacheMembers.h"

namespace Client::Library {
namespace {

#define NIMBLY_CACHE_COUNT(...) +1
constexpr int kMemberCount =
    0 NIMBLY_SCRIPT_CACHE_MEMBERS_CAMPAIGN(NIMBLY_CACHE_COUNT, NIMBLY_CACHE_COUNT, NIMBLY_CACHE_COUNT)
        NIMBLY_SCRIPT_CACHE_MEMBERS_PAY(NIMBLY_CACHE_COUNT, NIMBLY_CACHE_COUNT, NIMBLY_CACHE_COUNT)
            NIMBLY_SCRIPT_CACHE_MEMBERS_MODES(NIMBLY_CACHE_COUNT, NIMBLY_CACHE_COUNT, NIMBLY_CACHE_COUNT);
static_assert(kMemberCount == 163, "one row per script member of the caches");
#undef NIMBLY_CACHE_COUNT

}  // namespace

void RegisterCacheAccessBindings(plat::lua::ClassBinder<HttpAdapter>& b) {
  RegisterCampaignCacheMembers(b);
  RegisterPayCacheMembers(b);
  RegisterModeCacheMembers(b);
}

}  // namespace Client::Library
