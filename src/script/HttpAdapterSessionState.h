#pragma once
// The facade members that read and change the session state held by NimblyHttpWrapper: its
// properties and flags, the server limits, the campaign progress, the bag and the generals, the
// red-dot hints, the constant edition flags and the small state services.
#include "platform/lua/ClassBinder.h"
#include "script/HttpAdapter.h"

namespace Client::Library {

void RegisterSessionStateBindings(plat::lua::ClassBinder<HttpAdapter>& b);
// The campaign and bag look-ups, the recruitment and hunt twins, the view singletons, the currency
// and sweep-token checks and the small window services.
void RegisterSessionStateRows(plat::lua::ClassBinder<HttpAdapter>& b);

}  // namespace Client::Library
