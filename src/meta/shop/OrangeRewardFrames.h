#pragma once
// The gift windows that frame every reward of their list in orange, whatever its quality.
#include "ui/NimblyReceivedItemScrollList.h"

namespace shop {

inline constexpr const char* kOrangeFrame = "ui_com_wupincheng1";
inline constexpr const char* kOrangeFrameAtlas = "atlas_general";

// A received-items list whose every row, whenever it is bound, shows the orange frame at its pixel
// size.
class OrangeFramedRewardList : public NimblyReceivedItemScrollList {
 public:
  void NimblyBindValue(const NimblyRewardItemPtr& v, plat::SceneObject* obj) override;
};

}  // namespace shop
