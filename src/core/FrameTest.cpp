/*
 * Turns frame windows into time points and tells where an advancing time falls among them. The
 * constructors store frame / frameRate for each start and end between two huge outer bounds; Test
 * then searches forward from the interval of its last hit, kept in lastId.
 */
#include "core/FrameTest.h"

#include <limits>

#include "platform/engine/Log.h"

namespace LocalUtils {

FrameTest::FrameTest(int startFrame, int endFrame, float frameRate) {
  if (startFrame >= endFrame) {
    plat::EngineLog::Error("StartFrame >= EndFrame");
    return;
  }
  float mx = std::numeric_limits<float>::max();
  points = {-mx, startFrame / frameRate, endFrame / frameRate, mx};
  pointCnt = 4;
}

FrameTest::FrameTest(const std::vector<int>& startFrame, const std::vector<int>& endFrame, float frameRate) {
  if (startFrame.empty()) {
    plat::EngineLog::Error("StartFrame Cnt == 0");
    return;
  }
  if (startFrame.size() != endFrame.size()) {
    plat::EngineLog::Error("StartFrame Cnt != EndFrame Cnt");
    return;
  }
  float mx = std::numeric_limits<float>::max();
  points.push_back(-mx);
  for (size_t i = 0; i < startFrame.size(); ++i) {
    points.push_back(startFrame[i] / frameRate);
    points.push_back(endFrame[i] / frameRate);
  }
  points.push_back(mx);
  pointCnt = static_cast<int>(points.size());
}

FrameTest::Type FrameTest::Test(float nowT, bool useAniStateTime) {
  if (pointCnt < 2) return Ended;
  float t = useAniStateTime ? nowT : nowT * 0.5f;
  // The last interval, past the final end, is reported once and gives Ended from then on.
  if (lastId == pointCnt - 2) return Ended;
  for (int k = lastId; k < pointCnt - 1; ++k) {
    if (points[k] <= t && t <= points[k + 1]) {
      int result = 0;
      // Even k lies outside a start-end pair and odd k inside. Frames 10 to 20 at rate 10 give
      // points 1 and 2, so t = 1.5 falls in k = 1 and leaves this bit clear.
      if (k % 2 == 0) result |= 1;
      if (k == lastId) result |= 2;
      lastId = k;
      return static_cast<Type>(result);
    }
  }
  return Ended;
}

}  // namespace LocalUtils
