#pragma once
// The melee arena's equipment window "ui_win_MeleePvpDetail" (shadow, currency bar hidden, no asset
// group of its own): the arena's copies of the player's generals one at a time, opened from the
// melee formation window with [the shared snapshot (NimblyMeleePVPEquipInfo), the slot names]. It
// changes only that snapshot; closing goes back one window and has the formation window take the
// copies' fights again.
//
// The opening shows the copy of the first slot name (else the first copy; with no copy at all the
// opening ends with the window below current), lists every copy (the formation's generals first in
// slot order, the rest by their raw fight, highest first), selects page 1 and, with more than seven
// copies, plays the two arrow effects.
//
// The window's WidgetLists: labels 0 the page title, 1 experience, 2 level, 3 position, 4 fight,
// 5 life, 6 damage, 7 physical defence, 8 magic defence, 9 hit, 10 dodge, 11 crit, 12 name, 13 to
// 19 the bonuses (life, damage, hit, dodge, crit, physical defence, magic defence); sprites 0 the
// talent badge, 1 the country badge; sliders 0 the experience bar; objects 0 the general list,
// 1 the attribute panel (detailObj), 2 to 8 the stars, 9 to 15 the back stars; pageTables 0 the
// pages; effects 0 and 1 the arrows. "CloseBtn" reaches the close handler.
//
// The horse page: labels 20 the horse's name, 21 level, 22 experience, 23 life, 24 physical damage,
// 25 magic damage, 26 crit, 27 the action button's caption; sprites 2 the horse's icon, 3 its frame;
// sliders 1 its experience bar; objects 16 the big stars' parent, 17 the small stars' parent, 18 the
// horse list (rows "ui_item_horse"); pageTables 1 the horse tabs (0 every other horse, 1 the free
// ones, 2 those another general rides); buttons 0 the action button ("equiphorseBtn").
//
// The fight-soul page: labels 28 the chooser's button caption (equipBtnTitle), 29 its hint line
// (tip), 30 the one-click caption, 31 and 32 the soul's two level texts, 33 its experience text,
// 34 its title, 35 its value, 36 its quality; sprites 4 the soul's frame, 5 its icon; sliders 2 its
// experience bar; objects 19 to 23 the five slot cells (NimblyFightSoulScriptItem), 24 the chooser
// (equipSoulObj), 25 its list (rows "ui_item_fightsoul"), 26 the soul's attribute object, 27 the
// chooser's button. "EquipSoulBtn", "quickEquipSoulBtn", "soulCloseBtn" and "soulStretch" reach
// their handlers.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "generals/growth/NimblyFightSoulList.h"
#include "generals/horses/NimblyHorseList.h"
#include "modes/arena/MeleeRows.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "records/Arena.h"
#include "records/Generals.h"
#include "ui/UIManager.h"
#include "ui/UIPageTable.h"

class NimblyFightSoulScriptItem;
class UI3DFX;

class MeleePvpDetailNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_MeleePvpDetail";
  static constexpr size_t kStars = 7;
  static constexpr size_t kArrowsFrom = 8;  // copies that start the arrows
  static constexpr int32_t kSlots = 5;       // fight-soul slots

  // The bonus labels, in their order.
  enum Bonus : size_t { Life, Damage, Hit, Dodge, Crit, PhyDefense, MagDefense, kBonuses };

  // ---- fields, in order ----
  std::shared_ptr<NimblyMeleePVPEquipInfo> meleePvpEquipDetail;
  std::vector<std::string> wuJiangs;
  std::shared_ptr<NimblyWuJiang> currentWuJiang;
  int32_t pageIndex = 1;
  plat::LiveRef<NimblyMeleePVPWuJiangDetaiList> wuJiangList;
  int32_t pos = 0;
  plat::LiveRef<plat::ui::Label> title, expLabel, level, orientation, fight, life, hurt, normalDefense, magicDefense,
      hitRate, dodge, crit, wuJiangName;
  std::array<plat::LiveRef<plat::ui::Label>, kBonuses> addVals;
  plat::LiveRef<plat::ui::Sprite> talent, country;
  plat::LiveRef<plat::ui::Slider> expBar;
  plat::LiveRef<plat::SceneObject> detailObj;
  std::array<plat::LiveRef<plat::SceneObject>, kStars> stars, backStars;
  plat::LiveRef<UIPageTable> pageTable;
  plat::LiveRef<UI3DFX> leftFx, rightFx;
  // the horse page
  std::array<std::vector<NimblyHorseItemValPtr>, 3> horsePackageCache;
  int32_t curHorseTabIndex = 0;
  plat::LiveRef<NimblyHorseList> horseList;
  plat::LiveRef<UIPageTable> horsePage;
  plat::LiveRef<plat::ui::Button> equiphorseBtn;
  plat::LiveRef<plat::ui::Label> changeHorseBtnL, horseName, horseLevel, horseExp, horseLife, horsePhyHurt, horseMagHurt,
      horseCrit;
  plat::LiveRef<plat::ui::Sprite> horseIcon, horseFrame;
  plat::LiveRef<plat::ui::Slider> horseExpBar;
  plat::LiveRef<plat::SceneObject> bigStars, smallStars;
  // the fight-soul page
  std::array<plat::LiveRef<NimblyFightSoulScriptItem>, kSlots> fightSoulItems;
  plat::LiveRef<plat::SceneObject> equipSoulObj, soulAttr, equipBtn;
  plat::LiveRef<NimblyFightSoulList> soulList;
  // The chooser's rows with a soul, in list order (the list adds its fillers to a copy).
  std::vector<NimblyCheckedFightSoulItemPtr> soulRows;
  plat::LiveRef<plat::ui::Label> equipBtnTitle, tip, quickchangesoulBtnL, soulLevel1, soulLevel2, soulExpVal, soulTitle,
      soulAddVal, soulPinZhi;
  plat::LiveRef<plat::ui::Sprite> soulFrame, soulIcon;
  plat::LiveRef<plat::ui::Slider> soulExp;

  void NimblyInitOther() override;
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // ---- operations ----
  void NimblyLoadDetail(const NimblyWuJiang& g);
  void NimblyLoadDetailAddVal(const NimblyWuJiang& g);
  void NimblyDoOnUpdate();
  static std::shared_ptr<FightSoul> NimblyfindFightSoul(const std::vector<std::shared_ptr<FightSoul>>& souls, int32_t slot);
  void NimblyUpdateWuJiangInfo(const std::string& name);
  // Takes a change reply into the snapshot (the changed copy, then the souls or the horses, and a
  // second changed copy); false for a missing reply.
  bool NimblyMergeReply(const NimblyMeleePVPRefreshWuJiangResp& resp, bool horses);
  void NimblyOnDetail(const WuJiangBasePtr& row);
  void NimblyOnPageShow(int32_t index);
  // The list's rows: a summary per copy, the formation's generals first in slot order, the others
  // by raw fight, highest first.
  static std::vector<WuJiangBasePtr> ListRows(const NimblyMeleePVPEquipInfo& snapshot, const std::vector<std::string>& slots);
  // A percent as shown: whole when its fraction is below 0.001, else with one decimal.
  static std::string PercentText(float percent);

  // ---- the horse page ----
  // Level, then star, both highest first, in place on the snapshot's horses.
  void SortHorseList();
  void NimblyLoadHorse();
  void NimblyloadHorseReplace();
  void NimblyOnHorsePageShow(int32_t tab);
  void OnHorseNimblyClick(const NimblyHorseItemValPtr& row);
  void NimblyCheckHoesEquipBtnStatus();
  void OnequiphorseBtnNimblyClick(plat::SceneObject* sender);
  // A horse command's reply: merged only when it succeeded (else the snapshot stays and the panel
  // is drawn again).
  void OnHorseReply(const std::shared_ptr<NimblyMeleePVPRefreshWuJiangResp>& resp);

  // ---- the fight-soul page ----
  // The five cells with their unlock levels, then the one-click caption.
  void NimblyLoadFightSoul();
  // A cell's click: a slot above the player's level only toasts; else the chooser opens on it.
  void OnSlotNimblyClick(const std::shared_ptr<FightSoul>& soul, int32_t slot, int32_t unlockLevel);
  void LoadSoulDetail();
  void LoadFightSoulItems();
  void DoItemClick(const NimblyCheckedFightSoulItemPtr& row);
  void OnEquipSoulBtnNimblyClick(plat::SceneObject* sender);
  void OnquickEquipSoulBtnNimblyClick(plat::SceneObject* sender);
  void OnsoulCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnsoulStretchNimblyClick(plat::SceneObject* sender);
  // The rows a slot's chooser lists: a filled slot every soul but experience souls without a count,
  // in the snapshot's order; an empty slot every soul but experience souls, last first.
  static std::vector<std::shared_ptr<FightSoulItem>> ChooserSouls(const std::vector<std::shared_ptr<FightSoulItem>>& souls,
                                                                  bool filled);

  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;
  static void RegisterWindowType();

 private:
  std::shared_ptr<NimblyWuJiang> CopyNamed(const std::string& name) const;
  bool Rides() const;
  int32_t CheckedRows() const;
  NimblyHorseItemValPtr FirstChecked() const;
  // The soul worn in slot `pos` (a record whose item has a kind), else null.
  std::shared_ptr<FightSoul> EditedSlot() const;
  // The general's worn souls (records whose item has a kind).
  int32_t WornSouls() const;
  // Whether a worn soul of the general (in another slot than `pos`, when `othersOnly`) has that kind.
  bool Wears(int32_t type, bool othersOnly) const;
  void OnSoulReply(const std::shared_ptr<NimblyMeleePVPRefreshWuJiangResp>& resp, bool unload);
};
