#pragma once
// One research offer (one currency) of a legion technology: its price, the researches left, the
// research button and the multi-research button. Its money test is the one every research screen
// uses.
//
// The row's WidgetLists: labels 0 needVal (the price), 1 title, 2 title1; objects 0 btn, 1 tenbtn.
#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"

struct NimblyLegionResearch;
struct NimblyLegionTech;

class NimblyLegionTechResearch : public plat::Component {
 public:
  static constexpr const char* kEnabledSprite = "ui_com_anniu1";
  static constexpr const char* kDisabledSprite = "ui_com_anniu8";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> needVal, title, title1;
  plat::LiveRef<plat::SceneObject> btn, tenbtn;

  void SetUp() override;

  // True when the player can pay one research of the offer: the legion contribution (jt), the gold
  // or the research tokens held against its price; false for another currency or a null offer.
  static bool NimblyGetIsMoneyEnough(const std::shared_ptr<NimblyLegionResearch>& research);
  // The research tokens in the bag; 0 when the item is absent.
  static int32_t NimblyGetTokenCount();
  // The researches the offer allows now: the tokens held when its daily total is -1, else the
  // researches left today.
  static int32_t NimblyGetResearchCount(const NimblyLegionResearch& research);
  // The titles ("legiontech_researchbtn_" + currency with the count; "X" + count, "+" for tokens),
  // the price, and both buttons usable when the money test passes, a research is left, the legion's
  // level reaches the technology's and its level is below both caps.
  void NimblyBindValue(const std::shared_ptr<NimblyLegionResearch>& research,
                       const std::shared_ptr<NimblyLegionTech>& tech, int32_t legionLevel);
  // The first sprite under the button shows "ui_com_anniu1" or "ui_com_anniu8"; the first label
  // turns black or dark grey.
  static void NimblysetTenBtnEnable(plat::SceneObject* button, bool enabled);
};
