#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

struct NimblyDestiny;
struct NimblyWuJiang;
namespace plat {
class SceneObject;
}

// The detail window's sub-panels whose classes live in folders above this one (the growth panels,
// the equipment, book and horse panels): the window opens them through this table, which start-up
// fills once from those folders' wiring. Each entry is one sub-panel: its static Show over the
// arguments the window hands every sub-panel (each panel reads those it takes), and its
// ChangeWuJiang for a panel object kept from an earlier opening. A sub-panel without an entry
// opens nothing; the first such opening of each kind is logged. Tests reset the table.
struct WuJiangDetailSeams {
  enum class Panel { Starup, DestinyUpGrade, WeaponUpgrade, EquipUpgrade, BookTech, Horse };

  struct ShowArgs {
    plat::SceneObject* parent = nullptr;
    // The panel object kept from an earlier opening; null on the first.
    plat::SceneObject* obj = nullptr;
    std::shared_ptr<NimblyWuJiang> wuJ;
    // The equipment type of the equipment panels.
    int32_t equipType = 0;
    // The destiny of the destiny level-up panel.
    std::shared_ptr<NimblyDestiny> destiny;
    // The window's refresh after the panel changed the general.
    std::function<void()> update;
    // The star-up panel's call to show (true) or hide (false) the window's value panel.
    std::function<void(bool)> onPanelActive;
    // The destiny level-up panel's call when its success view is closed.
    std::function<void(const std::shared_ptr<NimblyDestiny>&)> refresh;
    // The weapon panel's calls after the weapon changed and after a break-up.
    std::function<void()> afterWeaponUp;
    std::function<void()> playWuJiangBreakUpFx;
    // Keeps the panel object for the next opening.
    std::function<void(plat::SceneObject*)> cacheObj;
  };
  struct Entry {
    std::function<void(const ShowArgs&)> show;
    std::function<void(plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ)> changeWuJiang;
  };

  std::map<Panel, Entry> panels;

  // Opens the panel through its entry; false (logged the first time for each kind) without one.
  static bool Show(Panel panel, const ShowArgs& args);
  // Hands the kept panel object the new general; nothing without an entry or an object.
  static void ChangeWuJiang(Panel panel, plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ);

  // The weapon upgrade panel's class-wide hint flag (WeaponUpgradeNimblyUIManager::ShowHint), for the
  // tutorial's condition on the detail window; unset answers false.
  std::function<bool()> weaponUpgradeShowHint;
  // Whether the weapon upgrade panel on obj reports itself shown (its NimblyisShow); false when obj
  // has no such panel or the seam is unset.
  std::function<bool(plat::SceneObject* obj)> weaponUpgradeIsShow;

  static WuJiangDetailSeams& Current();
  static void Reset();

 private:
  std::set<Panel> logged_;
};
