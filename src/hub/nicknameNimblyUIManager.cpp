/*
 * Takes a new character from opening the name window to entering the game. Opening sends
 * "EnterCreateRole", then loads the name parts and fills the field with a random name. Confirming
 * checks the typed name, sends it, and on success closes the window and resets the main window for
 * the zone. Replies can arrive after the window is gone, so the callbacks hold a LiveRef and carry
 * copies of what they still need. The name parts, the warning and the seams are static or
 * self-contained, so that other name windows can use them too.
 */
#include "hub/nicknameNimblyUIManager.h"

#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "hub/changenameNimblyUIManager.h"
#include "hub/chooseheadNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "login/NimblyLoginWrapper.h"
#include "login/ZoneRules.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/assets/Asset.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Login.h"
#include "resources/ObjectCache.h"
#include "ui/UIController.h"

namespace {

// A window parameter that is a text; none otherwise.
std::optional<std::string> TextAt(const UIManager::Pars& pars, size_t i) {
  // A missing list, a short list and a parameter of another type all give nullopt, so callers need
  // no check of their own.
  if (!pars || pars->size() <= i || !(*pars)[i].IsText()) return std::nullopt;
  return (*pars)[i].AsText();
}

// "EnterCreateRole": enciphered both ways, no loading indicator, no retry.
const RequestOptions kEnterCreateRole{.er = true, .dr = true, .showLoading = false, .retry = false, .includeOther = false};

}  // namespace

// ---- name parts ----

void NimblyNameParts::Load(plat::Component& owner, const std::string& group, std::function<void()> done) {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) {
    Read();
    if (done) done();
    return;
  }
  // The parts are a member of the owner, so the owner's LiveRef also tells whether `this` is still
  // valid when the assets arrive.
  plat::LiveRef<plat::Component> alive(&owner);
  auto finished = std::make_shared<std::function<void()>>(std::move(done));
  cache->CacheAssets(false, group, nullptr, [this, alive, finished] {
    if (!alive) return;
    Read();
    if (*finished) (*finished)();
  }, {kName1, kName2, kName1Audit});
}

void NimblyNameParts::Read() {
  // Clearing first means that a missing cache or asset leaves an empty list, not the lines of an
  // earlier load.
  lineArray1.clear();
  lineArray2.clear();
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  if (auto a = cache->SharedTextAsset(kName1)) lineArray1 = NimblyNameRule::SplitLines(a->text());
  // The second list is filled from a non-empty text only; otherwise it stays empty and Random gets
  // the first list alone to work with.
  if (auto b = cache->SharedTextAsset(kName2); b && !b->text().empty())
    lineArray2 = NimblyNameRule::SplitLines(b->text());
}

std::string NimblyNameParts::Random() const {
  // The seam is read at each call, so a source set or reset later counts from the next name on.
  const auto& random = nicknameNimblyUIManager::seams().random;
  return NimblyNameRule::RandomName(lineArray1, lineArray2, random ? random : NimblyNameRule::EngineRandom());
}

void NimblyNameParts::Warn(const std::string& key) {
  // The key goes through Localised, so callers pass warning keys, server error texts and numeric
  // codes as text alike. Without a showWarning hook nothing is shown.
  if (SysDelegate::showWarning)
    SysDelegate::showWarning(
        SysDelegate::Localised("tip"), SysDelegate::Localised(key), SysDelegate::Localised("sure"), [] {}, false);
}

// ---- the nickname window ----

nicknameNimblyUIManager::Seams& nicknameNimblyUIManager::seams() {
  // One instance is shared by all windows, and ResetSeams empties it in place, so references to it
  // stay valid.
  static Seams s;
  return s;
}

void nicknameNimblyUIManager::RegisterWindowTypes() {
  plat::TypeRegistry& types = plat::TypeRegistry::Instance();
  types.Register<nicknameNimblyUIManager>("nicknameNimblyUIManager");
  types.Register<changenameNimblyUIManager>("changenameNimblyUIManager");
  types.Register<chooseheadNimblyUIManager>("chooseheadNimblyUIManager");
}

void nicknameNimblyUIManager::NimblyInitOther() {
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  label = lists ? lists->At<plat::ui::Label>("labels", 0) : nullptr;
  input = lists ? lists->At<plat::ui::InputField>("inputs", 0) : nullptr;
  // Without a listed input field, the one on the label's parent object is taken. If that is
  // missing too, the label alone carries the name.
  if (!input.get() && label.get())
    if (plat::SceneObject* up = label.get()->sceneObject()->parent()) input = up->GetComponent<plat::ui::InputField>();
}

void nicknameNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  zone = TextAt(pars, 0);
  channel = TextAt(pars, 1);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<nicknameNimblyUIManager> self(this);
  // Whatever "EnterCreateRole" answers, the names load and the opening completes: a failure is
  // shown and the player may still try a name.
  auto showNames = [self, done] {
    if (!self) {
      (*done)();
      return;
    }
    self->parts.Load(*self, kWindow, [self, done] {
      if (self) self->ShowName(self->parts.Random());
      (*done)();
    });
  };
  HttpBehaviour* http = HttpBehaviour::instance();
  if (!http) {
    NimblyNameParts::Warn(std::to_string(HttpBehaviour::kNetworkFailure));
    showNames();
    return;
  }
  // A zone or channel that was not passed is sent as an empty string.
  auto req = std::make_shared<NimblyEnterCreateRoleReq>();
  req->zone = zone.value_or(std::string());
  req->channel = channel.value_or(std::string());
  http->Request<NimblyEnterCreateRoleReq, NimblyEnterCreateRoleResp>(
      login_commands::kEnterCreateRole, std::move(req),
      [self, showNames](const std::optional<std::string>& error, std::shared_ptr<NimblyEnterCreateRoleResp>) {
        // An empty error text counts as success, here and in AfterNickName.
        if (error && !error->empty()) {
          if (NimblyHttpWrapper* holder = NimblyHttpWrapper::instance()) holder->NimblyShowError(*error, nullptr, false);
          else NimblyNameParts::Warn(*error);
        } else if (self) {
          self->roleEntered = true;
        }
        // Runs after success and failure alike; it must come last so that the name parts load only
        // once the role request has been answered.
        showNames();
      },
      kEnterCreateRole);
}

std::string nicknameNimblyUIManager::Name() const {
  // The field wins over the label, and ShowName picks in the same order, so a name that was shown
  // is the name read back.
  if (plat::ui::InputField* f = input.get()) return f->value();
  if (plat::ui::Label* l = label.get()) return l->text();
  return std::string();
}

void nicknameNimblyUIManager::ShowName(const std::string& name) {
  if (plat::ui::InputField* f = input.get()) f->SetValue(name);
  else if (plat::ui::Label* l = label.get()) l->SetText(name);
}

void nicknameNimblyUIManager::OnRandomNickNameNimblyClick(plat::SceneObject*) { ShowName(parts.Random()); }

void nicknameNimblyUIManager::OnConfirmNickNameNimblyClick(plat::SceneObject*) {
  // A second click while a request is in flight is ignored; AfterNickName opens the way again.
  if (sending) return;
  const std::string typed = Name();
  if (auto refusal = NimblyNameRule::Refusal(typed, seams().isValid)) {
    NimblyNameParts::Warn(*refusal);
    return;
  }
  // The rule judges the text as typed, while the request and the SDK get the ValidUtf8 form of it.
  const std::string name = NimblyNameRule::ValidUtf8(typed);
  // Set before the call, so that a reply delivered during the call itself would still leave the
  // flag cleared.
  sending = true;
  plat::LiveRef<nicknameNimblyUIManager> self(this);
  NimblyLoginWrapper::NimblySetNickName(
      name, [self, name](const std::optional<std::string>& error, std::shared_ptr<NimblySetNicknameResponse> reply) {
        if (self) self->AfterNickName(name, error, std::move(reply));
      });
}

void nicknameNimblyUIManager::AfterNickName(const std::string& name, const std::optional<std::string>& error,
                                            std::shared_ptr<NimblySetNicknameResponse> reply) {
  // Cleared before any check, so each early return below leaves the player free to try another
  // name.
  sending = false;
  if (error && !error->empty()) {
    NimblyNameParts::Warn(*error);
    return;
  }
  if (!reply) {
    NimblyNameParts::Warn(std::to_string(HttpBehaviour::kBadReply));
    return;
  }
  if (reply->nicknameUsed) {
    NimblyNameParts::Warn("warning_nick_name_is_used");
    return;
  }
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (holder) holder->RegTime = reply->regTime;
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) {
    const std::string serverId = holder ? holder->NimblyserverDbName : zone.value_or(std::string());
    const std::string serverName = holder ? holder->NimblyserverName : std::string();
    sdk->createRole(serverId, serverName, sdk->playerId, name);
  }
  // The zone is copied because the continuations below may run after the window and its fields are
  // gone.
  const std::string zoneId = zone.value_or(std::string());
  plat::LiveRef<nicknameNimblyUIManager> self(this);
  // Closes the window and then runs the next step; if the window is already gone, the step runs at
  // once, so it is not lost.
  auto back = [self](std::function<void()> then) {
    if (self) self->NimblyReturnBack(self->sceneObject(), std::move(then));
    else then();
  };
  if (auto check = seams().checkGuide) {
    // The first callback enters the game, the second announces a zone reset instead; both leave
    // the window first. Without a check the game is entered directly.
    check([back, zoneId] { back([zoneId] { EnterGame(zoneId); }); },
          [back] {
            back([] {
              if (auto* bus = MsgCenter::instance()) bus->Broadcast(NimblyWorkMsg::Notify_ResetZone, plat::Value());
            });
          });
    return;
  }
  back([zoneId] { EnterGame(zoneId); });
}

void nicknameNimblyUIManager::EnterGame(const std::string& zone) {
  UIController* c = UIController::instance();
  if (!c) return;
  // A review zone gets its own main window and must be tested before the normal reset. Without a
  // controller neither happens.
  if (NimblyIsReviewZone(zone)) return NimblyResetToReviewMain();
  c->ResetMain("ui_win_main", false, nullptr);
}

const UIHandlers& nicknameNimblyUIManager::Handlers() const {
  using W = nicknameNimblyUIManager;
  // Built once at the first call, on top of the base window's handlers.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnRandomNickNameNimblyClick)
                                      .NIMBLY_ON(W, OnConfirmNickNameNimblyClick);
  return table;
}
