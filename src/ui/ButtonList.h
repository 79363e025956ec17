#pragma once
// The animated bar of feature buttons. The asset gives the bar every candidate button; the owner's
// check (usually "is this feature unlocked") decides which are shown. Shown buttons are packed in
// a row or column without gaps; which ones were shown is remembered per bar and per player, so a
// button that becomes available later is made room for (its neighbours slide one slot along) and
// faded in. The whole bar can fold into its first button and unfold again.
//
// Buttons whose name begins with "Lua" are switched only through SetButtonActive; single-button
// changes run one after the other. Every animation runs on real time, whatever the time scale.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MyTween.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

namespace plat {
class Engine;
}

class ButtonList : public plat::Component {
 public:
  enum class Style : int32_t { FromLeftToRight = 0, FromRightToLeft = 1, FromTopToBottom = 2, FromBottomToTop = 3 };
  using TweenType = LocalUtils::Animations::MyTween::TweenType;
  using ValidCheck = std::function<bool(plat::SceneObject*)>;
  using Done = std::function<void()>;

  // One remembered button: entry i of a bar's list describes candidate i.
  struct ButtonInfo {
    std::string btnName;
    int32_t index = 0;
    bool btnActive = false;
  };
  using InfoList = std::vector<std::shared_ptr<ButtonInfo>>;

  // The remembered buttons of every bar by its key, kept by the engine for the whole run; emptied
  // only by Clear().
  struct Remembered {
    explicit Remembered(plat::Engine&) {}
    static Remembered& Current();
    std::map<std::string, InfoList> allLists;
  };

  // ---- fields, in order ----
  float slideTime = 0.5f;
  bool stayFirst = true;
  Style style = Style::FromRightToLeft;
  float fadeInSec = 0.25f;
  int32_t btnHeight = 100;
  int32_t btnWidth = 86;
  int32_t btnInterval = 14;
  TweenType tweenType = TweenType::EaseInQuad;
  std::vector<plat::LiveRef<plat::SceneObject>> candiButtons;
  plat::LiveRef<plat::SceneObject> shadow;
  bool disableMoveAni = false;
  std::vector<plat::LiveRef<plat::SceneObject>> buttons;
  std::deque<std::shared_ptr<ButtonInfo>> toEnable;
  std::string selfName;
  bool inited = false;
  bool inEnableLuaBtn = false;

  // Forgets the remembered buttons of every bar (the login window calls it when it is set up).
  static void Clear();
  // The bar's key: its object's name, "." and each ancestor's name up to the root, then "." and
  // the current user name.
  static std::string KeyOf(const plat::SceneObject* o);

  // The first check of a bar records and lays out without animation; later checks hide failing
  // buttons at once and insert newly passing ones with the animation, then call onFinish.
  // withoutAni is accepted and not read: every later check animates.
  void ForeachEnable(const ValidCheck& validCheck, Done onFinish = nullptr, bool withoutAni = false);
  // Queues every remembered button that is off and now passes; whether the queue holds anything.
  // False, with nothing queued, for a bar never checked.
  bool hasNewUnlock(const ValidCheck& validCheck);
  // Shows (animated) or removes one button by name, in turn with other such changes. A name the
  // bar does not remember, or a button already in that state, changes nothing and calls nothing.
  void SetButtonActive(const std::string& btnName, bool active, Done onFinish = nullptr);
  void DirectSlideIn(Done onFinish = nullptr);
  void DirectSlideOut(Done onFinish = nullptr);
  void SlideIn(Done onFinish = nullptr);
  void SlideOut(Done onFinish = nullptr);
  void AniInsert(int32_t index, plat::SceneObject* newBtn, Done onFinish = nullptr);

  // ---- steps ----
  void DirectEnable();
  void Add();
  void ForeachInit(const ValidCheck& validCheck, Done onFinish);
  void SetShadow(float rate);
  float GetShadowRate() const;
  static void FadeIn(plat::SceneObject* button, float alpha);
  static void Disable(plat::SceneObject* button);
  static void Enable(plat::SceneObject* button);
  plat::Vec3 GetTargetLocalPos(int32_t index) const;

  // The remembered list of this bar, or null when it was never checked.
  InfoList* Entries();

  void OnEnable() override;

 private:
  void EnsureName();
  plat::SceneObject* Candidate(const ButtonInfo& info) const;
  plat::Vec3 SlotStep() const;
  float OnRate() const;
  plat::Routine DoAniEnable(Done onFinish);
  plat::Routine DoInsert(int32_t index, plat::LiveRef<plat::SceneObject> newBtn, std::shared_ptr<bool> done);
  plat::Routine StartEnableBtn(std::shared_ptr<ButtonInfo> entry, bool active, Done onFinish);
  plat::Routine DoSlideIn(Done onFinish);
  plat::Routine DoSlideOut(Done onFinish);

  plat::RoutineRef aniRun_;
};

// Makes "ButtonList" and "ButtonListContainer" usable in layout templates and by name. Safe to
// call more than once.
void RegisterButtonListComponents();
