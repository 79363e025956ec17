/*
 * Keeps an in-memory model of descendants, masters, apprentices and a marriage market, and answers
 * the game commands that read or change it. Builder helpers make the starting records, and
 * Register hangs handlers on the server that share one State behind one mutex. A session has to
 * send "initChildInfo" first: this creates the account's records and ties the session to the
 * account, and later handlers find their data through that tie. Handlers change the held records
 * in place and mostly answer with copies. Commands meant for the family alone go to the caller's
 * plain handlers for other accounts.
 */
#include "DescendantContent.h"

#include "MainSyncContent.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/proto/Record.h"
#include "records/AllRecords.h"
#include "records/DescendantKeys.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using D = DescendantContent;

// A positive time left marks a stage that runs on a timer, and only then is a total set. With left
// = kGrowingLeft, 3,723,000 ms, totalTime becomes 7,446,000 ms, so that stage reads as half done.
// With left = 0 both times are 0.
std::shared_ptr<StageInfo> Stage(int32_t stage, int32_t cur, int32_t max, int32_t texture, int64_t left = 0) {
  auto s = std::make_shared<StageInfo>();
  s->stage = stage;
  s->curValue = cur;
  s->maxValue = max;
  s->texture = texture;
  s->leaveTime = left;
  s->totalTime = left > 0 ? 2 * D::kGrowingLeft : 0;
  return s;
}

std::shared_ptr<Aptitude> Apt(int32_t l, int32_t f, int32_t i, int32_t p) {
  auto a = std::make_shared<Aptitude>();
  a->leader = l;
  a->force = f;
  a->IQ = i;
  a->political = p;
  return a;
}

// The defaults every family member and posting starts from: quality 2, quality value 20, aptitudes
// 30/40/20/10 and the owner "Sample". Callers overwrite what differs afterwards, so a changed
// default here shows up in every record that does not set the field itself.
std::shared_ptr<Descendant> Member(const char* id, const char* name, int32_t sex, std::shared_ptr<StageInfo> stage,
                                   const char* master = "") {
  auto d = std::make_shared<Descendant>();
  d->id = id;
  d->name = name;
  d->sex = sex;
  d->stageInfo = std::move(stage);
  d->qulity = 2;
  d->qulityValue = 20;
  d->aptitude = Apt(30, 40, 20, 10);
  d->monther = DescendantContent::kMother;
  d->master = master;
  d->ownerName = "Sample";
  return d;
}

// A partner in stage 4, always of sex 2. With known false the mother and the owner name are left
// as the new record has them, which gives the family one partner without that background.
std::shared_ptr<Partner> Spouse(const char* id, const char* name, int32_t value, bool known) {
  auto p = std::make_shared<Partner>();
  p->id = id;
  p->name = name;
  p->sex = 2;
  p->stageInfo = Stage(4, 0, 0, 1);
  p->qulity = 3;
  p->qulityValue = value;
  p->aptitude = Apt(11, 22, 33, 44);
  if (known) {
    p->monther = "liubei";
    p->ownerName = "Other player";
  }
  return p;
}

// The start of an account other than the family's. The marriage configuration is present but has
// no price entries, and the training counters stand at 5 of 5 without any books.
std::shared_ptr<InitDescendant> Plain() {
  auto r = std::make_shared<InitDescendant>();
  for (const char* id : {"d1", "d2"}) {
    auto d = std::make_shared<Descendant>();
    d->id = id;
    d->name = std::string("child ") + id;
    d->sex = 1;
    d->stageInfo = Stage(1, 0, 10, 1);  // training: the rows read their pictures at the stage
    r->descendants.push_back(d);
  }
  r->maxChildPosCount = 4;
  auto t = std::make_shared<TrainBookInfo>();
  t->trainCount = 5;
  t->maxTrainCount = 5;
  r->trainInfo = t;
  r->marriageGeneraldata = std::make_shared<MarriageGeneraldata>();
  return r;
}

// Everything the handlers share. Its methods take no lock themselves: the caller must already hold
// mutex, and since std::mutex is not recursive, locking again inside them would hang or worse.
struct State {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<InitDescendant>> accounts;
  std::map<std::string, std::string> sessions;  // session -> account
  std::map<std::string, std::shared_ptr<Mentor>> mentors;  // the family's masters by general
  std::shared_ptr<NimblyMainPBRespExt> sync;  // the sample main sync, for the masters' records
  std::vector<std::shared_ptr<Descendant>> market;  // other players' postings

  // True only after this session sent "initChildInfo" for kFamilyPlayer; a session that skipped it
  // counts as a stranger even if another session loaded the family.
  bool IsFamily(const std::string& session) {
    auto s = sessions.find(session);
    return s != sessions.end() && s->second == D::kFamilyPlayer;
  }

  // The held descendant of the session's account with that id, or null.
  std::shared_ptr<Descendant> Held(const std::string& session, const std::string& id) {
    auto s = sessions.find(session);
    // An unknown session and an account without records both end in accounts.end(), so one test
    // covers the two. The pointer returned below is the live record, so what a handler writes
    // through it stays for later commands.
    auto a = s == sessions.end() ? accounts.end() : accounts.find(s->second);
    if (a == accounts.end() || !a->second) return nullptr;
    for (const auto& d : a->second->descendants)
      if (d && d->id == id) return d;
    return nullptr;
  }
};

// A reply's copy of a held descendant (the held one stays the server's own).
std::shared_ptr<Descendant> CopyOf(const Descendant& d) {
  auto c = std::make_shared<Descendant>();
  c->CopyFrom(d);
  return c;
}

std::shared_ptr<AttributeItems> Bonus(const char* name, float value) {
  auto a = std::make_shared<AttributeItems>();
  a->name = name;
  a->value = value;
  return a;
}

// A copy of the record, for a reply (the held one stays the server's own).
template <class T>
std::shared_ptr<T> Copied(const std::shared_ptr<T>& held) {
  // Null in gives null out, so an optional part of a record can be passed without a test.
  if (!held) return nullptr;
  auto c = std::make_shared<T>();
  c->CopyFrom(*held);
  return c;
}

// A posting is a stage 3 descendant with full progress, 5 of 5, whose id doubles as its name. The
// quality value follows from the quality: quality 0 gives 10 and quality 3 gives 40. An empty
// accepted list is kept as it is.
std::shared_ptr<Descendant> Posting(const char* id, const char* owner, int32_t quality, int32_t sex,
                                    std::vector<int32_t> accepted, int64_t leftMs) {
  auto d = Member(id, id, sex, Stage(3, 5, 5, 1));
  d->ownerName = owner;
  d->qulity = quality;
  d->qulityValue = 10 * (quality + 1);
  d->searchingInfo = std::make_shared<SearchingInfo>();
  d->searchingInfo->isSearching = true;
  d->searchingInfo->searchQuality = std::move(accepted);
  d->searchingInfo->leaveShowTime = leftMs;
  return d;
}

// The order here is the order in which a search answers its matches. No entry is null, and the
// search and marriage handlers rely on that when they read d->id or d->qulity untested.
std::vector<std::shared_ptr<Descendant>> Market() {
  return {Posting(D::kCandidate1, "Player A", 1, 2, {1, 2}, 59 * 1000),
          Posting(D::kCandidate2, "Player B", 2, 2, {2}, 25LL * 3600 * 1000),
          Posting(D::kCandidate3, "Player C", 3, 1, {}, 3600 * 1000),
          Posting(D::kCandidate0, "Player [D]", 0, 2, {0, 1}, 600 * 1000),
          Posting(D::kSameOwner, "Sample", 2, 2, {2}, 600 * 1000)};
}

// Builds 12 base prices and 12 posting prices, three of each per quality. For quality 2 the base
// prices are 120, 50 and 220 for types 0, 1 and 2; the posting prices are 20, 40 and 60 whatever
// the quality.
std::shared_ptr<MarriageGeneraldata> Prices() {
  auto m = std::make_shared<MarriageGeneraldata>();
  m->searchFloat = 1;
  for (int32_t q = 0; q < 4; ++q) {
    // The elements must all deduce to the same pair type for the braced list to compile, so a
    // price of another integer type would need a cast.
    for (const auto& [type, gold] : {std::pair{0, 100 + 10 * q}, std::pair{1, 50}, std::pair{2, 200 + 10 * q}}) {
      auto i = std::make_shared<MarriageInfo>();
      i->marriageType = type;
      i->childType = q;
      i->count = gold;
      m->marriageInfoList.push_back(i);
    }
    for (int32_t t = 0; t < 3; ++t) {
      auto c = std::make_shared<PublishCost>();
      c->id = q;
      c->type = t;
      c->count = 20 * (t + 1);
      c->hideCost = 30;
      m->publishCostList.push_back(c);
    }
  }
  return m;
}

}  // namespace

std::shared_ptr<Mentor> DescendantContent::SampleMentor(const std::string& general) {
  if (general != kMaster && general != kMaster2) return nullptr;
  // A new family is built just to take the apprentices from. They are therefore separate objects
  // from the descendants an account holds, and a change to one side has to be repeated on the
  // other, as "MentoringDisciple" does.
  auto family = Family();
  auto member = [&](const char* id) -> std::shared_ptr<Descendant> {
    for (const auto& d : family->descendants)
      if (d && d->id == id) return d;
    return nullptr;
  };
  auto m = std::make_shared<Mentor>();
  if (general == kMaster2) {
    m->title = 1;
    m->mentorValue = 40;
    m->maxApprentice = 2;
    m->apprenticesIn = {member(kStage2)};
    m->attributes = {Bonus("attack", 3)};
    return m;
  }
  // Only kMaster gets this far. It starts with one purchase made, so under a cap of 2 just one
  // more slot can be bought, taking it from 3 to 4.
  m->title = 2;
  m->mentorValue = 150;
  m->buyCount = 1;
  m->maxApprentice = 3;
  m->apprenticesIn = {member(kTraining), member(kMarried1)};
  // The graduate is built here because Family() has no such member; it is known only through this
  // mentor record, and State::Held finds nothing for its id.
  auto graduated = Member(kGraduated, "Xiao Yun", 2, Stage(4, 0, 0, 1), kMaster);
  graduated->partner = Spouse("p-graduated", "Partner Three", 30, true);
  graduated->isLeaveMaster = true;
  m->apprenticesOut = {graduated};
  m->attributes = {Bonus("attack", 12.7f), Bonus("life", 300), Bonus("defence", 8)};
  m->partnerAdd = {Bonus("attack", 5), Bonus("life", 0)};
  return m;
}

// SampleMentor runs once per matching general, so a summary and a full record of the same general
// get separate mentor objects. Generals other than the two masters, and null entries, are left
// untouched.
void DescendantContent::AddMentors(NimblyMainPBRespExt& sync) {
  for (const auto& g : sync.wuJiangs)
    if (auto m = g ? SampleMentor(g->name) : nullptr) g->mentor = m;
  for (const auto& g : sync.wuJiangDetails)
    if (auto m = g ? SampleMentor(g->name) : nullptr) g->mentor = m;
}

std::shared_ptr<InitDescendant> DescendantContent::Family() {
  auto r = std::make_shared<InitDescendant>();
  // Both newborns have their quality value set back to 0, replacing the 20 that Member gives.
  auto growing = Member(kGrowing, "Xiao Yu", 1, Stage(0, 0, 0, 1, kGrowingLeft));
  growing->qulityValue = 0;
  auto newborn = Member(kNewborn, "", 2, Stage(0, 0, 0, 1, 5 * kGrowingLeft));
  newborn->qulityValue = 0;
  auto posted = Member(kPosted, "Xiao Feng", 1, Stage(3, 5, 5, 1), kMaster);
  posted->searchingInfo = std::make_shared<SearchingInfo>();
  posted->searchingInfo->isSearching = true;
  auto unposted = Member(kUnposted, "Xiao Lan", 2, Stage(3, 5, 5, 1), kMaster);
  unposted->searchingInfo = std::make_shared<SearchingInfo>();
  auto married1 = Member(kMarried1, "Xiao Shan", 1, Stage(4, 0, 0, 1), kMaster);
  married1->qulityValue = 30;
  married1->partner = Spouse(kPartner1, "Partner One", 25, true);
  auto married2 = Member(kMarried2, "Xiao He", 1, Stage(4, 0, 0, 1), kMaster);
  married2->qulityValue = 0;
  married2->partner = Spouse(kPartner2, "Partner Two", 40, false);
  r->descendants = {growing,
                    newborn,
                    Member(kWaiting, "Xiao Shi", 1, Stage(1, 0, 10, 2)),
                    Member(kTraining, "Xiao Mu", 1, Stage(1, 3, 10, 1), kMaster),
                    Member(kStage2, "Xiao Jin", 1, Stage(2, 10, 10, 1), kMaster),
                    posted,
                    unposted,
                    married1,
                    married2};
  r->maxChildPosCount = kFamilySlots;
  r->buyChildPosCount = kFamilyBought;
  auto t = std::make_shared<TrainBookInfo>();
  t->trainCount = kTrainCount;
  t->maxTrainCount = 5;
  // Adds one book to the training record t, so t must exist before the first call. A book without
  // a material cost keeps useMat unset instead of carrying a material with count 0.
  auto book = [&](const char* id, int32_t gold, int32_t silver, int32_t material, int32_t vip) {
    auto b = std::make_shared<TrainBook>();
    b->bookID = id;
    b->needGold = gold;
    b->needSilver = silver;
    b->unlockVipLevel = vip;
    if (material > 0) {
      b->useMat = std::make_shared<NimblyUseMaterial>();
      b->useMat->name = kBookMaterial;
      b->useMat->needCount = material;
    }
    t->trainBook.push_back(b);
  };
  book(kGoldBook, 50, 0, 0, 0);
  book(kSilverBook, 0, 1000, 0, 0);
  book(kMaterialBook, 0, 0, 2, 0);
  book(kVipBook, 10, 0, 0, 9);
  r->trainInfo = t;
  r->marriageGeneraldata = Prices();
  return r;
}

// The handlers capture state and fallback as shared pointers, so both live as long as a handler
// does. Each call makes a new State, so two servers registered this way share no accounts, masters
// or postings.
void DescendantContent::Register(GameServer& s, std::map<std::string, GameServer::Handler> plain) {
  auto state = std::make_shared<State>();
  auto fallback = std::make_shared<std::map<std::string, GameServer::Handler>>(std::move(plain));
  // Runs the caller's handler of that name, or answers code 908 when there is none or it is empty.
  // The handlers below call it with the state mutex still held, so a plain handler must not come
  // back into one of these commands.
  auto otherwise = [fallback](const char* command, const GameServer::Command& cmd) {
    auto it = fallback->find(command);
    return it != fallback->end() && it->second ? it->second(cmd) : Answer::Code(908);
  };
  // A new record with the same numbers each time. No handler takes gold or silver from it, so a
  // purchase shows 5000 gold before and after.
  auto player = [] {
    auto p = std::make_shared<NimblyPlayerInfo>();
    p->playerId = "sample-player";
    p->nickName = "Sample";
    p->Level = 30;
    p->gold = 5000;
    p->silver = 120000;
    return p;
  };
  s.Handle("TrainChild", [state, otherwise, player](const GameServer::Command& cmd) {
    auto req = cmd.Decode<TrainBookReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(state->mutex);
    auto held = state->Held(cmd.session, req->id);
    auto account = state->accounts.find(kFamilyPlayer);
    // The test of held comes first for a reason: a held descendant proves that the session is
    // known, so sessions[...] here can only read and never adds an empty entry.
    if (!held || state->sessions[cmd.session] != kFamilyPlayer || account == state->accounts.end() ||
        !account->second->trainInfo)
      return otherwise("TrainChild", cmd);
    TrainBookResp r;
    TrainBookInfo& counts = *account->second->trainInfo;
    if (counts.trainCount < 1 || !held->stageInfo) {
      r.status = kRefusedStatus;
      return Answer::Ok(r);
    }
    --counts.trainCount;
    StageInfo& st = *held->stageInfo;
    // Progress is capped at the maximum. For kTraining, 3 of 10 becomes 8, and the next training
    // gives 10 instead of 13 and moves it to stage 3 in the same step.
    st.curValue = std::min(st.curValue + 5, st.maxValue);
    if (st.curValue >= st.maxValue) st.stage = 3;
    if (!held->aptitude) held->aptitude = std::make_shared<Aptitude>();
    // Writes through pointers to the four fields, so the held aptitude itself grows; 30/40/20/10
    // becomes 33/43/23/13 after one training.
    for (int32_t* v : {&held->aptitude->leader, &held->aptitude->force, &held->aptitude->IQ, &held->aptitude->political})
      *v += 3;
    r.descendant = CopyOf(*held);
    r.descendantTrainInfo = std::make_shared<TrainBookInfo>();
    r.descendantTrainInfo->CopyFrom(counts);
    r.playerInfo = player();
    return Answer::Ok(r);
  });
  s.Handle("BuyTrainTimes", [state, otherwise, player](const GameServer::Command& cmd) {
    auto req = cmd.Decode<TrainBuyBookReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(state->mutex);
    auto session = state->sessions.find(cmd.session);
    auto account = session == state->sessions.end() ? state->accounts.end() : state->accounts.find(session->second);
    if (account == state->accounts.end() || account->first != kFamilyPlayer || !account->second->trainInfo)
      return otherwise("BuyTrainTimes", cmd);
    TrainBuyBookResp r;
    TrainBookInfo& counts = *account->second->trainInfo;
    // The purchase is all or nothing. With 3 already bought, 2 more are accepted and 3 more are
    // refused, not cut down to 2. Zero and negative numbers are refused as well, so the counters
    // cannot go down here.
    if (req->num < 1 || counts.buyTrainCount + req->num > 5) {
      r.status = kRefusedStatus;
    } else {
      counts.trainCount += req->num;
      counts.buyTrainCount += req->num;
    }
    r.descendantTrainInfo = std::make_shared<TrainBookInfo>();
    r.descendantTrainInfo->CopyFrom(counts);
    r.playerInfo = player();
    return Answer::Ok(r);
  });
  s.Handle("initChildInfo", [state](const GameServer::Command& cmd) {
    auto req = cmd.Decode<ServerAccept>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(state->mutex);
    // operator[] adds a null entry for a new account, which the next line fills under the same
    // lock, so other handlers never see it empty. An account that was loaded before keeps its
    // changes across logins.
    auto& held = state->accounts[req->accStr];
    if (!held) held = req->accStr == kFamilyPlayer ? Family() : Plain();
    // Masters and market are set up together at the family's first load. The test looks at mentors
    // because nothing removes entries from that map, whereas marriages shrink the market and could
    // empty it, and it must not be refilled then.
    if (req->accStr == kFamilyPlayer && state->mentors.empty()) {
      for (const char* g : {kMaster, kMaster2}) state->mentors[g] = SampleMentor(g);
      state->market = Market();
    }
    // Sending the command again with another account moves the session to that account; the
    // earlier account's records stay stored.
    state->sessions[cmd.session] = req->accStr;
    return Answer::Ok(*held);
  });
  s.Handle("setChildName", [state](const GameServer::Command& cmd) {
    auto req = cmd.Decode<SetNickNameReq>();
    if (!req) return Answer::Code(908);
    SetNickNameResp r;
    std::lock_guard<std::mutex> lock(state->mutex);
    auto held = state->Held(cmd.session, req->id);
    // The reply is made up from the request and nothing is stored, so a later command still does
    // not know this id.
    if (!held) {
      r.descendant = std::make_shared<Descendant>();
      r.descendant->id = req->id;
      r.descendant->sex = 1;
      r.descendant->name = req->name;
      return Answer::Ok(r);
    }
    // Only an exact match is refused. Any other text, an empty one included, becomes the name, and
    // the copy below shows whichever name is then in force.
    if (req->name == kReservedName) {
      r.status = kRefusedStatus;
    } else {
      held->name = req->name;
    }
    r.descendant = CopyOf(*held);
    return Answer::Ok(r);
  });
  s.Handle("ApprenticWujiang", [state](const GameServer::Command& cmd) {
    auto req = cmd.Decode<ApprenticWujiangReq>();
    if (!req) return Answer::Code(908);
    ApprenticWujiangResp r;
    r.wujiang = std::make_shared<WuJiangBase>();
    r.wujiang->name = req->name;
    r.wujiang->level = 10;
    std::lock_guard<std::mutex> lock(state->mutex);
    auto held = state->Held(cmd.session, req->id);
    if (!held) {
      r.descendant = std::make_shared<Descendant>();
      r.descendant->id = req->id;
      r.descendant->name = "child " + req->id;
      r.descendant->sex = 1;
      r.descendant->master = req->name;
      return Answer::Ok(r);
    }
    // The master is stored on the descendant for any general name, in any account. The mentor
    // record below is made for this reply alone; state->mentors, which the two master commands
    // work on, is not changed.
    held->master = req->name;
    r.descendant = CopyOf(*held);
    r.wujiang->mentor = std::make_shared<Mentor>();
    r.wujiang->mentor->maxApprentice = 3;
    r.wujiang->mentor->apprenticesIn.push_back(CopyOf(*held));
    return Answer::Ok(r);
  });
  s.Handle("BuyMentorPos", [state, otherwise, player](const GameServer::Command& cmd) {
    auto req = cmd.Decode<BuyApprenticePosCountReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(state->mutex);
    auto held = state->mentors.find(req->wujiangName);
    if (!state->IsFamily(cmd.session) || held == state->mentors.end()) return otherwise("BuyMentorPos", cmd);
    Mentor& m = *held->second;
    // The reply type is the one for buying child slots; here its two counts carry the master's
    // slots and purchases.
    BuyChildPosCountResp r;
    if (m.buyCount >= kMentorPurchaseCap) {
      r.status = kRefusedStatus;
    } else {
      ++m.maxApprentice;
      ++m.buyCount;
    }
    r.maxChildPosCount = m.maxApprentice;
    r.buyChildPosCount = m.buyCount;
    r.playerInfo = player();
    return Answer::Ok(r);
  });
  s.Handle("MentoringDisciple", [state, otherwise](const GameServer::Command& cmd) {
    auto req = cmd.Decode<GraduateReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(state->mutex);
    auto held = state->mentors.find(req->name);
    if (!state->IsFamily(cmd.session) || held == state->mentors.end()) return otherwise("MentoringDisciple", cmd);
    Mentor& m = *held->second;
    GraduateResp r;
    auto it = std::find_if(m.apprenticesIn.begin(), m.apprenticesIn.end(),
                           [&](const std::shared_ptr<Descendant>& d) { return d && d->id == req->id; });
    // The end test must stay first, as the second test dereferences the iterator.
    if (it == m.apprenticesIn.end() || !descendant::IsMarried(**it)) {
      r.status = kRefusedStatus;
      return Answer::Ok(r);
    }
    // Holds the apprentice before the erase, which invalidates the iterator and drops the list's
    // own reference.
    auto graduate = *it;
    m.apprenticesIn.erase(it);
    graduate->isLeaveMaster = true;
    m.apprenticesOut.push_back(graduate);
    // The account's descendant is a different object from the master's apprentice, so the flag is
    // set on both. A graduate that the account does not hold is skipped.
    if (auto child = state->Held(cmd.session, req->id)) child->isLeaveMaster = true;
    // The main sync is built on first need and then kept, so "GetMarriage" and this command read
    // the same generals.
    if (!state->sync) state->sync = BuildMainSync();
    for (const auto& g : state->sync->wuJiangs)
      if (g && g->name == req->name) r.master = Copied(g);
    for (const auto& g : state->sync->wuJiangDetails)
      if (g && g->name == req->name) r.wuJiang = Copied(g);
    if (!r.master) {
      r.master = std::make_shared<WuJiangBase>();
      r.master->name = req->name;
    }
    // The mentor goes onto the reply's copies, so the kept sync stays without mentor records.
    r.master->mentor = Copied(held->second);
    if (r.wuJiang) r.wuJiang->mentor = Copied(held->second);
    return Answer::Ok(r);
  });
  // With a list it matches by quality, with a null list by id. It takes no lock, so the caller
  // must hold the mutex. An empty list matches nothing, and no match still gives an ordinary reply
  // with no postings.
  auto search = [state](const std::vector<int32_t>* qualities, const std::string& id) {
    SearchPartnerResp r;
    for (const auto& d : state->market)
      if (qualities ? std::find(qualities->begin(), qualities->end(), d->qulity) != qualities->end() : d->id == id)
        r.descendant.push_back(CopyOf(*d));
    return Answer::Ok(r);
  };
  s.Handle("SearchMarriageObject", [state, otherwise, search](const GameServer::Command& cmd) {
    auto req = cmd.Decode<SearchPartnerReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(state->mutex);
    if (!state->IsFamily(cmd.session)) return otherwise("SearchMarriageObject", cmd);
    return search(&req->searchID, std::string());
  });
  s.Handle("SearchSpecificObject", [state, otherwise, search](const GameServer::Command& cmd) {
    auto req = cmd.Decode<SearchPartnerReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(state->mutex);
    if (!state->IsFamily(cmd.session)) return otherwise("SearchSpecificObject", cmd);
    return search(nullptr, req->id);
  });
  s.Handle("PublishMarriageInfo", [state, otherwise, player](const GameServer::Command& cmd) {
    auto req = cmd.Decode<PostChildInfoReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(state->mutex);
    auto held = state->Held(cmd.session, req->id);
    if (!state->IsFamily(cmd.session) || !held) return otherwise("PublishMarriageInfo", cmd);
    // A new record replaces the old one, so posting again drops the earlier qualities and restarts
    // the 24 hours. The posting lives on the descendant only; it is not added to state->market, so
    // the searches do not return it.
    held->searchingInfo = std::make_shared<SearchingInfo>();
    held->searchingInfo->isSearching = true;
    held->searchingInfo->searchQuality = req->qualityList;
    held->searchingInfo->postTimeType = req->postTimeType;
    held->searchingInfo->isShowID = req->isHiddenId;
    held->searchingInfo->leaveShowTime = 24LL * 3600 * 1000;
    PostChildInfoResp r;
    r.descendant = CopyOf(*held);
    r.playerInfo = player();
    return Answer::Ok(r);
  });
  s.Handle("revokeChildInfo", [state, otherwise](const GameServer::Command& cmd) {
    auto req = cmd.Decode<RevokeChildInfoReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(state->mutex);
    auto held = state->Held(cmd.session, req->id);
    if (!state->IsFamily(cmd.session) || !held) return otherwise("revokeChildInfo", cmd);
    RevokeChildInfoResp r;
    // A descendant that was never posted may have no searching record at all, so null counts as
    // not posted. Taking a posting down clears the flag alone and keeps the other posting details.
    if (!held->searchingInfo || !held->searchingInfo->isSearching) {
      r.status = kRefusedStatus;
    } else {
      held->searchingInfo->isSearching = false;
    }
    r.descendant = CopyOf(*held);
    return Answer::Ok(r);
  });
  s.Handle("GetMarriage", [state, otherwise, player](const GameServer::Command& cmd) {
    auto req = cmd.Decode<MarriageReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(state->mutex);
    auto held = state->Held(cmd.session, req->id);
    if (!state->IsFamily(cmd.session) || !held) return otherwise("GetMarriage", cmd);
    MarriageResp r;
    auto it = std::find_if(state->market.begin(), state->market.end(),
                           [&](const std::shared_ptr<Descendant>& d) { return d->id == req->partnerId; });
    // The stage record is checked before anything changes, because the marriage writes to it
    // further down; a refusal leaves descendant and market as they were.
    if (it == state->market.end() || !held->stageInfo) {
      r.status = kRefusedStatus;
      return Answer::Ok(r);
    }
    // A reference into the market's entry, valid only until the erase below, so every field has to
    // be copied to the partner before that.
    const Descendant& spouse = **it;
    held->partner = std::make_shared<Partner>();
    held->partner->id = spouse.id;
    held->partner->sex = spouse.sex;
    held->partner->name = spouse.name;
    held->partner->stageInfo = Stage(4, 0, 0, 1);
    held->partner->qulity = spouse.qulity;
    held->partner->qulityValue = spouse.qulityValue;
    held->partner->aptitude = Apt(11, 22, 33, 44);
    held->partner->monther = spouse.monther;
    held->partner->ownerName = spouse.ownerName;
    held->stageInfo->stage = 4;
    if (held->searchingInfo) held->searchingInfo->isSearching = false;
    state->market.erase(it);
    if (!state->sync) state->sync = BuildMainSync();
    for (const auto& g : state->sync->wuJiangDetails)
      if (g && g->name == kMarriageGeneral && g->detail) {
        // The kept general is raised first and copied afterwards, so the gain adds up: after two
        // marriages the reply shows 2000 more than the sample's fight value.
        g->detail->fight += kMarriageFight;
        r.nimblyWuJiang = Copied(g);
      }
    r.descendant = CopyOf(*held);
    r.playerInfo = player();
    return Answer::Ok(r);
  });
  s.Handle("BuyChildPosCount", [state](const GameServer::Command& cmd) {
    auto req = cmd.Decode<BuyChildPosCountReq>();
    if (!req) return Answer::Code(908);
    BuyChildPosCountResp r;
    auto player = std::make_shared<NimblyPlayerInfo>();
    player->playerId = "sample-player";
    player->nickName = "Sample";
    player->Level = 30;
    player->gold = 5000;
    r.playerInfo = player;
    std::lock_guard<std::mutex> lock(state->mutex);
    auto session = state->sessions.find(cmd.session);
    // Serves every loaded account, not just the family, and needs no plain handler, since an
    // unknown session gets fixed counts.
    auto account = session == state->sessions.end() ? state->accounts.end() : state->accounts.find(session->second);
    if (account == state->accounts.end() || !account->second) {
      r.maxChildPosCount = 5;
      r.buyChildPosCount = 1;
      return Answer::Ok(r);
    }
    InitDescendant& held = *account->second;
    // The family starts with 8 slots and 1 purchase: the first request gives 9 and 2, and the next
    // is refused with those same counts.
    if (req->type != 0 || held.buyChildPosCount >= kServerPurchaseCap) {
      r.status = kRefusedStatus;
    } else {
      ++held.maxChildPosCount;
      ++held.buyChildPosCount;
    }
    r.maxChildPosCount = held.maxChildPosCount;
    r.buyChildPosCount = held.buyChildPosCount;
    return Answer::Ok(r);
  });
}

}  // namespace sample
