#pragma once
// The base of the descendant window's stage windows (begin, training, marriage, married). A stage
// window is no window of the stack: the descendant window makes its object from the asset under
// its own stage-window parent, adds the class through the stage registry below, keeps it for its
// own life and feeds it with Show. The base takes the layout's widgets, sets the two panels' depths
// and draws the descendant's full-body picture from the image layout table.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Texture.h"
#include "records/Bonds.h"
#include "ui/OnClickWrapper.h"

class Localization;

class DescendantStageManager : public plat::Component {
 public:
  using ChangeStage = std::function<void(bool isShow)>;
  using CloseAction = std::function<void(plat::SceneObject* clicked)>;
  using UpdateDescendant = std::function<void(const std::shared_ptr<Descendant>&)>;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Panel> panel;
  plat::LiveRef<plat::ui::Panel> successPanel;
  std::shared_ptr<Descendant> descendant;  // the session cache's object, never a copy
  ChangeStage changeStage;
  plat::LiveRef<plat::ui::Texture> head, body;
  std::vector<plat::LiveRef<plat::SceneObject>> objs;
  std::vector<plat::LiveRef<plat::ui::Label>> uilabels;
  std::vector<plat::LiveRef<plat::ui::Panel>> panels;
  std::vector<plat::LiveRef<plat::ui::Texture>> textures;
  std::vector<plat::LiveRef<OnClickWrapper>> onClickWrappers;
  CloseAction OnCloseViewAction;
  plat::LiveRef<Localization> loc;
  bool windowNeedShow = false;
  int32_t baseDepth = 0;

  // ---- virtual operations, in slot order ----
  // Takes the layout's lists that it has: panels, click receivers, objects, labels and textures;
  // head and body are textures 0 and 1, panel and successPanel panels 0 and 1 (with two or more).
  virtual void InitUI();
  // panel at baseDepth + 2, successPanel at baseDepth + 20.
  virtual void SetPanelDepth();
  // Empty here; each stage window stores what it needs and draws.
  virtual void Show(const std::shared_ptr<Descendant>& d, ChangeStage onChange, CloseAction closeAction,
                    bool needShow, UpdateDescendant updateDescendant);
  // The head and body pictures at the image layout's positions (empty cells count as 0); without
  // the layout row both pictures are emptied and the row's absence is logged.
  virtual void ShowChildTexture();
  // The same for the descendant's (or its partner's) image key into the two given pictures.
  static void ShowTextures(const Descendant& d, bool isPartner, plat::ui::Texture* headTexture,
                           plat::ui::Texture* bodyTexture);

  void SetUp() override;
};

// The stage windows' classes by their asset names. Only the four stage assets take a factory; a
// stage window's library registers its own. A name without one is answered with null.
class DescendantStageRegistry {
 public:
  using Factory = std::function<DescendantStageManager*(plat::SceneObject*)>;
  // False (nothing kept) for a name that is not one of the four stage assets.
  static bool Register(const std::string& assetName, Factory factory);
  static void Unregister(const std::string& assetName);
  static const Factory* Find(const std::string& assetName);
  // The class name of a stage asset: the name without "ui_win_", followed by "UIManager".
  static std::string ClassNameOf(const std::string& assetName);

  template <class T>
  static bool Register(const std::string& assetName) {
    return Register(assetName, [](plat::SceneObject* o) -> DescendantStageManager* { return o->AddComponent<T>(); });
  }
};
