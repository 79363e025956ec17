/*
 * Reports a finished fight to the server and shows the verdict that comes back, not the local
 * outcome. Opening first hides the win and defeat parts, then sends the report, and the reply is
 * shown once the window's asset group is cached. The caller's finish callback is held back until
 * then, or runs at once when the report fails or cannot be sent. The labels and sprites collected
 * at set-up are filled only on a win.
 */
#include "modes/timed/shouchengbattleendNimblyUIManager.h"

#include <utility>

#include "battle/BattleCamera.h"
#include "core/Debuger.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/timed/ShouchengCommands.h"
#include "modes/timed/TimedSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BattleEnd.h"
#include "records/CityDefence.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;

void shouchengbattleendNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<shouchengbattleendNimblyUIManager>("shouchengbattleendNimblyUIManager");
}

const UIHandlers& shouchengbattleendNimblyUIManager::Handlers() const {
  using W = shouchengbattleendNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnSureNimblyClick);
  return table;
}

void shouchengbattleendNimblyUIManager::NimblyInitOther() {
  using plat::ui::At;
  using plat::ui::Label;
  using plat::ui::ObjectAt;
  using plat::ui::Sprite;
  plat::SceneObject* o = sceneObject();
  win = ObjectAt(o, "objects", 0);
  center = ObjectAt(o, "objects", 1);
  fail = ObjectAt(o, "objects", 2);
  // Each general's widgets sit in blocks of three. For i = 1 that is object 4, labels 1, 4 and 7,
  // and sprites 1 and 4.
  for (int i = 0; i < 3; ++i) {
    cell[i] = ObjectAt(o, "objects", 3 + i);
    name[i] = At<Label>(o, "labels", i);
    level[i] = At<Label>(o, "labels", 3 + i);
    shadi[i] = At<Label>(o, "labels", 6 + i);
    icon[i] = At<Sprite>(o, "sprites", i);
    waikuang[i] = At<Sprite>(o, "sprites", 3 + i);
  }
  silver = At<Label>(o, "labels", 9);
  hideTopWindow = true;
}

// Results are matched by position. Two results with 12 and 5 kills set kill1 = 12 and kill2 = 5
// and leave kill3 at its default; a null entry is skipped without shifting the later ones.
std::shared_ptr<ShouchengBattleEndReq> shouchengbattleendNimblyUIManager::ReportOf(const BattleEndInfo& end) {
  auto req = std::make_shared<ShouchengBattleEndReq>();
  req->isWin = end.isWin;
  int32_t* kills[3] = {&req->kill1, &req->kill2, &req->kill3};
  for (size_t i = 0; i < 3; ++i)
    if (i < end.playerInfo.size() && end.playerInfo[i]) *kills[i] = end.playerInfo[i]->killCnt;
  return req;
}

void shouchengbattleendNimblyUIManager::ShowParts(bool won, bool lost) {
  if (plat::SceneObject* w = win.get()) w->SetActive(won);
  if (plat::SceneObject* c = center.get()) c->SetActive(won);
  if (plat::SceneObject* f = fail.get()) f->SetActive(lost);
}

void shouchengbattleendNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  // Missing arguments, or a first argument of another type, lead to a default record, so a report
  // is still sent and the opening can finish.
  std::shared_ptr<BattleEndInfo> end = args.empty() ? nullptr : args[0].As<BattleEndInfo>();
  if (!end) end = std::make_shared<BattleEndInfo>();
  // Drops the reply of an earlier opening, so it cannot be taken for this fight's while the
  // request is under way.
  shouchengBattleEndResp = nullptr;
  // Nothing shows until the server's verdict arrives.
  ShowParts(false, false);
  auto req = ReportOf(*end);
  const int32_t kills[3] = {req->kill1, req->kill2, req->kill3};
  for (int i = 0; i < 3; ++i) Debuger::Log(std::string(kKillLogs[i]) + std::to_string(kills[i]));
  Debuger::Log(std::string(kWinLog) + (req->isWin ? "True" : "False"));
  // Shared because the reply path and the failure path both need the same finish callback.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<shouchengbattleendNimblyUIManager> self(this);
  auto failed = [done] { (*done)(); };
  const bool sent = shoucheng::FightEnd(
      timed_detail::Holder(), req,
      [self, done](std::shared_ptr<ShouchengBattleEndResp> reply) {
        // An empty reply becomes a default record, so the code below can read it without further
        // checks.
        if (!reply) reply = std::make_shared<ShouchengBattleEndResp>();
        // Runs after caching, when the window may already be gone. The view is then skipped, but
        // the finish callback still runs so that the opening does not hang.
        auto show = [self, done, reply] {
          if (shouchengbattleendNimblyUIManager* w = self.get()) {
            Debuger::Log(std::string(kReplyWinLog) + (reply->isWin ? "True" : "False"));
            w->shouchengBattleEndResp = reply;
            if (reply->isWin) {
              w->ShowParts(true, false);
              w->fuzhi(*reply);
            } else {
              w->ShowParts(false, true);
            }
          }
          (*done)();
        };
        if (ObjectCache* cache = ObjectCache::instance())
          cache->CacheAssets(false, kGroup, nullptr, std::move(show), {});
        else
          show();
      },
      failed);
  // Covers a request that was never sent: the opening is finished here, with both the win and the
  // defeat part still hidden.
  if (!sent) failed();
}

// Kills, generals and silver all come from the reply; the counts sent in the report are not used
// for display.
void shouchengbattleendNimblyUIManager::fuzhi(const ShouchengBattleEndResp& resp) {
  const int32_t kills[3] = {resp.zhanshaOne, resp.zhanshaTwo, resp.zhanshaThree};
  for (size_t i = 0; i < 3; ++i) {
    const ShouChengwujiangInfo* g = i < resp.guanQiaWuJiangList.size() ? resp.guanQiaWuJiangList[i].get() : nullptr;
    if (plat::SceneObject* c = cell[i].get()) c->SetActive(g != nullptr);
    // The cell of a missing general is already hidden at this point, so its old texts can stay.
    // Later cells are still handled, as a gap in the list does not end the loop.
    if (!g) continue;
    SetText(name[i], ResTableFullNameWrapper::GetItem("actor", g->nickName, "title").value_or(std::string()));
    SetText(level[i], "Lv " + std::to_string(g->Lv));
    SetText(shadi[i], StringFormatArgs(timed_detail::Localised(kKillKey), kills[i]));
    NimblyAtlasHelper::NimblyBindDropSprite(icon[i].get(), g->nickName, false);
    // Integer division gives one frame step per ten levels: level 9 gives 0, level 10 gives 1 and
    // level 27 gives 2.
    NimblyStarHelper::NimblyBindHeadFrame(waikuang[i].get(), g->Lv / 10, true);
  }
  SetText(silver, std::to_string(resp.silver));
}

void shouchengbattleendNimblyUIManager::OnSureNimblyClick(plat::SceneObject* sender) {
  // The window's own object stands in when the call comes without a sender.
  NimblyReturnBack(sender ? sender : sceneObject(), 3, nullptr);
}

void shouchengbattleendNimblyUIManager::NimblyDeActive() {
  UIManager::NimblyDeActive();
  // The camera is closed before the recycle event goes out, so listeners clear the battle with the
  // battle camera already closed. Each singleton is checked on its own, so a missing camera does
  // not stop the event.
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
}
