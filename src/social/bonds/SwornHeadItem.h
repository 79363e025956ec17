#pragma once
// The general's card on the sworn window's biography page: portrait, titles, the four attributes,
// the biography text, the country, the level of an owned general, stars, frame, and the gift
// preferences as far as the player has revealed them.
//
// WidgetLists on the card object: labels 0 courtesy name, 1 country, 2 level, 3 name, 4 politics,
// 5 force, 6 brains, 7 commander, 8 liked items, 9 liked types, 10 hated types, 11 biography;
// sprites 0 portrait, 1 frame; objects 0 the star row's parent.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

struct InitSwornResp;
struct NimblyWuJiang;
struct Preference;

class SwornHeadItem : public plat::Component {
 public:
  std::vector<plat::LiveRef<plat::ui::Label>> labels;
  plat::LiveRef<plat::ui::Sprite> portrait, frame;
  plat::LiveRef<plat::SceneObject> starParent;

  void SetUp() override;
  void BindValue(const std::shared_ptr<InitSwornResp>& resp);
  // The three preference lines from the general's bond record.
  void UpdatePerfer(const std::shared_ptr<NimblyWuJiang>& general);
  // Each preference's text followed by one blank: a revealed "gift_" id the gift's name, another
  // revealed id "giftType_" + id, an unrevealed one "Sworn_Unknown".
  static std::string GetPreferInfo(const std::vector<std::shared_ptr<Preference>>& list);
  // "country_" + code in the code's colour (none for an unknown code).
  static std::string GetCountry(const std::string& code);

 private:
  plat::ui::Label* LabelAt(size_t i) const { return i < labels.size() ? labels[i].get() : nullptr; }
};
