/*
 * Enters the stage scene with the configured generals, draws the reply, then keeps the silver
 * current by polling while the window lives. Replies to entering, polling and levelling up go
 * through WhenGroupReady before they touch the lists. The silver label doubles as the stored
 * amount: ShowSilver writes it and ShownSilver parses it back for the price check. Polling begins
 * only after a successful enter reply has been drawn.
 */
#include "modes/timed/shouchengNimblyUIManager.h"

#include <charconv>
#include <utility>
#include <vector>

#include "battle/windows/NimblyBattleLoading.h"
#include "core/ResDelegate.h"
#include "core/SceneUtils.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "modes/timed/ShouchengBackground.h"
#include "modes/timed/ShouchengCommands.h"
#include "modes/timed/TimedSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BattleStarts.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/ResourceManager.h"
#include "ui/UI3DFxContainer.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using namespace timed_detail;
using widget_steps::SetText;

namespace {

// A missing key or a value that isn't text gives an empty string, so the enter request keeps one
// entry per config key, in key order.
std::string ConfigText(const ResourceManager::ConfigDict& config, const char* key) {
  auto it = config.find(key);
  return it != config.end() && it->second.IsText() ? it->second.AsText() : std::string();
}

// Runs then once the window's group has its assets.
void WhenGroupReady(std::function<void()> then) {
  // The callback may run later than the call, so callers have to look the window up again inside
  // it. Without a cache it runs at once.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, shouchengNimblyUIManager::kGroup, nullptr, std::move(then),
                       {"ui_win_rule", "ui_item_xianren", ShouchengRankItemScrollList::kRowAsset,
                        ShouchengAddWujiangList::kRowAsset});
  else
    then();
}

}  // namespace

// Sent with each poll: true until a poll reply has been handled, then false. It is static and so
// outlives the window; a window opened later starts from the value the last one left.
bool& shouchengNimblyUIManager::isSend() {
  static bool flag = true;
  return flag;
}

void shouchengNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<shouchengNimblyUIManager>("shouchengNimblyUIManager");
}

const UIHandlers& shouchengNimblyUIManager::Handlers() const {
  using W = shouchengNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnShouchengtiaozhanBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseNimblyClick);
  return table;
}

void shouchengNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* r = plat::ui::ObjectAt(o, "objects", 0))
    RankList = r->GetOrAddComponent<ShouchengRankItemScrollList>();
  if (plat::SceneObject* g = plat::ui::ObjectAt(o, "objects", 1))
    AddwujiangList = g->GetOrAddComponent<ShouchengAddWujiangList>();
  Yinbishu = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  Number = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  Guanqiashu = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  Jiangli = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  obj3d = plat::ui::ObjectAt(o, "objects", 2);
  objFx = plat::ui::ObjectAt(o, "objects", 3);
  if (auto* effects = o->GetComponent<UI3DFxContainer>(); effects && !effects->ui3dFx.empty()) fx = effects->ui3dFx[0];
  plat::LiveRef<shouchengNimblyUIManager> self(this);
  // The list stores this callback, so it holds a LiveRef instead of a bare pointer to the window.
  if (ShouchengAddWujiangList* list = AddwujiangList.get())
    list->onIconEvent = [self](std::shared_ptr<ShouchengLevelData> data, int32_t price) {
      if (shouchengNimblyUIManager* w = self.get()) w->onIconEvent(data, price);
    };
  hideTopWindow = true;
  sceneType = shoucheng_background::LoadSettings(ResDelegate::Config().get());
}

void shouchengNimblyUIManager::NimblyDoAfterEnable() {
  plat::LiveRef<shouchengNimblyUIManager> self(this);
  formation_base::BindShadeClick([self] {
    if (shouchengNimblyUIManager* w = self.get()) w->OnCloseNimblyClick(nullptr);
  });
}

void shouchengNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // 1.1
  static const ResourceManager::ConfigDict kNone;
  ResourceManager* rm = ResourceManager::instance();
  const ResourceManager::ConfigDict& config = rm ? rm->LoadConfig() : kNone;
  auto req = std::make_shared<ShouChengEnterSceneReq>();
  for (const char* key : kConfigKeys) req->wujiang.push_back(ConfigText(config, key));
  // 1.2
  plat::LiveRef<shouchengNimblyUIManager> self(this);
  const bool sent = shoucheng::Enter(
      Holder(), req,
      [self, done](std::shared_ptr<ShouChengEnterSceneRes> reply) {
        // A lost window or a null reply still finishes the opening, but draws nothing and starts
        // no poll.
        if (!self.get() || !reply) return (*done)();
        // 1.3
        WhenGroupReady([self, done, reply] {
          shouchengNimblyUIManager* w = self.get();
          if (!w) return (*done)();
          std::vector<ShouChengPlayersInfoPtr> ranks;
          for (const auto& r : reply->playerRankInfo)
            if (r) ranks.push_back(r);
          if (ShouchengRankItemScrollList* l = w->RankList.get()) l->UpdateList(std::move(ranks), 0, false);
          // The generals come before the silver, because ShowSilver recolours the rows that exist
          // at that moment; in the other order new rows would miss it.
          w->ShowGenerals(reply->guanQiaWuJiangList);
          w->ShowSilver(reply->sliver);
          SetText(w->Number, std::to_string(reply->playerCurrentRank) + "名");
          w->ShowStage(reply->currentGuanQia);
          SetText(w->Jiangli, std::to_string(reply->sliverReward));
          (*done)();
          // Looked up again after the finish callback, as that call may have closed the window.
          if (shouchengNimblyUIManager* me = self.get()) me->SetUpBackground();
          if (shouchengNimblyUIManager* me = self.get()) me->StartPoll();
        });
      },
      // The request path has shown the error; the window opens with its labels as they are.
      [done] { (*done)(); });
  // When nothing was sent no reply is awaited, so the opening is finished here.
  if (!sent) (*done)();
}

void shouchengNimblyUIManager::StartPoll() {
  // Ends a poll already running, so two loops never ask side by side.
  StopRoutine(kPollRoutine);
  // The lambda captures nothing and takes the window as a parameter on purpose: parameters are
  // copied into the coroutine's frame, while captures would die with the temporary lambda at the
  // first suspension.
  StartRoutine(kPollRoutine, [](plat::LiveRef<shouchengNimblyUIManager> me) -> plat::Routine {
    while (true) {
      // Fetched anew on each pass, since the window can disappear during the wait. The first
      // request goes out at once; the wait comes after it.
      shouchengNimblyUIManager* w = me.get();
      if (!w) co_return;
      w->fasongSilver();
      co_yield plat::WaitSeconds(kPollSeconds);
    }
  }(plat::LiveRef<shouchengNimblyUIManager>(this)));
}

void shouchengNimblyUIManager::fasongSilver() {
  auto req = std::make_shared<XiehcengReq>();
  req->isTrue = isSend();
  plat::LiveRef<shouchengNimblyUIManager> self(this);
  shoucheng::Poll(Holder(), req, [self](std::shared_ptr<XiehcengResp> reply) {
    if (!reply) return;
    WhenGroupReady([self, reply] {
      // Cleared even if the window has gone by now, because the flag belongs to no single window.
      isSend() = false;
      if (shouchengNimblyUIManager* w = self.get()) w->ShowSilver(reply->silver);
    });
  });
}

int32_t shouchengNimblyUIManager::ShownSilver() const {
  const plat::ui::Label* l = Yinbishu.get();
  if (!l) return 0;
  const std::string& t = l->text();
  int32_t v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole text must be a number: "1200" gives 1200, while an empty label, "12a" or a value too
  // large for 32 bits gives 0. With 0, any price above 0 is refused.
  return ec == std::errc() && end == t.data() + t.size() ? v : 0;
}

void shouchengNimblyUIManager::ShowSilver(int32_t silver) {
  SetText(Yinbishu, std::to_string(silver));
  // Each row gets the new amount to set its colour, so this has to run after every change of
  // silver or of rows.
  if (ShouchengAddWujiangList* list = AddwujiangList.get())
    for (plat::SceneObject* o : list->items)
      if (auto* row = o ? o->GetComponent<ShouchengAddWujiangItem>() : nullptr) row->ChangeColor(silver);
}

void shouchengNimblyUIManager::ShowStage(int32_t stage) { SetText(Guanqiashu, "第" + std::to_string(stage) + "关"); }

// Null entries are dropped, so the list's rows can rely on having data.
void shouchengNimblyUIManager::ShowGenerals(const std::vector<std::shared_ptr<ShouChengwujiangInfo>>& generals) {
  std::vector<ShouChengwujiangInfoPtr> rows;
  for (const auto& g : generals)
    if (g) rows.push_back(g);
  if (ShouchengAddWujiangList* l = AddwujiangList.get()) l->UpdateList(std::move(rows), 0, false);
}

// The price is compared with the silver shown on the label. Having exactly the price is enough:
// 500 silver pays 500, while 499 only shows the notice and sends nothing.
void shouchengNimblyUIManager::onIconEvent(const std::shared_ptr<ShouchengLevelData>& data, int32_t price) {
  if (!data) return;
  // 3.1, 3.2
  if (ShownSilver() < price) return Toast(kNoSilver);
  // 3.3
  plat::LiveRef<shouchengNimblyUIManager> self(this);
  // Sends a copy, so the request doesn't share the row's own record.
  shoucheng::LevelUp(Holder(), std::make_shared<ShouchengLevelData>(*data),
                     [self](std::shared_ptr<ShouchengPlayerData> reply) {
                       if (!reply) return;
                       WhenGroupReady([self, reply] {
                         shouchengNimblyUIManager* w = self.get();
                         if (!w) return;
                         // Same order as on entering: rows first, then silver, which colours them
                         // and becomes the amount the next price check reads.
                         w->ShowGenerals(reply->guanQiaWuJiangList);
                         w->ShowSilver(reply->sliver);
                         w->ShowStage(reply->guaQia);
                       });
                     });
}

// The request is built only when the loading screen calls back, or at once without one.
void shouchengNimblyUIManager::OnShouchengtiaozhanBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<shouchengNimblyUIManager> self(this);
  auto start = [self] {
    shouchengNimblyUIManager* w = self.get();
    if (!w) {
      // Without the window no launcher opens, so the loading screen has to be hidden here.
      if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) l->NimblyHide();
      return;
    }
    auto req = std::make_shared<TiaozhanShouchengData>();
    NimblyHttpWrapper* h = Holder();
    // Without player info the request goes out with its default player id.
    if (h && h->NimblyPlayerInfo()) req->playerId = h->NimblyPlayerInfo()->playerId;
    w->NimblyTransTo(w->sceneObject(), kLauncherWindow, plat::ValueArray{plat::Value(req), plat::Value(true)}, true,
                     nullptr);
  };
  if (NimblyBattleLoading* loading = NimblyBattleLoading::instance())
    loading->NimblyResetShow(std::move(start));
  else
    start();
}

void shouchengNimblyUIManager::OnCloseNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
