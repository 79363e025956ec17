/*
 * Shows a married descendant beside its partner: the first Show gathers the widgets and sets the
 * panel depth, and later ones only refill the pictures.
 */
#include "social/descendants/DescendantMarriedUIManager.h"

#include <utility>

void DescendantMarriedUIManager::InitUI() {
  DescendantStageManager::InitUI();
  if (textures.size() > 2) partnerHead = textures[2];
  if (textures.size() > 3) partnerBody = textures[3];
}

void DescendantMarriedUIManager::Show(const std::shared_ptr<Descendant>& d, ChangeStage onChange, CloseAction, bool needShow,
                                      UpdateDescendant) {
  if (!isInitUI) {
    isInitUI = true;
    InitUI();
    SetPanelDepth();
  }
  descendant = d;
  changeStage = std::move(onChange);
  windowNeedShow = needShow;
  // This window uses no close action, so none is kept.
  OnCloseViewAction = nullptr;
  BindValue();
  ShowChildTexture();
}

void DescendantMarriedUIManager::BindValue() {
  if (descendant) ShowTextures(*descendant, true, partnerHead.get(), partnerBody.get());
}
