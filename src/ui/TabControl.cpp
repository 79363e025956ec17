/*
 * Shows one panel at a time: each selection walks the whole list, activating the chosen panel and
 * disabling its button, and doing the reverse for the rest. FirstFrame wires the buttons, so
 * entries added afterwards get no click handler.
 */
#include "ui/TabControl.h"
#include "ui/TabControlEntry.h"

void TabControl::SelectTab(const TabControlEntry& entry) {
  for (const TabControlEntry& e : entries) {
    const bool chosen = e.panel == entry.panel && e.tab == entry.tab;
    if (plat::SceneObject* p = e.panel.get()) p->SetActive(chosen);
    if (plat::ui::Button* b = e.tab.get()) b->SetButtonEnabled(!chosen);
  }
}

void TabControl::SelectTab(int32_t tabIndex) {
  if (tabIndex < 0 || static_cast<size_t>(tabIndex) >= entries.size()) return;
  const TabControlEntry entry = entries[static_cast<size_t>(tabIndex)];
  SelectTab(entry);
}

void TabControl::FirstFrame() {
  // Handlers keep a LiveRef, so a click after the bar is destroyed does nothing.
  plat::LiveRef<TabControl> self(this);
  for (const TabControlEntry& e : entries) {
    plat::ui::Button* b = e.tab.get();
    if (!b) continue;
    TabControlEntry entry = e;
    b->onClick.Add([self, entry] {
      if (!self) return;
      self->SelectTab(entry);
      if (self->TabEntryClickCallback) self->TabEntryClickCallback(entry);
    });
  }
  if (!entries.empty()) SelectTab(entries.front());
}
