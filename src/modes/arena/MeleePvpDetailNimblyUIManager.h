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
// Left for later: the fight-soul page (its slots, soul detail and chooser) and the horse page.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modes/arena/MeleeRows.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "records/Arena.h"
#include "records/Generals.h"
#include "ui/UIManager.h"
#include "ui/UIPageTable.h"

class UI3DFX;

class MeleePvpDetailNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_MeleePvpDetail";
  static constexpr size_t kStars = 7;
  static constexpr size_t kArrowsFrom = 8;  // copies that start the arrows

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

  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;
  static void RegisterWindowType();

 private:
  std::shared_ptr<NimblyWuJiang> CopyNamed(const std::string& name) const;
};
