#include "login/privacyPolicyNimblyUIManager.h"

#include "boot/InitManager.h"
#include "platform/io/PrefStore.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

namespace {

using widget_steps::SetText;

void SetActive(const plat::LiveRef<plat::SceneObject>& o, bool on) {
  if (plat::SceneObject* obj = o.get()) obj->SetActive(on);
}

}  // namespace

void privacyPolicyNimblyUIManager::NimblyInitOther() {
  UIManager::NimblyInitOther();
  hideTopWindow = true;
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  titleLabel = lists->At<plat::ui::Label>("labels", 0);
  contentLabel = lists->At<plat::ui::Label>("labels", 1);
  detailTitleLabel = lists->At<plat::ui::Label>("labels", 4);
  detailContentLabel = lists->At<plat::ui::Label>("labels", 5);
  plat::LiveRef<OnClickWrapper>* clicks[] = {&userAgreement, &pricacyPolicy, &cancel, &sure, &closeDetail, &sureDetail};
  for (size_t i = 0; i < std::size(clicks); ++i) *clicks[i] = lists->At<OnClickWrapper>("clicks", i);
  panel = lists->ObjectAt("objects", 0);
  detailPanel = lists->ObjectAt("objects", 1);
  detailScroll = lists->At<plat::ui::ScrollView>("objects", 2);
  plat::LiveRef<privacyPolicyNimblyUIManager> self(this);
  auto bind = [&](const plat::LiveRef<OnClickWrapper>& w, void (privacyPolicyNimblyUIManager::*handler)()) {
    if (OnClickWrapper* c = w.get())
      c->onClick = [self, handler](plat::SceneObject*) {
        if (self) (self.get()->*handler)();
      };
  };
  bind(userAgreement, &privacyPolicyNimblyUIManager::ClickUserAgreement);
  bind(pricacyPolicy, &privacyPolicyNimblyUIManager::ClickPricacy);
  bind(cancel, &privacyPolicyNimblyUIManager::ClickCanel);
  bind(sure, &privacyPolicyNimblyUIManager::ClickSure);
  bind(closeDetail, &privacyPolicyNimblyUIManager::ClickCloseDetail);
  bind(sureDetail, &privacyPolicyNimblyUIManager::ClickCloseDetail);
}

void privacyPolicyNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  pricacyNoticeList.clear();
  if (pars && !pars->empty() && (*pars)[0].IsArray())
    for (const plat::Value& v : (*pars)[0].AsArray()) pricacyNoticeList.push_back(v.IsText() ? v.AsText() : std::string());
  SetText(titleLabel, Text(0));
  SetText(contentLabel, Text(1));
  UIManager::NimblyDoInitShow(pars, std::move(onFinished));
}

void privacyPolicyNimblyUIManager::ShowDetail(size_t title, size_t text) {
  SetText(detailTitleLabel, Text(title));
  SetText(detailContentLabel, Text(text));
  SetActive(panel, false);
  SetActive(detailPanel, true);
  if (plat::ui::ScrollView* s = detailScroll.get()) s->ResetPosition();
}

void privacyPolicyNimblyUIManager::ClickUserAgreement() { ShowDetail(2, 3); }
void privacyPolicyNimblyUIManager::ClickPricacy() { ShowDetail(4, 5); }

void privacyPolicyNimblyUIManager::ClickCloseDetail() {
  SetText(detailTitleLabel, std::string());
  SetText(detailContentLabel, std::string());
  SetActive(detailPanel, false);
  SetActive(panel, true);
}

void privacyPolicyNimblyUIManager::ClickSure() {
  if (consented_) return;
  consented_ = true;
  plat::PrefStore& prefs = plat::PrefStore::Default();
  prefs.SetInt(kPrefKey, 1);
  prefs.Save();
  // The return destroys this window object: it is never shown again.
  NimblyReturnBack(sceneObject(), nullptr);
}

void privacyPolicyNimblyUIManager::ClickCanel() {
  if (auto quitApp = InitManager::steps().quit) quitApp();
}
