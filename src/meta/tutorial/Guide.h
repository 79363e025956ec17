#pragma once
// The tutorial's data: a guide (a row of the table "guide") with its steps (the rows of its step
// table "guide_<index>"), and one target of the step being hinted.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

struct Guide;

// One step of a guide.
struct GuideItem {
  int32_t step = 0;        // the step number, the row key
  std::string windowName;  // object name of the window the step runs in
  // The target's path from the window's root object ("a/b/c"; one name is a direct child), or,
  // when the window has no such object and the text holds no "/", the name of a window operation
  // that returns the target.
  std::string objName;
  std::string hintCond;  // empty, or the name of the window operation that decides when a target is hinted
  std::string hint;      // the bubble's text
  // The step to go back or forward to: a step number in the resume rule, a position counted
  // from 1 in the step matching (the two agree when the steps are numbered 1, 2, 3 ...).
  int32_t returnStep = 0;
  int32_t count = 0;       // how many children of a container become targets (0: all)
  int32_t sub = 0;         // the 1-based child of a container that becomes the target (below 1: by count)
  bool finished = false;
  bool pause = false;      // game time stops while the step's hint shows
  Guide* parent = nullptr;  // the owning guide
  std::string dialogName;
  bool dialoged = false;
  bool skipReset = false;  // keeps its finished flag when the guide is rewound
  std::string sound;
  std::string doAction;  // empty, or the window operation the guided click runs instead of the target's click
  std::string dataName;  // the "sub" cell when it is no integer: the argument of the operation named by objName
};

// One guide.
struct Guide {
  int32_t index = 0;
  bool isFinished = false;
  bool isUnlocked = false;      // started or resumed
  bool skipUnFinished = false;  // a guide found partly done by a progress check is completed at once
  bool skilServer = false;      // never reported; a progress reply that names it finishes it
  int32_t unlockLevel = 0;      // from the progress reply only
  int32_t unlockLevelId = 0;    // from the progress reply only
  std::vector<std::shared_ptr<GuideItem>> steps;  // by step number, ascending
};

// The own click of a target's widget, an action without arguments: the click of its event
// receiver (`UIEvent`), its click wrapper (`OnClickWrapper`) or its tab item (`UIPageItem`); it does
// nothing once that component is gone.
class WidgetClick {
 public:
  enum class Kind : uint8_t { None, Event, Wrapper, Tab };
  WidgetClick() = default;
  WidgetClick(Kind kind, plat::Component* component) : kind_(kind), component_(component) {}
  explicit operator bool() const { return kind_ != Kind::None; }
  void operator()() const;

 private:
  Kind kind_ = Kind::None;
  plat::LiveRef<plat::Component> component_;
};

// One target of the step being hinted: the widget and its own click.
struct NimblyGuideStepItem {
  plat::LiveRef<plat::SceneObject> clickObj;
  WidgetClick onClick;
  bool finished = false;
};
