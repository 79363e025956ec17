#pragma once
// The random events of the visits window: the icon pool on the event area (NimblyRandomEventManager),
// the icon of one event (NimblyrandomEventItemPro) and one answer cell of the quiz
// (NimblyLookForAnswerItem).
//
// The pool only grows: a binding hides every pooled icon, then shows one per event, reusing the
// icon at the event's index or creating one from "ui_item_randomEventItem" (cache group
// "randomEvent", on the area's layer). The group is released when the area is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Conquest.h"

using NimblyRandomEventPtr = std::shared_ptr<NimblyRandomEventItem>;
using NimblyRandomEventClick = std::function<void(const NimblyRandomEventPtr&)>;

// One event's icon: its place from table "ConquerRandomEventPos" (row posID, columns "pos_x" and
// "pos_y"; the area's origin, logged, when the table lacks the row) and its sprite by the kind.
class NimblyrandomEventItemPro : public plat::Component {
 public:
  static constexpr const char* kPosTable = "ConquerRandomEventPos";
  plat::LiveRef<plat::ui::Sprite> icon;
  NimblyRandomEventPtr val;
  NimblyRandomEventClick OnEvent;

  void SetUp() override;
  void NimblyBindValue(const NimblyRandomEventPtr& item, NimblyRandomEventClick onClick);
  void OnItemNimblyClick(plat::SceneObject* sender);
};

class NimblyRandomEventManager : public plat::Component {
 public:
  static constexpr const char* kTemplate = "ui_item_randomEventItem";
  static constexpr const char* kGroup = "randomEvent";
  using Ready = std::function<void(plat::SceneObject*)>;

  std::vector<plat::LiveRef<plat::SceneObject>> objs;
  int32_t eventCount = 0;

  void NimblyBindValue(const std::vector<NimblyRandomEventPtr>* eventItems, NimblyRandomEventClick onClick);
  // The pooled object activated, else a new one created; ready gets it (null when none could be made).
  void NimblyShow(plat::SceneObject* parent, plat::SceneObject* obj, const std::string& templateName, Ready ready);
  void NimblyCreateObj(plat::SceneObject* parent, const std::string& templateName, Ready ready);
  void OnDestroy() override;
};

// One answer of the quiz: its label and the answer callback with its id.
class NimblyLookForAnswerItem : public plat::Component {
 public:
  plat::LiveRef<plat::ui::Label> label;
  int32_t Id = 0;
  std::function<void(int32_t)> answerBack;

  void SetUp() override;
  void NimblyBindValue(int32_t answerID, const std::string& answer, std::function<void(int32_t)> onAnswer);
  void OnClickBack(plat::SceneObject* sender);
};
