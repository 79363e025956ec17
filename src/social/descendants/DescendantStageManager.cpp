/*
 * Supplies what the stage windows have in common: typed references taken from the layout's widget
 * lists, panel depths, a descendant's two pictures and a map from asset names to window factories.
 * InitUI has to run before SetPanelDepth and ShowChildTexture, since both work on references it
 * fills. ShowTextures is static, so it can also draw into pictures that belong to no stage window.
 * The registry is independent of the instances, and a name has to be registered before Find can
 * answer it.
 */
#include "social/descendants/DescendantStageManager.h"

#include <string_view>

#include "core/SceneUtils.h"
#include "platform/engine/Log.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/Localization.h"
#include "resources/ResTableFullNameWrapper.h"
#include "social/descendants/DescendantImages.h"

namespace {

// An entry without its object or component stays in the result as a null reference, so positions
// still match the layout.
template <class T>
std::vector<plat::LiveRef<T>> Take(const plat::ui::WidgetLists& lists, const char* kind) {
  std::vector<plat::LiveRef<T>> out;
  for (const auto& ref : lists.Get(kind))
    out.emplace_back(ref.get() ? ref.get()->GetComponent<T>() : nullptr);
  return out;
}

// Tells a list the layout lacks from one that is present but empty: InitUI keeps a field's old
// content in the first case and replaces it in the second.
bool HasList(const plat::ui::WidgetLists& lists, const char* kind) {
  for (const auto& [name, items] : lists.lists())
    if (name == kind) return true;
  return false;
}

// A position cell: empty counts as 0; a cell that is no number counts as 0 with a log line.
float PositionCell(const std::string& key, const char* column) {
  const std::string cell = descendant::StageCell(key, column);
  if (cell.empty()) return 0.0f;
  try {
    // std::stof stops at the first character it can't use, hence the length check: "12.5" is
    // accepted, while "12px" uses 2 of 4 characters and falls to the warning. Text without a
    // number and values out of range throw and end there too.
    size_t used = 0;
    const float v = std::stof(cell, &used);
    if (used == cell.size()) return v;
  } catch (...) {
  }
  plat::EngineLog::Warning(std::string("descendant_stage ") + key + " " + column + ": not a number: " + cell);
  return 0.0f;
}

void Load(plat::ui::Texture* t, const std::string& name) {
  if (!t) return;
  t->SetTextureName(name);
  if (t->mainTexture()) t->MakePixelPerfect();
}

// Built on first use, so a registration running during another source file's static initialisation
// finds the map ready.
std::map<std::string, DescendantStageRegistry::Factory>& Factories() {
  static std::map<std::string, DescendantStageRegistry::Factory> map;
  return map;
}

}  // namespace

void DescendantStageManager::SetUp() { loc = sceneObject()->GetComponent<Localization>(); }

void DescendantStageManager::InitUI() {
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  if (HasList(*lists, "panels")) panels = Take<plat::ui::Panel>(*lists, "panels");
  if (HasList(*lists, "clicks")) {
    onClickWrappers.clear();
    for (const auto& ref : lists->Get("clicks"))
      onClickWrappers.emplace_back(ref.get() ? ref.get()->GetOrAddComponent<OnClickWrapper>() : nullptr);
  }
  if (HasList(*lists, "objects")) {
    objs.clear();
    for (const auto& ref : lists->Get("objects")) objs.emplace_back(ref.get());
  }
  if (HasList(*lists, "labels")) uilabels = Take<plat::ui::Label>(*lists, "labels");
  if (HasList(*lists, "textures")) {
    textures = Take<plat::ui::Texture>(*lists, "textures");
    if (!textures.empty()) head = textures[0];
    if (textures.size() > 1) body = textures[1];
  }
  if (panels.size() >= 2) {
    panel = panels[0];
    successPanel = panels[1];
  }
}

void DescendantStageManager::SetPanelDepth() {
  // With baseDepth 10 the content gets 12 and the success panel 30, which leaves 13 to 29 for
  // panels of a subclass.
  if (plat::ui::Panel* p = panel.get()) p->depth = baseDepth + 2;
  if (plat::ui::Panel* p = successPanel.get()) p->depth = baseDepth + 20;
}

void DescendantStageManager::Show(const std::shared_ptr<Descendant>&, ChangeStage, CloseAction, bool, UpdateDescendant) {}

void DescendantStageManager::ShowChildTexture() {
  if (descendant) ShowTextures(*descendant, false, head.get(), body.get());
}

void DescendantStageManager::ShowTextures(const Descendant& d, bool isPartner, plat::ui::Texture* headTexture,
                                          plat::ui::Texture* bodyTexture) {
  const std::string key = isPartner ? descendant::GetImagePartnerKey(d) : descendant::GetImageKey(d);
  // The head_texture cell stands for the whole row; an empty key skips the lookup and counts as a
  // missing row.
  const bool hasRow = !key.empty() && ResTableFullNameWrapper::GetItem(descendant::kStageTable, key, "head_texture");
  if (!hasRow) {
    Load(headTexture, std::string());
    Load(bodyTexture, std::string());
    plat::EngineLog::Error("descendant_stage 表不存在key：" + key);
    return;
  }
  if (plat::ui::Texture* t = headTexture) {
    Load(t, descendant::GetHeadTexture(d, isPartner));
    t->sceneObject()->SetLocalPosition({PositionCell(key, "headPos_x"), PositionCell(key, "headPos_y"), 0});
  }
  if (plat::ui::Texture* t = bodyTexture) {
    Load(t, descendant::GetBodyTexture(d, isPartner));
    t->sceneObject()->SetLocalPosition({PositionCell(key, "bodyPos_x"), PositionCell(key, "bodyPos_y"), 0});
  }
}

bool DescendantStageRegistry::Register(const std::string& assetName, Factory factory) {
  static constexpr std::string_view kStages[] = {descendant::kBeginWindow, descendant::kTrainWindow,
                                                 descendant::kMarrageWindow, descendant::kMarriedWindow};
  bool known = false;
  for (std::string_view s : kStages) known = known || s == assetName;
  // An empty factory is refused too. Registering a name again replaces its earlier factory.
  if (!known || !factory) return false;
  Factories()[assetName] = std::move(factory);
  return true;
}

void DescendantStageRegistry::Unregister(const std::string& assetName) { Factories().erase(assetName); }

// The pointer aims into the map: changes to other names leave it valid, unregistering its own name
// does not.
const DescendantStageRegistry::Factory* DescendantStageRegistry::Find(const std::string& assetName) {
  auto it = Factories().find(assetName);
  return it == Factories().end() ? nullptr : &it->second;
}

std::string DescendantStageRegistry::ClassNameOf(const std::string& assetName) {
  std::string name = assetName;
  static constexpr std::string_view kPrefix = "ui_win_";
  // Cuts every occurrence, not just a leading one: "ui_win_DescendantTrain" becomes
  // "DescendantTrain" and then "DescendantTrainUIManager".
  for (size_t at = name.find(kPrefix); at != std::string::npos; at = name.find(kPrefix)) name.erase(at, kPrefix.size());
  return name + "UIManager";
}
