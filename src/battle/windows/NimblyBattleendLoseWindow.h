#pragma once
// The loss panel inside an end window: for six kinds of growth of the generals who fought (level,
// equipment level, equipment break-through, stars, skills, fight souls) an advice button with a
// bar and a percentage of how far they are developed, each shown once the player's level and
// campaign stage unlock it; and the button to the strengthening guide, hidden when payments go
// through the platform. The buttons' handlers live on the end window.
//
// The panel object's WidgetLists "objects" 1 to 6 are the advice buttons in the order of the
// fields; each button holds a Slider and a Label among its children. A value that has no divisor
// (no general, player level 0, no fight-soul slot open) shows 0%.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"

struct WuJiangBase;
struct NimblyHurtRecord;

class NimblyBattleendLoseWindow : public plat::Component {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> goLevelUp;
  plat::LiveRef<plat::SceneObject> goEquipUp;
  plat::LiveRef<plat::SceneObject> goWeaponUp;
  plat::LiveRef<plat::SceneObject> goStarUp;
  plat::LiveRef<plat::SceneObject> goSkillUp;
  plat::LiveRef<plat::SceneObject> goFightSoul;
  plat::LiveRef<plat::SceneObject> toStrongBtn;
  bool TwoLine = false;
  std::vector<std::shared_ptr<WuJiangBase>> wuJiangs;
  // The advice buttons shown, in layout order (filled by the last bind).
  std::vector<plat::LiveRef<plat::SceneObject>> visible;

  void SetUp() override;

  // Binds the panel for a loss: the generals of the records' own sides, the six buttons and their
  // layout.
  void NimblyBindValue(const std::vector<std::shared_ptr<NimblyHurtRecord>>& hurtRecords, bool twoLine);
  // Starts the logo effect.
  void NimblyDoShowUI();
  void NimblyLoseEffect();

  float NimblyLevelUpValue() const;
  float NimblyEquipUpValue() const;
  float NimblyWeaponUpValue() const;
  float NimblyStarUpValue() const;
  float NimblySkillUpValue() const;
  float NimblyFightSoulValue() const;

  // The bar value and the label text a value gives: clamped to 0..1, the percentage taken to the
  // nearest whole number with halves going to the even neighbour.
  static float BarValue(float value);
  static std::string PercentText(float barValue);

  // The angle the logo effect reached (it turns nothing; kept for the record).
  float logoAngle = 0;

 private:
  int32_t NimblyPlayerLevel() const;
  void NimblySetWuJiangs(const std::vector<std::shared_ptr<NimblyHurtRecord>>& hurtRecords);
  void NimblyBindUpgrade();
  void NimblyBindObject(plat::SceneObject* btn, int32_t needLevel, int32_t needStage, float value);
  static plat::Routine loseLogoEffect(plat::LiveRef<NimblyBattleendLoseWindow> self);
};
