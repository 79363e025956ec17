#pragma once
// The static operations of the wise-skill window class that formation windows, battle windows and
// reward displays call without the window: a state's effect text, the passive attributes' texts,
// the fight multiplier of a formation's wise skills and the piece marks of reward icons. The
// multiplier and the states are read from the session holder's cached wise-skill reply; the press
// tooltip is the one of WiseskillDesView.h.
#include <memory>
#include <string>
#include <vector>

namespace plat {
class SceneObject;
namespace ui {
class Sprite;
}
}  // namespace plat

struct NimblyWiseSkillData;
struct WiseSkillPassiveItem;

class WiseSkillNimblyUIManager {
 public:
  using Datas = std::vector<std::shared_ptr<NimblyWiseSkillData>>;
  using PassiveItems = std::vector<std::shared_ptr<WiseSkillPassiveItem>>;

  // The fight a wise skill's intensify level adds to a formation, per level (none: the multiplier
  // is always 1).
  static constexpr float WISESKILL_FIGHT_ADD_COEFFICIENT = 0.0f;

  // Whether the item is a wise skill's piece: its id starts with "wiseskillChip_".
  static bool CheckIsWiseSkillFragment(const std::string& itemId);
  // The effect text of a state: the upgrade lines at its intensify level once activated (state not
  // inactive), the table's "inactiveDes" before.
  static std::string GetWiseSkillDes(const NimblyWiseSkillData& data);
  // Each bonus's attribute format filled with {0} its addVal and {1} a line break, all appended and
  // trimmed.
  static std::string GetWiseSkillCurAttributeDes(const PassiveItems& passsiveItems);
  // The localised "wiseSkill_AdvanceNum" filled with each bonus's addVal, all appended and trimmed.
  static std::string GetWiseSkillNextAttributeDes(const PassiveItems& nextPasssiveItems);
  // 1 plus, over the ids with a cached state, intensifyLevel x WISESKILL_FIGHT_ADD_COEFFICIENT,
  // in 32-bit float arithmetic.
  static float GetWiseskillFightAddCoefficient(const std::vector<std::string>& wiseSkillIds);
  // The same over the given states; 1 for no list (null).
  static float GetWiseskillDataFightAddCoefficient(const Datas* wiseskillDatas);
  static float GetWiseskillDataFightAddCoefficient(const Datas& wiseskillDatas) {
    return GetWiseskillDataFightAddCoefficient(&wiseskillDatas);
  }
  // Marks a reward icon: a "wiseskillChip_" id shows obj with "ui_com_jsj04" at its own pixel
  // size and gives frame the item frame of the id's quality (sized to the frame sprite when
  // isFrameNormalize); "soul_" and "chip_" ids show obj with "ui_com_jianghun1", "soul_" ids also
  // the head frame of break level 8; other ids change nothing. obj's sprite is the Sprite on obj.
  static void LoadWiseskillChip(plat::SceneObject* obj, const std::string& itemId, plat::ui::Sprite* frame,
                                bool isFrameNormalize);
  // Gives obj a press-and-hold tooltip of the wise skill: its WiseskillItemPressHelper (added when
  // it has none) takes the id (or the state) and the offset (x, y, z).
  static void AddPressHelper(const std::string& wiseSkillId, plat::SceneObject* obj, float x, float y, float z);
  static void AddPressHelper(const std::shared_ptr<NimblyWiseSkillData>& wiseSkillData, plat::SceneObject* obj,
                             float x, float y, float z);
};
