#pragma once
// The received-items popup "ui_win_receiveditemview": the rewards the server just granted in a
// list of cells, two side effects, a close button and, when the rewards hold a shop currency, a
// button that leads to that shop. New generals among them open the showcase "ui_win_showwujiang"
// over the current window. A popup lives under the caller's parent; closing only deactivates it,
// so a caller that keeps the object passes it back as viewObj for the next rewards.
//
// The popup asset's WidgetLists: panels 0 panel, 1 textPanel; objects 0 the normal list, 1 the
// fight-soul list; clicks 0 the close button, 1 the shop button. Its UI3DFxContainer: effects 0
// leftFX, 1 rightFX.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Value.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/OnClickWrapper.h"

class UI3DFX;

// One general of the showcase.
struct NimblyShowWuJiangItem : plat::Boxed {
  NimblyShowWuJiangItem() = default;
  NimblyShowWuJiangItem(std::string itemName_, int32_t star_, bool isNew_)
      : itemName(std::move(itemName_)), star(star_), isNew(isNew_) {}
  std::string itemName;
  int32_t star = 0;
  bool isNew = false;
};

class NimblyReceivedItemView : public plat::Component {
 public:
  static constexpr const char* kAssetName = "ui_win_receiveditemview";
  static constexpr const char* kItemAsset = "ui_item_receiveditem";
  static constexpr const char* kGroup = "receiveditemview";
  static constexpr const char* kShowcase = "ui_win_showwujiang";
  static constexpr const char* kStore = "ui_win_store";
  // More fight souls than this use the fight-soul list.
  static constexpr int kFightSoulListAbove = 4;
  static constexpr const char* kCelebration = "animation";

  using Items = std::vector<NimblyRewardItemPtr>;
  using Names = std::vector<std::string>;
  using Created = std::function<void(plat::SceneObject*)>;
  using Action = std::function<void()>;

  plat::LiveRef<plat::ui::Panel> panel, textPanel;
  plat::LiveRef<NimblyReceivedItemScrollList> itemList, fightSoulList;
  plat::LiveRef<OnClickWrapper> sureBtnNimblyClick, storeBtnNimblyClick;
  plat::LiveRef<UI3DFX> leftFX, rightFX;
  // The celebration on "Panel/flarex/flarex", played once on every show.
  plat::LiveRef<plat::ui::SkeletonAnimation> skeleton;
  std::string storeType;
  Action Delegate_CloseClickMethed, Delegate_StoreClickMethed, otherShow;
  // The showcase entries of the latest show (empty when none was opened).
  std::vector<std::shared_ptr<NimblyShowWuJiangItem>> lastShowcase;

  // The three entry points: each reuses viewObj when given, else creates a popup under parent and
  // hands it to onFinished; each then keeps the callbacks it takes. isPause has no effect.
  static void ShowReceivedItemView(plat::SceneObject* parent, plat::SceneObject* viewObj, const Items& items,
                                   const Names& allWuJiangNames, Created onFinished, Action OnCloseNimblyClickMethed,
                                   bool isPause = false);
  static void ShowReceivedItemView(plat::SceneObject* parent, plat::SceneObject* viewObj, const Items& items,
                                   const Names& allWuJiangNames, Created onFinished, bool isPause = false,
                                   Action otherShow = nullptr);
  static void ShowRecivedItemViewAndSetBtnEvent(plat::SceneObject* parent, plat::SceneObject* viewObj, const Items& items,
                                                const Names& allWuJiangNames, Created onFinished,
                                                Action OnCloseNimblyClickMethed, Action OnStoreNimblyClickMethed,
                                                bool isPause = false);

  void NimblyShow(const Items& items, const Names& allWuJiangNames, bool isPause, bool isDepthChange);
  void NimblyBindValue(const Items& items);
  void NimblyHide();
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnStoreBtnNimblyClick(plat::SceneObject* sender);
  // The showcase entries of the rewards: the "wujiang_" names in order, each new when no earlier
  // entry has its name and the player did not own it before.
  static std::vector<std::shared_ptr<NimblyShowWuJiangItem>> BuildShowcase(const Items& items, const Names& allWuJiangNames);

  void SetUp() override;
  void OnDestroy() override;

 private:
  using Keep = std::function<void(NimblyReceivedItemView*)>;
  static void Open(plat::SceneObject* parent, plat::SceneObject* viewObj, const Items& items, const Names& names,
                   Created onFinished, Keep keep);
  plat::Routine ShowFx(bool isFightSoul);
  plat::Routine DelayClose();
};
