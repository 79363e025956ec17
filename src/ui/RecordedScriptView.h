#pragma once
// A script-view host that plays views defined in C++ and records every call, for tests of the
// window base and of windows whose views the script VM would provide: each script name maps to a
// table of functions; loading, the three fields, every call and the disposal are written to `log`
// ("load main as main.lua", "main.DoEnable", "main fields ui_win_main", "dispose main").
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/ScriptView.h"

class RecordedScriptView;

class RecordedScriptHost : public ScriptViewHost {
 public:
  using Function = std::function<plat::Value(RecordedScriptView& view, ScriptCall& call)>;
  using Functions = std::map<std::string, Function>;

  // Defines the script `scriptName` with its view functions (an empty table is a script whose view
  // has no functions).
  void Define(const std::string& scriptName, Functions functions);
  // Script names asked for, found or not, in order.
  std::vector<std::string> asked;
  std::vector<std::string> log;

  std::shared_ptr<ScriptView> LoadView(const std::string& scriptName, const std::string& chunkName) override;

 private:
  std::map<std::string, Functions> scripts_;
};

class RecordedScriptView : public ScriptView {
 public:
  RecordedScriptView(RecordedScriptHost& host, std::string scriptName, RecordedScriptHost::Functions functions)
      : host_(host), scriptName_(std::move(scriptName)), functions_(std::move(functions)) {}

  bool HasStep(const std::string& name) const override { return !disposed_ && functions_.count(name) != 0; }
  plat::Value CallStep(const std::string& name, ScriptCall& call) override;
  void SetFields(plat::SceneObject* gameObject, UIManager* uimanager) override;
  void Dispose() override;

  const std::string& scriptName() const { return scriptName_; }
  plat::SceneObject* gameObject() const { return gameObject_.get(); }
  UIManager* uimanager() const { return uimanager_; }
  bool disposed() const { return disposed_; }

 private:
  RecordedScriptHost& host_;
  std::string scriptName_;
  RecordedScriptHost::Functions functions_;
  plat::LiveRef<plat::SceneObject> gameObject_;
  UIManager* uimanager_ = nullptr;
  bool disposed_ = false;
};
