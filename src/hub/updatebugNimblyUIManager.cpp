/*
 * Collects a title and a text from two input fields and posts them as player feedback. Sending
 * needs both fields filled; the window closes only after the server acknowledges, and stays open
 * with its texts otherwise. The reply handler holds only LiveRefs, because the player can close
 * the window while the request is under way.
 */
#include "hub/updatebugNimblyUIManager.h"

#include <memory>
#include <string>
#include <utility>

#include "core/SysDelegate.h"
#include "hub/HubWindowHelpers.h"
#include "net/PasswordSettings.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/AccountServices.h"
#include "records/Envelope.h"
#include "records/SessionCore.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyShadow.h"

namespace {

using hub_detail::Empty;
using hub_detail::Holder;
using hub_detail::ListsOf;
using hub_detail::Toast;
using hub_detail::ValueOf;

}  // namespace

void updatebugNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  if (plat::ui::WidgetLists* lists = ListsOf(sceneObject())) {
    // Positions in the layout's lists decide the roles: entry 0 is the title and entry 1 the body,
    // for labels and inputs alike.
    title = lists->At<plat::ui::Label>("labels", 0);
    text = lists->At<plat::ui::Label>("labels", 1);
    input_title = lists->At<plat::ui::InputField>("inputs", 0);
    input_text = lists->At<plat::ui::InputField>("inputs", 1);
  }
}

void updatebugNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  // The hint texts are looked up at each show, and each field is refreshed after its hint changes.
  // A field missing from the layout is skipped without stopping the opening.
  if (plat::ui::InputField* f = input_title.get()) {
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

// Clears both fields and leaves the window open.
void updatebugNimblyUIManager::OnFailNimblyClick(plat::SceneObject*) {
  Empty(input_title);
  Empty(input_text);
}

void updatebugNimblyUIManager::OnSendNimblyClick(plat::SceneObject* sender) {
  // Conversion comes before the emptiness check, so the check applies to exactly the strings that
  // are sent.
  const std::string t = net::ToValidUtf8(ValueOf(input_title));
  const std::string x = net::ToValidUtf8(ValueOf(input_text));
  // One empty field is enough to stop: a title without a text shows the hint and sends nothing.
  if (t.empty() || x.empty()) return Toast("bug_hint");
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::EngineLog::Info("点击成功");
  auto req = std::make_shared<UpdateBugReq>();
  req->title = t;
  req->text = x;
  // Player id and nickname are filled in only when the player record is loaded; otherwise the
  // request keeps their defaults.
  if (const auto& p = h->NimblyPlayerInfo()) {
    req->playerId = p->playerId;
    req->nickName = p->nickName;
  }
  plat::LiveRef<updatebugNimblyUIManager> self(this);
  // The sender is needed again for the return after the reply, by which time the button may be
  // gone, so it is held as a LiveRef too.
  plat::LiveRef<plat::SceneObject> button(sender);
  // The request runs without the loading display and with retry turned off, so one click asks for
  // one submission.
  h->NimblyHttpRequest<UpdateBugReq, UpdateBugRes>(
      "playerFeedback", std::move(req),
      [self, button](std::shared_ptr<UpdateBugRes> resp) {
        plat::EngineLog::Info("接收成功");
        updatebugNimblyUIManager* w = self.get();
        // If the window is gone, neither the success nor the failure message is shown.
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
                                      .NIMBLY_ON(M, OnCloseNimblyClick)
                                      .NIMBLY_ON(M, OnFailNimblyClick)
                                      .NIMBLY_ON(M, OnSendNimblyClick);
  return table;
}
