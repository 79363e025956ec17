#pragma once
// One row of the fight record window ("ui_item_fightrecord"): the opponent, whether the player
// attacked or defended, won or lost, how the rank (rank mode: ladder and best-of-three) or the
// points (points mode: cross-server) changed, the damage button and, for a lost defence not yet
// answered, the revenge button.
//
// The row's WidgetLists: labels 0 playerName, 1 level, 2 desp, 3 result, 4 changeValue,
// 5 resultlabel; sprites 1 changeValueIcon; objects 0 revengeObj, 1 hurtObj; clicks 0 the row's
// detail area, 1 the damage button (the list's button action), 2 the revenge button.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Arena.h"
#include "ui/NimblyListBase.h"

using NimblyFightRecordPtr = std::shared_ptr<NimblyFightRecord>;

class NimblyFightRecordItem : public NimblyListItemBase<NimblyFightRecordPtr> {
 public:
  using RecordAction = std::function<void(const NimblyFightRecordPtr&)>;

  static constexpr const char* kUpSprite = "ui_zlzy_shangsheng";
  static constexpr const char* kDownSprite = "ui_zlzy_xiajiang";
  static constexpr plat::Color kUpColour{134 / 255.0f, 194 / 255.0f, 61 / 255.0f, 1};
  static constexpr plat::Color kDownColour{229 / 255.0f, 44 / 255.0f, 44 / 255.0f, 1};
  // The buttons' places when the layout's are not kept: one of both at the middle, both one above
  // the other.
  static constexpr float kButtonX = -108;
  static constexpr float kButtonY = 33;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> playerName, level, desp, result, changeValue, resultlabel;
  plat::LiveRef<plat::ui::Sprite> changeValueIcon;
  plat::LiveRef<plat::SceneObject> revengeObj, hurtObj;
  plat::LiveRef<OnClickWrapper> onRevengeBtnNimblyClick;
  bool isRank = true;
  std::string changeStr;
  RecordAction onRevengeBtnAction;

  // ---- properties ----
  bool NimblyIsRank() const { return isRank; }
  void NimblyIsRank(bool on) { isRank = on; }
  const std::string& NimblyChangeStr() const { return changeStr; }
  void NimblyChangeStr(std::string unit) { changeStr = std::move(unit); }
  const RecordAction& OnRevengeBtnAction() const { return onRevengeBtnAction; }
  void OnRevengeBtnAction(RecordAction action) { onRevengeBtnAction = std::move(action); }

  // The words of "PVP_resultBattle" split at "_": the win word, then the loss word (empty where
  // the text has fewer parts).
  static std::pair<std::string, std::string> ResultBattle(const std::string& text);

  void SetUp() override;
  void NimblyDoBindValue(const NimblyFightRecordPtr& record) override;
  // The revenge button: the revenge action with the row's record.
  void NimblyDoRevengeClick();

 private:
  // The layout's own icon sprite and revenge button place, which points mode and rank mode keep.
  std::string layoutIconSprite_;
  plat::Vec3 layoutRevengePos_{};
};
