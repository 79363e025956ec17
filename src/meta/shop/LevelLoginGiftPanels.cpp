/*
 * One templated panel of claimable gift rows, built twice: the LevelGiftRows and LoginGiftRows
 * types supply the requests, the sorted list, the key and the row state. Loading stores the reply
 * in state and calls BindRows, which draws from the sorted list of NimblyHttpWrapper. A click
 * sends the row's key; success reports gained gold, redraws the rows, tells the host and shows the
 * rewards. Replies may outlast the panel, so the callbacks reach it through live references.
 */
#include "meta/shop/LevelLoginGiftPanels.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "meta/shop/GiftCountdown.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;

namespace {
std::string L(const std::string& key) { return SysDelegate::Localised(key); }
}  // namespace

// ---- the two row kinds ----

int32_t LevelGiftRows::State(const Item& i) {
  // Received wins over the level check. Otherwise a gift for level 30 gives 1 at level 30 and 0 at
  // level 29. Without player data the level counts as 0.
  if (i.received) return 2;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const int32_t level = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->Level : 0;
  return level >= i.level ? 1 : 0;
}

void LevelGiftRows::Cached(NimblyHttpWrapper& h, std::function<void(std::shared_ptr<Resp>)> done) {
  h.NimblyLevelGift(std::move(done), nullptr);
}
std::vector<std::shared_ptr<LevelGiftRows::Item>>* LevelGiftRows::Sorted(NimblyHttpWrapper& h) { return h.NimblyGetLevleGiftItems(); }
void LevelGiftRows::Claim(NimblyHttpWrapper& h, int32_t key, std::function<void(bool)> done) {
  h.NimblyGetLevelGift(key, std::move(done), nullptr);
}

void LoginGiftRows::Cached(NimblyHttpWrapper& h, std::function<void(std::shared_ptr<Resp>)> done) {
  h.NimblyLoginGift(std::move(done), nullptr);
}
std::vector<std::shared_ptr<LoginGiftRows::Item>>* LoginGiftRows::Sorted(NimblyHttpWrapper& h) { return h.NimblyGetLoginGiftItems(); }
void LoginGiftRows::Claim(NimblyHttpWrapper& h, int32_t key, std::function<void(bool)> done) {
  h.NimblyGetLoginGift(key, std::move(done), nullptr);
}

// ---- rows ----

template <class Rows>
void GiftRowProp<Rows>::SetUp() {
  plat::SceneObject* o = this->sceneObject();
  // The base class depends on Rows, so its members must be named through this-> for the compiler
  // to look them up there.
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) this->onBtnNimblyClick = c->template GetOrAddComponent<OnClickWrapper>();
  btnGet = plat::ui::At<plat::ui::Button>(o, "buttons", 0);
  lbTitle = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  btnGetLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  spGetBtn = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  for (size_t i = 0; i < items.size(); ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i)) items[i] = c->template GetOrAddComponent<NimblyPayGiftItemRewardProp>();
}

template <class Rows>
void GiftRowProp<Rows>::NimblyDoBindValue(const std::shared_ptr<typename Rows::Item>& row) {
  if (!row) return;
  // Cells are bound for every state, and so is the title below; the state decides only the button.
  NimblyPayGiftItemRewardProp::BindCells(items, row->rewardItems, true);
  auto button = [this](const char* sprite, bool enabled, const char* caption) {
    if (plat::ui::Sprite* s = spGetBtn.get()) s->SetSpriteName(sprite);
    if (plat::ui::Button* b = btnGet.get()) NimblyButtonHelper::NimblySetButtonEnabled(b, enabled);
    SetText(btnGetLabel, L(caption));
  };
  switch (Rows::State(*row)) {
    case 2: button("", false, "gift_RECEIVED"); break;
    case 1: button("ui_com_anniu1", true, "gift_CAN_RECEIVE"); break;
    case 0: button("ui_com_anniu2", false, "gift_CANNOT_RECEIVE"); break;
    default: break;  // only the title
  }
  SetText(lbTitle, StringFormatArgs(L(Rows::kTitle), Rows::Key(*row)));
}

// ---- panels ----

template <class Self, class Rows>
void GiftRowsPanel<Self, Rows>::SetUp() {
  // The shared base set-up runs first. Without a list object the panel stays without a list, and
  // BindRows then returns early.
  NimblyJiangLiUIBase<Self>::SetUp();
  plat::SceneObject* root = plat::ui::ObjectAt(this->sceneObject(), "objects", 0);
  if (!root) return;
  auto* l = root->template GetOrAddComponent<GiftRowList<Rows>>();
  list = l;
  plat::LiveRef<GiftRowsPanel> self(this);
  l->OnBtnNimblyClick([self](const Row& row) {
    if (GiftRowsPanel* p = self.get()) p->OnGetBtnNimblyClick(row);
  });
}

template <class Self, class Rows>
void GiftRowsPanel<Self, Rows>::NimblyLoadValue() {
  // The base step runs on every load, even when the state is already held and the request is
  // skipped.
  NimblyJiangLiUIBase<Self>::NimblyLoadValue();
  // The state is taken once; later loads redraw nothing.
  if (state) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  Rows::Cached(*h, StoreAndBind(this, &GiftRowsPanel::state, &GiftRowsPanel::BindRows, true));
}

// Draws from the wrapper's sorted list, not from state, so a call after a claim picks up the
// current order. Null entries are dropped, and a missing list gives an empty one, which clears the
// rows. The pointers are copied, not the items.
template <class Self, class Rows>
void GiftRowsPanel<Self, Rows>::BindRows() {
  GiftRowList<Rows>* l = list.get();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!l || !h) return;
  std::vector<Row> rows;
  if (auto* sorted = Rows::Sorted(*h))
    for (const auto& r : *sorted)
      if (r) rows.push_back(r);
  l->UpdateList(rows, 0, false);
  l->Reposition();
}

template <class Self, class Rows>
void GiftRowsPanel<Self, Rows>::OnGetBtnNimblyClick(const Row& row) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!row || !h) return;
  // Taken before the request, because the reply reports only the difference. Going from 500 to 620
  // gold reports a gain of 120 and a total of 620.
  const int32_t goldBefore = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
  std::vector<std::string> names = h->GetAllWuJiangNames();
  const int32_t key = Rows::Key(*row);
  plat::LiveRef<GiftRowsPanel> self(this);
  // Row, key and names are captured by value, so they still exist when the reply comes. A failed
  // claim, or a panel that is gone, changes nothing here.
  Rows::Claim(*h, key, [self, row, key, goldBefore, names = std::move(names)](bool success) {
    GiftRowsPanel* p = self.get();
    NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
    if (!p || !w || !success) return;
    const NimblyPlayerInfo* player = w->NimblyPlayerInfo() ? w->NimblyPlayerInfo().get() : nullptr;
    // A claim that brings no gold sends no report.
    if (player && player->gold > goldBefore)
      if (GenSDKHelper* sdk = GenSDKHelper::instance())
        sdk->give(w->NimblyserverDbName, w->NimblyserverName, player->playerId, player->nickName, player->gold - goldBefore,
                  StringFormatArgs(Rows::kReason, key), player->gold);
    // Drawn rows are matched by key, not by pointer, so a row is also refreshed when it holds
    // another object for the same gift.
    if (GiftRowList<Rows>* l = p->list.get())
      for (plat::SceneObject* o : l->items)
        if (auto* r = o->template GetComponent<GiftRowProp<Rows>>(); r && r->val && Rows::Key(*r->val) == key) r->NimblyRefresh();
    if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValueWithOutOther();
    // The rows are drawn again before the host's refresh runs, so the panel already shows the
    // claim by then.
    p->BindRows();
    if (p->onUpdate) p->onUpdate();
    plat::LiveRef<GiftRowsPanel> again(p);
    NimblyReceivedItemView::ShowReceivedItemView(
        p->sceneObject(), p->viewObj.get(), row->rewardItems, names,
        [again](plat::SceneObject* view) {
          GiftRowsPanel* q = again.get();
          if (!q || !view) return;
          // Kept so that the next claim can pass this view back in.
          q->viewObj = view;
          view->SetLocalPosition({-113, 33, 0});
        },
        Rows::kPause);
  });
}

// The template bodies stand in this source file, so other sources can link only to the kinds
// instantiated here. A further row kind needs its own pair of lines.
template class GiftRowProp<LevelGiftRows>;
template class GiftRowProp<LoginGiftRows>;
template class GiftRowsPanel<levelgiftNimblyUIManager, LevelGiftRows>;
template class GiftRowsPanel<logingiftNimblyUIManager, LoginGiftRows>;
