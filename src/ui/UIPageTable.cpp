/*
 * Lets a newly selected tab displace the others: Check selects the matching tab, the tab reports
 * back through OnShow, and HideOthers deselects the rest before doOnShow runs. The tabs are
 * collected once, so tabs added later are not in the list.
 */
#include "ui/UIPageTable.h"

#include <string>

#include "core/Debuger.h"
#include "ui/UIPageItem.h"

void UIPageTable::Collect() {
  if (initDone) return;
  pages.clear();
  for (UIPageItem* p : sceneObject()->GetComponentsInChildren<UIPageItem>(true)) pages.emplace_back(p);
  if (pages.empty()) Debuger::Log("0 pages", LogLevel::Error);
  // The message gives list positions, not page indexes. With tabs 0 and 1 both at pageIndex 2,
  // Check(2) shows tab 0, then tab 1, which hides tab 0 again.
  for (size_t i = 0; i < pages.size(); ++i)
    for (size_t j = i + 1; j < pages.size(); ++j)
      if (pages[i] && pages[j] && pages[i]->pageIndex == pages[j]->pageIndex)
        Debuger::Log("page " + std::to_string(i) + " and " + std::to_string(j) + " have the same pageindex",
                     LogLevel::Error);
  initDone = true;
}

void UIPageTable::Init() {
  Collect();
  for (auto& p : pages)
    if (UIPageItem* item = p.get()) item->InitShow(false);
}

void UIPageTable::Check(int32_t pageIndex, bool force) {
  Collect();
  // A copy, because doOnShow can run inside the loop and may change pages.
  const auto copy = pages;
  for (auto& p : copy)
    if (UIPageItem* item = p.get(); item && item->pageIndex == pageIndex) item->OnChecked(true, force);
}

void UIPageTable::ShowTips(int32_t pageIndex, bool enable, std::function<void(int32_t)> tips) {
  Collect();
  for (auto& p : pages)
    if (UIPageItem* item = p.get(); item && item->pageIndex == pageIndex) {
      item->canCheck = enable;
      item->tips = tips;
    }
}

void UIPageTable::OnShow(UIPageItem* pageItem) {
  HideOthers(pageItem);
  if (doOnShow && pageItem) doOnShow(pageItem->pageIndex, pageItem->targetPage.get());
}

void UIPageTable::HideOthers(UIPageItem* pageItem) {
  const auto copy = pages;
  for (auto& p : copy)
    if (UIPageItem* item = p.get(); item && item != pageItem) item->OnChecked(false, false);
}
