#pragma once
// The table store: the game-data tables of the table file "resRoot", built on first use and read
// by table name, row key and column name by every subsystem.
//
// Build: the root record is read through SysDelegate::loadResRoot ("resRoot", deciphered), each
// table becomes a TableRec under its name, and the localisation lookup takes the table "location".
// A table whose columns differ in length is refused (logged, left out); a table name given twice
// keeps its first table (logged). Tables are not changed after they are built; the store takes no
// locks (main thread only).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "resources/IResTable.h"
#include "resources/ResTableRecords.h"

class ResTableContainer {
 public:
  using ResRoot = ::ResRoot;
  using ResFile = ::ResFile;
  using ResItem = ::ResItem;
  class TableRec;

  // Hashing of texts that also looks up by std::string_view.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  using TableMap = std::unordered_map<std::string, std::shared_ptr<TableRec>, TextHash, std::equal_to<>>;

  // The store's class-wide state, cleared by UnloadAll.
  struct State {
    // The table map has been built (or is being built).
    bool loaded = false;
    // The decoded root record; the tables read their cells from it.
    std::shared_ptr<ResRoot> resRoot;
    TableMap table;
  };
  static State& storeState();

  // The table of that name, building the map on first use; an absent name writes the engine error
  // "no table named by <name>" and answers null.
  static std::shared_ptr<IResTable> GetTable(std::string_view tableName);
  // When the map is not built: marks it built, empties it and builds it from the file.
  static void LoadTables();
  // Marks the map unbuilt and drops the root record and the tables; the next use rebuilds them.
  // The localisation lookup lets go of its "location" too and takes the rebuilt one.
  static void UnloadAll();
  // Removes one table from the map.
  static void Unload(std::string_view tableName);

  // ---- names ----
  static constexpr char splitMark = ';';
  static constexpr const char* resDir = "Assets/Sources/Product/LocalResource/ResTable";
  static constexpr const char* resSuffix = ".bytes";
  static constexpr const char* resRootName = "resRoot";
  // The review build's table file; no step of the client reads it.
  static constexpr const char* resRootName_Audit = "resRoot_Audit";

  // "actor"
  static constexpr const char* actor = "actor";
  static constexpr const char* actor_key_actorName = "actorName";
  static constexpr const char* actor_actorType = "actorType";
  static constexpr const char* actor_atlasName = "atlasName";
  static constexpr const char* actor_headFullName = "headFullName";
  static constexpr const char* actor_modName = "modName";
  static constexpr const char* actor_title = "title";
  static constexpr const char* actor_desp = "desp";
  static constexpr const char* actor_job = "job";
  static constexpr const char* actor_freePower = "freePower";
  // "actor_mod" and "actor_uimod"
  static constexpr const char* actor_mod = "actor_mod";
  static constexpr const char* actor_uiMod = "actor_uimod";
  static constexpr const char* actor_mod_key_modFullName = "modFullName";
  static constexpr const char* actor_mod_allMatFullName = "allMatFullName";
  static constexpr const char* actor_mod_headMatFullName = "headMatFullName";
  static constexpr const char* actor_mod_bodyMatFullName = "bodyMatFullName";
  // "actor_res"
  static constexpr const char* actor_res = "actor_res";
  static constexpr const char* actor_res_key_actorFullName = "actorFullName";
  static constexpr const char* actor_res_atk1FxFullName = "atk1FxFullName";
  static constexpr const char* actor_res_atk2FxFullName = "atk2FxFullName";
  static constexpr const char* actor_res_atk3FxFullName = "atk3FxFullName";
  static constexpr const char* actor_res_atk4FxFullName = "atk4FxFullName";
  // "equip"
  static constexpr const char* equip = "equip";
  static constexpr const char* equip_key_equipName = "equipName";
  static constexpr const char* equip_equipType = "equipType";
  static constexpr const char* equip_atlasName = "atlasName";
  static constexpr const char* equip_iconFullName = "iconFullName";
  static constexpr const char* equip_title = "title";
  static constexpr const char* equip_desp = "desp";
  static constexpr const char* equip_addition = "addition";
  // "equip_mod"
  static constexpr const char* equip_mod = "equip_mod";
  static constexpr const char* equip_mod_key_equipFullName = "equipFullName";
  static constexpr const char* equip_mod_fxName = "fxName";
  static constexpr const char* equip_mod_modFullName = "modFullName";
  static constexpr const char* equip_mod_matFullName = "matFullName";
  static constexpr const char* equip_mod_scaleX = "scaleX";
  static constexpr const char* equip_mod_scaleY = "scaleY";
  static constexpr const char* equip_mod_scaleZ = "scaleZ";
  // "karma"
  static constexpr const char* karma = "karma";
  static constexpr const char* karma_key_karmaName = "karmaName";
  static constexpr const char* karma_title = "title";
  static constexpr const char* karma_desp = "desp";
  // "mat"
  static constexpr const char* mat = "mat";
  static constexpr const char* mat_key_matFullName = "matFullName";
  static constexpr const char* mat_texFullName = "texFullName";
  static constexpr const char* mat_shaderFullName = "shaderFullName";
  // "skill"
  static constexpr const char* skill = "skill";
  static constexpr const char* skill_key_skillName = "skillName";
  static constexpr const char* skill_atlasName = "atlasName";
  static constexpr const char* skill_iconFullName = "iconFullName";
  static constexpr const char* skill_title = "title";
  static constexpr const char* skill_desp = "desp";
  static constexpr const char* skill_skillArtName = "skillArtName";
  // "skill_res": per phase (prepare, shoot, fly, target, hit) its action, effects, sound and delay
  static constexpr const char* skill_res = "skill_res";
  static constexpr const char* skill_res_key_skillFullName = "skillFullName";
  static constexpr const char* skill_res_prepareActionFullName = "prepareActionFullName";
  static constexpr const char* skill_res_prepareShowFxFullName = "prepareShowFxFullName";
  static constexpr const char* skill_res_prepareFxFullName = "prepareFxFullName";
  static constexpr const char* skill_res_prepareLeftHandFxFullName = "prepareLeftHandFxFullName";
  static constexpr const char* skill_res_prepareRightHandFxFullName = "prepareRightHandFxFullName";
  static constexpr const char* skill_res_prepareChestFxFullName = "prepareChestFxFullName";
  static constexpr const char* skill_res_prepareSoundFullName = "prepareSoundFullName";
  static constexpr const char* skill_res_prepareSoundDelaySec = "prepareSoundDelaySec";
  static constexpr const char* skill_res_actionFullName = "actionFullName";
  static constexpr const char* skill_res_shootFxFullName = "shootFxFullName";
  static constexpr const char* skill_res_shootLeftHandFxFullName = "shootLeftHandFxFullName";
  static constexpr const char* skill_res_shootRightHandFxFullName = "shootRightHandFxFullName";
  static constexpr const char* skill_res_shootChestFxFullName = "shootChestFxFullName";
  static constexpr const char* skill_res_shootSoundFullName = "shootSoundFullName";
  static constexpr const char* skill_res_shootSoundDelaySec = "shootSoundDelaySec";
  static constexpr const char* skill_res_flyFxFullName = "flyFxFullName";
  static constexpr const char* skill_res_flySoundFullName = "flySoundFullName";
  static constexpr const char* skill_res_flySoundDelaySec = "flySoundDelaySec";
  static constexpr const char* skill_res_targetFxFullName = "targetFxFullName";
  static constexpr const char* skill_res_targetSoundFullName = "targetSoundFullName";
  static constexpr const char* skill_res_targetSoundDelaySec = "targetSoundDelaySec";
  static constexpr const char* skill_res_hitFxFullName = "hitFxFullName";
  static constexpr const char* skill_res_hitChestFxFullName = "hitChestFxFullName";
  static constexpr const char* skill_res_hitHeadFxFullName = "hitHeadFxFullName";
  static constexpr const char* skill_res_hitSoundFullName = "hitSoundFullName";
  static constexpr const char* skill_res_hitSoundDelaySec = "hitSoundDelaySec";
  static constexpr const char* skill_res_hitDieType = "hitDieType";
  static constexpr const char* skill_res_hitActionType = "hitActionType";
  static constexpr const char* skill_res_hitShakeTime = "hitShakeTime";
  static constexpr const char* skill_res_hitShakeStrength = "hitShakeStrength";
  static constexpr const char* skill_res_colliderFullName = "colliderFullName";
  static constexpr const char* skill_res_buffHitFxFullName = "buffHitFxFullName";
  static constexpr const char* skill_res_buffHitChestFxFullName = "buffHitChestFxFullName";
  static constexpr const char* skill_res_buffHitHeadFxFullName = "buffHitHeadFxFullName";
  // "skill_buff_res"
  static constexpr const char* buff_res = "skill_buff_res";
  static constexpr const char* buff_res_key_buffId = "buffId";
  static constexpr const char* buff_res_fxFullName = "fxFullName";
  static constexpr const char* buff_res_posId = "posId";
  static constexpr const char* buff_res_limit = "limit";
  static constexpr const char* buff_res_tip = "tip";
  static constexpr const char* buff_res_color = "color";
  static constexpr const char* buff_res_bcolor = "bcolor";
  static constexpr const char* buff_res_outcolor = "outcolor";
  // "spec_fx_res"
  static constexpr const char* spec_fx_res = "spec_fx_res";
  static constexpr const char* sf_key_fxType = "fxType";
  static constexpr const char* sf_fxFullName = "fxFullName";
  // "state": rows are the kinds of resource, columns the states
  static constexpr const char* state = "state";
  static constexpr const char* state_row_actionName = "actionName";
  static constexpr const char* state_row_fxName = "fxName";
  static constexpr const char* state_row_soundName = "soundName";
  static constexpr const char* state_atk1 = "atk1";
  static constexpr const char* state_atk2 = "atk2";
  static constexpr const char* state_atk3 = "atk3";
  static constexpr const char* state_atkAll = "atkAll";
  static constexpr const char* state_hit = "hit";
  static constexpr const char* state_hitLoop = "hitLoop";
  static constexpr const char* state_parry = "parry";
  static constexpr const char* state_prepare = "prepare";
  static constexpr const char* state_stand = "stand";
  static constexpr const char* state_dieFront = "dieFront";
  static constexpr const char* state_dieBack = "dieBack";
  static constexpr const char* state_up = "up";
  static constexpr const char* state_win = "win";
  static constexpr const char* state_win2 = "win2";
  static constexpr const char* state_run = "run";
  static constexpr const char* state_stun = "stun";
  // "job": the frame windows of attacks 1 to job_maxAtkCnt ("atk{0}StartF", "atk{0}EndF")
  static constexpr const char* job = "job";
  static constexpr const char* job_key_jobName = "jobName";
  static constexpr const char* job_atkiStartF = "atk{0}StartF";
  static constexpr const char* job_atkiEndF = "atk{0}EndF";
  static constexpr int32_t job_maxAtkCnt = 4;
  // "<job>_state" (one per job): rows of resources, one column per state
  static constexpr const char* jobState_row_actionFullName = "actionFullName";
  static constexpr const char* jobState_row_fxFullName = "fxFullName";
  static constexpr const char* jobState_row_soundFullName = "soundFullName";
  static constexpr const char* jobState_row_soundDelaySec = "soundDelaySec";
  // "train"
  static constexpr const char* train = "train";
  static constexpr const char* train_key_trainName = "trainName";
  static constexpr const char* train_iconFullName = "iconFullName";
  static constexpr const char* train_title = "title";
  static constexpr const char* train_desp = "desp";
  // "showAni"
  static constexpr const char* showAni = "showAni";
  static constexpr const char* showAni_name = "name";
  static constexpr const char* showAni_prepare = "prepare";
  static constexpr const char* showAni_preparesound = "preparesound";
  static constexpr const char* showAni_attack = "attack";
  static constexpr const char* showAni_attacksound = "attacksound";
  // "mainAni"
  static constexpr const char* mainAni = "mainAni";
  static constexpr const char* mainAni_name = "name";
  static constexpr const char* mainAni_stand = "stand";
  static constexpr const char* mainAni_standsound = "standsound";
  static constexpr const char* mainAni_playing = "playing";
  static constexpr const char* mainAni_playingsound = "playingsound";
  static constexpr const char* mainAni_visit = "visit";
  static constexpr const char* mainAni_visitsound = "visitsound";
  static constexpr const char* mainAni_mainuiStand = "mainuiStand";
  static constexpr const char* mainAni_mainuiVisit = "mainuiVisit";
  // "pve_daguan"
  static constexpr const char* pveDaguan = "pve_daguan";
  static constexpr const char* pveDaguan_key_daguanID = "daguanID";
  static constexpr const char* pveDaguan_logo = "logo";
  static constexpr const char* pveDaguan_name = "name";
  static constexpr const char* pveDaguan_title = "title";
  // "pve_xiaoguan"
  static constexpr const char* pveXiaoguan = "pve_xiaoguan";
  static constexpr const char* pveXiaoguan_key_xiaoguanID = "xiaoguanID";
  static constexpr const char* pveXiaoguan_title = "title";
  static constexpr const char* pveXiaoguan_desc = "desc";
  static constexpr const char* pveXiaoguan_x = "x";
  static constexpr const char* pveXiaoguan_y = "y";
  // "pve_liezhuan"
  static constexpr const char* pve_liezhuan = "pve_liezhuan";
  static constexpr const char* pve_liezhuan_key_liezhuanID = "liezhuanID";
  static constexpr const char* pve_liezhuan_logo = "logo";
  static constexpr const char* pve_liezhuan_name = "name";
  static constexpr const char* pve_liezhuan_desc = "desc";
  // "dialog"
  static constexpr const char* maindialog = "dialog";
  static constexpr const char* maindialog_id = "id";
  static constexpr const char* maindialog_wujiang = "wujiang";
  static constexpr const char* maindialog_content = "content";
  static constexpr const char* maindialog_dubbing = "dubbing";
  // "item"
  static constexpr const char* item = "item";
  static constexpr const char* itemId = "itemId";
  static constexpr const char* item_atlasName = "atlasName";
  static constexpr const char* item_logo = "logo";
  static constexpr const char* item_color = "color";
  static constexpr const char* item_name = "name";
  static constexpr const char* item_desc1 = "desc1";
  static constexpr const char* item_desc2 = "desc2";
  // "guide" and its step tables
  static constexpr const char* guide = "guide";
  static constexpr const char* guide_index = "index";
  static constexpr const char* guideStep_step = "step";
  static constexpr const char* guideStep_windowName = "windowName";
  static constexpr const char* guideStep_objName = "objName";
  static constexpr const char* guideStep_count = "count";
  static constexpr const char* guideStep_sub = "sub";
  static constexpr const char* guideStep_hintCond = "hintCond";
  static constexpr const char* guideStep_hint = "hint";
  static constexpr const char* guideStep_returnStep = "returnStep";
  static constexpr const char* guideStep_pause = "pause";
  static constexpr const char* guideStep_dialogName = "dialogName";
  static constexpr const char* guideStep_skipReset = "skipReset";
  static constexpr const char* guideStep_sound = "sound";
  static constexpr const char* guideStep_doAction = "doAction";
  // "gameover"
  static constexpr const char* gameover = "gameover";
  static constexpr const char* gameover_key_win = "win";
  static constexpr const char* gameover_slowFactor = "slowFactor";
  static constexpr const char* gameover_slowSec = "slowSec";
  static constexpr const char* gameover_beginSlowF = "beginSlowF";
  static constexpr const char* gameover_zoomInDist = "zoomInDist";
  static constexpr const char* gameover_zoomTweenType = "zoomTweenType";
  static constexpr const char* gameover_exposeFactor = "exposeFactor";
  // "scene"
  static constexpr const char* scene = "scene";
  static constexpr const char* scene_lightmap1FullName = "lightmap1FullName";
  static constexpr const char* scene_lightmap2FullName = "lightmap2FullName";
  static constexpr const char* scene_fxFullName = "fxFullName";
  // "wujiangfx_zd" (battle) and "wujiangfx": effects by attachment point
  static constexpr const char* wujiangfx_batFxTbl = "wujiangfx_zd";
  static constexpr const char* wujiangfx_WuJiangFxTbl = "wujiangfx";
  static constexpr const char* wujiangfx_wujiang = "wujiang";
  static constexpr const char* wujiangfx_head = "head";
  static constexpr const char* wujiangfx_chest = "chest";
  static constexpr const char* wujiangfx_shoulderL = "shoulderL";
  static constexpr const char* wujiangfx_shoulderR = "shoulderR";
  static constexpr const char* wujiangfx_waist = "waist";
  static constexpr const char* wujiangfx_forearmL = "forearmL";
  static constexpr const char* wujiangfx_forearmR = "forearmR";
  static constexpr const char* wujiangfx_foot = "foot";
  // "deploy_world_boss"
  static constexpr const char* dwb_tbl = "deploy_world_boss";
  static constexpr const char* dwb_bossName = "bossName";
  static constexpr const char* dwb_scaleX = "scaleX";
  static constexpr const char* dwb_scaleY = "scaleY";
  static constexpr const char* dwb_scaleZ = "scaleZ";
  // "dub_res" and "sound_state"
  static constexpr const char* dub_tbl = "dub_res";
  static constexpr const char* dub_key_actorFullName = "actorFullName";
  static constexpr const char* sound_state_tbl = "sound_state";
  static constexpr const char* sound_state_key_actorFullName = "actorFullName";

 private:
  static void BuildTables(const std::shared_ptr<ResRoot>& root);
};

// The names of the table "sound".
class SoundTbl {
 public:
  static constexpr const char* soundTblName = "sound";
  static constexpr const char* sound_id = "id";
  static constexpr const char* sound_name = "sound";
};

// One table of the store. Its cells stay in the root record it was built from (the table keeps that
// record alive); the row map is made on the first lookup by key.
class ResTableContainer::TableRec final : public IResTable {
 public:
  static constexpr std::string_view localizeKeyPrefix = "local_";

  // One column as stored: its name and cells (in the root record).
  struct Column {
    std::string_view name;
    const std::vector<std::string>* cells = nullptr;
  };

  // Builds the table from its stored columns. Null, with the reason in *error, when the columns
  // differ in length.
  static std::shared_ptr<TableRec> Build(std::string name, const ResFile* file, std::shared_ptr<const ResRoot> owner,
                                         std::string* error);

  std::optional<Texts> GetCol(std::string_view columnName) override;
  std::optional<std::string> Get(Key key, std::string_view columnName) override;
  std::optional<Texts> GetRow(Key key, const std::vector<std::string>& columnNames) override;
  std::optional<Texts> GetRowAll(Key key) override;
  bool GetRowAll(Key key, Texts& row, Texts& columnNames) override;
  bool HasKey(Key key) override;
  bool isLocalStr(std::string_view text) const override { return text.substr(0, localizeKeyPrefix.size()) == localizeKeyPrefix; }

  // The untranslated cell (the localisation lookup reads "location" this way); nothing for an
  // absent row or column.
  const std::string* Cell(std::string_view key, std::string_view columnName);

  const std::string& tblName() const { return tblName_; }
  bool isLocalizeTbl() const { return isLocalizeTbl_; }
  std::string_view indexColName() const { return indexColName_; }
  // The key column's cells (empty for a table without columns).
  const std::vector<std::string>& indexCol() const;
  // The other columns, in file order.
  const std::vector<Column>& col() const { return col_; }
  // Rows, and whether a repeated key has made every row unreachable by key.
  size_t rowCount() const { return indexCol().size(); }
  bool keysRepeated();

 private:
  TableRec() = default;
  // The row index of a key; -1 when absent.
  int32_t RowOf(std::string_view key);
  void IndexRows();
  const Column* FindColumn(std::string_view name) const;
  std::string Translate(const std::string& cell) const;

  std::string tblName_;
  bool isLocalizeTbl_ = false;
  std::shared_ptr<const ResRoot> owner_;
  std::string_view indexColName_;
  const std::vector<std::string>* indexCol_ = nullptr;
  std::vector<Column> col_;
  std::unordered_map<std::string_view, size_t> colIndex_;
  // row key -> row index, made on the first lookup by key; empty when a key repeats
  std::unordered_map<std::string_view, int32_t> fastRow_;
  bool rowsIndexed_ = false;
  bool keysRepeated_ = false;
};
