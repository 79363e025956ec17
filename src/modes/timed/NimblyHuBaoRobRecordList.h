#pragma once
// The robbery list's rows ("ui_item_hubaorobrecord"): one robbery of the player's escorts each,
// with the robber's name and level, when it was and which escort, whether the escort held (the
// win mark) or was robbed (the loss mark, the gold and the value lost with the kind's picture), and
// the revenge button while the player has not taken revenge on that robber. The revenge button is
// the row's button: the list's button callback gets the row's record.
//
// The row's WidgetLists: labels 0 the nickname, 1 the level, 2 the description, 3 the result,
// 4 the value, 5 the gold; sprites 0 the value's picture; objects 0 the win mark, 1 the loss mark,
// 2 the revenge button; clicks 0 the revenge button.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/EscortTower.h"
#include "ui/NimblyListBase.h"

using NimblyRobRecordPtr = std::shared_ptr<NimblyRobRecord>;

class NimblyHuBaoRobRecordItem : public NimblyListItemBase<NimblyRobRecordPtr> {
 public:
  static constexpr const char* kResultKey = "PVP_resultBattle";
  static constexpr const char* kDespKey = "hubaorobdesp";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> nickName, level, desp, result, valLabel, goldLabel;
  plat::LiveRef<plat::SceneObject> winObj, loseObj;
  plat::LiveRef<plat::ui::Sprite> valIcon;
  plat::LiveRef<plat::SceneObject> revengeObj;
  // The localised win and loss words.
  std::string winText, loseText;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyRobRecordPtr& record) override;
};

class NimblyHuBaoRobRecordList : public NimblyListBase<NimblyRobRecordPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_hubaorobrecord";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyHuBaoRobRecordItem>();
  }
};
