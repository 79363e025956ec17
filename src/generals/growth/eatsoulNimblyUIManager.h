#pragma once
// The fight-soul window "ui_win_eatsoul" (asset group "EatSoul", a dimmed background): one slot of
// one general. It shows the soul worn in the slot and the player's loose souls as a pick list over
// five pages, and equips, changes or unloads the slot's soul, feeds ticked souls to it, feeds
// experience souls by a click on them or all at once, previews a feed, shows a level-up before and
// after, and floats any change of the general's fight value.
//
// Opened over the general detail window's fight-soul panel with [the general (the general cache's
// record, which the replies update in place), the slot 0 to 4, an action run after each change].
//
// The window's WidgetLists:
//   labels   0 level1, 1 level2, 2 expVal, 3 title, 4 addVal, 5 pinZhi, 6 capacity, 7 eatExp, 8 tip,
//            9 lbEat, 10 equipBtnTitle, 11 successType, 12 fromLevel1, 13 fromLevel2, 14 fromAddVal,
//            15 toLevel1, 16 toLevel2, 17 toAddVal, 18 fightAdd
//   sprites  0 frame, 1 fightSoulIcon, 2 fromFrame, 3 fromIcon, 4 toFrame, 5 toIcon
//   objects  0 attr, 1 eatBtn, 2 selectBtn, 3 equipBtn, 4 successPanel, 5 fightAddPanel, 6 soulList
//   sliders 0 exp; effects 0 expFx; skeletons 0 levelUpFx; pageTables 0 the five pages (1 to 5)
// Handlers by widget name: CloseBtn, EquipBtn, EatBtn, SelectBtn, SuccessClose, SuccessStretch.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "generals/growth/NimblyFightSoulList.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"
#include "ui/UIManager.h"

class UI3DFX;
class UIPageTable;
namespace plat::ui {
class SkeletonAnimation;
}

class eatsoulNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kClassName = "eatsoulNimblyUIManager";
  static constexpr const char* kGroup = "EatSoul";
  static constexpr const char* kFightRoutine = "FightAdd";
  static constexpr const char* kLevelUpAnimation = "animation";
  static constexpr int32_t kPages = 5;
  // The window's own level cap, tested by its buttons and refusals; the server's cap
  // (NimblySysInfo::fightSoulMaxLevel) decides the full bar and where the preview stops.
  static constexpr int32_t maxLevel = 10;

  // ---- fields, in order ----
  std::shared_ptr<NimblyWuJiang> wuJiang;
  int32_t pos = 0;
  std::function<void()> onUpdate;
  // The slot as last drawn: the before side of the level-up panel.
  FightSoul fromSoul;
  int32_t oldFightVal = 0;
  int32_t index = 1;
  // The current page's rows with a soul, in the cache's order (the list adds its fillers to a copy).
  std::vector<NimblyCheckedFightSoulItemPtr> rows;

  plat::LiveRef<plat::ui::Label> level1, level2, expVal, title, addVal, pinZhi, capacity, eatExp, tip, lbEat,
      equipBtnTitle, successType, fromLevel1, fromLevel2, fromAddVal, toLevel1, toLevel2, toAddVal, fightAdd;
  plat::LiveRef<plat::ui::Sprite> frame, fightSoulIcon, fromFrame, fromIcon, toFrame, toIcon;
  plat::LiveRef<plat::SceneObject> attr, eatBtn, selectBtn, equipBtn, successPanel, fightAddPanel;
  plat::LiveRef<plat::ui::Slider> exp;
  plat::LiveRef<UI3DFX> expFx;
  plat::LiveRef<plat::ui::SkeletonAnimation> levelUpFx;
  plat::LiveRef<NimblyFightSoulList> soulList;
  plat::LiveRef<UIPageTable> pageTable;

  // ---- window steps, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // ---- drawing ----
  // The slot: its soul's level, bar, value, name and quality, or the empty slot's red title.
  void NimblyLoadDetail();
  // Rebuilds the page: the cached souls the page keeps, unticked, the capacity and the eat button.
  void DoOnPageShow(int32_t page, plat::SceneObject* sender);
  void NimblyLoadFightSoulItems() { DoOnPageShow(index, nullptr); }
  // The equip button's title, state and tip after a click on `clicked`.
  void NimblyCheckBtnStatus(const NimblyCheckedFightSoulItemPtr& clicked);
  void NimblycheckEatBtnStatus();
  // The feed preview of the ticked rows.
  void NimblyShowEatExp();
  // The level, bar and value the slot's soul would reach with eatExp more experience.
  void NimblyupdateLevel(int64_t eatExp);
  // The level-up panel: the slot before the feed (fromSoul) and after it.
  void NimblyShowSuccess(int32_t slot);
  // Floats the change of the general's fight value, when there is one.
  void NimblyFightAdd();
  plat::Routine FightAdd(int32_t oldFight, int32_t newFight);

  // ---- actions ----
  void NimblyDoItemClick(const NimblyCheckedFightSoulItemPtr& row);
  void NimblydoEatExp(const NimblyCheckedFightSoulItemPtr& row);
  void Nimblyeatsoul();
  void NimblyEatFightSoul(const std::vector<int32_t>& ids);
  void NimblyautoEatExp();

  // ---- handlers ----
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnEquipBtnNimblyClick(plat::SceneObject* sender);
  void OnEatBtnNimblyClick(plat::SceneObject* sender);
  void OnSelectBtnNimblyClick(plat::SceneObject* sender);
  void OnSuccessCloseNimblyClick(plat::SceneObject* sender);
  void OnSuccessStretchNimblyClick(plat::SceneObject* sender);

  // ---- rules ----
  // The first slot record with that position, or null.
  static std::shared_ptr<FightSoul> NimblyfindFightSoul(const std::vector<std::shared_ptr<FightSoul>>& fightSouls,
                                                        int32_t slot);
  // Whether page 1 to 5 keeps the soul (pages 2 to 4 one quality without experience souls, page 5
  // experience souls and the qualities below purple).
  static bool filterFightsoul(int32_t page, const FightSoulItem& soul);
  // The page's rows, unticked, over the souls in the given order.
  static std::vector<NimblyCheckedFightSoulItemPtr> PageRows(int32_t page,
                                                             std::vector<std::shared_ptr<FightSoulItem>> souls);
  // The "zhanhun" and "zhanhunadd" column of a star ("white" ... "red" for 1 to 6), empty otherwise.
  static std::string NimblyfightSoulStar(int32_t star);
  // The "zhanhunadd" row of a kind, level and sub-kind: "<type>_<level>_<subType>".
  static std::string ZhanHunAddKey(int32_t type, int32_t level, int32_t subType);

  static void RegisterWindowType();

 private:
  // The slot's soul when the slot holds one (a record whose soul has a kind), else null.
  std::shared_ptr<FightSoul> Slot() const;
  std::vector<NimblyCheckedFightSoulItemPtr> Ticked() const;
  NimblyCheckedFightSoulItemPtr RowOf(int32_t soulId) const;
  // Whether a worn slot (other than this one, when `othersOnly`) holds a soul of that kind.
  bool Wears(int32_t type, bool othersOnly) const;
  bool NimblyhasFightSoulExp() const;
  // The fight-soul room of the player's VIP level; absent without the level's record.
  static std::optional<int32_t> SoulRoom();
  void Redraw(const NimblyCheckedFightSoulItemPtr& row);
  void DrawSide(const FightSoul& slot, plat::ui::Label* lv1, plat::ui::Label* lv2, plat::ui::Label* value,
                plat::ui::Sprite* icon, plat::ui::Sprite* frameSprite);
  void Updated();
  void PlayExpFx();
  void ExpFed(bool success, bool isLevelup, const std::vector<std::shared_ptr<FightSoulItem>>& stacks);
};
