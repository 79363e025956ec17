/*
 * Keeps one list of candidate players, addFriends, and redraws the rows whenever it changes.
 * Server proposals and search results both pass through Take, which replaces the list, while
 * applications shrink it in place and call Rebind. NimblyInitOther must have found the list widget
 * before rows can be drawn; without it the data is still stored. Replies arrive later, so their
 * callbacks hold a LiveRef and do nothing once the window is gone.
 */
#include "social/friends/addfriendNimblyUIManager.h"

#include <utility>

#include "core/Format.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/ObjectCache.h"

using social::Send;
using social::Single;
using social::Text;
using social::Toast;

void addfriendNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<addfriendNimblyUIManager>("addfriendNimblyUIManager");
}

const UIHandlers& addfriendNimblyUIManager::Handlers() const {
  using W = addfriendNimblyUIManager;
  // Built on the first call and shared by all windows of this type. It starts from the base
  // class's table, so the base handlers stay reachable beside these four.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnRefreshNimblyClick)
                                      .NIMBLY_ON(W, onSearchNimblyClick)
                                      .NIMBLY_ON(W, OnApplyOnceNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void addfriendNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 0)) list = l->GetOrAddComponent<NimblyAddFriendList>();
  searchInput = plat::ui::At<plat::ui::InputField>(o, "inputs", 0);
  NimblyAddFriendList* l = list.get();
  if (!l) return;
  plat::LiveRef<addfriendNimblyUIManager> self(this);
  // The record is tested here because its id is read at once. The apply handler below passes a
  // null record on, since NimblyApplyFriend tests it itself.
  l->OnDetailNimblyClick([self](const NimblyPlayerRecordPtr& r) {
    if (auto* w = self.get(); w && r) w->NimblyFriendDetail(r->playerId);
  });
  l->OnBtnNimblyClick([self](const NimblyPlayerRecordPtr& r) {
    if (auto* w = self.get()) w->NimblyApplyFriend(r);
  });
}

void addfriendNimblyUIManager::NimblyDoEnable() { LoadList(); }

void addfriendNimblyUIManager::Take(const std::vector<NimblyPlayerRecordPtr>& players) {
  // A new vector is made even when the server sent nobody: a non-null addFriends is what tells
  // LoadList that a reply has come. Null records are dropped here, and OnApplyOnceNimblyClick
  // relies on that when it reads playerId without a test.
  addFriends = std::make_shared<std::vector<NimblyPlayerRecordPtr>>();
  for (const auto& p : players)
    if (p) addFriends->push_back(p);
  Rebind();
}

void addfriendNimblyUIManager::Rebind() {
  if (NimblyAddFriendList* l = list.get(); l && addFriends) {
    l->UpdateList(*addFriends, 0, false);
    l->Reposition();
  }
}

void addfriendNimblyUIManager::LoadList() {
  // Enabling the window again keeps the present candidates, even an empty list. Only the refresh
  // button asks for new ones after that.
  if (addFriends) return;
  plat::LiveRef<addfriendNimblyUIManager> self(this);
  Send<ServerAccept, NimblyRefreshFriendResp>("RefreshFriend", std::make_shared<ServerAccept>(),
                                             [self](std::shared_ptr<NimblyRefreshFriendResp> resp) {
                                               if (!self.get() || !resp) return;
                                               // Storing is a separate step because it is handed to
                                               // CacheAssets as a callback along with the row
                                               // asset. The window may go away in between, hence
                                               // the second test of self. Without a cache the step
                                               // runs directly.
                                               auto stored = [self, resp] {
                                                 if (auto* w = self.get()) w->Take(resp->players);
                                               };
                                               ObjectCache* cache = ObjectCache::instance();
                                               if (!cache) return stored();
                                               cache->CacheAssets(false, kGroup, nullptr, stored,
                                                                  {NimblyAddFriendList::kRowAsset});
                                             });
}

void addfriendNimblyUIManager::OnRefreshNimblyClick(plat::SceneObject*) {
  plat::LiveRef<addfriendNimblyUIManager> self(this);
  Send<ServerAccept, NimblyRefreshFriendResp>("RefreshFriend", std::make_shared<ServerAccept>(),
                                             [self](std::shared_ptr<NimblyRefreshFriendResp> resp) {
                                               if (auto* w = self.get(); w && resp) w->Take(resp->players);
                                             });
}

void addfriendNimblyUIManager::onSearchNimblyClick(plat::SceneObject*) {
  const std::string text = searchInput.get() ? searchInput.get()->value() : std::string();
  // An empty input, or a missing input widget, ends here with a toast and sends nothing.
  if (text.empty()) return Toast(Text("NullSearchFriendInput"));
  plat::LiveRef<addfriendNimblyUIManager> self(this);
  Send<NimblySingleReq, NimblySearchResult>("SearchFriend", Single(text),
                                           [self, text](std::shared_ptr<NimblySearchResult> resp) {
                                             addfriendNimblyUIManager* w = self.get();
                                             if (!w || !resp) return;
                                             // A status other than 0 leaves the current candidates
                                             // in place. Status 2, for example, looks up the text
                                             // "FriendStatus_2" and fills in what was typed.
                                             if (resp->status != 0)
                                               return Toast(StringFormatArgs(
                                                   Text("FriendStatus_" + std::to_string(resp->status)), text));
                                             // A found player without its record leaves nothing to show.
                                             std::vector<NimblyPlayerRecordPtr> found;
                                             if (resp->record) found.push_back(resp->record);
                                             w->Take(found);
                                           });
}

void addfriendNimblyUIManager::NimblyApplyFriend(const NimblyPlayerRecordPtr& record) {
  if (!record) return;
  plat::LiveRef<addfriendNimblyUIManager> self(this);
  // The reply's content is not read. The id is copied into the callback, so the removal does not
  // depend on the record or its row.
  Send<NimblySingleReq, NimblySingleApplyResp>(
      "SingleApply", Single(record->playerId), [self, id = record->playerId](std::shared_ptr<NimblySingleApplyResp>) {
        addfriendNimblyUIManager* w = self.get();
        if (!w || !w->addFriends) return;
        // Walking from the end keeps erase from skipping entries: only elements already visited
        // move down. With ids a, b, a and a to remove, the indices 2 and 0 go and b stays. The
        // test i-- > 0 also ends the loop before the unsigned index could wrap.
        for (size_t i = w->addFriends->size(); i-- > 0;)
          if ((*w->addFriends)[i] && (*w->addFriends)[i]->playerId == id) w->addFriends->erase(w->addFriends->begin() + i);
        w->Rebind();
      });
}

void addfriendNimblyUIManager::OnApplyOnceNimblyClick(plat::SceneObject*) {
  // Past this test addFriends is non-null and holds at least one player, which the loop below
  // needs.
  if (!canApply()) return Toast(Text("NoFriendToApply"));
  auto req = std::make_shared<NimblyMultApply>();
  for (const auto& p : *addFriends) req->targetIds.push_back(p->playerId);
  plat::LiveRef<addfriendNimblyUIManager> self(this);
  Send<NimblyMultApply, NimblyMultApplyResp>("MultApply", std::move(req), [self](std::shared_ptr<NimblyMultApplyResp>) {
    if (auto* w = self.get(); w && w->addFriends) {
      w->addFriends->clear();
      w->Rebind();
    }
  });
}

void addfriendNimblyUIManager::NimblyFriendDetail(const std::string& id) {
  social::PlayerDetailBook::ShowDetail(this, id);
}

void addfriendNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  // A call without a sender falls back to the window's own object as the starting point for going
  // back.
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}
