#pragma once
// The destiny level-up sub-panel "ui_win_DestinyUp" of the general detail window: a destiny's
// current level beside the next one with their bonuses, its members with the stars the next level
// asks of each, and the button that sends "addwujiangDestiny" once every member is owned with
// those stars. The reply's destiny replaces the settings entry of its id in place (so every later
// binding sees the new level) and the success view shows the level reached; closing the success
// view hands the destiny back to the detail window.
//
// Widgets by position in the asset's WidgetLists (after the base's panels 0 and 1, clicks 0):
//   labels   0 destinyName, 1 currentLV, 2 currentAtrr, 3 nextLV, 4 nextAtrr, 5 btnLabel,
//            6 successLV, 7 successHurt, 8 successLife, 9 successCrit, 10 successDefcrite (each of
//            7 to 10 inside an object of its own, hidden with it)
//   objects  0 currentInfo, 1 nextInfo, 2 upgradePanel, 3 upgradeBtn, 4 upgradeSuccess, 5 to 9 the
//            member rows
//   clicks   1 closeDestinyUp, 2 destinyUpBtn, 3 closeUpgradeSuccsee
//   skeletons 0 fx, the success animation
// A member row (DestinyUpgradeWujiangItem) has its own WidgetLists: sprites 0 head, 1 frame,
// 2 talent; "stars" the seven star sprites.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generals/WuJiangDetailUIBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

struct NimblyDestiny;
struct NimblyDestinyLvItem;
struct NimblyDestinyUpResp;
namespace plat::ui {
class SkeletonAnimation;
}

// A member of the destiny on the level-up panel: the stars the next level asks, the head (white
// when the member is owned with those stars, else grey), the plain frame and the talent badge.
class DestinyUpgradeWujiangItem : public plat::Component {
 public:
  static constexpr size_t kStars = 7;
  static constexpr plat::Color kShort{0.5f, 0.5f, 0.5f, 1.0f};

  std::vector<plat::LiveRef<plat::ui::Sprite>> stars;
  plat::LiveRef<plat::ui::Sprite> head, frame, talent;

  void SetUp() override;
  void NimblyBindValue(const std::string& wujiang, int32_t needStar);
};

class DestinyUpGradePro : public WuJiangDetailUIBase<DestinyUpGradePro> {
 public:
  static constexpr const char* kAsset = "ui_win_DestinyUp";
  static constexpr const char* kCommand = "addwujiangDestiny";
  static constexpr const char* kSuccessAnimation = "animation";
  static constexpr size_t kMembers = 5;
  // Local x of the current column at the top level.
  static constexpr float kTopLevelX = 150;
  // A line of the bonus text: the attribute's name, a blank, its value.
  static constexpr const char* format = "[FFE5D2]{0} [86C23D]{1}[-]";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> destinyName, currentLV, currentAtrr, nextLV, nextAtrr, btnLabel;
  plat::LiveRef<plat::SceneObject> currentInfo, nextInfo, upgradePanel, upgradeBtn;
  std::array<plat::LiveRef<DestinyUpgradeWujiangItem>, kMembers> needWujiang;
  plat::LiveRef<plat::SceneObject> upgradeSuccess;
  plat::LiveRef<plat::ui::Label> successLV, successHurt, successLife, successCrit, successDefcrite;
  plat::LiveRef<plat::ui::SkeletonAnimation> fx;
  plat::LiveRef<plat::SceneObject> closeDestinyUp, destinyUpBtn, closeUpgradeSuccsee;
  std::function<void(const std::shared_ptr<NimblyDestiny>&)> upGradeFinish;
  std::shared_ptr<NimblyDestiny> curDestiny;
  bool isMeet = false;

  // Opens the panel inside the detail window for the destiny; refresh runs when its success view
  // is closed.
  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ,
                   std::shared_ptr<NimblyDestiny> destiny,
                   std::function<void(const std::shared_ptr<NimblyDestiny>&)> refresh, std::function<void()> update,
                   std::function<void(plat::SceneObject*)> cacheObj);
  using WuJiangDetailUIBase::ChangeWuJiang;

  // Binds the widgets and the three clicks, once.
  void SetUp() override;
  // The base's opening, then the panels 19 and 21 above the detail window's depth.
  void Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update, int32_t subType) override;
  void NimblyLoadValue() override;

  void BindValue(const std::shared_ptr<NimblyDestiny>& destiny);
  void ShowSuccessView(const NimblyDestinyLvItem& item);
  void DestinyUpBtn(plat::SceneObject* sender);
  void CloseDestinyUpClick(plat::SceneObject* sender);
  void closeUpgradeSuccseeClick(plat::SceneObject* sender);
  void OnDestinyUp(const NimblyDestinyUpResp& resp);

  // The bonus text of a level: the hurt line (an empty first line when hurt is below 1), then a
  // line for each of life, crit and defCrit above 0; hurt and life as "+{0}%" with one decimal.
  static std::string AttributeText(const NimblyDestinyLvItem& level);

 private:
  bool AtTop(const NimblyDestiny& destiny) const;
};
