// Layout templates: building trees from JSON, exporting them back, the text dump, the ordered
// widget lists, and malformed templates.
#include <nlohmann/json.hpp>

#include "UiTest.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Dump.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/WidgetLists.h"

using namespace plat;
using namespace plat::ui;
using namespace widgets_test;
using nlohmann::json;

namespace {

using Layouts = UiTest;

// Two tests share this template. Since an export must equal it, it holds exactly what Export
// writes: sizes that the text decides are left out, so "Title" (ResizeFreely) gives no size,
// "Count" (ResizeHeight) just its width, and "Name/Text" (ClampContent) both. References such as
// "Name/Text" are paths from the template's root, not from the node that holds the component.
const char* kSample = R"({
  "name": "ui_win_sample", "layer": "UILayer",
  "components": [
    {"type": "UiRoot"},
    {"type": "Panel", "depth": 2, "alpha": 0.5},
    {"type": "WidgetLists", "labels": ["Title", "List/Grid/Row0/Count"], "sprites": ["Bg"],
     "objects": ["List", "Tips"], "buttons": ["Ok"]}
  ],
  "children": [
    {"name": "Bg", "components": [{"type": "Sprite", "atlas": "atlas_general", "sprite": "ui_com_bg",
                                   "width": 800, "height": 480, "color": "e2c9b7", "depth": -1}]},
    {"name": "Title", "position": [0, 200.5, 0],
     "components": [{"type": "Label", "text": "[FFDF7F]Title[-]", "fontSize": 24, "overflow": "ResizeFreely",
                     "font": "ttf-zh-hans", "pivot": "Top", "effect": "Outline", "effectColor": "ab530b",
                     "gradient": true, "spacingY": 2}]},
    {"name": "Ok", "position": [100, -200, 0],
     "components": [{"type": "Sprite", "sprite": "btn", "width": 120, "height": 50},
                    {"type": "BoxCollider", "size": [120, 50, 0]},
                    {"type": "Button", "onClick": [{"method": "BtnOkOnClick"}, {"target": "Tips", "method": "Hide"}]}]},
    {"name": "Name",
     "components": [{"type": "BoxCollider", "size": [300, 40, 0]},
                    {"type": "InputField", "label": "Name/Text", "defaultText": "name", "characterLimit": 12}],
     "children": [{"name": "Text", "components": [{"type": "Label", "text": "name", "width": 300, "height": 40,
                                                   "overflow": "ClampContent"}]}]},
    {"name": "List", "position": [0, -20, 0],
     "components": [{"type": "Panel", "depth": 3, "clipping": "SoftClip", "clipRegion": [0, 0, 600, 300],
                     "clipSoftness": [0, 8]},
                    {"type": "ScrollView", "movement": "Vertical", "disableDragIfFits": true, "verticalScrollBar": "Bar"}],
     "children": [{"name": "Grid",
                   "components": [{"type": "Grid", "maxPerLine": 3, "cellWidth": 180, "cellHeight": 90, "hideInactive": true}],
                   "children": [{"name": "Row0", "components": [{"type": "Widget", "width": 170, "height": 80},
                                                                {"type": "DragScroll"}],
                                 "children": [{"name": "Count", "components": [{"type": "Label", "text": "x12",
                                                                               "overflow": "ResizeHeight", "width": 60}]}]}]}]},
    {"name": "Bar", "components": [{"type": "ScrollBar", "foreground": "Bar/Fill", "barSize": 0.5, "value": 0.25}],
     "children": [{"name": "Fill", "components": [{"type": "Sprite", "spriteType": "Filled", "fillDirection": "Vertical",
                                                   "fillAmount": 0.25}]}]},
    {"name": "Check", "components": [{"type": "Toggle", "group": 2, "value": true, "activeSprite": "Check/Mark"}],
     "children": [{"name": "Mark", "components": [{"type": "Sprite", "sprite": "tick"}]}]},
    {"name": "Tips", "active": false, "tag": "Hint", "scale": [0.5, 0.5, 1],
     "components": [{"type": "TweenPosition", "from": [0, -100, 0], "duration": 0.3, "method": "EaseOut",
                     "enabled": false, "onFinished": [{"method": "ShowShadowFinished"}]},
                    {"type": "TweenAlpha", "from": 0, "curve": [[0, 0, 0, 1], [1, 1, 0, 0]], "style": "PingPong",
                     "ignoreTimeScale": false}]},
    {"name": "Pic", "rotation": [0, 0, 90],
     "components": [{"type": "Texture", "texture": "ui_pic", "width": 256, "height": 128, "pivot": "BottomLeft"}]},
    {"name": "Volume", "layer": "BeforeUILayer",
     "components": [{"type": "Slider", "value": 0.5, "numberOfSteps": 5, "foreground": "Volume/Fg"}],
     "children": [{"name": "Fg", "components": [{"type": "Sprite", "spriteType": "Filled", "fillAmount": 0.5}]}]}
  ]
})";

// Object keys may come back in another order, as json compares objects by key, but arrays compare
// element by element, so the order of children and of components on a node must survive the trip.
TEST_F(Layouts, ATemplateRoundTripsThroughInstantiateAndExport) {
  std::string error;
  auto t = LayoutTemplate::Parse(kSample, "ui_win_sample", &error);
  ASSERT_TRUE(t) << error;
  auto r = t->Instantiate();
  ASSERT_TRUE(r) << r.error;
  json exported = LayoutTemplate::Export(r.root);
  // Whole and fractional json numbers compare by value, so 24 and 24.0 are equal, but 0.3 held as
  // a float and widened to double is not equal to the 0.3 parsed from the text. Fractions have to
  // be exported as the decimals that were written.
  EXPECT_EQ(exported, json::parse(kSample)) << exported.dump(2);

  // and the tree is what the template says
  SceneObject* root = r.root;
  EXPECT_EQ(root->layer(), Layers::NameToLayer("UILayer"));
  // Row0 names no layer and takes the root's through List and Grid. Volume below names its own,
  // and Fg follows that nearer one instead of the root's.
  EXPECT_EQ(ui().Find("ui_win_sample/List/Grid/Row0")->layer(), Layers::NameToLayer("UILayer"));
  EXPECT_EQ(ui().Find("ui_win_sample/Volume/Fg")->layer(), Layers::NameToLayer("BeforeUILayer"));
  EXPECT_FALSE(ui().Find("ui_win_sample/Tips")->activeSelf());
  EXPECT_EQ(ui().Find("ui_win_sample/Tips")->tag(), "Hint");
  auto* title = ui().Find("ui_win_sample/Title")->GetComponent<Label>();
  // The colour markup takes no room, so five glyphs remain, each half the font size wide: 5 * 12 =
  // 60. The template gives no width; the label worked it out from its text.
  EXPECT_EQ(title->width(), 60);  // "Title" at 24
  EXPECT_EQ(title->font->name(), "ttf-zh-hans");
  // "Bar" comes after "List" among the children, so a reference may point forward. It can be
  // resolved only once the nodes it may name exist, not while List itself is being made.
  EXPECT_EQ(ui().Find("ui_win_sample/List")->GetComponent<ScrollView>()->verticalScrollBar(),
            ui().Find("ui_win_sample/Bar")->GetComponent<ScrollBar>());
  auto* field = ui().Find("ui_win_sample/Name")->GetComponent<InputField>();
  EXPECT_EQ(field->label.get(), ui().Find("ui_win_sample/Name/Text")->GetComponent<Label>());
  // This is the component's own flag, read from "enabled" in its entry. It is separate from the
  // node's "active", which the check on Tips above covers.
  EXPECT_FALSE(ui().Find("ui_win_sample/Tips")->GetComponent<TweenPosition>()->enabled());

  // a second round from the export gives the same again
  auto t2 = LayoutTemplate::FromJson(exported, "again", &error);
  ASSERT_TRUE(t2) << error;
  // The first tree is still in the scene under the same name, so the check below goes through
  // r2.root; a path starting with "ui_win_sample" would not tell the two trees apart.
  auto r2 = t2->Instantiate();
  ASSERT_TRUE(r2) << r2.error;
  EXPECT_EQ(LayoutTemplate::Export(r2.root), exported);
}

// The position in a template's list is the contract here: reordering "labels" or "objects" in
// kSample changes which widget an index gives, even though every path stays valid.
TEST_F(Layouts, WindowsReachWidgetsByPositionInTheirLists) {
  SceneObject* root = ui().Build(kSample);
  ASSERT_TRUE(root);
  auto* lists = root->GetComponent<WidgetLists>();
  ASSERT_TRUE(lists);
  // Index 1 is the second path, "List/Grid/Row0/Count", whose label says "x12". At turns the
  // listed node into the component type asked for.
  EXPECT_EQ(lists->At<Label>("labels", 1)->text(), "x12");
  EXPECT_EQ(lists->At<Sprite>("sprites", 0)->spriteName(), "ui_com_bg");
  EXPECT_EQ(lists->ObjectAt("objects", 1)->name(), "Tips");
  // "objects" holds two entries, so index 2 is one past the end and gives null. A list the
  // template doesn't mention, like "textures" below, reads as empty, so a caller can ask without
  // knowing which lists exist.
  EXPECT_EQ(lists->ObjectAt("objects", 2), nullptr);
  EXPECT_TRUE(lists->Get("textures").empty());
  // the button's binding by method name reaches the root's handler
  int ok = 0;
  struct Handler : Component {};
  // The handler joins the root after the tree is built, so the button's method name can't be bound
  // to it during the build; it has to be looked up later, by the time of the click.
  auto* h = root->AddComponent<Handler>();
  h->RegisterMessage("BtnOkOnClick", [&](const Value&) { ++ok; });
  root->SetLayer(Layers::NameToLayer("UILayer"));
  // The second binding of the button calls "Hide" on Tips, for which this test registers no
  // handler. The click must still return the button, and the first binding must run exactly once.
  EXPECT_EQ(ui().Click("ui_win_sample/Ok"), ui().Find("ui_win_sample/Ok"));
  EXPECT_EQ(ok, 1);
}

TEST_F(Layouts, TheDumpShowsObjectsFlagsTextsSpritesAndPositions) {
  SceneObject* root = ui().Build(R"({"name": "win", "layer": "UILayer", "components": [{"type": "Panel", "depth": 1}],
    "children": [
      {"name": "Title", "position": [0, 120, 0],
       "components": [{"type": "Label", "text": "Hello\nthere", "fontSize": 20, "overflow": "ResizeFreely"}]},
      {"name": "Icon", "position": [-50.5, 0, 2],
       "components": [{"type": "Sprite", "atlas": "atlas_general", "sprite": "gold", "width": 40, "height": 40,
                       "fillAmount": 0.5}]},
      {"name": "Hidden", "active": false,
       "children": [{"name": "Deep", "components": [{"type": "BoxCollider", "size": [10, 20, 0], "enabled": false}]}]}
    ]})");
  ASSERT_TRUE(root);
  // Both lines of Title have five glyphs of 10, giving 50 wide, and two lines of 20 give 40 high.
  // The line break in the text is printed as an escape so that an object stays on one line.
  // Positions at the origin are left out, and z is printed only where it isn't zero, as for Icon.
  // The root's layer doesn't appear.
  EXPECT_EQ(DumpTree(root),
            "win [Panel depth=1]\n"
            "  Title @(0, 120) [Label \"Hello\\nthere\" 50x40]\n"
            "  Icon @(-50.5, 0, 2) [Sprite atlas_general/gold 40x40 fill=0.5]\n"
            "  Hidden (inactive)\n"
            "    Deep [BoxCollider 10x20 off]\n");
  // Leaving out inactive objects cuts the whole branch: Deep is active itself but goes with its
  // parent Hidden.
  EXPECT_EQ(DumpTree(root, {.includeInactive = false, .positions = false}),
            "win [Panel depth=1]\n"
            "  Title [Label \"Hello\\nthere\" 50x40]\n"
            "  Icon [Sprite atlas_general/gold 40x40 fill=0.5]\n");
  // The object asked for starts at no indent, whatever its depth in the scene, and is shown
  // although it is inactive.
  EXPECT_EQ(ui().Dump("win/Hidden"), "Hidden (inactive)\n  Deep [BoxCollider 10x20 off]\n");
}

// One count for the whole process, which no test sets back. The malformed-template test expects
// exactly 0 and then exactly 1, so any other test that enables an EnableCounter before it would
// upset those numbers.
int g_enables = 0;
class EnableCounter : public Component {
 public:
  void OnEnable() override { ++g_enables; }
};

// A template read from text is packed straight from the parser, one made from a parsed tree from
// that tree: both build the same objects, or fail with the same words, as the parsed tree reads
// (the last of a repeated key counts; the first unknown key is the first in key order).
TEST_F(Layouts, ATemplateFromTextBuildsAsOneFromItsParsedTree) {
  // The checks after the loop pick cases 1, 3, 4 and 5 by index, so new cases belong at the end.
  // The loop itself doesn't say whether a case builds or fails, only that both ways agree.
  const char* cases[] = {
      kSample,
      R"({"name": "w", "components": [{"type": "Label", "fontSize": "big", "text": "a", "fontSize": 20}]})",
      R"({"name": "w", "active": true, "active": false, "children": [{"name": "A", "tag": "T"}]})",
      R"({"name": "w", "zeta": 1, "children": [], "alpha": 2})",
      R"({"name": "w", "components": [{"type": "Label", "zz": 1, "text": "x", "aa": 2}]})",
      R"({"name": "w", "components": [{"type": "Label", "fontSize": 18446744073709551615}]})",
      R"({"name": "w", "components": [{"type": "Label", "fontSize": -2147483648, "spacingY": 2.0}]})",
      R"({"name": "w", "components": [{"type": "Label", "fontSize": 2.5}]})",
      R"({"name": "w", "layer": 31, "children": [{"name": "A", "layer": 32}]})",
      R"({"name": "w", "components": [{"type": "Label", "text": "\u5173\u7fbd \"x\"", "enabled": false}]})",
      R"({"name": "w", "components": [{"type": "Button", "onClick": [{"method": "M", "target": "A"},
          {"target": "A", "method": "N", "extra": null}]}], "children": [{"name": "A"}]})",
      R"({"name": "w", "components": [{"type": "Button", "onClick": [{"method": "M"}]}],
          "children": [{"name": "A", "position": [1, -2.5, 3e2], "scale": [1, 1, 1], "rotation": [0, 90, 0]}]})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    std::string error;
    auto fromText = LayoutTemplate::Parse(text, "t", &error);
    // Templates with unknown keys or bad values get through Parse and FromJson as well; those
    // faults come out in Instantiate. That is why both asserts hold for every case, including the
    // ones meant to fail.
    ASSERT_TRUE(fromText) << error;
    auto fromTree = LayoutTemplate::FromJson(json::parse(text), "t", &error);
    ASSERT_TRUE(fromTree) << error;
    // each build alone in the scene (toggles of one group, for one, see each other)
    auto build = [&](const LayoutTemplate& t) {
      auto r = t.Instantiate();
      // The error text is compared along with the tree, and a failed build gives a null json. The
      // export has to be taken here, before the tree is destroyed on the next line.
      std::pair<std::string, json> out{r.error, r ? LayoutTemplate::Export(r.root) : json()};
      if (r) Engine::Current().scene().DestroyNow(r.root);
      return out;
    };
    const auto a = build(*fromText);
    EXPECT_EQ(a, build(*fromTree));
    // a second build of the same template reads the same plan again
    EXPECT_EQ(a, build(*fromText));
  }
  // what the parsed tree would say for the repeated and unknown keys
  std::string error;
  // Nothing here keeps the template past this statement, while r.error and r.root are read
  // afterwards, so a result must stand without its template. The result of Parse can be used
  // unchecked because the loop has already asserted that each case parses.
  auto r = LayoutTemplate::Parse(cases[3], "t", &error)->Instantiate();
  // "zeta" comes first in the text but "alpha" first in key order, so a reader that stopped at the
  // first unknown key it met would report the wrong one.
  EXPECT_NE(r.error.find("node 'w': unknown key 'alpha'"), std::string::npos) << r.error;
  r = LayoutTemplate::Parse(cases[4], "t", &error)->Instantiate();
  EXPECT_NE(r.error.find("Label: unknown field 'aa'"), std::string::npos) << r.error;
  // 18446744073709551615 is the largest unsigned 64-bit number: it is whole, but far beyond an
  // int. It must be refused for its range, not wrapped to -1 or reported as not whole.
  r = LayoutTemplate::Parse(cases[5], "t", &error)->Instantiate();
  EXPECT_NE(r.error.find("field 'fontSize' is out of range"), std::string::npos) << r.error;
  r = LayoutTemplate::Parse(cases[1], "t", &error)->Instantiate();
  ASSERT_TRUE(r) << r.error;
  // The first "fontSize" is the text "big", which would be refused on its own. The later 20
  // replaces it before the type is checked, so the build succeeds.
  EXPECT_EQ(r.root->GetComponent<Label>()->fontSize(), 20);
}

TEST_F(Layouts, AMalformedTemplateNamesTheBadNodeAndLeavesNothingBehind) {
  TypeRegistry::Instance().Register<EnableCounter>("EnableCounter");
  // The error is a part to be found in the message, not the whole of it; the first case alone
  // spells out the "layout 'bad': " in front.
  struct Case {
    const char* json;
    const char* error;
  };
  // The cases also fix how a place is named: a path from the root such as 'w/A', or the position
  // counted from 0, 'w/children[1]', where the node has no name. The reference "." stands for the
  // root, so an InputField with label "." fails because 'w' has no Label. Names are matched with
  // their case: "fontsize" and "UIlayer" are unknown.
  const Case cases[] = {
      {R"({"name": "w", "children": [{"name": "A", "components": [{"type": "Labl"}]}]})",
       "layout 'bad': node 'w/A': unknown component type 'Labl'"},
      {R"({"name": "w", "children": [{"name": "A", "components": [{"type": "Label", "fontSize": "big"}]}]})",
       "node 'w/A': Label: field 'fontSize' must be a whole number"},
      {R"({"name": "w", "children": [{"name": "A", "components": [{"type": "Label", "fontsize": 20}]}]})",
       "node 'w/A': Label: unknown field 'fontsize'"},
      {R"({"name": "w", "children": [{"name": "A", "components": [{"type": "InputField", "label": "Nope"}]}]})",
       "node 'w/A': InputField: field 'label': no node 'Nope'"},
      {R"({"name": "w", "children": [{"name": "A", "components": [{"type": "InputField", "label": "."}]}]})",
       "node 'w/A': InputField: field 'label': node 'w' has no Label"},
      {R"({"name": "w", "children": [{"name": "A", "layer": "UIlayer"}]})", "node 'w/A': unknown layer 'UIlayer'"},
      {R"({"name": "w", "components": [{"type": "Label", "overflow": "Resize"}]})",
       "node 'w': Label: field 'overflow': unknown value 'Resize'"},
      {R"({"name": "w", "children": [{"name": "A"}, {"components": []}]})",
       "node 'w/children[1]': a node needs a text \"name\""},
      {R"({"name": "w", "components": [{"type": "WidgetLists", "labels": ["A"]}], "children": [{"name": "A",
          "components": [{"type": "Sprite"}]}]})",
       "node 'w': WidgetLists: field 'labels' [0]: node 'A' has no Label"},
      {R"({"name": "w", "compnents": []})", "node 'w': unknown key 'compnents'"},
      {R"({"name": "w", "children": [{"name": "A", "position": [1, 2]}]})",
       "node 'w/A': 'position' must be an array of 3 numbers"},
      {R"({"name": "w", "components": [{"type": "Button", "onClick": [{"target": "."}]}]})",
       "node 'w': Button: field 'onClick' must be an array of"},
      {R"({"name": "w", "components": [{"type": "EnableCounter", "speed": 2}]})",
       "node 'w': EnableCounter: unknown field 'speed'"},
      {R"({"name": "w", "components": [{"type": "Panel", "enabled": 1}]})", "node 'w': Panel: \"enabled\" must be true or false"},
  };
  // Counts taken before the loop serve as the baseline, so whatever the fixture already has in the
  // scene doesn't matter. They are compared right after each failed build with no frame in
  // between, so the half-made tree must be gone by the time Instantiate returns.
  size_t roots = scene().roots().size();
  size_t live = scene().CountLive<Component>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // a component that would hear its enabling sits on the root of each, before the fault
    json j = json::parse(c.json);
    if (!j.contains("components")) j["components"] = json::array();
    // The double braces make an object: nlohmann reads a list of pairs that start with a string as
    // keys and values. Putting it on the root in front leaves the node paths in the expected
    // errors unchanged.
    j["components"].insert(j["components"].begin(), json{{"type", "EnableCounter"}});
    std::string error;
    auto t = LayoutTemplate::FromJson(j, "bad", &error);
    ASSERT_TRUE(t) << error;
    auto r = t->Instantiate();
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    EXPECT_EQ(scene().roots().size(), roots);
    EXPECT_EQ(scene().CountLive<Component>(), live);
  }
  // Still zero after all the failed builds, so OnEnable must wait until the build as a whole has
  // succeeded. Enabling components as they are added would run a handler on a tree about to be
  // thrown away.
  EXPECT_EQ(g_enables, 0);

  std::string error;
  // Unlike the cases above, these two yield no template at all, and the message comes through the
  // error argument. The trailing comma is a syntax fault; "[1, 2]" is valid JSON of the wrong
  // shape.
  EXPECT_FALSE(LayoutTemplate::Parse(R"({"name": "w", })", "bad", &error));
  EXPECT_NE(error.find("layout 'bad': not valid JSON"), std::string::npos) << error;
  EXPECT_FALSE(LayoutTemplate::Parse("[1, 2]", "bad", &error));
  EXPECT_NE(error.find("the top must be a node object"), std::string::npos) << error;

  // a type the engine knows by name comes without fields, and is enabled once the tree is whole
  SceneObject* ok = ui().Build(R"({"name": "w", "components": [{"type": "EnableCounter"}]})");
  ASSERT_TRUE(ok);
  EXPECT_EQ(g_enables, 1);
  // The registry is shared by the whole process, so the type is taken out again and later tests
  // don't find it.
  TypeRegistry::Instance().Unregister("EnableCounter");
}

TEST_F(Layouts, ATemplateBuiltUnderAParentKeepsItsPlacementAndTheParentsState) {
  SceneObject* parent = Root("root");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetActive(false);
  // The parent is inactive and moved on purpose: the row must take its own "position" as local to
  // the parent, and being built under an inactive object must not change its own active flag.
  SceneObject* row = ui().Build(R"({"name": "ui_item_row", "position": [5, 6, 0], "scale": [2, 2, 2],
                                   "components": [{"type": "Widget"}]})",
                                parent);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->parent(), parent);
  EXPECT_EQ(row->localPosition(), (Vec3{5, 6, 0}));
  // The parent's 10 plus the row's 5 gives 15. The row's scale of 2 applies to what is below it,
  // not to its own position.
  EXPECT_EQ(row->position(), (Vec3{15, 6, 0}));
  EXPECT_TRUE(row->activeSelf());
  EXPECT_FALSE(row->activeInHierarchy());
  EXPECT_EQ(row->layer(), parent->layer());  // unspecified layers follow the parent
  // the same template twice gives two separate trees
  auto t = LayoutTemplate::Parse(R"({"name": "twin"})", "twin", nullptr);
  ASSERT_TRUE(t);
  auto a = t->Instantiate(parent), b = t->Instantiate(parent);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.root, b.root);
  // The row from above and the two twins make three; siblings may share a name, and the second
  // build doesn't replace the first.
  EXPECT_EQ(parent->childCount(), 3u);
}

}  // namespace
