#pragma once
// The bulletin board: the activity hub's panel "ui_win_BulletinBoard" that shows the description
// text of the hub's bulletin activity. The hub hands the activity record to the class-level Show,
// which keeps it for every board panel; loading a panel starts its effects, shows the text and
// fits the label's drag area to the text's height from the label's top edge. Without a record the
// board shows an empty text.
#include <functional>
#include <memory>

#include "ui/JiaNianHuaUIBase.h"

namespace plat::ui {
class Label;
}
struct SixthActivity;

class BulletinBoardUIManager : public JiaNianHuaUIBase {
 public:
  static constexpr const char* kTypeName = "BulletinBoardUIManager";
  static constexpr const char* kAsset = "ui_win_BulletinBoard";

  // The class-wide record shown by every board panel (cleared with the account).
  struct State {
    std::shared_ptr<SixthActivity> contentData;
  };
  static State& state();
  static void Reset() { state() = State{}; }

  // ---- fields ----
  plat::LiveRef<plat::ui::Label> content;  // label 0: the description

  // Keeps data as the shown record, then shows the board under parent (re-activating obj, the
  // hub's cached board, when given): the panel is shown with update and cacheObj receives the
  // panel object. Nothing is shown or reported when the panel cannot be made.
  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, std::function<void()> update,
                   std::function<void(plat::SceneObject*)> cacheObj, std::shared_ptr<SixthActivity> data);
  using JiaNianHuaUIBase::Show;

  void SetUp() override;
  void LoadValue() override;
};
