// The story dialogue overlay: the sample content's "Dialog" asset packed with the model fixture's
// generals, the table "guanqiadialog" read from the packed table file through the table store,
// taps and skips through the widget harness, and the frame driver in simulated time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Model3DFixture.h"
#include "battle/ModelComponents.h"
#include "core/LocalPlayerData.h"
#include "core/Singleton.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Layers.h"
#include "platform/io/Files.h"
#include "platform/io/PrefStore.h"
#include "platform/media/Camera.h"
#include "platform/media/Renderer.h"
#include "platform/widgets/Panel.h"
#include "records/SessionCore.h"
#include "support/UiHarness.h"
#include "ui/DialogManager.h"
#include "ui/NimblyUIDialog.h"
#include "ui/UiComponents.h"
#include "support/TestPaths.h"

namespace {

std::string ReadSource(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class NimblyUIDialogTest : public Model3DTest {
 protected:
  std::vector<pack::TableSource> ExtraTables() const override {
    return {
        {"actor", {"actorName", "job", "modName", "title"},
         {{"guanyu", "job1", "guanyu", "Guan Yu"}, {"zhangfei", "job1", "zhangfei", ""}, {"ghost", "job1", "ghost", ""},
          {"shashi", "job60", "shashi", ""}, {"bare", "job1", "bare", ""}}},
        {"mainAni", {"actorName", "playing", "playingsound"},
         {{"guanyu", "job1_stand", ""}, {"zhangfei", "job1_stand", ""}}},
        {"guanqiadialog", {"id", "guanqia", "subid", "zhenying", "talker", "content"},
         {{"1", "1_1", "3", "1", "zhangfei", "third"},
          {"2", "1_1", "1", "0", "guanyu", "first"},
          {"3", "1_1", "2", "3", "", "second"},
          {"4", "Skip", "1", "0", "guanyu", "one"},
          {"5", "Skip", "2", "0", "guanyu", "two"},
          {"6", "Main", "1", "0", "pLaYeR", "hello"},
          {"7", "Main", "2", "2", "", "it is me"},
          {"8", "Bad", "1", "7", "nobody", ""},
          {"9", "Bad", "zz", "1", "guanyu", "left out"}}},
    };
  }
  void ExtraSources(TempDir& dir) override {
    const std::string text = ReadSource(std::string(testing_support::ContentSourceDir()) + "/bundles/Sources/Product/UI/Dialog.prefab");
    ASSERT_FALSE(text.empty());
    const std::string to = dir.File("Sources/Product/UI/Dialog.prefab");
    std::filesystem::create_directories(std::filesystem::path(to).parent_path());
    ASSERT_TRUE(plat::Files::WriteAll(to, text));
    // The battle material of Guan Yu's model, which carries the dialogue's light intensity.
    const std::string mat = dir.File("Sources/Product/Mat/mat_guanyu_battle.mat");
    std::filesystem::create_directories(std::filesystem::path(mat).parent_path());
    ASSERT_TRUE(plat::Files::WriteAll(mat, R"({"shader": "Toon/Body", "texture": ""})"));
  }

  void SetUp() override {
    plat::PrefStore::ResetDefault();
    SingletonScriptableRegistry::ResetAll();
    Model3DTest::SetUp();
    if (HasFatalFailure()) return;
    RegisterUiComponents();
    RegisterDialogComponents();
    LocalPlayerData::Reset();
    LocalPlayerData::state().currentUserName = "alice";
    ui = std::make_unique<testing_support::UiHarness>(engine());
    CacheNow({NimblyUIDialog::kAssetName});
    plat::SceneObject* o = cache->CreateObject(NimblyUIDialog::kAssetName, true);
    ASSERT_NE(o, nullptr);
    dlg = o->AddComponent<NimblyUIDialog>();
    DialogManager::instance()->InitDialog();
  }
  void TearDown() override {
    ui.reset();
    NimblyUIDialog::ResetInstance();
    Model3DTest::TearDown();
    SingletonScriptableRegistry::ResetAll();
    LocalPlayerData::Reset();
    plat::PrefStore::ResetDefault();
  }

  // Steps until the line with that text is on show.
  bool UntilShown(plat::ui::Label* label, const std::string& text) {
    return StepUntil([&] { return label && label->sceneObject()->activeInHierarchy() && label->text() == text; });
  }
  void Tap(const std::string& path) {
    Step(4);  // the receivers ignore taps within 0.1 s of their previous one
    ASSERT_NE(ui->Click(path), nullptr) << path;
  }
  plat::SceneObject* Model(const std::string& name) const {
    auto it = dlg->gameObjs.find(name);
    return it == dlg->gameObjs.end() ? nullptr : it->second.get();
  }

  std::unique_ptr<testing_support::UiHarness> ui;
  NimblyUIDialog* dlg = nullptr;
};

TEST_F(NimblyUIDialogTest, TableLinesAreGroupedAndOrdered) {
  DialogManager* m = DialogManager::instance();
  auto lines = m->CheckDebateContent("1_1");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->NimblyContent(), "first");
  EXPECT_EQ(lines[1]->NimblyDType(), NimblyDialogType::NoPerson);
  EXPECT_EQ(lines[2]->NimblyTalker(), "zhangfei");
  EXPECT_EQ(lines[2]->NimblyDType(), NimblyDialogType::enemy);
  // the lines are shared with the manager's lists
  EXPECT_EQ(lines[0].get(), m->contents["1_1"][0].get());
  EXPECT_TRUE(m->CheckDebateContent("none").empty());
  // an unknown speaker kind reads as the own side; a row without a decimal order is left out
  auto bad = m->CheckDebateContent("Bad");
  ASSERT_EQ(bad.size(), 1u);
  EXPECT_EQ(bad[0]->NimblyDType(), NimblyDialogType::self);
  EXPECT_EQ(bad[0]->NimblyContent(), "");
  EXPECT_EQ(m->keys(), (std::vector<std::string>{"1_1", "Bad", "Main", "Skip"}));
}

TEST_F(NimblyUIDialogTest, PlaysLinesInOrderWithTheirPanelsModelsAndCamera) {
  int init = 0, done = 0;
  dlg->Debate("1_1", [&] { ++init; }, [&] { ++done; });
  EXPECT_EQ(init, 1);
  // line 1: guanyu on the left
  ASSERT_TRUE(UntilShown(dlg->selfText.get(), "first"));
  EXPECT_TRUE(dlg->isDialoging());
  EXPECT_EQ(dlg->selfName->text(), "Guan Yu");
  EXPECT_FALSE(dlg->enemy->activeSelf());
  EXPECT_FALSE(dlg->me->activeSelf());
  EXPECT_EQ(dlg->background->localRotation(), plat::Quat::Euler({0, 180, 0}));
  plat::SceneObject* guanyu = Model("guanyu");
  ASSERT_NE(guanyu, nullptr);
  ASSERT_NE(Model("zhangfei"), nullptr);
  EXPECT_EQ(guanyu->parent(), dlg->self3DRoot.get());
  EXPECT_EQ(guanyu->layer(), plat::Layers::NameToLayer("Dialog3D"));
  Step(2);
  EXPECT_EQ(guanyu->localPosition(), (plat::Vec3{0, 0, 0}));
  EXPECT_EQ(guanyu->localRotation(), plat::Quat::Euler({0, 350, 0}));
  EXPECT_EQ(guanyu->localScale(), (plat::Vec3{1, 1, 1}));
  for (auto* p : dlg->sceneObject()->GetComponents<plat::ui::Panel>()) { EXPECT_EQ(p->depth, 3 + 22); }
  EXPECT_EQ(dlg->self->GetComponent<plat::ui::Panel>()->depth, 3 + 22);
  plat::SceneObject* camObj = dlg->camera3D.get();
  ASSERT_NE(camObj, nullptr);
  EXPECT_EQ(camObj->name(), "DialogCam");
  auto* cam = camObj->GetComponent<plat::Camera>();
  EXPECT_EQ(cam->depth, 6);
  EXPECT_TRUE(cam->orthographic);
  EXPECT_EQ(cam->nearClipPlane, -500);
  EXPECT_EQ(cam->farClipPlane, 500);
  EXPECT_EQ(cam->clearFlags, plat::Camera::ClearFlags::Depth);
  EXPECT_EQ(cam->cullingMask, plat::Layers::MaskOf(plat::Layers::NameToLayer("Dialog3D")));
  EXPECT_EQ(cam->orthographicSize, 360);

  // line 2: narration in the centre, no name, text at y 102; the left speaker leaves
  Tap("Dialog/screen");
  ASSERT_TRUE(UntilShown(dlg->meText.get(), "second"));
  EXPECT_FALSE(dlg->meName->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(dlg->meText->sceneObject()->localPosition().y, 102);
  EXPECT_FALSE(dlg->self->activeSelf());
  EXPECT_FALSE(guanyu->activeSelf());
  EXPECT_EQ(guanyu->parent(), nullptr);

  // line 3: zhangfei on the right, shown by name (no title)
  Tap("Dialog/screen");
  ASSERT_TRUE(UntilShown(dlg->enemyText.get(), "third"));
  EXPECT_EQ(dlg->enemyName->text(), "zhangfei");
  EXPECT_EQ(Model("zhangfei")->parent(), dlg->enemy3DRoot.get());
  EXPECT_EQ(dlg->background->localRotation(), plat::Quat::Euler({0, 0, 0}));

  // the last tap ends it: camera, models and their group gone, the overlay hidden
  Tap("Dialog/screen");
  ASSERT_TRUE(StepUntil([&] { return done == 1; }));
  EXPECT_FALSE(dlg->isDialoging());
  EXPECT_TRUE(dlg->gameObjs.empty());
  EXPECT_EQ(dlg->camera3D.get(), nullptr);
  for (plat::SceneObject* c : dlg->sceneObject()->children()) { EXPECT_FALSE(c->activeSelf()) << c->name(); }
  EXPECT_TRUE(LocalPlayerData::GetBool("1_1"));

  // seen: returns at once; asked again: plays again
  dlg->Debate("1_1", [&] { ++init; }, [&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_EQ(init, 1);
  dlg->Debate("1_1", nullptr, [&] { ++done; }, {}, true);
  ASSERT_TRUE(UntilShown(dlg->selfText.get(), "first"));
}

TEST_F(NimblyUIDialogTest, ASkipEndsTheDialogueAndMarksItForThatPlayerOnly) {
  int done = 0;
  dlg->Debate("Skip", nullptr, [&] { ++done; });
  ASSERT_TRUE(UntilShown(dlg->selfText.get(), "one"));
  Tap("Dialog/window/self/selfSkip");
  ASSERT_TRUE(StepUntil([&] { return done == 1; }));
  EXPECT_EQ(dlg->lastIndex, 0);  // the second line never showed
  EXPECT_TRUE(LocalPlayerData::GetBool("Skip"));
  dlg->Debate("Skip", nullptr, [&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(dlg->isDialoging());

  // another player on the same device sees it
  LocalPlayerData::state().currentUserName = "bob";
  dlg->Debate("Skip", nullptr, [&] { ++done; });
  ASSERT_TRUE(UntilShown(dlg->selfText.get(), "one"));
  Tap("Dialog/window/self/selfSkip");
  ASSERT_TRUE(StepUntil([&] { return done == 3; }));

  // clearing the flags lets alice see it once more
  LocalPlayerData::state().currentUserName = "alice";
  dlg->clearDebateStatus();
  EXPECT_FALSE(LocalPlayerData::HasKey("Skip"));
  dlg->Debate("Skip", nullptr, [&] { ++done; });
  EXPECT_TRUE(StepUntil([&] { return dlg->isDialoging(); }));
}

TEST_F(NimblyUIDialogTest, ThePlayerTalkerBecomesTheGeneralAndKeepsPaceWithTheTimeScale) {
  NimblyHttpWrapper* holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
  holder->playerInfo = std::make_shared<NimblyPlayerInfo>();
  holder->playerInfo->nickName = "Xuande";
  clock().SetTimeScale(0.5f);
  int done = 0;
  dlg->Debate("Main", nullptr, [&] { ++done; }, "guanyu");
  ASSERT_TRUE(UntilShown(dlg->selfText.get(), "hello"));
  EXPECT_EQ(DialogManager::instance()->contents["Main"][0]->talker, "guanyu");
  EXPECT_EQ(dlg->selfName->text(), "Guan Yu");
  plat::SceneObject* guanyu = Model("guanyu");
  ASSERT_NE(guanyu, nullptr);
  Step();
  auto* ani = guanyu->GetComponent<AnimationBehaviour>();
  ASSERT_NE(ani, nullptr);
  EXPECT_TRUE(ani->IsPlaying(1));
  EXPECT_TRUE(ani->bPlaying());
  ASSERT_TRUE(ani->GetAniInfo(1));
  EXPECT_EQ(ani->GetAniInfo(1)->aniName, "job1_stand");
  // The speed factor 2 (against the time scale 0.5) at the clips' default speed.
  ASSERT_TRUE(ani->GetAniState(1));
  EXPECT_FLOAT_EQ(ani->GetAniState(1)->speed, 2 * AnimationBehaviour::DEF_ANI_SPEED);
  plat::Renderer* body = guanyu->GetComponentInChildren<plat::Renderer>(true);
  ASSERT_TRUE(body && body->material());
  EXPECT_FLOAT_EQ(body->material()->GetFloat("_LocalIntensity"), 3.3333333f);

  // a line of the player in person without a talker shows the nickname, its text at y 95
  Tap("Dialog/screen");
  ASSERT_TRUE(UntilShown(dlg->meText.get(), "it is me"));
  EXPECT_TRUE(dlg->meName->sceneObject()->activeSelf());
  EXPECT_EQ(dlg->meName->text(), "Xuande");
  EXPECT_FLOAT_EQ(dlg->meText->sceneObject()->localPosition().y, 95);
  Tap("Dialog/screen");
  ASSERT_TRUE(StepUntil([&] { return done == 1; }));
}

TEST_F(NimblyUIDialogTest, BadInputFinishesTheDialogue) {
  int done = 0;
  // a key without lines and an empty list end at once
  dlg->Debate("NoSuchKey", nullptr, [&] { ++done; });
  dlg->Debate(NimblyTalkItems{}, [&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(dlg->isDialoging());
  // a speaker without a model, an unknown kind and an empty text: shown by name, then finished
  dlg->Debate("Bad", nullptr, [&] { ++done; });
  ASSERT_TRUE(StepUntil([&] { return dlg->lastIndex == 0; }));
  EXPECT_TRUE(dlg->self->activeSelf());
  EXPECT_EQ(dlg->selfName->text(), "nobody");
  EXPECT_EQ(dlg->selfText->text(), "");
  EXPECT_TRUE(dlg->gameObjs.empty());
  // a second dialogue while one runs is ignored
  int ignored = 0;
  dlg->Talk(DialogManager::instance()->CheckDebateContent("Skip"), [&] { ++ignored; });
  Tap("Dialog/screen");
  ASSERT_TRUE(StepUntil([&] { return done == 3; }));
  Step(10);
  EXPECT_EQ(ignored, 0);
  EXPECT_TRUE(LocalPlayerData::GetBool("Bad"));
}

}  // namespace
