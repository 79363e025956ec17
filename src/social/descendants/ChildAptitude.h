#pragma once
// The aptitude popup of a descendant's head: ChildShowAptitude is the press target on a row's
// object; while held it shows the one shared ChildAptitudeWindow (asset "ChildAptitudeWindow",
// group "Descendant") with the descendant's (or its partner's) quality, name, aptitudes, owner and
// mother, and hides it on release. The popup object moves to the window of the target pressed.
//
// The popup's WidgetLists: labels 0 title, 1 quality, 2 name, 3 leader, 4 force, 5 IQ,
// 6 political, 7 owner, 8 mother; panel 0 the detail panel; sprites 0 head icon, 1 head frame.
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "records/Bonds.h"

class ChildShowAptitude : public plat::Component, public plat::ui::EventHandler {
 public:
  static constexpr float kColliderSize = 80;

  std::shared_ptr<Descendant> clickChild;
  bool isShowPartner = false;
  plat::LiveRef<plat::SceneObject> parent;
  bool isInit = false;
  // The one popup object of every press target; none before the first press (or once it died).
  static plat::LiveRef<plat::SceneObject>& viewObj();

  // The first time: an 80 x 80 box collider and the current window's object as parent.
  void BindValue(const std::shared_ptr<Descendant>& child, bool isPartner);
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
};

class ChildAptitudeWindow : public plat::Component {
 public:
  static constexpr const char* kAssetName = "ChildAptitudeWindow";
  static constexpr const char* kGroup = "Descendant";

  plat::LiveRef<plat::ui::Label> title, quality, nameLabel, leader, force, IQ, political, owner, mother;
  plat::LiveRef<plat::ui::Panel> detailPanel;
  plat::LiveRef<plat::ui::Sprite> headIcon, headFrame;

  void SetUp() override;
  // With a popup object: moved under parent when the parents' names differ, activated and shown.
  // Without: the asset is cached, an object made under parent with this component, shown and
  // handed to onFinished.
  static void ShowChildItemView(plat::SceneObject* parent, plat::SceneObject* viewObj,
                                const std::shared_ptr<Descendant>& child, bool isPartner, bool isPress,
                                std::function<void(plat::SceneObject*)> onFinished);
  // The panel shows only while pressed; the fields of the descendant or of its partner (0 for a
  // missing aptitude record), the panel at the window depth offset - 3.
  void Show(const std::shared_ptr<Descendant>& child, bool isPartner, bool isPress);
};
