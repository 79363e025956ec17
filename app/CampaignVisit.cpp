/*
 * Plays one campaign battle as a state machine: Run is called once per frame until it returns
 * true. A step polls for a window or feeds the two-frame tap, then moves on through Next, which
 * restarts the frame count the time limits read. The taps share tap_, so a press made in one call
 * is released in a later one before another target is pressed. What a step learns (stage, result,
 * path of the sure button) stays in members for later steps. A timeout also ends in Done, told
 * apart by failure_ and ended_.
 */
#include "CampaignVisit.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "BattleDialogs.h"
#include "Taps.h"
#include "TutorialPlayer.h"

#include "battle/LevelBehaviour.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "battle/windows/battleendNimblyUIManager.h"
#include "core/NimblyLoading.h"
#include "modes/stages/pveNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Label.h"
#include "records/BattleEnd.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "social/chat/NimblyChatWindow.h"
#include "ui/UIController.h"

namespace {

constexpr const char* kCampaignButton = "ui_win_main/bottomwindow/bottom/buttons/Chuzheng";
constexpr const char* kPopup = "ui_win_pvexiaoguandetail";
constexpr const char* kLauncher = BattleTempNimblyUIManager::kWindowName;
constexpr const char* kBattle = BattleTempNimblyUIManager::kBattleWindow;
constexpr const char* kEnd = battleendNimblyUIManager::kWindowName;

plat::SceneObject* Find(const std::string& path) {
  // A root named "root" that lacks the path does not end the search. The object found may be
  // inactive, so a caller that needs it visible asks Shown.
  for (plat::SceneObject* r : plat::Engine::Current().scene().roots())
    if (r->name() == "root")
      if (plat::SceneObject* o = r->Find(path)) return o;
  return nullptr;
}

bool Shown(plat::SceneObject* o) { return o && o->activeInHierarchy(); }

std::string TextOf(plat::SceneObject* o) {
  auto* l = Shown(o) ? o->GetComponent<plat::ui::Label>() : nullptr;
  return l ? l->text() : std::string();
}

battleendNimblyUIManager* EndWindow() {
  UIController* c = UIController::instance();
  plat::SceneObject* o = c ? c->CurrentWindowObject() : nullptr;
  return o ? o->GetComponent<battleendNimblyUIManager>() : nullptr;
}

pveNimblyUIManager* Campaign() {
  UIController* c = UIController::instance();
  plat::SceneObject* o = c ? c->CurrentWindowObject() : nullptr;
  return o ? o->GetComponent<pveNimblyUIManager>() : nullptr;
}

}  // namespace

bool CampaignVisit::TutorialPending(const std::string& window) const {
  // A press under way is not held back here, since its release has to follow. From frame 150 of
  // the step the tap goes ahead even if the tutorial is still pending.
  return !tap_.pressed() && frames_ < kTutorialBoundFrames && tutorial_player::Pending(window);
}

bool CampaignVisit::ChatPending() {
  const NimblyChatWindow* chat = NimblyChatWindow::instance();
  if (tap_.pressed() || !chat || chat->SmallShown() || chat->FullShown()) return false;
  const auto now = std::chrono::steady_clock::now();
  // The wall clock starts at the first call that finds the bar missing. Unlike frames_, it is not
  // restarted when the visit returns to Open.
  if (!chatWaitSince_) chatWaitSince_ = now;
  if (frames_ < kChatBoundFrames) return true;
  // Example: if 300 frames passed in 2 s, the other 28 s at 33 ms a frame take about 850 frames,
  // so the wait ends near frame 1150, below the step's limit of 1800.
  if (now - *chatWaitSince_ < kChatBoundWall) {
    // Past its frames the wait goes at the pace of a throttled run, so that it ends within the
    // frame limit whatever the machine's speed.
    std::this_thread::sleep_for(std::chrono::milliseconds(33));
    return true;
  }
  if (!chatToldLate_) std::puts("main road: the chat bar did not show; the player goes on");
  chatToldLate_ = true;
  return false;
}

std::string CampaignVisit::StepName() const {
  switch (step_) {
    case Step::Open:
    case Step::WaitCampaign: return "campaign window";
    case Step::TapStage:
    case Step::WaitPopup:
    case Step::Fight: return "stage popup";
    case Step::WaitLauncher:
    case Step::WaitBattle: return "battle launch";
    case Step::Battle: return "battle start";
    case Step::WaitEnd: return "battle end";
    case Step::Sure:
    case Step::WaitBack: return "way back to the campaign window";
    case Step::Done: return "campaign visit's end";
  }
  return "campaign visit";
}

bool CampaignVisit::Current(const std::string& window) {
  UIController* c = UIController::instance();
  NimblyLoading* loading = NimblyLoading::instance();
  // The name alone is not enough: during a window change or under the loading view the answer is
  // no, so the steps keep waiting.
  return c && c->currentWindow == window && !c->isShowingWindow && !(loading && loading->isLoading());
}

void CampaignVisit::Next(Step s) {
  step_ = s;
  // Run adds one before its switch, so a step's first call sees frames_ at 1; the lines printed on
  // entry depend on that.
  frames_ = 0;
}

// One step of the two-frame tap; true once released.
bool CampaignVisit::Tap(const std::string& path) { return Tap(tap_.pressed() ? nullptr : Find(path)); }

bool CampaignVisit::Tap(plat::SceneObject* o) {
  // While the tutorial's overlay shows, the hinted target is tapped through its click catcher.
  if (!tap_.pressed() && o)
    if (plat::SceneObject* catcher = tutorial_player::Catcher()) o = catcher;
  return tap_.Step(o);
}

bool CampaignVisit::CloseEventWindow() {
  // Second call of a close: the press made earlier is released, whatever window is current by now.
  if (closing_) {
    Tap(nullptr);
    closing_ = false;
    return true;
  }
  if (tap_.pressed()) return false;
  UIController* c = UIController::instance();
  // The visit itself works on the main and campaign windows, so these are not closed; another
  // window is left alone until Current reports it settled.
  if (!c || c->currentWindow == "ui_win_main" || c->currentWindow == pveNimblyUIManager::kWindowName ||
      !Current(c->currentWindow))
    return false;
  plat::SceneObject* window = c->CurrentWindowObject();
  plat::SceneObject* close = window ? window->Find("CloseBtn") : nullptr;
  if (!Shown(close)) return false;
  std::printf("player: closes %s, which the main window opened by itself\n", c->currentWindow.c_str());
  Tap(close);
  closing_ = tap_.pressed();
  return true;
}

bool CampaignVisit::TapThroughDialogs() {
  // The release comes before the search, because the dialog pressed may be gone or replaced by
  // now. Returning true keeps Run from acting on this frame.
  if (tap_.pressed()) {
    Tap(nullptr);
    return true;
  }
  const battle_dialogs::Waiting dialog = battle_dialogs::Find();
  if (!dialog.target) {
    inDialogue_ = false;
    return false;
  }
  Tap(dialog.target);
  if (dialog.story) {
    // inDialogue_ limits this to one line per dialogue: three taps in a row print it once. It is
    // cleared when no dialog waits or a rule dialog comes up.
    if (tap_.pressed() && !inDialogue_) std::puts("player: taps through the story dialogue");
    inDialogue_ = inDialogue_ || tap_.pressed();
    return true;
  }
  inDialogue_ = false;
  if (tap_.pressed()) std::printf("player: confirms the rule dialog \"%s\"\n", dialog.title.c_str());
  return true;
}

bool CampaignVisit::Run() {
  if (step_ == Step::Done) return true;
  const bool battle = step_ == Step::Battle || step_ == Step::WaitEnd;
  // The count goes up first, so a step gets 1800 full calls and gives up on the 1801st; the two
  // battle steps get 18000.
  if (++frames_ > (battle ? kBattleBoundFrames : kBoundFrames)) {
    const std::string window = UIController::instance() ? UIController::instance()->currentWindow : "?";
    std::printf("campaign visit: gave up waiting (current window %s)\n", window.c_str());
    // StepName reads step_, so the text is built before Next moves on to Done.
    failure_ = "the campaign visit gave up waiting at the " + StepName() + " (current window " + window + ")";
    Next(Step::Done);
    return true;
  }
  switch (step_) {
    case Step::Open:
      if (frames_ == 1) std::puts("player: opens the campaign");
      if (CloseEventWindow()) return false;
      // Both waits read the same frames_: after a tutorial wait of 150 frames, the chat's 300 has
      // 150 left. While the tutorial holds the tap, ChatPending is not called and its wall clock
      // does not start.
      if (TutorialPending("ui_win_main") || ChatPending()) return false;
      if (Tap(kCampaignButton)) Next(Step::WaitCampaign);
      return false;
    case Step::WaitCampaign: {
      // An event window the main window opened by itself took the tap's place: closed, then the
      // campaign button is tapped again.
      if (CloseEventWindow()) {
        if (!closing_) Next(Step::Open);
        return false;
      }
      if (!Current(pveNimblyUIManager::kWindowName)) return false;
      pveNimblyUIManager* w = Campaign();
      // The stage number is read from pveInfo, so the step waits for it even when the window is
      // already current.
      if (!w || !w->pveInfo) return false;
      chapter_ = pveNimblyUIManager::statics().currentDaGuan;
      stage_ = w->pveInfo->currentXiaoGuanIndex;
      std::printf("campaign window: chapter %d \"%s\", stars %s%s, progress stage %d\n", chapter_,
                  w->title ? w->title->text().c_str() : "", w->currentStar ? w->currentStar->text().c_str() : "",
                  w->needStar ? w->needStar->text().c_str() : "", stage_);
      std::printf("player: taps stage %d-%d\n", chapter_, stage_);
      Next(Step::TapStage);
      return false;
    }
    case Step::TapStage:
      if (TutorialPending(pveNimblyUIManager::kWindowName)) return false;
      // For stage_ 3 the path ends in /map/xiaoguans/xiaoguan3/icon. Tap is false on the press and
      // true on the release, so Next runs in a later call.
      if (Tap(std::string(pveNimblyUIManager::kWindowName) + "/map/xiaoguans/xiaoguan" + std::to_string(stage_) + "/icon"))
        Next(Step::WaitPopup);
      return false;
    case Step::WaitPopup:
      if (Current(kPopup)) Next(Step::Fight);
      return false;
    case Step::Fight: {
      // The stage popup's fight button: the popup goes back to the campaign window and then
      // broadcasts the main formation's line-up.
      if (frames_ == 1) {
        NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
        const NimblyFormation* f = h ? h->BattleFormation().get() : nullptr;
        std::printf("player: taps fight in the stage popup with the main formation: %zu generals, %zu wise-skill ids\n",
                    f ? f->wuJiangs.size() : 0, f ? f->wiseSkillIds.size() : 0);
      }
      if (TutorialPending(kPopup)) return false;
      if (Tap(std::string(kPopup) + "/TiaoZhan")) Next(Step::WaitLauncher);
      return false;
    }
    case Step::WaitLauncher:
      if (!Current(kLauncher)) return false;
      std::printf("campaign window: fight started on stage %d-%d, the stage cursor now at %d-%d\n", chapter_, stage_,
                  pveNimblyUIManager::statics().currentDaGuan, pveNimblyUIManager::statics().currentXiaoGuan);
      std::puts("main road: campaign battle launched");
      // Set at the launcher window, so launched() stays true even if the battle window then does
      // not come up.
      launched_ = true;
      Next(Step::WaitBattle);
      return false;
    case Step::WaitBattle:
      if (Current(kBattle)) Next(Step::Battle);
      return false;
    case Step::Battle: {
      // The stage's rule dialog and opening dialogue come before the fight.
      if (TapThroughDialogs()) return false;
      LevelBehaviour* director = LevelBehaviour::instance();
      if (!director || !director->IsGaming()) return false;
      std::printf("battle window: the fight on stage %d-%d begins with %zu of ours on the field\n", chapter_, stage_,
                  director->player.size());
      std::puts("main road: battle started");
      Next(Step::WaitEnd);
      return false;
    }
    case Step::WaitEnd: {
      // The battle plays itself; a closing dialogue may come before the end window.
      if (TapThroughDialogs() || !Current(kEnd)) return false;
      battleendNimblyUIManager* w = EndWindow();
      if (!w || !w->battleEndRespInfo) return false;
      const std::string win = std::string(kEnd) + "/win/btns/Sure", loss = std::string(kEnd) + "/lose/btns/Sure";
      // A win needs both the shown button and isWin; a loss is told by its own button being shown.
      // With neither, the step looks again on the next frame.
      if (Shown(w->sureBtn.get()) && w->battleEndRespInfo->isWin) {
        won_ = true;
        sure_ = win;
        stars_ = 0;
        // Shown adds 0 or 1, so three star objects with two active give 2.
        for (const auto& s : w->stars) stars_ += Shown(s.get());
        std::printf("end window: a win in %d s with %d stars, silver %s, experience %s, %zu generals, %zu drops\n",
                    w->duration, stars_,
                    TextOf(w->goldAdd ? w->goldAdd->sceneObject() : nullptr).c_str(),
                    TextOf(w->expAdd ? w->expAdd->sceneObject() : nullptr).c_str(),
                    w->battleEndRespInfo->wuJiangs.size(), w->battleEndRespInfo->items.size());
      } else if (Shown(Find(loss))) {
        won_ = false;
        sure_ = loss;
        std::printf("end window: a loss in %d s\n", w->duration);
      } else {
        return false;
      }
      std::puts("player: taps sure on the end window");
      Next(Step::Sure);
      return false;
    }
    case Step::Sure:
      // The button is kept as a path and looked up again at the press, so no object pointer is
      // held between frames.
      if (Tap(sure_)) Next(Step::WaitBack);
      return false;
    case Step::WaitBack:
      if (!Current(pveNimblyUIManager::kWindowName)) return false;
      std::printf("campaign window: back after the battle, the stage cursor at %d-%d\n",
                  pveNimblyUIManager::statics().currentDaGuan, pveNimblyUIManager::statics().currentXiaoGuan);
      if (won_)
        std::printf("main road: battle ended, won with %d stars\n", stars_);
      else
        std::puts("main road: battle ended, lost");
      // Set after the return to the campaign window: a timeout in WaitBack leaves it false,
      // although won_ may already be true.
      ended_ = true;
      Next(Step::Done);
      return true;
    case Step::Done:
      return true;
  }
  return true;
}
