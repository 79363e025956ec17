// The cache members of the caches of mail, sign-in, arenas, tasks, challenge and timed modes and fight souls: one part of the table in detail/CacheMembers.h.
#include "script/detail/CacheMembers.h"

namespace Client::Library {

void RegisterModeCacheMembers(plat::lua::ClassBinder<HttpAdapter>& b) {
  NIMBLY_SCRIPT_CACHE_MEMBERS_MODES(NIMBLY_CACHE_ROW, NIMBLY_CACHE_OVERLOAD, NIMBLY_CACHE_WITH)
}

}  // namespace Client::Library
