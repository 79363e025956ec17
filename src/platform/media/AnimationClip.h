#pragma once
// What an animation clip is to its player: its length, frame rate and wrap mode (the clip asset
// carries them; the legacy animation component plays them).
#include <cstdint>

namespace plat {

// How an animation clip behaves past its end: Default and Once stop at the end, Loop starts over,
// PingPong plays back and forth, ClampForever holds the last frame and keeps playing.
enum class WrapMode : uint8_t { Default, Once, Loop, PingPong, ClampForever };

struct AnimationClipData {
  float length = 0;  // seconds
  float frameRate = 30;
  WrapMode wrapMode = WrapMode::Default;
};

}  // namespace plat
