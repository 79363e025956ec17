#pragma once
// The plain tab bar over standard buttons: one panel per tab button, one shown at a time.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/TabControlEntry.h"

class TabControl : public plat::Component {
 public:
  // ---- fields, in order ----
  std::function<void(const TabControlEntry& entry)> TabEntryClickCallback;
  std::vector<TabControlEntry> entries;
  plat::LiveRef<plat::SceneObject> panelContainer;
  plat::LiveRef<plat::SceneObject> tabContainer;
  plat::LiveRef<plat::SceneObject> tabPrefab;
  plat::LiveRef<plat::SceneObject> panelPrefab;

  void SelectTab(const TabControlEntry& entry);
  void SelectTab(int32_t tabIndex);
  void AddEntry(TabControlEntry entry) { entries.push_back(std::move(entry)); }

  void FirstFrame() override;
};
