/*
 * Takes typed text from the player for a password change, a gift code or a feedback message,
 * checks it locally, sends it to the server and reports the outcome. The password and feedback
 * windows find their widgets by position in the layout's lists and receive clicks through
 * name-keyed handler tables. The gift-code panel is instead attached to an object by a static call
 * and wires its own button. Replies arrive later, so their callbacks hold live references and drop
 * the work when the window or panel is gone. The types are registered by name at the end.
 */
#include "hub/NimblyAccountWindows.h"
#include "hub/HubWindowHelpers.h"

#include <memory>
#include <utility>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "core/Utf16.h"
#include "login/GenSDKHelper.h"
#include "net/HttpBehaviour.h"
#include "net/HttpText.h"
#include "net/NimblyHttpWrapper.h"
#include "net/PasswordSettings.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/AccountServices.h"
#include "records/Envelope.h"
#include "records/GiftRequests.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UIController.h"
#include "ui/UIEvent.h"

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

void Toast(const std::string& key) {
  // Takes a localisation key, not finished text, and shows nothing when there is no float view.
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(SysDelegate::Localised(key), 2.0f, 0.5f);
}

std::string ValueOf(const plat::LiveRef<plat::ui::InputField>& in) {
  plat::ui::InputField* f = in.get();
  // A missing field reads as empty text, so the checks on empty input cover an incomplete layout
  // too.
  return f ? f->value() : std::string();
}

void Empty(const plat::LiveRef<plat::ui::InputField>& in) {
  if (plat::ui::InputField* f = in.get()) f->SetValue(std::string());
}

using hub_detail::ListsOf;

using hub_detail::BindShadow;

}  // namespace

// ---- password change ----

void MainChangePasswordNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  if (plat::ui::WidgetLists* lists = ListsOf(sceneObject())) {
    // The positions are a contract with the layout: 0 is the old password, 1 the new one and 2 its
    // repetition. Reordering the list there would swap their roles here.
    oldPassword = lists->At<plat::ui::InputField>("inputs", 0);
    newPassword = lists->At<plat::ui::InputField>("inputs", 1);
    repassword = lists->At<plat::ui::InputField>("inputs", 2);
  }
}

// There is nothing to load, so the window reports itself ready at once; the opening waits for this
// call.
void MainChangePasswordNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) { onFinished(); }

void MainChangePasswordNimblyUIManager::NimblyDoAfterEnable() {
  // A tap on the shadow behind the window acts like the cancel button.
  BindShadow(this, &MainChangePasswordNimblyUIManager::OnCancelNimblyClick);
}

void MainChangePasswordNimblyUIManager::OnCancelNimblyClick(plat::SceneObject*) {
  NimblyReturnBack(sceneObject(), nullptr);
}

void MainChangePasswordNimblyUIManager::OncloseBtnNimblyClick(plat::SceneObject*) {
  NimblyReturnBack(sceneObject(), nullptr);
}

// Returns the localisation key of the first rule broken, or an empty string when the input is
// acceptable. The order of the tests decides which message appears: a new password that is both
// too short and contains a space is reported as too short.
std::string MainChangePasswordNimblyUIManager::Check(const std::string& oldPwd, const std::string& newPwd,
                                                     const std::string& again) {
  if (oldPwd.empty()) return "NullSecret";
  if (newPwd.empty()) return "NullNewSecret";
  // The length is counted in UTF-16 units, not bytes or visible characters: "é" counts as one,
  // while an emoji outside the basic plane counts as two. Too short and too long share one
  // message.
  const int32_t n = Utf16Length(newPwd);
  if (n < kMinLength || n > kMaxLength) return "ShortSecret";
  if (newPwd.find(' ') != std::string::npos) return "changepassword_no_blank";
  if (newPwd != again) return "NotMacthPassword";
  return std::string();
}

std::string MainChangePasswordNimblyUIManager::NimblyMd5Pwd(const std::string& originPwd) {
  return net::PasswordDigest(originPwd);
}

void MainChangePasswordNimblyUIManager::Refuse(const std::string& key) {
  NimblyShowWarning(SysDelegate::Localised("error"), SysDelegate::Localised(key), SysDelegate::Localised("sure"),
                    nullptr, false);
}

void MainChangePasswordNimblyUIManager::OnConfirmNimblyClick(plat::SceneObject*) {
  std::string oldPwd = ValueOf(oldPassword);
  std::string newPwd = ValueOf(newPassword);
  std::string again = ValueOf(repassword);
  const std::string refusal = Check(oldPwd, newPwd, again);
  if (!refusal.empty()) {
    // The local copies are wiped on this path too, before returning. The input fields keep their
    // text, so the player can correct it.
    Wipe(oldPwd);
    Wipe(newPwd);
    Wipe(again);
    return Refuse(refusal);
  }
  std::string oldDigest = NimblyMd5Pwd(oldPwd);
  std::string newDigest = NimblyMd5Pwd(newPwd);
  // From here on only the digests are needed, so the plain passwords are wiped before anything is
  // sent.
  Wipe(oldPwd);
  Wipe(newPwd);
  Wipe(again);
  // If either digest comes back empty no request goes out, but the cleaning up below still runs.
  if (!oldDigest.empty() && !newDigest.empty()) {
    NimblyHttpWrapper* h = Holder();
    // The request's user name is filled with the player id, or left empty when no player is
    // loaded.
    const std::string player = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->playerId : std::string();
    NimblyDoChange(player, oldDigest, newDigest);
  }
  // The digests can be wiped straight after the call, even though the reply is still pending,
  // because NimblyDoChange has already put encoded copies into the request.
  Wipe(oldDigest);
  Wipe(newDigest);
  Empty(oldPassword);
  Empty(newPassword);
  Empty(repassword);
}

void MainChangePasswordNimblyUIManager::NimblyDoChange(const std::string& usrName, const std::string& oldPwdStr,
                                                       const std::string& newPwdStr) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  auto req = std::make_shared<NimblyChangePasswordReq>();
  req->userName = usrName;
  // What is encoded is the digest's text, byte by byte, not the password itself.
  req->oldPassword = HttpBehaviour::ToBase64Bytes(plat::Bytes(oldPwdStr.begin(), oldPwdStr.end()));
  req->changePassword = HttpBehaviour::ToBase64Bytes(plat::Bytes(newPwdStr.begin(), newPwdStr.end()));
  plat::LiveRef<MainChangePasswordNimblyUIManager> self(this);
  h->NimblyHttpRequest<NimblyChangePasswordReq, NimblyChangePasswordResp>(
      "repassword", std::move(req),
      [self](std::shared_ptr<NimblyChangePasswordResp> resp) {
        MainChangePasswordNimblyUIManager* w = self.get();
        if (!w) return;
        // A missing response and one without success lead to the same failure message, and the
        // window stays open for another try.
        if (resp && resp->success) {
          w->NimblyShowWarning(
              SysDelegate::Localised("Hint"), SysDelegate::Localised("changepassword_success"),
              SysDelegate::Localised("sure"),
              [self] {
                // The message may be confirmed much later than the reply, so the window is looked
                // up again before it is closed.
                if (MainChangePasswordNimblyUIManager* win = self.get())
                  win->NimblyReturnBack(win->sceneObject(), 2, nullptr);
              },
              false);
        } else {
          w->NimblyShowWarning(SysDelegate::Localised("error"), SysDelegate::Localised("changepassword_fail"),
                               SysDelegate::Localised("sure"), nullptr, false);
        }
      },
      nullptr);
}

const UIHandlers& MainChangePasswordNimblyUIManager::Handlers() const {
  using M = MainChangePasswordNimblyUIManager;
  // Built once, on the first call, and starting from the base class's table so that inherited
  // handlers keep working. The strings must match the handler names used for the clicks; renaming
  // a method alone does not change them.
  static const UIHandlers table = UIHandlers::Of<M>(UIManager::Handlers())
                                      .On("OnCancelNimblyClick", &M::OnCancelNimblyClick)
                                      .On("OncloseBtnNimblyClick", &M::OncloseBtnNimblyClick)
                                      .On("OnConfirmNimblyClick", &M::OnConfirmNimblyClick);
  return table;
}

// ---- gift code ----

void giftcodeNimblyUIManager::Show(plat::SceneObject* parent, plat::SceneObject* obj, Update update, CacheObj cacheObj) {
  // Both ways of getting a panel, an object passed in or one newly made, end in this step. It adds
  // the component only if the object has none, hands over the update callback and passes the
  // object to cacheObj, so that the caller can supply it as obj next time and skip the loading.
  auto shown = [update = std::move(update), cacheObj = std::move(cacheObj)](plat::SceneObject* o) {
    auto* panel = o->GetComponent<giftcodeNimblyUIManager>();
    if (!panel) panel = o->AddComponent<giftcodeNimblyUIManager>();
    panel->NimblyShow(update);
    if (cacheObj) cacheObj(o);
  };
  if (obj) {
    obj->SetActive(true);
    return shown(obj);
  }
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) {
    plat::EngineLog::Error("the gift-code panel has no asset cache to come from");
    return;
  }
  UIController* c = UIController::instance();
  UIManager* current = c ? c->uiManager.get() : nullptr;
  // The asset is loaded under the group of the window now open; the name is empty when there is
  // none.
  const std::string group = current ? current->GetGroupName() : std::string();
  plat::LiveRef<plat::SceneObject> parentRef(parent);
  cache->CacheAssets(false, group, nullptr, [parentRef, shown] {
    ObjectCache* oc = ObjectCache::instance();
    plat::SceneObject* p = parentRef.get();
    // The parent may have been destroyed while the asset was loading. In that case nothing is
    // created, the error is logged and cacheObj is not called.
    plat::SceneObject* o = oc && p ? oc->CreateObject(kAssetName, true, p) : nullptr;
    if (!o) {
      plat::EngineLog::Error(std::string("the gift-code panel could not be made from \"") + kAssetName + "\"");
      return;
    }
    shown(o);
  }, {kAssetName});
}

void giftcodeNimblyUIManager::SetUp() {
  plat::ui::WidgetLists* lists = ListsOf(sceneObject());
  if (!lists) return;
  input = lists->At<plat::ui::InputField>("inputs", 0);
  giftCodeBtn = lists->ObjectAt("clicks", 0);
  if (plat::SceneObject* b = giftCodeBtn.get()) {
    // An existing click component is reused and its handler assigned, not added, so setting up
    // twice still leaves one reaction per click.
    OnClickWrapper* click = b->GetComponent<OnClickWrapper>();
    if (!click) click = b->AddComponent<OnClickWrapper>();
    plat::LiveRef<giftcodeNimblyUIManager> self(this);
    click->onClick = [self](plat::SceneObject* sender) {
      if (giftcodeNimblyUIManager* p = self.get()) p->OnGiftCodeBtnNimblyClick(sender);
    };
  }
}

void giftcodeNimblyUIManager::NimblyShow(Update update) {
  // The callback is replaced at each showing and the field emptied, so a reused panel carries over
  // neither the earlier caller's callback nor an old code.
  onUpdate = std::move(update);
  NimblyLoadValue();
}

void giftcodeNimblyUIManager::NimblyLoadValue() { Empty(input); }

void giftcodeNimblyUIManager::OnGiftCodeBtnNimblyClick(plat::SceneObject*) {
  // 1
  const std::string code = net::ToValidUtf8(plat::TrimAscii(ValueOf(input)));
  // The blanks around the code are already gone here, so input of spaces alone counts as empty,
  // and "  AB12 " would be sent as "AB12".
  if (code.empty()) return Toast("giftcodenull");
  // 2
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // Gold and generals are noted before the request, because the callback needs the state from
  // before the reward to work out what it brought.
  const int32_t goldBefore = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
  std::vector<std::string> namesBefore = h->GetAllWuJiangNames();
  plat::LiveRef<giftcodeNimblyUIManager> self(this);
  h->NimblyRewardGiftCode(
      code,
      [self, code, goldBefore, namesBefore = std::move(namesBefore)](std::shared_ptr<NimblyGiftCodeResp> resp) {
        giftcodeNimblyUIManager* p = self.get();
        // Without a response the callback ends silently. Otherwise a status other than 0 selects
        // the message: status 3 shows the text for "giftcode_3" and nothing further happens.
        if (!p || !resp) return;
        // 3
        if (resp->status != 0) return Toast("giftcode_" + std::to_string(resp->status));
        // 4
        NimblyHttpWrapper* w = Holder();
        const NimblyPlayerInfo* player = w && w->NimblyPlayerInfo() ? w->NimblyPlayerInfo().get() : nullptr;
        // Only a real gain is reported. With 100 gold before and 150 now, the call receives 50 as
        // the amount and 150 as the new total.
        if (player && player->gold > goldBefore)
          if (GenSDKHelper* sdk = GenSDKHelper::instance())
            sdk->give(w->NimblyserverDbName, w->NimblyserverName, player->playerId, player->nickName,
                      player->gold - goldBefore, StringFormatArgs("GiftCode_{0}", code), player->gold);
        if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValueWithOutOther();
        if (p->onUpdate) p->onUpdate();
        // The view from an earlier reward is offered for reuse. The callback below stores and
        // positions a view only if it is a different one, so a reused view keeps its place.
        plat::SceneObject* kept = p->viewObj.get();
        NimblyReceivedItemView::ShowReceivedItemView(p->sceneObject(), kept, resp->items, namesBefore,
                                                     [self, kept](plat::SceneObject* view) {
                                                       giftcodeNimblyUIManager* panel = self.get();
                                                       if (!panel || !view || view == kept) return;
                                                       panel->viewObj = view;
                                                       view->SetLocalPosition({-113, 33, 0});
                                                     },
                                                     false);
      },
      nullptr);
}

// ---- feedback ----

void updatebugNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  if (plat::ui::WidgetLists* lists = ListsOf(sceneObject())) {
    // As in the password window, the positions tie the fields to the layout: the title comes first
    // and the text second, in both lists.
    title = lists->At<plat::ui::Label>("labels", 0);
    text = lists->At<plat::ui::Label>("labels", 1);
    input_title = lists->At<plat::ui::InputField>("inputs", 0);
    input_text = lists->At<plat::ui::InputField>("inputs", 1);
  }
}

void updatebugNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  if (plat::ui::InputField* f = input_title.get()) {
    // The hint is set on each opening, in the current language, and the label has to be refreshed
    // for it to show.
    f->defaultText = SysDelegate::Localised("bug_inputtitle");
    f->RefreshLabel();
  }
  if (plat::ui::InputField* f = input_text.get()) {
    f->defaultText = SysDelegate::Localised("bug_inputcontent");
    f->RefreshLabel();
  }
  onFinished();
}

void updatebugNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &updatebugNimblyUIManager::OnCloseNimblyClick); }

void updatebugNimblyUIManager::OnCloseNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

// Empties both texts and leaves the window open; despite the name, no failed request is involved.
void updatebugNimblyUIManager::OnFailNimblyClick(plat::SceneObject*) {
  Empty(input_title);
  Empty(input_text);
}

void updatebugNimblyUIManager::OnSendNimblyClick(plat::SceneObject* sender) {
  const std::string t = net::ToValidUtf8(ValueOf(input_title));
  const std::string x = net::ToValidUtf8(ValueOf(input_text));
  // Both title and text are required; one of them alone brings up the hint and sends nothing.
  if (t.empty() || x.empty()) return Toast("bug_hint");
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::EngineLog::Info("点击成功");
  auto req = std::make_shared<UpdateBugReq>();
  req->title = t;
  req->text = x;
  // The sender's id and nickname are added when a player is loaded; otherwise the feedback goes
  // out without them.
  if (const auto& p = h->NimblyPlayerInfo()) {
    req->playerId = p->playerId;
    req->nickName = p->nickName;
  }
  plat::LiveRef<updatebugNimblyUIManager> self(this);
  plat::LiveRef<plat::SceneObject> button(sender);
  // Sent without a loading screen and without automatic retry; a repeated request could deliver
  // the same feedback twice.
  h->NimblyHttpRequest<UpdateBugReq, UpdateBugRes>(
      "playerFeedback", std::move(req),
      [self, button](std::shared_ptr<UpdateBugRes> resp) {
        plat::EngineLog::Info("接收成功");
        updatebugNimblyUIManager* w = self.get();
        // If the player has already closed the window, neither success nor failure is announced.
        if (!w) return;
        // Only an acknowledged feedback counts as sent; otherwise the texts stay for another try.
        if (!resp || !resp->result) return Toast("bug_fail");
        Toast("bug_success");
        w->NimblyReturnBack(button.get(), nullptr);
      },
      nullptr, {.showLoading = false, .retry = false});
}

const UIHandlers& updatebugNimblyUIManager::Handlers() const {
  using M = updatebugNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<M>(UIManager::Handlers())
                                      .On("OnCloseNimblyClick", &M::OnCloseNimblyClick)
                                      .On("OnFailNimblyClick", &M::OnFailNimblyClick)
                                      .On("OnSendNimblyClick", &M::OnSendNimblyClick);
  return table;
}

namespace hub {
void RegisterAccountWindowTypes() {
  auto& types = plat::TypeRegistry::Instance();
  // Registered with a small first letter, unlike the class name. Lookups by name have to use this
  // exact spelling.
  types.Register<MainChangePasswordNimblyUIManager>("mainChangePasswordNimblyUIManager");
  types.Register<updatebugNimblyUIManager>("updatebugNimblyUIManager");
  types.Register<giftcodeNimblyUIManager>("giftcodeNimblyUIManager");
}
}  // namespace hub
