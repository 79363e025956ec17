/*
 * Lists the asset names that characters, skills, weapons and effects need, and builds and equips
 * character models. The Prepare methods read resource tables and append names to the caller's
 * list; they load nothing themselves. CreateModel3D then makes the model through the object cache,
 * after which BindAni, BindState and EquipWeapon work on the object it returns. Preparing and
 * creating must be given the same forWindow value, since it selects the table the material names
 * come from.
 */
#include "ui/ModelWrapper.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/Format.h"
#include "core/FXManager.h"
#include "core/LayerManager.h"
#include "core/QualityManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"

namespace {

using RTC = ResTableContainer;

// A missing table and a missing cell give the same nullopt, so callers handle both with one
// default.
std::optional<std::string> Cell(const char* table, const std::string& key, const char* column) {
  auto t = RTC::GetTable(table);
  return t ? t->Get(key, column) : std::nullopt;
}

// The row's cells and column names; false for an absent table or row.
bool RowAll(const std::string& table, const std::string& key, IResTable::Texts& row, IResTable::Texts& cols) {
  auto t = RTC::GetTable(table);
  return t && t->GetRowAll(key, row, cols);
}

// A text that must hold one of the words.
bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

void AppendColumnsNamed(const char* table, const std::string& key, const char* part, ModelWrapper::Names& list) {
  IResTable::Texts row, cols;
  if (!RowAll(table, key, row, cols)) return;
  // Cells and column names pair up by index, and the shorter list bounds the loop.
  for (size_t i = 0; i < row.size() && i < cols.size(); ++i)
    if (Has(cols[i], part)) ModelWrapper::AddUnique(list, row[i]);
}

float ScaleOf(const std::string& text) {
  if (text.empty()) return 1.0f;
  char* end = nullptr;
  float v = std::strtof(text.c_str(), &end);
  // The whole text must parse, otherwise the scale is 1: "1.5" gives 1.5, while "1.5x" and "abc"
  // give 1. A parsed 0 is kept as 0.
  return end && *end == '\0' && end != text.c_str() ? v : 1.0f;
}

}  // namespace

// Keeps the order of first appearance. Empty names are dropped here, which lets callers pass the
// text of an absent cell without testing it.
void ModelWrapper::AddUnique(Names& list, const std::string& name) {
  if (!name.empty() && std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

const char* ModelWrapper::MatTable(bool forWindow) {
  if (!forWindow) return RTC::actor_mod;
  // The tables must be loaded before the store is asked, because the choice depends on whether the
  // window table is present; without it, windows share actor_mod.
  RTC::LoadTables();
  return RTC::storeState().table.count(RTC::actor_uiMod) ? RTC::actor_uiMod : RTC::actor_mod;
}

void ModelWrapper::PrepareResOfModel(const std::string& charName, Names& list, bool withDefaultState, bool forWindow) {
  std::optional<std::string> job = Cell(RTC::actor, charName, RTC::actor_job);
  std::optional<std::string> modName = Cell(RTC::actor, charName, RTC::actor_modName);
  // Nothing has been added yet, so a character that fails here leaves the list unchanged.
  if (!job || !modName) {
    plat::EngineLog::Error("no actor row with a job and a model for " + charName);
    return;
  }
  const std::string modFullName = ResTableFullNameWrapper::GetModFullName(*job, *modName);
  AddUnique(list, modFullName);
  const char* matTable = MatTable(forWindow);
  // A material for the whole model takes precedence. Head and body materials count only as a pair,
  // so a row with just one of them adds neither; CreateModel3D chooses by the same rule, and the
  // two must stay in step.
  std::string all = Cell(matTable, modFullName, RTC::actor_mod_allMatFullName).value_or("");
  if (!all.empty()) {
    AddUnique(list, all);
  } else {
    std::string head = Cell(matTable, modFullName, RTC::actor_mod_headMatFullName).value_or("");
    std::string body = Cell(matTable, modFullName, RTC::actor_mod_bodyMatFullName).value_or("");
    if (!head.empty() && !body.empty()) {
      AddUnique(list, head);
      AddUnique(list, body);
    }
  }
  if (withDefaultState) {
    // These two jobs use fixed names in place of the state tables: for "job60" the list gets
    // "job60_hit1", "job60_hit3" and so on, plus one shared effect.
    if (*job == "job60" || *job == "job61") {
      for (const char* s : {"_hit1", "_hit3", "_die1", "_hit1_a", "_hit2_a", "_hit3_a"}) AddUnique(list, *job + s);
      AddUnique(list, "fx_scene_zc_new_shashi_hit");
    } else {
      if (auto actions = ResTableFullNameWrapper::GetResFullNamesFromStateTbl(*job, ResType::Action))
        for (const std::string& a : *actions) AddUnique(list, a);
      // A character's own first four "actor_res" assets stand in for the state effects 0, 1, 2, 16.
      bool contributed[4] = {false, false, false, false};
      if (auto own = [&]() -> std::optional<IResTable::Texts> {
            auto t = RTC::GetTable(RTC::actor_res);
            return t ? t->GetRowAll(charName) : std::nullopt;
          }()) {
        for (size_t i = 0; i < own->size(); ++i) {
          // Growth of the list shows whether the name was really new. An empty cell or a name
          // already listed does not count as contributed, so the job's own state effect is still
          // added.
          const size_t before = list.size();
          AddUnique(list, (*own)[i]);
          if (i < 4 && list.size() > before) contributed[i] = true;
        }
      }
      if (auto fx = ResTableFullNameWrapper::GetResFullNamesFromStateTbl(*job, ResType::Fx)) {
        // Entry k is the state effect that the character's asset k replaces: a new asset at index
        // 3 drops effect 16, while one at index 5 is added and drops nothing.
        static constexpr size_t kStandIn[4] = {0, 1, 2, 16};
        for (size_t i = 0; i < fx->size(); ++i) {
          bool skip = false;
          for (int k = 0; k < 4; ++k)
            if (contributed[k] && kStandIn[k] == i) skip = true;
          if (!skip) AddUnique(list, (*fx)[i]);
        }
      }
    }
  }
  // These two tables are keyed by the character, not the job, and are read even when the default
  // states were not asked for.
  AppendColumnsNamed(RTC::sound_state_tbl, charName, "FullName", list);
  AppendColumnsNamed(RTC::dub_tbl, charName, "FullName", list);
}

void ModelWrapper::PrepareResOfSkill(const std::string& charName, const std::vector<SkillData>& skills, Names& list) {
  const std::string job = Cell(RTC::actor, charName, RTC::actor_job).value_or("");
  for (const SkillData& skill : skills) {
    const std::string full = ResTableFullNameWrapper::GetSkillFullName(job, skill.name);
    IResTable::Texts row, cols;
    if (RowAll(RTC::skill_res, full, row, cols)) {
      for (size_t i = 0; i < row.size() && i < cols.size(); ++i) {
        if (row[i].empty()) continue;
        // Leaving out the first letter matches both "ActionFull" and "actionFull". This test must
        // come before the "FullName" one, which a column such as "actionFullName" would also pass,
        // and its name would then be added without the adjustment.
        if (Has(cols[i], "ctionFull")) {
          if (auto a = ResTableFullNameWrapper::AjustActionFullName(row[i])) AddUnique(list, *a);
        } else if (Has(cols[i], "FullName")) {
          AddUnique(list, row[i]);
        }
      }
    } else {
      plat::EngineLog::Error("no row find with key name " + full + " in skill_res tbl");
    }
    // The weapons are collected even when the skill itself had no row.
    if (!skill.leftWeaponName.empty()) PrepareResOfEquip(skill.leftWeaponName, list);
    if (!skill.rightWeaponName.empty()) PrepareResOfEquip(skill.rightWeaponName, list);
  }
}

void ModelWrapper::PrepareResOfEquip(const std::string& equipFullName, Names& list) {
  IResTable::Texts row, cols;
  if (!RowAll(RTC::equip_mod, equipFullName, row, cols)) return;
  const bool weaponFx = QualityManager::WeaponFx();
  // Runs from the last column to the first, so later columns are listed earlier. The unsigned
  // index is tested before it is lowered: three columns give 2, 1, 0, and an empty row ends at
  // once.
  for (size_t i = std::min(row.size(), cols.size()); i-- > 0;) {
    if (!Has(cols[i], "Name")) continue;
    // Left out while weapon effects are off; EquipWeapon checks the same setting before it plays
    // the effect.
    if (cols[i] == RTC::equip_mod_fxName && !weaponFx) continue;
    AddUnique(list, row[i]);
  }
}

void ModelWrapper::PrepareResOfFxOfModel(const std::string& charName, int32_t star, Names& list) {
  if (!QualityManager::StarFx()) return;
  auto t = RTC::GetTable(RTC::wujiangfx_batFxTbl);
  // The row key joins name and star, so "abc" with star 3 reads row "abc_3". A missing row adds
  // nothing and is not logged.
  std::optional<IResTable::Texts> row = t ? t->GetRowAll(charName + "_" + std::to_string(star)) : std::nullopt;
  if (!row) return;
  for (size_t i = row->size(); i-- > 0;) AddUnique(list, (*row)[i]);
}

void ModelWrapper::PrepareResOfBuff(Names& list) {
  auto t = RTC::GetTable(RTC::buff_res);
  if (!t) return;
  // The keys are the numbers 0 to 51 as text. A number without a row or an effect yields an empty
  // name, which AddUnique drops.
  for (int i = 0; i <= 51; ++i) AddUnique(list, t->Get(std::to_string(i), RTC::buff_res_fxFullName).value_or(""));
}

void ModelWrapper::PrepareSpecialRes(Names& list) {
  // These six names bypass AddUnique, so a second call on the same list repeats them.
  for (const char* n : {"sh_aim", "sh_banyuan", "sh_juxing", "sh_sanxing90", "sh_yuan", "sh_zhixian"}) list.push_back(n);
  SpecialFX::AddToList(list);
}

// Searches depth first and tests a parent before its children, so the first match in that order
// wins and the root itself can be the answer.
plat::SceneObject* ModelWrapper::FindContaining(plat::SceneObject* root, const std::string& text) {
  if (!root) return nullptr;
  if (Has(root->name(), text.c_str())) return root;
  for (plat::SceneObject* c : root->children())
    if (plat::SceneObject* f = FindContaining(c, text)) return f;
  return nullptr;
}

// The same walk as FindContaining, but the whole name must match: "PropR" does not find "PropR_1".
plat::SceneObject* ModelWrapper::FindNamed(plat::SceneObject* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (plat::SceneObject* c : root->children())
    if (plat::SceneObject* f = FindNamed(c, name)) return f;
  return nullptr;
}

plat::SceneObject* ModelWrapper::CreateModel3D(const std::string& charName, Soldier::CampType camp, bool forWindow) {
  std::optional<std::string> modFullName = ResTableFullNameWrapper::GetModFullName(charName);
  if (!modFullName) {
    plat::EngineLog::Error("no actor row with a job and a model for " + charName);
    return nullptr;
  }
  ObjectCache* cache = ObjectCache::instance();
  plat::SceneObject* model = cache ? cache->CreateObject(*modFullName, true) : nullptr;
  if (!model) return nullptr;
  const char* matTable = MatTable(forWindow);
  const int32_t layer = LayerManager::GetBodyLayer(static_cast<int32_t>(camp));
  std::string all = Cell(matTable, *modFullName, RTC::actor_mod_allMatFullName).value_or("");
  std::string head = Cell(matTable, *modFullName, RTC::actor_mod_headMatFullName).value_or("");
  std::string body = Cell(matTable, *modFullName, RTC::actor_mod_bodyMatFullName).value_or("");
  if (!all.empty()) {
    // When no object has "_all" in its name, the root takes the layer and the material.
    plat::SceneObject* target = FindContaining(model, "_all");
    if (!target) target = model;
    target->SetLayer(layer);
    MatBinder::Decorate(target, all, true);
  } else if (!head.empty() && !body.empty()) {
    plat::SceneObject* h = FindContaining(model, "_head");
    plat::SceneObject* b = FindContaining(model, "_body");
    // Head and body have no such fallback: a part that is not found is passed over, and the other
    // one is still dressed.
    if (h) {
      h->SetLayer(layer);
      MatBinder::Decorate(h, head, true);
    }
    if (b) {
      b->SetLayer(layer);
      MatBinder::Decorate(b, body, true);
    }
  }
  return model;
}

AnimationBehaviour* ModelWrapper::BindAni(plat::SceneObject* model, int32_t aniId, const std::string& actionFullName,
                                          float fadeLength) {
  AnimationBehaviour* ani = AnimationBehaviour::Decorate(model);
  if (ani) ani->BindAniAndFx(aniId, actionFullName, fadeLength);
  return ani;
}

// Resolves a state name to an action and an effect through the character's job. Names that cannot
// be resolved are bound as empty strings, so a null result means only that the model could not
// take an AnimationBehaviour.
AnimationBehaviour* ModelWrapper::BindState(plat::SceneObject* model, int32_t aniId, const std::string& charName,
                                            const std::string& stateName, float fadeLength) {
  AnimationBehaviour* ani = AnimationBehaviour::Decorate(model);
  if (!ani) return nullptr;
  const std::string job = Cell(RTC::actor, charName, RTC::actor_job).value_or("");
  std::string action = ResTableFullNameWrapper::GetResFullNameFromStateTbl(job, stateName, ResType::Action).value_or("");
  std::string fx = ResTableFullNameWrapper::GetResFullNameFromStateTbl(job, stateName, ResType::Fx).value_or("");
  ani->BindAniAndFx(aniId, action, fadeLength, fx);
  return ani;
}

namespace {
plat::SceneObject* Pivot(plat::SceneObject* model, bool isRightHand) {
  const char* name = isRightHand ? "PropR" : "PropL";
  plat::SceneObject* pivot = ModelWrapper::FindNamed(model, name);
  // A null model gives null without a log line; the test also guards the use of its name in the
  // message.
  if (!pivot && model) plat::EngineLog::Error(std::string("no hand pivot ") + name + " on " + model->name(), model);
  return pivot;
}
}  // namespace

// This short form passes camp Red whatever the model's side, and applies neither the table's scale
// nor the weapon effect, unlike the WeaponData form.
WeaponBinder* ModelWrapper::EquipWeapon(plat::SceneObject* model, const std::string& wepFullName, bool isRightHand) {
  plat::SceneObject* pivot = Pivot(model, isRightHand);
  return pivot ? WeaponBinder::Decorate(pivot, wepFullName, Soldier::CampType::Red) : nullptr;
}

WeaponBinder* ModelWrapper::EquipWeapon(plat::SceneObject* model, const WeaponData& wepData, bool isRightHand,
                                        Soldier::CampType camp, bool withCollider) {
  plat::SceneObject* pivot = Pivot(model, isRightHand);
  WeaponBinder* binder = pivot ? WeaponBinder::Decorate(pivot, wepData, camp, withCollider) : nullptr;
  if (!binder) return nullptr;
  const std::string& key = wepData.weaponName;
  // Each axis is read from its own cell, and an absent one counts as 1: cells "2", "" and "1.5"
  // give a scale of (2, 1, 1.5).
  binder->sceneObject()->SetLocalScale({ScaleOf(Cell(RTC::equip_mod, key, RTC::equip_mod_scaleX).value_or("")),
                                        ScaleOf(Cell(RTC::equip_mod, key, RTC::equip_mod_scaleY).value_or("")),
                                        ScaleOf(Cell(RTC::equip_mod, key, RTC::equip_mod_scaleZ).value_or(""))});
  std::string fx = Cell(RTC::equip_mod, key, RTC::equip_mod_fxName).value_or("");
  if (QualityManager::WeaponFx() && !fx.empty()) {
    // The callback reads the setting each time it is called, so it reports a later switch-off and
    // not the value at equip time.
    if (FXManager* fxm = FXManager::instance())
      fxm->PlayLocal(fx, binder->sceneObject(), [] { return !QualityManager::WeaponFx(); }, nullptr);
  }
  return binder;
}

// ---- MagicWeaponTable ----

namespace {
std::string MagicCell(const std::string& id, const char* column) {
  // An empty id is answered without a table lookup. A missing item also gives an empty text, so
  // callers cannot tell the two apart.
  if (id.empty()) return {};
  return ResTableFullNameWrapper::GetItem(MagicWeaponTable::tblName, id, column).value_or("");
}
}  // namespace

std::string MagicWeaponTable::GetWeaponName(const std::string& id) { return MagicCell(id, weaponName); }
std::string MagicWeaponTable::GetLogoAtlas(const std::string& id) { return MagicCell(id, atlasName); }
std::string MagicWeaponTable::GetLogoSpriteName(const std::string& id) { return MagicCell(id, spriteName); }
std::string MagicWeaponTable::GetWeaponDesc(const std::string& id) { return MagicCell(id, description); }
int32_t MagicWeaponTable::GetFrameColor(const std::string& id) {
  // Goes straight to the integer lookup, without the empty-id check that MagicCell makes for the
  // text getters.
  return ResTableFullNameWrapper::GetIntItem(tblName, id, frameColor);
}
