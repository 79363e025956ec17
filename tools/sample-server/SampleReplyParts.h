#pragma once
// The parts the plain sample replies are built of: the sample player, a bag item, a general's
// summary and full record, a prestige record, and the handlers of a request record or of none.
#include <cstdint>
#include <memory>
#include <string>

#include "GameServer.h"
#include "records/AllRecords.h"

namespace sample::parts {

inline std::shared_ptr<NimblyPlayerInfo> Player() {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->playerId = "sample-player";
  p->nickName = "Sample";
  p->Level = 30;
  p->gold = 5000;
  p->silver = 120000;
  return p;
}

inline std::shared_ptr<NimblyPackageItemInfo> Item(const std::string& id, int32_t count) {
  auto i = std::make_shared<NimblyPackageItemInfo>();
  i->itemId = id;
  i->count = count;
  i->price = 10;
  return i;
}


inline std::shared_ptr<WuJiangBase> Summary(const std::string& name, int32_t level) {
  auto g = std::make_shared<WuJiangBase>();
  g->name = name;
  g->level = level;
  g->isWuJiang = true;
  return g;
}

// The full record of a general; currentExp tells the replies apart.
inline std::shared_ptr<NimblyWuJiang> Detail(const std::string& name, int32_t currentExp) {
  auto g = std::make_shared<NimblyWuJiang>();
  g->name = name;
  g->currentExp = currentExp;
  return g;
}

inline std::shared_ptr<PrestigeInfo> Prestige(int32_t prestige) {
  auto p = std::make_shared<PrestigeInfo>();
  p->prestige = prestige;
  p->crit = 10 * prestige;
  p->defCrit = 5 * prestige;
  return p;
}


template <class TReq, class Fn>
GameServer::Handler From(Fn fn) {
  return [fn](const GameServer::Command& cmd) {
    auto req = cmd.Decode<TReq>();
    return req ? GameServer::Answer::Ok(*fn(*req)) : GameServer::Answer::Code(908);
  };
}

template <class Fn>
GameServer::Handler Always(Fn fn) {
  return [fn](const GameServer::Command&) { return GameServer::Answer::Ok(*fn()); };
}


}  // namespace sample::parts
