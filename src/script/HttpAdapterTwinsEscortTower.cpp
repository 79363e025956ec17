// Twins of the escort and tower operations.
#include "records/CampaignRequests.h"
#include "records/ChallengeRequests.h"
#include "records/EscortTower.h"
#include "records/FightSouls.h"
#include "script/HttpAdapterTwins.h"

namespace Client::Library {

using plat::lua::ClassBinder;
using plat::lua::Self;
using W = NimblyHttpWrapper;

namespace {

using TowerFormation = FormationResp<TongTianWuJiangEx>;

// Boxes the tower reply for scripts. The element type given to ScriptFormationResp must match the
// Box alias in RegisterEscortTowerTwins, because that is the type whose fields are bound.
void TongTianFormation(W& w, std::function<void(plat::Value)> onFinished, W::OnError onError) {
  w.NimblyTongTianFormation(
      [onFinished = std::move(onFinished)](std::shared_ptr<TowerFormation> r) {
        // Without this early return a null reply would be boxed, and the first field a script read
        // would dereference a null resp.
        if (!r) return onFinished(plat::Value());
        auto box = std::make_shared<twin::ScriptFormationResp<TongTianWuJiangEx>>();
        box->resp = std::move(r);
        onFinished(plat::Value(std::move(box)));
      },
      std::move(onError));
}

// Builds the start request from plain values. pos, type and grade are three neighbouring int32_t
// values, so the compiler will not notice if two of them are exchanged. The outcome comes back as
// a bare bool, which needs no boxing.
void StartHuSong(W& w, std::vector<std::string> wuJiangs, int32_t pos, int32_t type, int32_t grade,
                 std::vector<std::string> wiseSkillIds, std::function<void(bool)> onFinished, W::OnError onError) {
  auto req = std::make_shared<NimblyStartHuSongReq>();
  req->wuJiangs = std::move(wuJiangs);
  req->pos = pos;
  req->type = type;
  req->grade = grade;
  req->wiseSkillIds = std::move(wiseSkillIds);
  w.NimblyStartHuSong(req, std::move(onFinished), std::move(onError));
}

// Turns two parallel arrays into result records and appends them to out, keeping what is already
// there. It does not compare the lengths itself: isDeads needs at least as many entries as names,
// which the caller has to ensure.
void AppendResults(std::vector<std::shared_ptr<NimblyTongTianResultWuJiang>>& out, const std::vector<std::string>& names,
                   const std::vector<bool>& isDeads) {
  // For names {"a", "b"} and isDeads {false, true} this appends ("a", alive) and then ("b", dead).
  // Empty names append nothing.
  for (size_t i = 0; i < names.size(); ++i) {
    auto r = std::make_shared<NimblyTongTianResultWuJiang>();
    r->name = names[i];
    r->isDead = isDeads[i];
    out.push_back(std::move(r));
  }
}

void TongTianBattleEnd(W& w, bool isWin, std::vector<std::string> wuJs, std::vector<bool> isDeads,
                       std::vector<std::string> enemies, std::vector<bool> isEnemyDeads,
                       std::function<void(std::shared_ptr<TongTianBattleEndRespEx>)> onFinished, W::OnError onError) {
  // Both pairs are checked before the request is built, since AppendResults indexes the second
  // array by the length of the first. The names passed along tell the two pairs apart.
  twin::CheckPaired(wuJs, isDeads, "wuJs", "isDeads");
  twin::CheckPaired(enemies, isEnemyDeads, "enemies", "isEnemyDeads");
  auto req = std::make_shared<NimblyTongTianBattleEndReq>();
  req->isWin = isWin;
  // Own side and enemies use the same record type, so only the target list separates them. Each
  // list must be filled from its own pair of arrays.
  AppendResults(req->wuJiangs, wuJs, isDeads);
  AppendResults(req->enemies, enemies, isEnemyDeads);
  w.NimblyTongTianBattleEnd(req, std::move(onFinished), std::move(onError));
}

}  // namespace

// Needs the Vm as well as the HttpAdapter binder, because the tower formation reply and its
// elements are bound as classes of their own before the operations are added.
void RegisterEscortTowerTwins(plat::lua::Vm& vm, ClassBinder<HttpAdapter>& b) {
  using twin::Call;
  using twin::Read;
  using Box = twin::ScriptFormationResp<TongTianWuJiangEx>;
  ClassBinder<TongTianWuJiangEx>(vm, "TongTianWuJiangEx")
      .ReadOnly("wuJiang", [](Self<TongTianWuJiangEx> g) { return g->wuJiang; })
      .ReadOnly("isDead", [](Self<TongTianWuJiangEx> g) { return g->isDead; });
  // The getters read through resp on each access, so the box keeps no second copy of the fields.
  // TongTianFormation sets resp before handing a box out.
  ClassBinder<Box>(vm, "FormationResp<TongTianWuJiangEx>")
      .ReadOnly("wuJiangs", [](Self<Box> f) { return f->resp->wuJiangs; })
      .ReadOnly("formationWuJiangs", [](Self<Box> f) { return f->resp->formationWuJiangs; })
      .ReadOnly("wiseskillIds", [](Self<Box> f) {
        // An absent list is given to the script as an empty one, so a loop over it simply runs
        // zero times.
        return f->resp->wiseskillIds ? *f->resp->wiseskillIds : std::vector<std::string>();
      })
      .ReadOnly("bossID", [](Self<Box> f) { return f->resp->bossID; });

  // escort and tower
  b.Method("GetHuBaoResp", Call(&W::NimblyGetHuBaoResp))
      .Method("GetHuSongItems", Call(&W::NimblyGetHuSongItems))
      .ReadOnly("huBaoFormation", Read(&W::NimblyHuBaoFormation))
      .Method("huBaoWuJiangExist", Call(&W::NimblyHuBaoWuJiangExist))
      .Method("GetHubaoItemsWiseskillIds", Call(&W::NimblyGetHubaoItemsWiseskillIds))
      .NIMBLY_TWIN("loadHuBao", &W::NimblyLoadHuBao)
      .NIMBLY_TWIN("startHuSong", &StartHuSong)
      .NIMBLY_TWIN("GetHuBaoReward", &W::NimblyGetHuBaoReward)
      .NIMBLY_TWIN("huBaoSearch", &W::NimblyHuBaoSearch)
      .NIMBLY_TWIN("huBaoBattleEnd", &W::NimblyHuBaoBattleEnd)
      .NIMBLY_TWIN("GetRobRecords", &W::NimblyGetRobRecords)
      .Method("GetTongTianInfo", Call(&W::NimblyGetTongTianInfo))
      .Method("GetTongTianFloorItem", Call(&W::NimblyGetTongTianFloorItem))
      .NIMBLY_TWIN("tongTianFormation", &TongTianFormation)
      .NIMBLY_TWIN("resetTongTian", &W::NimblyResetTongTian)
      .NIMBLY_TWIN("tongTianBattleEnd", &TongTianBattleEnd)
      .NIMBLY_TWIN("tongTianSaoDang", &W::NimblyTongTianSaoDang);
}

}  // namespace Client::Library
