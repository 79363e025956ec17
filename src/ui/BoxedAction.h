#pragma once
// The boxed callback lives in core, where the battle director reaches it too.
#include "core/BoxedAction.h"
