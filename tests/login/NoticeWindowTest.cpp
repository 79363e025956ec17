// The notice window "ui_win_notice" over the packed sample content: which text it shows by its
// parameters, the drag area fitted to the laid-out text, texts with broken colour markup, closing
// by its button or the dimmed background with the close action after the return, and the login
// window opening it with the handshake's notice.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LoginLoopback.h"
#include "login/noticeNimblyUIManager.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "records/Session.h"
#include "ui/BoxedAction.h"

namespace {

using login_test::LoginLoopback;

const std::string kNotice = "root/ui_win_notice";
const std::string kContent = kNotice + "/window/Scroll View/content";

class NoticeWindow : public LoginLoopback {
 protected:
  void SetUp() override {
    LoginLoopback::SetUp();
    if (HasFatalFailure()) return;
    StartController("ui_win_main");
    packaged = ResourceManager::instance()->LoadNotice();
    ASSERT_FALSE(packaged.empty());
  }
  void OpenNotice(UIManager::Pars pars) {
    plat::LogCapture cap;
    ctrl->ShowWindow(ctrl->CurrentWindowObject(), noticeNimblyUIManager::kWindow, std::move(pars), true, nullptr);
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_EQ(ctrl->currentWindow, noticeNimblyUIManager::kWindow) << ::testing::PrintToString(cap.texts());
  }
  void Close() {
    ui->Click(kNotice + "/window/CloseBtn");
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_EQ(ctrl->currentWindow, "ui_win_main");
  }
  noticeNimblyUIManager* Notice() const {
    plat::SceneObject* o = ui->Find(kNotice);
    return o && !o->destroyPending() ? o->GetComponent<noticeNimblyUIManager>() : nullptr;
  }
  plat::ui::Label* Content() const {
    plat::SceneObject* o = ui->Find(kContent);
    return o ? o->GetComponent<plat::ui::Label>() : nullptr;
  }
  plat::BoxCollider* Area() const {
    plat::SceneObject* o = ui->Find(kContent);
    return o ? o->GetComponent<plat::BoxCollider>() : nullptr;
  }
  // The drag area covers the label exactly, from its top left corner.
  void ExpectAreaFitsLabel() {
    plat::ui::Label* label = Content();
    plat::BoxCollider* box = Area();
    ASSERT_TRUE(label && box);
    const float w = static_cast<float>(label->width()), h = static_cast<float>(label->height());
    EXPECT_EQ(box->size.x, w);
    EXPECT_EQ(box->size.y, h);
    EXPECT_EQ(box->size.z, 0);
    EXPECT_EQ(box->center.x, w / 2);
    EXPECT_EQ(box->center.y, -h / 2);
  }
  std::string packaged;
};

TEST_F(NoticeWindow, ShowsTheServerTextOnlyWithTwoParametersAndANonEmptyNotice) {
  using plat::Value;
  using plat::ValueArray;
  struct Case {
    const char* name;
    UIManager::Pars pars;
    bool server;  // the server's text, else the packaged notice
  };
  const std::vector<Case> cases = {
      {"no parameters", std::nullopt, false},
      {"an empty list", ValueArray{}, false},
      {"one parameter", ValueArray{Value("Server notice")}, false},
      {"an empty notice", ValueArray{Value(""), Value("activity")}, false},
      {"a number in place of the text", ValueArray{Value(int32_t{7}), Value("activity")}, false},
      {"notice and activity", ValueArray{Value("Server notice"), Value("activity")}, true},
      {"with a close action", ValueArray{Value("Server notice"), Value("activity"), BoxedAction::Make([] {})}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenNotice(c.pars);
    ASSERT_TRUE(Notice());
    EXPECT_EQ(Content()->text(), c.server ? std::string("Server notice") : packaged);
    // the activity text is kept (never shown) whenever there are two parameters
    EXPECT_EQ(Notice()->activity, c.pars && c.pars->size() >= 2 ? "activity" : "");
    EXPECT_TRUE(Notice()->laidOut());
    ExpectAreaFitsLabel();
    Close();
  }
}

TEST_F(NoticeWindow, TheDragAreaIsFittedAtTheEndOfTheFrameToTheLaidOutText) {
  std::string longText;
  for (int i = 1; i <= 40; ++i) longText += "Line " + std::to_string(i) + " of a long notice\n";
  OpenNotice(plat::ValueArray{plat::Value(longText), plat::Value("")});
  ASSERT_TRUE(Notice()->laidOut());
  ExpectAreaFitsLabel();
  EXPECT_GT(Content()->height(), 360);  // taller than the clipped view: the text scrolls
  const float longHeight = Area()->size.y;

  // A new text: the label takes it at once, the drag area only once the frame has ended.
  Notice()->NimblyDoInitShow(plat::ValueArray{plat::Value("Short"), plat::Value("")}, InitShowDone());
  EXPECT_EQ(Content()->text(), "Short");
  EXPECT_FALSE(Notice()->laidOut());
  EXPECT_EQ(Area()->size.y, longHeight);
  Step();
  EXPECT_TRUE(Notice()->laidOut());
  ExpectAreaFitsLabel();
  EXPECT_LT(Area()->size.y, longHeight);
}

TEST_F(NoticeWindow, BrokenMarkupAndBadBytesAreShownAsText) {
  struct Case {
    const char* text;
    const char* plain;  // nullptr: only that it lays out
  };
  const Case cases[] = {
      {"[ff0000", "[ff0000"},
      {"[zzzzzz]odd[-]", "[zzzzzz]odd"},
      {"[ff0000]never closed", "never closed"},
      {"[-][-]]][[", "]][["},
      {"[", "["},
      {"[ff00]short colour", "[ff00]short colour"},
      {"bad \xff\xfe bytes \xe4\xb8", nullptr},
      {"\n\n\n", nullptr},
  };
  OpenNotice(plat::ValueArray{plat::Value("first"), plat::Value("")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Notice()->NimblyDoInitShow(plat::ValueArray{plat::Value(c.text), plat::Value("")}, InitShowDone());
    Step();
    ASSERT_TRUE(Notice()->laidOut());
    EXPECT_EQ(Content()->text(), c.text);
    if (c.plain) { EXPECT_EQ(Content()->plainText(), c.plain); }
    ExpectAreaFitsLabel();
  }
}

TEST_F(NoticeWindow, TheCloseActionRunsAfterTheReturnByButtonOrBackground) {
  for (const bool background : {false, true}) {
    SCOPED_TRACE(background ? "background tap" : "close button");
    std::vector<std::string> seen;  // the current window and whether the notice lives, when the action runs
    auto action = BoxedAction::Make([&] { seen.push_back(ctrl->currentWindow + (Notice() ? " +notice" : "")); });
    OpenNotice(plat::ValueArray{plat::Value("text"), plat::Value(""), action});
    ASSERT_TRUE(shadow->window && shadow->window->sceneObject()->activeSelf());
    if (background) {
      // a corner of the screen: nothing but the dimmed background lies there
      ASSERT_EQ(ui->ClickAt(plat::Vec2{10, 10}), ui->Find("shadow/Dim"));
    } else {
      ui->Click(kNotice + "/window/CloseBtn");
    }
    EXPECT_TRUE(seen.empty());  // not before the return has run
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(seen, std::vector<std::string>{"ui_win_main"});
    EXPECT_TRUE(Stack().empty());
  }
  // without an action the close only returns
  OpenNotice(plat::ValueArray{plat::Value("text"), plat::Value("")});
  Close();
}

class NoticeWindowFromLogin : public LoginLoopback {};

TEST_F(NoticeWindowFromLogin, TheLoginWindowShowsTheHandshakeNoticeElseThePackagedOne) {
  const std::string packaged = ResourceManager::instance()->LoadNotice();
  login::BindNoticeSeam();
  for (const std::string notice : {"Maintenance at noon", ""}) {
    SCOPED_TRACE(notice);
    ConnectServer config;
    config.notice = notice;
    config.activity = "an activity";
    game->SetConnectConfig(config);
    if (!ctrl) Open();
    else Restart();
    ASSERT_TRUE(Wait([&] { return ctrl->currentWindow == noticeNimblyUIManager::kWindow && !ctrl->IsShowingWindow(); }));
    EXPECT_EQ(ui->LabelText("root/ui_win_notice/window/Scroll View/content"), notice.empty() ? packaged : notice);
    ui->Click("root/ui_win_notice/window/CloseBtn");
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(ctrl->currentWindow, startNimblyUIManager::kWindow);
  }
}

}  // namespace
