#pragma once
// The married stage window (asset "ui_win_DescendantMarried"): the descendant's and its partner's
// pictures side by side. WidgetLists: textures 0 and 1 the descendant's head and body, 2 and 3 the
// partner's.
#include <memory>

#include "social/descendants/DescendantStageManager.h"

class DescendantMarriedUIManager : public DescendantStageManager {
 public:
  plat::LiveRef<plat::ui::Texture> partnerHead, partnerBody;
  bool isInitUI = false;

  void InitUI() override;
  void Show(const std::shared_ptr<Descendant>& d, ChangeStage onChange, CloseAction closeAction, bool needShow,
            UpdateDescendant update) override;
  // The partner's pictures at its image key's positions; without the row both are emptied and the
  // row's absence logged.
  void BindValue();
};
