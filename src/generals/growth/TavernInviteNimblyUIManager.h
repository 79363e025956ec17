#pragma once
// The tavern "ui_win_tavernInvite" (asset group "tavernInvite"): up to four events at a time. The
// four merchant kinds sell a bond gift for silver or gold; the general event chats with one of the
// player's own generals to raise its favour. A chat uses one of the day's talks, and talks are
// bought with gold within the VIP allowance. Drink and feast replace the events for a price, and a
// refresh may call in the wandering trader, whose button is a script view at kTraderBtnPath. Opened
// without parameters; the server decides every rule and price, the window shows the state and sends
// the player's choices.
//
// The window's WidgetLists:
//   objects  0 to 3 the event rows (each with a TavernInviteEventProp), 4 the chat window, 5 the
//            chat reward card (TavernChatRewardProp), 6 the trader tip
//   labels   0 talk count, 1 drink price, 2 feast price, 3 chat text, 4 event price
//   sprites  0 the drink currency icon
//   effects  0 the trader effect
// An event row's WidgetLists: labels 0 name, 1 description, 2 the talk button's label; sprites
// 0 head, 1 frame; objects 0 the talk button; clicks 0 the receiver of the row's click. The chat
// reward card's: labels 0 name; sprites 0 head, 1 frame.
// Handlers by widget name: DrinkBtn, FeastBtn, Sure, Close, Cancel and Shade (the chat window's),
// CloseBtn, Rule, BtnCloseFuncTip. The trader button's script view (a UIEventForLua on the object
// at kTraderBtnPath) comes with the game's scripts; without one the value is not handed on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/BaseNimblyUIManager.h"

struct NimblyTavernInviteResp;
struct TavernItem;
class UI3DFX;

// The event kinds (an event's eventId).
enum NimblyTavernEventType : int32_t {
  Vintner = 1,
  Painting = 2,
  Grocer = 3,
  Jeweler = 4,
  WuJiang = 5,  // the general event
};

// The price kinds (an event's priceType): every value other than GOLD is charged in silver.
enum TavernChatPriceType : int32_t {
  GOLD = 1,
  SILVER = 2,
};

// The table "Tavern": rows keyed by an event's text id (the chat text with {0} and {1}) and rows
// keyed by a general event's reward name (the general's display name and head sprite). A missing
// row reads as an empty text.
struct NimblyTavernTbl {
  static constexpr const char* Tavern_table = "Tavern";
  static constexpr const char* Tavern_title = "ID";
  static constexpr const char* Tavern_content = "content";
  static constexpr const char* Tavern_head = "headFullName";
  static std::string GetTblContent(const std::string& key);
  static std::string GetTblHeadName(const std::string& key);
};

using TavernItemPtr = std::shared_ptr<TavernItem>;

// One event row.
class TavernInviteEventProp : public plat::Component {
 public:
  static constexpr const char* kClassName = "TavernInviteEventProp";
  using ClickAction = std::function<void(const TavernItemPtr&)>;

  plat::LiveRef<plat::ui::Label> name, description, talkLabel;
  plat::LiveRef<plat::ui::Sprite> head, frame;
  plat::LiveRef<plat::SceneObject> talkBtn;
  TavernItemPtr item;
  ClickAction action;

  void SetUp() override;
  // Hides the row for a null event or one whose reward name is empty; otherwise shows and binds it.
  void NimblyBindValue(const TavernItemPtr& event, ClickAction clickAction);
  void NimblyOnClickEvent(plat::SceneObject* sender);

 private:
  bool bound_ = false;
};

// The chat window's reward card.
class TavernChatRewardProp : public plat::Component, public plat::ui::EventHandler {
 public:
  static constexpr const char* kClassName = "TavernChatRewardProp";

  plat::LiveRef<plat::ui::Label> name;
  plat::LiveRef<plat::ui::Sprite> head, frame;
  TavernItemPtr item;
  int32_t depth = -1;  // of the item tooltip, taken at the first press

  void SetUp() override;
  void NimblyBindValue(const TavernItemPtr& event);
  // The item tooltip while pressed (merchant events only).
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }

 private:
  bool bound_ = false;
};

class TavernInviteNimblyUIManager : public BaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_tavernInvite";
  static constexpr const char* kClassName = "TavernInviteNimblyUIManager";
  static constexpr const char* kGroup = "tavernInvite";
  static constexpr const char* TYPE_DRINK = "0";
  static constexpr const char* TYPE_FEAST = "1";
  static constexpr const char* ICON_YINBI = "ui_main_yinbi";
  static constexpr const char* ICON_YUANBAO = "ui_com_yuanbao";
  static constexpr const char* kTraderBtnPath = "window/center/buttons/LuaBtnTrader";
  static constexpr size_t kRows = 4;
  static constexpr float kFuncTipHold = 2.0f;  // seconds of real time the trader tip ignores its close
  static constexpr int32_t kRuleType = 26;  // NimblyERuleType::Tavern

  // ---- state ----
  std::shared_ptr<NimblyTavernInviteResp> tavernResp;
  TavernItemPtr curItem;
  std::string curType = TYPE_DRINK;
  float showFuncTime = 0;
  plat::LiveRef<plat::SceneObject> receivedView, ruleObj;

  // ---- widgets ----
  plat::LiveRef<TavernInviteEventProp> rows[kRows];
  plat::LiveRef<plat::SceneObject> chatWindow, funcTip;
  plat::LiveRef<TavernChatRewardProp> rewardCard;
  plat::LiveRef<plat::ui::Label> talkCount, drinkPrice, feastPrice, chatText, eventPrice;
  plat::LiveRef<plat::ui::Sprite> drinkIcon;
  plat::LiveRef<UI3DFX> traderFx;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override { NimblyInitValue(nullptr); }
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  void NimblyInitValue(std::function<void()> onFinished);
  void NimblyLoadValue();
  void NimblyEventItemClick(const TavernItemPtr& event);
  void NimblyRefreshEvent(int32_t price);
  std::string NimblyRefreshMoneyIcon() const;
  // The frame sprite of an event level (1 to 4); any other level leaves the sprite's name as it is.
  static void NimblyBindFrame(int32_t eventLevel, plat::ui::Sprite* sprite);

  void OnDrinkBtnNimblyClick(plat::SceneObject* sender);
  void OnFeastBtnNimblyClick(plat::SceneObject* sender);
  void OnSureNimblyClick(plat::SceneObject* sender);
  void OnCloseNimblyClick(plat::SceneObject* sender);
  void OnCancelNimblyClick(plat::SceneObject* sender);
  void OnShadeNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnRuleNimblyClick(plat::SceneObject* sender);
  void OnBtnCloseFuncTipNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  bool DrinkInGold() const;
  void BuyTalks();
};

namespace growth {
// The tavern window and its two cells, by name.
void RegisterTavern();
}  // namespace growth
