/*
 * Shows one general of the governor centre and how near he is to his next title. SetUp resolves
 * the widgets by position, then NimblyDoBindValue fills them, taking the token rule and the token
 * text from the governor rules. The level-up mark and the token count exclude each other, and at
 * the top title both are off.
 */
#include "modes/conquest/NimblyCityWujiangItem.h"

#include <string>

#include "modes/conquest/ConquestGovernorRules.h"
#include "modes/conquest/NimblyConquerTbl.h"
#include "modes/conquest/detail/ConquestSteps.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/WidgetSteps.h"

using namespace conquest_detail;
using widget_steps::SetText;

void NimblyCityWujiangItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  // checkObj is inherited from the checked-item base, unlike the other widgets found here.
  checkObj = ObjectAt(o, "objects", 0);
  levelUpMark = ObjectAt(o, "objects", 1);
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  titleLabel = At<plat::ui::Label>(o, "labels", 1);
  cityLabel = At<plat::ui::Label>(o, "labels", 2);
  jiangLingLabel = At<plat::ui::Label>(o, "labels", 3);
  frame = At<plat::ui::Sprite>(o, "sprites", 0);
  head = At<plat::ui::Sprite>(o, "sprites", 1);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

void NimblyCityWujiangItem::NimblyDoBindValue(const NimblyWujiangTeamInfoPtr& record) {
  if (!record) return;
  using T = NimblyConquerTbl;
  const std::string name = record->wuJiangTeamAttribute ? record->wuJiangTeamAttribute->name : std::string();
  // Without an attribute record the bind goes on with title 0 and an empty name, so the row does
  // not keep the previous general's data.
  const int32_t title = record->wuJiangTeamAttribute ? record->wuJiangTeamAttribute->titleSid : 0;
  SetText(nameLabel, NimblyDropHelper::NimblyDropTitle(name));
  for (plat::ui::Label* l : {titleLabel.get(), cityLabel.get()}) {
    if (!l) continue;
    l->SetText(std::string());
    l->sceneObject()->SetActive(false);
  }
  NimblyAtlasHelper::NimblyBindDropSprite(head.get(), name, true);
  NimblyAtlasHelper::NimblyBindSprite(frame.get(), T::Cell(T::Title, title, T::Title_Atlas),
                                      T::Cell(T::Title, title, T::Title_headFrame), true);
  const bool belowTop = title < MaxTitle();
  // With a top title of 10, a general at 9 with enough tokens gets the mark, one at 9 without
  // enough gets the count, and one at 10 gets neither.
  const bool mark = conquest::NimblyHasEnoughJiangLing(*record) && belowTop;
  SetActive(levelUpMark.get(), mark);
  SetText(jiangLingLabel, !mark && belowTop ? conquest::NimblyJiangLingText(*record) : std::string());
}
