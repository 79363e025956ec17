#include "ui/UIPageTable.h"

#include <string>

#include "core/Debuger.h"
#include "core/SysDelegate.h"

// ---- UIPageItem ----

void UIPageItem::FindTable() {
  if (initDone) return;
  UIPageTable* t = sceneObject()->GetComponentInParent<UIPageTable>(true);
  pageTable = plat::LiveRef<UIPageTable>(t);
  if (!t) Debuger::Log("null page table", LogLevel::Error);
  initDone = true;
}

void UIPageItem::InitShow(bool show) {
  FindTable();
  isShow = show;
}

void UIPageItem::OnChecked(bool isChecked, bool force) {
  FindTable();
  if (!isChecked) {
    if (activeFront) activeFront->SetActive(false);
    if (targetPage) targetPage->SetActive(false);
    if (pageTitle) pageTitle->color = deactiveColor;
  } else if (!isShow) {
    if (activeFront) activeFront->SetActive(true);
    if (targetPage) targetPage->SetActive(true);
    isShow = true;
    if (UIPageTable* t = pageTable.get()) t->OnShow(this);
    if (pageTitle) pageTitle->color = activeColor;
  } else if (force) {
    if (UIPageTable* t = pageTable.get()) t->OnShow(this);
  }
  isShow = isChecked;
}

void UIPageItem::OnUiClick() {
  if (SysDelegate::playUISound) SysDelegate::playUISound(kTapSound);
  if (canCheck) {
    OnChecked(true, false);
  } else if (tips) {
    tips(pageIndex);
  }
  if (SysDelegate::HideGoToEffect) SysDelegate::HideGoToEffect();
}

// ---- UIPageTable ----

void UIPageTable::Collect() {
  if (initDone) return;
  pages.clear();
  for (UIPageItem* p : sceneObject()->GetComponentsInChildren<UIPageItem>(true)) pages.emplace_back(p);
  if (pages.empty()) Debuger::Log("0 pages", LogLevel::Error);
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

// ---- TabControl ----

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
