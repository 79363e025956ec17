/*
 * Fills one row of the appointment list, either for a general or as the remove row. SetUp resolves
 * the widgets by their position in the row's lists, and NimblyDoBindValue then writes a record
 * into them. NimblyBanCountryID has to be set before each bind, since the ban mark is decided from
 * it at that moment.
 */
#include "modes/conquest/NimblyCityManagerItem.h"

#include "modes/conquest/NimblyConquerTbl.h"
#include "modes/conquest/detail/ConquestSteps.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/WidgetSteps.h"

using namespace conquest_detail;
using widget_steps::SetText;

void NimblyCityManagerItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  titleLabel = At<plat::ui::Label>(o, "labels", 1);
  cityLabel = At<plat::ui::Label>(o, "labels", 2);
  head = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  banSprite = At<plat::ui::Sprite>(o, "sprites", 2);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

void NimblyCityManagerItem::NimblyDoBindValue(const NimblyWujiangTeamInfoPtr& record) {
  if (!record) return;
  using T = NimblyConquerTbl;
  plat::SceneObject* ban = banSprite ? banSprite->sceneObject() : nullptr;
  const std::string name = record->wuJiangTeamAttribute ? record->wuJiangTeamAttribute->name : std::string();
  // A missing attribute record also gives an empty name and leaves through this branch, which is
  // why the code below may dereference wuJiangTeamAttribute without a check.
  if (name.empty()) {
    SetActive(ban, true);
    SetText(titleLabel, std::string());
    SetText(cityLabel, std::string());
    SetText(nameLabel, L("conquerAppoint_unloadOne"));
    if (plat::ui::Sprite* h = head.get()) h->SetSpriteName(std::string());
    return;
  }
  const int32_t title = record->wuJiangTeamAttribute->titleSid;
  SetText(nameLabel, NimblyDropHelper::NimblyDropTitle(name));
  SetText(titleLabel, T::Cell(T::Title, title, T::Title_titleName));
  NimblyAtlasHelper::NimblyBindSprite(frame.get(), T::Cell(T::Title, title, T::Title_Atlas),
                                      T::Cell(T::Title, title, T::Title_headFrame), true);
  NimblyAtlasHelper::NimblyBindDropSprite(head.get(), name, true);
  // Written both ways on each general's bind, so a mark left on by an earlier remove row goes
  // away.
  SetActive(ban, NimblyBanCountryID == record->countryId);
  // A citySid of 0 or below means he governs no city, and the label is emptied so that no bare
  // brackets appear.
  SetText(cityLabel, record->citySid < 1 ? std::string() : StringFormatArgs(kCityFormat, T::CityName(record->citySid)));
}
