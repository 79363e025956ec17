#pragma once
// The base of every in-battle window (on top of the wise-skill strip): the row of general cards of
// the player's side kept in step with the units, the 90-second battle clock that ends the battle by
// time-out, the opening effect over a mask, floating texts for every unit and head life bars for
// enemy bosses (every enemy in three modes), the end bookkeeping (the kept end record and one hurt
// record per battle fought in the window), the skip with its confirmation, and re-initialisation
// when a further level loads while the window is enabled (the next fight of a sequence).
//
// Widgets (the window's WidgetLists): objects 0 the cards' parent, 1 an optional second parent
// (subclasses bind it), 5 and 6 the player's eight-trigram slots, 7 and 8 the enemy's when present;
// labels 0 the clock; sprites 0 the mask; effects 0 and 1 the opening effects.
//
// The floating texts and head bars are the head-up display's managers (HUDTextManager,
// HudTitleManager); a slot of hudSeams() set by a test takes the place of its manager's call.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleClock.h"
#include "battle/windows/battleBaGuaBuffProp.h"
#include "battle/windows/BattleWiseskillNimblyUIManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/UIHandlers.h"

namespace plat {
class Camera;
namespace ui {
class Label;
class Panel;
class Sprite;
}  // namespace ui
}  // namespace plat
class NimblyFightWuJiang;
class UI3DFX;
struct BattleEndInfo;
struct LevelInfo;
struct NimblyHurtRecord;
struct RandomAttribute;

class BattleBaseNimblyUIManager : public BattleWiseskillNimblyUIManager {
 public:
  static constexpr const char* kGroup = "FightWuJiang";
  static constexpr const char* kHudBlood = "ui_item_hudblood";
  static constexpr const char* kHudText = "ui_item_decreasebloodtext";
  static constexpr const char* kBloodTitle = "NimblyHudBloodTitle";
  static constexpr int32_t kHudBloodWarm = 30;
  static constexpr int32_t kHudTextWarm = 50;
  static constexpr float kIconStep = 110;
  static constexpr float kColumnStep = 120;
  static constexpr int32_t kColumn = 5;
  static constexpr int32_t kPlainFontSize = 30;
  static constexpr int32_t kHurryFontSize = 32;

  // Stand-ins for the head-up display's managers, for tests that record the window's requests;
  // an unset slot calls the manager.
  struct HudSeams {
    // A floating-text emitter for the unit (HUDTextManager::NimblyCreateHudText).
    std::function<void(plat::Camera* camera, plat::SceneObject* unit, const std::string& templ, float height,
                       float offset)>
        createHudText;
    // A head title for the unit (HudTitleManager::CreateHudTitle): values, height, title kind.
    std::function<void(plat::Camera* camera, plat::SceneObject* unit, const std::string& templ,
                       const plat::ValueArray& values, float height, const std::string& kind)>
        createHudTitle;
    std::function<void(plat::SceneObject* unit, const plat::ValueArray& values)> updateHudTitle;
    std::function<void(plat::SceneObject* unit)> destroyHudTitle;
    std::function<void(plat::SceneObject* unit)> destroyHudText;
    // Every floating text (HUDTextManager::NimblyClear) / head title (HudTitleManager::Clear).
    std::function<void()> clearHudTexts;
    std::function<void()> clearHudTitles;
  };
  static HudSeams& hudSeams();
  static void ResetHudSeams() { hudSeams() = HudSeams{}; }

  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> wuJiangParent;
  plat::LiveRef<plat::SceneObject> wuJiangParent1;
  plat::LiveRef<plat::ui::Label> time;
  plat::LiveRef<plat::ui::Sprite> mask;
  plat::LiveRef<UI3DFX> startFx1, startFx2;
  std::vector<plat::LiveRef<NimblyFightWuJiang>> fightWuJiangs;
  std::vector<std::shared_ptr<NimblyHurtRecord>> hurtRecords;
  plat::LiveRef<plat::Camera> battleCamera;
  int32_t duaration = 0;
  bool showms = false;
  std::shared_ptr<LevelInfo> levelInfo;
  std::shared_ptr<BattleEndInfo> info;
  std::vector<plat::LiveRef<battleBaGuaBuffProp>> myBuffList, enemyBuffList;
  plat::Color autoColor{170.0f / 255, 170.0f / 255, 170.0f / 255, 200.0f / 255};
  // The countdown behind "ShowTime".
  BattleClock clock;

  // ---- the window's own operations, in slot order ----
  virtual void SetAutoRelease(bool on);
  virtual void NimblyBattleEnd(const plat::Value& info);
  virtual void NimblyAddPerson(const plat::Value& unit);
  virtual void NimblyPersonDead(const plat::Value& unit);
  virtual void NimblyDecreaseBlood(const plat::Value& payload);
  // Extra opening arguments that a later level load passes again after the units and the level.
  virtual const plat::ValueArray& NimblyLevelLoadedObj() const { return levelLoadedObj_; }
  virtual void NimblyLevelLoadedObj(plat::ValueArray objs) { levelLoadedObj_ = std::move(objs); }

  void NimblyInitOther() override;
  void NimblyDoActive() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblyDoDisable() override;
  // Arguments: the player's units, the LevelInfo, then the window's own.
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  void NimblyStartShowSec();
  // One icon under the parent, bound to no unit yet, appended to fightWuJiangs.
  NimblyFightWuJiang* NimblyInitWuJiangs(plat::SceneObject* parent, const std::string& name);
  static std::shared_ptr<NimblyHurtRecord> NimblyGetHurtRecord(const BattleEndInfo& info);
  void OnSkipNimblyClick(plat::SceneObject* sender);
  static void SetSkipTips(const std::string& text);
  // Whether the main skill behind the card on that object is ready.
  static bool ShowHint(plat::SceneObject* obj);
  static bool ShowZhangfei(plat::SceneObject* obj);
  // Event 113.
  void PersonVanish(const plat::Value& unit);
  // Event 116 while enabled.
  void NimblyLevelLoaded(const plat::Value& payload);

  // The clock label's text for the remaining time.
  static std::string ClockText(const BattleClock& clock, bool showms);

  const UIHandlers& Handlers() const override;
  void OnDestroy() override;

 protected:
  // Restarts the opening-effect routine "ShowStart" with these effects (none: the mask hides after
  // the first).
  void PlayStartEffects(const std::string& fx1, const std::string& fx2);
  // The first card bound to the unit, or null.
  NimblyFightWuJiang* CardOf(const plat::SceneObject* unit) const;

 private:
  void SubscribeEnabled(bool on);
  void SubscribeActive(bool on);
  void ShowClock(const BattleClock& c);
  void PlaceCards(const std::vector<plat::LiveRef<plat::SceneObject>>& generals, InitShowDone onFinished);
  static plat::Routine ShowStart(plat::LiveRef<BattleBaseNimblyUIManager> self, std::string fx1, std::string fx2);

  plat::ValueArray levelLoadedObj_;
  bool hurryLook_ = false;  // the clock label's look: red at 32 (else white at 30)
  bool lookSet_ = false;
};
