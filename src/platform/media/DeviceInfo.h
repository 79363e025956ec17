#pragma once
// What the game asks about the device it runs on: processor count, memory and the graphics device
// (the kind of player is plat::Paths::Platform). Headless runs report a fixed modest machine;
// tests and start-up options set what they need.
#include <cstdint>
#include <string>

namespace plat {

class Engine;

class DeviceInfo {
 public:
  explicit DeviceInfo(Engine&) {}
  static DeviceInfo& Current();

  int32_t processorCount = 4;
  // Megabytes.
  int32_t systemMemorySize = 2048;
  std::string graphicsDeviceName = "Headless Renderer";
  // Megapixels per second; -1 when the device does not say.
  int32_t graphicsPixelFillrate = -1;
  // Megabytes.
  int32_t graphicsMemorySize = 256;
  std::string deviceModel = "headless";
};

}  // namespace plat
