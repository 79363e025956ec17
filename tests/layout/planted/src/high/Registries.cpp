// Planted registry entries (read as text only): three written the long way, three the short way.
const UIHandlers& HighWindow::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<HighWindow>(UIManager::Handlers())
                                      .NIMBLY_ON(HighWindow, OnCloseBtnNimblyClick)
                                      .On("OnOkBtnNimblyClick", &HighWindow::OnOkBtnNimblyClick)
                                      .On("OnGoBtnNimblyClick", &HighWindow::OnGoBtnClick);
  return table;
}

void RegisterHighTwins(ClassBinder<HttpAdapter>& b) {
  // .Method("inComment", TwinOf("inComment", &W::NimblyInComment)) is not an entry
  b.NIMBLY_TWIN("loadHigh", &W::NimblyLoadHigh)
      .Method("saveHigh", TwinOf("saveHigh", &W::NimblySaveHigh))
      .NIMBLY_TWIN_AS(twin::Boxed, "boxHigh", &W::NimblyBoxHigh);
}

// Layout fields: two custom entries that disagree with themselves, one that agrees, one read-only.
FieldList<HighGauge> HighGaugeFields() {
  return FieldList<HighGauge>()
      .Field(NIMBLY_FIELD(HighGauge, steps))
      .Custom(
          "width",
          [](HighGauge& g, FieldReader& r) {
            r.Read("width", g.width);
            r.Read("height", g.height);
          },
          [](const HighGauge& g, FieldWriter& w) {
            w.Write("width", g.width, 0);
            w.Write("heigth", g.height, 0);
          })
      .Custom(
          "size",
          [](HighGauge& g, FieldReader& r) { r.Read("scale", g.scale); },
          [](const HighGauge& g, FieldWriter& w) { w.Write("scale", g.scale, 1.0f); })
      .Custom(
          "bar",
          [](HighGauge& g, FieldReader& r) {
            // a comment's ")" does not end the entry
            r.ReadRef<HighBar>("bar", [&g](HighBar* b) { g.SetBar(b); }, "HighBar");
          },
          [](const HighGauge& g, FieldWriter& w) { w.WriteRef("bar", g.bar() ? g.bar()->sceneObject() : nullptr); })
      .Custom(
          "marks",
          [](HighGauge& g, FieldReader& r) { r.ReadRefList("marks", [&g](auto nodes) { g.SetMarks(nodes); }); }, {})
      .ReadOnly();
}
