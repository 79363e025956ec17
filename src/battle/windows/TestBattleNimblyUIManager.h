#pragma once
// The battle HUD harness, a developer tool built only with NIMBLY_DEV_TOOLS: a scene component
// that wires the floating combat texts, the health bars and the general icons to the units of a
// running battle without a battle window. Init (called by whoever adds it; it also runs before the
// component's first frame when nobody has) prepares what a bare test scene lacks: the screen
// scale, a UI root on the parent, the stage dialogues, the game-data tables and the sounds; it
// takes the battle camera, subscribes the five battle events and caches the HUD's assets in the
// group "test". The combo display stays hidden; nothing fills it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"

namespace plat {
class Camera;
}
namespace plat::ui {
class Label;
}
class NimblyFightWuJiang;

class TestBattleNimblyUIManager : public plat::Component {
 public:
  static constexpr const char* kGroup = "test";
  static constexpr const char* kHudText = "ui_item_decreasebloodtext";
  static constexpr const char* kHudBlood = "ui_item_hudblood";
  static constexpr const char* kIcon = "ui_item_battlewujiang";
  static constexpr const char* kHudTextItem = "ui_item_hudtext";
  static constexpr const char* kHudTitleItem = "ui_item_hudtitle";
  static constexpr int32_t kBloodWarm = 20;
  static constexpr int32_t kTextWarm = 40;
  static constexpr float kIconStep = 120;
  static constexpr float kAboveHead = 0.2f;
  static constexpr float kTextOffset = 16;

  // ---- fields, in order ----
  plat::LiveRef<plat::Camera> battleCamera;
  plat::LiveRef<plat::SceneObject> wuJiangParent;  // the child "wuJiangParent", made when missing
  std::vector<plat::LiveRef<NimblyFightWuJiang>> fightWuJiangs;
  float startX = 0;
  int32_t cnt = 0;
  // The combo display: the children "comboRoot", "comboRoot/comboCountLabel", "comboRoot/ComboHint"
  // when the object has them.
  plat::LiveRef<plat::SceneObject> comboRoot;
  plat::LiveRef<plat::ui::Label> comboCountLabel;
  plat::LiveRef<plat::SceneObject> ComboHint;
  bool assetsReady = false;  // the group "test" has been cached and warmed

  void Init();
  bool initialised() const { return initialised_; }

  // The event handlers.
  void AddPerson(const plat::Value& unit);
  void PersonDead(const plat::Value& unit);
  void PersonVanish(const plat::Value& unit);
  void DecreaseBlood(const plat::Value& payload);
  void battleEnd(const plat::Value& payload);

  void FirstFrame() override;
  void OnDisable() override;
  void OnEnable() override;

  static void RegisterComponent();
  static constexpr const char* kClassName = "TestBattleNimblyUIManager";

 private:
  void Subscribe(bool on);
  void PlaceIcon(plat::SceneObject* unit);
  NimblyFightWuJiang* IconOf(const plat::SceneObject* unit) const;
  bool initialised_ = false;
  bool subscribed_ = false;
};
