#pragma once
// The four lists in which the end windows show a battle's result, each with its row: the generals
// of the stage modes (experience bar that fills, kills that count up), the generals of the endless
// attack (wounds and kills), the drops, and a plain row of generals with their new level. The end
// window base caches the row templates in its group before the window shows.
//
// Row widgets by position in the row template's WidgetLists:
//   NimblyBattleEndPVEWujiangProp           sprites 0 logo, 1 spHeadFrame, 3 expBar, 4 maxExpBar;
//                                           labels 0 expAdd, 1 level, 2 wujiangName, 3 killNum,
//                                           4 addNum; objects 0 addNumObj, 1 canKillLevelUpObj,
//                                           2 levelUp
//   NimblyBattleEndAlwaysAttackWuJiangProp  sprites 0 logo, 1 spHeadFrame, 2 dead, 3 blood; labels
//                                           0 level, 1 wujiangName, 2 killNum, 3 addNum; objects 0
//                                           canKillLevelUpObj; effects 0 killFx, 1 killUpFx
//   NimblyBattleEndItemProp                 sprites 0 icon, 1 spItemFrame, 2 jinengshu; labels 0
//                                           count; objects 0 chipSprite (a sprite), 1 starRoot
//   NimblyBattleEndWujiangProp              sprites 0 logo, 1 spHeadFrame; labels 0 lbName, 1 level
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "ui/NimblyListBase.h"

class UI3DFX;

// Whether the general's kill level may be raised after a battle that left it with finalVal kills:
// the kill feature is open (player level and campaign stage), the level is below the maximum and
// the kills reach what the next level needs.
bool NimblyCanRaiseKillLevel(int32_t finalVal, int32_t killLevel);

// ---- the general card of the stage modes ----
class NimblyBattleEndPVEWujiangProp : public NimblyListItemBase<std::shared_ptr<NimblyBattleEndWuJiang>> {
 public:
  static constexpr int kExpSteps = 10;
  // The kills count up over this many seconds of real time, after a pause of game time.
  static constexpr double kKillCountSeconds = 2.0;
  static constexpr double kKillPauseSeconds = 0.2;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> logo;
  plat::LiveRef<plat::ui::Sprite> spHeadFrame;
  plat::LiveRef<plat::ui::Sprite> expBar;
  plat::LiveRef<plat::ui::Sprite> maxExpBar;
  plat::LiveRef<plat::ui::Label> expAdd;
  plat::LiveRef<plat::ui::Label> level;
  plat::LiveRef<plat::ui::Label> wujiangName;
  plat::LiveRef<plat::ui::Label> killNum;
  plat::LiveRef<plat::ui::Label> addNum;
  plat::LiveRef<plat::SceneObject> addNumObj;
  plat::LiveRef<plat::SceneObject> canKillLevelUpObj;
  plat::LiveRef<plat::SceneObject> levelUp;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<NimblyBattleEndWuJiang>& w) override;
  // Starts the kill count-up when the value shows a gain (addNum >= 0).
  void NimblyPlayFx();
  // The kill total and the gain at once.
  void NimblyStopFx();

 private:
  static plat::Routine expMoving(plat::LiveRef<NimblyBattleEndPVEWujiangProp> self,
                                 std::shared_ptr<NimblyBattleEndWuJiang> w);
  static plat::Routine killAdd(plat::LiveRef<NimblyBattleEndPVEWujiangProp> self, int32_t addVal, int32_t finalVal,
                               int32_t killLevel);
};

// ---- the general card of the endless attack ----
class NimblyBattleEndAlwaysAttackWuJiangProp : public NimblyListItemBase<std::shared_ptr<NimblyAlwaysAttackWuJiang>> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> logo;
  plat::LiveRef<plat::ui::Sprite> spHeadFrame;
  plat::LiveRef<plat::ui::Sprite> dead;
  plat::LiveRef<plat::ui::Sprite> blood;
  plat::LiveRef<plat::ui::Label> level;
  plat::LiveRef<plat::ui::Label> wujiangName;
  plat::LiveRef<plat::ui::Label> killNum;
  plat::LiveRef<plat::ui::Label> addNum;
  plat::LiveRef<plat::SceneObject> canKillLevelUpObj;
  plat::LiveRef<UI3DFX> killFx;
  plat::LiveRef<UI3DFX> killUpFx;

  void SetUp() override;
  // A general the generals' cache does not hold has no frame, level or wound bar to show: its row
  // is hidden, as a null value's is.
  void NimblyDoBindValue(const std::shared_ptr<NimblyAlwaysAttackWuJiang>& w) override;
  void NimblyPlayFx();

 private:
  static plat::Routine killAdd(plat::LiveRef<NimblyBattleEndAlwaysAttackWuJiangProp> self, int32_t addVal,
                               int32_t finalVal, int32_t killLevel);
};

// ---- a drop ----
class NimblyBattleEndItemProp : public NimblyListItemBase<std::shared_ptr<BattleDropItem>>,
                                public plat::ui::EventHandler {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> spItemFrame;
  plat::LiveRef<plat::ui::Sprite> jinengshu;
  plat::LiveRef<plat::ui::Label> count;
  plat::LiveRef<plat::ui::Sprite> chipSprite;
  plat::LiveRef<plat::SceneObject> starRoot;
  std::string itemName;
  bool isNull = true;
  // The tooltip depth, fixed at the first press.
  int32_t depth = -1;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<BattleDropItem>& item) override;
  // The press-and-hold tooltip of the drop; nothing for an empty row.
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
};

// ---- the plain general row ----
class NimblyBattleEndWujiangProp : public NimblyListItemBase<std::shared_ptr<NimblyBattleEndWuJiang>> {
 public:
  plat::LiveRef<plat::ui::Sprite> logo;
  plat::LiveRef<plat::ui::Sprite> spHeadFrame;
  plat::LiveRef<plat::ui::Label> lbName;
  plat::LiveRef<plat::ui::Label> level;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<NimblyBattleEndWuJiang>& w) override;
};

// ---- the lists ----
class NimblyBattleEndPVEWuJiangList : public NimblyListBase<std::shared_ptr<NimblyBattleEndWuJiang>> {
 public:
  static constexpr const char* kRowAsset = "ui_win_battleend_pvewujiangContent";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyBattleEndPVEWujiangProp>();
  }
  void NimblyplayFx();
  void NimblystopFx();
};

class NimblyBattleEndAlwaysattackWuJiangList : public NimblyListBase<std::shared_ptr<NimblyAlwaysAttackWuJiang>> {
 public:
  static constexpr const char* kRowAsset = "ui_win_battleend_alwaysattackwujiang";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyBattleEndAlwaysAttackWuJiangProp>();
  }
  void NimblyplayFx();
};

class NimblyBattleEndItemList : public NimblyListBase<std::shared_ptr<BattleDropItem>> {
 public:
  static constexpr const char* kRowAsset = "ui_win_battleend_itemContent";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyBattleEndItemProp>();
  }
};

class NimblyBattleEndWuJiangList : public NimblyListBase<std::shared_ptr<NimblyBattleEndWuJiang>> {
 public:
  static constexpr const char* kRowAsset = "ui_win_battleend_wujiangContent";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyBattleEndWujiangProp>();
  }
};
