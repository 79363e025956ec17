#pragma once
// The activity hub's two exchange panels, the exchange "ui_win_duihuan" (type 11, its entries
// sorted exchangeable first and rebound after a claim) and the cumulative exchange
// "ui_win_leijiduihuan" (type 13, in the server's order, redrawn in place), over a ThirdActivity.
// A row shows up to four required items with "owned/needed" (the cost cells), the reward (the last
// reward element), the server's text and an exchange button enabled when the entry may be
// exchanged and every shown cost is covered. A claim merges the reply (whatever its `success`),
// replaces the hub's horse and forage counts, takes the entry's state, redraws, calls the hub's
// update, shows the reward or "jianianhua_notget", and notes the currencies.
//
// The row asset "ui_item_duihuan": clicks 0 the button's click; buttons 0 the button; labels 0 the
// text, 1 a name; objects 0-3 the cost cells, 4 the reward cell. A cost cell's (the reward cell's
// layout): labels 2 the count; sprites 0 the icon, 1 the frame; objects 0 the piece marker, 1 the
// star row. The panel assets: objects 0 the list.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "meta/activities/ActivityPanels.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Activities.h"
#include "ui/JiaNianHuaUIBase.h"
#include "ui/NimblyItemBase.h"
#include "ui/NimblyListBase.h"
#include "ui/NimblyPayGiftItemRewardProp.h"

// One required item: its icon and frame, and the owned count against the need.
class DuiHuanItemRewardProp : public NimblyItemBase {
 public:
  static constexpr int32_t kNormalLogo = 77;
  plat::LiveRef<plat::ui::Label> labelCount;
  plat::LiveRef<plat::ui::Sprite> logo, spItemFrame;
  plat::LiveRef<plat::SceneObject> soul, starRoot;
  bool isGet = false;  // the owned count covers the need

  void InitItem() override;
  // An empty name or a count below 1 hides the cell (isNull); else the icon, frame and owned count.
  void BindValue(const NimblyRewardItem& item, int32_t logoSize);
  // "owned/needed" with the owned count held at the need; isGet when owned covers it.
  void BlackHorse(int64_t owned, const NimblyRewardItem& item);
  // The player's count of the item: horses and forage from the hub's lists, gold and silver from
  // the player, anything else from the bag.
  static int64_t OwnedCount(const std::string& name);

 private:
  void TakeWidgets();
};

class thirdActivityItemProp : public NimblyListItemBase<std::shared_ptr<ThirdSingleActivity>> {
 public:
  plat::LiveRef<plat::SceneObject> btnGet;
  plat::LiveRef<plat::ui::Label> word, name;
  std::array<plat::LiveRef<DuiHuanItemRewardProp>, 4> items;
  plat::LiveRef<NimblyPayGiftItemRewardProp> last;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<ThirdSingleActivity>& v) override;
};

class thirdActivityList : public NimblyListBase<std::shared_ptr<ThirdSingleActivity>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_duihuan";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<thirdActivityItemProp>(); }
};

struct ExchangeSpec {
  ActivityPanelKind kind;
  const char* className;
  const char* asset;
  const char* command;
  bool sorted;  // the exchange panel sorts and rebinds; the cumulative one keeps the server's order
};

class ExchangePanel : public JiaNianHuaUIBase {
 public:
  struct State {
    std::shared_ptr<ThirdActivity> items;
    int32_t activityId = 0;
  };
  static State& StateOf(ActivityPanelKind kind);
  static void ResetStates();
  static const ExchangeSpec& SpecOf(ActivityPanelKind kind);

  explicit ExchangePanel(const ExchangeSpec& spec) : spec_(spec) {}
  plat::LiveRef<thirdActivityList> itemList;

  // Two entries or fewer do not drag; the record is kept; the panel shown through the base.
  static void Show(const ExchangeSpec& spec, plat::SceneObject* parent, plat::SceneObject* obj, std::function<void()> update,
                   OnFinished cacheObj, std::shared_ptr<ThirdActivity> data);

  void SetUp() override;
  void LoadValue() override;
  void BindGift();
  void OnGetBtnClick(const std::shared_ptr<ThirdSingleActivity>& entry);
  const ExchangeSpec& spec() const { return spec_; }

 private:
  void RedrawRows();
  const ExchangeSpec& spec_;
};

#define NIMBLY_EXCHANGE_PANEL(Name, Kind, Bind, Init)                 \
  class Name : public ExchangePanel {                                 \
   public:                                                            \
    Name() : ExchangePanel(SpecOf(ActivityPanelKind::Kind)) {}        \
    void Bind() { BindGift(); }                                       \
    void Init() { BindGift(); }                                       \
  }
NIMBLY_EXCHANGE_PANEL(duihuanNimblyUIManager, DuiHuan, BindDuiHuanGift, InitDuiHuanGift);
NIMBLY_EXCHANGE_PANEL(leijiduihuanNimblyUIManager, LeiJiDuiHuan, BindLeiJiDuiHuanGift, InitLeiJiDuiHuanGift);
#undef NIMBLY_EXCHANGE_PANEL

// Registers the two classes by name and their show operations with the hub.
void RegisterExchangePanels();
