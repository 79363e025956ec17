#pragma once
// The mail list's rows and the detail popup's attachment cells.
//
// Rows "ui_win_mail_content": labels 0 the title line, 1 the send time, 2 the abstract; sprites 0
// the status icon; clicks 0 the row's body (the detail click).
// Cells "ui_win_mail_attachement": labels 0 the count; sprites 0 the icon, 1 the frame, 2 the
// badge.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/MailTasks.h"
#include "ui/NimblyItemBase.h"
#include "ui/NimblyListBase.h"

using NimblyMailPtr = std::shared_ptr<NimblyPlayerMailDetail>;

class NimblyMailRowProp : public NimblyListItemBase<NimblyMailPtr> {
 public:
  static constexpr const char* kTitleKey = "mailmain_title";
  static constexpr const char* kNewIcon = "ui_yj_xinyoujian";
  static constexpr const char* kRewardIcon = "ui_yj_lingjiangli";

  plat::LiveRef<plat::ui::Label> title, time, abs;
  plat::LiveRef<plat::ui::Sprite> icon;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyMailPtr& mail) override;
};

class NimblyMailList : public NimblyListBase<NimblyMailPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_win_mail_content";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyMailRowProp>(); }
};

class NimblyAttachementProp : public NimblyItemBase {
 public:
  plat::LiveRef<plat::ui::Sprite> icon, frame, badge;
  plat::LiveRef<plat::ui::Label> count;

  void InitItem() override;
  void NimblyBindValue(const std::shared_ptr<NimblyAttachement>& val);
};
