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
  // Sets the view's height (vertical lists) or width, and the grid's lines.
  void Shape(int perLine, plat::ui::Grid::Arrangement a, float viewLength);

  static std::string LabelOf(plat::SceneObject* item);
  // Drags the strip by dy pixels (content moves up for positive dy) in small steps.
  void DragBy(float dy);

  // Checks every active item of a vertical list: it shows the value of its data index (label text
  // via `text`), its column is the index mod m, its row follows from the index, and the items
  // visible in the panel are exactly the values whose cells overlap the clipped region.
  void ExpectConsistent(const NimblyScrollListCore& list, const std::vector<int>& data, int startIndex);

  plat::SceneObject* win = nullptr;
  // Every distinct object ever seen under the grid.
  std::set<plat::SceneObject*> seen;
  void NoteChildren();
};
