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
