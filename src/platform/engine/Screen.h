#pragma once
// The device screen: its size in pixels (1280 x 720 until set) and its dots per inch (0, unknown,
// until set). Headless runs and tests set them.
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
  float dpi() const { return dpi_; }
  // Negative values count as unknown (0).
  void SetDpi(float dpi) { dpi_ = dpi > 0 ? dpi : 0; }

 private:
  int width_ = 1280;
  int height_ = 720;
  float dpi_ = 0;
};

}  // namespace plat
