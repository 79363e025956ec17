/*
 * Lists rewards for reaching given fight values and lets the player claim them. NimblyInitPayGift
 * requests the list, and the reply goes through StoreAndBind to fightRewardResp and
 * NimblyBindPayGift, which filters the rows and gives the list the player's top fight value. The
 * list hands that value to each row before it is drawn, and the row picks its button state from
 * it. A click comes back to OnGetBtnNimblyClick, which sends the claim and, if it succeeds, loads
 * the list again and shows the reward.
 */
#include "meta/shop/fightrewardNimblyUIManager.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "meta/shop/GiftCountdown.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;
using F = fightrewardNimblyUIManager;

namespace {
std::string L(const std::string& key) { return SysDelegate::Localised(key); }
}  // namespace

// ---- rows ----

void NimblyFightRewardItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onBtnNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
  btnGet = plat::ui::At<plat::ui::Button>(o, "buttons", 0);
  lbTitle = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  leaveCount = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  btnGetLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  spGetBtn = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  // The asset may have fewer cells than items has slots; a slot without an object is left as it
  // is.
  for (size_t i = 0; i < items.size(); ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i)) items[i] = c->GetOrAddComponent<NimblyPayGiftItemRewardProp>();
}

void NimblyFightRewardItemProp::NimblyDoBindValue(const FightRewardRow& row) {
  // A null row changes nothing, so the cell keeps what it showed before.
  if (!row) return;
  NimblyPayGiftItemRewardProp::BindCells(items, row->rewardItemList, true);
  // The fight values compared as 64-bit numbers.
  auto button = [this](const char* sprite, bool enabled, const char* caption) {
    // Sprite, enabled state and caption are set together in each case, so a redrawn row keeps no
    // part of its former state.
    if (plat::ui::Sprite* s = spGetBtn.get()) s->SetSpriteName(sprite);
    if (plat::ui::Button* b = btnGet.get()) NimblyButtonHelper::NimblySetButtonEnabled(b, enabled);
    SetText(btnGetLabel, L(caption));
  };
  // The order matters: a claimed row stays claimed even if the fight value and the stock would
  // allow it. With TopFight 5000, needFight 4000 and leaveCount 0 the last case applies, because
  // reaching the value is not enough once none are left.
  if (row->received) button("", false, "gift_RECEIVED");
  else if (TopFight >= static_cast<int64_t>(row->needFight) && row->leaveCount >= 1) button("ui_com_anniu1", true, "gift_CAN_RECEIVE");
  else button("ui_com_anniu2", false, "gift_CANNOT_RECEIVE");
  SetText(lbTitle, StringFormatArgs(L("FightRewardDesp"), row->needFight));
  // From kNoCountFrom upwards the total is not shown, and the label is emptied so that no older
  // count remains.
  SetText(leaveCount, row->totalCount < kNoCountFrom ? StringFormatArgs(L("FightRewardCount"), row->totalCount, row->leaveCount)
                                                     : std::string());
}

void NimblyFightRewardList::NimblyBindValue(const FightRewardRow& v, plat::SceneObject* obj) {
  // Has to come before the base call, because drawing the row compares TopFight with needFight. An
  // object without the row component just goes on to the base.
  if (auto* row = obj ? obj->GetComponent<NimblyFightRewardItemProp>() : nullptr) row->TopFight = NimblyTopFight;
  NimblyListBase<FightRewardRow>::NimblyBindValue(v, obj);
}

// ---- the panel ----

void F::SetUp() {
  NimblyJiangLiUIBase::SetUp();
  plat::SceneObject* root = plat::ui::ObjectAt(sceneObject(), "objects", 0);
  // Without the list object fightRewardList stays unset, and NimblyBindPayGift returns before it
  // draws.
  if (!root) return;
  NimblyFightRewardList* list = root->GetOrAddComponent<NimblyFightRewardList>();
  fightRewardList = list;
  plat::LiveRef<F> self(this);
  list->OnBtnNimblyClick([self](const FightRewardRow& row) {
    if (F* p = self.get()) p->OnGetBtnNimblyClick(row);
  });
}

void F::NimblyLoadValue() {
  NimblyJiangLiUIBase::NimblyLoadValue();
  NimblyInitPayGift();
}

void F::NimblyInitPayGift() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  h->NimblyInitFightReward(StoreAndBind(this, &F::fightRewardResp, &F::NimblyBindPayGift), nullptr);
}

void F::NimblyBindPayGift() {
  NimblyFightRewardList* list = fightRewardList.get();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!list) return;
  // Read again at each bind and set before UpdateList, since the rows take it from the list.
  // Without a session it is 0, which leaves any row with a positive needFight closed.
  list->NimblyTopFight = h ? h->NimblyTopFight() : 0;
  std::vector<FightRewardRow> rows;
  // Null entries are dropped. With no reply yet, the list is updated with no rows at all.
  if (fightRewardResp)
    for (const auto& r : fightRewardResp->items)
      if (r) rows.push_back(r);
  list->UpdateList(rows, 0, false);
  list->Reposition();
}

void F::OnGetBtnNimblyClick(const FightRewardRow& row) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!row || !h) return;
  const int32_t goldBefore = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
  std::vector<std::string> names = h->GetAllWuJiangNames();
  // needFight serves as the key of a reward: it goes into the request, finds the row again after a
  // refusal and ends up in the report.
  const int32_t fight = row->needFight;
  plat::LiveRef<F> self(this);
  h->NimblyGetFightReward(
      fight,
      [self, row, fight, goldBefore, names = std::move(names)](int32_t status) {
        // Panel and session are looked up afresh, as either may have gone while the request was
        // under way.
        F* p = self.get();
        NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
        if (!p || !w) return;
        // Any status but 0 is a refusal: the row is redrawn, a text such as "FightRewardStatus_2"
        // is shown for status 2, and the return skips the report, the reload and the reward view.
        if (status != 0) {
          // The refused row drawn from the merged reply.
          if (NimblyFightRewardList* list = p->fightRewardList.get())
            for (plat::SceneObject* o : list->items)
              if (auto* r = o->GetComponent<NimblyFightRewardItemProp>(); r && r->val && r->val->needFight == fight) r->NimblyRefresh();
          if (NimblyFloatView* v = NimblyFloatView::instance())
            v->NimblyShow(L("FightRewardStatus_" + std::to_string(status)), 2.0f, 0.5f);
          return;
        }
        const NimblyPlayerInfo* player = w->NimblyPlayerInfo() ? w->NimblyPlayerInfo().get() : nullptr;
        // Only a rise is reported: 300 gold before and 450 after a claim for 4000 gives 150 under
        // "FightReward_4000". A reward without gold reports nothing.
        if (player && player->gold > goldBefore)
          if (GenSDKHelper* sdk = GenSDKHelper::instance())
            sdk->give(w->NimblyserverDbName, w->NimblyserverName, player->playerId, player->nickName,
                      player->gold - goldBefore, StringFormatArgs("FightReward_{0}", fight), player->gold);
        // Asks for the whole list again, so claimed marks and remaining counts come from the
        // server. The view below still draws from the row captured at the click.
        p->NimblyInitPayGift();
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValueWithOutOther();
        if (p->onUpdate) p->onUpdate();
        // The view's callback may run later than this one, so it gets its own LiveRef and not the
        // plain pointer p.
        plat::LiveRef<F> again(p);
        NimblyReceivedItemView::ShowReceivedItemView(
            p->sceneObject(), p->viewObj.get(), row->rewardItemList, names,
            [again](plat::SceneObject* view) {
              F* q = again.get();
              if (!q || !view) return;
              // Kept so that the next claim can pass this view in again.
              q->viewObj = view;
              view->SetLocalPosition({-113, 33, 0});
            },
            false);
      },
      nullptr);
}
