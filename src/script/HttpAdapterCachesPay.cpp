// The cache members of the payment and gift cache: one part of the table in detail/CacheMembers.h.
#include "script/detail/CacheMembers.h"

namespace Client::Library {

void RegisterPayCacheMembers(plat::lua::ClassBinder<HttpAdapter>& b) {
  NIMBLY_SCRIPT_CACHE_MEMBERS_PAY(NIMBLY_CACHE_ROW, NIMBLY_CACHE_OVERLOAD, NIMBLY_CACHE_WITH)
}

}  // namespace Client::Library
