#pragma once
// The shared battle window "ui_win_pvpbattle" of every fight against another player's formation or
// a stored team (ladder, best of three, cross-server relay, melee, friend spars, robbery, tower,
// eight-trigram array, legion war, country-war strikes and encounters, test fights). On top of the
// battle window base it shows both sides' names, head pictures and life bars and, in the modes
// that allow it, the auto-release button (remembered per player under "PVPAutoReleaseKey"). The
// relay arena and the best-of-three match play their further fights in this same window; at the
// end of the battle it sends the mode's end command or opens the mode's end window on top of
// itself (the routing in NimblyBattleEnd).
//
// Opening arguments: units, LevelInfo, opponent id, name, head picture, then up to three mode
// arguments. The mode is told by their count and types (NimblyDoInitShow); the mode flags and
// the kept start requests stay set for the later fights of a match.
//
// Widgets (window lists; index 0 items belong to the base): labels 1 myName, 2 enemyName,
// 3 autoLabel; sprites 2 myHead, 3 myBlood, 4 enemyHead, 5 enemyBlood, 6 autoReleaseTex,
// 7 autoReleasebg; objects 1 autoReleaseBtn; effects 2 canRealeaseFx.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/windows/BattleBaseNimblyUIManager.h"
#include "platform/engine/Object.h"

class Soldier;
class UIManager;
struct CountryWarAttackReq;
struct CountryWarStartPersonEventReq;
struct NimblyStartLegionWarReq;
struct NimlbyBaZhenTuFightReq;

class pvpbattleNimblyUIManager : public BattleBaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_pvpbattle";
  static constexpr const char* PVPAutoReleaseKey = "PVPAutoReleaseKey";
  // The head picture shown for an empty picture name.
  static constexpr const char* kEmptyHead = "ui_head_npc54";
  // The country war's shared team size (the server counts the dead from it).
  static constexpr int32_t kCountryWarTeamSize = 5;
  static constexpr const char* kPvpEndWindow = "ui_win_pvpbattleend";
  static constexpr const char* kMeleeEndWindow = "ui_win_meleepvpbattleend";
  static constexpr const char* kLegionWarEndWindow = "ui_win_legionwarbattleend";
  static constexpr const char* kCountryWarEndWindow = "ui_win_CountryWarBattleEnd";
  static constexpr const char* kHuBaoEndWindow = "ui_win_hubaobattleend";
  static constexpr const char* kTongTianEndWindow = "ui_win_tongtianbattleend";
  static constexpr const char* kBaZhenTuEndWindow = "ui_win_bazhentubattleend";
  static constexpr const char* kBaZhenTuWindow = "ui_win_bazhentu";
  static constexpr const char* kLegionWarWindow = "ui_win_legionWar";
  static constexpr const char* kLegionWarSelectWindow = "ui_win_legionwarselect";

  // What the window reaches of the legion war's windows, which are built elsewhere; start-up
  // fills it and tests reset it. Each is called with the window that is current once the window
  // went back, when it is that window (an unset slot is logged).
  struct Seams {
    // legionWarNimblyUIManager::NimblyRefreshValue on "ui_win_legionWar".
    std::function<void(UIManager* legionWar)> refreshLegionWar;
    // legionwarselectNimblyUIManager::NimblyReloadValue on "ui_win_legionwarselect".
    std::function<void(UIManager* legionWarSelect)> reloadLegionWarSelect;
  };
  static Seams& seams();
  static void ResetSeams() { seams() = Seams{}; }

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> myName;
  plat::LiveRef<plat::ui::Sprite> autoReleasebg;
  plat::LiveRef<plat::ui::Sprite> myHead;
  plat::LiveRef<plat::ui::Sprite> myBlood;
  plat::LiveRef<plat::ui::Label> enemyName;
  plat::LiveRef<plat::ui::Sprite> enemyHead;
  plat::LiveRef<plat::ui::Sprite> enemyBlood;
  plat::LiveRef<plat::ui::Label> autoLabel;
  std::vector<plat::LiveRef<Soldier>> mySoldiers, enemySoldiers;
  int64_t myTotalLife = 0, enemyTotalLife = 0;
  bool isSeqBattle = false;
  std::vector<std::shared_ptr<LevelInfo>> levelInfos;
  int32_t count = 0;
  int32_t winCount = 0, loseCount = 0;
  std::string oppId, oppName, oppHead;
  plat::LiveRef<plat::SceneObject> autoReleaseBtn;
  plat::LiveRef<plat::ui::Sprite> autoReleaseTex;
  plat::LiveRef<UI3DFX> canRealeaseFx;
  int32_t myFormationId = 0, oppFormationId = 0;
  bool isCrossPvp = false, isLegionWar = false, isMeleePVP = false, isBaZhenTu = false, isCountryWarFight = false,
       isCountryWarStartEventFight = false;
  std::shared_ptr<NimblyStartLegionWarReq> legionWarReq;
  std::shared_ptr<NimlbyBaZhenTuFightReq> baZhenTuFightReq;
  std::shared_ptr<CountryWarAttackReq> countryWarAttackReq;
  std::shared_ptr<CountryWarStartPersonEventReq> countryWarStartPersonEventReq;

  // ---- overrides of the base ----
  void SetAutoRelease(bool on) override;
  void NimblyBattleEnd(const plat::Value& info) override;
  void NimblyAddPerson(const plat::Value& unit) override;
  void NimblyDecreaseBlood(const plat::Value& payload) override;
  // (opponent id, name, head picture, isSeqBattle, levelInfos): the arguments of a further fight.
  const plat::ValueArray& NimblyLevelLoadedObj() const override;

  void NimblyInitOther() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  void OnautoReleaseNimblyClick(plat::SceneObject* sender);

  void Nimblyinit();
  static void NimblyBindHead(plat::ui::Sprite* sprite, const std::string& picture);
  void NimblyPlayReleaseFx(bool on);
  void NimblyreloadBlood(Soldier* unit);
  // Closes the battle camera, recycles the level fully and goes back two window levels (three in
  // the legion war, whose window is then refreshed when it is the current one).
  void SkipBattle();

  // Whether this fight of the relay arena decides the match.
  static bool NimblyRelayDecides(int32_t myFormationId, int32_t oppFormationId, bool isWin, bool skipped);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  void OpenEnd(const std::string& window, plat::ValueArray args);
  plat::ValueArray HurtValues() const;
  // The loading screen, then (while this window exists) event 3 with true, the strip reset and the
  // next fight of the sequence; the loading screen is hidden when the window is gone.
  void StartNextFight(std::shared_ptr<LevelInfo> level, bool keepScene);
  void ApplyAutoReleasePreference();
  void RelayEnd();
  void SeqEnd();
  void LegionWarEnd();
  void CountryWarEnd();
  void CountryWarEventEnd();
  void BaZhenTuEnd();
  // After a failed array report: the battle put away, then back to the array window.
  void BackToArray();
  // After going back `levels`: the seam on the window that is then current, when it is `window`.
  void BackThen(int32_t levels, const char* window, bool refreshWar);

  mutable plat::ValueArray loadedObj_;
};
