// How a unit looks and sounds without touching the simulation: the shader variants of frozen,
// hidden and shining units on the body and weapon materials, the counted freezes, and the action,
// hit and voice sounds with their muting while another unit's main skill is voiced.
#include <string>

#include "battle/ModelComponents.h"
#include "battle/Soldier.h"
#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/FXManager.h"
#include "core/ResDelegate.h"
#include "platform/assets/Asset.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Audio.h"
#include "platform/media/Renderer.h"
#include "resources/ResTableContainer.h"

namespace {

using RTC = ResTableContainer;

constexpr float kActVolume = 0.3f;
// Action sound slots of the cells of "sound_state": animations 0, 1, 2 and 16.
constexpr int32_t kActSoundAnis[] = {0, 1, 2, 16};

// The pointer is borrowed from the renderer, so use it within the call and do not store it. A null
// object, a missing renderer and an empty material all come back as null, which the callers skip.
plat::Material* MaterialOf(plat::SceneObject* o) {
  plat::Renderer* r = o ? o->GetComponent<plat::Renderer>() : nullptr;
  return r ? r->material().get() : nullptr;
}

plat::Vec4 V4(const Soldier::Color4& c) { return {c[0], c[1], c[2], c[3]}; }

// Without an audio manager sound counts as on; a manager that exists decides by its own setting.
bool SoundOn() {
  AudioManager* m = AudioManager::instance();
  return !m || m->SoundEnabled();
}

// Builds a clip description from the shared asset's length, frequency and channels. An empty name,
// an unset delegate or an asset no longer alive gives null, which the play methods turn into a
// length of 0.
std::shared_ptr<const plat::AudioClip> CachedClip(const std::string& name) {
  if (name.empty() || !ResDelegate::sharedAudioClip) return nullptr;
  std::shared_ptr<plat::AudioClipAsset> a = ResDelegate::sharedAudioClip(name);
  if (!a || !a->alive()) return nullptr;
  return std::make_shared<const plat::AudioClip>(plat::AudioClip{name, a->length, a->frequency, a->channels});
}

}  // namespace

// ---- shaders ----

namespace {

using RTC = ResTableContainer;
// A material on allMat stands for the whole body and ends the search. When allMat is missing or
// has no material, the head and body parts are taken instead, leaving out those without a
// material.
std::vector<plat::Material*> BodyMaterials(const Soldier& s) {
  if (plat::Material* m = MaterialOf(s.allMat.get())) return {m};
  std::vector<plat::Material*> out;
  for (plat::SceneObject* o : {s.headMat.get(), s.bodyMat.get()})
    if (plat::Material* m = MaterialOf(o)) out.push_back(m);
  return out;
}
std::vector<plat::Material*> WeaponMaterials(const Soldier& s) {
  std::vector<plat::Material*> out;
  for (WeaponBinder* w : {s.leftWeapon.get(), s.rightWeapon.get()})
    if (plat::Material* m = w ? MaterialOf(w->sceneObject()) : nullptr) out.push_back(m);
  return out;
}
}  // namespace

void Soldier::SetPersonShader(const std::string& shaderName) {
  for (plat::Material* m : BodyMaterials(*this)) m->shader = shaderName;
}

void Soldier::SetWeaponShader(const std::string& shaderName) {
  for (plat::Material* m : WeaponMaterials(*this)) m->shader = shaderName;
}

// The early returns come before nowShader is written, so a refused switch is not remembered as
// done and the same type can be asked for again later. The tint and colour values go on after the
// matching shader has been set.
void Soldier::SwitchShader(ShaderType shaderType) {
  if (MeshInScene() || shaderType == nowShader) return;
  if (sceneObject()->name().find("wujiang_bigboss_shuishen") != std::string::npos) return;
  nowShader = shaderType;
  const std::vector<plat::Material*> body = BodyMaterials(*this);
  const std::vector<plat::Material*> weapons = WeaponMaterials(*this);
  switch (shaderType) {
    case ShaderType::Normal:
      SetPersonShader("My/Mobile/Person");
      SetWeaponShader("My/Mobile/Weapon");
      break;
    case ShaderType::Freeze:
      SetPersonShader("My/Mobile/PersonTinted");
      for (plat::Material* m : body) m->SetColor("_TintColor", V4(FREEZE_COLOR));
      SetWeaponShader("My/Mobile/WeaponTinted");
      for (plat::Material* m : weapons) m->SetColor("_TintColor", V4(FREEZE_COLOR));
      break;
    case ShaderType::Hiding:
      SetPersonShader("My/Mobile/PersonAlpha");
      for (plat::Material* m : body) {
        m->SetColor("_Color", V4(HIDE_MAIN_COLOR));
        m->SetColor("_Emission", V4(HIDE_EMISSION_BODY_COLOR));
      }
      SetWeaponShader("My/Mobile/WeaponAlpha");
      for (plat::Material* m : weapons) {
        m->SetColor("_COLOR", V4(HIDE_MAIN_COLOR));
        m->SetColor("_Emission", V4(HIDE_EMISSION_WEP_COLOR));
      }
      break;
    case ShaderType::Shine:
      SetPersonShader("My/Mobile/PersonSilhouette");
      for (plat::Material* m : body) m->SetColor("_TintColor", V4(SHINE_COLOR));
      break;
  }
}

// Freezes are counted so that overlapping ones share one look. With two freezes the count goes 0,
// 1, 2 and the shader changes at the first; the first unfreeze leaves 1 and changes nothing, the
// second reaches 0 and restores the normal shader.
void Soldier::FreezeOne() {
  if (freezeCnt == 0) SwitchShader(ShaderType::Freeze);
  ++freezeCnt;
}

void Soldier::UnFreezeOne() {
  // An unfreeze without a matching freeze is ignored. Otherwise the count would go negative and
  // the next freeze, which tests for 0, would not switch the shader.
  if (freezeCnt == 0) return;
  if (--freezeCnt > 0) return;
  SwitchShader(ShaderType::Normal);
  const std::string& fx = SpecialFX::sf_name()[SpecialFX::sf_unfreeze];
  if (!fx.empty())
    if (FXManager* m = FXManager::instance()) m->PlayLocal(fx, sceneObject(), nullptr, nullptr);
}

// ---- sounds ----

void Soldier::LoadSounds() {
  std::shared_ptr<IResTable> t = RTC::GetTable(RTC::sound_state_tbl);
  std::optional<IResTable::Texts> row = t ? t->GetRowAll(sceneObject()->name()) : std::nullopt;
  if (!row) return;
  // Short rows are allowed: a cell past the end reads as empty text, so its sound is skipped or
  // its delay becomes 0.
  auto cell = [&row](size_t i) -> std::string { return i < row->size() ? (*row)[i] : std::string(); };
  auto fill = [&cell](std::vector<std::shared_ptr<const plat::AudioClip>>& clips, std::vector<float>& delays,
                      size_t slot, size_t c) {
    // A slot must already exist in both vectors, because nothing here resizes them. An empty name
    // leaves the slot's earlier clip and delay in place.
    const std::string name = cell(c);
    if (name.empty() || slot >= clips.size() || slot >= delays.size()) return;
    clips[slot] = CachedClip(name);
    delays[slot] = LocalUtils::Utils::TryParse(cell(c + 1), 0.0f);
  };
  // Cells come in pairs of clip name and delay. Cells 0 to 7 hold the action sounds and 8 to 15
  // the hit sounds: k = 3 puts cells 6 and 7 into action slot 16, and cells 14 and 15 into hit
  // slot 3.
  for (size_t k = 0; k < 4; ++k) fill(actSounds, actSoundsDelay, static_cast<size_t>(kActSoundAnis[k]), 2 * k);
  for (size_t k = 0; k < 4; ++k) fill(hitSounds, hitSoundsDelay, k, 8 + 2 * k);
}

float Soldier::PlaySound(plat::AudioSource* channel, const std::shared_ptr<const plat::AudioClip>& clip, float delaySec,
                         float volume, bool preempt) {
  // The returned value is the clip length without the delay, and 0 means that nothing was started.
  if (!clip || !channel || !SoundOn()) return 0;
  // While another unit's main skill is voiced, a sound without preempt starts at the silent
  // volume; a preempting sound keeps the volume asked for.
  channel->volume = !preempt && otherSkillSounding >= 1 ? SILIENCE_VOL : volume;
  channel->clip = clip;
  channel->PlayDelayed(delaySec);
  return clip->length;
}

float Soldier::PlaySound(plat::AudioSource* channel, const std::string& soundFullName, float delaySec, float volume,
                         bool preempt) {
  if (soundFullName.empty() || !SoundOn()) return 0;
  return PlaySound(channel, CachedClip(soundFullName), delaySec, volume, preempt);
}

float Soldier::PlaySoundOneShoot(plat::AudioSource* channel, const std::string& soundFullName, float volume,
                                 bool preempt) {
  if (soundFullName.empty() || !channel || !SoundOn()) return 0;
  std::shared_ptr<const plat::AudioClip> clip = CachedClip(soundFullName);
  if (!clip) return 0;
  // The volume is handed over with this one shot, so channel->volume stays as it was, unlike in
  // PlaySound.
  channel->PlayOneShot(clip, !preempt && otherSkillSounding >= 1 ? SILIENCE_VOL : volume);
  return clip->length;
}

// The animation id is itself the index into the action sounds. A slot that LoadSounds did not fill
// has a null clip, and the call returns 0.
float Soldier::PlaySound(int32_t aniId) {
  if (aniId < 0) return 0;
  const auto slot = static_cast<size_t>(aniId);
  if (slot >= actSounds.size() || slot >= actSoundsDelay.size()) return 0;
  return PlaySound(actChannel.get(), actSounds[slot], actSoundsDelay[slot], kActVolume, false);
}

void Soldier::OnMainSkillSounding(const plat::Value& msg) {
  if (!sceneObject() || !msg.IsArray()) return;
  const plat::ValueArray& a = msg.AsArray();
  if (a.size() < 2) return;
  const plat::EngineObject* who = a[0].AsEngine<plat::EngineObject>();
  // The sender may be given as the soldier or as its scene object, so both are compared; a unit
  // does not mute itself for its own skill.
  if (who == this || who == sceneObject()) return;
  plat::AudioSource* channels[] = {dubChannel.get(), hitChannel.get(), actChannel.get()};
  float* saved[] = {&savedDubVolume, &savedHitVolume, &savedActVolume};
  if (a[1].AsBool()) {
    // Volumes are saved at the first start alone. Saving again at a nested start would store the
    // silent volume and leave the channels muted after the last end.
    if (otherSkillSounding < 1)
      for (size_t k = 0; k < 3; ++k)
        if (channels[k]) {
          *saved[k] = channels[k]->volume;
          channels[k]->volume = SILIENCE_VOL;
        }
    ++otherSkillSounding;
  } else {
    // An end without its start (count 0) restores nothing: the saved volumes are not this unit's.
    if (otherSkillSounding < 1) return;
    // With two skills overlapping, the first end takes the count from 2 to 1 and the channels stay
    // muted; the second end reaches 0 and puts the saved volumes back.
    if (--otherSkillSounding == 0)
      for (size_t k = 0; k < 3; ++k)
        if (channels[k]) channels[k]->volume = *saved[k];
  }
}
