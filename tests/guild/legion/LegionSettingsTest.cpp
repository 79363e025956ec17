// The settings panel on the settings page (the template "legionset") under the legion window, bound
// to the sample legion's record: the arrows of the join condition and the required level by value
// and at their bounds, the flag list with the legion's flag checked, the save button that turns
// usable at the first edit, and the save's checks, request and reply against the sample server.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LegionFixture.h"
#include "core/SceneUtils.h"
#include "guild/legion/legionsetNimblyUIManager.h"
#include "resources/NimblyWordFilter.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"

namespace {

using P = legionsetNimblyUIManager;

class LegionSettings : public LegionTest {
 protected:
  // The legion window with the settings page under it, the panel bound to the legion's record.
  bool OpenPanel(const std::function<void(NimblyLegionInfo&)>& shape = nullptr) {
    if (!OpenLegion()) return false;
    if (shape) shape(*records->legionInfo);
    bool cached = false;
    ObjectCache* cache = ObjectCache::instance();
    cache->CacheAssets(false, "LegionSettings", nullptr, [&] { cached = true; }, {P::kAssetName, NimblyLegionFlagList::kRowAsset});
    if (!StepUntil([&] { return cached; })) return false;
    page = cache->CreateObject(P::kAssetName, true);
    if (!page) return false;
    LocalUtils::Utils::MakeRelation(page, WindowObject(kLegionWindow), true);
    panel = page->AddComponent<P>();
    panel->NimblyBindValue(records->legionInfo, [this](const std::shared_ptr<NimblyLegionInfo>& info) { legionUpdates.push_back(info); });
    Step();
    return true;
  }
  std::string At(const std::string& rel) const { return "root/" + std::string(kLegionWindow) + "/" + P::kAssetName + "/" + rel; }
  // Which of the four arrows show: "<>" for both, "<" or ">" for one.
  static std::string Arrows(const plat::LiveRef<plat::SceneObject>& left, const plat::LiveRef<plat::SceneObject>& right) {
    return std::string(Shown(left.get()) ? "<" : "") + (Shown(right.get()) ? ">" : "");
  }
  void Declare(const std::string& text) { panel->decInput->SetValue(text); }
  // Presses the save button and waits for a request it sends to be answered.
  void Save() {
    const size_t before = Sent("legionSet");
    const size_t warned = warnings.size();
    Tap(At("changeBtn"));
    StepUntil([&] { return Settled() && (Sent("legionSet") > before || warnings.size() > warned); });
    ASSERT_TRUE(Idle());
  }
  bool SaveUsable() const {
    plat::SceneObject* b = panel->changeBtn.get();
    auto* s = b ? b->GetComponent<plat::ui::Sprite>() : nullptr;
    return Clickable(b) && s && s->spriteName() == P::kEnabledSprite;
  }

  plat::SceneObject* page = nullptr;
  P* panel = nullptr;
};

// (join condition, required level) -> the arrows shown and the texts; the maximum level is the
// server's maxWuJiangLevel (80 here).
TEST_F(LegionSettings, TheArrowsShowByValueAndStopAtTheirBounds) {
  ASSERT_TRUE(Ready());
  const struct {
    int32_t cond;
    int32_t level;
    const char* condArrows;
    const char* levelArrows;
  } cases[] = {
      {0, 1, ">", ">"},     {1, 2, "<>", "<>"},   {2, kMaxLevel, "<", "<"},
      {5, kMaxLevel + 9, "<", "<"},  // sent outside the ranges
      {-1, 0, ">", ">"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cond) + " " + std::to_string(c.level));
    ASSERT_TRUE(OpenPanel([&](NimblyLegionInfo& l) {
      l.addLegionCond = c.cond;
      l.needLevel = c.level;
    }));
    EXPECT_EQ(Arrows(panel->condLeft, panel->condRight), c.condArrows);
    EXPECT_EQ(Arrows(panel->levelCondLeft, panel->levelCondRight), c.levelArrows);
    EXPECT_EQ(Text(panel->condLabel), "L(addLegionCond_" + std::to_string(c.cond) + ")");
    EXPECT_EQ(Text(panel->levelCondLabel), std::to_string(c.level));
    EXPECT_FALSE(SaveUsable()) << "nothing edited yet";
  }
}

// Each press moves one step within the range and redraws; a value sent outside its range comes
// back to the nearest end; a press at a bound changes nothing but makes the save usable.
TEST_F(LegionSettings, ArrowPressesStepWithinTheRangeAndEnableTheSave) {
  ASSERT_TRUE(Ready());
  const struct {
    const char* name;
    int32_t cond, level;
    const char* button;
    int32_t condAfter, levelAfter;
  } cases[] = {
      {"raise the condition", 0, 20, "cond/right", 1, 20},
      {"lower the condition", 2, 20, "cond/left", 1, 20},
      {"lower the level", 0, 20, "levelCond/left", 0, 19},
      {"raise the level", 0, 79, "levelCond/right", 0, 80},
      {"the level's top comes back to the maximum", 0, 95, "levelCond/left", 0, 80},
      {"a condition below 0 comes back to 0", -3, 20, "cond/right", 0, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenPanel([&](NimblyLegionInfo& l) {
      l.addLegionCond = c.cond;
      l.needLevel = c.level;
    }));
    Tap(At(c.button));
    EXPECT_EQ(panel->legionInfo->addLegionCond, c.condAfter);
    EXPECT_EQ(panel->legionInfo->needLevel, c.levelAfter);
    EXPECT_EQ(Text(panel->levelCondLabel), std::to_string(c.levelAfter));
    EXPECT_TRUE(SaveUsable());
    EXPECT_EQ(records->legionInfo->needLevel, c.level) << "the legion window's record is not the panel's";
  }
  // At a bound: the arrow is hidden, and pressing it (as the panel's handler) keeps the value.
  ASSERT_TRUE(OpenPanel([](NimblyLegionInfo& l) {
    l.addLegionCond = 0;
    l.needLevel = kMaxLevel;
  }));
  panel->OnCondLeftNimblyClick(nullptr);
  panel->OnLevelCondRightNimblyClick(nullptr);
  EXPECT_EQ(panel->legionInfo->addLegionCond, 0);
  EXPECT_EQ(panel->legionInfo->needLevel, kMaxLevel);
  EXPECT_TRUE(panel->changed);
  EXPECT_TRUE(SaveUsable());
}

// Nothing edited: "Legion_noChange"; then the declaration's length in UTF-16 code units: 8 to 54
// go out, shorter or longer are refused, nothing sent.
TEST_F(LegionSettings, TheSaveChecksTheEditAndTheDeclarationsLength) {
  ASSERT_TRUE(OpenPanel());
  // Unedited, the save button takes no taps; its handler refuses all the same.
  Step(4);
  EXPECT_NE(ui->Click(At("changeBtn")), panel->changeBtn.get());
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(warnings.empty());
  panel->OnSureBtnNimblyClick(nullptr);
  EXPECT_EQ(warnings, std::vector<std::string>{"L(Legion_noChange)"});
  EXPECT_EQ(Sent("legionSet"), 0u);
  Confirm();
  const std::string emoji = "\xF0\x9F\x98\x80";  // two code units
  const struct {
    std::string text;
    const char* refusal;  // "" when sent
  } cases[] = {
      {"", "Legion_decMin"},
      {std::string(7, 'a'), "Legion_decMin"},
      {std::string(6, 'a') + emoji, ""},  // 8 units
      {std::string(54, 'a'), ""},
      {std::string(55, 'a'), "Legion_decMax"},
      {std::string(53, 'a') + emoji, "Legion_decMax"},  // 54 characters, 55 units
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    warnings.clear();
    Declare(c.text);
    panel->SetChanged();  // an empty text marks nothing by itself
    const size_t before = Sent("legionSet");
    Save();
    if (*c.refusal) {
      EXPECT_EQ(warnings, std::vector<std::string>{"L(" + std::string(c.refusal) + ")"});
      EXPECT_EQ(Sent("legionSet"), before);
      Confirm();
    } else {
      EXPECT_TRUE(warnings.empty());
      ASSERT_EQ(Sent("legionSet"), before + 1);
      EXPECT_EQ(LastSent<LegionSetReq>("legionSet")->declaration, c.text);
    }
  }
}

// An edit of every kind goes out in one "legionSet": the flag chosen in the list, the condition,
// the level and the declaration through the word filter; the reply's record goes to the legion
// window, the save stays usable and a second press sends the same settings again.
TEST_F(LegionSettings, ASaveSendsEveryEditAndASecondPressSendsThemAgain) {
  ASSERT_TRUE(OpenPanel());
  // The legion's own flag is the checked one.
  NimblyLegionFlagList* list = panel->flagList.get();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->NimblyCheckedValue());
  EXPECT_EQ(list->NimblyCheckedValue()->name, "ui_skill_sunjian0");
  ASSERT_FALSE(SaveUsable());
  // Choosing the same flag again is no edit; another one is.
  const auto& flags = panel->flags;
  auto liubei = *std::find_if(flags.begin(), flags.end(), [](const auto& f) { return f->name == "ui_skill_liubei0"; });
  panel->OnSelectFlagNimblyClick(list->NimblyCheckedValue());
  EXPECT_FALSE(panel->changed);
  plat::SceneObject* row = list->NimblyFindObjOfVal(liubei);
  ASSERT_NE(row, nullptr);
  TapOn(row->GetComponent<NimblyLegionFlagItem>()->onDetailNimblyClick->sceneObject());
  EXPECT_EQ(panel->flagName, "ui_skill_liubei0");
  EXPECT_TRUE(SaveUsable());
  Tap(At("cond/right"));
  Tap(At("levelCond/left"));
  const std::string dirty = NimblyWordFilter::dirtyWords().front();
  ASSERT_TRUE(ui->Type(At("declaration"), " " + dirty + " ok"));
  const std::string typed = panel->decInput->value();
  EXPECT_EQ(Text(panel->decLabel), typed) << "the label follows the input";
  Save();
  auto req = LastSent<LegionSetReq>("legionSet");
  ASSERT_TRUE(req);
  EXPECT_EQ(req->playerId, OwnId());
  EXPECT_EQ(req->armyId, sample::LegionContent::kLegionId);
  EXPECT_EQ(req->flag, "ui_skill_liubei0");
  EXPECT_EQ(req->addCond, 1);
  EXPECT_EQ(req->needLevel, 19);
  EXPECT_EQ(req->declaration, NimblyWordFilter::FilterInvalid(typed));
  EXPECT_EQ(req->declaration.find(dirty), std::string::npos);
  ASSERT_EQ(legionUpdates.size(), 1u);
  EXPECT_EQ(legionUpdates[0]->flag, "ui_skill_liubei0");
  EXPECT_EQ(legionUpdates[0]->declaration, req->declaration);
  EXPECT_EQ(legion.Legion()->legionInfo->needLevel, 19) << "the next InitLegion shows the change";
  EXPECT_TRUE(SaveUsable());

  Save();
  ASSERT_EQ(Sent("legionSet"), 2u);
  EXPECT_EQ(plat::proto::Diff(*LastSent<LegionSetReq>("legionSet"), *req), "");
  EXPECT_EQ(legionUpdates.size(), 2u);
}

// A refusal shows its status text and hands nothing back; so does, without a text, a success that
// carries no legion.
TEST_F(LegionSettings, ARefusedSaveShowsItsStatusAndChangesNothing) {
  ASSERT_TRUE(OpenPanel());
  Declare("a new declaration");
  legion.RefuseNext("legionSet", LegionSetStatus::status_NoAuth);
  Save();
  EXPECT_EQ(warnings, std::vector<std::string>{"L(LegionSetStatus_2)"});
  EXPECT_TRUE(legionUpdates.empty());
  EXPECT_EQ(legion.Legion()->legionInfo->declaration, "Hold the river crossing together");
  Confirm();

  legion.RefuseNext("legionSet", LegionSetStatus::status_success);
  Save();
  EXPECT_EQ(Sent("legionSet"), 2u);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(legionUpdates.empty());
}

}  // namespace
