#pragma once
// Developer test components of the window framework, attached by hand in development scenes; no
// window of the game opens them. RegisterUiDevTestComponents makes them addable by name.
//
// testaddNimblyUIManager is the window "ui_win_testadd" of the cache group "AddTest": it lists the
// rows of the table "testAdd" (columns "ID", "URL", "Title") in a TestAddList.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "ui/NimblyListBase.h"
#include "ui/UIManager.h"

// Registers testaddNimblyUIManager, TestAddList and TestSlide with the engine's type registry under
// their class names (TestSlide also with the layout templates). Safe to call more than once.
void RegisterUiDevTestComponents();

// One row of the table "testAdd".
struct TestAddItem {
  int32_t id = 0;
  std::string str;
  std::string title;
};

class TestAddList : public NimblyListBase<std::shared_ptr<TestAddItem>> {
 public:
  std::string PrefabName() const override { return "ui_item_testadd"; }
};

class ButtonList;

// Each click on its object folds the button bar `buttonList` (ButtonList::SlideOut), the next
// unfolds it (ButtonList::SlideIn), and so on; a click while no bar is set does nothing.
class TestSlide : public plat::Component, public plat::ui::EventHandler {
 public:
  plat::LiveRef<ButtonList> buttonList;
  // The bar is folded (the last click started SlideOut).
  bool isOut = false;

  void OnUiClick() override;
};

class testaddNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kGroup = "AddTest";
  static constexpr const char* kItemAsset = "ui_item_testadd";

  // ---- fields, in order ----
  // The item names of 64 generals.
  std::vector<std::string> wujiangNames;
  plat::LiveRef<plat::ui::Label> skipStep;
  plat::LiveRef<plat::ui::Label> skipLevel;
  plat::LiveRef<plat::ui::Label> skipLevelId;
  std::string tableName = "testAdd";
  std::string idCol = "ID";
  std::string urlCol = "URL";
  std::string titleCol = "Title";
  plat::LiveRef<TestAddList> list;

  testaddNimblyUIManager();

  std::string NimblygroupName() const override { return kGroup; }
  // Takes the labels and the list from the window's children.
  void NimblyInitOther() override;
  // Caches the row asset in the window's group, then fills the list from the table.
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // The table's rows as records, in table order; none when there is no such table.
  std::vector<std::shared_ptr<TestAddItem>> ReadRows() const;
};
