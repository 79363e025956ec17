#pragma once
// A tab of a page table (UIPageTable.h).
#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"

class UIPageTable;

class UIPageItem : public plat::Component, public plat::ui::EventHandler {
 public:
  static constexpr const char* kTapSound = "sound_b_1";

  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> activeFront;
  plat::LiveRef<plat::SceneObject> inactiveBack;
  int32_t pageIndex = 0;
  plat::LiveRef<plat::SceneObject> targetPage;
  plat::LiveRef<UIPageTable> pageTable;
  bool isShow = false;
  bool initDone = false;
  plat::LiveRef<plat::ui::Label> pageTitle;
  plat::Color activeColor = plat::Color::White();
  plat::Color deactiveColor = plat::Color::White();
  bool canCheck = true;
  std::function<void(int32_t pageIndex)> tips;

  bool CanCheck() const { return canCheck; }
  void OnChecked(bool isChecked, bool force);
  void InitShow(bool show);
  // A tap on the tab.
  void OnUiClick() override;

  // The table is looked up on the first frame, once the whole tree is attached, unless
  // InitShow or a selection needed it before.
  void FirstFrame() override { FindTable(); }

 private:
  friend class UIPageTable;
  void FindTable();
};
