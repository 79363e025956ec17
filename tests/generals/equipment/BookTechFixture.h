#pragma once
// The book technique panel opened from the general detail window's book button, against the sample
// server's book technique commands (ItemsContent) over the weapon panel's ground (every gate open,
// player level 40 with 100000 silver). The shown general gets seven techniques of its own: "szbf"
// active at level 5 of 10 (20 of 100 experience, a "%" bonus 0.125 rising to 0.13, 1000 silver or
// 20 gold a research, the material "booktech_mat"), "bsessj" active and waiting for a
// break-through with two "booktech_stone", and the other five not active. Alerts keep their sure
// action; "isactivebookTech" reads "isactivebookTech {0} {1}".
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WeaponPanelFixture.h"
#include "generals/NimblyBookTechTbl.h"
#include "generals/equipment/BookTechNimblyUIManager.h"
#include "generals/equipment/NimblygetexpresultProp.h"
#include "records/BookTechRecords.h"

namespace equipment_test {

class BookTechTest : public WeaponPanelTest {
 public:
  using Book = BookTechNimblyUIManager;

 protected:
  void SetUp() override {
    WeaponPanelTest::SetUp();
    if (HasFatalFailure()) return;
    RegisterBookTechPanel();
    SysDelegate::getLocalStr = [](const std::string& key) {
      if (key == "isactivebookTech") return key + " {0} {1}";
      if (key == "booktech_activestatus_2" || key == "booktech_researchFailTip_6" || key == "legiontech_baoji")
        return key + " {0}";
      return key;
    };
    SysDelegate::showAlertView = [this](const std::string& t, const std::string& c, const std::string&, SysDelegate::Action,
                                        const std::string&, SysDelegate::Action sure, bool, bool, bool,
                                        SysDelegate::Action) {
      alerts.push_back(t + "/" + c);
      alertSure = std::move(sure);
    };
  }
  void TearDown() override {
    PresentationDelegate::bookTechDropIcon = nullptr;
    WeaponPanelTest::TearDown();
  }

  static std::shared_ptr<NimblyBookTech> Tech(const std::string& type, bool active, int32_t level = 5) {
    auto t = std::make_shared<NimblyBookTech>();
    t->techType = type;
    t->isActive = active;
    t->level = level;
    t->maxLevel = 10;
    t->nextlevel = level + 1;
    t->exp = 20;
    t->needExp = 100;
    t->addVal = 0.125;
    t->nextAddVal = 0.13;
    t->researchSilver = 1000;
    t->researchGold = 20;
    t->researchMat = "booktech_mat";
    return t;
  }
  // The seven techniques of the header's opening on the shown general (before the window opens).
  void SetTechs() {
    g->bookTechs.clear();
    for (const char* type : NimblyBookTechType::kAll)
      g->bookTechs.push_back(Tech(type, std::string(type) == "szbf" || std::string(type) == "bsessj"));
    auto& b = *g->bookTechs[1];
    b.isBreakUp = true;
    b.breakUpMats = {Need("booktech_stone", 2)};
  }
  // Client and server bag alike.
  void Hold(const std::string& item, int32_t count) {
    Bag(item, count);
    items.SetBagItem(item, count);
  }
  // The window open, the general's techniques set and pushed, the panel open from the book button.
  void OpenBook(const std::function<void()>& setUp = nullptr) {
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    items.RegisterBookTech(server.game());
    Sys().unlockBookTechLevel = 30;
    SetTechs();
    if (setUp) setUp();
    PushToServer();
    Click("btnWindow/BookBtn");
    ASSERT_TRUE(StepUntil([&] { return w->bookTechObj && w->bookTechObj->activeInHierarchy(); }));
    book = w->bookTechObj->GetComponent<Book>();
    ASSERT_NE(book, nullptr);
    ClearToast();
    server.game().ClearLog();
  }
  std::shared_ptr<NimblyBookTech> GTech(const std::string& type) const {
    for (const auto& t : g->bookTechs)
      if (t->techType == type) return t;
    return nullptr;
  }

  std::string B(const std::string& p) const { return std::string("windows/") + Book::kAsset + "/" + p; }
  std::string BookText(const std::string& p) { return Text(B(p)); }
  bool BookShown(const std::string& p) { return Shown(B(p)); }
  void BookClick(const std::string& p) {
    Click(B(p));
    Step(4);
  }
  // The row of the technique list showing the type; null when none does.
  NimblyBookTechItem* Row(const std::string& type) {
    NimblyBookList* list = book->bookList.get();
    if (!list) return nullptr;
    for (plat::SceneObject* o : list->NimblyItems())
      if (auto* r = o->GetComponent<NimblyBookTechItem>(); r && r->NimblyValue() && r->NimblyValue()->techType == type)
        return r;
    return nullptr;
  }
  void ClickRow(const std::string& type) {
    NimblyBookTechItem* r = Row(type);
    ASSERT_NE(r, nullptr) << type;
    const std::optional<plat::Vec2> at = ui->ScreenCentreOf(r->sceneObject());
    ASSERT_TRUE(at.has_value()) << type;
    ASSERT_NE(ui->ClickAt(*at), nullptr) << type;
    Step(4);
  }
  void SetCount(const std::string& text) { book->countInput->SetValue(text); }
  std::string Count() const { return book->countInput->value(); }
  float Bar() const { return book->expBar->value(); }
  bool FloatShown(size_t i) const { return book->floatLabels[i]->sceneObject()->activeSelf(); }

  Book* book = nullptr;
  SysDelegate::Action alertSure;
};

}  // namespace equipment_test
