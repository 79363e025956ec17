#pragma once
// The device screen: its size in pixels. Headless runs and tests set it; 1280 x 720 until then.
namespace plat {

class Engine;

class Screen {
 public:
  explicit Screen(Engine&) {}
  // The screen of the live engine.
  static Screen& Current();

  int width() const { return width_; }
  int height() const { return height_; }
  // Sizes below 1 pixel are raised to 1.
  void SetResolution(int width, int height) {
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
  }

 private:
  int width_ = 1280;
  int height_ = 720;
};

}  // namespace plat
