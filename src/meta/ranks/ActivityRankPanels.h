#pragma once
// The activity hub's two rank panels, the spending rank "ui_win_xiaofeirank" (types 9 and 21) and
// the fight-value rank "ui_win_zhanlirank" (types 10 and 20): the places of a SecondActivity with
// each player and the rewards, the ranked amount, the player's own place or the not-ranked marker,
// and a place's player details on a tap. Both use the rows "ui_item_xiaofeirank".
//
// The panel assets' WidgetLists: objects 0 the place list, 1 the not-ranked marker; labels 0 the
// amount, 1 the own place. The row asset's: sprites 0 the medal, 1 the head; labels 0 the place,
// 1 the name; objects 0-3 the reward cells, 4 the head's frame; clicks 0 the row's detail click.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Activities.h"
#include "ui/JiaNianHuaUIBase.h"
#include "ui/NimblyListBase.h"
#include "ui/NimblyPayGiftItemRewardProp.h"

using SecondSingleActivityPtr = std::shared_ptr<SecondSingleActivity>;

class secondActivityItemProp : public NimblyListItemBase<SecondSingleActivityPtr> {
 public:
  plat::LiveRef<plat::ui::Sprite> background, head;
  plat::LiveRef<plat::ui::Label> rank, name;
  std::array<plat::LiveRef<NimblyPayGiftItemRewardProp>, 4> cells;
  plat::LiveRef<plat::SceneObject> headObj;

  void SetUp() override;
  void NimblyDoBindValue(const SecondSingleActivityPtr& v) override;
  // "ui_paihangbang_one" / "two" / "three" for places 3 or less.
  static std::string MedalOf(int32_t place);
};

class secondActivityList : public NimblyListBase<SecondSingleActivityPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_xiaofeirank";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<secondActivityItemProp>(); }
};

// What the two panels share; each keeps the record of its last opening in its own class-wide slot.
class ActivityRankPanel : public JiaNianHuaUIBase {
 public:
  plat::LiveRef<secondActivityList> list;
  plat::LiveRef<plat::SceneObject> unRank;
  plat::LiveRef<plat::ui::Label> amount, myRank;

  void SetUp() override;
  // A place tapped: its player's details ("RankPlayerDetail" type 6 first when the summary has no
  // generals), over the windows hidden below; the panel hides itself once they show.
  void OnDetailNimblyClick(const SecondSingleActivityPtr& val);

 protected:
  // The amount (when the record has one), the own place or the marker, and the places.
  void Bind(const std::shared_ptr<SecondActivity>& data);
  // The record of a show: two places or fewer do not drag.
  static void Prepare(const std::shared_ptr<SecondActivity>& data);
};

class xiaofeirankNimblyUIManager : public ActivityRankPanel {
 public:
  static constexpr const char* kTypeName = "xiaofeirankNimblyUIManager";
  static constexpr const char* kAsset = "ui_win_xiaofeirank";
  static std::shared_ptr<SecondActivity>& xiaofeirankItems();

  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, std::function<void()> update, OnFinished cacheObj,
                   std::shared_ptr<SecondActivity> data);
  void LoadValue() override;
  void BindXiaoFeiRankGift() { Bind(xiaofeirankItems()); }
  void InitXiaoFeiRankGift() { Bind(xiaofeirankItems()); }
};

class zhanlirankNimblyUIManager : public ActivityRankPanel {
 public:
  static constexpr const char* kTypeName = "zhanlirankNimblyUIManager";
  static constexpr const char* kAsset = "ui_win_zhanlirank";
  static std::shared_ptr<SecondActivity>& zhanlirankrankItems();

  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, std::function<void()> update, OnFinished cacheObj,
                   std::shared_ptr<SecondActivity> data);
  void LoadValue() override;
  void BindZhanLiRankGift() { Bind(zhanlirankrankItems()); }
  void InitZhanLiRankGift() { Bind(zhanlirankrankItems()); }
};

// Registers the two panel classes by name; ResetActivityRankPanels forgets their records.
void RegisterActivityRankPanels();
void ResetActivityRankPanels();
