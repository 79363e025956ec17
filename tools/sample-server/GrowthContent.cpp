#include "GrowthContent.h"

#include <utility>

#include "GameServer.h"
#include "MainSyncContent.h"
#include "records/AllRecords.h"

namespace sample {

namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

// A reply of one of the three growth commands: the status, and with 0 the general's record and
// summary as they are now.
Answer Breakup(int32_t status, const std::shared_ptr<NimblyWuJiang>& record = nullptr,
               const std::shared_ptr<WuJiangBase>& summary = nullptr) {
  NimblyWuJiangBreakupResp r;
  r.breakupStatus = status;
  if (status == 0 && record) r.detail = plat::proto::Clone(*record);
  if (status == 0 && summary) {
    r.wuJiangBase = plat::proto::Clone(*summary);
    r.wuJiangBase->CopyFrom(*record);
  }
  return Answer::Ok(r);
}

std::shared_ptr<NimblyAwakeItemMat> Slot(int32_t id) {
  auto s = std::make_shared<NimblyAwakeItemMat>();
  s->id = id;
  s->addVal = GrowthContent::kSlotValues[id];
  return s;
}

void FreshSlots(NimblyWuJiangAwakeInfo& info) {
  info.curAwakeItems.clear();
  for (int32_t id = 0; id < GrowthContent::kAwakeSlots; ++id) info.curAwakeItems.push_back(Slot(id));
}

// The total an activated slot adds to.
float* TotalOf(NimblyWujiangAwakeAttribute& t, int32_t id) {
  float* fields[] = {&t.life, &t.hurt, &t.normalDefense, &t.magicDefense, &t.hitRate, &t.dodge, &t.crit, &t.defCrit};
  return id >= 0 && id < GrowthContent::kAwakeSlots ? fields[id] : nullptr;
}

template <class T>
std::shared_ptr<T> Ensure(std::shared_ptr<T>& p) {
  if (!p) p = std::make_shared<T>();
  return p;
}

}  // namespace

GrowthContent::GrowthContent() : state_(std::make_shared<State>()) {
  auto sync = BuildMainSync();
  for (const auto& g : sync->wuJiangDetails)
    if (g) state_->generals[g->name] = g;
  for (const auto& s : sync->wuJiangs)
    if (s && state_->generals.count(s->name)) state_->summaries[s->name] = s;
  if (const auto& sys = sync->sysInfo) {
    state_->destinyMaxLevel = sys->destinyMaxLevel;
    for (const auto& d : sys->destinyItems)
      if (d) state_->destinies[d->id] = d;
  }
}

void GrowthContent::PutGeneral(const NimblyWuJiang& record, const WuJiangBase& summary) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->generals[record.name] = plat::proto::Clone(record);
  state_->summaries[record.name] = plat::proto::Clone(summary);
}

void GrowthContent::PutDestiny(const NimblyDestiny& destiny) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->destinies[destiny.id] = plat::proto::Clone(destiny);
}

void GrowthContent::SetDestinyMaxLevel(int32_t level) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->destinyMaxLevel = level;
}

void GrowthContent::Refuse(const std::string& command, int32_t status) {
  std::lock_guard<std::mutex> lock(state_->mu);
  if (status == 0) state_->refusals.erase(command);
  else state_->refusals[command] = status;
}

std::shared_ptr<NimblyWuJiang> GrowthContent::General(const std::string& name) const {
  std::lock_guard<std::mutex> lock(state_->mu);
  auto it = state_->generals.find(name);
  return it != state_->generals.end() ? plat::proto::Clone(*it->second) : nullptr;
}

std::shared_ptr<NimblyDestiny> GrowthContent::Destiny(int32_t id) const {
  std::lock_guard<std::mutex> lock(state_->mu);
  auto it = state_->destinies.find(id);
  return it != state_->destinies.end() ? plat::proto::Clone(*it->second) : nullptr;
}

void GrowthContent::Register(GameServer& server) {
  std::shared_ptr<State> st = state_;
  // Runs a command of one general under the lock: the refusal set for the command, an unknown
  // general, or what `change` answers.
  auto general = [st](const std::string& command, auto change) {
    return [st, command, change](const Command& cmd) {
      auto req = cmd.Decode<NimblyWuJiangBreakupReq>();
      if (!req) return Answer::Code(908);
      std::lock_guard<std::mutex> lock(st->mu);
      if (auto r = st->refusals.find(command); r != st->refusals.end()) return Breakup(r->second);
      auto g = st->generals.find(req->name);
      auto s = st->summaries.find(req->name);
      if (g == st->generals.end() || s == st->summaries.end()) return Breakup(3);
      NimblyWuJiang& record = *g->second;
      WuJiangBase& summary = *s->second;
      const int32_t status = change(record, summary);
      return Breakup(status, g->second, s->second);
    };
  };

  server.Handle("WuJiangBreakup", general("WuJiangBreakup", [](NimblyWuJiang& g, WuJiangBase& s) {
    if (s.soulCount < g.nextStarupSoul) return 1;
    s.soulCount -= g.nextStarupSoul;
    auto now = Ensure(g.detail);
    auto next = Ensure(g.nextStarAttr);
    // The next star's attributes become the current ones; the next star is one further.
    if (next->star == now->star + 1) *now = *next;
    else now->star += 1;
    *next = *now;
    next->star += 1;
    next->life += 500;
    next->hurt += 50;
    next->normalDefense += 20;
    next->magicDefense += 20;
    g.nextStarupSoul += 10;
    return 0;
  }));
  server.Handle("WuJiangAwakeup", general("WuJiangAwakeup", [](NimblyWuJiang& g, WuJiangBase&) {
    auto info = Ensure(g.wujiangAwakeInfo);
    if (!g.detail || g.detail->star < kAwakeStar) return 2;
    if (info->curAwakeItems.empty()) {
      info->level = 1;
      info->Maxlevel = kAwakeMaxLevel;
      auto need = Ensure(info->needMat);
      need->name = "soul_" + g.name;
      need->needCount = kActivationSouls;
      FreshSlots(*info);
      return 0;
    }
    for (const auto& slot : info->curAwakeItems)
      if (slot && !slot->isActive) return 2;
    if (info->level >= info->Maxlevel) return 2;
    info->level += 1;
    if (info->level < info->Maxlevel) FreshSlots(*info);
    return 0;
  }));
  server.Handle("wuJiangActive", general("wuJiangActive", [](NimblyWuJiang& g, WuJiangBase& s) {
    auto info = Ensure(g.wujiangAwakeInfo);
    std::shared_ptr<NimblyAwakeItemMat> next;
    for (const auto& slot : info->curAwakeItems)
      if (slot && !slot->isActive) {
        next = slot;
        break;
      }
    if (!next) return 2;
    const int32_t need = info->needMat ? info->needMat->needCount : 0;
    if (s.soulCount < need) return 1;
    s.soulCount -= need;
    next->isActive = true;
    if (float* total = TotalOf(*Ensure(g.wuJiangAwakeTotalAttribute), next->id)) *total += next->addVal;
    return 0;
  }));
  server.Handle("addwujiangDestiny", [st](const Command& cmd) {
    auto req = cmd.Decode<NimblyDestinyUpReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(st->mu);
    NimblyDestinyUpResp r;
    auto it = st->destinies.find(req->id);
    if (auto refusal = st->refusals.find("addwujiangDestiny"); refusal != st->refusals.end()) {
      r.status = refusal->second;
    } else if (it == st->destinies.end()) {
      r.status = 1;
    } else {
      NimblyDestiny& d = *it->second;
      auto current = Ensure(d.currentdestinyLv);
      if (current->lv >= st->destinyMaxLevel) {
        r.status = 2;
      } else {
        const auto next = d.nextdestinyLv ? plat::proto::Clone(*d.nextdestinyLv) : nullptr;
        if (next) {
          d.currentdestinyLv = next;
        } else {
          current->lv += 1;
        }
        if (d.currentdestinyLv->lv < st->destinyMaxLevel) {
          auto after = plat::proto::Clone(*d.currentdestinyLv);
          after->lv += 1;
          after->fight += 10;
          d.nextdestinyLv = after;
        } else {
          d.nextdestinyLv = nullptr;
        }
      }
    }
    if (it != st->destinies.end()) r.destiny = plat::proto::Clone(*it->second);
    return Answer::Ok(r);
  });
}

}  // namespace sample
