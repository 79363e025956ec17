#pragma once
// The fight-soul sub-panel "ui_win_fightsoul" of the general detail window: the general's five
// fight-soul slots and one button that equips souls into every open slot or removes them all.
//
// Widgets by position in the panel asset's WidgetLists (after the base's): labels 0 equipBtnL;
// objects 0 to 4 the slot cells; clicks 1 the equip-all / remove-all button, 2 the second close
// control.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "generals/NimblyFightSoulScriptItem.h"
#include "generals/WuJiangDetailUIBase.h"
#include "platform/widgets/Label.h"

struct FightSoul;

class fightsoulNimblyUIManager : public WuJiangDetailUIBase<fightsoulNimblyUIManager> {
 public:
  static constexpr const char* kAsset = "ui_win_fightsoul";
  static constexpr int32_t kSlots = 5;

  // ---- fields, in order ----
  std::vector<plat::LiveRef<NimblyFightSoulScriptItem>> fightSoulItems;
  plat::LiveRef<plat::SceneObject> equipBtnNimblyClick;
  plat::LiveRef<plat::SceneObject> onClickClose;
  plat::LiveRef<plat::ui::Label> equipBtnL;
  // Slots the player's level opens, counted once when the panel object is created.
  int32_t unlockedCount = 0;

  // Opens the panel under parent (or reuses obj), shows the general and hands the panel object on.
  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ,
                   std::function<void()> update, std::function<void(plat::SceneObject*)> cacheObj);
  static void ChangeWuJiang(plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ);

  void SetUp() override;
  void Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update, int32_t subType) override;
  void NimblyLoadValue() override;

  // The unlock level of slot i (fightSoul0Level to fightSoul4Level), 0 without settings.
  static int32_t UnlockLevel(int32_t slot);
  // The open slots at the player's level.
  static int32_t CountUnlocked();
  // "fightsoul_yijianunload" when the general wears a soul in every open slot, else
  // "fightsoul_yijianequip".
  void NimblySetBtnCaption();
  void NimblyLoadFightSoul();
  void NimblyDoOnUpdate();
  void OnSlotClick(const std::shared_ptr<FightSoul>& soul, int32_t pos, int32_t unlockLevel);
  void OnEquipBtnNimblyClick(plat::SceneObject* sender);

 private:
  bool AllWorn() const;
};

// Makes the slot cell and the panel usable in layout templates.
void RegisterFightSoulPanel();
