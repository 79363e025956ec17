/*
 * Opens the window in stages: the server's list is requested, the assets of the offered generals
 * are collected and cached, and only then are models, titles and scene placed. One completion
 * callback travels through all the stages, so a failed request or a window that has gone still
 * ends the opening. Position i means the same general in `wujiangs`, `models` and
 * `chooseWuJiangs`, and `chooseIndex` points into that order. A confirmation sends the chosen
 * general's name; its reply callback and a watching routine share the flag `confirming`, which
 * blocks a second send until either of them clears it.
 */
#include "login/ChooseFirstWujiang.h"

#include "core/Debuger.h"
#include "core/FXManager.h"
#include "core/LightmapWrapper.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SysDelegate.h"
#include "login/prologueNimblyUIManager.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/LightmapInfo.h"
#include "records/Login.h"
#include "records/SessionCore.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "ui/ModelWrapper.h"
#include "ui/NimblyUI3DHelper.h"

namespace {

// The login flow's direct requests: enciphered both ways, loading mask and retry.
const RequestOptions kDirect{.er = true, .dr = true, .showLoading = true, .retry = true, .includeOther = false};

// Falls back to an empty text when the table is not there or gives no value, so callers use the
// result without a check.
std::string ActorCell(const std::string& general, const char* column) {
  auto table = ResTableContainer::GetTable("actor");
  if (!table) return std::string();
  return table->Get(general, column).value_or(std::string());
}

}  // namespace

void ChooseFirstWujiang::NimblyInitOther() {
  // Emptied first, so that a repeated init does not append a second set of slots behind the first.
  chooseWuJiangs.clear();
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  for (int32_t i = 0; i < kSlots; ++i) {
    plat::SceneObject* slot = lists ? lists->ObjectAt("objects", static_cast<size_t>(i)) : nullptr;
    if (!slot) {
      // An empty entry keeps the positions aligned: if object 1 is missing, object 2 must still
      // land at index 2, because Choose and DoInitShow address slots by index.
      chooseWuJiangs.emplace_back(nullptr);
      continue;
    }
    auto* c = slot->GetComponent<NimblyChooseFirstWujiangContent>();
    // A content component already on the slot is reused; adding blindly would stack a second one
    // on a repeated init.
    if (!c) c = slot->AddComponent<NimblyChooseFirstWujiangContent>();
    if (plat::SceneObject* n = slot->Find("name")) c->name = n->GetComponent<plat::ui::Label>();
    c->choose = slot->Find("choose");
    chooseWuJiangs.emplace_back(c);
  }
}

void ChooseFirstWujiang::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  // Shared, because the callback is needed in the reply handler, in AfterList and in the caching
  // step, and whichever of them ends the opening calls it.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  HttpBehaviour* http = HttpBehaviour::instance();
  // Without a transport the same failure path is taken as for a failed reply, so the error is
  // shown and the completion still runs.
  if (!http) return AfterList(std::to_string(HttpBehaviour::kNetworkFailure), nullptr, done);
  auto req = std::make_shared<ServerAccept>();
  req->accStr = login_commands::kFirstWujiangList;
  plat::LiveRef<ChooseFirstWujiang> self(this);
  http->Request<ServerAccept, FirstWuJiangList>(
      login_commands::kFirstWujiangList, std::move(req),
      [self, done](const std::optional<std::string>& error, std::shared_ptr<FirstWuJiangList> reply) {
        // The window may be gone when the reply comes; the opening is then completed without
        // touching it.
        if (self) self->AfterList(error, std::move(reply), done);
        else (*done)();
      },
      kDirect);
}

void ChooseFirstWujiang::AfterList(const std::optional<std::string>& error, std::shared_ptr<FirstWuJiangList> reply,
                                   std::shared_ptr<InitShowDone> done) {
  // A failed list is shown and the opening completes: the window stays usable (a confirmation
  // without a general is refused).
  if ((error && !error->empty()) || !reply) {
    // An empty error text counts as no error. A missing reply without an error is therefore
    // reported as kBadReply, while a given error text is passed on as it is.
    const std::string code = error && !error->empty() ? *error : std::to_string(HttpBehaviour::kBadReply);
    Debuger::Log("getPlayerFirstWujiangList failed: " + code, LogLevel::Error);
    if (NimblyHttpWrapper* holder = NimblyHttpWrapper::instance()) holder->NimblyShowError(code, nullptr, false);
    else if (SysDelegate::showWarning)
      SysDelegate::showWarning(
          SysDelegate::Localised("error"), SysDelegate::Localised(code), SysDelegate::Localised("sure"), [] {}, false);
    (*done)();
    return;
  }
  // Null entries are dropped here, which lets the later code dereference each general unchecked.
  // The rest close up: from A, null, B the general B gets slot 1, not 2.
  wujiangs.clear();
  for (const auto& w : reply->wujiangs)
    if (w) wujiangs.push_back(w);
  nickName = reply->nickName;
  std::vector<std::string> list;
  CheckAssets(list);
  plat::LiveRef<ChooseFirstWujiang> self(this);
  // Runs once the assets are cached, or directly when there is no cache or nothing to load. It
  // holds the window weakly but the completion strongly, so `done` is called in either case.
  auto placed = [self, done] {
    if (self) {
      self->DoInitShow();
      self->LoadScene();
    }
    (*done)();
  };
  ObjectCache* cache = ObjectCache::instance();
  if (!cache || list.empty()) return placed();
  cache->CacheAssets(false, kGroup, nullptr, placed, std::move(list));
}

// Collects what DoInitShow and LoadScene will need, so the two must stay in step: a model, clip or
// scene used there belongs in this list too. The assist weapon is listed only for hand type 2.
void ChooseFirstWujiang::CheckAssets(std::vector<std::string>& list) const {
  NimblyUI3DHelper* helper = NimblyUI3DHelper::instance();
  for (const auto& w : wujiangs) {
    ModelWrapper::PrepareResOfModel(w->name, list, false, false);
    ModelWrapper::PrepareResOfEquip(w->weaponName, list);
    if (w->weaponHandType == 2) ModelWrapper::PrepareResOfEquip(w->assistWeaponName, list);
    if (helper) helper->AniAsset(w->name, {"stand"}, list);
  }
  NimblyAssetHelper::NimblyAddScene(list, SceneName, LightmapTime::Day);
}

void ChooseFirstWujiang::DoInitShow() {
  // Sized before the first load, because the load callbacks write by index and may not append; a
  // model that has not arrived leaves its entry empty.
  models.assign(wujiangs.size(), plat::LiveRef<plat::SceneObject>());
  NimblyUI3DHelper* helper = NimblyUI3DHelper::instance();
  plat::LiveRef<ChooseFirstWujiang> self(this);
  for (size_t i = 0; i < wujiangs.size(); ++i) {
    const auto& w = wujiangs[i];
    const int32_t slot = static_cast<int32_t>(i);
    if (helper) {
      // By slot 0, 1, 2 the models stand at x = 1.8, 0 and -1.8 and are turned by -24, -12 and 0
      // degrees.
      helper->Load3DAniModel(w->name, w->weaponHandType, w->weaponName, w->assistWeaponName, "stand",
                             ModelPosition(slot), ModelRotation(slot), {1, 1, 1},
                             [self, i](plat::SceneObject* model) {
                               // The index is checked again because `models` may have been
                               // assigned anew, with another size, since this load began.
                               if (self && i < self->models.size()) self->models[i] = model;
                             },
                             false);
    }
    // The server's list may be longer than the slots; a general beyond them gets no title.
    if (i < chooseWuJiangs.size())
      if (NimblyChooseFirstWujiangContent* c = chooseWuJiangs[i].get()) {
        c->id = w->name;
        if (plat::ui::Label* l = c->name.get()) l->SetText(ActorCell(w->name, "title"));
      }
  }
}

void ChooseFirstWujiang::LoadScene() {
  if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance()) helper->Load3DSence(SceneName);
}

void ChooseFirstWujiang::NimblyDoShowUI() {
  // Preselects slot 1, whose model stands at x = 0. Each showing resets the choice to it, whatever
  // was picked before.
  Choose(1);
  UIManager::NimblyDoShowUI();
}

void ChooseFirstWujiang::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* loader = NimblyMainSceneLoader::instance()) loader->ShowScene(false);
  if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance())
    helper->ShowScene(SceneName, {0, 0, 0}, {0, 0, 0}, LightmapTime::Day);
}

void ChooseFirstWujiang::NimblyDoEnable() {
  // The battle camera is the battle director's (the prologue window's seam reaches it).
  if (auto close = prologueNimblyUIManager::seams().closeBattleCamera) close();
  // A camera still alive is kept, so enabling twice does not create two; NimblyDeActive destroys
  // it and the next enabling builds a new one.
  if (cfwCam.get()) return;
  plat::SceneObject* o = plat::SceneObject::Create(kCameraName);
  auto* cam = o->AddComponent<plat::Camera>();
  cam->clearFlags = plat::Camera::ClearFlags::Depth;
  cam->depth = 2;
  cam->cullingMask = plat::Layers::GetMask({"Default", "Body", "Weapon"});
  cam->fieldOfView = 30;
  cam->nearClipPlane = 0.01f;
  cam->farClipPlane = 300;
  cam->orthographic = false;
  // The generals stand at z = 0; the camera is placed 6.68 along z from them and turned nearly
  // half round.
  o->SetLocalPosition({-1, 1.1f, 6.68f});
  o->SetLocalEulerAngles({2.5f, 171.2f, 0});
  cfwCam = o;
}

void ChooseFirstWujiang::NimblyDeActive() {
  if (plat::SceneObject* cam = cfwCam.get()) plat::Destroy(cam);
  if (FXManager* fx = FXManager::instance()) fx->HaltAll();
  if (NimblyUI3DHelper* helper = NimblyUI3DHelper::instance()) helper->RecycleAll();
  LightmapWrapper::Clear();
}

// Sets each slot's mark on or off in one pass, so at most one stays lit. The index is stored even
// when its slot has no widgets; whether a general stands behind it is checked at confirmation.
void ChooseFirstWujiang::Choose(int32_t index) {
  chooseIndex = index;
  for (size_t i = 0; i < chooseWuJiangs.size(); ++i)
    if (NimblyChooseFirstWujiangContent* c = chooseWuJiangs[i].get())
      if (plat::SceneObject* mark = c->choose.get()) mark->SetActive(static_cast<int32_t>(i) == chooseIndex);
}

void ChooseFirstWujiang::OnConfirmNickNameNimblyClick(plat::SceneObject*) {
  // A slot without an offered general (a short list) counts as no choice.
  if (chooseIndex < 0 || chooseIndex > 2 || static_cast<size_t>(chooseIndex) >= wujiangs.size()) {
    if (SysDelegate::showWarning)
      SysDelegate::showWarning(
          "", SysDelegate::Localised("warning_choose_first_wujiang"), SysDelegate::Localised("sure"), [] {}, false);
    return;
  }
  if (confirming) return;
  HttpBehaviour* http = HttpBehaviour::instance();
  if (!http) return;
  // Copied by value: the reply handler needs the name that was sent, even if the choice or the
  // list changes meanwhile.
  const std::string general = wujiangs[static_cast<size_t>(chooseIndex)]->name;
  auto req = std::make_shared<ServerAccept2>();
  req->accStr1 = general;
  req->accStr2 = ActorCell(general, "headFullName");
  // Set before the request goes out. If the callback ran within Request, setting it afterwards
  // would overwrite the cleared flag.
  confirming = true;
  plat::LiveRef<ChooseFirstWujiang> self(this);
  http->Request<ServerAccept2, ServerAccept>(
      login_commands::kConfirmFirstWujiang, std::move(req),
      [self, general](const std::optional<std::string>& error, std::shared_ptr<ServerAccept> reply) {
        if (self) self->AfterConfirm(general, error, std::move(reply));
      },
      kDirect);
  // A watcher from an earlier confirmation may not have resumed since its answer came; it is
  // stopped so that only one watches the flag.
  StopRoutine("WaitConfirmEnd");
  StartRoutine("WaitConfirmEnd", WaitConfirmEnd());
}

plat::Routine ChooseFirstWujiang::WaitConfirmEnd() {
  // The reply callback ends the confirmation (AfterConfirm). An exchange can also end without one:
  // the transport ends an invalid session inside the main game scene silently and drops a request
  // sent while its retry dialog is open. The transport runs each exchange as a routine of its own,
  // so once it runs none and shows no retry dialog, no answer is to come.
  for (;;) {
    // Waits a frame before the first test, so the transport is not judged in the same step that
    // sent the request.
    co_yield plat::NextFrame();
    if (!confirming) co_return;
    HttpBehaviour* http = HttpBehaviour::instance();
    if (!http || (http->RunningRoutineCount() == 0 && !http->bRetrying)) {
      confirming = false;
      co_return;
    }
  }
}

void ChooseFirstWujiang::AfterConfirm(const std::string& general, const std::optional<std::string>& error,
                                      std::shared_ptr<ServerAccept> reply) {
  // Cleared before the reply is examined, so every failure below leaves the window open for
  // another press.
  confirming = false;
  if (error && !error->empty()) {
    Debuger::Log("confirmFirstWujiang failed: " + *error, LogLevel::Error);
    return;
  }
  // Only the exact text "1" counts as accepted; a missing reply is treated like a wrong one.
  if (!reply || reply->accStr != "1") {
    Debuger::Log("wrong response code", LogLevel::Error);
    return;
  }
  NimblyTransTo(sceneObject(), "ui_win_prologue", plat::ValueArray{plat::Value(nickName), plat::Value(general)}, true,
                nullptr);
}

const UIHandlers& ChooseFirstWujiang::Handlers() const {
  using W = ChooseFirstWujiang;
  // Built once, on the first call, on top of the base class's handlers; a new click method must be
  // added to this chain to be in the table.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, Onwujiang1NimblyClick)
                                      .NIMBLY_ON(W, Onwujiang2NimblyClick)
                                      .NIMBLY_ON(W, Onwujiang3NimblyClick)
                                      .NIMBLY_ON(W, OnConfirmNickNameNimblyClick);
  return table;
}
