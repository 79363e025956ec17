/*
 * Remembers tutorial progress per account, then per guide index, and merges it into what a client
 * asks about. "GuideStepFinished" stores the guides a client reports and "CheckGuide" lays the
 * stored flags over the guides asked. Stored guides and those handed out are separate copies, and
 * progress_ is touched only under mu_.
 */
#include "TutorialContent.h"

#include <algorithm>

#include "GameServer.h"
#include "records/Bag.h"

namespace sample {

namespace {

// Null steps are dropped, so stored guides hold none and the step search in "CheckGuide" can
// dereference freely. Only index, finished and steps are copied; the unlock fields are filled in
// by "CheckGuide".
std::shared_ptr<GuidePB> CopyOf(const GuidePB& g) {
  auto out = std::make_shared<GuidePB>();
  out->index = g.index;
  out->finished = g.finished;
  for (const auto& s : g.steps) {
    if (!s) continue;
    auto step = std::make_shared<GuideItemPB>();
    step->step = s->step;
    step->finished = s->finished;
    out->steps.push_back(std::move(step));
  }
  return out;
}

}  // namespace

// A session without an account gets a key of its own, so such sessions do not share progress under
// an empty name.
std::string TutorialContent::KeyOf(const GameServer& server, const std::string& session) {
  std::string account = server.AccountOf(session);
  return account.empty() ? "session " + session : account;
}

void TutorialContent::Register(GameServer& server) {
  auto accountOf = [&server](const GameServer::Command& cmd) { return KeyOf(server, cmd.session); };
  server.Handle("CheckGuide", [this, accountOf](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyGuideListPB>();
    if (!req) return GameServer::Answer::Code(908);
    const std::string account = accountOf(cmd);
    NimblyGuideListPB reply;
    std::lock_guard<std::mutex> g(mu_);
    const auto& stored = progress_[account];
    for (const auto& asked : req->guides) {
      if (!asked) continue;
      auto out = CopyOf(*asked);
      // Guide 1 is open from level 0; guide 3 opens at three times kLevelPerGuide.
      out->unlockLevel = out->index == 1 ? 0 : kLevelPerGuide * out->index;
      out->unlockLevelId = 0;
      if (auto it = stored.find(out->index); it != stored.end()) {
        out->finished = it->second->finished;
        for (auto& step : out->steps) {
          const auto& kept = it->second->steps;
          auto s = std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return k->step == step->step; });
          // A step with no stored counterpart keeps the flag the client sent.
          if (s != kept.end()) step->finished = (*s)->finished;
        }
      }
      reply.guides.push_back(std::move(out));
    }
    return GameServer::Answer::Ok(reply);
  });
  server.Handle("GuideStepFinished", [this, accountOf](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyGuideListPB>();
    if (!req) return GameServer::Answer::Code(908);
    const std::string account = accountOf(cmd);
    bool justFinished = false;
    {
      std::lock_guard<std::mutex> g(mu_);
      auto& stored = progress_[account];
      for (const auto& guide : req->guides) {
        if (!guide) continue;
        auto it = stored.find(guide->index);
        // Must be read before the guide is overwritten below, or a newly finished guide would look
        // finished already and earn nothing.
        const bool was = it != stored.end() && it->second->finished;
        justFinished = justFinished || (guide->finished && !was);
        stored[guide->index] = CopyOf(*guide);
      }
    }
    NimblyGuideStepFinishResp reply;
    // One item per request, even when several guides finish in it.
    if (justFinished) {
      auto item = std::make_shared<NimblyPackageItemInfo>();
      item->itemId = kRewardItem;
      item->count = 1;
      reply.packageItems.push_back(std::move(item));
    }
    return GameServer::Answer::Ok(reply);
  });
}

NimblyGuideListPB TutorialContent::Progress(const std::string& key) const {
  NimblyGuideListPB out;
  std::lock_guard<std::mutex> g(mu_);
  // Uses find, so asking about an unknown key gives an empty list and adds no entry.
  if (auto it = progress_.find(key); it != progress_.end())
    for (const auto& [index, guide] : it->second) out.guides.push_back(CopyOf(*guide));
  return out;
}

// Forgets finished guides too, so reporting one again earns the reward again.
void TutorialContent::Clear() {
  std::lock_guard<std::mutex> g(mu_);
  progress_.clear();
}

}  // namespace sample
