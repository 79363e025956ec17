/*
 * Fills a grid with one clickable picture for each general name the server wrapper returns, and
 * sends the picked one as the player's chat head. The opening parameters decide which callback is
 * kept, and that callback runs after the window has returned. Opening goes in steps, each started
 * by the one before: names, row asset, rows, completion. The completion is called on the failing
 * branches too, so the opening does not hang.
 */
#include "hub/chooseheadNimblyUIManager.h"

#include "hub/NimblyChatHeadProp.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ArenaRequests.h"
#include "records/ChatMail.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/BoxedAction.h"
#include "ui/NimblyShadow.h"
#include "ui/OnClickWrapper.h"

void chooseheadNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  headsGrid = lists ? lists->At<plat::ui::Grid>("grids", 0) : nullptr;
}

void chooseheadNimblyUIManager::NimblyDoInitShow(const Pars& objs, InitShowDone onFinished) {
  const size_t n = objs ? objs->size() : 0;
  // The number of parameters tells the two openers apart. With another count nothing is stored, so
  // both callbacks stay empty, the time mark stays "-1" and the channel 0.
  if (n == 1) {
    updatePlayer = BoxedAction::From((*objs)[0]);
  } else if (n == 3) {
    updateChat = BoxedChatAction::From((*objs)[0]);
    if ((*objs)[1].IsText()) time = (*objs)[1].AsText();
    chatType = static_cast<int32_t>((*objs)[2].ToInt64(0));
  }
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder) {
    (*done)();
    return;
  }
  plat::LiveRef<chooseheadNimblyUIManager> self(this);
  // The head list comes from the general cache; no request is sent.
  holder->NimblygetChatHeads(
      nullptr,
      [self, done](std::shared_ptr<NimblyChatHeadsInfo> info) {
        // Copied out of the reply, because the rows are built later, when the asset has been
        // cached.
        std::vector<std::string> names = info ? info->wujiangIds : std::vector<std::string>();
        ObjectCache* cache = ObjectCache::instance();
        if (!self || !cache) {
          (*done)();
          return;
        }
        cache->CacheAssets(false, kGroup, nullptr, [self, done, names] {
          if (self) self->FillGrid(names);
          (*done)();
        }, {kRowAsset});
      },
      [done] { (*done)(); });
}

void chooseheadNimblyUIManager::FillGrid(const std::vector<std::string>& names) {
  plat::ui::Grid* grid = headsGrid.get();
  ObjectCache* cache = ObjectCache::instance();
  if (!grid || !cache) return;
  plat::SceneObject* g = grid->sceneObject();
  const auto children = g->children();
  // `children` is a copy of the list, so destroying rows does not disturb the loop. Without this
  // step a second fill would add its rows to the old ones.
  for (size_t i = children.size(); i-- > 0;) plat::Destroy(children[i]);
  plat::LiveRef<chooseheadNimblyUIManager> self(this);
  for (const std::string& name : names) {
    plat::SceneObject* row = cache->CreateObject(kRowAsset, true, g);
    if (!row) continue;
    row->SetLayer(g->layer());
    // The cell takes the row's click wrapper when it is made: the wrapper comes first.
    OnClickWrapper* click = row->GetComponent<OnClickWrapper>();
    if (!click) click = row->AddComponent<OnClickWrapper>();
    auto* prop = row->GetComponent<NimblyChatHeadProp>();
    if (!prop) prop = row->AddComponent<NimblyChatHeadProp>();
    // A click wrapper already bound to the cell is kept; an empty binding gets the row's own.
    if (!prop->onItemNimblyClick.get()) prop->onItemNimblyClick = click;
    prop->Show(name);
    prop->NimblyBindItemClick([self](const std::string& general) {
      if (self) self->NimblychooseHead(general);
    });
  }
  // Laid out once after the last row instead of after each row.
  grid->Reposition();
}

void chooseheadNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  // The rows were placed while the window was still opening, so they are laid out again now that
  // it is shown.
  if (plat::ui::Grid* grid = headsGrid.get()) grid->Reposition();
}

void chooseheadNimblyUIManager::NimblyDoAfterEnable() {
  plat::LiveRef<chooseheadNimblyUIManager> self(this);
  if (NimblyShadow* shadow = NimblyShadow::instance())
    shadow->BindBackgroundClickAction([self](plat::SceneObject* sender) {
      if (self) self->OnCloseNimblyClick(sender);
    });
}

void chooseheadNimblyUIManager::OnCloseNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

// Sends the choice with the time mark and channel stored at opening, or their defaults when the
// player information window was the opener. Further touches are ignored until the reply or the
// failure lowers `sending`.
void chooseheadNimblyUIManager::NimblychooseHead(const std::string& wujiangId) {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder || sending) return;
  auto req = std::make_shared<NimblyChooseHeadReq>();
  req->wuJiangId = wujiangId;
  req->time = time;
  req->chatType = chatType;
  sending = true;
  plat::LiveRef<chooseheadNimblyUIManager> self(this);
  holder->NimblychooseChatHead(
      std::move(req),
      [self](std::shared_ptr<NimblyChatInfo> reply) {
        if (!self) return;
        self->sending = false;
        // Both callbacks are copied before the return starts, because the window may be gone when
        // it ends. The final step therefore uses the copies and not self.
        auto player = self->updatePlayer;
        auto chat = self->updateChat;
        self->NimblyReturnBack(self->sceneObject(), [player, chat, reply] {
          if (player) player();
          if (chat) chat(reply);
        });
      },
      [self] {
        // A failure just lowers the flag: the window stays open and another head can be touched.
        if (self) self->sending = false;
      });
}

const UIHandlers& chooseheadNimblyUIManager::Handlers() const {
  using W = chooseheadNimblyUIManager;
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseNimblyClick);
  return table;
}
