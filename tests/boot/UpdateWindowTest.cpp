// The update window by itself: its modes, labels and bar driven by the five events, review mode,
// and the end of start-up.
#include "BootFixture.h"

namespace {

class UpdateWindowTest : public BootTest {
 protected:
  // The base set-up goes first, as it makes the engine and the widget harness used here. MsgCenter
  // is created before the window's manager, which receives its events through it. No boot chain
  // runs, so the window sees just the events a test sends.
  void SetUp() override {
    BootTest::SetUp();
    std::string why;
    // the first scene without its boot object: the window, activated as the boot manager does
    boot = plat::SceneObject::Create("boot");
    boot->AddComponent<MsgCenter>();
    auto text = BootResources::LoadText(BootScene::kWindowTemplate, &why);
    ASSERT_TRUE(text) << why;
    window = ui->Build(*text);
    ASSERT_TRUE(window);
    plat::SceneObject::Create("LogoUI");
    window->GetChild(0)->AddComponent<UpdateUIManager>();
    window->GetChild(0)->SetActive(true);
    view = UpdateUIManager::Inistance();
    ASSERT_TRUE(view);
  }
  // The window has handled the event by the time Broadcast() returns, so the tests read labels and
  // modes without stepping a frame.
  void Send(int32_t msg, plat::Value v) { MsgCenter::instance()->Broadcast(msg, v); }
  static plat::Value Pair(plat::Value a, plat::Value b) { return plat::Value(plat::ValueArray{a, b}); }
  // Reads the object's own switch and not its parents', so a child can count as shown inside a
  // hidden parent. The path must name an existing object.
  bool Shown(const char* path) { return ui->Find(std::string("UpObj/UpdateUI/") + path)->activeSelf(); }
  float Bar() { return view->slider->value(); }
  std::shared_ptr<UpTips> Tip(int type, std::string str = {}, std::string sys = {}) {
    auto t = std::make_shared<UpTips>();
    t->tipsType = type;
    t->tipsStr = std::move(str);
    t->sysTips = std::move(sys);
    // Answers collect in click order across all tips of a test: true for OK, false for Cancel.
    t->onFinished = [this](bool yes) { answers.push_back(yes); };
    return t;
  }

  plat::SceneObject* boot = nullptr;
  plat::SceneObject* window = nullptr;
  UpdateUIManager* view = nullptr;
  std::vector<bool> answers;
};

TEST_F(UpdateWindowTest, ProgressEventsFillTheBarsAndLabels) {
  // The label counts in units of 1048576 bytes, so 5242880 of 10485760 reads 5.00M/10.00M and sets
  // the bar to 0.5.
  Send(MsgDef::Notify_ShowDown, Pair(plat::Value(int64_t{5242880}), plat::Value(int64_t{10485760})));
  EXPECT_EQ(view->curtype, 2);
  EXPECT_TRUE(Shown("UpObj/DownObj"));
  EXPECT_FALSE(Shown("UpObj/UnZipObj"));
  EXPECT_FALSE(Shown("UpCheckObj"));
  EXPECT_EQ(ui->LabelText("UpObj/UpdateUI/UpObj/DownObj/DownNum"), "5.00M/10.00M");
  EXPECT_FLOAT_EQ(Bar(), 0.5f);

  Send(MsgDef::Notify_ShowUnZip, Pair(plat::Value(0.4f), plat::Value(true)));
  EXPECT_EQ(view->curtype, 3);
  EXPECT_EQ(ui->LabelText("UpObj/UpdateUI/UpObj/UnZipObj/UnZipNum"), "40%");
  EXPECT_EQ(ui->LabelText("UpObj/UpdateUI/UpObj/UnZipObj/UnZipTips"), view->Text("zipTips2"));
  // A share above 1 is cut to 1, so 1.2 reads 100% and not 120%.
  Send(MsgDef::Notify_ShowUnZip, Pair(plat::Value(1.2f), plat::Value(true)));
  EXPECT_EQ(ui->LabelText("UpObj/UpdateUI/UpObj/UnZipObj/UnZipNum"), "100%");
  EXPECT_FLOAT_EQ(Bar(), 1.0f);  // a second extraction event does not reset the bar

  // With false as the second value there is no percentage to show: the slider is hidden and the
  // label holds one to three dots. The test accepts each of the three, as it does not fix how far
  // the dots have got.
  Send(MsgDef::Notify_ShowUnZip, Pair(plat::Value(0.5f), plat::Value(false)));
  EXPECT_FALSE(Shown("UpObj/Slider"));
  const std::string dots = ui->LabelText("UpObj/UpdateUI/UpObj/UnZipObj/UnZipNum");
  EXPECT_TRUE(dots == "." || dots == ".." || dots == "...") << dots;
  EXPECT_EQ(ui->LabelText("UpObj/UpdateUI/UpObj/UnZipObj/UnZipTips"), view->Text("zipTips1"));

  // payloads that are not arrays change nothing
  Send(MsgDef::Notify_ShowDown, plat::Value(3));
  // The 3 is left from the extraction events; an accepted Notify_ShowDown would have made it 2.
  EXPECT_EQ(view->curtype, 3);
}

TEST_F(UpdateWindowTest, TipsShowTheirTextAndAnswerThroughTheButtons) {
  // Type 100 shows the text in sysTips as it stands, while type 2 puts tipsStr into the resUpTips2
  // wording.
  Send(MsgDef::Notify_UpTips, plat::Value(Tip(100, "", "server says no")));
  EXPECT_EQ(view->curtype, 4);
  EXPECT_TRUE(Shown("Tips"));
  EXPECT_EQ(ui->LabelText("UpObj/UpdateUI/Tips/TipLabel"), "server says no");
  ui->Click("UpObj/UpdateUI/Tips/BtnCancel");
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(Shown("Tips"));

  Send(MsgDef::Notify_UpTips, plat::Value(Tip(2, "12.50")));
  EXPECT_EQ(ui->LabelText("UpObj/UpdateUI/Tips/TipLabel"), StringFormatArgs(view->Text("resUpTips2"), "12.50"));
  ui->Click("UpObj/UpdateUI/Tips/BtnOK");
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  // a progress event after a tip returns to the bar
  Send(MsgDef::Notify_ShowDown, Pair(plat::Value(int64_t{1}), plat::Value(int64_t{4})));
  EXPECT_EQ(view->curtype, 2);
  EXPECT_FALSE(Shown("Tips"));
}

TEST_F(UpdateWindowTest, ReviewModeIgnoresProgressAndWordsTipsDifferently) {
  auto* sdk = plat::SceneObject::Create("sdk")->AddComponent<BootSdkBridge>();
  sdk->flags._binaudit = true;
  Send(MsgDef::Notify_ShowUnZip, Pair(plat::Value(0.4f), plat::Value(true)));
  Send(MsgDef::Notify_ShowDown, Pair(plat::Value(int64_t{1}), plat::Value(int64_t{2})));
  Send(MsgDef::Notify_ShowCheckUp, plat::Value());
  EXPECT_EQ(view->curtype, 1);
  EXPECT_FALSE(Shown("UpObj"));
  // For both tips here the number in the key is the type plus ten: 3 gives resUpTips13 and 100
  // gives resUpTips110, which also drops the sysTips text.
  Send(MsgDef::Notify_UpTips, plat::Value(Tip(3)));
  EXPECT_EQ(ui->LabelText("UpObj/UpdateUI/Tips/TipLabel"), view->Text("resUpTips13"));
  EXPECT_EQ(ui->LabelText("UpObj/UpdateUI/Tips/BtnOK/Label"), view->Text("OkBtn"));
  Send(MsgDef::Notify_UpTips, plat::Value(Tip(100, "", "ignored in review")));
  EXPECT_EQ(ui->LabelText("UpObj/UpdateUI/Tips/TipLabel"), view->Text("resUpTips110"));
}

TEST_F(UpdateWindowTest, TheEndOfStartUpRemovesTheWindowAndTheLogo) {
  Send(MsgDef::Notify_UpOver, plat::Value());
  // The step lets the removal take effect before the lookups. After it view no longer points to a
  // live component, so the test asks Inistance() again.
  engine->driver().Step();
  EXPECT_FALSE(UpdateUIManager::Inistance());
  EXPECT_FALSE(engine->scene().FindObject("LogoUI"));
  EXPECT_FALSE(ui->Find("UpObj/UpdateUI"));
  // later events find no window and do nothing
  Send(MsgDef::Notify_UpTips, plat::Value(Tip(3)));
}

}  // namespace
