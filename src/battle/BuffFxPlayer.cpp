/*
 * Shows the effects of a unit's active buffs, one at a time for each body position, and lets them
 * take turns when several share a position. The table is read into shared samples, and each player
 * clones them so that its active flags and counts are its own. Play and Stop turn a buff id into a
 * list and an entry through the shared index. DoPlay starts an effect and hands it HaltTest as its
 * stop condition, and HaltTest in turn starts the next active entry through DoPlay. Each start
 * takes a new routine id, by which an older effect sees that it has been replaced.
 */
#include "battle/BuffFxPlayer.h"

#include <limits>

#include "battle/BattleTime.h"
#include "battle/Soldier.h"
#include "core/DataUtils.h"
#include "core/FXManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "resources/ResTableContainer.h"

namespace {

float Now() { return battle_time::Game(); }

}  // namespace

// ---- the lists read from the table ----

void BuffFxPlayer::Samples::AfterCreate() {
  RotationHead = plat::Quat::Euler(270, 90, 0);
  auto table = ResTableContainer::GetTable(ResTableContainer::buff_res);
  // Goes from the highest id down, which fixes the order in which the buffs of one position take
  // turns. Rows that are missing, too short or without a valid position are skipped.
  for (int32_t id = BUFF_CNT - 1; id >= 0; --id) {
    std::optional<std::vector<std::string>> row = table ? table->GetRowAll(std::to_string(id)) : std::nullopt;
    if (!row || row->size() < 2) continue;
    const int32_t posId = LocalUtils::Utils::TryParse((*row)[1], int32_t{-1});
    if (posId < 0 || posId >= POS_CNT) continue;
    PlayList& list = sampleList[static_cast<size_t>(posId)];
    list.items.push_back(std::make_shared<PlayRec>(PlayRec{posId, (*row)[0], false}));
    // The index stays valid for every player because Clone keeps the order of the entries.
    indexDict[static_cast<size_t>(id)] = BuffIndex{posId, static_cast<int32_t>(list.items.size()) - 1};
  }
}

// ---- PlayList ----

std::shared_ptr<BuffFxPlayer::PlayList> BuffFxPlayer::PlayList::Clone(const PlayList& sample) {
  auto list = std::make_shared<PlayList>();
  for (const auto& rec : sample.items) list->items.push_back(std::make_shared<PlayRec>(PlayRec::Clone(*rec)));
  return list;
}

void BuffFxPlayer::PlayList::StopAll() {
  for (auto& rec : items) rec->isActive = false;
  activeCnt = 0;
  playing = nullptr;
  // A running effect still holds its old id, so its next HaltTest no longer matches and it ends
  // without starting another.
  routineId = -1;
}

float BuffFxPlayer::PlayList::TimeSlice() const {
  // A lone effect runs without limit; from two on, each gets TOTAL_SEC before the next takes over.
  return activeCnt < 2 ? std::numeric_limits<float>::max() : TOTAL_SEC;
}

// ---- the player ----

BuffFxPlayer::BuffFxPlayer(Soldier* o) : owner(o), alive_(std::make_shared<char>(0)) {
  const Samples& s = *Samples::instance();
  for (size_t i = 0; i < playList.size(); ++i) playList[i] = PlayList::Clone(s.sampleList[i]);
}

void BuffFxPlayer::Play(int32_t buffId) {
  if (buffId < 0 || buffId >= BUFF_CNT) return;
  const BuffIndex& at = Samples::instance()->indexDict[static_cast<size_t>(buffId)];
  if (at.posId < 0) return;
  DoPlay(playList[static_cast<size_t>(at.posId)], at.listId);
}

void BuffFxPlayer::Stop(int32_t buffId) {
  if (buffId < 0 || buffId >= BUFF_CNT) return;
  const BuffIndex& at = Samples::instance()->indexDict[static_cast<size_t>(buffId)];
  if (at.posId < 0) return;
  const std::shared_ptr<PlayList>& list = playList[static_cast<size_t>(at.posId)];
  const std::shared_ptr<PlayRec>& rec = list->items[static_cast<size_t>(at.listId)];
  // The count drops only for an active entry, so it stays equal to the number of active flags.
  if (!rec->isActive) return;
  rec->isActive = false;
  --list->activeCnt;
  // Lets the same buff be played again, as DoPlay ignores the entry that is playing. The effect
  // itself ends at its next HaltTest, which passes the place on.
  if (list->playing == rec) list->playing = nullptr;
}

void BuffFxPlayer::StopAll() {
  for (auto& list : playList) list->StopAll();
}

void BuffFxPlayer::GetPivot(int32_t posId, plat::SceneObject*& p1, plat::SceneObject*& p2) const {
  p1 = p2 = nullptr;
  const Soldier* o = owner.get();
  if (!o) return;
  switch (posId) {
    case POS_HEAD: p1 = o->Top(); break;
    case POS_CHEST: p1 = o->Chest(); break;
    case POS_FOOT: p1 = o->Foot(); break;
    case POS_DOUBLE_HAND:
      p1 = o->LeftHand();
      p2 = o->RightHand();
      break;
    default: break;
  }
}

plat::Vec3 BuffFxPlayer::GetLocalPos(int32_t posId) {
  return posId == POS_HEAD ? plat::Vec3{-0.5f, -0.2f, 0} : plat::Vec3{0, 0, 0};
}

plat::Quat BuffFxPlayer::GetLocalRotation(int32_t posId) {
  return posId == POS_HEAD || posId == POS_CHEST ? Samples::instance()->RotationHead : plat::Quat::Identity();
}

void BuffFxPlayer::DoPlay(const std::shared_ptr<PlayList>& list, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(list->items.size())) return;
  const std::shared_ptr<PlayRec> rec = list->items[static_cast<size_t>(index)];
  // Repeating the buff on show neither restarts the effect nor renews its time slice.
  if (list->playing == rec) return;
  // When HaltTest moves on to an entry that is already active, the count must not rise again.
  if (!rec->isActive) {
    rec->isActive = true;
    ++list->activeCnt;
  }
  list->playing = rec;
  const int32_t routineId = ++Samples::instance()->_id;
  list->routineId = routineId;
  list->startTime = Now();
  FXManager* fx = FXManager::instance();
  if (!fx) return;
  plat::SceneObject *p1 = nullptr, *p2 = nullptr;
  GetPivot(rec->posId, p1, p2);
  if (!p1) return;
  const std::weak_ptr<char> alive = alive_;
  // The token is tested before this object is touched: it expires with the player, while the
  // effect may outlive it. List and entry are held by the effect itself.
  auto halt = [this, alive, list, rec, routineId] { return alive.expired() || HaltTest(list, rec, routineId); };
  plat::SceneObject* first =
      fx->PlayLocal(rec->fxFullName, p1, GetLocalPos(rec->posId), GetLocalRotation(rec->posId), nullptr, halt, nullptr);
  if (p2 && first) {
    const plat::LiveRef<plat::SceneObject> firstRef(first);
    // The second hand follows the first instead of running HaltTest, so that the change to the
    // next buff is made once and both hands end together.
    fx->PlayLocal(rec->fxFullName, p2, GetLocalPos(rec->posId), GetLocalRotation(rec->posId), nullptr,
                  [firstRef] { return !firstRef || firstRef->destroyPending(); }, nullptr);
  }
}

bool BuffFxPlayer::HaltTest(const std::shared_ptr<PlayList>& list, const std::shared_ptr<PlayRec>& rec,
                            int32_t routineId) {
  // A replaced effect must stop here, before the search below, or it would push the newer one
  // aside.
  if (list->routineId != routineId) return true;
  if (rec->isActive && Now() - list->startTime <= list->TimeSlice()) return false;
  if (list->activeCnt < 1) return true;
  const size_t n = list->items.size();
  size_t at = 0;
  while (at < n && list->items[at] != rec) ++at;
  // Starts after the entry that just ended and wraps around: with three entries and the ended one
  // at 1, the order is 2, 0, 1.
  for (size_t k = 1; k <= n; ++k) {
    const size_t i = (at + k) % n;
    if (list->items[i]->isActive) {
      DoPlay(list, static_cast<int32_t>(i));
      break;
    }
  }
  return true;
}
