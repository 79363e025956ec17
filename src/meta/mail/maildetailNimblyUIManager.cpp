/*
 * Fills the mail detail popup from one mail and runs its single action button, which deletes or
 * claims depending on the mail's status. Opening goes through NimblyDoInitShow, which stores the
 * callback and hands the mail to NimblyLoadDetail; that draws the texts and button at once, and
 * the attachment cells after their assets are cached. The drawing and click code share tempDetail,
 * the object the caller passed in. Replies and asset loads can arrive after the popup is gone, so
 * their callbacks hold a LiveRef and stop when it yields null.
 */
#include "meta/mail/maildetailNimblyUIManager.h"

#include <utility>

#include "core/SysDelegate.h"
#include "meta/mail/MailClaims.h"
#include "meta/mail/mailmainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ChatMail.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;
using Mail = NimblyPlayerMailDetail;
using Main = mailmainNimblyUIManager;

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

void ResetScroll(plat::SceneObject* o) {
  if (auto* s = o ? o->GetComponentInParent<plat::ui::ScrollView>() : nullptr) s->ResetPosition();
}

}  // namespace

const UIHandlers& maildetailNimblyUIManager::Handlers() const {
  using W = maildetailNimblyUIManager;
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, onAttachNimblyClick).NIMBLY_ON(W, OnCloseNimblyClick);
  return table;
}

void maildetailNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  // These indices must follow the order of the popup asset's WidgetLists. Reordering a list there
  // without changing them would put a text on the wrong label.
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  content = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  sender = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  status = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  grid = plat::ui::ObjectAt(o, "objects", 0);
  contentView = plat::ui::ObjectAt(o, "objects", 1);
  button = plat::ui::ObjectAt(o, "objects", 2);
}

void maildetailNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &maildetailNimblyUIManager::OnCloseNimblyClick); }

void maildetailNimblyUIManager::ResetViews() {
  if (plat::SceneObject* g = grid.get()) {
    // The cells are laid out first, so the scroll view resets over their new positions.
    if (auto* gr = g->GetComponent<plat::ui::Grid>()) gr->Reposition();
    ResetScroll(g);
  }
}

// FillAttachments lays the grid out too. The assets may load before or after this step, and
// whichever runs last leaves the cells in place.
void maildetailNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  ResetViews();
}

void maildetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // With one parameter there is a mail but no callback. Assigning an empty action then also drops
  // the callback of an earlier opening.
  onUpdate = pars && pars->size() > 1 ? BoxedRecordAction<Mail>::From((*pars)[1]) : OnUpdate();
  // Completion is reported before the mail is loaded, so the opening does not wait for the
  // attachment assets.
  onFinished();
  NimblyLoadDetail(pars && !pars->empty() ? (*pars)[0].As<Mail>() : nullptr);
}

void maildetailNimblyUIManager::NimblyLoadDetail(const NimblyMailPtr& mail) {
  tempDetail = mail;
  if (!mail) {
    SetShown(button.get(), false);
    return;
  }
  SetText(title, mail->title);
  SetText(sender, mail->sender);
  if (plat::ui::Label* l = content.get()) {
    l->SetText(mail->content);
    // The whole text takes the drag of its scroll view.
    if (auto* box = l->sceneObject()->GetComponent<plat::BoxCollider>()) {
      // The width and height are read after SetText so that they measure the new text. A 400 by
      // 600 label gets the centre (200, -300), which puts the label's origin at a corner of the
      // box.
      const float w = static_cast<float>(l->width()), h = static_cast<float>(l->height());
      box->size = {w, h, 0};
      box->center = {w / 2, -h / 2, 0};
    }
  }
  if (plat::SceneObject* v = contentView.get())
    if (auto* s = v->GetComponent<plat::ui::ScrollView>()) s->ResetPosition();
  // This comes before the attachment test, because a mail without attachments needs its button as
  // well.
  NimblyUpdateValue();
  if (mail->attachements.empty()) return;
  if (plat::SceneObject* g = grid.get())
    for (size_t i = g->childCount(); i-- > 0;) {
      // Walking from the last child down keeps the remaining indices valid while children go.
      // Hiding each one first keeps it out of sight even if it is destroyed later.
      plat::SceneObject* c = g->GetChild(i);
      c->SetActive(false);
      plat::Destroy(c);
    }
  plat::LiveRef<maildetailNimblyUIManager> self(this);
  auto then = [self] {
    if (maildetailNimblyUIManager* w = self.get()) w->FillAttachments();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(then),
                       {kCellAsset, NimblyReceivedItemView::kAssetName, NimblyReceivedItemView::kItemAsset});
  else
    then();
}

void maildetailNimblyUIManager::FillAttachments() {
  plat::SceneObject* g = grid.get();
  ObjectCache* cache = ObjectCache::instance();
  if (!g || !cache || !tempDetail) return;
  for (size_t i = 0; i < tempDetail->attachements.size(); ++i) {
    plat::SceneObject* cell = cache->CreateObject(kCellAsset, true, g);
    if (!cell) continue;
    // The name carries the attachment's index, so the third cell ends in 2 even when an earlier
    // cell could not be created.
    cell->SetName(std::string(kCellAsset) + std::to_string(i));
    cell->SetActive(true);
    cell->GetOrAddComponent<NimblyAttachementProp>()->NimblyBindValue(tempDetail->attachements[i]);
  }
  ResetViews();
}

// Runs again after a claim reply, which turns the label from claim to delete once the mail reads
// as rewarded.
void maildetailNimblyUIManager::NimblyUpdateValue() {
  plat::SceneObject* b = button.get();
  if (!tempDetail || tempDetail->status == Mail::Status_DontShow) {
    SetShown(b, false);
    return;
  }
  SetShown(b, true);
  if (b) NimblyButtonHelper::NimblySetButtonEnabledOrange(b, true);
  SetText(status, SysDelegate::Localised(tempDetail->status == Mail::Status_Rewarded ? kDeleteKey : kClaimKey));
}

void maildetailNimblyUIManager::onAttachNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  // The reply works on this copy of the pointer, so it reports the mail that was clicked even if
  // tempDetail has changed since.
  NimblyMailPtr mail = tempDetail;
  if (!h || !mail || mail->status == Mail::Status_DontShow) return;
  plat::LiveRef<maildetailNimblyUIManager> self(this);
  if (mail->status == Mail::Status_Rewarded) {
    h->NimblydeleteOneMail(
        mail->isPersonal, mail->id,
        [self, mail](std::shared_ptr<NimblyPlayerMailDetail>) {
          maildetailNimblyUIManager* w = self.get();
          if (!w) return;
          // The list hears of the change while the popup, which owns the callback, is still open.
          if (w->onUpdate) w->onUpdate(mail);
          w->NimblyReturnBack(w->sceneObject(), nullptr);
        },
        nullptr);
    return;
  }
  // Gold and names are read before the request goes out, because the reply can change both. With
  // 500 gold before and 650 after, the reported gain is 150.
  const int32_t goldBefore = Main::GoldNow();
  std::vector<std::string> names = h->GetAllWuJiangNames();
  h->NimblyclickMailAttachement(
      mail->isPersonal, mail->id,
      [self, mail, goldBefore, names = std::move(names)](int32_t result) {
        maildetailNimblyUIManager* w = self.get();
        if (!w) return;
        // An expired mail gets the toast and then goes on, so the button and the list row are
        // redrawn for every result.
        if (result == NimblyClickMailAttachementResp::Status_expired) Main::Toast("Mail_Expired");
        w->NimblyUpdateValue();
        // Only a granted claim shows its items as received.
        if (result == NimblyClickMailAttachementResp::Status_Success) {
          // The view of an earlier claim is handed back in. The callback replaces it only with a
          // non-null view, so the old reference survives otherwise.
          plat::SceneObject* kept = w->viewObj.get();
          NimblyReceivedItemView::ShowReceivedItemView(w->sceneObject(), kept, mail_claims::ItemsOf(*mail), names,
                                                       [self](plat::SceneObject* view) {
                                                         if (maildetailNimblyUIManager* w = self.get(); w && view)
                                                           w->viewObj = view;
                                                       });
        }
        Main::ReportGoldGain(goldBefore);
        if (w->onUpdate) w->onUpdate(mail);
      },
      nullptr);
}

void maildetailNimblyUIManager::OnCloseNimblyClick(plat::SceneObject* sender) {
  // A null sender falls back to the popup's own object.
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}
