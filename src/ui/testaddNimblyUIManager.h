#pragma once
// A developer test window: testaddNimblyUIManager is the window "ui_win_testadd" of the cache group
// "AddTest": it lists the rows of the table "testAdd" (columns "ID", "URL", "Title") in a
// TestAddList.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "ui/TestAddItem.h"
#include "ui/TestAddList.h"
#include "ui/UIManager.h"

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
