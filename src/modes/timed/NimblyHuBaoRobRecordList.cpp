/*
 * Fills one row of the robbery list from its record. SetUp finds the widgets and splits one
 * localised text into the win and loss words, which binding then reuses, so SetUp has to run
 * first. Binding chooses between the two outcomes by isWin and writes the robber, the description
 * and the revenge button for both.
 */
#include "modes/timed/NimblyHuBaoRobRecordList.h"

#include "core/Format.h"
#include "modes/arena/NimblyFightRecordItem.h"
#include "modes/timed/NimblyHuBaoTbl.h"
#include "modes/timed/TimedSteps.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

using namespace timed_detail;
using widget_steps::SetShown;
using widget_steps::SetText;

void NimblyHuBaoRobRecordItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  nickName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  level = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  desp = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  result = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  valLabel = plat::ui::At<plat::ui::Label>(o, "labels", 4);
  goldLabel = plat::ui::At<plat::ui::Label>(o, "labels", 5);
  valIcon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  winObj = plat::ui::ObjectAt(o, "objects", 0);
  loseObj = plat::ui::ObjectAt(o, "objects", 1);
  revengeObj = plat::ui::ObjectAt(o, "objects", 2);
  onBtnNimblyClick = widget_steps::ClickAt(o, 0);
  // Split once per row here, not on each bind: the words depend only on the localised text, not on
  // the record.
  const auto words = NimblyFightRecordItem::ResultBattle(Localised(kResultKey));
  winText = words.first;
  loseText = words.second;
}

void NimblyHuBaoRobRecordItem::NimblyDoBindValue(const NimblyRobRecordPtr& record) {
  if (!record) return;
  const NimblyRobRecord& r = *record;
  // The gold and the value lost only for a robbed escort
  SetText(result, r.isWin ? winText : loseText);
  SetShown(winObj.get(), r.isWin);
  SetShown(loseObj.get(), !r.isWin);
  if (!r.isWin) {
    SetText(goldLabel, std::to_string(r.gold));
    SetText(valLabel, std::to_string(r.val));
    if (plat::ui::Sprite* s = valIcon.get()) {
      // The sprite name is set before the resize, so the size is taken from the new picture.
      s->SetSpriteName(NimblyHuBaoTbl::GetIcon(r.type));
      s->MakePixelPerfect();
    }
  }
  if (plat::ui::Label* l = result.get()) l->MakePixelPerfect();
  // The nickname is free text, so it is escaped to keep brackets in it from being read as label
  // markup.
  SetText(nickName, EscapeMarkup(r.nickName));
  SetText(level, NimblyStarHelper::NimblyLevelFormat(r.level));
  // The escort's name comes from the table row of its type and grade: type 1 with grade 2 reads
  // row "1_2". A missing row leaves the name empty in the sentence.
  SetText(desp, StringFormatArgs(Localised(kDespKey), r.time,
                                 NimblyHuBaoTbl::Cell(NimblyHuBaoTbl::GetKey(r.type, r.grade), NimblyHuBaoTbl::name)));
  SetShown(revengeObj.get(), !r.revenged);
}
