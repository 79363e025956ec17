#pragma once
// A row of the appointment window's general list ("ui_item_conquerCityManager"). The remove row (no
// general name) shows "conquerAppoint_unloadOne" with the ban mark and no head, title or city. A
// general shows his display name, the title's "titleName" and head frame (table "ConquerPve_wuJiang"),
// his head, the ban mark when his faction is the one the state bans, and "【city】" when he governs a
// city. A tap on the row is the list's detail click.
//
// The row's WidgetLists: labels 0 name, 1 title, 2 city; sprites 0 head, 1 frame, 2 ban mark;
// clicks 0 the row.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Conquest.h"
#include "ui/NimblyListBase.h"

using NimblyWujiangTeamInfoPtr = std::shared_ptr<NimblyWujiangTeamInfo>;

class NimblyCityManagerItem : public NimblyListItemBase<NimblyWujiangTeamInfoPtr> {
 public:
  static constexpr const char* kCityFormat = "【{0}】";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> nameLabel;
  plat::LiveRef<plat::ui::Label> titleLabel;
  plat::LiveRef<plat::ui::Label> cityLabel;
  plat::LiveRef<plat::ui::Sprite> head;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::ui::Sprite> banSprite;
  // The faction the state bans; the list copies it into each row before binding it.
  int32_t NimblyBanCountryID = -1;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyWujiangTeamInfoPtr& record) override;
};
