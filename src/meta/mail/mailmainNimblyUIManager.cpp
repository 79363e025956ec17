/*
 * Keeps the player's mails in one vector and draws from it the selected tab's list, the tab hints
 * and the two bulk buttons. Opening fetches the mails, caches the row asset, picks a tab, fills
 * the window and only then reports completion. Row clicks, bulk claims and bulk deletes are
 * requests; their replies look at the mails again and redraw, with AfterChange as the common last
 * step. The vector's pointers are dereferenced without a check, so it may hold only non-null
 * mails. Callbacks hold a LiveRef, because a reply can arrive after the window is gone.
 */
#include "meta/mail/mailmainNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "meta/mail/MailClaims.h"
#include "meta/mail/maildetailNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ChatMail.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using Mail = NimblyPlayerMailDetail;

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

// Names a mail by isPersonal and id together, the same pair the single read, claim and delete
// calls take.
std::shared_ptr<NimblyMailReq> ReqOf(const Mail& m) {
  auto r = std::make_shared<NimblyMailReq>();
  r->isPersonal = m.isPersonal;
  r->mailId = m.id;
  return r;
}

}  // namespace

// ---- shared steps ----

void mailmainNimblyUIManager::Toast(const std::string& key) {
  // The key is looked up in the localised texts and is not itself shown. Without a float view the
  // message is dropped.
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(SysDelegate::Localised(key), 2.0f, 0.5f);
}

int32_t mailmainNimblyUIManager::GoldNow() {
  NimblyHttpWrapper* h = Holder();
  return h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
}

void mailmainNimblyUIManager::ReportGoldGain(int32_t goldBefore) {
  NimblyHttpWrapper* h = Holder();
  const NimblyPlayerInfo* player = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo().get() : nullptr;
  // Equal or lower gold reports nothing, so callers need not know whether a claim brought any
  // gold. Going from 500 to 650 passes 150 as the gain and 650 as the new total.
  if (!player || player->gold <= goldBefore) return;
  if (GenSDKHelper* sdk = GenSDKHelper::instance())
    sdk->give(h->NimblyserverDbName, h->NimblyserverName, player->playerId, player->nickName, player->gold - goldBefore,
              kRewardReason, player->gold);
}

// ---- predicates ----

bool mailmainNimblyUIManager::NimblyHaveReward() const {
  // An empty list gives false, so a player without mails sees the claim-all button drawn disabled.
  return std::any_of(mails.begin(), mails.end(), [](const NimblyMailPtr& m) { return mail_claims::Claimable(*m); });
}

bool mailmainNimblyUIManager::NimblyHaveMailToDelete() const {
  return std::any_of(mails.begin(), mails.end(), [](const NimblyMailPtr& m) { return mail_claims::Deletable(*m); });
}

bool mailmainNimblyUIManager::NimblyHasGongGao() const {
  // Only the type counts here, not the status, so a notice that was already read still makes the
  // window open on the notice tab.
  return std::any_of(mails.begin(), mails.end(), [](const NimblyMailPtr& m) { return m->mailType == kNoticeType; });
}

// ---- life cycle ----

const UIHandlers& mailmainNimblyUIManager::Handlers() const {
  using W = mailmainNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnallAttachNimblyClick)
                                      .NIMBLY_ON(W, OnalldeleteNimblyClick)
                                      .NIMBLY_ON(W, OnCloseNimblyClick);
  return table;
}

void mailmainNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 0)) {
    // An existing list component is reused, and one is added only when the object has none.
    mailList = l->GetOrAddComponent<NimblyMailList>();
    plat::LiveRef<mailmainNimblyUIManager> self(this);
    mailList->OnDetailNimblyClick([self](const NimblyMailPtr& mail) {
      if (mailmainNimblyUIManager* w = self.get()) w->OnRowNimblyClick(mail);
    });
  }
  if (plat::SceneObject* t = plat::ui::ObjectAt(o, "objects", 1)) {
    pageTable = t->GetOrAddComponent<UIPageTable>();
    plat::LiveRef<mailmainNimblyUIManager> self(this);
    // The table calls this with the index of the tab it shows. The LiveRef makes the call do
    // nothing once the window is gone.
    pageTable->doOnShow = [self](int32_t index, plat::SceneObject* target) {
      if (mailmainNimblyUIManager* w = self.get()) w->NimblyOnPageChanged(index, target);
    };
  }
  hintGongGao = plat::ui::ObjectAt(o, "objects", 2);
  hintJiangLi = plat::ui::ObjectAt(o, "objects", 3);
  allattachBtn = plat::ui::ObjectAt(o, "objects", 4);
  alldeleteBtn = plat::ui::ObjectAt(o, "objects", 5);
}

void mailmainNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &mailmainNimblyUIManager::OnCloseNimblyClick); }

void mailmainNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  // The rows were bound while the window was still opening, so they are laid out again now that it
  // shows.
  if (NimblyMailList* l = mailList.get()) l->Reposition();
}

void mailmainNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;  // the completion dropped: the window does not open
  // The success and failure callbacks both need the one completion, so they share it through a
  // pointer instead of each owning it.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<mailmainNimblyUIManager> self(this);
  h->NimblygetMailList(
      [self, done](std::shared_ptr<NimblyPlayerMailInfo> info) {
        mailmainNimblyUIManager* w = self.get();
        if (!w) return;
        // Null entries are left out while copying, because the predicates, the filter and the
        // hints all dereference each mail.
        w->mails.clear();
        if (info)
          for (const auto& m : info->mails)
            if (m) w->mails.push_back(m);
        // The window is looked up again here, since it may have closed while the row asset was
        // loading.
        auto then = [self, done] {
          mailmainNimblyUIManager* w = self.get();
          if (!w) return;
          // With a notice mail the window opens on page 1 with type 1. Without one it opens on
          // page 2 with type 2, where kRewardType serves as the page number too.
          const int32_t page = w->NimblyHasGongGao() ? kNoticePage : kRewardType;
          w->shownType = page == kNoticePage ? kNoticeType : kRewardType;
          // The list is filled directly, so the first rows do not depend on Check calling the
          // table's doOnShow.
          w->NimblyInitList(w->shownType);
          if (UIPageTable* t = w->pageTable.get()) t->Check(page, false);
          w->NimblyLoadHint();
          w->NimblyUpdateAllattachBtn();
          w->NimblyUpdateAlldeleteBtn();
          (*done)();
        };
        if (ObjectCache* cache = ObjectCache::instance())
          cache->CacheAssets(false, kGroup, nullptr, std::move(then), {NimblyMailList::kRowAsset});
        else
          then();
      },
      // A failed list leaves the window unopened: its completion goes with the request.
      [done] { InitShowDone dropped = std::move(*done); });
}

// ---- tabs, list, hints and buttons ----

void mailmainNimblyUIManager::NimblyInitList(int32_t type) {
  // Filters by type alone. A mail of any type other than the two tabs' stays in mails without a
  // row, yet it still counts for the bulk buttons and requests, which go through the whole vector.
  NimblyMailList* l = mailList.get();
  if (!l) return;
  std::vector<NimblyMailPtr> shown;
  for (const NimblyMailPtr& m : mails)
    if (m->mailType == type) shown.push_back(m);
  l->UpdateList(shown, 0, false);
}

void mailmainNimblyUIManager::NimblyOnPageChanged(int32_t index, plat::SceneObject*) {
  // Index 1 selects the notices and every other index the rewards. The choice is kept in shownType
  // so that later rebuilds after a claim or delete stay on the same tab.
  shownType = index == kNoticePage ? kNoticeType : kRewardType;
  NimblyInitList(shownType);
  if (NimblyMailList* l = mailList.get()) l->Reposition();
}

void mailmainNimblyUIManager::NimblyLoadHint() {
  // Both hints go off first and the loop only turns them on, so a hint disappears when the last
  // mail behind it no longer qualifies.
  SetShown(hintGongGao.get(), false);
  SetShown(hintJiangLi.get(), false);
  for (const NimblyMailPtr& m : mails) {
    if (!mail_claims::Hinted(*m)) continue;
    if (m->mailType == kNoticeType) SetShown(hintGongGao.get(), true);
    if (m->mailType == kRewardType) SetShown(hintJiangLi.get(), true);
  }
}

// The enabled state changes only the look. The click handlers test the same predicates themselves
// and answer with a toast when nothing qualifies.
void mailmainNimblyUIManager::DrawButton(plat::SceneObject* button, bool enabled) {
  if (!button) return;
  // Drawn disabled, the button keeps its hit area, so that its refusal can still show.
  NimblyButtonHelper::NimblySetButtonEnabledOrange(button, enabled, true);
  if (auto* label = button->GetComponentInChildren<plat::ui::Label>(true)) label->color = enabled ? COLOR_SELECTED : COLOR_UNSELECTED;
}

void mailmainNimblyUIManager::NimblyUpdateAllattachBtn() { DrawButton(allattachBtn.get(), NimblyHaveReward()); }

void mailmainNimblyUIManager::NimblyUpdateAlldeleteBtn() { DrawButton(alldeleteBtn.get(), NimblyHaveMailToDelete()); }

// Call this after mails or their statuses have changed, since the buttons and hints are worked out
// from them at that moment.
void mailmainNimblyUIManager::AfterChange() {
  NimblyUpdateAllattachBtn();
  NimblyUpdateAlldeleteBtn();
  NimblyLoadHint();
}

void mailmainNimblyUIManager::NimblyUpdateValue(const NimblyMailPtr& mail) {
  if (!mail) return;
  // A hidden mail leaves the vector and the visible tab is rebuilt; any other change redraws just
  // that mail's row. The erase compares pointers, so the argument must be the very object held in
  // mails and not an equal copy.
  if (mail->status == Mail::Status_DontShow) {
    mails.erase(std::remove(mails.begin(), mails.end(), mail), mails.end());
    NimblyInitList(shownType);
  } else if (NimblyMailList* l = mailList.get()) {
    l->NimblyUpdateValue(mail);
  }
  AfterChange();
}

// ---- reading a mail ----

void mailmainNimblyUIManager::OnRowNimblyClick(const NimblyMailPtr& mail) {
  NimblyHttpWrapper* h = Holder();
  if (!h || !mail) return;
  plat::LiveRef<mailmainNimblyUIManager> self(this);
  // The popup opens from the reply and not from the click, so it shows the mail as it stands after
  // reading.
  h->NimblyreadMail(
      mail->isPersonal, mail->id,
      [self, mail] {
        mailmainNimblyUIManager* w = self.get();
        if (!w) return;
        if (NimblyMailList* l = w->mailList.get()) l->NimblyUpdateValue(mail);
        w->NimblyUpdateValue(mail);
        w->NimblyLoadHint();
        // The popup unboxes this with BoxedRecordAction of the same record type, so the two sides
        // have to change together. A mail deleted in the popup reaches NimblyUpdateValue this way
        // and loses its row.
        auto onUpdate = BoxedRecordAction<Mail>::Make([self](const NimblyMailPtr& changed) {
          if (mailmainNimblyUIManager* w = self.get()) w->NimblyUpdateValue(changed);
        });
        // The order is what the popup's NimblyDoInitShow reads: the mail at 0, the callback at 1.
        w->NimblyShowWindow(w->sceneObject(), kDetailWindow, plat::ValueArray{plat::Value(mail), onUpdate}, false,
                            nullptr);
      },
      nullptr);
}

// ---- claim all ----

void mailmainNimblyUIManager::OnallAttachNimblyClick(plat::SceneObject*) {
  // With nothing to claim the player gets a toast and no request is sent.
  if (!NimblyHaveReward()) return Toast("mail_allattachdesp");
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  tempmails.clear();
  auto req = std::make_shared<NimblyAllMailReq>();
  // The request and tempmails are filled in the same pass and so stay in step. With A and C
  // claimable and B not, both hold A, then C. GrantedItems later gets tempmails beside the
  // results.
  for (const NimblyMailPtr& m : mails)
    if (mail_claims::Claimable(*m)) {
      req->listReq.push_back(ReqOf(*m));
      tempmails.push_back(m);
    }
  // This has to be read before sending, as the reply handler measures the gain against it.
  const int32_t goldBefore = GoldNow();
  std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<mailmainNimblyUIManager> self(this);
  h->NimblygetAllMailItem(
      req,
      [self, goldBefore, names = std::move(names)](std::vector<std::shared_ptr<NimblyMailResult>> results) {
        mailmainNimblyUIManager* w = self.get();
        if (!w) return;
        // Null results are skipped, and several expired mails still give one toast. The handler
        // then carries on with the mails that were granted.
        if (std::any_of(results.begin(), results.end(),
                        [](const auto& r) { return r && r->status == NimblyMailResult::Status_expired; }))
          Toast("Mail_Expired");
        // Only what the server granted is shown as received.
        const mail_claims::Items items = mail_claims::GrantedItems(w->tempmails, results);
        // When nothing was granted, no received-items view opens.
        if (!items.empty()) {
          plat::SceneObject* kept = w->viewObj.get();
          NimblyReceivedItemView::ShowReceivedItemView(w->sceneObject(), kept, items, names,
                                                       [self](plat::SceneObject* view) {
                                                         if (mailmainNimblyUIManager* w = self.get(); w && view)
                                                           w->viewObj = view;
                                                       });
        }
        // The whole batch is reported as one gain: two mails of 50 gold each on a balance of 100
        // give a single report of 100.
        ReportGoldGain(goldBefore);
        // Many mails may have changed at once, so the tab is rebuilt as a whole instead of row by
        // row.
        w->NimblyInitList(w->shownType);
        w->AfterChange();
      },
      nullptr);
}

// ---- delete all ----

void mailmainNimblyUIManager::OnalldeleteNimblyClick(plat::SceneObject*) {
  // The refusal comes before any request, as with claim all.
  if (!NimblyHaveMailToDelete()) return Toast("mail_nomailtodelete");
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // The request names the rewarded mails only, as the server expects
  tempmails.clear();
  auto req = std::make_shared<NimblyAllMailReq>();
  for (const NimblyMailPtr& m : mails)
    if (m->status == Mail::Status_Rewarded) {
      req->listReq.push_back(ReqOf(*m));
      tempmails.push_back(m);
    }
  plat::LiveRef<mailmainNimblyUIManager> self(this);
  // The reply's own argument is not used. The outcome is read from each mail's status, so a mail
  // that is not hidden afterwards keeps its place.
  h->NimblydeleteAllMail(
      req,
      [self](std::optional<std::vector<NimblyMailPtr>>) {
        mailmainNimblyUIManager* w = self.get();
        if (!w) return;
        // The replies were copied into the cached mails; those now hidden leave the list
        w->mails.erase(std::remove_if(w->mails.begin(), w->mails.end(),
                                      [](const NimblyMailPtr& m) { return m->status == Mail::Status_DontShow; }),
                       w->mails.end());
        // The rebuild follows the erase, because NimblyInitList filters by type only and would
        // list hidden mails again.
        w->NimblyInitList(w->shownType);
        w->AfterChange();
      },
      nullptr);
}

void mailmainNimblyUIManager::OnCloseNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}

void mailmainNimblyUIManager::RegisterWindowTypes() {
  auto& types = plat::TypeRegistry::Instance();
  // Each string is the name its class can be looked up by, so it must stay equal to the name used
  // by whoever asks for the window.
  types.Register<mailmainNimblyUIManager>("mailmainNimblyUIManager");
  types.Register<maildetailNimblyUIManager>("maildetailNimblyUIManager");
}
