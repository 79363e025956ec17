// The main window's generals scene and chat preview over the sample server: the formation stands
// in its fan, greets once per run, is parked and reused, taps are filtered, and the chat preview's
// routines poll "syncMainChatInfo" only when started by name. Models are made by a small stand-in
// (the sample content has no general models): an object with a "<name>_body" renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/LayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/media/Camera.h"
#include "platform/media/Renderer.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "records/AllRecords.h"
#include "ui/NimblyMainDialogManager.h"
#include "ui/NimblyObjectPicker.h"
#include "ui/NimblySayDialoghudText.h"

namespace {

std::string Sample(int i) { return "wujiang_sample_" + std::to_string(i); }

class MainSceneTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    MainWindowSeams::Current().createModel = [this](const std::string& name) {
      ++made;
      plat::SceneObject* m = plat::SceneObject::Create(name);
      plat::SceneObject* body = plat::SceneObject::Create(name + "_body", m);
      body->AddComponent<plat::Renderer>();
      return m;
    };
  }
  void TearDown() override {
    MainWindowSeams::Current().createModel = nullptr;
    HubTest::TearDown();
  }
  bool Open() {
    NimblyMainDialogManager::instance()->hasSayHello = false;
    if (!OpenMain()) return false;
    Quiet();
    return Main() != nullptr;
  }
  // Puts a formation in place and rebuilds the scene as a return to the window does.
  void Rebuild(const std::vector<std::string>& names) {
    mainNimblyUIManager* m = Main();
    m->resp->formation->wuJiangs = names;
    m->NimblyRecycle();
    m->NimblyDoShow3D();
    Step(2);
  }
  plat::SceneObject* Model(const std::string& name) {
    auto& shown = Main()->showWuJiangs;
    auto it = shown.find(name);
    return it == shown.end() ? nullptr : it->second.get();
  }
  // The bubbles shown since the given game time.
  int BubblesShownSince(double t) {
    int n = 0;
    for (auto& [name, ref] : Main()->hudTexts)
      if (plat::SceneObject* b = ref.get())
        if (auto* item = b->GetComponent<NimblySayDialoghudText>(); item && item->shownAt >= t) ++n;
    return n;
  }
  double Now() const { return plat::Engine::Current().clock().timeD(); }

  int made = 0;
};

TEST_F(MainSceneTest, TheFormationStandsInItsFanWithTheBackPairLargerAndBehind) {
  ASSERT_TRUE(Open());
  mainNimblyUIManager* m = Main();
  // The scene camera and the picker exist from the first enable.
  plat::SceneObject* camObj = m->cfwCam.get();
  ASSERT_TRUE(camObj);
  EXPECT_EQ(camObj->name(), "cfwMainCam");
  auto* cam = camObj->GetComponent<plat::Camera>();
  ASSERT_TRUE(cam);
  EXPECT_EQ(cam->fieldOfView, 32);
  EXPECT_FALSE(cam->orthographic);
  EXPECT_EQ(cam->nearClipPlane, 0.01f);
  EXPECT_EQ(cam->farClipPlane, 500);
  EXPECT_EQ(cam->cullingMask,
            LayerManager::GetAllLayerMask({LayerManager::Default, LayerManager::Body, LayerManager::Weapon}));
  EXPECT_NEAR(camObj->localPosition().y, 2.2f, 1e-4);
  EXPECT_NEAR(camObj->localPosition().z, 6.9f, 1e-4);
  EXPECT_NEAR(camObj->localEulerAngles().x, 7.5f, 1e-3);
  EXPECT_NEAR(camObj->localEulerAngles().y, 180, 1e-3);
  ASSERT_TRUE(m->objPicker.get());

  Rebuild({Sample(0), Sample(1), Sample(2), Sample(3)});
  ASSERT_EQ(m->showWuJiangs.size(), 4u);
  struct Want {
    float x, z, turn, scale;
  } const want[] = {{-2, 0, 15, 1}, {2, 0, -15, 1}, {-0.8f, -1.85f, 5, 1.1f}, {0.8f, -1.85f, -5, 1.1f}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    plat::SceneObject* o = Model(Sample(i));
    ASSERT_TRUE(o);
    EXPECT_FLOAT_EQ(o->localPosition().x, want[i].x);
    EXPECT_FLOAT_EQ(o->localPosition().z, want[i].z);
    EXPECT_FLOAT_EQ(o->localScale().x, want[i].scale);
    EXPECT_NEAR(std::remainder(o->localEulerAngles().y - want[i].turn, 360.0f), 0.0f, 1e-3);
    EXPECT_TRUE(o->activeSelf());
    // The body takes taps.
    auto* box = o->Find(Sample(i) + "_body")->GetComponent<plat::BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isTrigger);
  }
  EXPECT_FALSE(m->zhangfeiBtn->activeSelf());
}

TEST_F(MainSceneTest, OnlyFormationsOfOneToFiveShowAndTheGreetingIsSaidOncePerRun) {
  ASSERT_TRUE(Open());
  mainNimblyUIManager* m = Main();
  struct Case {
    const char* what;
    std::vector<std::string> names;
    size_t shown;
  } const cases[] = {
      {"none", {}, 0},
      {"six", {Sample(0), Sample(1), Sample(2), Sample(3), Sample(4), Sample(5)}, 0},
      {"an unknown general and an empty slot are left out", {Sample(0), "nobody", "", Sample(1)}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NimblyMainDialogManager::instance()->hasSayHello = false;
    m->zhangfeiBtn->SetActive(true);
    Rebuild(c.names);
    EXPECT_EQ(m->showWuJiangs.size(), c.shown);
    EXPECT_TRUE(NimblyMainDialogManager::instance()->HasSayHello());
    EXPECT_FALSE(m->zhangfeiBtn->activeSelf());
  }
  // The first showing of a run: exactly one general greets in a bubble; the next showing says
  // nothing.
  NimblyMainDialogManager::instance()->hasSayHello = false;
  m->StopRoutine("RandomSay");
  double t = Now();
  Rebuild({Sample(0), Sample(1), Sample(2)});
  EXPECT_EQ(BubblesShownSince(t), 1);
  t = Now() + 0.001;
  Step(2);
  Rebuild({Sample(0), Sample(1), Sample(2)});
  EXPECT_EQ(BubblesShownSince(t), 0);
}

TEST_F(MainSceneTest, ReturningWithANewFormationRebuildsOnlyTheGeneralsThatChanged) {
  ASSERT_TRUE(Open());
  mainNimblyUIManager* m = Main();
  Rebuild({Sample(0), Sample(1), Sample(2), Sample(3)});
  plat::LiveRef<plat::SceneObject> a(Model(Sample(0))), b(Model(Sample(1))), c(Model(Sample(2)));
  const int before = made;
  Rebuild({Sample(1), Sample(0), Sample(6)});
  Step(2);
  EXPECT_EQ(made, before + 1);  // only the newcomer is made
  EXPECT_EQ(Model(Sample(0)), a.get());
  EXPECT_EQ(Model(Sample(1)), b.get());
  EXPECT_FALSE(c);  // left the formation: destroyed
  EXPECT_FLOAT_EQ(Model(Sample(1))->localPosition().x, -2.0f);  // placed by its new slot
  EXPECT_EQ(m->showWuJiangs.size(), 3u);
}

TEST_F(MainSceneTest, TapsOpenTheGeneralsDetailUnlessAFilterHolds) {
  ASSERT_TRUE(Open());
  mainNimblyUIManager* m = Main();
  Rebuild({Sample(0), Sample(1)});
  plat::SceneObject* g = Model(Sample(0));
  ASSERT_TRUE(g && m->canSelectWuJiang && m->enableListen);
  EXPECT_TRUE(m->NimblyTapAllowed(g));
  // In the frame of an enable.
  m->NimblyDoDisable();
  m->NimblyDoEnable();
  EXPECT_FALSE(m->NimblyTapAllowed(g));
  // Then input waits for the unlock pass's loading collider.
  ASSERT_TRUE(StepUntil([&] { return m->NimblyTapAllowed(g); }));
  // Within 0.2 s of a dialogue button.
  const double pressed = Now();
  m->OndialogsureNimblyClick(nullptr);
  EXPECT_FALSE(m->NimblyTapAllowed(g));
  Step(3);
  EXPECT_FALSE(m->NimblyTapAllowed(g));
  ASSERT_TRUE(StepUntil([&] { return m->NimblyTapAllowed(g); }));
  EXPECT_GE(Now() - pressed, 0.2 - 1e-6);
  // While it greets; while the tutorial hints; while the chat is in its main-window mode.
  m->aniMap[g->instanceId()] = true;
  EXPECT_FALSE(m->NimblyTapAllowed(g));
  m->aniMap[g->instanceId()] = false;
  MainWindowSeams::Current().guideHinting = [] { return true; };
  EXPECT_FALSE(m->NimblyTapAllowed(g));
  MainWindowSeams::Current().guideHinting = nullptr;
  MainWindowSeams::Current().chatIsMain = [] { return true; };
  EXPECT_FALSE(m->NimblyTapAllowed(g));
  MainWindowSeams::Current().chatIsMain = nullptr;
  // The picker's callback opens the detail with the general's name.
  ASSERT_TRUE(m->objPicker->listener.count(g->instanceId()));
  m->objPicker->listener[g->instanceId()].second(g);
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_wujiangdetail" && Settled(); }));
}

TEST_F(MainSceneTest, TheChatPreviewPollsOnlyWhenStartedAndShowsTheTwoOldestLinesEachStep) {
  std::vector<bool> asked;  // written on the server's thread, under askedMutex
  std::mutex askedMutex;
  auto askedNow = [&] {
    std::lock_guard<std::mutex> lock(askedMutex);
    return asked;
  };
  std::vector<std::vector<std::string>> replies;  // per poll: time, sender, context triples
  ASSERT_TRUE(Open());
  mainNimblyUIManager* m = Main();
  // The window on its own never polls.
  Step(40 * 30);
  EXPECT_EQ(Sent("syncMainChatInfo"), 0u);

  const std::string longText(10000, 'x');
  game.Replace("syncMainChatInfo", [&](const sample::GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyMainChatReq>();
    size_t polls = 0;
    {
      std::lock_guard<std::mutex> lock(askedMutex);
      asked.push_back(req && req->requireOne);
      polls = asked.size();
    }
    NimblyMainChatInfo reply;
    auto line = [&](const char* time, const char* sender, const std::string& text) {
      auto d = std::make_shared<NimblyMainChatDetail>();
      d->time = time;
      d->sender = sender;
      d->context = text;
      reply.detailList.push_back(d);
    };
    if (polls == 1) {
      line("10:05", "c", "third");
      line("10:01", "a", "");
      line("10:03", "b", longText);
    }
    return sample::GameServer::Answer::Ok(reply);
  });
  m->StartRoutine("syncChatDetail", m->syncChatDetail());
  ASSERT_TRUE(StepUntil([&] { return !m->initChat; }));
  ASSERT_EQ(m->chatList.size(), 3u);
  EXPECT_EQ(m->chatList[0]->time, "10:01");
  EXPECT_EQ(m->chatList[2]->time, "10:05");
  // Every 30 s of game time, the first with requireOne.
  ASSERT_TRUE(StepUntil([&] { return askedNow().size() == 2; }, 31 * 30));
  EXPECT_EQ(askedNow(), (std::vector<bool>{true, false}));
  m->StopRoutine("syncChatDetail");

  auto text = [&](size_t line, size_t label) {
    auto labels = m->chatItems[line]->GetComponentsInChildren<plat::ui::Label>(true);
    return labels.at(label)->text();
  };
  m->StartRoutine("syncChatFinished", m->syncChatFinished());
  ASSERT_TRUE(StepUntil([&] { return m->chatList.size() == 1; }, 6 * 30));
  EXPECT_EQ(text(0, 0), "a:");
  EXPECT_EQ(text(0, 1), "");
  EXPECT_EQ(text(1, 0), "b:");
  EXPECT_EQ(text(1, 1), longText);
  ASSERT_TRUE(StepUntil([&] { return m->chatList.empty(); }, 6 * 30));
  EXPECT_EQ(text(0, 0), "c:");
  EXPECT_EQ(text(0, 1), "third");
  EXPECT_EQ(text(1, 0), "");
  EXPECT_EQ(text(1, 1), "");
}

}  // namespace
