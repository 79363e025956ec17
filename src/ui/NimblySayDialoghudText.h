#pragma once
// The speech bubble over a general of the main city: a head-up text item whose asset has the
// background as sprite 0, the speaker's name as label 0 and the text as label 1. It pops up over
// half a second (uniform scale twice the time since it appeared, between 0.02 and 1, exactly 1
// when within 0.01 of it), does not drift, and hides after 3 seconds.
//
// Shown with [speaker's name, text]; the name label is left empty.
#include "battle/NimblyHudTextItemBase.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

class NimblySayDialoghudText : public NimblyHudTextItemBase {
 public:
  static constexpr const char* kAssetName = "NimblySayDialoghudText";
  static constexpr float kPopTime = 0.5f;
  static constexpr float kLifeTime = 3.0f;
  static constexpr int kBackgroundMargin = 30;

  plat::LiveRef<plat::ui::Sprite> background;
  plat::LiveRef<plat::ui::Label> wuJiangName;
  plat::LiveRef<plat::ui::Label> text;

  // Takes the widgets from the asset's lists (when added and again at the first showing).
  void SetUp() override;
  void Bind();
  void NimblyDoUpdateOthers(float time, float totalTime) override;
  plat::Vec3 NimblyDoCalcOffset(float time, float totalTime) override;
  bool NimblyisShouldHide(float time, float totalTime) override;
  void NimblyDoShow(const Pars& pars) override;

  // The bubble's scale at a time since it appeared, within the pop-up time.
  static float ScaleAt(float time);
};
