#pragma once
// Tab bars. A page table (UIPageTable) owns the tabs (UIPageItem) below it: a selected tab shows
// its highlighted front and its page, the others grey their titles; a locked tab runs a refusal
// callback instead. TabControl is the plain form over standard buttons: one panel per tab button,
// one shown at a time.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"

class UIPageTable;

class UIPageItem : public plat::Component, public plat::ui::EventHandler {
 public:
  static constexpr const char* kTapSound = "sound_b_1";

  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> activeFront;
  plat::LiveRef<plat::SceneObject> inactiveBack;
  int32_t pageIndex = 0;
  plat::LiveRef<plat::SceneObject> targetPage;
  plat::LiveRef<UIPageTable> pageTable;
  bool isShow = false;
  bool initDone = false;
  plat::LiveRef<plat::ui::Label> pageTitle;
  plat::Color activeColor = plat::Color::White();
  plat::Color deactiveColor = plat::Color::White();
  bool canCheck = true;
  std::function<void(int32_t pageIndex)> tips;

  bool CanCheck() const { return canCheck; }
  void OnChecked(bool isChecked, bool force);
  void InitShow(bool show);
  // A tap on the tab.
  void OnUiClick() override;

  // The table is looked up on the first frame, once the whole tree is attached, unless
  // InitShow or a selection needed it before.
  void FirstFrame() override { FindTable(); }

 private:
  friend class UIPageTable;
  void FindTable();
};

class UIPageTable : public plat::Component {
 public:
  // ---- fields, in order ----
  std::vector<plat::LiveRef<UIPageItem>> pages;
  bool initDone = false;
  std::function<void(int32_t pageIndex, plat::SceneObject* page)> doOnShow;

  void Init();
  void Check(int32_t pageIndex, bool force);
  void ShowTips(int32_t pageIndex, bool enable, std::function<void(int32_t)> tips);
  void OnShow(UIPageItem* pageItem);
  void HideOthers(UIPageItem* pageItem);

  // The pages are collected on the first frame, once the whole tree is attached, unless Init,
  // Check or ShowTips needed them before.
  void FirstFrame() override { Collect(); }

 private:
  void Collect();
};

struct TabControlEntry {
  plat::LiveRef<plat::SceneObject> panel;
  plat::LiveRef<plat::ui::Button> tab;
  plat::SceneObject* Panel() const { return panel.get(); }
  plat::ui::Button* Tab() const { return tab.get(); }
};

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
