// Twins of the arena, bag, store, chat-head, friend, biography, condition-gift and payment operations.
#include "records/ArenaRequests.h"
#include "records/ChatMail.h"
#include "records/Envelope.h"
#include "records/Orders.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "script/HttpAdapterTwins.h"
#include "ui/UIController.h"

namespace Client::Library {

using plat::lua::ClassBinder;
using plat::lua::Self;
using W = NimblyHttpWrapper;

namespace {

// Gathers the script's id array into one request record, since the holder's operation takes a
// record and not a list. Being a free function with the holder as first parameter, it can be
// registered next to the member operations under "sellItems". The array is not checked here, so an
// empty one is sent on as an empty list.
void SellItems(W& w, std::vector<std::string> itemIds, std::function<void(bool)> onFinished, W::OnError onError) {
  auto req = std::make_shared<NimblyPackageSellItems>();
  req->itemIds = std::move(itemIds);
  w.NimblysellItems(req, std::move(onFinished), std::move(onError));
}

// The script passes plain text; the holder's operation wants a ServerAccept record, so the text
// travels in its accStr field. Both callbacks are handed on untouched.
void GetChatHeads(W& w, std::string msg, W::OnFinished<NimblyChatHeadsInfo> onFinished, W::OnError onError) {
  auto req = std::make_shared<ServerAccept>();
  req->accStr = std::move(msg);
  w.NimblygetChatHeads(req, std::move(onFinished), std::move(onError));
}

// Three loose script arguments become one request. The general's id and the time are both strings
// side by side, so swapping them would still compile and send a wrong request. The reply type is
// the same NimblyChatInfo that DoNewChat delivers.
void ChooseChatHead(W& w, std::string wuJiangId, std::string time, int32_t chatType,
                    W::OnFinished<NimblyChatInfo> onFinished, W::OnError onError) {
  auto req = std::make_shared<NimblyChooseHeadReq>();
  req->wuJiangId = std::move(wuJiangId);
  req->time = std::move(time);
  req->chatType = chatType;
  w.NimblychooseChatHead(req, std::move(onFinished), std::move(onError));
}

// The time comes before the content, the order in which scripts pass them; both are strings, so
// the compiler would not notice a change of order.
void DoNewChat(W& w, std::string time, std::string content, int32_t chatType, W::OnFinished<NimblyChatInfo> onFinished,
               W::OnError onError) {
  auto req = std::make_shared<NimblyDoChatReq>();
  req->time = std::move(time);
  req->content = std::move(content);
  req->chatType = chatType;
  w.NimblydoNewChat(req, std::move(onFinished), std::move(onError));
}

// Builds the record both order twins send. Just the product id is filled in, the other fields keep
// their defaults, and a fresh record per call means two pending orders never share one.
std::shared_ptr<NimblyCreateOrderReq> OrderReq(int32_t pid) {
  auto req = std::make_shared<NimblyCreateOrderReq>();
  req->productId = pid;
  return req;
}
// Differs from CreateOnlyOrder solely in the holder operation that receives the request; the
// product id, reply type and callbacks are the same, so a change to the request belongs in
// OrderReq.
void CreateBuyOrder(W& w, int32_t pid, W::OnFinished<NimblyCreateOrderResp> onFinished, W::OnError onError) {
  w.NimblyCreateBuyOrder(OrderReq(pid), std::move(onFinished), std::move(onError));
}
void CreateOnlyOrder(W& w, int32_t pid, W::OnFinished<NimblyCreateOrderResp> onFinished, W::OnError onError) {
  w.NimblyCreateOnlyOrder(OrderReq(pid), std::move(onFinished), std::move(onError));
}

}  // namespace

// The binding form follows the operation: the twin macro for those that report through callbacks,
// Call for those that return their result at once, Read for getters exposed as properties, and
// lambdas where arguments need decoding or a result needs filtering. The quoted names are what
// scripts look up, so they must keep their exact spelling even where the member is spelled
// differently. The Vm parameter is unnamed because nothing here uses it.
void RegisterArenaStoreGiftTwins(plat::lua::Vm&, ClassBinder<HttpAdapter>& b) {
  using twin::Call;
  using twin::Read;
  // arena
  b.NIMBLY_TWIN("GetPVPInfo", &W::NimblyGetPVPInfo)
      .NIMBLY_TWIN("initPVPLadder", &W::NimblyInitPVPLadder)
      .NIMBLY_TWIN("initPVPFightRecord", &W::NimblyInitPVPFightRecord)
      .NIMBLY_TWIN("initCrossPVPFightRecord", &W::NimblyInitCrossPVPFightRecord)
      .NIMBLY_TWIN("GetWorshipReward", &W::NimblygetWorshipReward)
      .NIMBLY_TWIN("initWangZheFightRecord", &W::NimblyInitWangZheFightRecord)
      .NIMBLY_TWIN("checkOpponent", &W::NimblyCheckOpponent)
      .Method("GetPVPReward", Call(&W::NimblyGetPVPReward))
      .NIMBLY_TWIN("BuyPvpCount", &W::NimblyBuyPvpCount)
      .NIMBLY_TWIN("PVPResetCD", &W::NimblyPVPResetCD)
      .NIMBLY_TWIN("PVPBattleEnd", &W::NimblyPVPBattleEnd);
  // bag and store
  b.NIMBLY_TWIN("listPackageItems", &W::NimblylistPackageItems)
      .Method("GetJiangHunCount", Call(&W::NimblyGetJiangHunCount))
      .Method("GetJiangLingCount", Call(&W::NimblyGetJiangLingCount))
      .NIMBLY_TWIN("useItem", &W::NimblyuseItem)
      .NIMBLY_TWIN("sellItem", &W::NimblysellItem)
      .NIMBLY_TWIN("sellItems", &SellItems)
      .NIMBLY_TWIN("initStore", &W::NimblyInitStore)
      .NIMBLY_TWIN("refreshStore", &W::NimblyRefreshStore)
      .Method("GetStoreRefreshItemList", Call(&W::NimblyGetStoreRefreshItemList))
      .NIMBLY_TWIN("buyStoreItem", &W::NimblybuyStoreItem)
      .NIMBLY_TWIN("rewardGoalTaskLimitTimeBuy", &W::NimblyRewardGoalTaskLimitTimeBuy);
  // chat heads and friends
  b.NIMBLY_TWIN("GetChatHeads", &GetChatHeads)
      .NIMBLY_TWIN("chooseChatHead", &ChooseChatHead)
      .NIMBLY_TWIN("doNewChat", &DoNewChat)
      .NIMBLY_TWIN("GetFriends", &W::NimblyGetFriends);
  // biographies and the activity campaign; InitActivityPve opens the activity campaign
  b.NIMBLY_TWIN("initLieZhuan", &W::NimblyInitLieZhuan)
      .NIMBLY_TWIN("InitActivityPve", &W::InitActivityPve)
      .NIMBLY_TWIN("lieZhuanDetail", &W::NimblyLieZhuanDetail)
      .NIMBLY_TWIN("ActivityPveDetail", &W::ActivityPveDetail)
      .NIMBLY_TWIN("buyLieZhuanCount", &W::NimblyBuyLieZhuanCount)
      .NIMBLY_TWIN("lieZhuanBattleEnd", &W::NimblyLieZhuanBattleEnd)
      .NIMBLY_TWIN("ActivityPveBattleEnd", &W::ActivityPveBattleEnd);
  // condition gifts and gift hints
  b.Method("UpdateConditionGifts",
           [](Self<HttpAdapter> self, std::vector<std::optional<plat::Bytes>> datas) {
             // Scripts hand over serialised gifts, not record objects, so the bytes are decoded
             // before the holder sees them. Single elements may be nil, which is why the array
             // holds optionals; the decoding helper deals with them.
             twin::HolderOf(self).NimblyUpdateConditionGifts(HttpAdapter::DecodeListForScript<NimblyConditionGiftResp>(datas));
           })
      .Method("UpdateConditionGift",
              [](Self<HttpAdapter> self, std::optional<plat::Bytes> data) {
                // The single-gift form: a nil argument arrives as an empty optional and goes to
                // the decoder in that state.
                twin::HolderOf(self).NimblyUpdateConditionGift(HttpAdapter::DecodeForScript<NimblyConditionGiftResp>(data));
              })
      .Method("AddConditonGift",
              [](Self<HttpAdapter> self, std::vector<std::optional<plat::Bytes>> datas) {
                // Takes the same input as UpdateConditionGifts but feeds a different holder
                // operation, so the two names are not interchangeable for scripts.
                twin::HolderOf(self).NimblyAddConditonGift(HttpAdapter::DecodeListForScript<NimblyConditionGiftResp>(datas));
              })
      .Method("RemoveHasShowConditionGift", Call(&W::NimblyRemoveHasShowConditionGift))
      .Method("GetConditionGiftResps", Call(&W::NimblyGetConditionGiftResps))
      .Method("MinConditionGift", Call(&W::NimblyMinConditionGift))
      .Method("GetTrrigerConditionGift",
              [](Self<HttpAdapter> self) -> std::shared_ptr<NimblyConditionGiftResp> {
                // Narrows the holder's list to one gift: the first entry that exists and has
                // isConditionGift set. For a list of null, an unflagged gift, flagged A and
                // flagged B, the result is A; B is not reached, so the list's order decides.
                for (const auto& g : twin::HolderOf(self).NimblyGetTrrigerConditionGift())
                  if (g && g->isConditionGift) return g;
                // An empty list or one without a flagged gift is a normal outcome and gives a null
                // pointer, not a script error. The explicit return type of the lambda is needed
                // because this return and the one in the loop have different types.
                return nullptr;
              })
      .Method("ShowTomorrowGift",
              [](Self<HttpAdapter> self) {
                NimblyHttpWrapper& w = twin::HolderOf(self);
                // With the hint off the call ends quietly, and it does so before the window
                // controller is looked up, so a script may call this without a controller as long
                // as there is nothing to show.
                if (!w.NimblyTomarrowGiftHint()) return;
                UIController* ui = UIController::instance();
                // From here on a window is due, so a missing controller is reported to the script
                // instead of being ignored.
                if (!ui) throw ScriptError("no window controller");
                // There may be no current window; the new one is then opened with a null sender.
                UIManager* current = ui->uiManager.get();
                // The window receives its input as an array, here with the gift as its single
                // element.
                ui->ShowWindow(current ? current->sceneObject() : nullptr, "ui_win_TomorrowGift",
                               plat::ValueArray{plat::Value(w.NimblyGetTomarrowGift())}, true, nullptr);
              })
      .Method("ConditionGiftHint", Call(&W::NimblyConditionGiftHint))
      .Method("GetGrowthFundGiftItem", Call(&W::NimblyGetGrowthFundGiftItem))
      .Method("monthCardHint", Call(&W::NimblyMonthCardHint))
      .Method("lifetimeCardHint", Call(&W::NimblyLifetimeCardHint))
      .Method("firstPayHint", Call(&W::NimblyFirstPayHint))
      .Method("huntSoulHint", Call(&W::NimblyHuntSoulHint))
      .Method("leiJiLoginHint", Call(&W::NimblyLeiJiLoginHint))
      .ReadOnly("TomarrowGiftHint", Read(&W::NimblyTomarrowGiftHint))
      .ReadOnly("hasUnRewardVipLevelGiftItem", Read(&W::hasUnRewardVipLevelGiftItem));
  // These seven triggers are plain fields that scripts may both read and write, unlike the
  // read-only hints above. The holder is looked up on each access, so a script reaches the current
  // holder's value and a write is a bare assignment with no further effect. Field takes the binder
  // as an argument and returns nothing, which is why these calls stand outside the chain.
  twin::Field(b, "playerLevelGiftTrigger", &W::NimblyPlayerLevelGiftTrigger);
  twin::Field(b, "advanceGiftTrigger", &W::NimblyAdvanceGiftTrigger);
  twin::Field(b, "buyTenGiftTrigger", &W::NimblyBuyTenGiftTrigger);
  twin::Field(b, "horseLevelGiftTrigger", &W::NimblyHorseLevelGiftTrigger);
  twin::Field(b, "huntSoulLevelGiftTrigger", &W::NimblyHuntSoulLevelGiftTrigger);
  twin::Field(b, "swornGiftTrigger", &W::NimblySwornGiftTrigger);
  twin::Field(b, "equipBookGiftTrigger", &W::NimblyEquipBookGiftTrigger);
  // orders, payment and purchases
  b.NIMBLY_TWIN("GetGiftList", &W::NimblyGetGiftList)
      .NIMBLY_TWIN("createBuyOrder", &CreateBuyOrder)
      .NIMBLY_TWIN("createOnlyOrder", &CreateOnlyOrder)
      .NIMBLY_TWIN("OnPay", &W::NimblyPay)
      .Method("GetPayItemMapID", Call(&W::NimblyGetPayItemMapID))
      .NIMBLY_TWIN("initBuySilver", &W::NimblyInitBuySilver)
      .NIMBLY_TWIN("buySilver", &W::NimblyBuySilver)
      .NIMBLY_TWIN("initBuyPower", &W::NimblyInitBuyPower)
      .NIMBLY_TWIN("buyPower", &W::NimblyBuyPower)
      .NIMBLY_TWIN_AS(twin::Boxed, "buySaodangling", &W::NimblyBuySaodangling);
}

}  // namespace Client::Library
