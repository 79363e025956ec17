#pragma once
// The recommended generals that the stage-mode main windows show: a view with one item
// (NimblyRecommendWuJiangItem) per object of its "objects" list, filled from the mode's row of the
// table "recommendwujiang" (NimblyRecommendWuJiangTbl).
#include <string>
#include <vector>

#include "modes/stages/NimblyRecommendWuJiangItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class NimblyRecommendWuJiangView : public plat::Component {
 public:
  std::vector<plat::LiveRef<NimblyRecommendWuJiangItem>> wuJiangs;

  void SetUp() override;
  // Item i shows name i of the mode's row; items past the row's names stay as they were.
  void NimblyBindValue(const std::string& recommendType);

  // Makes both components usable in layout templates.
  static void RegisterComponents();
};
