#pragma once
// The rank windows on the client's real start-up against the sample server's leader boards
// (RanksContent) and its best-of-three arena, over the main window.
#include <memory>
#include <string>
#include <vector>

#include "PlayerWindowsFixture.h"
#include "RanksContent.h"
#include "WangZheContent.h"
#include "platform/proto/Record.h"
#include "records/WelfareRequests.h"
#include "ui/OnClickWrapper.h"

class RanksTest : public PlayerWindowsTest {
 protected:
  void SetUp() override {
    PlayerWindowsTest::SetUp();
    boards.Register(game);
    sample::WangZheContent::Register(game, nullptr);
  }

 public:
  std::string L(const std::string& key) const { return SysDelegate::Localised(key); }
  // The window component of the current window.
  template <class W>
  W* Win() const {
    plat::SceneObject* o = Ctrl() ? Ctrl()->CurrentWindowObject() : nullptr;
    return o ? o->GetComponent<W>() : nullptr;
  }
  // The rows in use of a list, in list order.
  template <class Row, class List>
  static std::vector<Row*> RowsOf(List* list) {
    std::vector<Row*> out;
    plat::SceneObject* grid = list ? list->sceneObject()->Find("Grid") : nullptr;
    for (size_t i = 0; grid && i < grid->childCount(); ++i) {
      auto* row = grid->GetChild(i)->template GetComponent<Row>();
      if (row && grid->GetChild(i)->activeSelf()) out.push_back(row);
    }
    return out;
  }
  // Runs a row's body click, as a tap on the row does; false without a click receiver.
  template <class Row>
  static bool TapRow(Row* row) {
    OnClickWrapper* click = row ? row->onDetailNimblyClick.get() : nullptr;
    if (!click || !click->onClick) return false;
    click->onClick(row->sceneObject());
    return true;
  }
  // The requests of a command that the server received, decoded.
  template <class T>
  std::vector<std::shared_ptr<T>> Requests(const std::string& command) const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& seen : game.CommandsNamed(command)) out.push_back(plat::proto::Decode<T>(seen.plaintext));
    return out;
  }
  // Opens a window over the main window with these parameters; true once it is current and idle.
  bool ShowOverMain(const std::string& window, plat::ValueArray pars) {
    if (Current() != "ui_win_main" && !(Holder() ? ShowMain() : OpenMain())) return false;
    Main()->NimblyShowWindow(Main()->sceneObject(), window, std::move(pars), true, nullptr);
    return StepUntil([&] { return Current() == window && Settled(); });
  }
  // Goes back one window from the current one; true once the named window is current and idle.
  bool BackTo(const std::string& window) {
    plat::SceneObject* o = Ctrl()->CurrentWindowObject();
    if (auto* w = o ? o->GetComponent<UIManager>() : nullptr) w->NimblyReturnBack(o, nullptr);
    return StepUntil([&] { return Current() == window && Settled(); });
  }

  sample::RanksContent boards;
};
