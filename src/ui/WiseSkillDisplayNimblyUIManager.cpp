/*
 * Fills the wise-skill cells and boss cells of a window. The free functions do the work on cells
 * they are handed; the class only keeps the cells, taken from the window's lists in
 * NimblyInitOther, and passes them on. Ids take the slower path, through a callback on the
 * wise-skill reply, while states and bosses are bound at once. NimblyInitOther has to run before
 * any bind: until then the cell lists are empty and the boss references null, so binding shows
 * nothing.
 */
#include "ui/WiseSkillDisplayNimblyUIManager.h"

#include "core/Debuger.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyWiseSkillTbl.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WiseskillDesView.h"

namespace wise_skill_display {

namespace {

// Gives null for a null cell, a missing child or a child without a Sprite. The binders below hand
// that result on to the atlas and frame helpers without testing it.
plat::ui::Sprite* ChildSprite(plat::SceneObject* cell, const char* name) {
  plat::SceneObject* o = cell ? cell->Find(name) : nullptr;
  return o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
}

// The tooltip on the cell's frame, unless the offset says none.
template <class Id>
void AttachPress(plat::SceneObject* cell, const Id& id, plat::Vec3 offset) {
  // Tested for each cell, so binding three cells with DontShow logs the message three times.
  if (offset == NimblyWiseskillDesPanelOffset::DontShow) {
    Debuger::Log(kLogNoTips);
    return;
  }
  plat::SceneObject* frame = cell ? cell->Find("Sprite_frame") : nullptr;
  // Id is either a skill id or a shared state; the type picks the matching AddPressHelper
  // overload, so one template serves BindIds and BindDatas.
  if (frame) WiseSkillNimblyUIManager::AddPressHelper(id, frame, offset.x, offset.y, offset.z);
}

void Show(plat::SceneObject* cell, bool on) {
  if (cell) cell->SetActive(on);
}

}  // namespace

// The range is cut to the list's length instead of failing. With 4 entries, 3 to 6 gives one cell,
// the one at index 3; with 3 entries it gives none, which is how a window without opponent cells
// ends up with an empty list.
Cells ListRange(plat::SceneObject* root, const char* kind, size_t from, size_t to) {
  Cells out;
  auto* lists = root ? root->GetComponent<plat::ui::WidgetLists>() : nullptr;
  if (!lists) return out;
  const auto& all = lists->Get(kind);
  for (size_t i = from; i < to && i < all.size(); ++i) out.push_back(all[i]);
  return out;
}

size_t ListSize(plat::SceneObject* root, const char* kind) {
  auto* lists = root ? root->GetComponent<plat::ui::WidgetLists>() : nullptr;
  return lists ? lists->Get(kind).size() : 0;
}

plat::ui::Sprite* IconOf(plat::SceneObject* cell) { return ChildSprite(cell, "Sprite_icon"); }
plat::ui::Sprite* FrameOf(plat::SceneObject* cell) { return ChildSprite(cell, "Sprite_frame"); }

// With n at 0 every cell is hidden; with n at or above the number of cells none is.
void HideFrom(const Cells& cells, size_t n) {
  for (size_t i = n; i < cells.size(); ++i) Show(cells[i].get(), false);
}

void BindIds(const Cells& cells, const std::vector<std::string>* ids, plat::Vec3 tipsOffset) {
  const size_t n = ids ? ids->size() : 0;
  // Done before the reply is asked for, so surplus cells disappear at once. The cells that will be
  // filled keep their present look until the callback runs.
  HideFrom(cells, n);
  if (n == 0) return;
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder) return;
  // The callback may run after this function has returned, so it owns copies of the cells and the
  // ids rather than the caller's pointer. Copying *ids is valid because n above 0 means ids is not
  // null. Each cell is fetched again inside and skipped when its object has gone.
  holder->NimblyCheckWiseSkillResp([cells, ids = *ids, tipsOffset](std::shared_ptr<NimblyInitWiseSkillResp>) {
    for (size_t i = 0; i < ids.size() && i < cells.size(); ++i) {
      plat::SceneObject* cell = cells[i].get();
      if (!cell) continue;
      cell->SetActive(true);
      AttachPress(cell, ids[i], tipsOffset);
      NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(ids[i], IconOf(cell), false);
      NimblyStarHelper::NimblyBindItemFrame(FrameOf(cell), NimblyWiseSkillTbl::getFrameColor(ids[i]), false);
    }
  });
}

void BindDatas(const Cells& cells, const Datas* datas, plat::Vec3 tipsOffset, bool byAdvanceLevel) {
  const size_t n = datas ? datas->size() : 0;
  HideFrom(cells, n);
  // Stops at the shorter of the two: 5 states on 3 cells bind the first three, and 2 states bind
  // two, the third cell having been hidden above.
  for (size_t i = 0; i < n && i < cells.size(); ++i) {
    plat::SceneObject* cell = cells[i].get();
    const std::shared_ptr<NimblyWiseSkillData>& data = (*datas)[i];
    if (!cell) continue;
    if (!data) {
      // A null state in the list shows nothing.
      cell->SetActive(false);
      continue;
    }
    cell->SetActive(true);
    AttachPress(cell, data, tipsOffset);
    NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(data->skillId, IconOf(cell), false);
    // Only the source of the number differs: the state's own advance level, or the table's colour
    // for the skill. Both go to the same wise-skill frame helper, unlike BindIds, which uses the
    // item frame.
    const int32_t level = byAdvanceLevel ? data->advanceLevel : NimblyWiseSkillTbl::getFrameColor(data->skillId);
    NimblyStarHelper::NimblyBindWiseSkillFrame(FrameOf(cell), level, false);
  }
}

int32_t BossQuality(const std::string& bossID) { return ResTableFullNameWrapper::GetIntItem("actor", bossID, "qualitycolor"); }

// A boss without a "headFullName" entry gives an empty name, not an error.
std::string BossHead(const std::string& bossID) {
  return ResTableFullNameWrapper::GetItem("actor", bossID, "headFullName").value_or(std::string());
}

bool TherionFeedLow() {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  return holder && holder->NimblyTherionFeedLow();
}

void BindBoss(plat::SceneObject* cell, const std::optional<std::string>& bossID) {
  if (!cell) return;
  // No id and an empty id are treated alike.
  if (!bossID || bossID->empty()) {
    cell->SetActive(false);
    return;
  }
  cell->SetActive(true);
  const int32_t quality = BossQuality(*bossID);
  const std::string head = BossHead(*bossID);
  // Frame and icon switch atlas together. The frame name still follows the boss's quality, so only
  // the atlas changes, and the return keeps the normal binding below from overwriting it.
  if (TherionFeedLow()) {
    NimblyAtlasHelper::NimblyBindSprite(FrameOf(cell), "atlas_headGray", NimblyStarHelper::NimblyGetHeadFrameName(quality),
                                        false);
    NimblyAtlasHelper::NimblyBindSprite(IconOf(cell), "atlas_headGray", head, false);
    return;
  }
  NimblyStarHelper::NimblyBindHeadFrame(FrameOf(cell), quality, false);
  NimblyAtlasHelper::NimblyBindSprite(IconOf(cell), "atlas_head", head, false);
}

// Only sets a flag on the existing view; with no view there is nothing to mark.
void RecalTooltipDepth() {
  if (WiseskillDesView* view = WiseskillDesView::instance()) view->RecalDepth = true;
}

}  // namespace wise_skill_display

using namespace wise_skill_display;

void WiseSkillDisplayNimblyUIManager::NimblyInitOther() {
  UIManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  // With six entries in "objects2", indices 0 to 2 become the player's cells and 3 to 5 the
  // opponent's.
  _wiseSkillItems = ListRange(o, "objects2", 0, 3);
  _enemySkillItems = ListRange(o, "objects2", 3, 6);
  Cells bosses = ListRange(o, "objects3", 0, 2);
  // Each reference needs its own entry: with a single boss cell enemyBossItem is null, and
  // BindBoss then returns without doing anything.
  bossItem = bosses.empty() ? nullptr : bosses[0].get();
  enemyBossItem = bosses.size() < 2 ? nullptr : bosses[1].get();
}

void WiseSkillDisplayNimblyUIManager::NimblyDeActive() {
  UIManager::NimblyDeActive();
  RecalTooltipDepth();
}

void WiseSkillDisplayNimblyUIManager::NimblyInitWiseSkillInfo(const std::vector<std::string>* myWiseSkillIds,
                                                              const std::vector<std::string>* enemyWiseSkillIds,
                                                              plat::Vec3 tipsOffset) {
  BindIds(_wiseSkillItems, myWiseSkillIds, tipsOffset);
  // Without opponent cells the call would still ask for the wise-skill reply whenever ids are
  // given, only to fill nothing.
  if (!_enemySkillItems.empty()) BindIds(_enemySkillItems, enemyWiseSkillIds, tipsOffset);
}

void WiseSkillDisplayNimblyUIManager::NimblyInitWiseSkillData(const Datas* myWiseSkillDatas,
                                                              const Datas* enemyWiseSkillDatas, plat::Vec3 tipsOffset) {
  BindDatas(_wiseSkillItems, myWiseSkillDatas, tipsOffset, false);
  if (!_enemySkillItems.empty()) BindDatas(_enemySkillItems, enemyWiseSkillDatas, tipsOffset, false);
}

void WiseSkillDisplayNimblyUIManager::InitBossItemInfo(const std::optional<std::string>& bossID,
                                                       const std::optional<std::string>& enemyBossID) {
  BindBossItemSprite(bossID);
  BindeEnemyBossItemSprite(enemyBossID);
}

void WiseSkillDisplayNimblyUIManager::BindBossItemSprite(const std::optional<std::string>& bossID) {
  BindBoss(bossItem.get(), bossID);
}

void WiseSkillDisplayNimblyUIManager::BindeEnemyBossItemSprite(const std::optional<std::string>& bossID) {
  BindBoss(enemyBossItem.get(), bossID);
}
