// nimbly-client: the headless game client. It loads the first scene "Game", whose boot manager
// runs start-up against the login server named by the packaged configuration: extraction of the
// packaged archives, the configuration, the handshake, the hot update and the start-game sequence.
// Each step, each update window change and the update's progress are printed. The client ends
// once the login window has logged the player in (and a background update has finished), when the
// player would quit, or after --frames frames. At the login window's account panel the player
// types the account and password (--account, --password; by default the sample account of
// content/accounts/sample-account.json) through the input state and presses the login button.
// Every dialog the player sees is printed ("alert: <text>") and confirmed; when one answers the
// player's login (typed or remembered) or zone choice, the player tries again, up to --retries
// times, then quits with status 4 and a last line saying what failed. Once the zone is entered the
// road has no dialog: one ends the run with status 4 and a last line naming the step it came at
// (the main sync, the campaign visit's steps) and what it said; so does a step of the campaign
// visit that never ends. A quit (a failed start-up step the player gave up on) ends with status 1
// and a last line naming the step and what was shown last. Each failed download of the update is
// printed with its address and status, and the frame limit's line names one that kept failing.
#include <sys/resource.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <fstream>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "CampaignVisit.h"
#include "FeatureTour.h"
#include "Taps.h"
#include "TutorialPlayer.h"
#include "social/chat/ChatManager.h"
#include "social/chat/NimblyChatWindow.h"
#include "boot/BootResources.h"
#include "boot/BootScene.h"
#include "boot/InitManager.h"
#include "boot/UpTips.h"
#include "boot/UpdateUIManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/NimblyLoading.h"
#include "core/PrefHelper.h"
#include "game/GameWiring.h"
#include "game/InitScene.h"
#include "hub/mainNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "login/startNimblyUIManager.h"
#include "net/HttpBehaviour.h"
#include "net/RecordTypes.h"
#include "net/WWWAdapter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/host/FakeHost.h"
#include "platform/host/HostBridge.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"
#include "platform/engine/Input.h"
#include "platform/widgets/Label.h"
#include <nlohmann/json.hpp>
#include "records/Schemas.h"
#include "resources/RecordTypes.h"
#include "resources/ResourceUpdateManager.h"
#include "resources/Unzip.h"
#include "ui/NimblyAlertView.h"
#include "ui/UIEvent.h"
#include "ui/UIController.h"

namespace {

struct Options {
  // Frames before the client gives up: two minutes at the game's 30 frames a second (of game time
  // when unthrottled).
  int frames = 30 * 120;
  bool unthrottled = false;
  bool answerYes = true;  // how the player answers questions (the download size, a retry)
  bool tour = false;      // after the campaign battle, the tour of every feature window
  int retries = 2;        // retries the player asks for before quitting: of a failed start-up
                          // step (the update window's tip), of the login and of the zone choice
  std::string data = "data";
  std::string streaming = "streaming";
  std::string builtin = "content/boot/builtin";
  std::string deviceId = "headless-device-0001";
  std::string account;   // empty: the sample account's
  std::string password;  // empty: the sample account's
  std::string accountFile = "content/accounts/sample-account.json";
};

void Usage() {
  std::puts(
      "usage: nimbly-client [--data DIR] [--streaming DIR] [--builtin DIR] [--device-id ID]\n"
      "                     [--frames N] [--unthrottled] [--decline] [--retries N]\n"
      "                     [--account NAME] [--password TEXT] [--tour]");
}

bool Number(const char* text, int lo, int hi, int& out) {
  char* end = nullptr;
  long n = std::strtol(text, &end, 10);
  if (!end || *end != '\0' || n < lo || n > hi) return false;
  out = static_cast<int>(n);
  return true;
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto next = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (a == "--frames" && i + 1 < argc) {
      if (!Number(argv[++i], 0, 10'000'000, o.frames)) {
        std::fprintf(stderr, "nimbly-client: --frames needs a whole number from 0 to 10000000\n");
        return false;
      }
    } else if (a == "--retries" && i + 1 < argc) {
      if (!Number(argv[++i], 0, 1000, o.retries)) {
        std::fprintf(stderr, "nimbly-client: --retries needs a whole number from 0 to 1000\n");
        return false;
      }
    } else if (a == "--unthrottled") {
      o.unthrottled = true;
    } else if (a == "--decline") {
      o.answerYes = false;
    } else if (a == "--tour") {
      o.tour = true;
    } else if (a == "--data" ? next(o.data) : a == "--streaming" ? next(o.streaming)
                             : a == "--builtin" ? next(o.builtin) : a == "--device-id" ? next(o.deviceId)
                             : a == "--account" ? next(o.account) : a == "--password" ? next(o.password) : false) {
    } else if (a == "--help" || a == "-h") {
      Usage();
      std::exit(0);
    } else {
      std::fprintf(stderr, "nimbly-client: unknown argument '%s'\n", argv[i]);
      Usage();
      return false;
    }
  }
  return true;
}

// The sample account's name and password, for the options left empty.
bool FillSampleAccount(Options& o) {
  if (!o.account.empty() && !o.password.empty()) return true;
  std::ifstream in(o.accountFile);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.value("account", nlohmann::json()).is_string() ||
      !j.value("password", nlohmann::json()).is_string()) {
    std::fprintf(stderr, "nimbly-client: no --account and --password, and no sample account in %s\n",
                 o.accountFile.c_str());
    return false;
  }
  if (o.account.empty()) o.account = j["account"].get<std::string>();
  if (o.password.empty()) o.password = j["password"].get<std::string>();
  return true;
}

double PeakResidentMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The host's answers on this machine: a standard client with the game's own account login (the
// zone choice "doChooseZone"), payments shown, no payment page of the host's own.
std::shared_ptr<plat::FakeHost> MakeHost(const std::string& deviceId) {
  auto host = std::make_shared<plat::FakeHost>();
  auto text = [](std::string v) { return [v](const plat::ValueArray&) { return plat::Value(v); }; };
  auto flag = [](int32_t v) { return [v](const plat::ValueArray&) { return plat::Value(v); }; };
  const char* cls = "activity";
  host->Define(cls, "Udid", text(deviceId));
  host->Define(cls, "zoneTag", text("sample"));
  host->Define(cls, "idfa", text(""));
  host->Define(cls, "androidid", text(""));
  host->Define(cls, "googleInit", text(""));
  host->Define(cls, "calcSign", text(""));
  // No channel or platform of its own: the configuration's values apply.
  host->Define(cls, "channel");
  host->Define(cls, "subChannel");
  host->Define(cls, "platform");
  host->Define(cls, "init");
  host->Define(cls, "setMode");
  host->Define(cls, "sdkInit");
  host->Define(cls, "doInstall");
  host->Define(cls, "enterGame");
  host->Define(cls, "isSelfLogin", flag(1));
  host->Define(cls, "loginUrl", text(""));
  host->Define(cls, "chooseZoneUrl", text("doChooseZone"));
  host->Define(cls, "selectServer");
  host->Define(cls, "hidePay", flag(0));
  host->Define(cls, "hideActivity", flag(0));
  host->Define(cls, "is3rdPay", flag(0));
  host->Define(cls, "isStandardClientPay", flag(0));
  host->Define(cls, "payShowLoading", flag(0));
  // The campaign progress, the tasks, the gold spent and given and the level-ups the host reports to
  // its platform: nothing to report here.
  host->Define(cls, "submitPVEMission");
  host->Define(cls, "task");
  host->Define(cls, "consume");
  host->Define(cls, "give");
  host->Define(cls, "levelUp");
  host->Define(cls, "vipLevelup");
  // The host's own payment route checks its orders with the sample server's order check.
  host->Define(cls, "checkOrderUrl", text("checkAibeiOrder"));
  host->Define(cls, "gameQuit");
  host->Define(cls, "finish");
  host->Define(cls, "gameUpdate", [](const plat::ValueArray& args) {
    std::printf("host: open the store at %s\n", args.empty() ? "" : args[0].AsText().c_str());
    return plat::Value();
  });
  return host;
}

// Prints what the update window shows, and answers its tips as the player would.
class Observer : public plat::Component {
 public:
  Options* opt = nullptr;
  bool quit = false;
  int lastPercent = -1;
  std::string lastWhat;
  int retriesLeft = 0;
  std::string lastSeen;  // what the update window or a dialog showed last

  void SetUp() override {
    auto* bus = MsgCenter::instance();
    bus->Subscribe(MsgDef::Notify_ShowCheckUp, MsgAction::Named(this, "checkup", [](const plat::Value&) {
      std::puts("update window: checking for updates");
    }));
    bus->Subscribe(MsgDef::Notify_ShowUnZip, MsgAction::Named(this, "unzip", [this](const plat::Value& v) {
      if (!v.IsArray() || v.AsArray().empty()) return;
      Progress("extracting", static_cast<int>(v.AsArray()[0].ToDouble() * 100));
    }));
    bus->Subscribe(MsgDef::Notify_ShowDown, MsgAction::Named(this, "down", [this](const plat::Value& v) {
      if (!v.IsArray() || v.AsArray().size() < 2) return;
      const int64_t done = v.AsArray()[0].ToInt64(), total = v.AsArray()[1].ToInt64();
      Progress("downloading", total > 0 ? static_cast<int>(done * 100 / total) : 0, done, total);
    }));
    bus->Subscribe(MsgDef::Notify_UpTips, MsgAction::Named(this, "tips", [this](const plat::Value& v) { OnTip(v); }));
  }

 private:
  // Prints at the start, at every quarter and at the end of a bar.
  void Progress(const char* what, int percent, int64_t done = -1, int64_t total = -1) {
    percent = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    if (what != lastWhat) {
      lastWhat = what;
      lastPercent = -1;
    }
    if (percent == lastPercent || (lastPercent >= 0 && percent / 25 == lastPercent / 25 && percent != 100)) return;
    lastPercent = percent;
    if (done >= 0) std::printf("update window: %s %d%% (%lld of %lld bytes)\n", what, percent,
                               static_cast<long long>(done), static_cast<long long>(total));
    else std::printf("update window: %s %d%%\n", what, percent);
  }

  void OnTip(const plat::Value& v) {
    auto tip = v.As<UpTips>();
    if (!tip) return;
    lastWhat.clear();
    // The window has set its label while handling the same event; read what it shows.
    std::string shown;
    if (auto* w = UpdateUIManager::Inistance())
      if (auto* o = w->sceneObject()->Find("Tips/TipLabel"))
        if (auto* l = o->GetComponent<plat::ui::Label>()) shown = l->text();
    std::printf("update window: tip %d \"%s\"\n", tip->tipsType, shown.c_str());
    lastSeen = shown.empty() ? "tip " + std::to_string(tip->tipsType) : shown;
    // Answer it on the next frame, as a player would.
    plat::LiveRef<Observer> self(this);
    bool yes = opt->answerYes;
    if (tip->tipsType == 3 || tip->tipsType == 100) yes = retriesLeft-- > 0;
    if (tip->tipsType == 1) {
      std::puts("player: the client must be updated from the store; quitting");
      quit = true;
      return;
    }
    StartRoutine("answer", [](plat::LiveRef<Observer> me, bool yes) -> plat::Routine {
      co_yield plat::NextFrame();
      if (!me) co_return;
      std::printf("player: %s\n", yes ? "confirm" : "cancel");
      if (auto* w = UpdateUIManager::Inistance()) {
        if (yes) w->BtnOkOnClick();
        else w->BtnCancelOnClick();
      }
    }(self, yes));
  }
};

// ---- the main window: where the road goes on once the scene initialisation (and the login
// and zone steps before it) are done. The zone entry makes "ui_win_main" the window stack's home;
// once it is current and settled, its main sync's outcome and the player bar, as its labels show it, are
// printed. Run() answers true once the main window is shown (or its opening has ended elsewhere).
struct MainWindowStep {
  bool asked = false;
  bool shown = false;
  int64_t frame = 0;
  double ms = 0;

  static std::string Text(const plat::ui::Label* l) { return l ? l->text() : std::string("?"); }
  static std::string Number(const plat::ui::Label* l) {
    return l ? std::to_string(mainNimblyUIManager::ReadNumber(l->text())) : std::string("?");
  }

  bool Run(UIController* ctrl, std::chrono::steady_clock::time_point wallStart) {
    if (shown) return true;
    if (!ctrl) return false;
    if (!asked) {  // the zone entry's reset has begun; the window settles from the next frame
      asked = true;
      return false;
    }
    NimblyLoading* loading = NimblyLoading::instance();
    if (ctrl->isShowingWindow || (loading && loading->isLoading())) return false;
    plat::SceneObject* cur = ctrl->CurrentWindowObject();
    auto* w = cur ? cur->GetComponent<mainNimblyUIManager>() : nullptr;
    shown = true;
    if (!w || !w->resp) {
      std::printf("command: syncMainInfo -> failed (current window %s)\n", ctrl->currentWindow.c_str());
      return true;
    }
    frame = plat::Engine::Current().clock().frameCount();
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("main window: \"%s\" %s %s, silver %s, gold %s, stamina %s/%s, fight %s\n", Text(w->nickName.get()).c_str(),
                Text(w->level.get()).c_str(), Text(w->vipLevel.get()).c_str(), Number(w->silver.get()).c_str(),
                Number(w->gold.get()).c_str(), Number(w->power.get()).c_str(), Number(w->maxPower.get()).c_str(),
                Number(w->fight.get()).c_str());
    std::printf("main road: main window shown at frame %lld after %.1f ms\n", static_cast<long long>(frame), ms);
    return true;
  }
};

// Unthrottled frames come back to back; before each one the exchanges in flight (the transport's,
// the update's downloads) and the extraction's workers get up to the time a frame takes at the
// game's 30 frames a second to finish, as they would between two such frames. So a frame sees what
// it would see in real time on an unloaded machine, and the game's time-outs keep their length.
void AwaitWorkInFlight() {
  auto inFlight = [] {
    if (Client::Library::WWWAdapter::Client().transfersUnderWay() > 0) return true;
    if (ResourceUpdateManager* m = ResourceUpdateManager::instance())
      for (Unzip* u : {m->_unzipLocalRes.get(), m->_unzipUpdateRes.get()})
        if (u && !u->WorkersDone()) return true;
    return false;
  };
  const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / 30);
  while (inFlight() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

// The dialog the player sees: the alert view's title and text while it is open, without colour
// markup, on one line.
std::string AlertText(const NimblyAlertView& v) {
  auto text = [](const plat::LiveRef<plat::ui::Label>& l) {
    std::string t = l ? l->plainText() : std::string();
    for (char& c : t)
      if (c == '\n' || c == '\r') c = ' ';
    return t;
  };
  const bool buy = v.buyCountContent && v.buyCountContent->activeInHierarchy();
  const std::string title = text(v.title), body = text(buy ? v.buyCountHint : v.normalHint);
  if (title.empty()) return body;
  return body.empty() ? title : title + ": " + body;
}

// Reports each dialog once, on the frame it opens (or changes its texts while open).
class AlertWatch {
 public:
  std::optional<std::string> Opened() {
    NimblyAlertView* v = NimblyAlertView::instance();
    if (!v || !v->NimblyOpened()) {
      open_ = false;
      return std::nullopt;
    }
    std::string text = AlertText(*v);
    if (open_ && text == shown_) return std::nullopt;
    open_ = true;
    shown_ = text;
    return text;
  }

 private:
  bool open_ = false;
  std::string shown_;
};

// The player at the login window's account panel: types the account and the password into the
// two fields and presses the login button, through the input state as a pointer would. Between two
// frames the steps run up to the first that gives input (input given inside a frame would be taken
// as the next frame begins), so a press, a release and a text typed each take a frame, and the
// steps that only print or wait take none.
// A dialog that answers the login or the zone choice is confirmed, and the button pressed again,
// up to --retries times; then the player gives up.
class Player {
 public:
  explicit Player(Options& o) : opt(o), retriesLeft(o.retries) {}
  void LogIn() {
    const std::string base = LoginPanel();
    steps.push_back([this] {
      std::printf("player: logs in as \"%s\"\n", opt.account.c_str());
      attempt = Attempt::Login;
    });
    for (const auto& [field, text] : {std::pair{std::string("Account"), opt.account},
                                      std::pair{std::string("Password"), opt.password}}) {
      Tap(base + field);
      steps.push_back(Step([t = text] { plat::InputState::Current().TypeText(t); }, true));
    }
    Tap(base + "Login");
  }
  // Presses the enter button of the login window's zone group (the chosen zone).
  void EnterZone(int32_t zoneId) {
    steps.push_back([this, zoneId] {
      std::printf("player: enters zone %d\n", zoneId);
      attempt = Attempt::Zone;
    });
    Tap(ZoneButton());
  }
  // The login window logs in with the remembered account by itself: a failed try is the player's
  // to confirm and try again, as one typed at the account panel.
  void LoggingInRemembered() { attempt = Attempt::Login; }
  // The login succeeded, or the zone was entered: what follows is no retry of it.
  void Succeeded() { attempt = Attempt::None; }
  // A dialog the tour's tap asked for (a confirmation, or the result an act shows as a dialog):
  // printed and confirmed, and the tour goes on.
  void ConfirmAsked(const std::string& text) {
    std::printf("player: confirms the dialog \"%s\" the tap asked for\n", text.c_str());
    Confirm();
  }
  // The step of the road after the zone entry ("" before it), named in the failure of a dialog.
  std::function<std::string()> roadStep;
  // A dialog the player sees. One that answers the login or the zone choice counts as a failed
  // try: confirmed, then the button pressed again, unless it is the transport's retry dialog, whose
  // own button sends the exchange again.
  void Alert(const std::string& text) {
    std::printf("alert: %s\n", text.c_str());
    if (!gaveUp.empty()) return;
    const std::string step = roadStep ? roadStep() : std::string();
    if (attempt == Attempt::None && !step.empty()) return EndAtDialog(step, text);
    if (attempt == Attempt::None) return Confirm();
    const char* what = attempt == Attempt::Login ? "login" : "zone choice";
    if (retriesLeft-- <= 0) {
      std::printf("player: gives up on the %s\n", what);
      gaveUp = std::string("the ") + what + " failed: " + text;
      steps.clear();
      waitFor = nullptr;
      return;
    }
    // The dialog comes first, once no window is opening (the notice the login window opens beside
    // its login with the remembered account takes no tap meanwhile); then what the player was doing
    // (closing that notice) goes on, and the button is pressed again on the login window.
    std::deque<Step> rest = TakeSteps();
    HttpBehaviour* http = HttpBehaviour::instance();
    const bool retryDialog = http && http->bRetrying;
    steps.push_back([what] { std::printf("player: confirms and tries the %s again\n", what); });
    steps.push_back([this] {
      waitFor = [] {
        UIController* c = UIController::instance();
        return c && !c->IsShowingWindow();
      };
    });
    TapObject([] {
      NimblyAlertView* v = NimblyAlertView::instance();
      return v ? v->sureBtn.get() : nullptr;
    });
    // the dialog closed and the login window settled
    steps.push_back([this] {
      waitFor = [] {
        NimblyAlertView* v = NimblyAlertView::instance();
        UIController* c = UIController::instance();
        return (!v || !v->NimblyOpened()) && c && !c->IsShowingWindow();
      };
    });
    for (Step& s : rest) steps.push_back(std::move(s));
    if (!retryDialog) Tap(attempt == Attempt::Login ? LoginPanel() + "Login" : ZoneButton());
  }
  // Why the player gave up, or "".
  const std::string& failure() const { return gaveUp; }
  // Gives up the run (the campaign visit's step that never ended, say).
  void GiveUp(std::string why) {
    if (gaveUp.empty()) gaveUp = std::move(why);
  }
  // Closes the notice window before anything else: once it is shown, its close button; then
  // waits until the login window is current again.
  void CloseNotice() {
    const std::string notice = "ui_win_notice";
    auto settled = [](const std::string& window) {
      return [window] {
        UIController* c = UIController::instance();
        return c && c->currentWindow == window && !c->IsShowingWindow();
      };
    };
    std::deque<Step> mine;
    mine.push_back([this, settled, notice] { waitFor = settled(notice); });
    mine.push_back([] { std::puts("player: closes the notice"); });
    std::swap(steps, mine);
    Tap(notice + "/window/CloseBtn");
    steps.push_back([this, settled] { waitFor = settled(startNimblyUIManager::kWindow); });
    for (auto& step : mine) steps.push_back(std::move(step));
  }
  // Runs the steps due before the next frame: up to the first that gives input, or while the
  // condition a step set holds.
  void Next() {
    for (;;) {
      if (waitFor && !waitFor()) return;
      waitFor = nullptr;
      if (steps.empty()) return;
      Step step = std::move(steps.front());
      steps.pop_front();
      step.run();
      if (step.input) return;
    }
  }

 private:
  // One step of the player; input: it gives input, which the next frame takes.
  struct Step {
    template <class F>
    Step(F f, bool gives = false) : run(std::move(f)), input(gives) {}
    std::function<void()> run;
    bool input = false;
  };
  enum class Attempt { None, Login, Zone };

  // The steps not run yet, the wait under way first; none are left.
  std::deque<Step> TakeSteps() {
    std::deque<Step> rest;
    std::swap(rest, steps);
    if (waitFor) rest.push_front([this, w = std::move(waitFor)] { waitFor = w; });
    waitFor = nullptr;
    return rest;
  }
  // A dialog that answers nothing the player did: confirmed, and what the player was doing goes on.
  void Confirm() {
    std::deque<Step> rest = TakeSteps();
    steps.push_back([] { std::puts("player: confirms the dialog"); });
    TapObject([] {
      NimblyAlertView* v = NimblyAlertView::instance();
      return v ? v->sureBtn.get() : nullptr;
    });
    for (Step& s : rest) steps.push_back(std::move(s));
  }
  // A dialog after the zone entry: confirmed (for the codes 911 and 921 that leads back to the
  // login window, by the transport's rule), then the run ends there, naming the step.
  void EndAtDialog(const std::string& step, const std::string& text) {
    steps.clear();
    waitFor = nullptr;
    steps.push_back([step] { std::printf("player: confirms the dialog at the %s\n", step.c_str()); });
    TapObject([] {
      NimblyAlertView* v = NimblyAlertView::instance();
      return v ? v->sureBtn.get() : nullptr;
    });
    steps.push_back([this, step, text] { GiveUp("the " + step + " failed: " + text); });
  }
  static std::string LoginPanel() { return std::string(startNimblyUIManager::kWindow) + "/login/loginPanel/"; }
  static std::string ZoneButton() { return std::string(startNimblyUIManager::kWindow) + "/zone/gotoGame"; }
  static plat::SceneObject* Find(const std::string& path) {
    for (plat::SceneObject* r : plat::Engine::Current().scene().roots())
      if (r->name() == "root")
        if (plat::SceneObject* o = r->Find(path)) return o;
    return nullptr;
  }
  // Presses the pointer on the object's centre, and releases it a frame later. A button pressed
  // again is pressed once its click guard has passed, as a hand would.
  void Tap(const std::string& path) { TapObject([path] { return Find(path); }, path); }
  void TapObject(std::function<plat::SceneObject*()> target, const std::string& what = "the dialog's button") {
    steps.push_back([this, what] {
      auto last = lastPress.find(what);
      if (last == lastPress.end()) return;
      const double due = last->second + UIEvent::kClickGuard * 1.5;
      waitFor = [due] { return plat::Engine::Current().clock().realtimeD() >= due; };
    });
    steps.push_back(Step([this, target, what] {
      lastPress[what] = plat::Engine::Current().clock().realtimeD();
      plat::SceneObject* o = target();
      if (!o) return (void)std::fprintf(stderr, "player: no %s to tap\n", what.c_str());
      if (!taps::Press(o)) return (void)std::fprintf(stderr, "player: no camera shows %s\n", what.c_str());
    }, true));
    steps.push_back(Step([] { taps::Release(); }, true));
  }
  Options& opt;
  int retriesLeft = 0;
  Attempt attempt = Attempt::None;
  std::string gaveUp;
  std::map<std::string, double> lastPress;  // real time of each button's last press
  std::deque<Step> steps;
  std::function<bool()> waitFor;  // the steps wait while it answers false
};

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!Parse(argc, argv, opt) || !FillSampleAccount(opt)) return 2;
  // Every record type by name; two types under one name stop the client here.
  records::RegisterRecordTypes();
  resources::RegisterRecordTypes();
  net::RegisterRecordTypes();
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const auto wallStart = std::chrono::steady_clock::now();

  plat::Engine engine;
  plat::Clock& clock = engine.clock();
  // Unthrottled, this loop paces the frames for the whole run: they run back to back in simulated
  // time (1/30 s each), so the 30 frames a second that the game's start-up asks for stay its
  // setting but are never slept to; between two frames the work in flight gets up to a real frame's
  // time (AwaitWorkInFlight).
  clock.SetMode(opt.unthrottled ? plat::Clock::Mode::Simulated : plat::Clock::Mode::RealTime);
  plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
  plat::Paths::SetPersistentDataPath(opt.data);
  plat::Paths::SetStreamingAssetsPath(opt.streaming);
  BootResources::SetFolder(opt.builtin);
  plat::Host::Of(engine).Install(MakeHost(opt.deviceId));
  game::WireStartUp();

  bool sceneInit = false;
  int64_t sceneInitFrame = 0;
  double sceneInitMs = 0;
  int exitCode = 0;
  auto& steps = InitManager::steps();
  steps.deviceUniqueIdentifier = opt.deviceId;
  steps.addService = [](const std::string& name, plat::SceneObject* obj) {
    const std::string what = game::AddService(name, obj);
    if (what.empty()) std::printf("start-game: created %s\n", name.c_str());
    else std::printf("start-game: %s (%s)\n", name.c_str(), what.c_str());
  };
  // The scene initialisation as the wiring set it, with its progress printed: stage 1, each window
  // the window stack shows (after the stage-1 line), and stage 2.
  bool stage1 = false;
  std::vector<std::string> windowsBeforeStage1;
  const auto initScene = steps.initScene;
  steps.initScene = [&, initScene](plat::SceneObject* boot) {
    sceneInit = true;
    sceneInitFrame = plat::Engine::Current().clock().frameCount();
    sceneInitMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("scene initialisation: InitScene::Init on the boot object (first window %s) at frame %lld, %.1f ms\n",
                InitManager::instance() ? InitManager::instance()->FirstWindow().c_str() : "?",
                static_cast<long long>(sceneInitFrame), sceneInitMs);
    if (GenSDKHelper* sdk = GenSDKHelper::instance())
      std::printf("host bridge: own account login %s, zone choice \"%s\", payments %s\n",
                  sdk->isSelfLogin() ? "yes" : "no", sdk->chooseZoneUrl().c_str(),
                  sdk->sdkHideSubmit() ? "hidden" : "shown");
    if (initScene) initScene(boot);
    if (UIController* ctrl = UIController::instance())
      ctrl->windowShown = [&](const std::string& name) {
        if (stage1) std::printf("window: %s\n", name.c_str());
        else windowsBeforeStage1.push_back(name);
      };
  };
  InitSceneHooks::Current().stage1Ready = [&] {
    UIController* ctrl = UIController::instance();
    std::printf("scene initialisation: stage 1 ready (first window %s)\n", ctrl ? ctrl->MainWindow.c_str() : "?");
    stage1 = true;
    for (const std::string& name : windowsBeforeStage1) std::printf("window: %s\n", name.c_str());
    windowsBeforeStage1.clear();
  };
  // The chat's login with its history, and the first time its bar shows.
  bool chatBarShown = false;
  InitSceneHooks::Current().stage2Ready = [&chatBarShown] {
    std::puts("scene initialisation: stage 2 ready");
    if (auto* chat = Client::Library::ChatManager::instance())
      chat->historyNotice = [](size_t records) { std::printf("chat: logged in, %zu history records\n", records); };
    if (NimblyChatWindow* w = NimblyChatWindow::instance())
      w->shownNotice = [&chatBarShown](const std::string& window) {
        if (chatBarShown) return;
        chatBarShown = true;
        std::printf("chat: bar shown over %s\n", window.c_str());
      };
  };
  // The login window's path and its login, printed; at the account panel the player logs in.
  Player* player = nullptr;
  bool loggedIn = false;
  startNimblyUIManager::seams().onPath = [&](const std::string& path) {
    std::printf("login window: %s\n", path.c_str());
    if (path == "account panel" && player) player->LogIn();
    if (path == "remembered account" && player) player->LoggingInRemembered();
  };
  startNimblyUIManager::seams().onLoggedIn = [&](startNimblyUIManager& w) {
    loggedIn = true;
    if (player) player->Succeeded();
    if (w.curZoneIndex < 0 || w.curZoneIndex >= static_cast<int32_t>(w.zoneInfo.size())) {
      std::puts("login window: logged in, no zone to choose");
      return;
    }
    const ZoneStatus& z = *w.zoneInfo[static_cast<size_t>(w.curZoneIndex)];
    std::printf("login window: logged in, zone %d \"%s\" chosen\n", z.zoneId, z.chName.c_str());
    if (player) player->EnterZone(z.zoneId);
  };
  // The zone entered: the transport's new address (a loopback address of the sample server).
  bool zoneEntered = false;
  startNimblyUIManager::seams().onZoneEntered = [&](startNimblyUIManager&, const NimblyLoginZoneResponse& r) {
    zoneEntered = true;
    if (player) player->Succeeded();
    std::printf("zone entry: game server %s\n", r.url.c_str());
  };
  startNimblyUIManager::seams().showSysNotice = [] { mainNimblyUIManager::SetShowSysNotice(); };
  // The notice window the login window opens, printed; the player closes it first.
  const auto openNotice = startNimblyUIManager::seams().openNotice;
  startNimblyUIManager::seams().openNotice = [&, openNotice](startNimblyUIManager& w, const std::string& notice,
                                                             const std::string& activity) {
    std::printf("login window: notice (%s)\n", notice.empty() ? "packaged" : "from the server");
    if (openNotice) openNotice(w, notice, activity);
    if (player) player->CloseNotice();
  };
  bool exchangeNoticeSet = false;
  Observer* observer = nullptr;
  steps.quit = [&] {
    std::puts("application: quit");
    exitCode = 1;
    if (observer) observer->quit = true;
  };

  engine.scene().Load(BootScene::kSceneName);
  engine.driver().Step();  // a scene load takes effect at the end of a frame
  std::printf("scene: %s\n", engine.scene().name().c_str());
  std::string why;
  plat::SceneObject* boot = BootScene::Build(&why);
  if (!why.empty()) std::fprintf(stderr, "nimbly-client: %s\n", why.c_str());
  // The boot manager has added the event bus; the chain's events come from the next frames on.
  observer = boot->AddComponent<Observer>();
  observer->opt = &opt;
  observer->retriesLeft = opt.retries;
  Player thePlayer(opt);
  player = &thePlayer;

  BootState lastState = BootState::NotStarted;
  BootState stateBeforeQuit = BootState::NotStarted;  // the start-up step a quit came at
  auto report = [&] {
    if (auto* m = InitManager::instance(); m && m->state() != lastState) {
      lastState = m->state();
      if (lastState != BootState::Quit) stateBeforeQuit = lastState;
      std::printf("frame %lld: %s\n", static_cast<long long>(clock.frameCount()), BootStateName(lastState));
    }
  };
  report();
  bool backgroundNoted = false;
  MainWindowStep mainWindow;
  CampaignVisit campaign;  // then the campaign, through a battle to its end
  FeatureTour tour;        // then every feature window, from the main window
  AlertWatch alerts;
  // The step the road is at once the zone is entered ("" before).
  auto roadStep = [&]() -> std::string {
    if (!zoneEntered) return std::string();
    if (!mainWindow.shown) return "main sync";
    if (!campaign.done()) return campaign.StepName();
    if (opt.tour && !tour.done()) return tour.StepName();
    return "background update";
  };
  player->roadStep = roadStep;
  auto done = [&] {
    report();
    if (observer->quit || !player->failure().empty()) return true;
    // Every command exchanged, with its outcome (never a body or a secret).
    if (HttpBehaviour* http = HttpBehaviour::instance(); http && !exchangeNoticeSet) {
      exchangeNoticeSet = true;
      http->exchangeEnded = [&tour](const std::string& command, int32_t code) {
        if (code == 0) std::printf("command: %s -> ok\n", command.c_str());
        else std::printf("command: %s -> %d\n", command.c_str(), code);
        tour.Exchanged(command, code);
      };
    }
    // Each failed download of the update, as it is fetched again.
    if (ResourceUpdateManager* m = ResourceUpdateManager::instance(); m && !m->downloadFailed)
      m->downloadFailed = [](const std::string& failure) { std::printf("update: download failed: %s\n", failure.c_str()); };
    if (!sceneInit) return false;
    tutorial_player::Report();
    InitManager* boss = InitManager::instance();
    if (!boss || !boss->BInitOver() || !loggedIn || !zoneEntered) return false;
    if (!mainWindow.Run(UIController::instance(), wallStart)) return false;
    if (!campaign.Run()) return false;
    if (!campaign.failure().empty()) {
      player->GiveUp(campaign.failure());
      return true;
    }
    if (opt.tour && !tour.Run()) return false;
    if (!tour.failure().empty()) {
      player->GiveUp(tour.failure());
      return true;
    }
    // The main window has let a background update begin; the client stays until it ends.
    if (ResourceUpdateManager::instance()) {
      if (!backgroundNoted) {
        backgroundNoted = true;
        std::puts("background update: running while the game starts");
      }
      return false;
    }
    return true;
  };
  bool finished = false;
  for (int i = 0; i < opt.frames && !(finished = done()); ++i) {
    if (auto alert = alerts.Opened()) {
      observer->lastSeen = *alert;
      if (opt.tour && tour.AsksForDialog())
        player->ConfirmAsked(*alert);
      else
        player->Alert(*alert);
    }
    player->Next();
    if (opt.unthrottled) AwaitWorkInFlight();
    engine.driver().Step();
  }
  if (!finished) finished = done();
  const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  if (backgroundNoted && sceneInit) std::puts("background update: finished");
  if (finished && loggedIn) std::puts("main road: logged in");
  if (finished && zoneEntered) std::puts("main road: zone entered");
  plat::PrefStore::Default().Save();
  if (sceneInit)
    std::printf("cold start: scene initialisation at frame %lld after %.1f ms; main window at frame %lld after %.1f ms; "
                "%lld frames, %.1f ms in all; peak resident memory %.1f MiB\n",
                static_cast<long long>(sceneInitFrame), sceneInitMs, static_cast<long long>(mainWindow.frame), mainWindow.ms,
                static_cast<long long>(clock.frameCount()), wallMs, PeakResidentMiB());
  // Slept to the game's frame rate: nothing when unthrottled.
  std::printf("frame pacing: %s; %lld frames throttled, %.1f ms slept\n",
              opt.unthrottled ? "unthrottled" : "to the game's frame rate",
              static_cast<long long>(clock.throttledFrames()), clock.throttleSleptSeconds() * 1000.0);
  // The step reached: the road's after the zone entry, the login window's before it, else the
  // boot chain's state.
  auto stepReached = [&] {
    std::string at = roadStep();
    if (at.empty() && loggedIn) at = "zone choice";
    if (at.empty() && InitManager::instance() && InitManager::instance()->BInitOver()) at = "login";
    if (at.empty()) at = std::string("start-up (state: ") + BootStateName(stateBeforeQuit) + ")";
    return at;
  };
  // What failed, on the last line.
  if (!player->failure().empty()) {
    std::printf("nimbly-client: %s\n", player->failure().c_str());
    exitCode = 4;
  } else if (exitCode == 1) {
    // The player quit: at the step reached, after what was shown last.
    const std::string& seen = observer->lastSeen;
    std::printf("nimbly-client: the %s failed: %s\n", stepReached().c_str(),
                seen.empty() ? "the application quit" : seen.c_str());
  } else if (!finished) {
    std::string at = stepReached();
    if (ResourceUpdateManager* m = ResourceUpdateManager::instance(); m && m->failingDownload)
      at += "; the download of " + *m->failingDownload + " kept failing";
    std::printf("nimbly-client: the run did not finish within %d frames, at the %s\n", opt.frames, at.c_str());
    exitCode = 3;
  }
  startNimblyUIManager::ResetSeams();
  engine.DestroyAll();
  return exitCode;
}
