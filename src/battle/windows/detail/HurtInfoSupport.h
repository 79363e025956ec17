#pragma once
// Small steps the damage statistics windows and their rows share: the records' pointer, the head
// of a row (NimblyHurtHead), a bar's share of the scale and the caching of a window's row asset.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/ArenaRequests.h"
#include "ui/UIManager.h"

using NimblyHurtRecordItemPtr = std::shared_ptr<NimblyHurtRecordItem>;

// The icon, frame, stars, talent and level of a general of a damage record (both rows).
struct NimblyHurtHead {
  plat::ui::Sprite* icon = nullptr;
  plat::ui::Sprite* headFrame = nullptr;
  plat::ui::Sprite* talent = nullptr;
  plat::ui::Label* level = nullptr;
  plat::SceneObject* starRoot = nullptr;
  void Bind(const NimblyHurtRecordItem& item) const;
};

namespace hurtinfo_detail {
// Caches the window's row asset in its group, then runs `then` while the window lives (at once
// without an asset cache).
void CacheRow(UIManager* window, const std::string& row, std::function<void()> then);
}  // namespace hurtinfo_detail

// The bar's share of the scale: 0 without a scale.
float NimblyHurtShare(int64_t value, int64_t maxHurt);
