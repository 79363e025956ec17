#pragma once
// The escort start dialog "ui_win_hubaodetail" (cache group "HuBaoDetail", shadow, open and back
// animations) that the escort window opens for a free slot, with [the slot (NimblyHuBaoItem), the
// escort window's refresh (BoxedAction)]. It shows one panel per escort kind (panel i kind i, as
// many panels as there are offers of the high grade, at most three) over the session's offers; the
// player chooses a kind by its panel and a grade by the chosen panel's arrows. The confirm opens
// the formation window "ui_win_pveformation" over the dialog with the slot's formation, offering
// only generals on no escort under way or waiting to be collected; its confirm sends "StartHuSong"
// and, once the escort has started, goes back to the escort window and refreshes it. A refused
// start leaves the formation window open.
//
// Each panel's grade is kept for the next opening of the dialog (the class-wide state, emptied at
// every logout); the chosen kind is the silver escort's again at each opening.
//
// The window's WidgetLists: objects 0 to 2 the panels. Handlers by widget name: Sure, CloseBtn.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Value.h"
#include "ui/UIManager.h"

class NimblyHuSongItemProp;
struct NimblyHuBaoItem;
struct NimblyHuSongItem;

class hubaodetailNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_hubaodetail";
  static constexpr const char* kGroup = "HuBaoDetail";
  static constexpr const char* kFormationWindow = "ui_win_pveformation";
  // The formation window's confirm button text.
  static constexpr const char* kGuardKey = "hubaoshouwei";
  static constexpr size_t kPanelCount = 3;

  // The class-wide state: the offer each panel showed when the dialog last closed.
  struct Statics {
    std::array<std::shared_ptr<NimblyHuSongItem>, kPanelCount> shown;
  };
  static Statics& statics();
  static void ResetStatics();

  hubaodetailNimblyUIManager() = default;
  explicit hubaodetailNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  std::vector<plat::LiveRef<NimblyHuSongItemProp>> props;
  // The slot being filled: the cached slot object.
  std::shared_ptr<NimblyHuBaoItem> huBaoItem;
  // The session's offers.
  std::vector<std::shared_ptr<NimblyHuSongItem>> items;
  // The chosen offer; none when the session holds no offer.
  std::shared_ptr<NimblyHuSongItem> currentItem;
  std::function<void()> updateValue;

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  // Panels for the offers of the high grade (at most three), panel i bound with the offers of kind i.
  void NimblyLoadValue();
  // A panel was clicked: its offer becomes the chosen one.
  void OnItemNimblyClick(const std::shared_ptr<NimblyHuSongItem>& item);
  void OnSureNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  // The formation window's confirm: [general names, wise-skill ids, wise-skill states].
  void NimblyOnFormationGuard(const plat::ValueArray& lineUp);

  static void RegisterWindowType();
};
