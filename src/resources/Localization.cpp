#include "resources/Localization.h"

#include "core/DataUtils.h"
#include "core/Format.h"
#include "core/LocalPrefs.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/UiRoot.h"
#include "resources/LocalizationHelper.h"
#include "resources/ResourceManager.h"

DelegateRegistry& Localization::HookRegistry() {
  static DelegateRegistry registry("Localization");
  return registry;
}
DelegateSlot<bool()> Localization::isTest{Localization::HookRegistry(), "Localization.isTest"};

namespace {


bool ReviewMode() { return Localization::isTest && Localization::isTest(); }

}  // namespace

plat::LiveRef<Localization>& Localization::Registered() {
  static plat::LiveRef<Localization> mInstance;
  return mInstance;
}

void Localization::Register() {
  Registered() = this;
  if (sceneObject()) sceneObject()->KeepAcrossScenes();
}

void Localization::SetUp() {
  if (!Registered()) {
    Register();
  } else if (Registered().get() != this) {
    if (sceneObject()) plat::Destroy(sceneObject());
  }
}

void Localization::OnEnable() {
  if (!Registered()) Register();
}

void Localization::OnDestroy() {
  if (Registered().get() == this) Registered().reset();
}

Localization* Localization::instance() {
  if (Localization* l = Registered().get()) return l;
  if (!plat::Engine::Exists()) return nullptr;
  if (Localization* found = plat::Engine::Current().scene().FindComponent<Localization>()) {
    found->Register();
    return found;
  }
  plat::SceneObject* obj = plat::SceneObject::Create(kObjectName);
  obj->KeepAcrossScenes();
  return obj->AddComponent<Localization>();
}

bool Localization::isActive() { return static_cast<bool>(Registered()); }

void Localization::currentLanguage(const std::string& value) {
  if (value == mLanguage) return;
  mLanguage = value;
  LoadLanguage(value);
}

std::unordered_map<std::string, std::string> Localization::ParseLanguage(std::string_view text) {
  std::unordered_map<std::string, std::string> dict;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.substr(0, 2) == "//") continue;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0 || eq + 1 == line.size()) continue;
    std::string_view key = plat::TrimAscii(line.substr(0, eq));
    std::string_view value = plat::TrimAscii(line.substr(eq + 1));
    std::string v;
    v.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
        v.push_back('\n');
        ++i;
      } else {
        v.push_back(value[i]);
      }
    }
    dict[std::string(key)] = std::move(v);
  }
  return dict;
}

void Localization::LoadLanguage(std::string language) {
  if (ReviewMode()) language = auditLanguage;
  if (language.empty()) return;
  mDictionary.clear();
  ResourceManager* resources = ResourceManager::instance();
  std::optional<plat::Bytes> bytes = resources ? resources->LoadLanguage(language) : std::nullopt;
  if (bytes)
    mDictionary = ParseLanguage(LocalUtils::Utils::DecodeText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())));
  if (!plat::Engine::Exists()) return;
  for (plat::ui::UiRoot* root : plat::Engine::Current().scene().FindComponents<plat::ui::UiRoot>())
    if (root->sceneObject()) root->sceneObject()->BroadcastMessage(kLocalizeMessage, plat::Value(this));
}

void Localization::InitLanguage() {
  if (ReviewMode()) {
    currentLanguage(auditLanguage);
    return;
  }
  std::string saved = LocalPrefs::GetString(kPrefKey);
  if (saved.empty()) {
    currentLanguage(defaultLanguage);
    LocalPrefs::SetString(kPrefKey, defaultLanguage);
  } else {
    currentLanguage(LocalizationHelper::LanguageOfStored(saved));
  }
}

std::string Localization::Get(const std::string& key) const {
  auto mobile = mDictionary.find(key + " Mobile");
  if (mobile != mDictionary.end()) return std::string(plat::TrimAscii(mobile->second));
  auto it = mDictionary.find(key);
  if (it != mDictionary.end()) return it->second;
  return key;
}

std::string Localization::GetString(const std::string& key, const std::vector<plat::Value>& args) const {
  std::string format = Get(key);
  if (format.empty()) return std::string();
  return StringFormat(format, args);
}

std::string Localization::Localize(const std::string& key) {
  Localization* l = instance();
  return l ? l->Get(key) : key;
}
