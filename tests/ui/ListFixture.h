#pragma once
// The list test window "ui_win_listtest" over the packed sample content: a clipped vertical scroll
// view "List" (300 x 200, at the screen's centre) holding "Grid" (3 per line, cells 100 x 50, the
// first row's top at the region's top edge), and a drag strip "DragArea" beside it; its rows are
// "ui_item_listtest" (label "Label", check mark "Check", check box "CheckBox"). Both assets are
// cached in the group "ListTest" and the window comes from the asset cache.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "ui/NimblyScrollList.h"

class ListTest : public UiTest {
 protected:
  static constexpr const char* kWindow = "ui_win_listtest";
  static constexpr const char* kRow = "ui_item_listtest";
  static constexpr const char* kDrag = "ui_win_listtest/DragArea";

  void SetUp() override;
  // Instantiates the window (its list component is the test's to add).
  plat::SceneObject* OpenWindow();

  plat::ui::Grid* grid() const { return win->Find("List/Grid")->GetComponent<plat::ui::Grid>(); }
  plat::ui::Panel* panel() const { return win->Find("List")->GetComponent<plat::ui::Panel>(); }
  plat::ui::ScrollView* view() const { return win->Find("List")->GetComponent<plat::ui::ScrollView>(); }
  plat::SceneObject* listObject() const { return win->Find("List"); }
  // Sets the grid's lines, the scroll direction they give and the view's length along it (height
  // 200 or width 300 across it).
  void Shape(int perLine, plat::ui::Grid::Arrangement a, float viewLength);
  bool Vertical() const;

  static std::string LabelOf(plat::SceneObject* item);
  // Drags the strip so that the content moves by d pixels towards later values (up, or to the
  // left), in steps shorter than a cell.
  void DragBy(float d);

  // Checks every item: it shows the value of its data index, its place across the scroll direction
  // is its column (index mod m), its place along it follows from its line, and the items visible
  // in the panel are exactly the values whose lines overlap the clipped region.
  void ExpectConsistent(const NimblyScrollListCore& list, const std::vector<int>& data, int startIndex);

  plat::SceneObject* win = nullptr;
  // Every distinct object ever seen under the grid.
  std::set<plat::SceneObject*> seen;
  void NoteChildren();
};
