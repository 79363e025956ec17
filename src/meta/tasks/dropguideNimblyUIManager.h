#pragma once
// The item-source finder "ui_win_dropguide" (group "DropGuide"): opened on top by the windows that
// lack an item, with [item key, needed count (0: no target), refresh action or none]. It asks
// "DropGuide" where the item comes from and lists the sources (the drop-guide list of the horse
// window); a reachable source shows its details: what else drops there, the sweep button and the
// go button. The opening completes only on the reply; a failed request drops it, so the opener
// stays current.
//
// The header: the item's icon, frame and marks (a skill book's "breakLevel" badge from table
// "skill_mat", the soul and token marks with their head frames), its title and the owned count:
// "[dc8e6c]{0}[-][e2c9b7]/{1}[-]" short of the need, "[e2c9b7]{0}/{1}[-]" at or above it, or
// "dropCount" without a need. An item without a source shows one greyed "NoWayToGet" row.
//
// On a reply: when some row can show details, the first row is checked (an out-of-reach first row
// floats "guideStatus_1"), then the first reachable source's details show. The two layouts: the
// detail one (the right close button, the list panel moved left) and the compact one (the left
// close button, the detail panel hidden). The exchange shops (5, 6, 12) open "ui_win_store" when
// open to the player; a "specialChange" source (14) jumps by its table row, in place when its
// "showwindow" is "1". Sweep (campaign and biography stages at status 4) opens "ui_win_saodang"
// with this window's refresh; go closes the finder and opens the source's window.
//
// The window's WidgetLists: sprites 0 icon, 1 frame, 2 soul, 3 jinengshu, 4 jiangling; labels 0
// title, 1 count; objects 0 the source list, 1 mainWindow, 2 detailWindow, 3 the detail drop list,
// 4 saoDang, 5 qianWang, 6 closeLeft, 7 closeRight. Handlers by widget name: CloseBtn, BackBtn,
// SaoDang, TiaoZhan.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "generals/horses/NimblyDropGuideList.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "records/CampaignRequests.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui
class NimblyDropItemList;

class dropguideNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_dropguide";
  static constexpr const char* kGroup = "DropGuide";
  static constexpr const char* kStoreWindow = "ui_win_store";
  static constexpr const char* kSweepWindow = "ui_win_saodang";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon, frame, soul, jinengshu, jiangling;
  plat::LiveRef<plat::ui::Label> title, count;
  plat::LiveRef<NimblyDropGuideList> dropGuideList;
  plat::LiveRef<plat::SceneObject> mainWindow, detailWindow;
  plat::LiveRef<NimblyDropItemList> itemList;
  plat::LiveRef<plat::SceneObject> saoDang, qianWang, closeLeft, closeRight;
  std::shared_ptr<NimblyDropGuideResp> resp;
  std::string itemName;
  int32_t needCount = 0;
  NimblyDropSourceItemPtr current;
  std::function<void()> UpdateValue;

  // ---- life cycle ----
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoAfterEnable() override;
  const UIHandlers& Handlers() const override;

  void NimblyLoadValue(const std::shared_ptr<NimblyDropGuideResp>& reply);
  void NimblyReposition(const NimblyDropSourceItemPtr& source);
  void NimblyOnDetail(const NimblyDropSourceItemPtr& source);
  // The refresh after a sweep: the opener's, the header and rows again, the details again.
  void NimblyDoUpdate();

  // ---- click handlers ----
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnBackBtnNimblyClick(plat::SceneObject* sender);
  void OnSaoDangNimblyClick(plat::SceneObject* sender);
  void OnTiaoZhanNimblyClick(plat::SceneObject* sender);

  // The owned-count text of the header.
  static std::string CountText(int64_t owned, int32_t needed);
  // Whether a source shows its details in the panel (reachable, and not a shop nor a jump row).
  static bool ShowsDetail(const NimblyDropTableItem* source);

  static void RegisterWindowType();

 private:
  void SpecialJump(const NimblyDropTableItem& source);
  void OpenShop(int32_t type);
};
