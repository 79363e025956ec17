#pragma once
// The plain general row of the end windows, with the general's new level.
//
// Row widgets by position in the row template's WidgetLists: sprites 0 logo, 1 spHeadFrame; labels
// 0 lbName, 1 level
#include <memory>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/CampaignRequests.h"
#include "ui/NimblyListBase.h"

class NimblyBattleEndWujiangProp : public NimblyListItemBase<std::shared_ptr<NimblyBattleEndWuJiang>> {
 public:
  plat::LiveRef<plat::ui::Sprite> logo;
  plat::LiveRef<plat::ui::Sprite> spHeadFrame;
  plat::LiveRef<plat::ui::Label> lbName;
  plat::LiveRef<plat::ui::Label> level;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<NimblyBattleEndWuJiang>& w) override;
};
