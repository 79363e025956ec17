#pragma once
// The six timed activity gift panels of the reward hub, one family: a list of gift rows (progress
// text, up to three rewards, a claim button), the activity's remaining time, and a button that
// leads to where progress is made (summon, soul hunt) or to the recharge window.
//
//   member                        entry  asset                  progress key        order   time range
//   lookforgiftNimblyUIManager    8      ui_win_lookforgift     lookForGiftDesp     sorted  -
//   huntsoulgiftNimblyUIManager   14     ui_win_huntsoulgift    huntSoulGiftDesp    sorted  -
//   paygiftNimblyUIManager        5      ui_win_paygift         payGiftDesp         as is   -
//   paydaygiftNimblyUIManager     9      ui_win_paydaygift      payDayGiftDesp      as is   {0}--{1}
//   dailypayNimblyUIManager       12     ui_win_dailypay        dailyPayGiftDesp    as is   {0}--{1}
//   spendgoldNimblyUIManager      13     ui_win_spendgold       spendGoidGiftDesp   as is   {0}~{1}
//
// Each panel shows the pay cache's own activity record (myResp), so the cache's clock and the claim
// replies change what it shows. One countdown task runs per panel (started by name, a running one
// replaced), redrawing the remaining days and "{0}:{1}:{2}" each second.
//
// Panel assets' WidgetLists: objects 0 the gift list, 1 timeObj, 2 endObj (the recharge-day panel
// adds 3 totalRewardBtn, 4 and 5 its two reward cells); labels 0 leaveDayLabel, 1 leaveTimeLabel,
// or with a time range 0 timeLabel, 1 leaveDayLabel, 2 leaveTimeLabel (the recharge-day panel adds
// 3 totalDesp); clicks 0 the button. The row asset "ui_item_huodonggift": clicks 0 the claim click;
// buttons 0 btnGet; labels 0 lbTitle, 1 btnGetLabel; sprites 0 spGetBtn; objects 0-2 the cells.
//
// The stand-alone windows "ui_win_dailypayjl" and "ui_win_dailyconsumejl" show the daily-recharge
// and gold-spending panels outside the hub (objects 0 the panel's parent), drawn above the window
// under them.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Payment.h"
#include "ui/NimblyJiangLiUIBase.h"
#include "ui/NimblyListBase.h"
#include "ui/UIManager.h"

class NimblyPayGiftItemRewardProp;

using HuoDongGiftPtr = std::shared_ptr<NimblyHuoDongGift>;

class NimblyHuoDongGiftItemProp : public NimblyListItemBase<HuoDongGiftPtr> {
 public:
  static constexpr size_t kCells = 3;
  plat::LiveRef<plat::ui::Button> btnGet;
  plat::LiveRef<plat::ui::Label> lbTitle, btnGetLabel;
  plat::LiveRef<plat::ui::Sprite> spGetBtn;
  std::array<plat::LiveRef<NimblyPayGiftItemRewardProp>, kCells> items;
  std::string ValStrFormat;

  void SetUp() override;
  // The first three rewards, the button by the claim state, the progress text (a count above the
  // target is lowered to the target in the gift itself).
  void NimblyDoBindValue(const HuoDongGiftPtr& gift) override;
};

class NimblyHuoDongGiftList : public NimblyListBase<HuoDongGiftPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_huodonggift";
  std::string ValStrFormat;
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyHuoDongGiftItemProp>(); }
  void NimblyBindValue(const HuoDongGiftPtr& v, plat::SceneObject* obj) override;
};

// One activity record of the family, whichever of the six it is: the fields the panels read.
struct HuoDongGiftActivity {
  std::shared_ptr<plat::proto::Record> record;
  bool* timesup = nullptr;
  int32_t* activityID = nullptr;
  int64_t* startTime = nullptr;
  int64_t* endTime = nullptr;
  std::string* startTimeString = nullptr;
  std::string* endTimeString = nullptr;
  std::vector<HuoDongGiftPtr>* huoDongGifts = nullptr;
  HuoDongGiftPtr* totalGift = nullptr;  // the recharge-day record's gift for the whole activity

  explicit operator bool() const { return record != nullptr; }
  template <class R>
  static HuoDongGiftActivity Of(const std::shared_ptr<R>& r) {
    HuoDongGiftActivity a;
    if (!r) return a;
    a.record = r;
    a.timesup = &r->timesup;
    a.activityID = &r->activityID;
    a.startTime = &r->startTime;
    a.endTime = &r->endTime;
    a.startTimeString = &r->startTimeString;
    a.endTimeString = &r->endTimeString;
    a.huoDongGifts = &r->huoDongGifts;
    if constexpr (requires { r->totalGift; }) a.totalGift = &r->totalGift;
    return a;
  }
};

// What sets one member apart from the others.
struct HuoDongGiftMember {
  enum class Jump { None, LookFor, HuntSoul };
  enum class After { Nothing, RebindList, WholeBind };
  using Read = std::function<void(std::function<void(HuoDongGiftActivity)>)>;
  using Claim = std::function<void(int32_t id, std::function<void(bool)>)>;

  int32_t entry = 0;
  const char* asset = "";
  const char* formatKey = "";
  bool sorted = false;
  const char* timeFormat = nullptr;  // the time range's format; none without
  Jump jump = Jump::None;
  const char* reason = "";  // the host report's reason, {0} activity, {1} gift
  After after = After::Nothing;
  bool placePopup = false;  // the received-items popup at (-113, 33)
  bool total = false;       // the recharge-day total gift
  Read read;                // the cached record, no request
  Read refresh;             // the server's record merged into the cache; none for most
  Claim claim;
  std::function<std::vector<HuoDongGiftPtr>*()> sortedGifts;  // the cache's list, sorted in place
};

// The steps the six members share.
class NimblyHuoDongGiftPanel : public NimblyJiangLiPanel {
 public:
  static constexpr const char* kShowTimeTask = "ShowTime";

  plat::LiveRef<NimblyHuoDongGiftList> huoDongGiftList;
  plat::LiveRef<plat::SceneObject> timeObj, endObj;
  plat::LiveRef<plat::ui::Label> leaveDayLabel, leaveTimeLabel, timeLabel;
  plat::LiveRef<plat::SceneObject> button;
  HuoDongGiftActivity myResp;
  // The recharge-day panel's total gift.
  plat::LiveRef<plat::ui::Label> totalDesp;
  plat::LiveRef<plat::SceneObject> totalRewardBtn;
  std::array<plat::LiveRef<NimblyPayGiftItemRewardProp>, 2> vipRewards;

  virtual const HuoDongGiftMember& Member() const = 0;

  void SetUp() override;
  // The effects, the cached record and its binding; the summon and hunt-soul panels also ask the
  // server while the activity runs.
  void NimblyLoadValue() override;
  // The gift list, the time range, the running / ended objects, the countdown (and the total gift).
  void NimblyBindPayGift();
  void BindGiftList();
  void NimblyBindTotalGift();
  void OnGetBtnNimblyClick(const HuoDongGiftPtr& gift);
  void OnRewardTotalNimblyClick(plat::SceneObject* sender);
  // The summon / soul-hunt jump, or the recharge window through the currency bar.
  void OnButtonNimblyClick(plat::SceneObject* sender);
  // Whether a claim may go out now; floats "huodongjieshu" when not.
  bool CanClaim() const;

 private:
  plat::Routine ShowTime();
  void Read(bool bindAfter);
  void ShowReceived(const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards, const std::vector<std::string>& names);
};

#define NIMBLY_HUODONG_GIFT_PANEL(Name)                                                                   \
  class Name : public NimblyJiangLiUIBase<Name, NimblyHuoDongGiftPanel> {                                 \
   public:                                                                                                \
    static const HuoDongGiftMember& Row();                                                                \
    const HuoDongGiftMember& Member() const override { return Row(); }                                    \
    static void Show(plat::SceneObject* parent, plat::SceneObject* obj, Update update, CacheObj cacheObj) { \
      ShowPanel(parent, obj, Row().asset, std::move(update), std::move(cacheObj), {NimblyHuoDongGiftList::kRowAsset}); \
    }                                                                                                     \
  }

NIMBLY_HUODONG_GIFT_PANEL(lookforgiftNimblyUIManager);
NIMBLY_HUODONG_GIFT_PANEL(huntsoulgiftNimblyUIManager);
NIMBLY_HUODONG_GIFT_PANEL(paygiftNimblyUIManager);
NIMBLY_HUODONG_GIFT_PANEL(paydaygiftNimblyUIManager);
NIMBLY_HUODONG_GIFT_PANEL(dailypayNimblyUIManager);
NIMBLY_HUODONG_GIFT_PANEL(spendgoldNimblyUIManager);

#undef NIMBLY_HUODONG_GIFT_PANEL

// The stand-alone windows of the daily-recharge and gold-spending panels. Open parameter: [the
// refresh the panel calls after its refreshes and claims].
class HuoDongGiftWindow : public UIManager {
 public:
  using UIManager::UIManager;
  plat::LiveRef<plat::SceneObject> window;
  plat::LiveRef<plat::SceneObject> panelObj;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  const UIHandlers& Handlers() const override;
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

 protected:
  using PanelShow = void (*)(plat::SceneObject*, plat::SceneObject*, NimblyJiangLiPanel::Update, NimblyJiangLiPanel::CacheObj);
  virtual PanelShow Panel() const = 0;
};

class dailypayjlNimblyUIManager : public HuoDongGiftWindow {
 public:
  static constexpr const char* kWindowName = "ui_win_dailypayjl";
  using HuoDongGiftWindow::HuoDongGiftWindow;

 protected:
  PanelShow Panel() const override { return &dailypayNimblyUIManager::Show; }
};

class dailyconsumejlNimblyUIManager : public HuoDongGiftWindow {
 public:
  static constexpr const char* kWindowName = "ui_win_dailyconsumejl";
  using HuoDongGiftWindow::HuoDongGiftWindow;

 protected:
  PanelShow Panel() const override { return &spendgoldNimblyUIManager::Show; }
};

namespace huodong_gift_panels {
// Registers the panel and window classes and the hub's entries 5, 8, 9, 12, 13, 14 and the call-out
// gift's 17.
void Register();
}
