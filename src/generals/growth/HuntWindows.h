#pragma once
// The hunts: the hub "ui_win_hunt" of the feature bar with its two gated buttons, and the two hunt
// windows built as twins on one base, the fight-soul hunt "ui_win_huntsoul" (asset group "hunsoul")
// and the horse hunt "ui_win_hunthorse" (asset group "hunhorse").
//
// A hunt window shows the session's hunt state (the cached record itself, which the session counts
// down once a second), draws once or ten times behind the box animation, and presents what was
// won: one cell for a single item, or up to ten cells popping in one after another. Opened without
// parameters, or with [an action run after the window has gone back] (the horse panel's refresh).
//
// The hunt windows' WidgetLists:
//   objects  0 huntObj (the hunt buttons), 1 continueObj, 2 hei (the result backdrop), 3 one (the
//            single cell), 4 to 13 the ten cells, 14 free (the free marker), 15 goMoney (the price
//            group)
//   labels   0 money, 1 tenmoney, 2 nextBestLabel, 3 freeTime, 4 huntAgain
//   effects  0 fx1, 1 fx2
//   the box animation at the window's box path and the celebration at "result/flarex/flarex"
// Handlers by widget name: goldhuntsoul / goldhunthorse, goldhuntsoulten / goldhunthorseten,
// huntagain, background, equipsoul / equiphorse, CloseBtn.
//
// The box animation's "play" is taken to last kBoxPlayFor seconds of real time; the request is
// sent when it ends, and only while the window is still open and active. A paid draw reports its
// gold to the host before the request; a free single draw reports nothing (no gold was spent).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "ui/BaseNimblyUIManager.h"

#include "records/Draws.h"

class UI3DFX;
namespace plat::ui {
class SkeletonAnimation;
}

class huntNimblyUIManager : public BaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_hunt";
  static constexpr const char* kClassName = "huntNimblyUIManager";

  int32_t currentLevelId = 0;  // the stage number, fixed when the window is created
  plat::LiveRef<UI3DFX> fx;

  void NimblyInitOther() override;
  void NimblyDoEnable() override;
  const UIHandlers& Handlers() const override;

  void OnSoulBtnNimblyClick(plat::SceneObject* sender);
  void OnHorseBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void OpenGated(int32_t level, int32_t stage, const char* window, const char* toastKey);
};

// What the two hunts share; the kind's own parts are the hooks below.
class NimblyHuntWindow : public BaseNimblyUIManager {
 public:
  static constexpr const char* kTask = "ShowTime";
  static constexpr const char* kFlarePath = "result/flarex/flarex";
  static constexpr size_t kCells = 10;
  static constexpr float kBoxPlayFor = 1.0f;
  static constexpr float kPopFor = 0.2f;
  static constexpr float kPopNext = 0.1f;
  static constexpr const char* kColor = "ffdf7f";

  // ---- fields ----
  size_t index = 0;
  int32_t huntCount = 1;
  int32_t goldAtDraw = 0;  // the gold held when the last draw was sent
  bool isFree = false;
  std::function<void()> backAction;
  std::string color = kColor;

  plat::LiveRef<plat::SceneObject> huntObj, continueObj, hei, one, free, goMoney;
  std::vector<plat::LiveRef<plat::SceneObject>> ten;
  plat::LiveRef<plat::ui::Label> money, tenmoney, nextBestLabel, freeTime, huntAgain;
  plat::LiveRef<UI3DFX> fx1, fx2;
  plat::LiveRef<plat::ui::SkeletonAnimation> boxSkeleton, flare;

  // ---- window steps ----
  void NimblyInitOther() override;
  void NimblyDoActive() override;
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // ---- shared steps ----
  void NimblyDoLoad();
  void NimblyHideSuccess();
  void NimblyShowFree(bool on);
  void NimblyShowTimeEx();
  plat::Routine ShowTime();
  // The draw of n once enough gold (or a free single draw) is known.
  void NimblyDoHunt(bool enough, int32_t n);
  // The reply step: `type` and the items' names; `items` the number of results.
  void NimblyOnReply(int32_t type, const std::vector<std::string>& names);
  void NimblyShowResult();
  plat::Routine ShowFX(plat::LiveRef<plat::SceneObject> cell, bool several, bool last, std::function<void()> onEnd);
  // The countdown text of a remaining time; empty below 1 ms.
  static std::string CountdownText(int64_t ms);

  void OnSingle();
  void OnTen();
  void OnhuntagainNimblyClick(plat::SceneObject* sender);
  void OnbackgroundNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  // Replaces the stack with the detail window, then runs `open` on it once it is current.
  void OpenDetailPanel(bool horse);

 protected:
  // ---- the kind's parts ----
  virtual const char* BoxPath() const = 0;
  virtual const char* NextBestKey() const = 0;
  virtual const char* ReasonFormat() const = 0;
  virtual bool HasState() const = 0;
  virtual int32_t Money() const = 0;
  virtual int32_t TenMoney() const = 0;
  virtual int32_t NextBest() const = 0;
  virtual int64_t NextFreeTime() const = 0;
  virtual void TakeState() = 0;
  // Passes the capacity check for n (the soul hunt's; the horse hunt has none).
  virtual bool CheckCount(int32_t) { return true; }
  virtual void Send(int32_t n) = 0;
  virtual size_t ResultCount() const = 0;
  virtual void BindCell(plat::SceneObject* cell, size_t i) = 0;
  // The again button's text once a reply of `sent` draws succeeded, before and after the result.
  virtual void SetAgainText() = 0;

  plat::SceneObject* CellOf(size_t i) const;
  plat::Routine Draw(int32_t n);
  // The host's report of the gold the last draw's reply shows taken (none for a free draw).
  void ReportSpend() const;
  bool drawing_ = false;  // the box plays and holds the collider
};

// The parts both kinds read alike from their state and reply records.
template <typename Init, typename Resp>
class NimblyHuntKind : public NimblyHuntWindow {
 public:
  std::shared_ptr<Init> myInitResp;
  std::shared_ptr<Resp> resp;

 protected:
  bool HasState() const override { return myInitResp != nullptr; }
  int32_t Money() const override { return myInitResp ? myInitResp->money : 0; }
  int32_t TenMoney() const override { return myInitResp ? myInitResp->tenMoney : 0; }
  int32_t NextBest() const override { return myInitResp ? myInitResp->nextBest : 0; }
  int64_t NextFreeTime() const override { return myInitResp ? myInitResp->nextFreeTime : 0; }
  size_t ResultCount() const override { return resp ? resp->items.size() : 0; }
  // A reply: kept and shown when it succeeded; any other result ends the step.
  void TakeReply(const std::shared_ptr<Resp>& r) {
    if (!r || r->type != Resp::Result_success) return;
    ReportSpend();
    resp = r;
    std::vector<std::string> names;
    for (const auto& item : r->items)
      if (item) names.push_back(item->name);
    NimblyOnReply(r->type, names);
  }
};

class huntsoulNimblyUIManager : public NimblyHuntKind<NimblyHuntSoulInitResp, NimblyHuntSoulResp> {
 public:
  static constexpr const char* kWindowName = "ui_win_huntsoul";
  static constexpr const char* kClassName = "huntsoulNimblyUIManager";
  static constexpr const char* kGroup = "hunsoul";
  static constexpr const char* kBoxPath = "spine/huntSoul/huntSoul";

  int32_t FightSoulMaxCount = 0;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  const UIHandlers& Handlers() const override;

  bool NimblyCheckFightSoulCount(int32_t n);
  void NimblyDoHuntSoul(bool enough, int32_t n) { NimblyDoHunt(enough, n); }
  void OngoldhuntsoulNimblyClick(plat::SceneObject*) { OnSingle(); }
  void OngoldhuntsoultenNimblyClick(plat::SceneObject*) { OnTen(); }
  void OnequipsoulNimblyClick(plat::SceneObject*) { OpenDetailPanel(false); }

  static void RegisterWindowType();

 protected:
  const char* BoxPath() const override { return kBoxPath; }
  const char* NextBestKey() const override { return "huntsoul_nextBest"; }
  const char* ReasonFormat() const override { return "GoldHuntSoul_{0}"; }
  void TakeState() override;
  bool CheckCount(int32_t n) override { return NimblyCheckFightSoulCount(n); }
  void Send(int32_t n) override;
  void BindCell(plat::SceneObject* cell, size_t i) override;
  void SetAgainText() override;
};

class hunthorseNimblyUIManager : public NimblyHuntKind<NimblyHuntHorseInitResp, NimblyHuntHorseResp> {
 public:
  static constexpr const char* kWindowName = "ui_win_hunthorse";
  static constexpr const char* kClassName = "hunthorseNimblyUIManager";
  static constexpr const char* kGroup = "hunhorse";
  static constexpr const char* kBoxPath = "spine/huntHorse/huntHorse";


  std::string NimblygroupName() const override { return kGroup; }
  const UIHandlers& Handlers() const override;

  void NimblyDoHuntHorse(bool enough, int32_t n) { NimblyDoHunt(enough, n); }
  void OngoldhunthorseNimblyClick(plat::SceneObject*) { OnSingle(); }
  void OngoldhunthorsetenNimblyClick(plat::SceneObject*) { OnTen(); }
  void OnequiphorseNimblyClick(plat::SceneObject*) { OpenDetailPanel(true); }

  static void RegisterWindowType();

 protected:
  const char* BoxPath() const override { return kBoxPath; }
  const char* NextBestKey() const override { return "hunthorse_nextBest"; }
  const char* ReasonFormat() const override { return "GoldHuntHorse_{0}"; }
  void TakeState() override;
  void Send(int32_t n) override;
  void BindCell(plat::SceneObject* cell, size_t i) override;
  void SetAgainText() override;
};
