#pragma once
// The kill-level panel on the kill page of the general detail window: the general's kill levels
// in a list, the bonuses of the current level beside those of the level chosen, the kills made
// towards it, and the kill items that add kills.
//
// Widgets by position in its object's WidgetLists: objects 0 the kill-level list, 2 to 4 the kill
// item cells; labels 0 addVal, 1 nextAddVal, 2 needNum, 3 killNum; sliders 0 slider; sprites 1 to
// 4 the arrows.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"

struct NimblyWuJiang;
struct NimblyKillDetail;
struct NimblyYaoShuiItem;
class WuJiangKillList;
class NimblyWuJiangKillItemProp;

class wujiangkillNimblyUIManager : public plat::Component {
 public:
  static constexpr size_t kItemCells = 3;
  static constexpr size_t kArrows = 4;
  // The bonus line: the bonus's name, then the current value, five spaces and the chosen value's
  // colour (the chosen value stands in the other label).
  static constexpr const char* kLineFormat = "[e2c9b7]{0}     [dc8e6c]{1}[-]";

  // ---- fields, in order ----
  plat::LiveRef<WuJiangKillList> killList;
  plat::LiveRef<plat::ui::Label> addVal, nextAddVal, needNum, killNum;
  plat::LiveRef<plat::ui::Slider> slider;
  std::vector<plat::LiveRef<NimblyWuJiangKillItemProp>> props;
  std::vector<plat::LiveRef<plat::ui::Sprite>> arrows;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::function<void()> updateWuJiang;
  std::function<void(const std::shared_ptr<NimblyYaoShuiItem>&)> yaoshuiItem;

  // Binds the widgets (the item cells only the first time), points the list's choice at
  // OnKillItemNimblyClick, then calls onFinish.
  void NimblyBindValue(std::function<void()> onFinish);
  // Shows the general's kill levels with the next level chosen (or the first) and binds the cells.
  void NimblyLoadValue(std::shared_ptr<NimblyWuJiang> wujiang, std::function<void()> updateWujiang,
                       std::function<void(const std::shared_ptr<NimblyYaoShuiItem>&)> yaoshui,
                       std::function<void()> update);
  // Shows the next kill level again and rebinds the cells.
  void NimblyUpdateValue();
  void OnKillItemNimblyClick(const std::shared_ptr<NimblyKillDetail>& detail);
  // The cells take the first entries of the kill item list; cells without an entry are hidden.
  void NimblyBindItems();
  void OnUseKillItem(const std::shared_ptr<NimblyYaoShuiItem>& item);
  // Kills made over kills required, at most 1; a level that requires none reads full.
  static float Fill(int32_t made, int32_t required);

 private:
  std::shared_ptr<NimblyKillDetail> Chosen() const;
  void Choose(const std::shared_ptr<NimblyKillDetail>& detail);
};

void RegisterKillPanel();
