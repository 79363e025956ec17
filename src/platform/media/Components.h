#pragma once
// Presentation components the game looks up on its objects: cameras, renderers, lights, audio
// sources and the listener, particle systems and legacy animations.
#include "platform/media/Animation.h"
#include "platform/media/Audio.h"
#include "platform/media/Camera.h"
#include "platform/media/Particles.h"
#include "platform/media/Renderer.h"

