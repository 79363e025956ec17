#pragma once
// One escort kind of the start dialog "ui_win_hubaodetail": the offer it shows (one grade of the
// kind) with its name, description, picture, reward picture and hours from the table "hubao", the
// selection marker and coloured captions while the kind is the chosen one, and on the chosen panel
// the arrows that step through the kind's grades (an arrow shows only where there is a grade to
// step to, with its effect playing). The offer shown stays from one bind to the next.
//
// A panel's WidgetLists: labels 0 the name, 1 the description, 2 and 3 the captions, 4 the hours;
// sprites 0 the picture, 1 the reward picture; objects 0 the selection marker, 1 the left arrow,
// 2 the right arrow; effects 0 the left arrow's, 1 the right arrow's; clicks 0 the panel, 1 the
// left arrow, 2 the right arrow.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

class OnClickWrapper;
class UI3DFX;
struct NimblyHuSongItem;

class NimblyHuSongItemProp : public plat::Component {
 public:
  using OfferPtr = std::shared_ptr<NimblyHuSongItem>;
  using OnClick = std::function<void(const OfferPtr&)>;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> nameLabel, despLabel, captionLabel1, captionLabel2, hourLabel;
  plat::LiveRef<plat::ui::Sprite> icon, rewardIcon;
  plat::LiveRef<OnClickWrapper> onClickWrapper;
  plat::LiveRef<plat::SceneObject> selectObj;
  plat::LiveRef<plat::SceneObject> leftObj, rightObj;
  plat::LiveRef<UI3DFX> leftFx, rightFx;
  plat::LiveRef<OnClickWrapper> leftClick, rightClick;
  OnClick onClick;
  // The offers of the panel's kind, all grades, in the cache's order.
  std::vector<OfferPtr> items;
  // The offer shown; none until the first bind.
  OfferPtr currentItem;
  int32_t currentType = -1;

  void SetUp() override;
  // Shows the kind's offers: the offer shown before when it is still among them (the same grade),
  // else the last; selected when the shown offer is of currentType.
  void BindValue(std::vector<OfferPtr> gradeItems, int32_t type, OnClick click);
  void OnLeftNimblyClick();
  void OnRightNimblyClick();
  const OfferPtr& CurrentItem() const { return currentItem; }
  // The index in items of the first offer with the shown grade (-1 with none shown).
  int32_t CurrentIndex() const;
  bool Selected() const;

  static void RegisterComponents();

 private:
  void UpdateValue();
};
