/*
 * Moves one tab between selected and unselected. OnChecked shows this tab's objects, then calls
 * the table's OnShow, which calls OnChecked(false) on the others. isShow holds the state, so
 * selecting a shown tab again does nothing unless forced.
 */
#include "ui/UIPageItem.h"

#include "core/Debuger.h"
#include "core/SysDelegate.h"
#include "ui/UIPageTable.h"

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
    // Set before the table is told, so an unforced Check of this tab from doOnShow stops instead
    // of recursing.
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
  // canCheck stops taps only; UIPageTable::Check selects a locked tab too.
  if (canCheck) {
    OnChecked(true, false);
  } else if (tips) {
    tips(pageIndex);
  }
  if (SysDelegate::HideGoToEffect) SysDelegate::HideGoToEffect();
}
