#pragma once
// One offered opponent of the best-of-three opponent choice window: name, level, arena rank and
// legion, the selection marker and the selection effect. A click calls the slot's action with the
// slot's position and its opponent.
//
// The slot's WidgetLists: labels 0 playerName, 1 level, 2 rank, 3 armyName; objects 0 armyObj,
// 1 checkedObj, 2 the selection effect (a UI3DFX on it or below it); clicks 0 the slot's click.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace plat::ui {
class Label;
}
class OnClickWrapper;
class UI3DFX;
struct NimblyWangZheOpp;

class NimblyWangZheOneOppScript : public plat::Component {
 public:
  using ClickEvent = std::function<void(int32_t, const std::shared_ptr<NimblyWangZheOpp>&)>;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> playerName, level, rank;
  plat::LiveRef<plat::SceneObject> armyObj;
  plat::LiveRef<plat::ui::Label> armyName;
  plat::LiveRef<plat::SceneObject> checkedObj;
  plat::LiveRef<UI3DFX> fx;
  plat::LiveRef<OnClickWrapper> onClickWrapper;
  ClickEvent onClickEvent;
  std::shared_ptr<NimblyWangZheOpp> opp;
  int32_t index = 0;

  // Keeps the position, the opponent and the action and shows the opponent (texts of other players
  // as written, never as markup); the legion area only when the opponent has a legion.
  void NimblyBindValue(int32_t index, const std::shared_ptr<NimblyWangZheOpp>& opp, ClickEvent onClickEvent);
  // The marker only on the slot at checkIndex; its effect starts there (unless playing) and stops
  // on the others.
  void NimblyCheckValue(int32_t checkIndex);
  // The slot's click: the action with the position and the opponent.
  void DoOnClick(plat::SceneObject* sender);

  void SetUp() override;
  static void RegisterComponents();
};
