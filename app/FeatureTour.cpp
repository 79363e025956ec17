#include "FeatureTour.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <typeinfo>

#include "BattleDialogs.h"
#include "Taps.h"
#include "core/NimblyLoading.h"
#include "net/WWWAdapter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/HttpClient.h"
#include "platform/widgets/UiSystem.h"
#include "ui/UIController.h"

// What the player does on a window once its line is printed.
enum class Leave {
  Stay,  // the next row taps on this window
  Back,  // taps the window's close button (the tour goes back further when the next row starts
         // from the main window)
};

// What a row is: a visit of a window, an act on the window shown (a tap that asks the server
// something), a battle the tap starts, whose window is its end window, or a panel of the window
// shown (`window` names the panel's object, which shows below the window's).
enum class Kind { Visit, Act, Battle, Panel };

// One row: on the window `from`, tap the object named `tap` below that window's object (a name or
// a path), wait for the window `window` (an act stays on `from`), print its line as `what`.
struct FeatureTour::Row {
  const char* from;
  const char* tap;
  const char* window;
  const char* what;
  Leave leave = Leave::Back;
  Kind kind = Kind::Visit;
  bool dialog = false;  // the tap asks for a dialog the player confirms
};

namespace {

constexpr const char* kMain = "ui_win_main";

using Row = FeatureTour::Row;

// The tour, in the order a player would go: the challenge tab bar with a tower battle, the arena
// tab bar, the general detail window's panels, then the main window's other buttons and entries,
// and last the windows no button reaches. The challenges come first: several replies later carry
// a player record of a lower level, under which the tower's tab is hidden.
const Row kRows[] = {
    {kMain, "nickname", "ui_win_mainplayerinfo", "player info", Leave::Stay},
    {kMain, "HuoDong", "ui_win_hengsao", "sweep", Leave::Stay},
    {"ui_win_hengsao", "LiLian", "ui_win_alwaysattack", "always attack", Leave::Stay},
    {"ui_win_alwaysattack", "QunXiong", "ui_win_qunxiong", "heroes", Leave::Stay},
    {"ui_win_qunxiong", "TongTian", "ui_win_tongtian", "tower", Leave::Stay},
    {"ui_win_tongtian", "Fight", "ui_win_tongtiandetail", "tower floor", Leave::Stay},
    {"ui_win_tongtiandetail", "TiaoZhan", "ui_win_tongtianbattleend", "tower battle", Leave::Stay, Kind::Battle},
    {"ui_win_tongtianbattleend", "Sure", "ui_win_tongtian", "tower after the battle", Leave::Stay},
    {"ui_win_tongtian", "XianRen", "ui_win_xianren", "immortals", Leave::Stay},
    {"ui_win_xianren", "Rank", "ui_win_singlerank", "the immortals' ranking"},
    {"ui_win_xianren", "Reward", "ui_win_rankreward", "the immortals' rewards"},
    {"ui_win_xianren", "GuoGuan", "ui_win_GuoGuan", "pass by pass", Leave::Stay},
    {"ui_win_GuoGuan", "RankBtn", "ui_win_singlerank", "the pass ranking"},
    {"ui_win_GuoGuan", "bazhentu", "ui_win_bazhentu", "eight-trigram array"},
    {kMain, "HuoDong", "ui_win_hengsao", "sweep again", Leave::Stay},
    {"ui_win_hengsao", "ChangBan", "ui_win_hengsaoxiaoguan", "a sweep chapter", Leave::Stay},
    {"ui_win_hengsaoxiaoguan", "ui_item_hengsao", "ui_win_hengsaoxiaoguandetail", "a sweep stage", Leave::Stay},
    {"ui_win_hengsaoxiaoguandetail", "ZhenRong", "ui_win_pveformation", "sweep battle's formation", Leave::Stay},
    {"ui_win_pveformation", "FightBtn", "ui_win_hengsaobattleend", "sweep battle", Leave::Stay, Kind::Battle},
    {"ui_win_hengsaobattleend", "Sure", "ui_win_hengsao", "sweep after the battle", Leave::Stay},
    {"ui_win_hengsao", "HuBao", "ui_win_hubao", "escort", Leave::Stay},
    {"ui_win_hubao", "Search", "ui_win_hubaosearch", "escort search"},
    {"ui_win_hubao", "RobRecord", "ui_win_hubaorobrecord", "escort rob records"},
    {"ui_win_hubao", "Search", "ui_win_hubaosearch", "escort search for a robbery", Leave::Stay},
    {"ui_win_hubaosearch", "Rob", "ui_win_pveformation", "escort robbery's formation", Leave::Stay},
    {"ui_win_pveformation", "FightBtn", "ui_win_hubaobattleend", "escort robbery", Leave::Stay, Kind::Battle},
    {"ui_win_hubaobattleend", "Sure", "ui_win_hubao", "escort after the robbery", Leave::Stay},
    {kMain, "HuoDong", "ui_win_hengsao", "sweep for the heroes", Leave::Stay},
    {"ui_win_hengsao", "LiLian", "ui_win_alwaysattack", "always attack for the heroes", Leave::Stay},
    {"ui_win_alwaysattack", "QunXiong", "ui_win_qunxiong", "heroes for a battle", Leave::Stay},
    {"ui_win_qunxiong", "DaGuan0", "ui_win_qunxiongxiaoguan", "a heroes' chapter", Leave::Stay},
    {"ui_win_qunxiongxiaoguan", "ui_item_qunxiong", "ui_win_qunxiongxiaoguandetail", "a heroes' stage", Leave::Stay},
    {"ui_win_qunxiongxiaoguandetail", "ZhenRong", "ui_win_pveformation", "heroes' battle formation", Leave::Stay},
    {"ui_win_pveformation", "FightBtn", "ui_win_battleend", "heroes' battle", Leave::Stay, Kind::Battle},
    {"ui_win_battleend", "Sure", "ui_win_qunxiong", "heroes after the battle"},
    {kMain, "HuoDong", "ui_win_hengsao", "sweep for the immortals", Leave::Stay},
    {"ui_win_hengsao", "LiLian", "ui_win_alwaysattack", "always attack for the immortals", Leave::Stay},
    {"ui_win_alwaysattack", "Fight", "ui_win_alwaysattacksaodang", "always attack's charge"},
    {"ui_win_alwaysattack", "QunXiong", "ui_win_qunxiong", "heroes for the immortals", Leave::Stay},
    {"ui_win_qunxiong", "TongTian", "ui_win_tongtian", "tower for the immortals", Leave::Stay},
    {"ui_win_tongtian", "XianRen", "ui_win_xianren", "immortals for the world boss", Leave::Stay},
    {"ui_win_xianren", "MoWang", "ui_win_mowang", "world boss", Leave::Stay},
    {"ui_win_mowang", "Rank", "ui_win_singlerank", "world boss ranking"},
    {"ui_win_mowang", "Reward", "ui_win_rankreward", "world boss rewards"},
    {"ui_win_mowang", "Fight", "ui_win_pveformation", "world boss fight's formation", Leave::Stay},
    {"ui_win_pveformation", "FightBtn", "ui_win_mowangbattleend", "world boss fight", Leave::Stay, Kind::Battle},
    {"ui_win_mowangbattleend", "Sure", "ui_win_main", "the main window after the world boss fight", Leave::Stay},
    {kMain, "HuoDong", "ui_win_hengsao", "sweep after the world boss", Leave::Stay},
    {"ui_win_hengsao", "LiLian", "ui_win_alwaysattack", "always attack after the world boss", Leave::Stay},
    {"ui_win_alwaysattack", "QunXiong", "ui_win_qunxiong", "heroes after the world boss", Leave::Stay},
    {"ui_win_qunxiong", "TongTian", "ui_win_tongtian", "tower after the world boss", Leave::Stay},
    {"ui_win_tongtian", "XianRen", "ui_win_xianren", "immortals for a battle", Leave::Stay},
    {"ui_win_xianren", "Fight", "ui_win_xianren", "the immortals' stages", Leave::Stay, Kind::Act},
    {"ui_win_xianren", "ui_item_xianren", "ui_win_xianrenxiaoguandetail", "an immortal's stage", Leave::Stay},
    {"ui_win_xianrenxiaoguandetail", "ZhenRong", "ui_win_pveformation", "immortal battle's formation", Leave::Stay},
    {"ui_win_pveformation", "FightBtn", "ui_win_xianrenbattleend", "immortal battle", Leave::Stay, Kind::Battle},
    {"ui_win_xianrenbattleend", "Sure", "ui_win_jianianhua", "the carnival the main window shows after the immortal battle"},
    {kMain, "HuoDong", "ui_win_hengsao", "sweep for the passes", Leave::Stay},
    {"ui_win_hengsao", "LiLian", "ui_win_alwaysattack", "always attack for the passes", Leave::Stay},
    {"ui_win_alwaysattack", "QunXiong", "ui_win_qunxiong", "heroes for the passes", Leave::Stay},
    {"ui_win_qunxiong", "TongTian", "ui_win_tongtian", "tower for the passes", Leave::Stay},
    {"ui_win_tongtian", "XianRen", "ui_win_xianren", "immortals for the passes", Leave::Stay},
    {"ui_win_xianren", "GuoGuan", "ui_win_GuoGuan", "pass by pass for a battle", Leave::Stay},
    {"ui_win_GuoGuan", "TiaoZhan", "ui_win_GuoGuanDetail", "a pass", Leave::Stay},
    {"ui_win_GuoGuanDetail", "TiaoZhan", "ui_win_GuoGuanFormation", "a pass's formation", Leave::Stay},
    // The gates' formation starts empty (the client keeps the last one chosen): the player puts in
    // the fourth candidate, a general of the gates' battle set-up.
    {"ui_win_GuoGuanFormation", "ui_item_tongtianformationwujiang#4", "ui_win_GuoGuanFormation", "puts a general in the pass's formation", Leave::Stay, Kind::Act},
    {"ui_win_GuoGuanFormation", "FightBtn", "ui_win_GuoGuanBattleEnd", "a pass's battle", Leave::Stay, Kind::Battle},
    {"ui_win_GuoGuanBattleEnd", "Sure", "ui_win_GuoGuan", "pass by pass after the battle"},
    {kMain, "pvpLadder", "ui_win_pvp", "ladder arena", Leave::Stay},
    {"ui_win_pvp", "FightRecord", "ui_win_fightrecord", "ladder fight records"},
    {"ui_win_pvp", "Reward", "ui_win_rankreward", "the ladder rewards"},
    {"ui_win_pvp", "WangZhe", "ui_win_wangzhe", "kings' arena", Leave::Stay},
    {"ui_win_wangzhe", "FightRecordBtn", "ui_win_fightrecord", "kings' fight records"},
    {"ui_win_wangzhe", "EnemyBtn", "ui_win_rankreward", "the kings' rewards"},
    {"ui_win_wangzhe", "window/bottom/RankBtn", "ui_win_singlerank", "kings' ranking"},
    {"ui_win_wangzhe", "HuangCheng", "ui_win_crosspvp", "cross-server arena", Leave::Stay},
    {"ui_win_crosspvp", "window/side/Rank", "ui_win_CrossPvpRank", "cross-server ranking"},
    {"ui_win_crosspvp", "window/right/FightRecord", "ui_win_fightrecord", "cross-server fight records"},
    {"ui_win_crosspvp", "window/side/Reward", "ui_win_CrossPvpRankReward", "cross-server rewards"},
    {"ui_win_crosspvp", "window/bottom/Fight", "ui_win_CrossPvpOpp", "cross-server opponent", Leave::Stay},
    {"ui_win_CrossPvpOpp", "ChangPVPOppBtn", "ui_win_CrossPvpOpp", "changes the cross-server opponent", Leave::Stay, Kind::Act},
    {"ui_win_CrossPvpOpp", "FightBtn", "ui_win_pvpbattleend", "cross-server fight", Leave::Stay, Kind::Battle},
    {"ui_win_pvpbattleend", "Sure", "ui_win_crosspvp", "cross-server arena after the fight", Leave::Stay},
    {"ui_win_crosspvp", "Melee", "ui_win_meleepvp", "melee arena", Leave::Stay},
    {"ui_win_meleepvp", "buttons/Rankbtn", "ui_win_MeleePvpRank", "melee ranking"},
    {"ui_win_meleepvp", "matchObj/matchBtn", "ui_win_meleepvp", "looks for a melee match", Leave::Stay, Kind::Act},
    {"ui_win_meleepvp", "opponentObj/fight", "ui_win_MeleePvpFormation", "a melee fight's formation"},
    {"ui_win_meleepvp", "FightDec", "ui_win_meleepvp", "the melee's rules", Leave::Back, Kind::Act},
    {kMain, "pvpLadder", "ui_win_pvp", "ladder arena for a fight", Leave::Stay},
    {"ui_win_pvp", "Opponent", "ui_win_pvpdetail", "ladder opponent", Leave::Stay},
    {"ui_win_pvpdetail", "Change", "ui_win_pvpdetail", "changes the opponent", Leave::Stay, Kind::Act},
    {"ui_win_pvpdetail", "TiaoZhan", "ui_win_pveformation", "ladder fight's formation", Leave::Stay},
    {"ui_win_pveformation", "FightBtn", "ui_win_pvpbattleend", "ladder fight", Leave::Stay, Kind::Battle},
    {"ui_win_pvpbattleend", "Sure", "ui_win_pvp", "ladder arena after the fight"},
    {kMain, "WuJiang", "ui_win_wujiangdetail", "general detail", Leave::Stay},
    {"ui_win_wujiangdetail", "Starup", "ui_win_starup", "star-up", Leave::Stay, Kind::Panel},
    {"ui_win_wujiangdetail", "starupBtn", "ui_win_wujiangdetail", "raises the general's star", Leave::Stay, Kind::Act},
    {"ui_win_wujiangdetail", "ui_win_starup/Main/CloseBtn", "ui_win_wujiangdetail", "closes the star-up panel", Leave::Stay, Kind::Act},
    {"ui_win_wujiangdetail", "FightSoul", "ui_win_fightsoul", "fight souls", Leave::Back, Kind::Panel},
    {"ui_win_wujiangdetail", "Skillup", "ui_win_skillupgrade", "skills", Leave::Back, Kind::Panel},
    {"ui_win_wujiangdetail", "HorseBtn", "ui_win_Horse", "horse", Leave::Stay, Kind::Panel},
    {"ui_win_wujiangdetail", "ui_win_Horse/Main/horseMain/CurHorsePanel/PackageBtn", "ui_win_package",
     "the bag's horse page"},
    {"ui_win_wujiangdetail", "ui_win_Horse/Main/horseMain/eatHorseBtn", "ui_win_wujiangdetail", "the horse's fodder",
     Leave::Stay, Kind::Act},
    {"ui_win_wujiangdetail", "ui_item_fodder", "ui_win_wujiangdetail", "feeds the horse", Leave::Stay, Kind::Act},
    {"ui_win_wujiangdetail", "ui_win_Horse/Main/CloseBtn", "ui_win_wujiangdetail", "closes the horse panel",
     Leave::Stay, Kind::Act},
    {"ui_win_wujiangdetail", "BookBtn", "ui_win_BookTech", "book", Leave::Back, Kind::Panel},
    {"ui_win_wujiangdetail", "Equipup", "ui_win_equipupgrade", "equipment", Leave::Stay, Kind::Panel},
    {"ui_win_wujiangdetail", "AutoLevelupAllBtn", "ui_win_wujiangdetail", "levels up every equipment", Leave::Stay, Kind::Act},
    {"ui_win_wujiangdetail", "ui_win_equipupgrade/Main/CloseBtn", "ui_win_wujiangdetail", "closes the equipment panel", Leave::Stay, Kind::Act},
    {"ui_win_wujiangdetail", "ExclusiveForgeBtn", "ui_win_ExclusiveForge", "exclusive forge", Leave::Stay},
    {"ui_win_ExclusiveForge", "CloseBtn", "ui_win_wujiangdetail", "general detail after the forge", Leave::Stay},
    {"ui_win_wujiangdetail", "WujiangInhertBtn", "ui_win_WuJiangInherit", "inheritance", Leave::Stay},
    {"ui_win_WuJiangInherit", "CloseBtn", "ui_win_wujiangdetail", "general detail after the inheritance", Leave::Stay},
    {"ui_win_wujiangdetail", "FormationBtn", "ui_win_pveformation", "formation", Leave::Stay},
    {"ui_win_pveformation", "CloseBtn", "ui_win_wujiangdetail", "general detail after the formation", Leave::Stay},
    {"ui_win_wujiangdetail", "DescendantBtn", "ui_win_Descendant", "descendants", Leave::Stay},
    {"ui_win_Descendant", "MasterApprenticesBtn", "ui_win_MasterApprentices", "masters and apprentices"},
    {"ui_win_Descendant", "SwornBtn", "ui_win_Sworn", "the mother's bond", Leave::Stay},
    {"ui_win_Sworn", "DailyTalk", "ui_win_Sworn", "talks with the mother", Leave::Stay, Kind::Act},
    {"ui_win_Sworn", "DrinkOrSleep", "ui_win_Sworn", "spends a night with the mother", Leave::Back, Kind::Act},
    {kMain, "Package", "ui_win_package", "bag", Leave::Stay},
    {"ui_win_package", "CaiLiao", "ui_win_package", "the bag's materials page", Leave::Stay, Kind::Act},
    {"ui_win_package", "SellBtn", "ui_win_package", "the sell panel", Leave::Stay, Kind::Act},
    {"ui_win_package", "confirmSell", "ui_win_package", "sells one bag item", Leave::Back, Kind::Act},
    {kMain, "HuntSoul", "ui_win_hunt", "soul hunt"},
    {kMain, "HuntSoul", "ui_win_hunt", "soul hunt again", Leave::Stay},
    {"ui_win_hunt", "SoulBtn", "ui_win_huntsoul", "fight soul hunt", Leave::Stay},
    {"ui_win_huntsoul", "goldhuntsoul", "ui_win_huntsoul", "hunts a fight soul", Leave::Back, Kind::Act},
    {"ui_win_hunt", "HorseBtn", "ui_win_hunthorse", "horse hunt", Leave::Stay},
    {"ui_win_hunthorse", "goldhunthorse", "ui_win_hunthorse", "hunts a horse", Leave::Back, Kind::Act},
    {kMain, "ZhaoXiang", "ui_win_summon", "summon", Leave::Stay},
    {"ui_win_summon", "detail/SummonBtn", "ui_win_destinyunlock", "summons a general and its destiny"},
    {kMain, "DianJiang", "ui_win_lookfor", "general search", Leave::Stay},
    {"ui_win_lookfor", "right/silver/silverlookfor", "ui_win_lookfor", "searches for a general", Leave::Back, Kind::Act},
    {kMain, "Tavern", "ui_win_tavernInvite", "tavern"},
    {kMain, "LimitWuJiang", "ui_win_limitwujiang", "limited general", Leave::Stay},
    {"ui_win_limitwujiang", "LimitWuJiangBtn", "ui_win_limitwujiang", "draws the limited general", Leave::Back, Kind::Act},
    {kMain, "LimitWuJiang", "ui_win_limitwujiang", "limited general for its rewards", Leave::Stay},
    {"ui_win_limitwujiang", "Reward", "ui_win_rankreward", "limited general rewards"},
    {kMain, "Liezhuan", "ui_win_liezhuan", "biographies"},
    {kMain, "LimitBoss", "ui_win_limitboss", "limited boss", Leave::Stay},
    {"ui_win_limitboss", "Rank", "ui_win_singlerank", "limited boss ranking"},
    {"ui_win_limitboss", "Fight", "ui_win_pveformation", "limited boss fight's formation", Leave::Stay},
    {"ui_win_pveformation", "FightBtn", "ui_win_limitbossbattleend", "limited boss fight", Leave::Stay, Kind::Battle},
    {"ui_win_limitbossbattleend", "Sure", "ui_win_jianianhua", "the carnival the main window shows after the limited boss fight"},
    {kMain, "ZhuLu", "ui_win_conquer", "conquest", Leave::Stay},
    {"ui_win_conquer", "ManagerCenter", "ui_win_ConquerCenterDetail", "the conquest's teams"},
    {"ui_win_conquer", "windows/RankBtn", "ui_win_ConquerRank", "conquest ranking"},
    {"ui_win_conquer", "windows/ZhengZhan", "ui_win_ConquerBarrier", "conquest barriers", Leave::Stay},
    {"ui_win_ConquerBarrier", "slots/slot1/click", "ui_win_ConquerBarrierdetail", "a conquest barrier", Leave::Stay},
    {"ui_win_ConquerBarrierdetail", "ZhenRong", "ui_win_pveformation", "a conquest battle's formation", Leave::Stay},
    {"ui_win_pveformation", "FightBtn", "ui_win_ConquerBattleend", "a conquest battle", Leave::Stay, Kind::Battle},
    {"ui_win_ConquerBattleend", "Sure", "ui_win_ConquerBarrier", "conquest barriers after the battle"},
    {kMain, "BaGua", "ui_win_baguayinyang", "yin-yang growth"},
    {kMain, "CountryWarBtn", "ui_win_CountryWarSituation", "country war situation", Leave::Stay},
    {"ui_win_CountryWarSituation", "praise", "ui_win_CountryWarSituation", "praises a country", Leave::Stay, Kind::Act},
    {"ui_win_CountryWarSituation", "JoinFightBtn", "ui_win_CountryWar", "country war", Leave::Stay},
    {"ui_win_CountryWar", "ui_item_CountryWarCity/icon", "ui_win_CountryWarCityDetail", "a city of the country war"},
    {"ui_win_CountryWar", "FightRecordBtn", "ui_win_CountryWarFightRecord", "country war fight records"},
    {"ui_win_CountryWar", "FightRewardBtn", "ui_win_CountryWarFightReward", "country war fight rewards"},
    {"ui_win_CountryWar", "ChangeFormationBtn", "ui_win_CountryWarTeamFormation", "country war teams"},
    {"ui_win_CountryWar", "CountryDailyTask", "ui_win_CountryDailyTask", "country war daily tasks", Leave::Stay},
    {"ui_win_CountryDailyTask", "claim", "ui_win_CountryDailyTask", "claims a country war daily task", Leave::Stay, Kind::Act},
    {"ui_win_CountryDailyTask", "ui_item_TaskReward", "ui_win_CountryDailyTask", "claims a daily box", Leave::Back, Kind::Act},
    {"ui_win_CountryWar", "CountryTask", "ui_win_CountryTask", "country task", Leave::Stay},
    {"ui_win_CountryTask", "ui_item_CountryTaskReward", "ui_win_CountryTask", "claims a country box", Leave::Back, Kind::Act},
    {kMain, "Activitypve", "ui_win_ActivityPve", "activity stages"},
    {kMain, "Legion", "ui_win_legion", "legion", Leave::Stay},
    {"ui_win_legion", "LegionActivity", "ui_win_legionActivity", "legion activities"},
    {"ui_win_legion", "DonateBtn", "ui_win_donate", "legion donation", Leave::Stay},
    {"ui_win_donate", "Item0Btn", "ui_win_donate", "donates to the legion", Leave::Back, Kind::Act, true},
    {"ui_win_legion", "LegionTec", "ui_win_legiontech", "legion techniques", Leave::Stay},
    {"ui_win_legiontech", "panel/research/researchBtn", "ui_win_legiontech", "researches a legion technique", Leave::Back, Kind::Act},
    {"ui_win_legion", "LegionPVE", "ui_win_legionboss", "legion boss", Leave::Stay},
    {"ui_win_legionboss", "right/fight/fightbtn", "ui_win_limitbossformation", "legion boss battle's formation", Leave::Stay},
    {"ui_win_limitbossformation", "FightBtn", "ui_win_legionbossbattleend", "legion boss battle", Leave::Stay, Kind::Battle},
    {"ui_win_legionbossbattleend", "Sure", "ui_win_legionboss", "legion boss after the battle"},
    {"ui_win_legion", "LegionPVP", "ui_win_legionWar", "legion war"},
    {"ui_win_legion", "LegionPVP", "ui_win_legionWar", "legion war again", Leave::Stay},
    {"ui_win_legionWar", "RankBtn", "ui_win_LegionWarRank", "legion war ranking"},
    // The main window's own chat button shows only for the polled chat; with the chat bus the
    // polled chat window is opened by name, as the main window's handler opens it.
    {kMain, nullptr, "ui_win_chat", "polled chat"},
    {kMain, "Friend", "ui_win_friend", "friends", Leave::Stay},
    {"ui_win_friend", "ApplyFriend", "ui_win_applyfriend", "friend applications"},
    {"ui_win_friend", "AddFriend", "ui_win_addfriend", "friend search"},
    {kMain, "DailyTask", "ui_win_dailyTask", "daily tasks", Leave::Stay},
    {"ui_win_dailyTask", "lingjiang", "ui_win_dailyTask", "claims a daily task's reward", Leave::Back, Kind::Act},
    {kMain, "Login", "ui_win_sign", "sign-in"},
    {kMain, "goaltask", "ui_win_goaltask", "goal tasks", Leave::Stay},
    {"ui_win_goaltask", "btn", "ui_win_goaltask", "claims a goal task", Leave::Back, Kind::Act},
    {kMain, "Mail", "ui_win_mailmain", "mail", Leave::Stay},
    {"ui_win_mailmain", "ui_win_mail_content", "ui_win_maildetail", "a mail", Leave::Stay},
    {"ui_win_maildetail", "attach", "ui_win_maildetail", "takes the mail's attachment", Leave::Back, Kind::Act},
    {kMain, "Rank", "ui_win_rank", "ranks", Leave::Stay},
    {"ui_win_rank", "ui_item_rankItem", "ui_win_playerdetail", "a ranked player"},
    {kMain, "hailiangyuanbao", "ui_win_huodongguide", "activity guide"},
    {kMain, "addgold", "ui_win_pay", "recharge"},
    {kMain, "store", "ui_win_store", "store", Leave::Stay},
    {"ui_win_store", "RefreshBtn", "ui_win_store", "refreshes the store's goods", Leave::Stay, Kind::Act, true},
    {"ui_win_store", "ui_item_store", "ui_win_store", "the detail of a good", Leave::Stay, Kind::Act},
    {"ui_win_store", "confirmBuyBtn", "ui_win_store", "buys one store item", Leave::Back, Kind::Act},
    {kMain, "addtili", "ui_win_buypower", "buy stamina", Leave::Stay},
    {"ui_win_buypower", "BuyBtn", "ui_win_buypower", "buys stamina", Leave::Back, Kind::Act},
    {kMain, "addsilver", "ui_win_buysilver", "buy silver", Leave::Stay},
    {"ui_win_buysilver", "one/BuyBtn", "ui_win_buysilver", "buys silver", Leave::Stay, Kind::Act},
    {"ui_win_buysilver", "Success/Stretch", "ui_win_buysilver", "puts the silver away", Leave::Back, Kind::Act},
    {kMain, "JiangLi", "ui_win_jiangli", "rewards"},
    {kMain, "Roulette", "ui_win_roulette", "roulette", Leave::Stay},
    {"ui_win_roulette", "RouletteBtn", "ui_win_roulette", "spins the roulette", Leave::Stay, Kind::Act},
    {"ui_win_roulette", "SureBtn", "ui_win_roulette", "puts the roulette's prize away", Leave::Back, Kind::Act},
    {kMain, "Roulette", "ui_win_roulette", "roulette for its rewards", Leave::Stay},
    {"ui_win_roulette", "Reward", "ui_win_rankreward", "roulette rewards"},
    {kMain, "BigMillionaire", "ui_win_bigMillionaire", "dice board", Leave::Stay},
    {"ui_win_bigMillionaire", "throwBtn", "ui_win_bigMillionaire", "throws the dice", Leave::Stay, Kind::Act},
    {"ui_win_bigMillionaire", "SureBtn", "ui_win_bigMillionaire", "puts the dice's prize away", Leave::Back, Kind::Act},
    {kMain, "BigMillionaire", "ui_win_bigMillionaire", "dice board for its ranking", Leave::Stay},
    {"ui_win_bigMillionaire", "RankBtn", "ui_win_singlerank", "dice ranking"},
    {"ui_win_bigMillionaire", "RewardBtn", "ui_win_rankreward", "dice rewards"},
    {kMain, "FreePower", "ui_win_freepower", "free stamina"},
    {kMain, "ConditionGift", "ui_win_conditiongift", "condition gifts"},
    {kMain, "FirstPayGift", "ui_win_firstpaygift", "first recharge gift"},
    {kMain, "LeiJiLoginGift", "ui_win_leijiLoginGift", "login days gift", Leave::Stay},
    {"ui_win_leijiLoginGift", "btn", "ui_win_leijiLoginGift", "claims a login days gift", Leave::Back, Kind::Act},
    {kMain, "jianianhua", "ui_win_jianianhua", "carnival"},
    {kMain, "TomorrowGift", "ui_win_TomorrowGift", "tomorrow's gift"},
    {kMain, "DailyPayBtn", "ui_win_dailypayjl", "daily recharge rewards"},
    {kMain, "DailyConsumeBtn", "ui_win_dailyconsumejl", "daily spending rewards"},
    {kMain, "BuyGiftBtn", "ui_win_buygift", "gift to buy"},
    {kMain, "JuBaoPen", "ui_win_jubaopen", "treasure bowl"},
    {kMain, "CreateRoleReward", "ui_win_CreateRoleReward", "new role reward"},
    {kMain, "monthcardgift", "ui_win_monthcardgift", "month card gift"},
    {kMain, "lifetimecardgift", "ui_win_lifetimecardgift", "lifetime card gift"},
    {kMain, "DayPayLittle", "ui_win_dayPayLittle", "small daily recharge"},
    {kMain, "Snowman", "ui_win_Snowman", "snowman", Leave::Stay},
    {"ui_win_Snowman", "RankBtn", "ui_win_donaterank", "the snowman ranking"},
    {kMain, "CaoChuanJieJian", "ui_win_CaoChuanJieJian", "straw boats"},
    {kMain, "WiseSkillBtn", "ui_win_WiseSkill", "wise skills"},
    {kMain, "Friend", "ui_win_friend", "friends again", Leave::Stay},
    {"ui_win_friend", "main/GainOnce", "ui_win_friend", "takes the friends' stamina", Leave::Back, Kind::Act},
    // The friends' stamina and every attachment last: their replies' player records hold less gold than the purchases above need.
    {kMain, "Mail", "ui_win_mailmain", "mail again", Leave::Stay},
    {"ui_win_mailmain", "window/allAttach", "ui_win_mailmain", "takes every attachment", Leave::Back, Kind::Act},
    // Windows no button of the main window reaches, opened by name as their openers do.
    {kMain, nullptr, "ui_win_huodong", "activity hub", Leave::Stay},
    {"ui_win_huodong", "logingiftBtn", "ui_win_jiangli", "rewards on their login gift"},
    {kMain, nullptr, "ui_win_horsepackage", "horse bag"},
    {kMain, nullptr, "ui_win_explore", "expedition", Leave::Stay},
    {"ui_win_explore", "CurrentDaguan", "ui_win_explore", "the expedition's stages", Leave::Back, Kind::Act},
    {kMain, nullptr, "ui_win_shoucheng", "city defence", Leave::Stay},
    {"ui_win_shoucheng", "ShouchengtiaozhanBtn", "ui_win_shouchengbattleend", "city defence battle", Leave::Stay, Kind::Battle},
    {"ui_win_shouchengbattleend", "Sure", "ui_win_shoucheng", "city defence after the battle"},
    {kMain, nullptr, "ui_win_onlinegift", "online gift", Leave::Stay},
    {"ui_win_onlinegift", "LingquBtn", "ui_win_onlinegift", "claims the online gift", Leave::Back, Kind::Act},
    {kMain, nullptr, "ui_win_guaji", "idle", Leave::Stay},
    {"ui_win_guaji", "tiaozhanBtn", "ui_win_guajibossbattleend", "idle boss battle", Leave::Stay, Kind::Battle},
    {"ui_win_guajibossbattleend", "Sure", "ui_win_guaji", "idle after the boss battle"},
    {kMain, nullptr, "ui_win_rewardwujiang", "daily reward general", Leave::Stay},
    {"ui_win_rewardwujiang", "RewardBtn", "ui_win_rewardwujiang", "claims the daily general", Leave::Stay, Kind::Act},
    {"ui_win_rewardwujiang", "continue/Background", "ui_win_rewardwujiang", "goes on after the general", Leave::Back, Kind::Act},
    // The player leaves his legion last, so that no row above finds him outside it. As its chief he
    // may leave only once another member holds the role: he hands it to the second member of the
    // list, then quits from his own row; each reply's dialog leads back to the main window, whose
    // legion button then opens the join list (which shows the legion rules over it as it opens).
    {kMain, "Legion", "ui_win_legion", "legion for the chief's handover", Leave::Stay},
    {"ui_win_legion", "ui_item_legionmember#2/detail", "ui_win_legionmemberdetail", "another member's detail", Leave::Stay},
    {"ui_win_legionmemberdetail", "CheifBtn", "ui_win_legionmemberdetail", "hands the chief's role over", Leave::Stay, Kind::Act, true},
    {kMain, "Legion", "ui_win_legion", "legion after the handover", Leave::Stay},
    {"ui_win_legion", "ui_item_legionmember#1/detail", "ui_win_legionmemberdetail", "the player's own detail", Leave::Stay},
    {"ui_win_legionmemberdetail", "QuitBtn", "ui_win_legionmemberdetail", "quits the legion", Leave::Stay, Kind::Act, true},
    {kMain, "Legion", "ui_win_addLegion", "the legion join list"},
};

// The close buttons windows carry, by name, in the order looked for.
constexpr const char* kCloseNames[] = {"CloseBtn", "Close", "close", "closeBtn", "BtnClose", "Home"};

bool Shown(const plat::SceneObject* o) { return o && o->activeInHierarchy(); }

// The n-th object (from 1) shown below `root` with that name, depth first; n counts down the
// objects passed.
plat::SceneObject* FindShown(plat::SceneObject* root, const std::string& name, int& n) {
  if (!Shown(root)) return nullptr;
  if (root->name() == name && --n == 0) return root;
  for (size_t i = 0; i < root->childCount(); ++i)
    if (plat::SceneObject* o = FindShown(root->GetChild(i), name, n)) return o;
  return nullptr;
}

// The first object shown below `root` with that name, depth first.
plat::SceneObject* FindShown(plat::SceneObject* root, const std::string& name) {
  int first = 1;
  return FindShown(root, name, first);
}

// The object a row taps below the window's object: a name anywhere below it, or a path whose first
// name stands anywhere below it. The first name may end in "#n": the n-th shown object of that
// name (a list's n-th row).
plat::SceneObject* Target(plat::SceneObject* window, const std::string& tap) {
  const size_t slash = tap.find('/');
  std::string first = tap.substr(0, slash);
  int n = 1;
  if (const size_t hash = first.find('#'); hash != std::string::npos) {
    n = std::max(1, std::atoi(first.c_str() + hash + 1));
    first.resize(hash);
  }
  plat::SceneObject* o = FindShown(window, first, n);
  if (o && slash != std::string::npos) o = o->Find(tap.substr(slash + 1));
  return Shown(o) ? o : nullptr;
}

// The names of the window-like objects shown below a window's object (its panels).
std::string ShownPanels(plat::SceneObject* o, bool top = true) {
  std::string out;
  if (!Shown(o)) return out;
  if (!top && o->name().rfind("ui_win_", 0) == 0) out += " " + o->name();
  for (size_t i = 0; i < o->childCount(); ++i) out += ShownPanels(o->GetChild(i), false);
  return out;
}

plat::SceneObject* CloseButton(plat::SceneObject* window) {
  for (const char* name : kCloseNames)
    if (plat::SceneObject* o = FindShown(window, name)) return o;
  return nullptr;
}

// Whether the current window shows as its plain template: no window class and no script view, so
// that none of its buttons has a handler (its close button closes nothing).
bool PlainWindow(UIController* c) {
  UIManager* m = c ? c->uiManager.get() : nullptr;
  return m && typeid(*m) == typeid(UIManager) && !m->hasLuaScript;
}

// The window the current one was opened over ("" at the bottom of the stack).
std::string Below(UIController* c) { return c && !c->Windows.empty() ? c->Windows.back().windowName : std::string(); }

bool Failure(int32_t code) { return code == 800 || code == 811 || code == 1155; }

int64_t Frame() { return plat::Engine::Current().clock().frameCount(); }

std::string CurrentName() {
  UIController* c = UIController::instance();
  return c ? c->currentWindow : std::string("?");
}

}  // namespace

const FeatureTour::Row& FeatureTour::row() const { return kRows[row_]; }

bool FeatureTour::AsksForDialog() const {
  return row_ < std::size(kRows) && row().dialog && (step_ == Step::Tap || step_ == Step::WaitOpen);
}

// The commands exchanged since the row's tap, with their outcomes.
std::string FeatureTour::Commands() const {
  if (visitCommands_.empty()) return " no command";
  std::string out;
  for (size_t i = 0; i < visitCommands_.size(); ++i) {
    const auto& [command, code] = visitCommands_[i];
    out += (i ? ", " : " ") + command + " -> " + (code == 0 ? std::string("ok") : std::to_string(code));
  }
  return out;
}

std::string FeatureTour::VisitName() const {
  if (row_ >= std::size(kRows)) return "tour";
  return std::string(row().window) + " (" + row().what + ")";
}

std::string FeatureTour::StepName() const {
  if (step_ == Step::Start) return "tour's way back to the main window";
  if (step_ == Step::Done) return "tour's end";
  return "tour at " + VisitName();
}

void FeatureTour::Exchanged(const std::string& command, int32_t code) {
  lastExchangeFrame_ = Frame();
  if (code == 0) answered_.insert(command);
  if (step_ == Step::Start || step_ == Step::Done) return;
  visitCommands_.emplace_back(command, code);
  if (code == 0) return;
  if (Failure(code)) ++failed_;
  else ++refused_;
  Fail(std::string(Failure(code) ? "failed" : "refused") + ": " + command + " -> " + std::to_string(code));
}

bool FeatureTour::Fail(const std::string& why) {
  if (!failure_.empty()) return true;
  std::printf("tour: gave up at %s: %s (current window %s)\n", VisitName().c_str(), why.c_str(), CurrentName().c_str());
  failure_ = "the tour failed at " + VisitName() + ": " + why;
  tap_.Cancel();
  Next(Step::Done);
  return true;
}

void FeatureTour::NextRow() {
  shownOver_ = false;
  ++row_;
  if (row_ < std::size(kRows)) return Next(Step::WaitFrom);
  Next(Step::Done);
  std::printf("tour: %d windows opened, %zu distinct commands answered, %d refused, %d failed\n", opened_,
              answered_.size(), refused_, failed_);
}

void FeatureTour::Next(Step s) {
  step_ = s;
  frames_ = 0;
}

// The current window, not opening or loading, with no exchange under way or just ended, and
// current for a while.
bool FeatureTour::Settled() const { return Unsettled().empty(); }

// What keeps the window from counting as settled ("" when nothing does).
std::string FeatureTour::Unsettled() const {
  UIController* c = UIController::instance();
  NimblyLoading* loading = NimblyLoading::instance();
  if (!c) return "no window stack";
  if (c->isShowingWindow) return "a window change under way";
  if (loading && loading->isLoading()) return "the loading view shown";
  if (Client::Library::WWWAdapter::Client().transfersUnderWay() > 0) return "an exchange under way";
  const int64_t now = Frame();
  if (now - lastExchangeFrame_ < kQuietFrames) return "an exchange just ended";
  if (now - currentSince_ < kQuietFrames) return "the window just shown";
  return std::string();
}

// One step of the two-frame tap; true once released. A press that lands on a hit area covering the
// object is named.
bool FeatureTour::Tap(plat::SceneObject* o) {
  if (tap_.Step(o)) return true;
  if (!tap_.pressed()) return false;
  // A tap lands on the hit area on top: one that covers the button is named.
  const plat::Vec2 at = plat::InputState::Current().mousePosition();
  if (const auto hit = plat::ui::UiSystem::Get().Raycast(at); hit && hit->object != o) {
    bool inside = false;
    for (const plat::SceneObject* p = hit->object; p && !inside; p = p->parent()) inside = p == o;
    std::string path;
    for (const plat::SceneObject* p = hit->object; p; p = p->parent()) path = p->name() + (path.empty() ? "" : "/" + path);
    if (!inside) std::printf("tour: the tap on %s lands on %s\n", o->name().c_str(), path.c_str());
  }
  return false;
}

bool FeatureTour::Run() {
  if (step_ == Step::Done) return true;
  const std::string current = CurrentName();
  if (current != lastCurrent_) {
    lastCurrent_ = current;
    currentSince_ = Frame();
  }
  const bool battle = step_ == Step::WaitOpen && (row().kind == Kind::Battle);
  if (++frames_ > (battle ? kBattleBoundFrames : kBoundFrames)) {
    return Fail(step_ == Step::WaitOpen ? "the window did not open after " + (row().tap ? "tapping " + std::string(row().tap)
                                                                               : std::string("opening it by name"))
                                 : "waited too long (" + StepName() + ": " + Unsettled() + ")");
  }
  UIController* ctrl = UIController::instance();
  // A dialog that waits for the player (a mode's rules on its first opening, a story dialogue) is
  // tapped through first, between two taps of the tour.
  if (dialogPressed_) {
    Tap(nullptr);
    dialogPressed_ = false;
    return false;
  }
  if (!tap_.pressed() && step_ != Step::Start) {
    const battle_dialogs::Waiting dialog = battle_dialogs::Find();
    if (dialog.target) {
      Tap(dialog.target);
      dialogPressed_ = tap_.pressed();
      if (tap_.pressed() && !dialog.story) std::printf("player: confirms the rule dialog \"%s\"\n", dialog.title.c_str());
      return false;
    }
  }
  switch (step_) {
    case Step::Start:
      // From the campaign window the battle led back to: back to the main window first.
      if (!Settled()) return false;
      std::printf("tour: %zu visits from the main window\n", std::size(kRows));
      Next(Step::WaitFrom);
      return false;
    case Step::WaitFrom:
      if (!Settled()) return false;
      if (current == row().from) {
        taps_ = 0;
        backs_ = 0;
        visitCommands_.clear();
        Next(Step::Tap);
        return false;
      }
      // Further back to the main window, one close button at a time.
      if (std::string(row().from) == kMain && backs_++ < 6) {
          Next(Step::Back);
        return false;
      }
      return Fail("the tour is on " + current + ", not on " + row().from);
    case Step::Tap: {
      if (tap_.pressed()) {
        Tap(nullptr);
        Next(Step::WaitOpen);
        return false;
      }
      if (!row().tap) {
        // No button reaches the window: opened by name over the window shown, as its openers do.
        if (ctrl) ctrl->ShowWindow(ctrl->CurrentWindowObject(), row().window, std::nullopt, false, nullptr);
        taps_ = 3;
        Next(Step::WaitOpen);
        return false;
      }
      plat::SceneObject* target = Target(ctrl ? ctrl->CurrentWindowObject() : nullptr, row().tap);
      if (!target) {
        // A bar's buttons come in with its animation: the button is waited for a while.
        if (frames_ < kRetapFrames * 2) return false;
        return Fail(std::string("no ") + row().tap + " to tap on " + row().from);
      }
      // A button under a pop-up's shade or an animation's cover that goes by itself is waited for,
      // as a hand would, within a bound of wall time (the cover may wait for real seconds, which
      // the frames of an unthrottled run pass quickly); these frames do not count towards the
      // step's bound. Then it is tapped all the same (the tap names what it lands on).
      if (taps::Covered(target)) {
        const auto now = std::chrono::steady_clock::now();
        if (!coveredSince_) coveredSince_ = now;
        if (now - *coveredSince_ < kCoveredBoundWall) {
          --frames_;
          return false;
        }
      }
      coveredSince_.reset();
      ++taps_;
      Tap(target);
      return false;
    }
    case Step::WaitOpen:
      // A battle plays itself to its end window.
      if (row().kind == Kind::Battle && current != row().window) return false;
      if (row().kind == Kind::Act) {
        if (frames_ < kQuietFrames || !Settled()) return false;
        std::puts(("act: " + std::string(row().what) + ":" + Commands()).c_str());
          visitCommands_.clear();
        Next(Step::Leave);
        return false;
      }
      if (row().kind == Kind::Panel) {
        if (frames_ < kQuietFrames || !Settled()) return false;
        if (!FindShown(ctrl ? ctrl->CurrentWindowObject() : nullptr, row().window)) {
          if (frames_ < kRetapFrames * 2) return false;
          return Fail("the panel did not show after tapping " + std::string(row().tap) + " (panels shown:" +
                      ShownPanels(ctrl ? ctrl->CurrentWindowObject() : nullptr) + ")");
        }
        std::puts(("visit: " + std::string(row().from) + " panel " + VisitName() + ":" + Commands()).c_str());
        ++opened_;
        visitCommands_.clear();
        Next(Step::Leave);
        return false;
      }
      // A window that opens a plain one over itself as it opens (the join list its legion rules)
      // counts as opened beneath it; leaving, the player goes back from both.
      shownOver_ = current != row().window && PlainWindow(ctrl) && Below(ctrl) == row().window;
      if ((current != row().window && !shownOver_) || !Settled()) {
        if (!Settled()) return false;
        // A tap the window did not take (a bar still sliding in): tapped again.
        if (current == row().from) {
          if (frames_ % kRetapFrames == 0 && taps_ < 3) step_ = Step::Tap;
          return false;
        }
        return Fail((row().tap ? "tapping " + std::string(row().tap) : std::string("opening it by name")) + " opened " + current);
      }
      std::puts(("visit: " + VisitName() + (row().tap ? ":" : ", opened by name:") + Commands()).c_str());
      if (shownOver_) std::printf("tour: %s shows over %s\n", current.c_str(), row().window);
      if ((row().kind == Kind::Battle)) {
        plat::SceneObject* end = ctrl ? ctrl->CurrentWindowObject() : nullptr;
        const bool won = end && Shown(end->Find("win"));
        std::printf("battle: %s ended, %s on %s\n", row().what, won ? "a win" : "a loss", row().window);
      }
      ++opened_;
      windows_.insert(row().window);
      visitCommands_.clear();
      Next(Step::Leave);
      return false;
    case Step::Leave:
      if (row().leave == Leave::Stay) {
        NextRow();
        return false;
      }
      afterBack_ = true;
      Next(Step::Back);
      return false;
    case Step::Back: {
      if (tap_.pressed()) {
        Tap(nullptr);
        Next(Step::WaitBack);
        return false;
      }
      if (!Settled()) return false;
      leaving_ = current;
      leavingPanel_ = afterBack_ && row().kind == Kind::Panel ? row().window : "";
      plat::SceneObject* window = ctrl ? ctrl->CurrentWindowObject() : nullptr;
      // A panel is closed by its own close button.
      if (!leavingPanel_.empty()) window = FindShown(window, leavingPanel_);
      // A plain window's close button has no handler.
      const bool plain = leavingPanel_.empty() && PlainWindow(ctrl);
      if (plat::SceneObject* close = plain ? nullptr : CloseButton(window)) {
        Tap(close);
        return false;
      }
      // No close button of its own: back through the window stack.
      if (ctrl) ctrl->ReturnBack(window, nullptr);
      Next(Step::WaitBack);
      return false;
    }
    case Step::WaitBack:
      if ((leavingPanel_.empty() ? current == leaving_
                                 : FindShown(ctrl ? ctrl->CurrentWindowObject() : nullptr, leavingPanel_) != nullptr) ||
          !Settled()) {
        if (frames_ >= kRetapFrames * 4) return Fail(leavingPanel_.empty() ? "the window did not close" : "the panel did not close");
        return false;
      }
      // The plain window shown over the row's window is gone: the row's window is left next.
      if (afterBack_ && shownOver_) {
        shownOver_ = false;
        Next(Step::Back);
        return false;
      }
      if (afterBack_) {
        afterBack_ = false;
        NextRow();
      } else {
        Next(Step::WaitFrom);
      }
      return false;
    case Step::Done:
      break;
  }
  return step_ == Step::Done;
}
