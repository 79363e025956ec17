#pragma once
// The general detail window's two extra reads with an error callback: the added attributes of the
// generals and the exclusive weapons. They are the holder's GetWujiangAttrInfo and
// ExclusiveWeaponsAttributeResp (same merge, same cache), with a failure reported to the caller.
#include <functional>
#include <memory>

class NimblyHttpWrapper;
struct WuJiangDetailAddAttribute;
struct ExclusiveWeaponsAttributeResp;

namespace api {

void GetWujiangAttrInfo(NimblyHttpWrapper& w, std::function<void(std::shared_ptr<WuJiangDetailAddAttribute>)> onFinished,
                        std::function<void()> onError);
void ExclusiveWeapons(NimblyHttpWrapper& w, std::function<void(std::shared_ptr<ExclusiveWeaponsAttributeResp>)> onFinished,
                      std::function<void()> onError);

}  // namespace api
