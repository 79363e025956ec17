#pragma once
// The text action lives in core (core/BoxedTextAction.h); this path stays for the legion's windows.
#include "core/BoxedTextAction.h"
