// The toolkit as its first user, the update view before the login window, drives it: children and
// labels found by path, a progress bar, and two buttons bound to the view's methods by name.
#include "UiTest.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"

using namespace plat;
using namespace plat::ui;
using namespace widgets_test;

namespace {

// UpObj and Tips start inactive, so after the build the checking label is what shows. The slider
// names its foreground by a path that starts below the root, as the view's own lookups do. The
// onClick entries give a method name and no target, so the names must match those UpdateView
// registers.
const char* kUpdateView = R"({
  "name": "UpdateUI", "layer": "UILayer",
  "components": [{"type": "UiRoot"}, {"type": "Panel", "depth": 1}],
  "children": [
    {"name": "UpCheckObj", "children": [{"name": "Label", "components": [{"type": "Label", "text": "checking"}]}]},
    {"name": "UpObj", "active": false, "children": [
      {"name": "DownObj", "children": [{"name": "DownNum", "components": [{"type": "Label", "overflow": "ResizeFreely"}]}]},
      {"name": "UnZipObj", "children": [{"name": "UnZipNum", "components": [{"type": "Label"}]},
                                        {"name": "UnZipTips", "components": [{"type": "Label"}]}]},
      {"name": "Slider", "components": [{"type": "Slider", "value": 0, "foreground": "UpObj/Slider/Fg"}],
       "children": [{"name": "Fg", "components": [{"type": "Sprite", "spriteType": "Filled", "width": 600, "height": 12,
                                                   "fillAmount": 0}]}]}]},
    {"name": "Tips", "active": false, "components": [{"type": "Panel", "depth": 2}], "children": [
      {"name": "TipLabel", "components": [{"type": "Label", "overflow": "ResizeHeight", "width": 500}]},
      {"name": "BtnOK", "position": [100, -80, 0],
       "components": [{"type": "Sprite", "width": 160, "height": 60}, {"type": "BoxCollider", "size": [160, 60, 0]},
                      {"type": "Button", "onClick": [{"method": "BtnOkOnClick"}]}],
       "children": [{"name": "Label", "components": [{"type": "Label"}]}]},
      {"name": "BtnCancel", "position": [-100, -80, 0],
       "components": [{"type": "Sprite", "width": 160, "height": 60}, {"type": "BoxCollider", "size": [160, 60, 0]},
                      {"type": "Button", "onClick": [{"method": "BtnCancelOnClick"}]}],
       "children": [{"name": "Label", "components": [{"type": "Label"}]}]}]}
  ]})";

// Just enough of the update view to drive the widgets as it does.
class UpdateView : public Component {
 public:
  // One entry for each answered tip, in click order: true for OK, false for Cancel.
  std::vector<bool> answers;
  void SetUp() override {
    // These names are the link to the onClick entries of the layout; renaming one side alone
    // leaves a button without its handler.
    RegisterMessage("BtnOkOnClick", [this](const Value&) { Answer(true); });
    RegisterMessage("BtnCancelOnClick", [this](const Value&) { Answer(false); });
  }
  // Switches to the progress page. The slider takes a fraction, so 5 of 10 MB gives 0.5, and the
  // total must be above zero for the quotient to be one.
  void ShowDown(double doneMb, double totalMb, const std::string& text) {
    Find("UpCheckObj")->SetActive(false);
    Find("UpObj")->SetActive(true);
    Find("Tips")->SetActive(false);
    Find("UpObj/Slider")->GetComponent<Slider>()->SetValue(static_cast<float>(doneMb / totalMb));
    Find("UpObj/DownObj/DownNum")->GetComponent<Label>()->SetText(text);
  }
  // Swaps the progress page for the question. UpCheckObj is left as it is, and the button captions
  // are set here because the layout gives them no text.
  void ShowTips(const std::string& text) {
    Find("UpObj")->SetActive(false);
    Find("Tips")->SetActive(true);
    Find("Tips/TipLabel")->GetComponent<Label>()->SetText(text);
    Find("Tips/BtnOK/Label")->GetComponent<Label>()->SetText("OK");
    Find("Tips/BtnCancel/Label")->GetComponent<Label>()->SetText("Cancel");
  }

 private:
  // Paths are relative to the object holding the view, so the root's own name is left out, unlike
  // in the harness calls below. Callers use the result at once, so a path has to exist in the
  // layout, whether its object is active or not.
  SceneObject* Find(const char* path) { return sceneObject()->Find(path); }
  void Answer(bool yes) {
    answers.push_back(yes);
    // Hiding the tip takes its buttons away too, so another answer needs another ShowTips.
    Find("Tips")->SetActive(false);
  }
};

using UpdateViewTest = UiTest;

TEST_F(UpdateViewTest, ProgressTipsAndButtonsByPath) {
  SceneObject* root = ui().Build(kUpdateView);
  ASSERT_TRUE(root);
  // The view joins after the tree is built, so the buttons' method names have to be resolved later
  // than the build.
  auto* view = root->AddComponent<UpdateView>();
  EXPECT_EQ(ui().LabelText("UpdateUI/UpCheckObj/Label"), "checking");

  view->ShowDown(5, 10, "5.00M/10.00M");
  ui().Step();
  EXPECT_EQ(ui().LabelText("UpdateUI/UpObj/DownObj/DownNum"), "5.00M/10.00M");
  // The value shows through the slider's foreground: 5 / 10 becomes the fill amount of Fg, which
  // starts at 0 in the layout.
  EXPECT_FLOAT_EQ(ui().Find("UpdateUI/UpObj/Slider/Fg")->GetComponent<Sprite>()->fillAmount(), 0.5f);
  // the tip's buttons are hidden with it: nothing to click
  EXPECT_EQ(ui().Click("UpdateUI/Tips/BtnOK"), nullptr);

  view->ShowTips("[E2C9B7]Download 12.50 MB?[-]");
  ui().Step();
  EXPECT_EQ(ui().LabelPlainText("UpdateUI/Tips/TipLabel"), "Download 12.50 MB?");
  // Click gives back the object that took it, so a hit on another widget would show here. It also
  // runs Answer(false), which hides the tip, hence the second ShowTips.
  EXPECT_EQ(ui().Click("UpdateUI/Tips/BtnCancel"), ui().Find("UpdateUI/Tips/BtnCancel"));
  view->ShowTips("again");
  ui().Click("UpdateUI/Tips/BtnOK");
  EXPECT_EQ(view->answers, (std::vector<bool>{false, true}));
  EXPECT_FALSE(ui().Find("UpdateUI/Tips")->activeSelf());
  // The dump goes into an inactive subtree as well, so the second text can be checked after the
  // tip has closed.
  EXPECT_EQ(ui().Dump("UpdateUI/Tips"),
            "Tips (inactive) [Panel depth=2]\n"
            "  TipLabel [Label \"again\" 500x16]\n"
            "  BtnOK @(100, -80) [Sprite 160x60] [BoxCollider 160x60] [Button]\n"
            "    Label [Label \"OK\" 100x100]\n"
            "  BtnCancel @(-100, -80) [Sprite 160x60] [BoxCollider 160x60] [Button]\n"
            "    Label [Label \"Cancel\" 100x100]\n");
}

}  // namespace
