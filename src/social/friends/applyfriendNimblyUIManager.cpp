/*
 * Holds the pending applications in applyFriends and keeps the rows and the two buttons for all of
 * them in step with it. NimblyLoadList fills the list from the server, single answers shrink it
 * through RemoveAll, and the answers for all empty it. Each of these changes ends in Rebind, which
 * redraws the rows and then sets the button states. Null applyFriends means no reply has been
 * stored yet, which is different from an empty list.
 */
#include "social/friends/applyfriendNimblyUIManager.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"

using social::Send;
using social::Single;

void applyfriendNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<applyfriendNimblyUIManager>("applyfriendNimblyUIManager");
}

const UIHandlers& applyfriendNimblyUIManager::Handlers() const {
  using W = applyfriendNimblyUIManager;
  // Built once, on the first call, on top of the base class's handlers, so both sets are found
  // through the one table.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnAgreeOnceNimblyClick)
                                      .NIMBLY_ON(W, OnRefuseOnceNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void applyfriendNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 0)) list = l->GetOrAddComponent<NimblyApplyFriendList>();
  agreeAllBtn = plat::ui::ObjectAt(o, "objects", 1);
  refuseAllBtn = plat::ui::ObjectAt(o, "objects", 2);
  agreeAllLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  refuseAllLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  NimblyApplyFriendList* l = list.get();
  // Without the list widget there is nothing to connect. The buttons and labels were looked up
  // before this return, so they are set either way.
  if (!l) return;
  plat::LiveRef<applyfriendNimblyUIManager> self(this);
  l->onIconEvent = [self](const NimblyPlayerRecordPtr& r) {
    if (auto* w = self.get(); w && r) w->NimblyFriendDetail(r->playerId);
  };
  l->OnBtnNimblyClick([self](const NimblyPlayerRecordPtr& r) {
    if (auto* w = self.get()) w->NimblyAgreeFriend(r);
  });
  l->onRefuseEvent = [self](const NimblyPlayerRecordPtr& r) {
    if (auto* w = self.get()) w->NimblyRefuseFriend(r);
  };
}

void applyfriendNimblyUIManager::NimblyDoEnable() { NimblyLoadList(); }

// Once the list is loaded it alone decides, so answering the last application turns the result to
// false whatever hasApply says. The flag counts only before the first reply.
bool applyfriendNimblyUIManager::NimblyhasApplies() const {
  return applyFriends ? !applyFriends->empty() : hasApply;
}

void applyfriendNimblyUIManager::NimblyLoadList() {
  if (applyFriends) {
    // The rows were already given to the list by Rebind, so showing the window again needs just a
    // new layout and the button states, not another request.
    if (NimblyApplyFriendList* l = list.get()) l->Reposition();
    return NimblycheckApplyFriendBtn();
  }
  plat::LiveRef<applyfriendNimblyUIManager> self(this);
  Send<ServerAccept, NimblyInitApplyResp>("CheckApplies", std::make_shared<ServerAccept>(),
                                         [self](std::shared_ptr<NimblyInitApplyResp> resp) {
                                           // A null reply stores nothing. applyFriends stays null,
                                           // and the next time the window is enabled the request
                                           // goes out again.
                                           if (!self.get() || !resp) return;
                                           // The row asset is requested before the rows are built,
                                           // with this step as the callback. The window is tested
                                           // again inside because it can disappear while the asset
                                           // loads; without a cache the step runs at once.
                                           auto stored = [self, resp] {
                                             applyfriendNimblyUIManager* w = self.get();
                                             if (!w) return;
                                             w->applyFriends = std::make_shared<std::vector<NimblyPlayerRecordPtr>>();
                                             for (const auto& a : resp->applies)
                                               if (a) w->applyFriends->push_back(a);
                                             w->Rebind();
                                           };
                                           ObjectCache* cache = ObjectCache::instance();
                                           if (!cache) return stored();
                                           cache->CacheAssets(false, kGroup, nullptr, stored,
                                                              {NimblyApplyFriendList::kRowAsset});
                                         });
}

// Called after every change to applyFriends. The buttons are updated even when the list widget or
// the data is missing, so they can't keep an outdated state.
void applyfriendNimblyUIManager::Rebind() {
  if (NimblyApplyFriendList* l = list.get(); l && applyFriends) {
    l->UpdateList(*applyFriends, 0, false);
    l->Reposition();
  }
  NimblycheckApplyFriendBtn();
}

void applyfriendNimblyUIManager::NimblycheckApplyFriendBtn() {
  NimblyButtonHelper::NimblySetButtonEnabledOrange(agreeAllBtn.get(), NimblyhasApplies());
  NimblyButtonHelper::NimblySetButtonEnabledOrange(refuseAllBtn.get(), NimblyhasApplies());
}

// Removes all entries with this id, since one player may be listed more than once. It runs
// backwards so that erase moves only entries already checked: for ids a, a, b and the id a, index
// 1 goes first, then index 0, and b remains.
void applyfriendNimblyUIManager::RemoveAll(const std::string& id) {
  if (!applyFriends) return;
  for (size_t i = applyFriends->size(); i-- > 0;)
    if ((*applyFriends)[i] && (*applyFriends)[i]->playerId == id) applyFriends->erase(applyFriends->begin() + i);
  Rebind();
}

void applyfriendNimblyUIManager::NimblyAgreeFriend(const NimblyPlayerRecordPtr& record) {
  if (!record) return;
  plat::LiveRef<applyfriendNimblyUIManager> self(this);
  // The row goes when a reply arrives, not at the click, so it stays visible while the command is
  // under way. The id is copied for the callback, which needs neither the record nor the reply.
  Send<NimblySingleReq, NimblySingleAgreeResp>("SingleAgree", Single(record->playerId),
                                               [self, id = record->playerId](std::shared_ptr<NimblySingleAgreeResp>) {
                                                 if (auto* w = self.get()) w->RemoveAll(id);
                                               });
}

// One command serves both refusals: this one names the applicant in field 1. An empty id would read
// as the refusal of all on the wire, so a row without one sends nothing and stays listed.
void applyfriendNimblyUIManager::NimblyRefuseFriend(const NimblyPlayerRecordPtr& record) {
  if (!record) return;
  if (record->playerId.empty()) {
    plat::EngineLog::Warning("applyfriend: an application without a player id is not refused");
    return;
  }
  plat::LiveRef<applyfriendNimblyUIManager> self(this);
  Send<NimblySingleReq, ServerAccept>("RefuseOnce", Single(record->playerId),
                                      [self, id = record->playerId](std::shared_ptr<ServerAccept>) {
                                        if (auto* w = self.get()) w->RemoveAll(id);
                                      });
}

void applyfriendNimblyUIManager::OnAgreeOnceNimblyClick(plat::SceneObject*) {
  // The buttons' enabled state is not relied on here: an unloaded or empty list is answered with a
  // toast and no command is sent.
  if (!applyFriends || applyFriends->empty()) return social::Toast(social::Text("NoFriendToApply"));
  plat::LiveRef<applyfriendNimblyUIManager> self(this);
  Send<ServerAccept, NimblyAllAgreeResp>("AgreeAll", std::make_shared<ServerAccept>(),
                                         [self](std::shared_ptr<NimblyAllAgreeResp>) {
                                           if (auto* w = self.get()) {
                                             // The pointer is used without a test because the
                                             // command was sent only with a loaded list, and the
                                             // code here replaces that list or edits it but never
                                             // unsets it.
                                             w->applyFriends->clear();
                                             w->Rebind();
                                           }
                                         });
}

void applyfriendNimblyUIManager::OnRefuseOnceNimblyClick(plat::SceneObject*) {
  if (!applyFriends || applyFriends->empty()) return social::Toast(social::Text("NoFriendToApply"));
  plat::LiveRef<applyfriendNimblyUIManager> self(this);
  // The request object is an empty ServerAccept, so no applicant is named. NimblyRefuseFriend uses
  // the same command with an id.
  Send<ServerAccept, ServerAccept>("RefuseOnce", std::make_shared<ServerAccept>(), [self](std::shared_ptr<ServerAccept>) {
    if (auto* w = self.get()) {
      w->applyFriends->clear();
      w->Rebind();
    }
  });
}

void applyfriendNimblyUIManager::NimblyFriendDetail(const std::string& id) {
  social::PlayerDetailBook::ShowDetail(this, id);
}

void applyfriendNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  // The window's own object stands in when the handler is called without a sender.
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}
