#pragma once
// A row of the governor centre's general list ("ui_item_conquerWujiang"): the general's display
// name, head and title frame (table "ConquerPve_wuJiang"), the level-up mark while he holds the
// tokens the next title needs below the top title, else the token count "held/needed" below the
// top title (nothing at it). The title and city labels are emptied and hidden. A tap selects the row.
//
// The row's WidgetLists: objects 0 the check mark, 1 the level-up mark; labels 0 name, 1 title,
// 2 city, 3 token count; sprites 0 frame, 1 head; clicks 0 the row.
#include <memory>

#include "modes/conquest/NimblyCityManagerItem.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Conquest.h"
#include "ui/NimblyListBase.h"

class NimblyCityWujiangItem : public NimblyCheckedItemBase<NimblyWujiangTeamInfoPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> nameLabel;
  plat::LiveRef<plat::ui::Label> titleLabel;
  plat::LiveRef<plat::ui::Label> cityLabel;
  plat::LiveRef<plat::ui::Label> jiangLingLabel;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::ui::Sprite> head;
  plat::LiveRef<plat::SceneObject> levelUpMark;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyWujiangTeamInfoPtr& record) override;
};
