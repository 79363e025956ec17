#pragma once
// The privacy window "ui_win_PrivacyPolicy": the privacy notice the login server sends at the
// handshake (six texts: the notice's title and text, the user agreement's, the privacy policy's),
// with a detail page for the agreement and the policy. Consent stores the engine preference
// "showPrivacyNotice" = 1, so the login window does not open it again; refusal quits the client.
#include <string>
#include <vector>

#include "ui/OnClickWrapper.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
class ScrollView;
}  // namespace plat::ui
class OnClickWrapper;

class privacyPolicyNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindow = "ui_win_PrivacyPolicy";
  static constexpr const char* kGroup = "PrivacyPolicy";
  static constexpr const char* kPrefKey = "showPrivacyNotice";

  using UIManager::UIManager;

  plat::LiveRef<plat::ui::Label> titleLabel, contentLabel, detailTitleLabel, detailContentLabel;
  plat::LiveRef<plat::ui::ScrollView> detailScroll;
  plat::LiveRef<OnClickWrapper> userAgreement, pricacyPolicy, cancel, sure, closeDetail, sureDetail;
  plat::LiveRef<plat::SceneObject> panel, detailPanel;
  std::vector<std::string> pricacyNoticeList;

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  void ClickUserAgreement();
  void ClickPricacy();
  void ClickCloseDetail();
  void ClickSure();
  void ClickCanel();

  // The i-th notice text; "" past the end of a short list.
  std::string Text(size_t i) const { return i < pricacyNoticeList.size() ? pricacyNoticeList[i] : std::string(); }

 private:
  void ShowDetail(size_t title, size_t text);
  bool consented_ = false;
};
