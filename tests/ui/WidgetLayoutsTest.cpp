/*
 * Builds a window from JSON text and checks that type names, enum names, numbers and object paths
 * in it arrive as typed fields of the built components. One layout string feeds the first test,
 * which reads the fields from the tree and then sends the tree through export, parse and a second
 * build. The other test takes the failing path, where a bad enum name gets past parsing and stops
 * the build.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "UiFixture.h"
#include "platform/widgets/Layout.h"
#include "ui/MyUIGrid.h"
#include "ui/MyUILabel.h"
#include "ui/MyUIRoot.h"
#include "ui/MyUISprite.h"
#include "ui/MyUIStretch.h"
#include "ui/MyUITexture.h"
#include "ui/NimblyObjectPicker.h"
#include "ui/TabControl.h"
#include "ui/UIEvent.h"
#include "ui/UIPageItem.h"
#include "ui/UIPageTable.h"
#include "ui/UISelfTween.h"

namespace {

class WidgetLayoutsTest : public UiTest {};

// References are paths: "page" names a sibling of "tab" that is declared after it, so the link can
// only be made once that later child exists. The "." in pageTable means the root itself, and the
// field then holds the UIPageTable component found there.
constexpr const char* kLayout = R"({
  "name": "ui_win_widgets", "layer": "UILayer",
  "components": [{"type": "MyUIRoot"}, {"type": "NimblyObjectPicker"}, {"type": "UIPageTable"}],
  "children": [
    {"name": "CloseBtn", "components": [
      {"type": "BoxCollider", "size": [100, 40, 0]},
      {"type": "UIEvent", "trigger": "OnNoWaitClick", "WindowName": "ui_win_x", "soundName": "sound_b_2"},
      {"type": "UISelfTween", "InitialPosition": "Left", "method": "BounceOut", "duration": 0,
       "ignoreTimeScale": false}]},
    {"name": "bg", "components": [{"type": "MyUIStretch", "stretchType": "Stretch_sameScale"}]},
    {"name": "tab", "components": [{"type": "UIPageItem", "pageIndex": 2, "targetPage": "page",
                                    "pageTable": ".", "activeColor": "ff0000", "canCheck": false}]},
    {"name": "page"},
    {"name": "grid", "components": [{"type": "MyUIGrid", "space": 20, "posDelta": 0, "hideInactive": false}]},
    {"name": "wrapped", "components": [{"type": "OnClickWrapper", "soundName": "s"}, {"type": "UIItem"},
                                        {"type": "TabControl", "panelContainer": "page"}]},
    {"name": "title", "components": [{"type": "MyUILabel", "text": "Hi", "fontSize": 30}]},
    {"name": "icon", "components": [{"type": "MyUISprite", "width": 40, "height": 20}]},
    {"name": "picture", "components": [{"type": "MyUITexture"}]}
  ]})";

TEST_F(WidgetLayoutsTest, WindowLayoutsNameTheWidgetComponentsWithTheirFields) {
  plat::SceneObject* root = ui->Build(kLayout);
  // The assertion stops the test here, because the lines below dereference root without another
  // check.
  ASSERT_TRUE(root);
  EXPECT_TRUE(root->GetComponent<MyUIRoot>());
  EXPECT_TRUE(root->GetComponent<NimblyObjectPicker>());
  auto* e = root->Find("CloseBtn")->GetComponent<UIEvent>();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->trigger, UIEvent::Trigger::OnNoWaitClick);
  EXPECT_EQ(e->WindowName, "ui_win_x");
  auto* t = root->Find("CloseBtn")->GetComponent<UISelfTween>();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->InitialPosition, UISelfTween::DeparturePos::Left);
  EXPECT_EQ(t->method, UISelfTween::Method::BounceOut);
  EXPECT_FALSE(t->ignoreTimeScale);
  EXPECT_EQ(root->Find("bg")->GetComponent<MyUIStretch>()->stretchType, MyUIStretch::StretchType::Stretch_sameScale);
  auto* item = root->Find("tab")->GetComponent<UIPageItem>();
  EXPECT_EQ(item->pageIndex, 2);
  EXPECT_EQ(item->targetPage.get(), root->Find("page"));
  // The same kind of path yields an object for targetPage but a component for pageTable; the type
  // of the field decides which.
  EXPECT_EQ(item->pageTable.get(), root->GetComponent<UIPageTable>());
  EXPECT_FALSE(item->canCheck);
  auto* g = root->Find("grid")->GetComponent<MyUIGrid>();
  EXPECT_FLOAT_EQ(g->space, 20);
  EXPECT_FLOAT_EQ(g->posDelta, 0);
  EXPECT_FALSE(g->hideInactive);
  // The layout gives no centerScale, so 2 is the value the component has when the field is left
  // out.
  EXPECT_FLOAT_EQ(g->centerScale, 2);
  EXPECT_EQ(root->Find("wrapped")->GetComponent<TabControl>()->panelContainer.get(), root->Find("page"));
  auto* title = root->Find("title")->GetComponent<MyUILabel>();
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text(), "Hi");
  EXPECT_EQ(title->fontSize(), 30);
  EXPECT_EQ(root->Find("icon")->GetComponent<MyUISprite>()->width(), 40);
  EXPECT_TRUE(root->Find("picture")->GetComponent<MyUITexture>());

  // The export builds the same tree again.
  const nlohmann::json exported = plat::ui::LayoutTemplate::Export(root);
  // The round trip compares the two exports, not the two trees, so a field that the export leaves
  // out would not be noticed here.
  std::string error;
  auto again = plat::ui::LayoutTemplate::FromJson(exported, "again", &error);
  ASSERT_TRUE(again) << error;
  auto r = again->Instantiate();
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(plat::ui::LayoutTemplate::Export(r.root), exported);
}

TEST_F(WidgetLayoutsTest, AnUnknownTriggerNameIsALayoutError) {
  std::string error;
  auto t = plat::ui::LayoutTemplate::Parse(
      R"({"name": "w", "components": [{"type": "UIEvent", "trigger": "OnTap"}]})", "bad", &error);
  // Parsing must succeed, since the enum name is not checked until the template is instantiated.
  ASSERT_TRUE(t) << error;
  auto r = t->Instantiate();
  EXPECT_FALSE(r);
  // The message has to name the field, so that the faulty entry can be found in a large layout.
  EXPECT_NE(r.error.find("trigger"), std::string::npos) << r.error;
}

}  // namespace
