/*
 * Gives the hub's windows short ways to the HTTP wrapper, the toast view, the host SDK and the
 * input fields. The helpers keep no state and look up their singleton or widget on each call. When
 * it is missing they do nothing or return an empty string; only Holder passes the null on to its
 * caller.
 */
#include "hub/HubWindowHelpers.h"

#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/InputField.h"
#include "records/SessionCore.h"
#include "ui/NimblyFloatView.h"

namespace hub_detail {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

void SetActive(const plat::LiveRef<plat::SceneObject>& o, bool on) {
  if (plat::SceneObject* p = o.get()) p->SetActive(on);
}

void Toast(const std::string& key) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(SysDelegate::Localised(key), 2.0f, 0.5f);
}

std::string ValueOf(const plat::LiveRef<plat::ui::InputField>& in) {
  plat::ui::InputField* f = in.get();
  return f ? f->value() : std::string();
}

void Empty(const plat::LiveRef<plat::ui::InputField>& in) {
  if (plat::ui::InputField* f = in.get()) f->SetValue(std::string());
}

void ReportLevelUpToHost(bool vip) {
  NimblyHttpWrapper* h = Holder();
  GenSDKHelper* sdk = GenSDKHelper::instance();
  // The player record is dereferenced below, so without it, the wrapper or the SDK no report goes
  // out.
  if (!h || !sdk || !h->NimblyPlayerInfo()) return;
  const NimblyPlayerInfo& p = *h->NimblyPlayerInfo();
  // Both reports carry the same values; `vip` only picks which one is sent.
  if (vip) sdk->vipLevelup(h->NimblyserverDbName, h->NimblyserverName, p.playerId, p.nickName, p.Level, p.VipLevel);
  else sdk->levelUp(h->NimblyserverDbName, h->NimblyserverName, p.playerId, p.nickName, p.Level, p.VipLevel);
}

void UpdateCache() {
  if (NimblyHttpWrapper* h = Holder()) h->NimblyUpdateCache(nullptr, nullptr);
}

}  // namespace hub_detail
