#pragma once
// The summoning window "ui_win_summon" (asset group "summon"): the generals the player owns and the
// generals the server lets the window show that the player does not own yet, grouped by country
// under five tabs, with the selected general's detail (its model in the scene "dl", name, role,
// quality, five ability bars, stars, country, four skills, soul progress). A general not owned is
// summoned from its souls ("SummonWuJiang") once they reach the souls its recruitment needs, and
// then shown in the new-general showcase.
//
// Opened from the feature bar without parameters, or with [a general's item id] to select it.
//
// The window's WidgetLists:
//   labels   0 wuJiangName, 1 soulCount, 2 btnLabel, 3 pos, 4 qualityLv
//   sprites  0 talent, 1 country, 2 icon, 3 frame, 4 qualityIcon
//   sliders  0 slider, 1 to 5 the ability bars; buttons 0 summonBtn
//   objects  0 to 3 the skill cells (NimblySummonSkillProp), 4 the list (SummonWuJiangList),
//            5 goDetail, 6 goHint, 7 result, 8 goContinue, 9 goContinueHint, 10 stretch,
//            11 to 17 (not bound), 18 to 24 the stars, 25 backgroundObj, 26 allHint,
//            27 weiHint, 28 shuHint, 29 wuHint, 30 qunHint
//   effects  0 uiFx; pageTables 0 the country tabs (0 to 3 a country, 4 all)
// Handlers by widget name: SummonBtn, ShowSkillBtn, Add, Background, CloseBtn.
//
// Thin data is shown as far as it goes: a country without candidates shows an empty tab without a
// hint, a first parameter naming no candidate selects the first general of the all tab, a "rank"
// cell with fewer than five numbers leaves the missing bars at 0, a "quality" cell that is not a
// whole number counts as 0, and a "startAni" row with a single action idles without a show step;
// each is logged once per general.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"
#include "ui/NimblyListBase.h"
#include "ui/UIManager.h"

class NimblySummonSkillProp;
class UI3DFX;
class UIPageTable;

using WuJiangBasePtr = std::shared_ptr<WuJiangBase>;

// The legion boss summon reply's status codes (the legion window shows them as
// "legionboss_summonstatus_" and the code).
enum class NimblySummonStatus : int32_t {
  Success = 0,
  IsActive = 1,
  NotEnoughCooldownTime = 2,
  NoSuchArmy = 3,
  NotEnoughArmyLevel = 4,
  NoAuthority = 5,
};

// A row of the summoning list: click 0 the row; sprites 0 icon, 1 head frame, 2 talent; labels
// 0 name, 1 progress; objects 0 check mark, 1 star row, 2 the dark mask.
class SummonWuJiangItem : public NimblyCheckedItemBase<WuJiangBasePtr> {
 public:
  plat::LiveRef<plat::ui::Sprite> icon, frame, talent;
  plat::LiveRef<plat::ui::Label> nameLabel, progress;
  plat::LiveRef<plat::SceneObject> starRow, hei;

  void SetUp() override;
  void NimblyDoBindValue(const WuJiangBasePtr& general) override;
  // The progress text of a general not owned: "[FEFCDD]souls/needed[-]" while short, else the
  // localised "canSummonWuJiang".
  static std::string ProgressText(const WuJiangBase& general);
};

class SummonWuJiangList : public NimblyCheckedListBase<WuJiangBasePtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_summonwujiang";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<SummonWuJiangItem>(); }
};

class summonNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_summon";
  static constexpr const char* kClassName = "summonNimblyUIManager";
  static constexpr const char* kGroup = "summon";
  static constexpr const char* kSceneName = "dl";
  static constexpr const char* kCamera = "summonWuJiangCam";
  static constexpr const char* kAniTask = "DoAni";
  static constexpr const char* kBirdTask = "LoadBird";
  static constexpr int32_t Kneel = 10;
  static constexpr float abilityMax = 100;
  static constexpr int32_t kAllTab = 4;
  static constexpr int32_t kCountries = 4;
  static constexpr size_t kSkills = 4;
  static constexpr size_t kStars = 7;
  static constexpr size_t kAbilities = 5;
  static constexpr int32_t kSkillLogo = 77;
  static constexpr int32_t kSkillStartHeight = 65;
  static constexpr int32_t kFxStar = 5;

  using Abilities = std::array<float, kAbilities>;
  // The five ability values of each general, read from its "rank" cell on its first use in the
  // process and kept for the life of the process (a changed cell is seen after a restart); shared
  // by every window; with the thin-data notes already logged (kind/general). Tests clear it.
  struct AbilityState {
    std::map<std::string, Abilities> values;
    std::set<std::string> logged;
    static AbilityState& Current();
    static void Reset();
  };

  // ---- fields, in order ----
  std::vector<WuJiangBasePtr> wujiangs;
  std::map<int32_t, std::vector<WuJiangBasePtr>> wuJCache;
  int32_t curCountry = kAllTab;
  std::vector<WuJiangBasePtr> curPosWuJiangs;
  int32_t checkIndex = 0;
  WuJiangBasePtr currentWuJiang;
  bool needCheckCur = false;
  bool reload3d = true;
  bool showRandomAction = false;
  plat::LiveRef<plat::SceneObject> currentObj;
  plat::LiveRef<plat::SceneObject> cfwCam;

  plat::LiveRef<plat::ui::Label> wuJiangName, soulCount, btnLabel, pos, qualityLv;
  plat::LiveRef<plat::ui::Sprite> talent, country, icon, frame, qualityIcon;
  plat::LiveRef<plat::ui::Slider> slider;
  std::vector<plat::LiveRef<plat::ui::Slider>> wuJAbilitySliders;
  plat::LiveRef<plat::SceneObject> summonBtn;
  std::vector<plat::LiveRef<NimblySummonSkillProp>> skills;
  plat::LiveRef<SummonWuJiangList> wuJiangList;
  plat::LiveRef<plat::SceneObject> goDetail, goHint, result, goContinue, goContinueHint, stretch, backgroundObj, allHint;
  std::vector<plat::LiveRef<plat::SceneObject>> stars, countryHints;
  plat::LiveRef<UI3DFX> uiFx;
  plat::LiveRef<UIPageTable> pageTable;

  // ---- window steps, in slot order ----
  void NimblyInitOther() override;
  void NimblyDoActive() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblydoHide() override;
  void NimblydoUnhide() override;
  void NimblyDoShowUI() override;
  void NimblyDoShow3D() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  const UIHandlers& Handlers() const override;

  // ---- candidates ----
  // The owned generals, then a new summary of each "startAni" general the server lists and the
  // owned ones do not hold.
  static std::vector<WuJiangBasePtr> NimblyGetAllWuJiang(const std::vector<WuJiangBasePtr>& owned);
  // The three-key order: not owned first; among two with one not owned, the summonable first, then
  // the higher quality; among owned, the higher quality; then the higher star. The "quality" cells
  // are read once per call.
  static void NimblySortList(std::vector<WuJiangBasePtr>& list);
  // The comparison over prepared quality values (name -> quality).
  static int Compare(const WuJiangBase& x, const WuJiangBase& y, int32_t qx, int32_t qy);
  static bool Ready(const WuJiangBase& g) { return g.soulCount >= g.soulRescruit; }
  static int32_t QualityOf(const std::string& general);
  // The candidates by country, each group in the list's order.
  static std::map<int32_t, std::vector<WuJiangBasePtr>> GroupByCountry(const std::vector<WuJiangBasePtr>& list);
  void NimblyLoadWuJCache();
  void NimblyLoadHint();
  void NimblyLoadValue();

  // ---- the list and the detail ----
  void OnPageChange(int32_t index, plat::SceneObject* tab);
  void NimblyUpdateWuJiangList();
  void NimblyLoadWuJiangDetail(const WuJiangBasePtr& general);
  static const Abilities& AbilitiesOf(const std::string& general);
  void MoveBefore();
  void MoveNext();
  int32_t FindIndex(const std::string& name);
  void NimblyDoUpdateValue();

  // ---- summoning ----
  bool NimblyCheckSoul() const;

  // ---- the 3D view ----
  void NimblyReload3DWuJiang();
  void NimblyLoad3DWuJiang();
  void NimblyRecycle3DModel();
  plat::Routine LoadBird();

  // ---- handlers ----
  void OnSummonBtnNimblyClick(plat::SceneObject* sender);
  void OnShowSkillBtnNimblyClick(plat::SceneObject* sender);
  void OnAddNimblyClick(plat::SceneObject* sender);
  void OnBackgroundNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void TakeOwned();
  uint64_t loadSerial_ = 0;
};
