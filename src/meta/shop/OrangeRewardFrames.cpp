#include "meta/shop/OrangeRewardFrames.h"

#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyReceivedItemProp.h"

namespace shop {

void OrangeFramedRewardList::NimblyBindValue(const NimblyRewardItemPtr& v, plat::SceneObject* obj) {
  NimblyReceivedItemScrollList::NimblyBindValue(v, obj);
  auto* prop = obj ? obj->GetComponent<NimblyReceivedItemProp>() : nullptr;
  // Through the atlas loader, after the row's own frame (which it sets once its atlas is loaded).
  if (prop && prop->itemFrame)
    NimblyAtlasHelper::NimblyBindSprite(prop->itemFrame.get(), kOrangeFrameAtlas, kOrangeFrame, true);
}

}  // namespace shop
