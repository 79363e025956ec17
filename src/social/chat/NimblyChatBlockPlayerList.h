#pragma once
// The blocked-player list the chat windows share: rows of "ui_item_chatblockplayer", each showing
// one blocked player's name and head. The row's button hands the owner the row's record (the owners
// unblock with it).
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/WelfareRequests.h"
#include "ui/NimblyListBase.h"

using NimblyNewBlockPlayerPtr = std::shared_ptr<NimblyNewBlockPlayer>;

// One blocked player. When its object is made it takes the object's first label (the name), first
// sprite (the head) and first click wrapper (the row's button).
class NimblyChatBlockPlayerItem : public NimblyListItemBase<NimblyNewBlockPlayerPtr> {
 public:
  plat::LiveRef<plat::ui::Label> nickName;
  plat::LiveRef<plat::ui::Sprite> head;

  void SetUp() override;
  // The name as text and the head as an item icon at its own size.
  void NimblyDoBindValue(const NimblyNewBlockPlayerPtr& v) override;
};

class NimblyChatBlockPlayerList : public NimblyListBase<NimblyNewBlockPlayerPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_chatblockplayer";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyChatBlockPlayerItem>();
  }
};
