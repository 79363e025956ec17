/*
 * Drives start-up as a chain of steps, each begun by the end of the one before. SetUp prepares the
 * shared objects and starts unpacking; its callback loads the configuration, which leads to the
 * bridge and HTTP set-up, the handshake, the update check and the coroutine that ends in the login
 * window state. Failures go out as tips on the message bus, whose answer either repeats the
 * handshake or quits. Callbacks that continue the chain hold a live reference to the manager and
 * do nothing once it is gone. The replaceable hooks in steps() are read at the moment they are
 * needed.
 */
#include "boot/InitManager.h"

#include <algorithm>
#include <charconv>

#include "boot/BootResources.h"
#include "boot/BootSdkBridge.h"
#include "boot/ResourceUpdateCheck.h"
#include "boot/UpTips.h"
#include "core/Format.h"
#include "core/LocalPrefs.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/ResourceSettings.h"
#include "core/SysDelegate.h"
#include "net/HttpBehaviour.h"
#include "net/WWWAdapter.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/ZipArchive.h"
#include "records/Session.h"
#include "core/CodeHelper.h"
#include "resources/Localization.h"
#include "resources/NimblyLocalizationWrapper.h"
#include "resources/ObjectCache.h"
#include "resources/AtlasManager.h"
#include "resources/LocalVerison.h"
#include "resources/ResourceManager.h"
#include "resources/ResManager.h"
#include "resources/ResourceUpdateManager.h"

namespace {

constexpr size_t kLongErrorText = 200;

// Whether the text reads as a 32-bit integer.
bool IsInt32(const std::string& s) {
  int32_t v = 0;
  const char* b = s.data();
  const char* e = s.data() + s.size();
  // from_chars takes a minus but no plus, so a leading plus is skipped by hand. The end check
  // refuses trailing characters: "+12" passes, "12a" does not, and a number beyond 32 bits gives
  // an error code.
  if (b != e && *b == '+') ++b;
  auto r = std::from_chars(b, e, v);
  return !s.empty() && r.ec == std::errc() && r.ptr == e;
}

// The length of a UTF-8 text in UTF-16 code units, the unit in which text lengths are counted.
size_t Utf16Length(const std::string& s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length; a byte that fits no pattern counts as one unit, so the loop
    // moves on even over malformed text.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // A four-byte character takes a surrogate pair: "a" plus one four-byte emoji is 5 bytes and 3
    // units.
    n += len == 4 ? 2 : 1;
    i += len;
  }
  return n;
}

}  // namespace

// One set for the whole process, built on the first call; hooks have to be filled before the step
// that reads them.
InitManager::Steps& InitManager::steps() {
  static Steps s;
  return s;
}

void InitManager::ResetSteps() { steps() = Steps{}; }

const char* BootStateName(BootState s) {
  switch (s) {
    case BootState::NotStarted: return "";
    case BootState::Extracting: return "extracting";
    case BootState::LoadingConfiguration: return "loading configuration";
    case BootState::StoppedNoLoginUrl: return "stopped: the configuration has no LoginURL";
    case BootState::Handshake: return "handshake";
    case BootState::UpdateCheck: return "update check";
    case BootState::Quit: return "quit";
    case BootState::StartGameSequence: return "start-game sequence";
    case BootState::SceneInitialisation: return "scene initialisation";
    case BootState::WaitingForLoginWindow: return "waiting for the login window";
  }
  return "";
}

void InitManager::SetState(BootState s) {
  state_ = s;
  plat::EngineLog::Info(std::string("start-up: ") + BootStateName(state_));
}

void InitManager::SetUp() {
  plat::ZipArchive::SetDefaultCodePage(plat::ZipArchive::kCodePageUtf8);
  plat::Clock& clock = plat::Engine::Current().clock();
  clock.SetTargetFrameRate(30);
  clock.SetVSyncCount(0);
  _instance = this;
  sceneObject()->KeepAcrossScenes();
  screen.orientation = Orientation::LandscapeLeft;
  // the screen-fitting figures live on this object (ScaleManager of the window framework)
  auto* scale = plat::SceneObject::Create("ScaleManager");
  scale->KeepAcrossScenes();
  // The bus first, as the update window subscribes to it when it is enabled
  if (!sceneObject()->GetComponent<MsgCenter>()) sceneObject()->AddComponent<MsgCenter>();
  if (plat::SceneObject* holder = plat::Engine::Current().scene().FindObject("UpObj"))
    if (holder->childCount() > 0) holder->GetChild(0)->SetActive(true);
  auto* sdk = plat::SceneObject::Create(SdkBridge::kObjectName);
  if (steps().addSdkBridge) steps().addSdkBridge(sdk);
  // The hook may already have attached a bridge of its own; looking it up by the base type finds
  // it and avoids a second one.
  SdkBridge* bridge = sdk->GetComponent<SdkBridge>();
  if (!bridge) bridge = sdk->AddComponent<BootSdkBridge>();
  bridge->SetDeviceUniqueIdentifier(steps().deviceUniqueIdentifier);
  // The transport's failure dialogs translate their texts through the localisation slot. The
  // client's start-up wiring has bound it before the chain starts; a boot chain run without that
  // wiring binds the same lookup here, before its first exchange can fail.
  if (!SysDelegate::getLocalStr)
    SysDelegate::getLocalStr = [](const std::string& key) { return NimblyLocalizationWrapper::getLocalStr(key); };
  // Comes last because it starts the chain, which relies on the bus, the bridge and the text
  // lookup set up above.
  CheckLocal();
}

void InitManager::FirstFrame() {
  screen.autorotateToPortrait = false;
  screen.autorotateToPortraitUpsideDown = false;
  screen.autorotateToLandscapeLeft = true;
  screen.autorotateToLandscapeRight = true;
  screen.sleepTimeout = -1;
}

void InitManager::OnDestroy() {
  // A newer manager may have taken the slot in SetUp, and destroying this one must not clear that
  // entry.
  if (_instance.get() == this) _instance = nullptr;
}

void InitManager::CheckLocal() {
  SetState(BootState::Extracting);
  auto* obj = plat::SceneObject::Create(ResourceUpdateManager::kObjectName);
  auto* m = obj->AddComponent<ResourceUpdateManager>();
  obj->AddComponent<ResourceUpdateCheck>();
  std::string why;
  if (auto text = BootResources::LoadText(ResourceSettings::HINTINFO_NAME, &why)) {
    // With exceptions off, malformed text gives a discarded value that is no object, so it ends in
    // the log line below and unpacking still goes on.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_object() && j.contains("version") && j["version"].is_string())
      m->localVersionInfos.version = j["version"].get<std::string>();
    else
      plat::EngineLog::Error(std::string(ResourceSettings::HINTINFO_NAME) + " has no version text");
  } else {
    plat::EngineLog::Error(why);
  }
  // Set before the routine starts. The bridge is looked up when the hook runs, so nothing here
  // keeps a pointer to it.
  m->sdkInit = [] {
    if (SdkBridge* b = SdkBridge::Find()) b->SDKInit();
  };
  plat::LiveRef<InitManager> self(this);
  m->StartRoutine("checkLocalResourcesUnZip", m->checkLocalResourcesUnZip([self] {
    if (auto* me = self.get()) me->MustInit();
  }));
}

void InitManager::MustInit() {
  SetState(BootState::LoadingConfiguration);
  plat::SceneObject::Create("ResManager")->AddComponent<ResManager>();
  plat::SceneObject::Create("ObjectCache")->AddComponent<ObjectCache>();
  auto* conf = plat::SceneObject::Create("ResourceManager")->AddComponent<ResourceManager>();
  plat::LiveRef<InitManager> self(this);
  auto next = [self] {
    if (auto* me = self.get()) me->InitSDK();
  };
  // A configuration that cannot be read goes on all the same: the missing address stops the
  // chain with a tip at the next step.
  StartRoutine("LoadLocalConf", conf->LoadLocalConf(next, [next](const std::string&) { next(); }));
}

// No value comes back for a missing reader, a missing key or a null. An empty text does come back
// as a value, so InitSDK tests for it separately.
std::optional<std::string> InitManager::ConfigText(const std::string& key) {
  ResourceManager* conf = ResourceManager::instance();
  if (!conf) return std::nullopt;
  auto v = conf->ConfigValue(key);
  if (!v || v->IsNull()) return std::nullopt;
  return v->ToDisplayString();
}

void InitManager::InitSDK() {
  SdkBridge* sdk = SdkBridge::Find();
  const ConfigLookup config = [](const std::string& key) { return ConfigText(key); };
  if (sdk) {
    // The bridge is given its configuration before the hooks are bound; zoneTag and Platform are
    // read from it further down, after both.
    sdk->InitInfo(config);
    sdk->setConfig(config);
    sdk->BindSysDelegate();
    Localization::isTest = [] {
      SdkBridge* b = SdkBridge::Find();
      return b && b->IsTest();
    };
  }
  auto* http = sceneObject()->GetComponent<HttpBehaviour>();
  if (!http) http = sceneObject()->AddComponent<HttpBehaviour>();
  if (sdk) {
    http->zoneTag = sdk->zoneTag();
    http->platform = plat::ToLowerAscii(sdk->Platform());
  }
  http->deviceUniqueIdentifier = steps().deviceUniqueIdentifier;
  // Every request carries the remembered client version. The first request creates the local
  // version record, which compares the packaged version with the remembered one and stores it.
  http->localVersion = [] {
    LocalVerison::Init();
    const Version v = LocalVerison::LocalVersion();
    return HttpBehaviour::VersionTriple{v.mainVersion, v.subVersion, v.macroVersion};
  };
  auto login = config("LoginURL");
  if (!login || login->empty()) {
    // Start-up cannot reach any server: say so, and let either button end the application.
    SetState(BootState::StoppedNoLoginUrl);
    auto tip = std::make_shared<UpTips>();
    tip->tipsType = 100;
    tip->sysTips = "localconfig: LoginURL is missing";
    plat::LiveRef<InitManager> self(this);
    tip->onFinished = [self](bool) {
      if (auto* me = self.get()) me->Quit();
    };
    if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_UpTips, plat::Value(std::move(tip)));
    return;
  }
  http->serverURL = *login;
  // "timeout" is required: missing or no whole number, the configuration's reader logs the key;
  // in every such case the time-out keeps its default, and the log says so.
  std::optional<int32_t> seconds = ResourceManager::instance() ? ResourceManager::instance()->ConfigInt("timeout")
                                                                : std::nullopt;
  // A configured 15 becomes the time-out; 0 and negative numbers are refused here and appear in
  // the log with their value.
  if (seconds && *seconds > 0) {
    HttpBehaviour::SetTimeOut(*seconds);
  } else {
    plat::EngineLog::Error(StringFormatArgs("localconfig: \"timeout\" is {0}; the request time-out stays at {1} s",
                                            seconds ? std::to_string(*seconds) : std::string("missing or no whole number"),
                                            HttpBehaviour::TIME_OUT_SEC));
  }
  StartUpData();
}

void InitManager::StartUpData() {
  Client::Library::WWWAdapter::Install();
  // Every exchange of the process goes through the engine's client: the update's downloads too.
  if (auto* m = ResourceUpdateManager::instance()) m->SetHttpClient(&Client::Library::WWWAdapter::Client());
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_ShowCheckUp, plat::Value());
  Handshake();
}

void InitManager::Handshake() {
  SetState(BootState::Handshake);
  auto* http = HttpBehaviour::instance();
  // Without the component the failure code is passed as text to CheckUp, so this case ends like a
  // failed exchange.
  if (!http) {
    CheckUp(std::to_string(HttpBehaviour::kNetworkFailure), nullptr);
    return;
  }
  plat::LiveRef<InitManager> self(this);
  http->ConnectServer(
      [self](const std::optional<std::string>& err, std::shared_ptr<::ConnectServer> resp) {
        if (auto* me = self.get()) me->CheckUp(err, std::move(resp));
      },
      false);
}

void InitManager::CheckUp(const std::optional<std::string>& httpErr, std::shared_ptr<ConnectServer> response) {
  if (httpErr && !httpErr->empty()) {
    plat::EngineLog::Error("the handshake failed: " + *httpErr);
    // "503" is taken as a code and gives tip type 3 with no text. Other errors give type 100, with
    // their text up to 200 UTF-16 units; at 201 the text is left out of the tip, though the log
    // above has it.
    if (IsInt32(*httpErr)) ShowFailure(3, std::string());
    else if (Utf16Length(*httpErr) > kLongErrorText) ShowFailure(100, std::string());
    else ShowFailure(100, *httpErr);
    return;
  }
  // A success without a response is read as a record of default values, so the fields below can be
  // used without null tests.
  if (!response) response = std::make_shared<ConnectServer>();
  if (SdkBridge* sdk = SdkBridge::Find()) {
    sdk->setMode(response->isTest);
    sdk->SetHandshakeFlags(response->hideChannel, response->hasPrologue);
  }
  // A language already stored wins over the server's default, so this write happens when none is
  // remembered; "zhhans" is the last resort.
  if (LocalPrefs::GetString("LocalLanguage").empty())
    LocalPrefs::SetString("LocalLanguage", response->defaultLanguage.empty() ? std::string("zhhans")
                                                                              : response->defaultLanguage);
  submitTag = response->submitTag;
  if (submitTag != 0) {
    plat::EngineLog::Info("start-up: review mode, no update check");
    StartGame(true);
    return;
  }
  // Without a checker the chain goes on as if the check had succeeded.
  auto* check = ResourceUpdateCheck::instance();
  if (!check) {
    StartGame(true);
    return;
  }
  SetState(BootState::UpdateCheck);
  plat::LiveRef<InitManager> self(this);
  check->checkUpdateResources([self](bool ok) {
    if (auto* me = self.get()) me->StartGame(ok);
  });
}

// Serves both the handshake and the update check. A retry re-enters at Handshake, so after a
// failed update check the server is asked again and its flags are applied anew, while unpacking
// and configuration loading are not repeated.
void InitManager::ShowFailure(int32_t tipsType, std::string sysTips) {
  auto tip = std::make_shared<UpTips>();
  tip->tipsType = tipsType;
  tip->sysTips = std::move(sysTips);
  plat::LiveRef<InitManager> self(this);
  tip->onFinished = [self](bool retry) {
    InitManager* me = self.get();
    if (!me) return;
    if (retry) me->Handshake();
    else me->Quit();
  };
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_UpTips, plat::Value(std::move(tip)));
}

void InitManager::Quit() {
  SetState(BootState::Quit);
  if (steps().quit) steps().quit();
}

void InitManager::StartGame(bool CheckSuccess) {
  if (!CheckSuccess) {
    ShowFailure(3, std::string());
    return;
  }
  SetState(BootState::StartGameSequence);
  StartRoutine("StartGameInit", StartGameInit());
}

// Drops the loaded configuration together with two cache groups; StartGameInit relies on this so
// that its later load does not meet older entries.
void InitManager::ClearOldLocalconfig() {
  if (auto* conf = ResourceManager::instance()) conf->ClearLocalconfig();
  if (auto* cache = ObjectCache::instance()) {
    cache->ClearGroup("LocalConf", true);
    cache->ClearGroup("GlobalRes", true);
  }
}

plat::Routine InitManager::StartGameInit() {
  plat::LiveRef<InitManager> self(this);
  ClearOldLocalconfig();
  // one frame between dropping the configuration and reading it again from the updated files
  co_yield plat::NextFrame();
  if (auto* res = ResManager::instance()) co_yield res->Init();
  // The manager may be destroyed during a wait, and steps that touch sceneObject() follow, so the
  // reference is tested after the yield before going on.
  if (!self) co_return;
  // "AppData" (the script data store) comes last, kept across scenes like the others.
  for (const char* name : {"LuaHelper", "ProtoManager", "atlasManager", "codeHelper", "AppData"}) {
    auto* obj = plat::SceneObject::Create(name);
    obj->KeepAcrossScenes();
    // Two names get their component here; LuaHelper, ProtoManager and AppData go to the addService
    // hook and stay bare objects when it is unset.
    if (std::string(name) == "codeHelper") obj->AddComponent<CodeHelper>();
    else if (std::string(name) == "atlasManager") obj->AddComponent<AtlasManager>();
    else if (steps().addService) steps().addService(name, obj);
  }
  if (auto* conf = ResourceManager::instance()) co_yield conf->LoadLocalResource();
  if (!self) co_return;
  SetState(BootState::SceneInitialisation);
  if (steps().initScene) steps().initScene(sceneObject());
  else plat::EngineLog::Warning("start-up has no scene initialisation");
  if (steps().initLanguage) steps().initLanguage();
  else if (auto* lang = Localization::instance()) lang->InitLanguage();
  SetState(BootState::WaitingForLoginWindow);
}

// With a hook set, binitover is still false when the hook is called and this method does not raise
// it; without one it turns true at once.
void InitManager::afterUpdate() {
  binitover = false;
  if (steps().afterUpdate) steps().afterUpdate(sceneObject());
  else binitover = true;
}

void InitManager::ClearStatus() {
  if (steps().clearStatus) steps().clearStatus(sceneObject());
}
