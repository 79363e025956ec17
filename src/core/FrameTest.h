/*
 * Test sorts a time into one of the five phases in Type. Clear resets only lastId; points and
 * pointCnt keep their values.
 */
#pragma once
#include <vector>

namespace LocalUtils {

// Places an animation time in frame windows.
class FrameTest {
 public:
  enum Type { FirstEnable = 0, FirstDisable = 1, Enable = 2, Disable = 3, Ended = 4 };
  FrameTest(int startFrame, int endFrame, float frameRate);
  FrameTest(const std::vector<int>& startFrame, const std::vector<int>& endFrame, float frameRate);
  Type Test(float nowT, bool useAniStateTime);
  void Clear() { lastId = 0; }
  std::vector<float> points;
  int pointCnt = 0;
  int lastId = 0;
};

}  // namespace LocalUtils
