#pragma once
#include "ui/NimblySelectListBase.h"

// The camera singleton of dialogue models (Open enables it and its camera, Close disables both).
class Dialog3DCamera : public NimblyCameraBase<Dialog3DCamera> {};
