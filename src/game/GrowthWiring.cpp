#include "game/GrowthWiring.h"

#include "generals/WuJiangDetailSeams.h"
#include "generals/growth/DestinyUpGradePro.h"
#include "generals/growth/HuntResultCells.h"
#include "generals/growth/HuntWindows.h"
#include "generals/growth/InheritModelStage.h"
#include "generals/growth/NimblySummonSkillProp.h"
#include "generals/growth/NimblyTitleScript.h"
#include "generals/growth/ShowWujiangNimblyUIManager.h"
#include "generals/growth/StarupNimblyUIManager.h"
#include "generals/growth/TavernInviteNimblyUIManager.h"
#include "generals/growth/WuJiangInheritNimblyUIManager.h"
#include "generals/growth/WuJiangTalentSkillNimblyUIManager.h"
#include "generals/growth/destinyunlockNimblyUIManager.h"
#include "generals/growth/eatsoulNimblyUIManager.h"
#include "generals/growth/limitwujiangNimblyUIManager.h"
#include "generals/growth/lookforNimblyUIManager.h"
#include "generals/growth/rewardwujiangNimblyUIManager.h"
#include "generals/growth/showlimitwujiangNimblyUIManager.h"
#include "generals/growth/summonNimblyUIManager.h"
#include "generals/wujiangdetailNimblyUIManager.h"

namespace game {

void WireGrowth() {
  // The new-general showcase that every window gaining generals opens by name, and the draw
  // results' title card.
  ShowWujiangNimblyUIManager::RegisterWindowType();
  NimblyTitleScript::RegisterComponent();
  // The inheritance window's model stage, which its template carries with its settings.
  growth::RegisterInheritModelStage();
  // The inheritance window that the detail window opens by name.
  WuJiangInheritNimblyUIManager::RegisterWindowType();
  // The destiny unlock pop-up and the talent skill window, opened by name.
  destinyunlockNimblyUIManager::RegisterWindowType();
  WuJiangTalentSkillNimblyUIManager::RegisterWindowType();
  // The fight-soul window that the detail window's fight-soul panel opens by name.
  eatsoulNimblyUIManager::RegisterWindowType();
  // The feature bar's recruitment draw and summoning windows, opened by name, and the skill cell of the windows
  // that show a general's skills.
  lookforNimblyUIManager::RegisterWindowType();
  summonNimblyUIManager::RegisterWindowType();
  NimblySummonSkillProp::RegisterComponent();
  // The hunts: the feature bar's hub and the two hunt windows, opened by name, and their result cells.
  huntNimblyUIManager::RegisterWindowType();
  huntsoulNimblyUIManager::RegisterWindowType();
  hunthorseNimblyUIManager::RegisterWindowType();
  growth::RegisterHuntCells();
  // The tavern that the main window and the bond gift window open by name, with its two cells.
  growth::RegisterTavern();
  // The limited-time general event that the main window and its showcase popup open by name.
  limitwujiangNimblyUIManager::RegisterWindowType();
  showlimitwujiangNimblyUIManager::RegisterWindowType();
  // The daily reward general, opened by name (by the scripts).
  rewardwujiangNimblyUIManager::RegisterWindowType();
  // The general detail window's star-up and destiny level-up panels.
  using Seams = WuJiangDetailSeams;
  Seams::Current().panels[Seams::Panel::Starup] = {
      [](const Seams::ShowArgs& a) {
        StarupNimblyUIManager::Show(a.parent, a.obj, a.wuJ, a.update, a.onPanelActive, a.cacheObj);
      },
      &StarupNimblyUIManager::ChangeWuJiang};
  Seams::Current().panels[Seams::Panel::DestinyUpGrade] = {
      [](const Seams::ShowArgs& a) {
        DestinyUpGradePro::Show(a.parent, a.obj, a.wuJ, a.destiny, a.refresh, a.update, a.cacheObj);
      },
      &DestinyUpGradePro::ChangeWuJiang};
}

}  // namespace game
