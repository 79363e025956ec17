#pragma once
// The story dialogue overlay on the object made from the asset "Dialog": generals of both sides
// stand as animated models on the left or right and speak in panels; the player or a narrator
// speaks in the centre panel. A tap shows the next line, a skip ends the dialogue. A keyed
// dialogue plays once per player (its seen flag, a player-scoped preference named by the key, is
// set when it ends, also when skipped) unless the caller asks for it again.
//
// The asset's WidgetLists: labels 0 selfText, 1 enemyText, 2 meText, 3 selfName, 4 enemyName,
// 5 meName; clicks 0 the whole screen, 1 to 3 the skip receivers of the three panels; objects 0 the
// left panel, 1 the right panel, 2 the centre panel, 3 and 4 where the left and right speakers
// stand, 5 the background. Its UI3DFxContainer: 0 meFx, 1 selfFx, 2 enemyFx.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "ui/DialogManager.h"

class UI3DFX;

class NimblyUIDialog : public SingletonBehaviour<NimblyUIDialog> {
 public:
  using Finished = std::function<void()>;
  static constexpr const char* kAssetName = "Dialog";
  static constexpr const char* groupName = "Dialog3D";
  static constexpr const char* kCameraName = "DialogCam";
  static constexpr int32_t kDepthAbove = 22;
  static constexpr float kMeTextY = 95;
  static constexpr float kNoPersonTextY = 102;
  static constexpr float kLightIntensity = 3.3333333f;
  static constexpr int32_t kIdleAni = 1;

  // ---- widgets ----
  plat::LiveRef<plat::ui::Label> selfText, enemyText, meText, selfName, enemyName, meName;
  plat::LiveRef<plat::SceneObject> screenClick, selfSkipClick, enemySkipClick, meSkipClick;
  plat::LiveRef<plat::SceneObject> self, enemy, me, self3DRoot, enemy3DRoot, background;
  plat::LiveRef<UI3DFX> meFx, selfFx, enemyFx;

  // ---- state ----
  std::function<void(bool skip)> clickBack;
  std::map<std::string, plat::LiveRef<plat::SceneObject>> gameObjs;
  bool isFirstShow = true;
  int32_t index = 0;
  int32_t lastIndex = -1;
  bool isFinished = true;
  NimblyTalkItems talkItems;
  plat::LiveRef<plat::SceneObject> camera3D;

  // Plays the key's dialogue once per player: a seen dialogue (unless redialog) or a key without
  // lines calls onFinished at once. Talkers "player" (any case) become playerWuJiang when given;
  // initDebate runs before the lines load.
  void Debate(const std::string& key, Finished initDebate, Finished onFinished, const std::string& playerWuJiang = {},
              bool redialog = false);
  // Loads the speakers of the lines, then plays them; an empty list calls onFinished at once.
  void Debate(const NimblyTalkItems& items, Finished onFinished);
  // Plays lines whose speakers are loaded; ignored (onFinished never called) while a dialogue runs.
  void Talk(const NimblyTalkItems& items, Finished onFinished);
  void clearDebateStatus();
  bool isDialoging() const { return !isFinished; }
  // Shows one line and routes the next tap to onClickBack; neither advances nor ends anything.
  void ShowDialog(const std::string& talker, NimblyDialogType type, const std::string& content,
                  std::function<void(bool)> onClickBack);
  void InitShow() { isFirstShow = true; }

  // ---- steps ----
  void LoadCachedResource(Finished onFinished, const std::vector<std::string>& names);
  static void LoadAni(const std::string& character, std::vector<std::string>& list);
  static void AniAsset(const std::string& character, std::vector<std::string>& list);
  static void AddAsset(const std::string& action, const std::string& effect, const std::string& sound,
                       std::vector<std::string>& list);
  static bool HasMode(const std::string& character);
  // The idle action of a character ("playing" of its "mainAni" row); empty for none.
  static std::string IdleAction(const std::string& character);
  void InitObj(plat::SceneObject* model, plat::SceneObject* parent, plat::Vec3 pos, plat::Vec3 rotate,
               plat::Vec3 scale);
  void InitCamera();
  void DoShow(const std::string& talker, NimblyDialogType type, const std::string& content);
  void Hide();
  void DestroyResource();
  void DoFinish();

  void OnScreenNimblyClick();
  void OnSkipNimblyClick();
  void OnFirstShow(NimblyDialogType) {}

 protected:
  void AfterAwake() override;

 private:
  plat::Routine DoTalk(Finished onFinished);
  plat::Routine DoInitObj(plat::LiveRef<plat::SceneObject> model, plat::LiveRef<plat::SceneObject> parent,
                          plat::Vec3 pos, plat::Vec3 rotate, plat::Vec3 scale);
  plat::Routine DoFinishRoutine();
  void Advance(bool skip);
  bool finishing_ = false;
};

// Makes "NimblyUIDialog" and "Dialog3DCamera" known by name. Safe to call more than once.
void RegisterDialogComponents();
