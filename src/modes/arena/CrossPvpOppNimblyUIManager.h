#pragma once
// The cross-server arena's opponent window "ui_win_CrossPvpOpp" (group "CrossPvpVs", shadow,
// currency bar hidden), opened by the main window's fight (a lookup) or by a fight record's revenge
// with the parameters of CrossPvpNimblyUIManager.h. It shows both sides' three relay formations in
// name order (the opponent's last formations hidden by the hide count), the opponent's score, the
// wise skills and bosses, and starts the relay match ("startCrossPvpBattle"); for a lookup it can
// change the opponent ("selectCrossPvpOpp", the main window keeps the new one).
//
// The window's WidgetLists: labels 0 oppName, 1 oppScoreLabel; objects 0 the opponent's panel,
// 1 the own panel, 2 changeOPPBtn, 3 stopHostingFightObj, 4 vsFx1, 5 vsFx2; the wise-skill and
// boss cells are the display base's (own first, then the opponent's). Handlers by widget name:
// FightBtn, ChangPVPOppBtn, CloseBtn, CancelHostingFight; a tap on the shadow closes while the
// window is on top.
//
// During automatic fights every drawing ends with the search: the strongest formation of each side
// (`CalculateFight`), then the task "WaitForFight", which opens the search window
// "ui_win_MatchingOpp" [this window's `ShowTips`], judges the opponent (one stronger than the
// server's factor times the own strength is changed while refreshes are left, else the series stops
// with "hostingFight_noOppTips"), counts down by event 149 (3, 2, 1, 0 a second apart), closes the
// search window and starts the match.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/arena/NimblyWangZheBaseWindow.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "records/CrossPvp.h"
#include "ui/UI3DFX.h"
#include "ui/WiseSkillsDisplayNimblyUIManager.h"

struct NimblyInitCrossPvpInfo;

class CrossPvpOppNimblyUIManager : public WiseSkillsDisplayNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CrossPvpOpp";
  static constexpr const char* kGroup = "CrossPvpVs";
  static constexpr const char* kLauncherWindow = "ui_win_BattleTemp";
  static constexpr const char* kMatchingWindow = "ui_win_MatchingOpp";
  static constexpr const char* kWaitTask = "WaitForFight";
  static constexpr int32_t kCountdownFrom = 3;

  CrossPvpOppNimblyUIManager() = default;
  explicit CrossPvpOppNimblyUIManager(FromTemplate t) : WiseSkillsDisplayNimblyUIManager(t) {}

  // ---- fields, in order ----
  std::string oppPlayerId, oppNickName, oppHeadTexture;
  int32_t oppScore = 0;
  int32_t hideCount = 0;
  std::shared_ptr<NimblyInitCrossPvpInfo> myFormations;  // the holder of the main window's list
  std::vector<std::shared_ptr<WuJiangBase>> myWuJiangs;
  std::vector<std::shared_ptr<NimblyFormation>> oppFormations;
  std::vector<std::shared_ptr<WuJiangBase>> oppWuJiangs;
  std::function<void(const std::shared_ptr<NimblySelectCrossPvpOppResp>&)> changeOpp;
  std::function<bool()> stopHostingFightAction;
  bool isRevenge = false;
  int64_t time = 0;
  bool revenging = false;
  int64_t myMaxFight = 0, oppMaxFight = 0;
  bool inRefresh = false;
  plat::LiveRef<plat::ui::Label> oppName, oppScoreLabel;
  plat::LiveRef<NimblyWangZheBaseWindow> oppPanel, myPanel;
  plat::LiveRef<plat::SceneObject> changeOPPBtn, stopHostingFightObj;
  plat::LiveRef<UI3DFX> vsFx1, vsFx2;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // ---- operations ----
  void NimblyLoadValue();
  // The opponent panel's hiding code of a hide count: 1 -> 100, 2 -> 5, 3 -> 1, else -1.
  static int32_t HidingCode(int32_t hideCount);
  // Empty: only stops the automatic fights; else the warning "tip" whose press or closing stops them.
  void ShowTips(const std::string& tips);

  // ---- automatic fights ----
  void DoHostingFight();
  // The largest displayed fight of the own formations and basic fight of the opponent's, each
  // times the formation's wise-skill coefficient, truncated.
  void CalculateFight();
  // The strength test, in single precision as the server's factor is: limit x own < opponent.
  static bool OppTooStrong(float limit, int64_t myMax, int64_t oppMax);
  // Only while a series runs: asks it to stop; then, from this window (after closing the search
  // window when that is on top), ends the search and clears the series unless the stop check
  // opened the summary.
  void StopHostingFight();
  // The transport failure of a command the series sends: "hostingFight_stopTips2" while one runs.
  void HostingFightError();

  // ---- handlers ----
  void OnFightBtnNimblyClick(plat::SceneObject* sender);
  void OnChangPVPOppBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnCancelHostingFightNimblyClick(plat::SceneObject*) { StopHostingFight(); }
  const UIHandlers& Handlers() const override;

  static void RegisterWindowType();

 private:
  void TakeOpponent(const NimblySelectCrossPvpOppResp& opp, const std::string& shownName);
  plat::Routine WaitForFight(plat::LiveRef<CrossPvpOppNimblyUIManager> self);
  void EndSearch();
};
