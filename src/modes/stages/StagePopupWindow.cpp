/*
 * Gives the chapter stage popups their shared showing step, shadow tap and click table. The four
 * click methods are pure virtual in the class, so a tap registered here ends in the concrete
 * popup's own method.
 */
#include "modes/stages/detail/StagePopupWindow.h"

#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/StagePopupSteps.h"

namespace stages_detail {

void StagePopupWindow::NimblyDoShowUI() {
  WiseSkillDisplayNimblyUIManager::NimblyDoShowUI();
  PlaceDrops(itemList);
}

void StagePopupWindow::NimblyDoAfterEnable() { BindShadowToClose(this); }

const UIHandlers& StagePopupWindow::Handlers() const {
  using W = StagePopupWindow;
  // Built once, on the first call, and shared by all these popups, so nothing belonging to a
  // single window may go into it.
  static const UIHandlers table = UIHandlers::Of<W>(WiseSkillDisplayNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnTiaoZhanNimblyClick)
                                      .NIMBLY_ON(W, OnZhenRongNimblyClick)
                                      .NIMBLY_ON(W, OnSaoDangNimblyClick);
  return table;
}

}  // namespace stages_detail
