#pragma once
// The therion boss slot of the formation window with wise skills: objects 0 _notOpen; sprites
// 0 _icon, 1 _frame.
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"

class NimblyFormationAddBossItem : public plat::Component {
 public:
  static constexpr const char* kFlagName = "hgd";

  // ---- fields, in order ----
  bool _hasInitUi = false;
  plat::LiveRef<plat::SceneObject> _notOpen;
  plat::LiveRef<plat::ui::Sprite> _icon;
  plat::LiveRef<plat::ui::Sprite> _frame;
  std::string boss;
  plat::LiveRef<plat::ui::Sprite> flag;

  // Open from the level unlockTherionBossLevel. No boss: the add sign; a boss whose feed is low:
  // its grey head with the low-feed marker; else its head. The marker shows only while the feed
  // of a bound boss is low.
  void NimblyDoBindValue(const std::optional<std::string>& bossID);
  bool NimblyCheckIsOpen() const;
  // Locked: "TherionBoss_openLevel" with the level; no boss: "TherionBoss_Goto"; low feed:
  // "TherionBoss_FeedLow"; else nothing.
  void OnClick();
};
