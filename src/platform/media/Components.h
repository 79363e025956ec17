#pragma once
// Presentation components the game looks up on its objects: cameras, renderers, lights, audio
// sources, particle systems and legacy animations. Their state grows with the presentation layer.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace plat {

class Camera : public Component {
 public:
  bool orthographic = false;
  float orthographicSize = 5.0f;
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0;
  int cullingMask = -1;
};

class Renderer : public Component {
 public:
  bool rendererEnabled = true;
};

class Light : public Component {
 public:
  float intensity = 1.0f;
  Color color{};
};

class AudioSource : public Component {
 public:
  bool loop = false;
  float volume = 1.0f;
};

class ParticleSystem : public Component {
 public:
  bool loop = true;
  float duration = 5.0f;
};

class LegacyAnimation : public Component {
 public:
  std::string clip;
};

}  // namespace plat
