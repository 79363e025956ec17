#pragma once
// Tab bars. A page table (UIPageTable) owns the tabs (UIPageItem) below it: a selected tab shows
// its highlighted front and its page, the others grey their titles; a locked tab runs a refusal
// callback instead. TabControl.h is the plain form over standard buttons.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIPageItem.h"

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
