// How pointer, key and text input reach widgets: press, click, double click, hover, selection,
// drags, input fields, keys, touches, and the toolkit's buttons, toggles and sliders.
#include "UiTest.h"
#include "platform/engine/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

using namespace plat;
using namespace plat::ui;
using namespace widgets_test;

namespace {

using Events = UiTest;
using Strings = std::vector<std::string>;

TEST_F(Events, PressAndReleaseOnTheSameObjectIsAClickAndDraggingIsNot) {
  SceneObject* win = Root("win");
  SceneObject* a = Button(win, "A", {-200, 0, 0}, 100, 100);
  SceneObject* b = Button(win, "B", {200, 0, 0}, 100, 100);
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch" : "mouse");
    ui().useTouch = touch;
    ui().ui().SetSelected(nullptr);
    Rec(a).events.clear();
    Rec(b).events.clear();

    EXPECT_EQ(ui().Click("win/A"), a);
    Strings click = {"press:1", "select:1", "press:0", "click"};
    if (!touch) click.insert(click.begin(), "hover:1");
    EXPECT_EQ(Rec(a).events, click);

    // pressed on A, released over B: A's press ends, nobody is clicked, B is not even pressed
    Rec(a).events.clear();
    ui().Press("win/A");
    ui().MoveTo({840, 360});
    ui().Release();
    EXPECT_EQ(Rec(a).Count("click"), 0u);
    EXPECT_EQ(Rec(a).Count("dragstart"), 1u);
    EXPECT_EQ(Rec(a).Count("dragend"), 1u);
    EXPECT_EQ(Rec(b).Count("press:1"), 0u);
    EXPECT_EQ(Rec(b).Count("click"), 0u);

    // a small wobble below the drag threshold is still a click
    Rec(a).events.clear();
    ui().Press("win/A");
    ui().MoveTo({443, 361});
    ui().Release();
    EXPECT_EQ(Rec(a).Count("click"), 1u);
    EXPECT_EQ(Rec(a).Count("dragstart"), 0u);
  }
}

TEST_F(Events, DragsReportTheWholeMovementThenEachStep) {
  SceneObject* win = Root("win");
  SceneObject* a = Button(win, "A", {}, 200, 200);
  ui().Press("win/A");
  ui().MoveTo({643, 360});  // 3 px: not a drag yet
  ui().MoveTo({650, 360});  // 10 px: the drag starts with all of it
  ui().MoveTo({650, 340});
  ui().Release();
  EXPECT_EQ(Rec(a).events, (Strings{"hover:1", "press:1", "select:1", "dragstart", "drag:10,0", "drag:0,-20", "dragend",
                                    "press:0"}));
}

TEST_F(Events, ASecondClickSoonAfterIsADoubleClick) {
  SceneObject* win = Root("win");
  SceneObject* a = Button(win, "A", {}, 100, 100);
  EXPECT_EQ(ui().DoubleClick("win/A"), a);  // 0.1 s apart
  EXPECT_EQ(Rec(a).Count("click"), 2u);
  EXPECT_EQ(Rec(a).Count("double"), 1u);
  EXPECT_EQ(Rec(a).events.back(), "double");
  // a third click right after starts a new pair rather than making a second double click
  ui().Click("win/A");
  EXPECT_EQ(Rec(a).Count("double"), 1u);
  ui().Step(15);  // 0.5 s
  ui().Click("win/A");
  EXPECT_EQ(Rec(a).Count("double"), 1u);
  EXPECT_EQ(Rec(a).Count("click"), 4u);
}

TEST_F(Events, HoverFollowsTheMouseAndSelectionFollowsPresses) {
  SceneObject* win = Root("win");
  SceneObject* a = Button(win, "A", {-200, 0, 0}, 100, 100);
  SceneObject* b = Button(win, "B", {200, 0, 0}, 100, 100);
  ui().MoveTo({440, 360});
  ui().MoveTo({445, 365});  // still over A: nothing new
  ui().MoveTo({840, 360});
  ui().MoveTo({640, 600});
  EXPECT_EQ(Rec(a).events, (Strings{"hover:1", "hover:0"}));
  EXPECT_EQ(Rec(b).events, (Strings{"hover:1", "hover:0"}));
  EXPECT_EQ(ui().ui().hoveredObject(), nullptr);

  Rec(a).events.clear();
  Rec(b).events.clear();
  ui().Click("win/A");
  ui().Click("win/B");
  EXPECT_EQ(Rec(a).Count("select:1"), 1u);
  EXPECT_EQ(Rec(a).Count("select:0"), 1u);
  EXPECT_EQ(ui().ui().selectedObject(), b);
  ui().ClickAt({20, 20});  // empty space clears the selection
  EXPECT_EQ(Rec(b).Count("select:0"), 1u);
  EXPECT_EQ(ui().ui().selectedObject(), nullptr);
}

TEST_F(Events, KeysAndTextGoToTheSelectedObjectOnly) {
  SceneObject* win = Root("win");
  SceneObject* a = Button(win, "A", {-200, 0, 0}, 100, 100);
  SceneObject* b = Button(win, "B", {200, 0, 0}, 100, 100);
  ui().TapKey(KeyCode::Escape);  // nothing selected: nobody hears it
  ui().Click("win/B");
  ui().TapKey(KeyCode::Escape);
  ui().input().TypeText("hi");
  ui().Step();
  EXPECT_EQ(Rec(a).Count("key:27"), 0u);
  EXPECT_EQ(Rec(b).Count("key:27"), 1u);
  EXPECT_EQ(Rec(b).Count("input:hi"), 1u);
}

TEST_F(Events, OnlyActiveAndEnabledHandlersOfTheHitObjectHearEvents) {
  SceneObject* win = Root("win");
  SceneObject* a = Button(win, "A", {}, 100, 100);
  auto* second = a->AddComponent<Recorder>();
  auto* off = a->AddComponent<Recorder>();
  off->SetEnabled(false);
  SceneObject* child = SceneObject::Create("Child", a);
  auto* below = child->AddComponent<Recorder>();
  ui().Click("win/A");
  EXPECT_EQ(Rec(a).Count("click"), 1u);
  EXPECT_EQ(second->Count("click"), 1u);
  EXPECT_TRUE(off->events.empty());
  EXPECT_TRUE(below->events.empty());
}

TEST_F(Events, InputFieldTakesTypedTextAndSubmitsOnReturn) {
  SceneObject* win = Root("win");
  SceneObject* field = Button(win, "Name", {}, 300, 40);
  SceneObject* text = SceneObject::Create("Text", field);
  auto* label = text->AddComponent<Label>();
  auto* input = field->AddComponent<InputField>();
  input->defaultText = "your name";
  input->label = label;
  input->RefreshLabel();
  int submits = 0, changes = 0;
  input->onSubmit.Add([&] { ++submits; });
  input->onChange.Add([&] { ++changes; });
  EXPECT_EQ(label->text(), "your name");

  ASSERT_TRUE(ui().Type("win/Name", "Zhao", true));
  EXPECT_EQ(input->value(), "Zhao");
  EXPECT_EQ(label->text(), "Zhao");
  EXPECT_EQ(submits, 1);
  EXPECT_EQ(changes, 1);
  // the event handlers on the field's object hear the text and the submit, as the window's do
  EXPECT_EQ(Rec(field).Count("input:Zhao"), 1u);
  EXPECT_EQ(Rec(field).Count("submit"), 1u);

  ui().TapKey(KeyCode::Backspace);
  EXPECT_EQ(input->value(), "Zha");
  // the limit counts UTF-16 code units: an emoji takes two
  input->characterLimit = 5;
  ui().input().TypeText("\xF0\x9F\x98\x80" "xy");
  ui().Step();
  EXPECT_EQ(input->value(), "Zha\xF0\x9F\x98\x80");
  input->inputType = InputField::InputType::Password;
  input->RefreshLabel();
  EXPECT_EQ(label->text(), "*****");
  // deselected and empty: the default text again
  input->SetValue("");
  ui().ClickAt({10, 10});
  EXPECT_FALSE(input->isSelected());
  EXPECT_EQ(label->text(), "your name");
}

// Receives button clicks by method name, as layouts bind them.
class Owner : public Component {
 public:
  int ok = 0;
  void SetUp() override { RegisterMessage("BtnOkOnClick", [this](const Value&) { ++ok; }); }
};

TEST_F(Events, ButtonsRunTheirNotificationsWhileEnabled) {
  SceneObject* win = Root("win");
  auto* owner = win->AddComponent<Owner>();
  SceneObject* b = Button(win, "Ok", {}, 100, 50);
  auto* button = b->AddComponent<ui::Button>();
  int calls = 0;
  button->onClick.Add([&] { ++calls; });
  button->onClick.Add(Notification::Message(win, "BtnOkOnClick"));
  ui().Click("win/Ok");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(owner->ok, 1);
  button->SetButtonEnabled(false);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(ui().Click("win/Ok"), nullptr);
  EXPECT_EQ(calls, 1);
}

TEST_F(Events, TogglesOfAGroupExcludeEachOther) {
  SceneObject* win = Root("win");
  Toggle* t[3];
  Sprite* mark[3];
  for (int i = 0; i < 3; ++i) {
    SceneObject* o = Button(win, "T" + std::to_string(i), {-300.0f + 300 * i, 0, 0}, 100, 100);
    t[i] = o->AddComponent<Toggle>();
    t[i]->group = 4;
    mark[i] = SceneObject::Create("Check", o)->AddComponent<Sprite>();
    t[i]->activeSprite = mark[i];
  }
  t[0]->Set(true, false);
  t[1]->Set(false, false);
  t[2]->Set(false, false);
  int changes = 0;
  t[1]->onValueChanged = [&](bool) { ++changes; };
  ui().Click("win/T1");
  EXPECT_FALSE(t[0]->value());
  EXPECT_TRUE(t[1]->value());
  EXPECT_FLOAT_EQ(mark[0]->alpha(), 0);
  EXPECT_FLOAT_EQ(mark[1]->alpha(), 1);
  ui().Click("win/T1");  // a checked option stays checked
  EXPECT_TRUE(t[1]->value());
  EXPECT_EQ(changes, 1);
  // a lone check box flips
  t[2]->group = 0;
  ui().Click("win/T2");
  ui().Click("win/T2");
  EXPECT_FALSE(t[2]->value());
  EXPECT_TRUE(t[1]->value());
}

TEST_F(Events, SlidersTakeTheValueUnderThePointer) {
  SceneObject* win = Root("win");
  SceneObject* o = Button(win, "Volume", {}, 400, 30);
  auto* fill = SceneObject::Create("Fill", o)->AddComponent<Sprite>();
  fill->SetDimensions(400, 30);
  fill->type = Sprite::Type::Filled;
  auto* slider = o->AddComponent<Slider>();
  slider->foregroundWidget = fill;
  slider->numberOfSteps = 5;  // 0, 0.25, 0.5, 0.75, 1
  float seen = -1;
  slider->onValueChanged = [&](float v) { seen = v; };
  ui().Press("win/Volume");  // the middle
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  ui().MoveTo({640 - 200 + 90, 360});  // 0.225 -> the step 0.25
  ui().Release();
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(seen, 0.25f);
  // a plain widget shows the value by its length
  auto* bar = SceneObject::Create("Bar", o)->AddComponent<Widget>();
  bar->SetPivot(Pivot::Left);
  bar->SetDimensions(200, 10);
  slider->numberOfSteps = 0;
  slider->foregroundWidget = bar;
  slider->SetValue(0.3f);
  EXPECT_EQ(bar->width(), 60);
  slider->SetValue(1.5f);
  EXPECT_EQ(bar->width(), 200);
  // the thumb rides on the value, from the start edge
  SceneObject* thumb = SceneObject::Create("Thumb", o);
  slider->thumb = thumb;
  slider->SetValue(0.25f);
  EXPECT_EQ(bar->width(), 50);
  EXPECT_EQ(thumb->position(), (Vec3{50, 0, 0}));
}

}  // namespace
