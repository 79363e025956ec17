#pragma once
// The steps every claim and purchase of the hub's panels shares: the reply's merges (generals, bag,
// player; the hub notes the currencies), the red dots, the exchange refetch mark with the currency
// bar refreshed without its extra refreshes, and the popup or the refusal's float text.
#include <memory>
#include <string>
#include <vector>

#include "api/Catalogue.h"
#include "core/SysDelegate.h"
#include "meta/activities/jianianhuaNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/JiaNianHuaUIBase.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyTopWindowContent.h"

namespace activities_detail {

// The panel's list on object 0 of its layout, its rows' buttons going to the panel's handler
// while the panel lives; null (logged with `what`) when the layout has no list.
template <class List, class Panel, class Value>
List* AttachList(Panel& panel, const std::string& what, void (Panel::*onButton)(const Value&)) {
  plat::SceneObject* root = plat::ui::ObjectAt(panel.sceneObject(), "objects", 0);
  if (!root) {
    plat::EngineLog::Error(what + ": the layout has no list", panel.sceneObject());
    return nullptr;
  }
  List* list = root->template GetOrAddComponent<List>();
  plat::LiveRef<Panel> self(&panel);
  list->OnBtnNimblyClick([self, onButton](const Value& v) {
    if (Panel* p = self.get()) (p->*onButton)(v);
  });
  return list;
}

// Whatever the reply's success: the server's word on what changed.
template <class Reply>
void MergeClaim(NimblyHttpWrapper& h, const Reply& reply) {
  h.NimblyUpdateWuJiangs(reply.infos);
  h.NimblyUpdatePackageItems(reply.packageItems);
  api::MergePlayer(h, reply.playerInfo);
  jianianhuaNimblyUIManager::updateplayerdata();
}

// The red dots of the hub's stored data, after an entry's state changed.
inline void RedDots() {
  if (const auto& data = jianianhuaNimblyUIManager::state().totaldataresp) jianianhuaNimblyUIManager::addJiaNianHuaList(*data);
}

// The exchange refetch mark and the bar refreshed without its extra refreshes (so the hub does not
// fetch its list for the currencies it has just noted).
inline void AfterClaim() {
  jianianhuaNimblyUIManager::state().isSocket = true;
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValueWithOutOther();
}

// The received-items popup under the panel (kept in its viewObj) on success, else
// "jianianhua_notget".
inline void ShowClaimed(JiaNianHuaUIBase& panel, bool success, const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards,
                        const std::vector<std::string>& names) {
  if (!success) {
    if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(SysDelegate::Localised("jianianhua_notget"), 2.0f, 0.5f);
    return;
  }
  plat::LiveRef<JiaNianHuaUIBase> self(&panel);
  NimblyReceivedItemView::ShowReceivedItemView(
      panel.sceneObject(), panel.viewObj.get(), rewards, names,
      [self](plat::SceneObject* view) {
        if (JiaNianHuaUIBase* p = self.get()) p->viewObj = view;
      },
      true);
}

}  // namespace activities_detail
