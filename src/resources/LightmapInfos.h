#pragma once
// The record file "lmInfo": for every scene, the lightmap slot and scale-offset of each of its
// renderers. Read by the resource manager (not enciphered); bound by the lightmap binder. The
// records live in the records library, where the core's binder can reach them too.
#include "records/LightmapInfo.h"
