#pragma once
// The activity guide "ui_win_huodongguide" (group "HuoDongGuideGroup", opened over the main window,
// its opening and going-back animations and the dimmed background on): one row per activity of
// table "huodongguide" with its title, description and button, the footer the sum of every row's
// "gold". A row is open (1), locked (2) or over (3): the goal tasks are open while their entry is
// offered, else over; the ladder arena is open from its unlock level and stage, else locked; the
// money tree is open while it has something to claim, else over; every other activity is open. Rows
// go by status, then by type.
//
// An open row's button goes back one window (closing the guide) and then opens its target: the
// main window's sign-in, goal-task or daily-task button (only when the main window is the one
// current after going back), the reward hub "ui_win_jiangli" with one of its entries (the entry is
// selected only when the hub is the window opened), the arena or the campaign. A locked row floats
// "explorelocked", an over row "caishen_end".
//
// The window's WidgetLists: objects 0 the list (NimblyHuoDongGuideList); labels 0 the footer
// (totalgoldslable). Handlers by widget name: CloseBtn (OnCloseBtnNimblyClick). A row
// ("ui_item_huodongguide"): labels 0 title, 1 detailed, 2 btnLable; sprites 0 the button's sprite;
// clicks 0 the button (the list's button click).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/NimblyListBase.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui

struct NimblyHuoDongGuideTbl {
  static constexpr const char* tblName = "huodongguide";
  static constexpr const char* id = "id";
  static constexpr const char* title = "title";
  static constexpr const char* detailed = "detailed";
  static constexpr const char* gold = "gold";
};

struct NimblyHuoDongGuideType {
  static constexpr int32_t Sign = 1;
  static constexpr int32_t levelup = 2;
  static constexpr int32_t login = 3;
  static constexpr int32_t caishen = 4;
  static constexpr int32_t fight = 5;
  static constexpr int32_t PVP = 6;
  static constexpr int32_t goal = 7;
  static constexpr int32_t PVEStar = 8;
  static constexpr int32_t PVE = 9;
  static constexpr int32_t task = 10;
};

struct NimblyHuoDongGuideItem {
  int32_t id = 0;      // the activity type
  int32_t status = 1;  // 1 open, 2 locked, 3 over
};

class NimblyHuoDongGuideItemProp : public NimblyListItemBase<std::shared_ptr<NimblyHuoDongGuideItem>> {
 public:
  static constexpr const char* kOpenSprite = "ui_com_anniu12";
  static constexpr const char* kClosedSprite = "ui_com_anniu8";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> title, detailed, btnLable;
  plat::LiveRef<plat::ui::Sprite> sprite;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<NimblyHuoDongGuideItem>& item) override;
};

class NimblyHuoDongGuideList : public NimblyListBase<std::shared_ptr<NimblyHuoDongGuideItem>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_huodongguide";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyHuoDongGuideItemProp>();
  }
};

class huodongguideNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_huodongguide";
  static constexpr const char* kGroup = "HuoDongGuideGroup";
  static constexpr const char* kRewardHub = "ui_win_jiangli";
  using Item = std::shared_ptr<NimblyHuoDongGuideItem>;

  // ---- fields, in order ----
  plat::LiveRef<NimblyHuoDongGuideList> list;
  plat::LiveRef<plat::ui::Label> totalgoldslable;

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoAfterEnable() override;
  const UIHandlers& Handlers() const override;

  // The rows in their order and the footer's sum.
  void NimblyLoadValue();
  // The rows of the table with their statuses, in display order; `total` takes the gold sum.
  static std::vector<Item> Rows(int64_t& total);
  void OnBtnNimblyClick(const Item& row);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
};
