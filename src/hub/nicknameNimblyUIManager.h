#pragma once
// The nickname window "ui_win_nickname", shown once when a new character enters a zone (the zone
// entry or the prologue opens it with [zone id, channel]). Opening registers the role
// ("EnterCreateRole"), loads the name parts and shows a random name in the name field; confirming
// applies the name rule and sends "confirmNickName"; a created character enters the game.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hub/NimblyNameRule.h"
#include "ui/UIManager.h"

namespace plat::ui {
class InputField;
class Label;
}  // namespace plat::ui
struct NimblySetNicknameResponse;

// What the name windows share: the name parts, the random name and the refusal warning.
class NimblyNameParts {
 public:
  static constexpr const char* kName1 = "name1";
  static constexpr const char* kName2 = "name2";
  static constexpr const char* kName1Audit = "name1-audit";

  std::vector<std::string> lineArray1;
  std::vector<std::string> lineArray2;

  // Caches the three text assets in `group`, fills the lists and calls `done` (also without a cache).
  void Load(plat::Component& owner, const std::string& group, std::function<void()> done);
  // Fills the lists from the cached assets.
  void Read();
  std::string Random() const;

  // The one-button warning "tip" / the localised key / "sure".
  static void Warn(const std::string& key);
};

class nicknameNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindow = "ui_win_nickname";

  // What the window reaches beyond itself; empty slots do their default.
  struct Seams {
    // The tutorial controller's state check (none: no controller, the game is entered at once).
    std::function<void(std::function<void()> onFinished, std::function<void()> onError)> checkGuide;
    // The random source of the names (empty: plat::Random).
    NimblyNameRule::RandomSource random;
    // The word filter (empty: NimblyWordFilter::IsValid).
    std::function<bool(const std::string&)> isValid;
  };
  static Seams& seams();
  static void ResetSeams() { seams() = Seams{}; }
  // Makes the name windows known by their class names.
  static void RegisterWindowTypes();

  using UIManager::UIManager;

  plat::LiveRef<plat::ui::Label> label;       // label 0: the name shown
  plat::LiveRef<plat::ui::InputField> input;  // the field that label belongs to, when it has one
  NimblyNameParts parts;
  std::optional<std::string> zone, channel;
  bool roleEntered = false;  // "EnterCreateRole" answered without an error
  bool sending = false;      // "confirmNickName" in flight

  std::string NimblygroupName() const override { return kWindow; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void OnRandomNickNameNimblyClick(plat::SceneObject*);
  void OnConfirmNickNameNimblyClick(plat::SceneObject*);
  const UIHandlers& Handlers() const override;

  // The name as the player sees it in the field.
  std::string Name() const;
  void ShowName(const std::string& name);

 private:
  void AfterNickName(const std::string& name, const std::optional<std::string>& error,
                     std::shared_ptr<NimblySetNicknameResponse> reply);
  static void EnterGame(const std::string& zone);
};
