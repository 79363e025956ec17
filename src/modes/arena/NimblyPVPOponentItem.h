#pragma once
// The opponent card of the arenas: one candidate opponent (name, level, rank, fight value, VIP
// level) in a group of cards under one parent, of which the player picks one (the ladder's
// opponent window shows three, the melee window one with the opponent's zone in the name).
//
// The card's WidgetLists: labels 0 playerName, 1 level, 2 rank, 3 fight, 5 vipLabel (label 4 is
// not the card's); objects 0 checkedObj, the selection mark; clicks 0 the card's click.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace plat::ui {
class Label;
}
class OnClickWrapper;
struct NimblyPlayerBaseInfo;
struct NimblyRankPlayerInfo;

class NimblyPVPOponentItem : public plat::Component {
 public:
  using SelectAction = std::function<void(const std::shared_ptr<NimblyPlayerBaseInfo>&)>;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> playerName, level, rank, fight, vipLabel;
  plat::LiveRef<plat::SceneObject> checkedObj;
  plat::LiveRef<OnClickWrapper> onClickWrapper;
  std::shared_ptr<NimblyPlayerBaseInfo> data;
  SelectAction onOpponentSelect;

  // ---- properties ----
  const std::shared_ptr<NimblyPlayerBaseInfo>& Info() const { return data; }
  const SelectAction& OnOpponentNimblySelect() const { return onOpponentSelect; }
  void OnOpponentNimblySelect(SelectAction action) { onOpponentSelect = std::move(action); }
  // While the selection mark is shown. Setting it to true also tells the selection action.
  bool Checked() const;
  void Checked(bool on);

  // Shows the row's player; a zone that is neither null nor empty goes in front of the name
  // ("meleePVP_playerFormat"). Other players' texts are shown as written, never as markup.
  void BindValue(const std::shared_ptr<NimblyRankPlayerInfo>& info, const std::optional<std::string>& zone);
  // The card's click: nothing without a selection action or on the checked card; otherwise this
  // card's mark shows, every sibling card's mark hides and the action gets this card's player.
  void OnDetail(plat::SceneObject* sender);

  static void RegisterComponents();

  void SetUp() override;
};
