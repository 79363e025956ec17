#pragma once
#include "platform/engine/Component.h"

// Marks window templates whose atlases move with them; no data or operations of its own.
class NimblyMoveAtlas : public plat::Component {};
