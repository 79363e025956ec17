// The campaign window as a player meets it, over the sample player's campaign and the packed
// campaign tables: the chapter shown on opening, the stage popup, the fight start with its start
// record and the stage cursor, the cursor after a lost battle, the next-opening bubble, the arrows
// and swipes, the difficulty selector, the chapter reward button and the logout's fresh cursor.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CampaignFixture.h"
#include "modes/stages/NimblyPVEDaGuanList.h"
#include "modes/stages/NimblyPVEXiaoGuanItem.h"
#include "modes/stages/NimblyPvePopupPro.h"
#include "net/NimblyPVECache.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/BattleStarts.h"
#include "records/Generals.h"
#include "script/ScriptServices.h"
#include "ui/LogoutSequence.h"
#include "ui/NimblyRewardItemProp.h"

namespace {

class CampaignWindow : public CampaignTest {
 protected:
  // Taps the chapter's row in the chapter list.
  void TapChapter(int32_t id) {
    pveNimblyUIManager* w = Pve();
    ASSERT_TRUE(w && w->pveInfo && w->daguanList);
    plat::SceneObject* row = w->daguanList->NimblyFindObjOfVal(w->pveInfo->FindDaGuanIndex(id));
    ASSERT_TRUE(row) << "no row of chapter " << id;
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(row);
    ASSERT_TRUE(at);
    ui->ClickAt(*at);
    ASSERT_TRUE(Idle());
  }
  std::vector<int32_t> ListedChapters() const {
    std::vector<int32_t> ids;
    const auto& data = Pve()->daguanList->NimblyData();
    if (data)
      for (const auto& d : *data) ids.push_back(d ? d->id : -1);
    return ids;
  }
  std::string LabelOf(const std::string& rel) const { return ui->LabelText(PvePath(rel)); }
  // The chapter a "LoadPVEDaGuanDetail" asked for, in order.
  std::vector<int32_t> DetailRequests() {
    std::vector<int32_t> ids;
    for (const auto& seen : game.CommandsNamed("LoadPVEDaGuanDetail"))
      if (auto req = plat::proto::Decode<NimblyDaGuanDetailReq>(seen.plaintext)) ids.push_back(req->daguanID);
    return ids;
  }
  // Serves the chapter details a test keeps out of the main sync.
  void ServeDetails(std::map<int32_t, std::shared_ptr<NimblyDaGuanDetail>>* details) {
    game.Handle("LoadPVEDaGuanDetail", [details](const sample::GameServer::Command& cmd) {
      auto req = cmd.Decode<NimblyDaGuanDetailReq>();
      auto it = req ? details->find(req->daguanID) : details->end();
      if (it == details->end()) return sample::GameServer::Answer::Code(908);
      return sample::GameServer::Answer::Ok(*it->second);
    });
  }
};

TEST_F(CampaignWindow, OpensOnTheProgressChapterAndLaterOnTheChapterLastShown) {
  // Chapter 3's stages are not in the main sync: choosing it asks the server.
  std::map<int32_t, std::shared_ptr<NimblyDaGuanDetail>> kept;
  adjust = [&kept](NimblyMainPBRespExt& r) {
    auto& ds = r.pveDaGuanDetails;
    for (auto it = ds.begin(); it != ds.end(); ++it)
      if ((*it)->info->id == 3) {
        kept[3] = *it;
        ds.erase(it);
        break;
      }
  };
  ServeDetails(&kept);
  ASSERT_TRUE(OpenCampaign());
  pveNimblyUIManager* w = Pve();
  ASSERT_TRUE(w);
  // The progress chapter 5, its stages 1 to 5 passed with three stars each, from the cache.
  EXPECT_EQ(Cursor().currentDaGuan, 5);
  EXPECT_EQ(w->ShownDaGuanId(), 5);
  EXPECT_EQ(LabelOf("top/title"), "Chapter 5: Changban");
  EXPECT_EQ(LabelOf("stars/currentStar"), "15");
  EXPECT_EQ(LabelOf("stars/needStar"), "/30");
  EXPECT_FLOAT_EQ(w->passRewardProgress->fillAmount(), 0.5f);
  EXPECT_EQ(ListedChapters(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(w->daguanList->NimblyCheckedValue()->id, 5);
  EXPECT_TRUE(Active("map/xiaoguans/xiaoguan10"));
  EXPECT_FALSE(Active("map/eliteXiaoguans"));
  EXPECT_EQ(LabelOf("map/xiaoguans/xiaoguan1/name/label"), "1. The Oath");
  EXPECT_TRUE(DetailRequests().empty());

  // A tap on the chapter shown sends nothing; another chapter is asked for and shown.
  TapChapter(5);
  EXPECT_TRUE(DetailRequests().empty());
  TapChapter(3);
  ASSERT_TRUE(StepUntil([&] { return w->ShownDaGuanId() == 3; }));
  EXPECT_EQ(DetailRequests(), (std::vector<int32_t>{3}));
  EXPECT_EQ(Cursor().currentDaGuan, 3);
  EXPECT_EQ(LabelOf("top/title"), "Chapter 3: Guandu");
  EXPECT_EQ(LabelOf("stars/currentStar"), "30");

  // Opened again later without parameters, the window shows the chapter last shown, now cached.
  Ctrl()->ReturnHome();
  ASSERT_TRUE(WaitFor(mainNimblyUIManager::kWindowName));
  ASSERT_TRUE(OpenCampaign());
  EXPECT_EQ(Pve()->ShownDaGuanId(), 3);
  EXPECT_EQ(DetailRequests(), (std::vector<int32_t>{3}));
}

TEST_F(CampaignWindow, StagesOpenTheirPopupUnlessLockedOrAboveThePlayersLevel) {
  int32_t level = 0;
  adjust = [&level](NimblyMainPBRespExt& r) {
    level = r.resp->playerInfo->Level;
    DetailOf(r, 4)->xiaoGuans[1]->level = level + 1;  // stage 2 of chapter 4
  };
  ASSERT_TRUE(Open());
  struct Case {
    const char* what;
    UIManager::Pars pars;
    int tap;  // a stage button tapped after opening, 0 for none
    std::string toast;
    int32_t popupStage;  // the stage the popup opened with, 0 for no popup
    int32_t cursorStage;
  } const cases[] = {
      {"a chapter alone", plat::ValueArray{plat::Value(4)}, 0, "", 0, 0},
      {"a chapter and an open stage", plat::ValueArray{plat::Value(4), plat::Value(7)}, 0, "", 7, 7},
      {"a chapter and a locked stage", plat::ValueArray{plat::Value(5), plat::Value(9)}, 0, "L(pvexiaoguanlocked)", 0, 9},
      {"a stage the chapter does not have", plat::ValueArray{plat::Value(4), plat::Value(12)}, 0, "", 0, 12},
      {"a tap on an open stage", plat::ValueArray{plat::Value(4)}, 3, "", 3, 3},
      {"a tap on a locked stage", plat::ValueArray{plat::Value(5)}, 8, "L(pvexiaoguanlocked)", 0, 0},
      {"a tap on a stage above the player's level", plat::ValueArray{plat::Value(4)}, 2,
       "Lv." + std::to_string(level + 1), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeptWindow::opened.clear();
    ClearToast();
    // Opened with a stage, the window opens its popup at once.
    const bool popupOnOpening = c.popupStage && !c.tap;
    ASSERT_TRUE(OpenCampaign(c.pars, popupOnOpening ? kPopup : pveNimblyUIManager::kWindowName));
    if (c.tap) Tap(StagePath(c.tap));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(Cursor().currentXiaoGuan, c.cursorStage);
    auto it = KeptWindow::opened.find(kPopup);
    if (!c.popupStage) {
      EXPECT_EQ(it, KeptWindow::opened.end());
      EXPECT_EQ(Current(), pveNimblyUIManager::kWindowName);
      continue;
    }
    ASSERT_NE(it, KeptWindow::opened.end());
    EXPECT_EQ(Current(), kPopup);
    ASSERT_EQ(it->second.size(), 2u);
    auto stage = it->second[0].As<NimblyXiaoGuan>();
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage, Holder()->NimblyGetXiaoGuan(4, c.popupStage));
    EXPECT_EQ(it->second[1].As<NimblyFormation>(), Holder()->BattleFormation());
  }
}

TEST_F(CampaignWindow, AFightStartSendsTheLineUpToTheLauncherAndAdvancesTheCursorAsWritten) {
  // Six chapters with the progress at chapter 6 stage 4, and one hard chapter.
  shape.chapters = 6;
  adjust = [](NimblyMainPBRespExt& r) {
    r.currentXiaoGuanID = 4;
    AddChapter(r, 101, 1, 4, 4, false);
  };
  ASSERT_TRUE(Open());
  Holder()->pveCache.NimblyGetXiaoGuan(6, 10)->locked = false;
  struct Case {
    const char* what;
    int32_t chapter;
    int32_t progressStage;
    int tap;
    bool elite;
    bool hardChapterListed;
    int32_t cursorAfter;
    bool showDaguan;
    int32_t afterLoss;
  } const cases[] = {
      {"the progress stage 4 of chapter 6", 6, 4, 4, false, true, 5, false, 4},
      // A replayed stage leaves the cursor, and a loss still moves it one below the stage fought.
      {"stage 2 while the progress stage is 4", 6, 4, 2, false, true, 2, false, 1},
      {"the progress stage 10", 6, 10, 10, false, true, 10, true, 9},
      {"hard stage 3", 101, 4, 3, true, true, 4, false, 3},
      {"hard stage 4", 101, 4, 4, true, true, 4, false, 3},
      {"stage 10 of the last chapter of the list", 6, 10, 10, false, false, 10, false, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NimblyPVECache& cache = Holder()->pveCache;
    cache.currentXiaoGuanIndex = c.progressStage;
    if (!c.hardChapterListed)
      std::erase_if(cache.daGuans, [](const auto& d) { return d->id == 101; });
    KeptWindow::opened.clear();
    Cursor().showDaguan = false;
    battleNimblyUIManager::statics().star = 3;
    ASSERT_TRUE(OpenCampaign(plat::ValueArray{plat::Value(c.chapter)}));
    Tap(c.elite ? ElitePath(c.tap) : StagePath(c.tap));
    ASSERT_EQ(Current(), kPopup);
    ASSERT_TRUE(FightFromPopup({"wujiang_a", "", "wujiang_b"}, {"wise_1", "wise_2"}));

    auto record = LauncherRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->daguanID, c.chapter);
    EXPECT_EQ(record->xiaoguanID, c.tap);
    EXPECT_EQ(record->wuJiangs, (std::vector<std::string>{"wujiang_a", "", "wujiang_b"}));
    EXPECT_EQ(record->wiseSkillIds, (std::vector<std::string>{"wise_1", "wise_2"}));
    EXPECT_EQ(record->bossID, "therion_qinglong");
    EXPECT_EQ(battleNimblyUIManager::statics().star, 0);
    // The launcher took the campaign window's place.
    EXPECT_EQ(WindowObject(pveNimblyUIManager::kWindowName), nullptr);
    EXPECT_EQ(Cursor().currentDaGuan, c.chapter);
    EXPECT_EQ(Cursor().currentXiaoGuan, c.cursorAfter);
    EXPECT_EQ(Cursor().showDaguan, c.showDaguan);

    // The battle is lost: the end window moves the cursor back.
    pveNimblyUIManager::BackXiaoGuan();
    EXPECT_EQ(Cursor().currentDaGuan, c.chapter);
    EXPECT_EQ(Cursor().currentXiaoGuan, c.afterLoss);
  }
}

TEST_F(CampaignWindow, BackXiaoGuanMovesTheCursorBackAsWritten) {
  ASSERT_TRUE(Open());
  Holder()->pveCache.currentDaGuanIndex = 6;
  struct Case {
    const char* what;
    int32_t model, hardDaGuan, daGuan, xiaoGuan;
    int32_t expectDaGuan, expectXiaoGuan;
  } const cases[] = {
      {"normal, the progress chapter", 0, 0, 6, 5, 6, 4},
      {"normal, the progress chapter at stage 1", 0, 0, 6, 1, 6, 1},
      {"normal, stage 1 of the chapter after the progress chapter", 0, 0, 7, 1, 6, 10},
      {"normal, stage 2 of the chapter after the progress chapter", 0, 0, 7, 2, 7, 2},
      {"normal, an earlier chapter", 0, 0, 5, 3, 5, 3},
      {"hard, the furthest open chapter", 1, 102, 102, 3, 102, 2},
      // The chapter below the first hard chapter is a normal chapter's id.
      {"hard, stage 1 of the furthest open chapter", 1, 101, 101, 1, 100, 4},
      {"hard, another chapter", 1, 102, 101, 3, 101, 3},
      {"hell, stage 1 of the furthest open chapter", 2, 201, 201, 1, 200, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& s = Cursor();
    s.currentModel = c.model;
    s.currentHardDaGuan = c.hardDaGuan;
    s.currentDaGuan = c.daGuan;
    s.currentXiaoGuan = c.xiaoGuan;
    pveNimblyUIManager::BackXiaoGuan();
    EXPECT_EQ(s.currentDaGuan, c.expectDaGuan);
    EXPECT_EQ(s.currentXiaoGuan, c.expectXiaoGuan);
  }
}

TEST_F(CampaignWindow, TheFightEventReachesTheWindowOnlyWhileItIsCurrent) {
  ASSERT_TRUE(OpenCampaign());
  Tap(StagePath(3));
  ASSERT_EQ(Current(), kPopup);
  // Raised while the popup is still open, the event is missed.
  MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick,
                                   plat::Value(plat::ValueArray{plat::Value(plat::ValueArray{plat::Value("wujiang_a")}),
                                                                plat::Value(plat::ValueArray{})}));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(KeptWindow::opens[kLauncher], 0);
  EXPECT_EQ(Current(), kPopup);
  EXPECT_EQ(Cursor().currentXiaoGuan, 3);
  // Raised after the popup has gone back, it starts the fight once.
  ASSERT_TRUE(FightFromPopup({"wujiang_a"}, {}));
  EXPECT_EQ(KeptWindow::opens[kLauncher], 1);
  ASSERT_TRUE(LauncherRecord());
  EXPECT_EQ(LauncherRecord()->xiaoguanID, 3);
}

TEST_F(CampaignWindow, TheNextOpeningBubbleShowsFromTheProgressStageWhileTheProgressIsAtMost158) {
  shape.chapters = 16;
  // Nothing to claim: the chapter reward window stays closed.
  adjust = [](NimblyMainPBRespExt& r) {
    for (auto& e : r.pvePassRewardResps) e->status = 0;
  };
  ASSERT_TRUE(Open());
  struct Case {
    const char* what;
    int32_t progressChapter, progressStage;
    UIManager::Pars pars;
    bool shown;
    std::string unlock;
    plat::Vec3 content, bubble, arrow;
    float rotation;
    std::vector<std::string> counts;  // the reward cells shown
  } const cases[] = {
      {"chapter 5 from stage 6: stage 8, direction 2", 5, 6, std::nullopt, true, "The arena opens",
       {400, 40, 0}, {285, 35, 0}, {-104, 0, 0}, 0, {"x2", "x5"}},
      {"chapter 3 from stage 1: stage 1 itself, direction 1", 3, 1, std::nullopt, true, "The hard campaign opens",
       {-300, -120, 0}, {102, 130, 0}, {0, -74, 0}, 90, {"x2"}},
      {"chapter 2 from stage 5: any other direction", 2, 5, std::nullopt, true, "The tavern opens",
       {100, -80, 0}, {-13, 35, 0}, {104, 0, 0}, 180, {"x3"}},
      {"at 158 (chapter 16 stage 9): direction 3", 16, 9, std::nullopt, true, "The legion opens",
       {480, -60, 0}, {165, -92, 0}, {0, 74, 0}, 270, {"x3"}},
      {"at 159 (chapter 16 stage 10)", 16, 10, std::nullopt, false, "", {}, {}, {}, 0, {}},
      {"an opening defined only on stage 10", 4, 6, std::nullopt, false, "", {}, {}, {}, 0, {}},
      {"a chapter other than the progress chapter", 5, 6, plat::ValueArray{plat::Value(4)}, false, "", {}, {}, {}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Holder()->pveCache.currentDaGuanIndex = c.progressChapter;
    Holder()->pveCache.currentXiaoGuanIndex = c.progressStage;
    pveNimblyUIManager::ClearCursor();
    ASSERT_TRUE(OpenCampaign(c.pars));
    pveNimblyUIManager* w = Pve();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->nextRewardPanel->activeSelf(), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(w->nextUnlock->text(), c.unlock);
    EXPECT_EQ(w->nextRewardContent->localPosition(), c.content);
    EXPECT_EQ(w->nextRewardPanel->localPosition(), c.bubble);
    EXPECT_EQ(w->nextRewardArrow->localPosition(), c.arrow);
    EXPECT_NEAR(w->nextRewardArrow->localEulerAngles().z, c.rotation, 0.01);
    std::vector<std::string> counts;
    for (const auto& cell : w->nextRewardProps)
      if (cell->sceneObject()->activeSelf()) counts.push_back(cell->lbCount->text());
    EXPECT_EQ(counts, c.counts);
  }
}

TEST_F(CampaignWindow, ArrowsAndSwipesMoveOnlyBetweenOpenChaptersOfTheDifficulty) {
  adjust = [](NimblyMainPBRespExt& r) {
    AddChapter(r, 6, 0, 10, 1, true, false);
    AddChapter(r, 101, 1, 4, 4, false);
    AddChapter(r, 102, 1, 4, 2, false);
  };
  ASSERT_TRUE(Open());
  pveNimblyUIManager* w = nullptr;
  auto arrows = [&](bool left, bool right) {
    return StepUntil([&] { return FxOn(w->leftFX.get()) == left && FxOn(w->rightFX.get()) == right; });
  };
  auto swipe = [&](float dx) {
    ASSERT_TRUE(ui->Drag(PvePath("map/ditu"), {dx, 0}));
    ASSERT_TRUE(Idle());
  };
  ASSERT_TRUE(OpenCampaign(plat::ValueArray{plat::Value(1)}));
  w = Pve();
  EXPECT_TRUE(arrows(false, true)) << "chapter 1: no previous chapter";
  Tap(PvePath("RightBtn"));
  EXPECT_EQ(w->ShownDaGuanId(), 2);
  EXPECT_TRUE(arrows(true, true));

  ASSERT_TRUE(OpenCampaign(plat::ValueArray{plat::Value(5)}));
  w = Pve();
  EXPECT_TRUE(arrows(true, false)) << "chapter 5: the next chapter is locked";
  Tap(PvePath("RightBtn"));
  swipe(-120);  // a left swipe asks for the next chapter
  EXPECT_EQ(w->ShownDaGuanId(), 5);
  swipe(120);
  EXPECT_EQ(w->ShownDaGuanId(), 4);
  swipe(-6);  // too short
  EXPECT_EQ(w->ShownDaGuanId(), 4);
  swipe(-120);
  EXPECT_EQ(w->ShownDaGuanId(), 5);
  Tap(PvePath("LeftBtn"));
  EXPECT_EQ(w->ShownDaGuanId(), 4);

  // Hard: the first hard chapter has no previous one, whatever the ids below it.
  ASSERT_TRUE(OpenCampaign(plat::ValueArray{plat::Value(101)}));
  w = Pve();
  EXPECT_EQ(w->startHardPvEDaguan, 101);
  EXPECT_EQ(ListedChapters(), (std::vector<int32_t>{101, 102}));
  EXPECT_TRUE(arrows(false, true));
  Tap(PvePath("LeftBtn"));
  EXPECT_EQ(w->ShownDaGuanId(), 101);
  Tap(PvePath("RightBtn"));
  EXPECT_EQ(w->ShownDaGuanId(), 102);
  EXPECT_TRUE(arrows(true, false));
  Tap(PvePath("LeftBtn"));
  EXPECT_EQ(w->ShownDaGuanId(), 101);
  EXPECT_TRUE(DetailRequests().empty());
}

TEST_F(CampaignWindow, TheDifficultySelectorRefusesClosedDifficultiesAndSwitchesTheMap) {
  std::map<int32_t, std::shared_ptr<NimblyDaGuanDetail>> kept;
  adjust = [&kept](NimblyMainPBRespExt& r) {
    AddChapter(r, 101, 1, 4, 2, true);
    kept[101] = r.pveDaGuanDetails.back();
    kept[101]->info->locked = false;
    r.pveDaGuanDetails.pop_back();
  };
  ServeDetails(&kept);
  ASSERT_TRUE(OpenCampaign());
  pveNimblyUIManager* w = Pve();
  // An entry's active look: its marker, its sprite and its label colour agree.
  auto on = [&](const char* entry) {
    const std::string rel = std::string("difficulty/dropDown/") + entry;
    const bool shown = Active(rel + "/on");
    plat::SceneObject* o = ui->Find(PvePath(rel));
    auto* sprite = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    auto* label = o ? ui->Find(PvePath(rel + "/label"))->GetComponent<plat::ui::Label>() : nullptr;
    EXPECT_TRUE(sprite && label) << entry;
    if (sprite) { EXPECT_EQ(sprite->spriteName(), shown ? "ui_com_btn9" : "ui_com_btn10") << entry; }
    if (label) { EXPECT_TRUE(label->color == (shown ? NimblyPvePopupPro::selectColor : NimblyPvePopupPro::selectNotColor)) << entry; }
    return shown;
  };
  EXPECT_TRUE(on("normal"));
  EXPECT_FALSE(on("hard"));
  EXPECT_EQ(ui->LabelText(PvePath("difficulty/dropDown/hard/label")), "L(pveModel_1)");

  // No open hard or hell chapter: each refuses with its toast and the window stays as it was.
  for (const char* entry : {"hard", "hell"}) {
    SCOPED_TRACE(entry);
    ClearToast();
    Tap(PvePath(std::string("difficulty/dropDown/") + entry));
    EXPECT_EQ(Toast(), std::string("L(pvelocked_") + entry + ")");
    EXPECT_EQ(Cursor().currentModel, 0);
    EXPECT_EQ(w->ShownDaGuanId(), 5);
    EXPECT_TRUE(on("normal"));
  }
  // The difficulty shown: the entries are marked again and the drop-down shows; nothing is asked.
  Tap(PvePath("difficulty/dropDown/normal"));
  EXPECT_TRUE(w->dropDown->activeSelf());
  EXPECT_TRUE(on("normal"));
  EXPECT_EQ(w->ShownDaGuanId(), 5);
  EXPECT_TRUE(DetailRequests().empty());

  // Hard chapter 101 opens: hard shows its last open chapter with the elite map.
  Holder()->pveCache.daGuans.back()->locked = false;
  Tap(PvePath("difficulty/dropDown/hard"));
  ASSERT_TRUE(StepUntil([&] { return w->ShownDaGuanId() == 101; }));
  EXPECT_EQ(DetailRequests(), (std::vector<int32_t>{101}));
  EXPECT_EQ(Cursor().currentModel, 1);
  EXPECT_EQ(Cursor().currentHardDaGuan, 101);
  EXPECT_TRUE(on("hard"));
  EXPECT_FALSE(on("normal"));
  EXPECT_TRUE(Active("map/eliteXiaoguans"));
  EXPECT_FALSE(Active("map/xiaoguans"));
  EXPECT_FALSE(Active("PassRewardBtn"));
  EXPECT_EQ(LabelOf("stars/needStar"), "/12");
  EXPECT_EQ(LabelOf("stars/currentStar"), "3");
  EXPECT_EQ(ListedChapters(), (std::vector<int32_t>{101}));
  EXPECT_EQ(LabelOf("top/title"), "Chapter 1 (hard)");
  // The last open stage of the last open hard chapter is the current one.
  EXPECT_TRUE(StepUntil([&] { return FxOn(w->eliteXiaoguansList[1]->uiFx.get()); }));
  EXPECT_FALSE(FxOn(w->eliteXiaoguansList[0]->uiFx.get()));
}

TEST_F(CampaignWindow, TheChapterRewardButtonPlaysWhileAnEntryIsOpenAndItsWindowOpensByItselfOnlyOnOpening) {
  // Chapter 5 names the entries 1 to 3 ("chapterRewardIds"); the third one carries the icon and
  // the effect.
  adjust = [](NimblyMainPBRespExt& r) {
    r.pvePassRewardResps[2]->specialEffect = "couplebackfx";
    r.pvePassRewardResps[2]->smallIcon = "ui_pve_chapterbox";
  };
  ASSERT_TRUE(Open());
  auto& entries = Holder()->pveCache.pveChapterRewardResps;
  ASSERT_EQ(entries.size(), 3u);
  auto& stages = Holder()->pveCache.NimblyGetDaGuanDetail(5)->xiaoGuans;
  const std::string rewardWindow = PveChapterRewardNimblyUIManager::kWindowName;
  auto setStates = [&](std::vector<int32_t> states) {
    for (size_t i = 0; i < entries.size(); ++i) entries[i]->status = states[i];
  };
  auto setPassed = [&](bool passed) {
    for (auto& x : stages) x->pass = passed;
  };

  // On opening: it opens by itself when no stage is passed, or when every stage is passed and an
  // entry is claimable.
  struct Opening {
    const char* what;
    bool passed;
    std::vector<int32_t> states;
    bool opens;
  } const openings[] = {
      {"every stage passed, nothing to claim", true, {0, 2, 0}, false},
      {"every stage passed, one to claim", true, {0, 1, 0}, true},
      {"no stage passed", false, {0, 0, 0}, true},
  };
  for (const Opening& o : openings) {
    SCOPED_TRACE(o.what);
    setPassed(o.passed);
    setStates(o.states);
    ASSERT_TRUE(OpenCampaign(plat::ValueArray{plat::Value(5)}, o.opens ? rewardWindow : pveNimblyUIManager::kWindowName));
    if (!o.opens) continue;
    auto* rewards = Ctrl()->CurrentWindowObject()->GetComponent<PveChapterRewardNimblyUIManager>();
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->myResps, entries);
    EXPECT_EQ(rewards->chapterRewardMode, 1);
    int reached = 0;
    for (int32_t st : o.states) reached += st != 0;
    EXPECT_FLOAT_EQ(rewards->currentProgress, reached / 3.0f);
    // (the click closes the window that took it, so it reports no clicked object)
    ui->Click("root/" + rewardWindow + "/window/CloseBtn");
    ASSERT_TRUE(WaitFor(pveNimblyUIManager::kWindowName));
  }

  // The button's icon and effect while an entry is not claimed.
  pveNimblyUIManager* w = Pve();
  EXPECT_TRUE(w->chapterRewardBtnSprite->sceneObject()->activeSelf());
  EXPECT_EQ(w->chapterRewardBtnSprite->spriteName(), "ui_pve_chapterbox");
  EXPECT_TRUE(StepUntil([&] { return FxOn(w->chapterRewardBtnFx.get()); }));
  EXPECT_EQ(w->chapterRewardBtnFx->fxName, "couplebackfx");
  // A chapter without entries: no icon, no effect.
  TapChapter(4);
  EXPECT_FALSE(w->chapterRewardBtnSprite->sceneObject()->activeSelf());
  EXPECT_TRUE(StepUntil([&] { return !FxOn(w->chapterRewardBtnFx.get()); }));
  // Switching to chapter 5 (no stage passed) inside the window does not open the reward window.
  TapChapter(5);
  EXPECT_EQ(Current(), pveNimblyUIManager::kWindowName);
  EXPECT_TRUE(StepUntil([&] { return FxOn(w->chapterRewardBtnFx.get()); }));
  // Every entry claimed: the effect stops.
  setStates({2, 2, 2});
  TapChapter(4);
  TapChapter(5);
  EXPECT_TRUE(StepUntil([&] { return !FxOn(w->chapterRewardBtnFx.get()); }));
  // The button opens the window with the entries' progress; the tutorial's hint waits meanwhile.
  EXPECT_TRUE(w->ShowHint(nullptr));
  Tap(PvePath("PassRewardBtn"));
  ASSERT_TRUE(WaitFor(rewardWindow));
  EXPECT_FLOAT_EQ(Ctrl()->CurrentWindowObject()->GetComponent<PveChapterRewardNimblyUIManager>()->currentProgress, 1.0f);
  EXPECT_FALSE(Pve()->ShowHint(nullptr));
}

TEST_F(CampaignWindow, AChapterALevelUpOpenedJoinsTheListWhenTheWindowIsCurrentAgain) {
  ASSERT_TRUE(OpenCampaign());
  NimblyHttpWrapper* h = Holder();
  // The level-up's reply as the caches merge it: a new chapter, the flag, the new level.
  auto opened = std::make_shared<NimblyDaGuanIndex>();
  opened->id = 6;
  h->pveCache.daGuans.push_back(opened);
  struct Case {
    const char* what;
    int32_t levelGained;
    std::vector<int32_t> listed;
  } const cases[] = {
      {"the flag without a higher level", 0, {1, 2, 3, 4, 5}},
      {"the flag with a higher level", 1, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h->NimblyHasNewDaGuanUnlock = true;
    h->NimblyPlayerInfo()->Level += c.levelGained;
    // The window is current again once the stage popup has gone back.
    Tap(StagePath(3));
    ASSERT_EQ(Current(), kPopup);
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(pveNimblyUIManager::kWindowName));
    EXPECT_FALSE(h->NimblyHasNewDaGuanUnlock);
    EXPECT_EQ(ListedChapters(), c.listed);
    EXPECT_EQ(Pve()->playerLevel, h->NimblyPlayerInfo()->Level);
  }
}

TEST_F(CampaignWindow, ALogoutAndASecondAccountStartWithAFreshCursor) {
  ASSERT_TRUE(OpenCampaign());
  TapChapter(3);
  ASSERT_EQ(Cursor().currentDaGuan, 3);
  Tap(StagePath(4));
  ASSERT_EQ(Cursor().currentXiaoGuan, 4);
  const auto& scripts = Client::Library::ScriptServices::Get();
  ASSERT_TRUE(scripts.currentSelectDaGuan);
  EXPECT_EQ(scripts.currentSelectDaGuan(), 3);

  LogoutSequence::Run();
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_start" && Settled(); }));
  EXPECT_EQ(Cursor().currentDaGuan, 0);
  EXPECT_EQ(Cursor().currentXiaoGuan, 0);
  EXPECT_EQ(scripts.currentSelectDaGuan(), 0);

  // The next account's progress chapter is its fourth.
  shape.chapters = 4;
  ASSERT_TRUE(ShowMain());
  ASSERT_TRUE(OpenCampaign());
  EXPECT_EQ(Pve()->ShownDaGuanId(), 4);
  EXPECT_EQ(Cursor().currentDaGuan, 4);
}

}  // namespace
