// The descendant operations over the sample image layout and quality tables (keys, pictures, head
// icons, frame colours, the highest aptitude, marriage and posting, the stage table), the copies
// that keep the held stage and posting objects, and the stage-window base: its widgets and depths
// on the first Show only and the full-body picture from the layout table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DescendantsFixture.h"
#include "platform/widgets/Assets.h"
#include "platform/widgets/UiSystem.h"
#include "records/DescendantKeys.h"
#include "resources/ObjectCache.h"

namespace {

using descendants_test::DescendantsTest;
using descendants_test::TestStageWindow;
using sample::DescendantContent;

// Builds a bare descendant for the tests. Only the id, the sex and a fresh StageInfo with stage
// and texture are set; a test adds aptitude, partner or posting itself. The three arguments are
// the parts of the image key in its order, so Child(0, 2, 1) has the key "0_2_1".
std::shared_ptr<Descendant> Child(int32_t stage, int32_t sex, int32_t texture) {
  auto d = std::make_shared<Descendant>();
  d->id = "t";
  d->sex = sex;
  d->stageInfo = std::make_shared<StageInfo>();
  d->stageInfo->stage = stage;
  d->stageInfo->texture = texture;
  return d;
}

class DescendantRecords : public DescendantsTest {};

// The rows walk the order leader, force, IQ, political. With 1, 9, 9, 2 force and IQ tie at 9 and
// force wins because it comes first; with 1, 2, 9, 9 IQ beats political the same way. The last
// row, 0, -1, -2, -3, shows that a highest value of zero still names leader.
TEST_F(DescendantRecords, TheHighestAptitudeWithTiesToTheEarlierOne) {
  ASSERT_TRUE(OpenMain());
  struct Case {
    int32_t leader, force, iq, political;
    const char* key;
  };
  const Case cases[] = {{5, 5, 5, 5, "Descendant_Leader"},    {1, 9, 9, 2, "Descendant_Force"},
                        {1, 2, 9, 9, "Descendant_IQ"},        {1, 2, 3, 9, "Descendant_Political"},
                        {9, 9, 1, 1, "Descendant_Leader"},    {0, -1, -2, -3, "Descendant_Leader"}};
  for (const Case& c : cases) {
    Aptitude a;
    a.leader = c.leader;
    a.force = c.force;
    a.IQ = c.iq;
    a.political = c.political;
    std::string want = L(c.key);
    // The colon has to be there before the erase below: find would otherwise give npos, and
    // erasing from npos throws. What is left is the text before the first colon, so
    // GetMainAptitude must return the name without its colon.
    ASSERT_NE(want.find(':'), std::string::npos) << "the sample texts end in a colon";
    want.erase(want.find(':'));
    EXPECT_EQ(descendant::GetMainAptitude(a), want) << c.leader << " " << c.force << " " << c.iq << " " << c.political;
  }
}

// The first row meets every condition and each later row takes one away, so a failing row names
// the condition that is no longer checked. A partner object alone is not enough, since an empty
// partner id still counts as unmarried.
TEST_F(DescendantRecords, MarriageNeedsAPartnerIdStageInfoAndStageFour) {
  struct Case {
    const char* what;
    int32_t stage;  // -1: no stage info
    const char* partnerId;  // null: no partner
    bool married;
  };
  const Case cases[] = {{"stage 4 with a partner", 4, "p", true},
                        {"stage 4, partner with an empty id", 4, "", false},
                        {"stage 4 without a partner", 4, nullptr, false},
                        {"stage 3 with a partner", 3, "p", false},
                        {"no stage info", -1, "p", false}};
  for (const Case& c : cases) {
    auto d = Child(c.stage, 1, 1);
    // Child always creates stage info, so the -1 row has to drop it again here. The -1 is a mark
    // of this table and not a stage that IsMarried gets to see.
    if (c.stage < 0) d->stageInfo = nullptr;
    if (c.partnerId) {
      d->partner = std::make_shared<Partner>();
      d->partner->id = c.partnerId;
    }
    EXPECT_EQ(descendant::IsMarried(*d), c.married) << c.what;
  }
  auto d = Child(3, 1, 1);
  // The posting goes through three states: no searchingInfo, one whose isSearching is still at its
  // default, and one with the flag set. Only the last counts as posted, so the presence of the
  // object says nothing by itself.
  EXPECT_FALSE(descendant::IsPostInfo(*d));
  d->searchingInfo = std::make_shared<SearchingInfo>();
  EXPECT_FALSE(descendant::IsPostInfo(*d));
  d->searchingInfo->isSearching = true;
  EXPECT_TRUE(descendant::IsPostInfo(*d));
}

TEST_F(DescendantRecords, PicturesIconsAndFramesComeFromTheTablesAtTheImageKeys) {
  ASSERT_TRUE(OpenMain());
  auto d = Child(0, 2, 1);
  d->qulity = 2;
  // The partner carries its own sex, quality and stage info, chosen to differ from the
  // descendant's in stage and quality. The bool argument of the getters picks the side: false
  // reads key 0_2_1 and quality 2, true reads 4_2_1 and quality 3.
  d->partner = std::make_shared<Partner>();
  d->partner->sex = 2;
  d->partner->qulity = 3;
  d->partner->stageInfo = std::make_shared<StageInfo>();
  d->partner->stageInfo->stage = 4;
  d->partner->stageInfo->texture = 1;
  EXPECT_EQ(descendant::GetImageKey(*d), "0_2_1");
  EXPECT_EQ(descendant::GetImagePartnerKey(*d), "4_2_1");
  EXPECT_EQ(descendant::GetHeadTexture(*d, false), "tex_child_head_0_2");
  EXPECT_EQ(descendant::GetBodyTexture(*d, false), "tex_child_body_0_2");
  EXPECT_EQ(descendant::GetHeadAtlas(*d, false), "atlas_descendant");
  EXPECT_EQ(descendant::GetHeadIcon(*d, false), "icon_child_0_2");
  EXPECT_EQ(descendant::GetHeadIcon(*d, true), "icon_partner_4_2");
  EXPECT_EQ(descendant::GetColorID(*d, false), 4);
  EXPECT_EQ(descendant::GetColorID(*d, true), 8);

  // A quality without a row or with an empty cell: frame colour 0, not the undefined integer.
  d->qulity = 4;
  EXPECT_EQ(descendant::GetColorID(*d, false), 0);
  d->qulity = 5;
  EXPECT_EQ(descendant::GetColorID(*d, false), 0);

  // Missing stage info (own, partner's, or no partner at all): empty texts and the log line.
  Logs().Clear();
  // The gaps are opened one after another: first the partner's stage info, then the partner, then
  // the descendant's own stage info. Four calls give empty text but the log line is expected three
  // times, so returning an empty text does not always go with a log line.
  d->partner->stageInfo = nullptr;
  EXPECT_EQ(descendant::GetHeadIcon(*d, true), "");
  d->partner = nullptr;
  EXPECT_EQ(descendant::GetBodyTexture(*d, true), "");
  d->stageInfo = nullptr;
  EXPECT_EQ(descendant::GetHeadTexture(*d, false), "");
  EXPECT_EQ(descendant::GetImageKey(*d), "");
  EXPECT_EQ(Logs().Count("StageInfo Is Null"), 3u);
}

TEST_F(DescendantRecords, TheStageTableNamesTheStageWindowAndItsSummaryView) {
  struct Case {
    int32_t stage;
    bool master;
    const char* window;  // null: none
    bool summary;
  };
  // Stage 1 is where the master decides: without one the begin window is named, with one the
  // training window. Stage 0 names the begin window either way. The summary flag is set for the
  // training and marriage windows, and the stages just outside 0 to 4, which are -1 and 5, name no
  // window.
  const Case cases[] = {{0, false, "ui_win_DescendantBegin", false}, {0, true, "ui_win_DescendantBegin", false},
                        {1, false, "ui_win_DescendantBegin", false}, {1, true, "ui_win_DescendantTrain", true},
                        {2, true, "ui_win_DescendantTrain", true},   {3, true, "ui_win_DescendantMarrage", true},
                        {4, true, "ui_win_DescendantMarried", false}, {-1, false, nullptr, false},
                        {5, true, nullptr, false}};
  for (const Case& c : cases) {
    auto w = descendant::StageWindowOf(c.stage, c.master);
    ASSERT_EQ(w.has_value(), c.window != nullptr) << c.stage;
    // The rows without a window end here, because reading through an empty optional below would be
    // undefined.
    if (!w) continue;
    EXPECT_STREQ(w->name, c.window) << c.stage << " " << c.master;
    EXPECT_EQ(w->summary, c.summary) << c.stage << " " << c.master;
  }
}

TEST_F(DescendantRecords, CopiesKeepTheHeldStageAndPostingObjectsAndTakeTheOthers) {
  Descendant held;
  held.stageInfo = std::make_shared<StageInfo>();
  held.searchingInfo = std::make_shared<SearchingInfo>();
  // The pointers are kept from before the copy so that the checks compare identity. A CopyFrom
  // that put in a new object with equal values would still fail, and holders of the old pointer
  // would no longer see updates.
  const auto stage = held.stageInfo;
  const auto search = held.searchingInfo;
  Descendant reply;
  reply.id = "x";
  reply.name = "named";
  reply.stageInfo = std::make_shared<StageInfo>();
  reply.stageInfo->stage = 2;
  reply.stageInfo->leaveTime = 77;
  reply.searchingInfo = std::make_shared<SearchingInfo>();
  reply.searchingInfo->isSearching = true;
  reply.aptitude = std::make_shared<Aptitude>();
  reply.partner = std::make_shared<Partner>();
  held.CopyFrom(reply);
  EXPECT_EQ(held.stageInfo, stage) << "the held stage object stays, so rows and the session timer share it";
  EXPECT_EQ(held.stageInfo->stage, 2);
  EXPECT_EQ(held.stageInfo->leaveTime, 77);
  EXPECT_EQ(held.searchingInfo, search);
  EXPECT_TRUE(held.searchingInfo->isSearching);
  // Aptitude and partner are taken over as pointers, unlike stage and posting. After the copy both
  // descendants share these objects, so a change made through one shows in the other.
  EXPECT_EQ(held.aptitude, reply.aptitude);
  EXPECT_EQ(held.partner, reply.partner);
  EXPECT_EQ(held.name, "named");

  // A reply without stage info keeps the held one.
  Descendant bare;
  held.CopyFrom(bare);
  EXPECT_EQ(held.stageInfo, stage);

  InitDescendant store;
  InitDescendant next;
  next.descendants = {std::make_shared<Descendant>()};
  next.maxChildPosCount = 6;
  next.buyChildPosCount = 2;
  next.marriageGeneraldata = std::make_shared<MarriageGeneraldata>();
  store.CopyFrom(next);
  EXPECT_EQ(store.descendants, next.descendants);
  EXPECT_EQ(store.maxChildPosCount, 6);
  EXPECT_EQ(store.buyChildPosCount, 2);
  EXPECT_EQ(store.trainInfo, next.trainInfo);
  EXPECT_EQ(store.marriageGeneraldata, next.marriageGeneraldata);
}

// ---- the stage-window base ----

class DescendantStageManager : public DescendantsTest {
 protected:
  // A stage window object made from the begin asset, as the descendant window makes it.
  TestStageWindow* Make() {
    // The asset has to be cached before CreateObject can be asked for it, and caching reports back
    // through a callback, so the test steps frames until the flag turns. The result is null when
    // no object could be created, which callers check before use.
    ObjectCache* cache = ObjectCache::instance();
    bool cached = false;
    cache->CacheAssets(false, "Descendant", nullptr, [&] { cached = true; }, {descendant::kBeginWindow});
    EXPECT_TRUE(StepUntil([&] { return cached; }));
    plat::SceneObject* o = cache->CreateObject(descendant::kBeginWindow, true, nullptr);
    return o ? o->AddComponent<TestStageWindow>() : nullptr;
  }
};

TEST_F(DescendantStageManager, ASecondShowTakesNoWidgetsAndKeepsTheDepthsWhileTheRestIsReplaced) {
  ASSERT_TRUE(OpenMain());
  TestStageWindow* s = Make();
  ASSERT_NE(s, nullptr);
  auto first = Child(0, 1, 1);
  auto second = Child(1, 1, 2);
  // Each callback writes down which Show call it came from. The final comparison therefore proves
  // both that the second Show's callbacks run and that those of the first were dropped.
  std::vector<std::string> calls;
  // The base depth has to be set before Show, because the first Show derives the panel depths from
  // it: with 10 the panel comes out at 12 and the success panel at 30.
  s->baseDepth = 10;
  s->Show(first, [&](bool v) { calls.push_back(v ? "first:true" : "first:false"); },
          [&](plat::SceneObject*) { calls.push_back("first close"); }, false, nullptr);
  ASSERT_NE(s->panel.get(), nullptr);
  ASSERT_NE(s->successPanel.get(), nullptr);
  EXPECT_EQ(s->panel->depth, 12);
  EXPECT_EQ(s->successPanel->depth, 30);
  EXPECT_EQ(s->textures.size(), 2u);
  EXPECT_EQ(s->uilabels.size(), 16u);
  // A changed base makes a repeated depth calculation visible. The depths stay 12 and 30 with a
  // base of 50, while the descendant, the show flag and both callbacks are those of the second
  // call.
  s->baseDepth = 50;
  s->Show(second, [&](bool v) { calls.push_back(v ? "second:true" : "second:false"); },
          [&](plat::SceneObject*) { calls.push_back("second close"); }, true, nullptr);
  EXPECT_EQ(s->initCount, 1);
  EXPECT_EQ(s->panel->depth, 12);
  EXPECT_EQ(s->successPanel->depth, 30);
  EXPECT_EQ(s->descendant, second);
  EXPECT_TRUE(s->windowNeedShow);
  s->changeStage(true);
  s->OnCloseViewAction(nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"second:true", "second close"}));
}

TEST_F(DescendantStageManager, ThePicturesFollowTheImageLayoutRow) {
  ASSERT_TRUE(OpenMain());
  TestStageWindow* s = Make();
  ASSERT_NE(s, nullptr);
  auto& uis = plat::ui::UiSystem::Get();
  // Pictures are registered for the first row alone, so only that row can take a pixel size at the
  // end of the test. The other rows are checked by texture name and position.
  for (const char* n : {"tex_child_head_0_1", "tex_child_body_0_1"}) {
    auto t = std::make_shared<plat::ui::TextureInfo>();
    t->name = n;
    t->width = 64;
    t->height = 96;
    uis.RegisterTexture(t);
  }
  struct Case {
    const char* what;
    int32_t stage, sex, texture;
    const char* head;
    plat::Vec3 headAt, bodyAt;
    const char* logged;
  };
  // Name and positions are handled apart: a row with empty position cells still sets its picture.
  // A cell that is not a number counts as 0 and is logged, while the row's other cells still
  // apply, here 12.5 for the head and -3 for the body.
  const Case cases[] = {
      {"a full row", 0, 1, 1, "tex_child_head_0_1", {5, 120, 0}, {0, -40, 0}, nullptr},
      {"empty position cells", 1, 1, 2, "tex_child_head_1_2", {0, 0, 0}, {0, 0, 0}, nullptr},
      {"a cell that is no number", 0, 9, 9, "tex_child_head_0_9", {0, 12.5f, 0}, {0, -3, 0}, "not a number"},
      {"no row", 3, 2, 1, "", {0, 0, 0}, {0, 0, 0}, "descendant_stage 表不存在key：3_2_1"},
  };
  s->Show(Child(0, 1, 1), nullptr, nullptr, false, nullptr);  // takes the widgets
  ASSERT_TRUE(s->head.get() && s->body.get());
  for (const Case& c : cases) {
    Logs().Clear();
    // Both positions go back to zero before each row so that no result is left over from the row
    // before. Without this, the case without a table row could still hold the head at 0, 12.5, 0.
    s->head->sceneObject()->SetLocalPosition({0, 0, 0});
    s->body->sceneObject()->SetLocalPosition({0, 0, 0});
    s->Show(Child(c.stage, c.sex, c.texture), nullptr, nullptr, false, nullptr);
    EXPECT_EQ(s->head->textureName(), c.head) << c.what;
    EXPECT_EQ(s->head->sceneObject()->localPosition(), c.headAt) << c.what;
    EXPECT_EQ(s->body->sceneObject()->localPosition(), c.bodyAt) << c.what;
    if (c.logged) {
      EXPECT_TRUE(Logs().Contains(c.logged)) << c.what;
    }
    EXPECT_TRUE(s->uilabels[0].get() && s->uilabels[0]->sceneObject()->activeInHierarchy()) << c.what << ": the rest shows";
  }
  // A loaded picture takes its pixel size.
  s->Show(Child(0, 1, 1), nullptr, nullptr, false, nullptr);
  EXPECT_EQ(s->head->width(), 64);
  EXPECT_EQ(s->body->height(), 96);
}

TEST_F(DescendantStageManager, OnlyTheFourStageAssetsTakeAFactory) {
  ASSERT_TRUE(OpenMain());  // the start-up's wiring registers the begin stage window
  // Registration is refused by asset name: the call returns false and leaves nothing behind for
  // Find. The class name follows from the asset name by dropping "ui_win_" and adding "UIManager",
  // as the last two checks show.
  EXPECT_FALSE(DescendantStageRegistry::Register<TestStageWindow>("ui_win_Sworn"));
  EXPECT_EQ(DescendantStageRegistry::Find("ui_win_Sworn"), nullptr);
  EXPECT_NE(DescendantStageRegistry::Find(descendant::kBeginWindow), nullptr);
  EXPECT_EQ(DescendantStageRegistry::ClassNameOf("ui_win_DescendantBegin"), "DescendantBeginUIManager");
  EXPECT_EQ(DescendantStageRegistry::ClassNameOf("ui_win_DescendantMarried"), "DescendantMarriedUIManager");
}

}  // namespace
