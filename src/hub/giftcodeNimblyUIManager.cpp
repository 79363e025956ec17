/*
 * Redeems a typed gift code and presents what it brought. The click handler trims and checks the
 * code, records the gold and the owned generals, and sends the request; the reply is then compared
 * with those earlier values. A received-items view is kept between redemptions in the base's
 * `viewObj`, so a later one can reuse it.
 */
#include "hub/giftcodeNimblyUIManager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "hub/HubWindowHelpers.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "net/PasswordSettings.h"
#include "platform/engine/AsciiText.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/WidgetLists.h"
#include "records/GiftRequests.h"
#include "records/SessionCore.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"

namespace {

using hub_detail::Empty;
using hub_detail::Holder;
using hub_detail::ListsOf;
using hub_detail::Toast;
using hub_detail::ValueOf;

}  // namespace

void giftcodeNimblyUIManager::Show(plat::SceneObject* parent, plat::SceneObject* obj, Update update, CacheObj cacheObj) {
  ShowPanel(parent, obj, kAssetName, std::move(update), std::move(cacheObj));
}

void giftcodeNimblyUIManager::SetUp() {
  NimblyJiangLiUIBase::SetUp();
  plat::ui::WidgetLists* lists = ListsOf(sceneObject());
  if (!lists) return;
  input = lists->At<plat::ui::InputField>("inputs", 0);
  giftCodeBtn = lists->ObjectAt("clicks", 0);
  if (plat::SceneObject* b = giftCodeBtn.get()) {
    // The click wrapper is added when the button's object has none, so the asset need not carry
    // one.
    OnClickWrapper* click = b->GetComponent<OnClickWrapper>();
    if (!click) click = b->AddComponent<OnClickWrapper>();
    plat::LiveRef<giftcodeNimblyUIManager> self(this);
    click->onClick = [self](plat::SceneObject* sender) {
      if (giftcodeNimblyUIManager* p = self.get()) p->OnGiftCodeBtnNimblyClick(sender);
    };
  }
}

void giftcodeNimblyUIManager::NimblyLoadValue() {
  NimblyJiangLiUIBase::NimblyLoadValue();
  // Runs after the base's loading, so a code left from an earlier visit is gone when the panel is
  // loaded again.
  Empty(input);
}

void giftcodeNimblyUIManager::OnGiftCodeBtnNimblyClick(plat::SceneObject*) {
  // Trimmed before the empty test, so a code made of spaces is refused here and no request is
  // sent.
  const std::string code = net::ToValidUtf8(plat::TrimAscii(ValueOf(input)));
  if (code.empty()) return Toast("giftcodenull");
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // Gold and general names are taken before the request, because the reply may change the player's
  // data. With 100 gold before and 150 after, a gain of 50 is reported. An absent player record
  // counts as 0 gold.
  const int32_t goldBefore = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
  std::vector<std::string> namesBefore = h->GetAllWuJiangNames();
  plat::LiveRef<giftcodeNimblyUIManager> self(this);
  h->NimblyRewardGiftCode(
      code,
      [self, code, goldBefore, namesBefore = std::move(namesBefore)](std::shared_ptr<NimblyGiftCodeResp> resp) {
        giftcodeNimblyUIManager* p = self.get();
        if (!p || !resp) return;
        // A status other than 0 becomes part of the message key, so 2 shows "giftcode_2" and
        // nothing else is refreshed.
        if (resp->status != 0) return Toast("giftcode_" + std::to_string(resp->status));
        NimblyHttpWrapper* w = Holder();
        const NimblyPlayerInfo* player = w && w->NimblyPlayerInfo() ? w->NimblyPlayerInfo().get() : nullptr;
        // Reported when the gold has grown; a code that gives just items sends no report. `w` is
        // not null here, since `player` was read through it.
        if (player && player->gold > goldBefore)
          if (GenSDKHelper* sdk = GenSDKHelper::instance())
            sdk->give(w->NimblyserverDbName, w->NimblyserverName, player->playerId, player->nickName,
                      player->gold - goldBefore, StringFormatArgs("GiftCode_{0}", code), player->gold);
        if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValueWithOutOther();
        if (p->onUpdate) p->onUpdate();
        // The view of an earlier redemption is offered for reuse. The callback compares what it
        // receives with this pointer: the same view is left as it is, while a new one is stored
        // for next time and moved to its place in the panel.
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
