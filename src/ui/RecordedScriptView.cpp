/*
 * Plays script views from C++ function tables and logs what happens to them. LoadView gives each
 * view a copy of the table kept by Define, and the view writes back to its host's log, so the host
 * must outlive it.
 */
#include "ui/RecordedScriptView.h"

void RecordedScriptHost::Define(const std::string& scriptName, Functions functions) {
  scripts_[scriptName] = std::move(functions);
}

std::shared_ptr<ScriptView> RecordedScriptHost::LoadView(const std::string& scriptName, const std::string& chunkName) {
  asked.push_back(scriptName);
  auto it = scripts_.find(scriptName);
  if (it == scripts_.end()) return nullptr;
  log.push_back("load " + scriptName + " as " + chunkName);
  return std::make_shared<RecordedScriptView>(*this, scriptName, it->second);
}

plat::Value RecordedScriptView::CallStep(const std::string& name, ScriptCall& call) {
  // Logged before the checks, so a call of an unknown step or on a disposed view still shows in
  // the log.
  host_.log.push_back(scriptName_ + "." + name);
  auto it = functions_.find(name);
  if (disposed_ || it == functions_.end()) return plat::Value();
  return it->second(*this, call);
}

void RecordedScriptView::SetFields(plat::SceneObject* gameObject, UIManager* uimanager) {
  gameObject_ = gameObject;
  uimanager_ = uimanager;
  host_.log.push_back(scriptName_ + " fields " + (gameObject ? gameObject->name() : std::string("none")));
}

void RecordedScriptView::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  host_.log.push_back("dispose " + scriptName_);
}
