#pragma once
#include "ui/NimblySelectListBase.h"

// The camera of 3D content in windows.
class NimblyUI3DCamera : public NimblyCameraBase<NimblyUI3DCamera> {};
