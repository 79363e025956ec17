#pragma once
// The horse where-to-get window "ui_win_horseDrop": every horse kind of the table "horse" in table
// order, and for the kind tapped its header (icon, frame, title and "dropCount" with the bag's
// count) and its drop sources ("DropGuide"), each a jump to the place it names. Opened by the horse
// panel with one parameter, the refresh action handed on to the horse hunt.
//
// A jump first returns to the previous window, then opens the source's window with the others
// hidden, by type: 1 "ui_win_pve" (id1, id2), 2 "ui_win_liezhuan" (id1 as text, id2), 3 "ui_win_pvp"
// and 4 "ui_win_alwaysattack" (an empty list), 7 "ui_win_hengsao" and 8 "ui_win_qunxiong" (id1,
// id2), 9 "ui_win_hunthorse" (the refresh action), 10 "ui_win_bazhentu" (no list); any other type
// opens nothing (the window has still closed). A "DropGuide" reply for another kind than the one
// last tapped is ignored.
//
// The window asset's WidgetLists: sprites 0 the icon, 1 the frame; labels 0 the title, 1 the
// count; objects 0 the horse list (gets a NimblyhorseDropList), 1 the source list (gets a
// NimblyDropGuideList). Handlers by widget name: Close. The horse row asset "ui_item_drophorse":
// labels 0 the name, 1 and 2 the descriptions; sprites 0 the icon, 1 the frame; objects 0 the check
// mark; clicks 0 the body.
#include <memory>
#include <string>
#include <vector>

#include "generals/horses/NimblyDropGuideList.h"
#include "platform/engine/Object.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyListBase.h"
#include "ui/UIManager.h"

// One listed horse kind (its row key of the table "horse").
struct NimblyhorseDrop {
  std::string horseName;
};
using NimblyhorseDropPtr = std::shared_ptr<NimblyhorseDrop>;

class NimblyhorseDropItem : public NimblyCheckedItemBase<NimblyhorseDropPtr> {
 public:
  plat::LiveRef<plat::ui::Label> nameLabel, desc2Label, desc3Label;
  plat::LiveRef<plat::ui::Sprite> icon, frame;

  void SetUp() override;
  // "horseChName", "desc2" and "desc3" of the kind's row, its drop icon and the item frame of its
  // drop colour.
  void NimblyDoBindValue(const NimblyhorseDropPtr& v) override;
};

class NimblyhorseDropList : public NimblyCheckedListBase<NimblyhorseDropPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_drophorse";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyhorseDropItem>(); }
};

class horseDropNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kClassName = "horseDropNimblyUIManager";
  static constexpr const char* kAsset = "ui_win_horseDrop";
  static constexpr const char* kGroup = "DropHorse";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon, frame;
  plat::LiveRef<plat::ui::Label> title, count;
  plat::LiveRef<NimblyhorseDropList> dropHorseList;
  plat::LiveRef<NimblyDropGuideList> itemList;
  plat::Value UpdateValue;
  // The kind whose sources are asked for or shown.
  std::string chosenHorse;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  void NimblyLoadHorses();
  void NimblyOnHorse(const NimblyhorseDropPtr& horse);
  void NimblyloadSelectVaue(const std::string& horseName);
  void NimblyOnDetail(const NimblyDropSourceItemPtr& source);
  void OnCloseNimblyClick(plat::SceneObject* sender);

  // The window a source type opens, empty for a type that opens none.
  static std::string JumpWindow(int32_t type);

  static void RegisterWindowType();
};
