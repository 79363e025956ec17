#include "MeleeContent.h"

#include <optional>
#include <utility>

#include "GameServer.h"
#include "records/AllRecords.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

NimblyMeleePVPEquipInfo Snapshot(int32_t rise, int32_t copies) {
  NimblyMeleePVPEquipInfo r;
  for (int32_t i = 0; i < copies; ++i) {
    auto g = std::make_shared<NimblyWuJiang>();
    g->name = "wujiang_sample_" + std::to_string(i);
    g->county = i % 4;
    g->detail->level = 30 + i;
    g->detail->fight = MeleeContent::kCopyFight + 100 * i + rise;
    for (int32_t k = 0; k < 2; ++k) {
      auto soul = std::make_shared<FightSoulItem>();
      soul->id = 100 + i * 10 + k;
      soul->type = k + 1;
      soul->level = 3;
      r.soulItems.push_back(soul);
    }
    // The first four copies ride their horse; the others' horses are free.
    auto horse = std::make_shared<NimblyHorseBase>();
    horse->horseId = 200 + i;
    horse->horseName = "horse_" + std::to_string(i % 6);
    horse->level = 5;
    horse->star = 1 + i % 3;
    if (i < 4) {
      horse->owner = g->name;
      g->horse->id = horse->horseId;
      g->horse->horseName = horse->horseName;
      g->horse->level = horse->level;
      g->horse->life = 100 + i;
    }
    r.horses.push_back(horse);
    r.wuJiangs.push_back(g);
  }
  return r;
}

std::shared_ptr<NimblyWuJiang> CopyNamed(const NimblyMeleePVPEquipInfo& s, const std::string& name) {
  for (const auto& g : s.wuJiangs)
    if (g->name == name) return g;
  return nullptr;
}

// A horse command on a fresh snapshot: the general's horse off (its horse free), then, for a horse
// id, that horse on (a rider it had loses it and comes back as the other general).
Answer HorseChange(const std::string& wuJiang, std::optional<int32_t> horseId, bool refused, int32_t copies) {
  NimblyMeleePVPRefreshWuJiangResp r;
  if (refused) return Answer::Ok(r);
  NimblyMeleePVPEquipInfo s = Snapshot(0, copies);
  auto g = CopyNamed(s, wuJiang);
  if (!g) return Answer::Ok(r);
  for (auto& h : s.horses)
    if (h->owner == wuJiang) h->owner.clear();
  g->horse = std::make_shared<NimblyHorseDetailPB>();
  if (horseId) {
    for (auto& h : s.horses) {
      if (h->horseId != *horseId) continue;
      if (!h->owner.empty()) {
        if (auto other = CopyNamed(s, h->owner)) {
          other->horse = std::make_shared<NimblyHorseDetailPB>();
          r.anotherWuJiang = other;
        }
      }
      h->owner = wuJiang;
      g->horse->id = h->horseId;
      g->horse->horseName = h->horseName;
      g->horse->level = h->level;
      g->horse->star = h->star;
    }
  }
  r.success = true;
  r.wuJiang = g;
  r.horses = s.horses;
  r.soulItems = s.soulItems;
  return Answer::Ok(r);
}

}  // namespace

int32_t MeleeContent::Arena::equipRefusal() const {
  std::lock_guard<std::mutex> lock(mu_);
  return equipRefusal_;
}
void MeleeContent::Arena::SetEquipRefusal(int32_t code) {
  std::lock_guard<std::mutex> lock(mu_);
  equipRefusal_ = code;
}
int32_t MeleeContent::Arena::copies() const {
  std::lock_guard<std::mutex> lock(mu_);
  return copies_;
}
void MeleeContent::Arena::SetCopies(int32_t n) {
  std::lock_guard<std::mutex> lock(mu_);
  copies_ = n;
}
std::vector<std::vector<std::string>> MeleeContent::Arena::autoEquips() const {
  std::lock_guard<std::mutex> lock(mu_);
  return autoEquips_;
}
void MeleeContent::Arena::AddAutoEquip(std::vector<std::string> names) {
  std::lock_guard<std::mutex> lock(mu_);
  autoEquips_.push_back(std::move(names));
}

std::vector<std::string> MeleeContent::Arena::declarations() const {
  std::lock_guard<std::mutex> lock(mu_);
  return declarations_;
}
void MeleeContent::Arena::AddDeclaration(std::string text) {
  std::lock_guard<std::mutex> lock(mu_);
  declarations_.push_back(std::move(text));
}
bool MeleeContent::Arena::maskDeclaration() const {
  std::lock_guard<std::mutex> lock(mu_);
  return maskDeclaration_;
}
void MeleeContent::Arena::SetMaskDeclaration(bool on) {
  std::lock_guard<std::mutex> lock(mu_);
  maskDeclaration_ = on;
}

std::vector<std::string> MeleeContent::Arena::horseCommands() const {
  std::lock_guard<std::mutex> lock(mu_);
  return horseCommands_;
}
void MeleeContent::Arena::AddHorseCommand(std::string command) {
  std::lock_guard<std::mutex> lock(mu_);
  horseCommands_.push_back(std::move(command));
}
bool MeleeContent::Arena::horseRefused() const {
  std::lock_guard<std::mutex> lock(mu_);
  return horseRefused_;
}
void MeleeContent::Arena::SetHorseRefused(bool on) {
  std::lock_guard<std::mutex> lock(mu_);
  horseRefused_ = on;
}

void MeleeContent::Register(GameServer& s, std::shared_ptr<Arena> arena) {
  if (!arena) arena = std::make_shared<Arena>();
  s.Handle("InitMeleePVPEquip", [arena](const Command&) {
    if (const int32_t code = arena->equipRefusal()) return Answer::Code(code);
    return Answer::Ok(Snapshot(0, arena->copies()));
  });
  s.Handle("MeleePVPAutoEquip", [arena](const Command& cmd) {
    auto req = cmd.Decode<NimblyMeleePVPAutoEquipReq>();
    if (!req) return Answer::Code(908);
    arena->AddAutoEquip(req->wuJiangs);
    return Answer::Ok(Snapshot(kAutoEquipRise, arena->copies()));
  });
  for (const char* command : {"MeleePVPEquipHorse", "MeleePVPChangeHorse"})
    s.Handle(command, [arena, command](const Command& cmd) {
      auto req = cmd.Decode<NimblyEquipHorseReq>();
      if (!req) return Answer::Code(908);
      arena->AddHorseCommand(command);
      return HorseChange(req->wuJiang, req->horseId, arena->horseRefused(), arena->copies());
    });
  s.Handle("MeleePVPUnloadHorse", [arena](const Command& cmd) {
    auto req = cmd.Decode<NimblyUnloadHorseReq>();
    if (!req) return Answer::Code(908);
    arena->AddHorseCommand("MeleePVPUnloadHorse");
    return HorseChange(req->wuJiang, std::nullopt, arena->horseRefused(), arena->copies());
  });
  s.Handle("MeleePVPDeclaration", [arena](const Command& cmd) {
    auto req = cmd.Decode<NimblyMeleePVPDeclarationReq>();
    if (!req) return Answer::Code(908);
    arena->AddDeclaration(req->declaration);
    NimblyMeleePVPDeclarationResp r;
    r.declaration = arena->maskDeclaration() ? std::string("****") : req->declaration;
    return Answer::Ok(r);
  });
}

}  // namespace sample
