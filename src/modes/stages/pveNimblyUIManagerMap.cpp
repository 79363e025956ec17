// The campaign window's contents: the difficulty selector, the chapter list, the stage map, the
// chapter's stars and star boxes, the chapter reward button's effect, the next-opening bubble, the
// arrows and the moves between chapters.
#include <algorithm>
#include <string>

#include "modes/stages/NimblyPVEDaGuanList.h"
#include "modes/stages/NimblyPVEStarRewardProp.h"
#include "modes/stages/NimblyPVEXiaoGuanItem.h"
#include "modes/stages/NimblyPvePopupPro.h"
#include "modes/stages/StageWidgets.h"
#include "modes/stages/pveNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Object.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/UI3DFX.h"

using namespace stages_detail;

namespace {

constexpr const char* kDaGuanTable = "pve_daguan";
constexpr const char* kXiaoGuanTable = "pve_xiaoguan";

// May return null, so callers test the result before using it.
NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

// A missing row or column comes back as an empty string, so callers handle "no such cell" and
// "empty cell" with the same empty() test.
std::string Cell(const char* table, const std::string& key, const char* column) {
  return ResTableFullNameWrapper::GetItem(table, key, column).value_or(std::string());
}

int32_t IntCell(const char* table, const std::string& key, const char* column) {
  return ResTableFullNameWrapper::GetIntItem(table, key, column);
}

// The stage's place on the chapter map, from its "pve_xiaoguan" row.
plat::Vec3 StagePlace(int32_t daguan, int32_t xiaoguan) {
  const std::string key = NimblyPVEHelper::GetXiaoGuanKey(daguan, xiaoguan);
  return {static_cast<float>(IntCell(kXiaoGuanTable, key, "x")), static_cast<float>(IntCell(kXiaoGuanTable, key, "y")), 0};
}

// The bubble's place, the arrow's place and the arrow's turn about the view axis, by the row's
// "direction".
struct BubblePlace {
  plat::Vec3 bubble;
  plat::Vec3 arrow;
  float rotation;
};
// The arrow sits on the side of the bubble opposite to the bubble's offset and is turned to match.
// For direction 3 the bubble goes down to y -92 and the arrow up to y 74, turned by -90. Values
// other than 1, 2 and 3, zero included, take the default placement on the left.
BubblePlace PlaceOf(int32_t direction) {
  switch (direction) {
    case 3: return {{165, -92, 0}, {0, 74, 0}, -90};
    case 2: return {{285, 35, 0}, {-104, 0, 0}, 0};
    case 1: return {{102, 130, 0}, {0, -74, 0}, 90};
    default: return {{-13, 35, 0}, {104, 0, 0}, 180};
  }
}

}  // namespace

// ---- the difficulty selector ----

void pveNimblyUIManager::NimblyInitPopupListValue() {
  // The shown chapter decides the difficulty: its info overwrites the shared currentModel before
  // the entries are marked, so the selector agrees with the map even when the chapter was reached
  // without the selector. With no chapter loaded, currentModel keeps its value. The entry index
  // doubles as the difficulty number, so PvePopupProList must stay in the order normal, hard,
  // hell.
  Statics& s = statics();
  const NimblyDaGuanDetail* shown = pveInfo ? pveInfo->currentDaGuan.get() : nullptr;
  if (shown && shown->info) s.currentModel = shown->info->difficulty;
  for (size_t i = 0; i < PvePopupProList.size(); ++i)
    if (NimblyPvePopupPro* pro = PvePopupProList[i].get()) {
      pro->isSelect = static_cast<int32_t>(i) == s.currentModel;
      pro->BindValue(pveInfo, static_cast<int32_t>(i));
    }
  NimblyloadCurrentModelValue();
}

// For hard and hell, records the last unlocked chapter in currentHardDaGuan and requests its
// detail without callbacks, so nothing in this window is redrawn by the reply. Normal difficulty,
// or a list with no unlocked chapter, leaves currentHardDaGuan as it was. The activity mark is
// refreshed in every case.
void pveNimblyUIManager::NimblyloadCurrentModelValue() {
  Statics& s = statics();
  NimblyHttpWrapper* h = Holder();
  if (s.currentModel == 1 || s.currentModel == 2) {
    std::shared_ptr<NimblyDaGuanIndex> last;
    // No early exit: each unlocked chapter replaces the one before, so the result is the last
    // unlocked one in list order, not the highest id.
    for (const auto& d : NimblyGetDaGuans())
      if (!d->locked) last = d;
    if (last) {
      s.currentHardDaGuan = last->id;
      if (h) h->NimblyLoadPVEDaGuanDetail(last->id, nullptr, nullptr);
    }
  }
  SetActive(activityObj.get(), h && h->NimblyShowPVEActivity(s.currentModel));
}

// Marks the chosen entry at once, but changes difficulty only when the chapter detail arrives.
// Choosing the difficulty already shown sends no request.
void pveNimblyUIManager::NimblyOnSelectChange(NimblyPvePopupPro* pvePro, const std::shared_ptr<NimblyDaGuanIndex>& daguan) {
  if (!pvePro || !daguan) return;
  for (const auto& ref : PvePopupProList)
    if (NimblyPvePopupPro* pro = ref.get()) {
      pro->isSelect = pro->selectValue == pvePro->selectValue;
      pro->BindValue(pveInfo, pro->selectValue);
    }
  NimblyHttpWrapper* h = Holder();
  if (pvePro->selectValue != statics().currentModel && h) {
    // The reply can arrive after the window has gone, so the callback holds a LiveRef and tests it
    // instead of capturing this.
    plat::LiveRef<pveNimblyUIManager> self(this);
    h->NimblyLoadPVEDaGuanDetail(
        daguan->id,
        [self](std::shared_ptr<NimblyDaGuanDetail> detail) {
          pveNimblyUIManager* w = self.get();
          // A locked chapter, or a reply without info, leaves the map and currentModel on the old
          // difficulty.
          if (!w || !w->pveInfo || !detail || !detail->info || detail->info->locked) return;
          // The new chapter and difficulty are stored before the redraw, because the steps below
          // read them from pveInfo and the statics. NimblyPlayFX comes after
          // NimblyLoadCurrentModelXiaoGuan, which moves currentDaGuan to the new chapter; run
          // earlier, the arrows would be judged for the old one.
          w->pveInfo->currentDaGuan = detail;
          statics().currentModel = detail->info->difficulty;
          w->NimblyLoadDaGuan();
          w->NimblyLoadCurrentModelXiaoGuan();
          w->NimblyloadCurrentModelValue();
          w->NimblyPlayFX();
        },
        nullptr);
  }
  SetActive(dropDown.get(), true);
}

// ---- the contents ----

void pveNimblyUIManager::NimblyLoadValue() {
  NimblyHttpWrapper* h = Holder();
  SetActive(activityObj.get(), h && h->NimblyShowPVEActivity(statics().currentModel));
  SetActive(soulWeekActivity.get(), h && h->NimblyShowPVEDoubleSoulActivity());
  // The order matters: NimblyLoadCurrentModelXiaoGuan ends up writing the shown chapter to
  // currentDaGuan, and NimblyLoadNextRewardInfo compares that value with the progress chapter to
  // decide whether the bubble may show.
  NimblyLoadDaGuan();
  NimblyLoadCurrentModelXiaoGuan();
  NimblyLoadNextRewardInfo();
}

void pveNimblyUIManager::NimblyLoadDaGuan() {
  NimblyPVEDaGuanList* list = daguanList.get();
  if (!list) return;
  std::vector<NimblyDaGuanIndexPtr> rows = NimblyGetDaGuans();
  list->UpdateList(rows, 0, false);
  list->Reposition();
  const int32_t shown = ShownDaGuanId();
  // Checks the row of the chapter on show. If the rows do not contain it, for example before any
  // chapter is loaded, no row is checked here.
  for (const auto& d : rows)
    if (d->id == shown) return list->NimblyCheckedValue(d);
}

// Requests the clicked chapter and redraws when the reply arrives. A click on the chapter already
// shown does nothing, which also stops NimblyLoadDaGuan's re-checking of the shown row from
// causing another request if it leads back here.
void pveNimblyUIManager::OnDaGuanDetailNimblyClick(const std::shared_ptr<NimblyDaGuanIndex>& daguan) {
  NimblyHttpWrapper* h = Holder();
  if (!daguan || !h || daguan->id == ShownDaGuanId()) return;
  plat::LiveRef<pveNimblyUIManager> self(this);
  h->NimblyLoadPVEDaGuanDetail(
      daguan->id,
      [self](std::shared_ptr<NimblyDaGuanDetail> detail) {
        pveNimblyUIManager* w = self.get();
        if (!w || !w->pveInfo || !detail) return;
        w->pveInfo->currentDaGuan = detail;
        w->NimblyLoadCurrentModelXiaoGuan();
        w->NimblyLoadNextRewardInfo();
        w->NimblyInitPopupListValue();
        w->NimblyPlayFX();
      },
      nullptr);
}

// Switches between the two stage roots by currentModel and fills the visible one. The chapter
// reward button belongs to normal difficulty and is hidden for the others. The chapter's title,
// stars and boxes follow, which also updates currentDaGuan.
void pveNimblyUIManager::NimblyLoadCurrentModelXiaoGuan() {
  const bool elite = statics().currentModel != 0;
  SetActive(xiaoguans.get(), !elite);
  SetActive(eliteXiaoguans.get(), elite);
  SetActive(passRewardBtn.get(), !elite);
  if (elite) NimblyLoadEliteXiaoGuan();
  else NimblyLoadXiaoGuan();
  if (pveInfo && pveInfo->currentDaGuan) NimblyLoadDaGuanDetail(pveInfo->currentDaGuan);
}

void pveNimblyUIManager::NimblyLoadXiaoGuan() {
  const NimblyDaGuanDetail* shown = pveInfo ? pveInfo->currentDaGuan.get() : nullptr;
  if (!shown) return;
  for (size_t i = 0; i < xiaoguanList.size(); ++i) {
    NimblyPVEXiaoGuanItem* button = xiaoguanList[i].get();
    if (!button) continue;
    // Buttons are filled by position in the chapter's stage list; a button past its end, or over a
    // null entry, is hidden. Its place on the map comes from the stage's own ids, not from the
    // button index.
    const auto stage = i < shown->xiaoGuans.size() ? shown->xiaoGuans[i] : nullptr;
    button->sceneObject()->SetActive(stage != nullptr);
    if (!stage) continue;
    button->sceneObject()->SetLocalPosition(StagePlace(stage->daguanID, stage->id));
    // On normal difficulty the current stage is the one whose chapter and stage both match the
    // player's progress. Comparing the stage alone would mark the same stage number in other
    // chapters.
    const bool current = stage->daguanID == pveInfo->currentDaGuanIndex && stage->id == pveInfo->currentXiaoGuanIndex;
    button->NimblyBindValue(current, stage);
  }
}

// The elite counterpart of the progress test: a stage is current when it is the last unlocked
// stage of the last unlocked chapter of its difficulty. If chapters 109 and 110 are unlocked and
// 111 is locked, no stage of 109 is current; in 110 with stages 1 and 2 unlocked, stage 2 is.
bool pveNimblyUIManager::NimblyisCurrentXiaoguan(const NimblyXiaoGuan& stage) const {
  const NimblyDaGuanDetail* shown = pveInfo ? pveInfo->currentDaGuan.get() : nullptr;
  if (!shown || !shown->info) return false;
  std::shared_ptr<NimblyDaGuanIndex> lastChapter;
  for (const auto& d : DaGuansOf(shown->info->difficulty))
    if (!d->locked) lastChapter = d;
  if (!lastChapter || lastChapter->id != shown->info->id) return false;
  std::shared_ptr<NimblyXiaoGuan> lastStage;
  for (const auto& x : shown->xiaoGuans)
    if (x && !x->locked) lastStage = x;
  return lastStage && lastStage->id == stage.id;
}

void pveNimblyUIManager::NimblyLoadEliteXiaoGuan() {
  const NimblyDaGuanDetail* shown = pveInfo ? pveInfo->currentDaGuan.get() : nullptr;
  if (!shown) return;
  for (size_t i = 0; i < eliteXiaoguansList.size(); ++i) {
    NimblyPVEXiaoGuanItem* button = eliteXiaoguansList[i].get();
    if (!button) continue;
    const auto stage = i < shown->xiaoGuans.size() ? shown->xiaoGuans[i] : nullptr;
    button->sceneObject()->SetActive(stage != nullptr);
    if (!stage) continue;
    button->sceneObject()->SetLocalPosition(StagePlace(stage->daguanID, stage->id));
    // The elite maps do not use pveInfo's progress indexes; the current stage is worked out from
    // the locks.
    button->NimblyBindValue(NimblyisCurrentXiaoguan(*stage), stage);
  }
}

// ---- the chapter: title, reward button, map, stars and star boxes ----

void pveNimblyUIManager::NimblyLoadDaGuanDetail(const std::shared_ptr<NimblyDaGuanDetail>& daguan, bool) {
  if (!daguan || !daguan->info) return;
  Statics& s = statics();
  // This is where a redraw moves the shared cursor to the shown chapter. The bubble and the arrows
  // read it, so they must be refreshed after this method.
  s.currentDaGuan = daguan->info->id;
  const std::string key = NimblyPVEHelper::GetDaGuanKey(s.currentDaGuan);
  if (plat::ui::Label* l = title.get()) l->SetText(Cell(kDaGuanTable, key, "title"));
  if (s.currentModel == 0) {
    // The reward entries depend on the chapter, so they are refreshed after currentDaGuan is set
    // and before the icon and effect read them.
    RefreshRewardResps();
    // Without its third entry the button shows no icon (and no effect).
    const bool full = rewardResps && rewardResps->size() >= 3 && (*rewardResps)[2];
    if (plat::ui::Sprite* icon = chapterRewardBtnSprite.get()) {
      icon->sceneObject()->SetActive(full);
      if (full) icon->SetSpriteName((*rewardResps)[2]->smallIcon);
    }
    NimblyPlayChapterRewardBtnFx();
  }
  if (plat::ui::Texture* t = ditu.get()) {
    ObjectCache* cache = ObjectCache::instance();
    const std::string logo = Cell(kDaGuanTable, key, "logo");
    auto asset = cache && !logo.empty() ? cache->SharedTexture2D(logo) : nullptr;
    // A chapter without a logo or a loaded texture clears the map picture, so the previous
    // chapter's map does not stay behind the new title.
    t->SetMainTexture(asset ? asset->info() : nullptr);
  }
  int32_t sum = 0;
  for (const auto& x : daguan->xiaoGuans)
    if (x) sum += x->star;
  const bool elite = s.currentModel != 0;
  // The maximum equals the highest box threshold of the difficulty, so the bar is full exactly
  // when the last box's star count is reached. On normal difficulty, 18 stars give the text 18 and
  // /30 and a fill of 0.6.
  const int32_t max = elite ? 12 : 30;
  if (plat::ui::Label* l = needStar.get()) l->SetText("/" + std::to_string(max));
  if (plat::ui::Label* l = currentStar.get()) l->SetText(std::to_string(sum));
  static constexpr int32_t kNormal[] = {10, 20, 30};
  static constexpr int32_t kElite[] = {6, 12};
  const int32_t* thresholds = elite ? kElite : kNormal;
  const size_t count = elite ? std::size(kElite) : std::size(kNormal);
  auto& boxes = elite ? specialStarRewardProps : normalStarRewardProps;
  const auto& states = daguan->info->boxStatusList;
  plat::LiveRef<pveNimblyUIManager> self(this);
  auto click = [self](int32_t star, int32_t status) {
    if (pveNimblyUIManager* w = self.get()) w->OnStarBoxNimblyClick(star, status);
  };
  // A box without a definition is not shown; a chapter without any shows no boxes.
  SetActive(normalRewardPanel.get(), false);
  // Both panels start hidden and the loop turns on the one for this difficulty at the first box
  // that has a definition.
  SetActive(specialRewardPanel.get(), false);
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<NimblyDaGuanReward> def;
    for (const auto& d : daGuanRewards)
      if (d && d->id == s.currentDaGuan && d->star == thresholds[i]) {
        def = d;
        break;
      }
    NimblyPVEStarRewardProp* box = i < boxes.size() ? boxes[i].get() : nullptr;
    if (box) box->sceneObject()->SetActive(def != nullptr);
    if (!def) continue;
    SetActive(normalRewardPanel.get(), !elite);
    SetActive(specialRewardPanel.get(), elite);
    if (box) {
      // States are matched to boxes by index: on normal difficulty the 20-star box is index 1 and
      // reads states[1]. A list that is too short gives state 0.
      const int32_t state = i < states.size() ? states[i] : 0;
      box->BindValue(def->rewardItems, thresholds[i], state, click, static_cast<int32_t>(i));
    }
  }
  if (plat::ui::Sprite* bar = passRewardProgress.get()) bar->SetFillAmount(static_cast<float>(sum) / static_cast<float>(max));
}

// The effect runs while at least one entry has a status other than 2, and stops once they are all
// 2. Its name comes from the third entry, so fewer than three entries, or a null third one, also
// stops it.
void pveNimblyUIManager::NimblyPlayChapterRewardBtnFx() {
  UI3DFX* fx = chapterRewardBtnFx.get();
  if (!fx) return;
  const bool open = rewardResps && rewardResps->size() >= 3 && (*rewardResps)[2] &&
                    std::any_of(rewardResps->begin(), rewardResps->end(), [](const auto& e) { return e && e->status != 2; });
  if (!open) return StopFx(fx);
  const std::string& name = (*rewardResps)[2]->specialEffect;
  if (FxOn(fx)) {
    // The same effect already running is left alone, so a redraw does not restart it. A different
    // one is stopped and its child objects destroyed before the new one plays.
    if (fx->fxName == name) return;
    fx->Stop();
    for (plat::SceneObject* c : fx->sceneObject()->children()) plat::Destroy(c);
  }
  fx->Play(name, nullptr);
}

// ---- the next-opening bubble ----

void pveNimblyUIManager::NimblyLoadNextRewardInfo() {
  // Hidden first, so each early return below, and a search that finds nothing, leaves no bubble
  // from an earlier chapter.
  SetActive(nextRewardPanel.get(), false);
  NimblyHttpWrapper* h = Holder();
  if (!h || !pveInfo) return;
  // The bubble belongs to the progress chapter; when another chapter is shown it stays hidden.
  if (h->CurrentLevelId() > kLastBubbleLevel || statics().currentDaGuan != pveInfo->currentDaGuanIndex) return;
  const int32_t chapter = pveInfo->currentDaGuanIndex;
  // Looks from the current stage onward for the first with an "unlock" text and shows that one. At
  // stage 4, with texts on stages 6 and 9, the bubble goes to 6. From stage 10 the loop does not
  // run.
  for (int32_t stage = pveInfo->currentXiaoGuanIndex; stage <= 9; ++stage) {
    const std::string key = NimblyPVEHelper::GetXiaoGuanKey(chapter, stage);
    const std::string unlock = Cell(kXiaoGuanTable, key, "unlock");
    if (unlock.empty()) continue;
    std::vector<std::shared_ptr<NimblyRewardItem>> rewards;
    for (const char* n : {"1", "2"}) {
      const std::string name = Cell(kXiaoGuanTable, key, (std::string("reward") + n).c_str());
      // Empty rewards are skipped, not kept as gaps: with only "reward2" filled, it appears in the
      // first cell and the second is hidden.
      if (name.empty()) continue;
      auto item = std::make_shared<NimblyRewardItem>();
      item->itemName = name;
      item->count = IntCell(kXiaoGuanTable, key, (std::string("reward") + n + "Count").c_str());
      rewards.push_back(std::move(item));
    }
    for (size_t i = 0; i < nextRewardProps.size(); ++i) {
      NimblyRewardItemProp* cell = nextRewardProps[i].get();
      if (!cell) continue;
      cell->sceneObject()->SetActive(i < rewards.size());
      if (i < rewards.size()) cell->BindValue(rewards[i], true);
    }
    if (plat::ui::Label* l = nextUnlock.get()) l->SetText(unlock);
    if (plat::SceneObject* content = nextRewardContent.get()) content->SetLocalPosition(StagePlace(chapter, stage));
    const BubblePlace place = PlaceOf(IntCell(kXiaoGuanTable, key, "direction"));
    if (plat::SceneObject* bubble = nextRewardPanel.get()) bubble->SetLocalPosition(place.bubble);
    if (plat::SceneObject* arrow = nextRewardArrow.get()) {
      arrow->SetLocalPosition(place.arrow);
      arrow->SetLocalEulerAngles({0, 0, place.rotation});
    }
    SetActive(nextRewardPanel.get(), true);
    return;
  }
}

// ---- the arrows and the moves ----

void pveNimblyUIManager::NimblyPlayFX() {
  const Statics& s = statics();
  bool noPrevious = false;
  if (s.currentModel == 1) noPrevious = startHardPvEDaguan >= s.currentDaGuan;
  else if (s.currentModel == 2) noPrevious = startHellPvEDaguan >= s.currentDaGuan;
  else noPrevious = s.currentDaGuan <= 1;
  if (noPrevious) StopFx(leftFX.get());
  else PlayFx(leftFX.get());
  const auto next = FindDaGuan(s.currentDaGuan + 1);
  if (next && !next->locked) PlayFx(rightFX.get());
  else StopFx(rightFX.get());
}

// Keeps the same lower bounds as the left arrow, so a move cannot cross from the first hard or
// hell chapter into the ids below it. The move is made by checking the chapter's row in the list;
// the cursor is not changed here.
void pveNimblyUIManager::NimblyMoveLeft() {
  const Statics& s = statics();
  const int32_t id = s.currentDaGuan;
  if (id < 2) return;
  if (s.currentModel == 1 && !(startHardPvEDaguan < id)) return;
  if (s.currentModel == 2 && !(startHellPvEDaguan < id)) return;
  const auto previous = FindDaGuan(id - 1);
  if (previous && !previous->locked)
    if (NimblyPVEDaGuanList* list = daguanList.get()) list->NimblyCheckedValue(previous);
}

// Needs no upper bound per difficulty: a next id that is not found or is locked makes this do
// nothing.
void pveNimblyUIManager::NimblyMoveRight() {
  const auto next = FindDaGuan(statics().currentDaGuan + 1);
  if (next && !next->locked)
    if (NimblyPVEDaGuanList* list = daguanList.get()) list->NimblyCheckedValue(next);
}
