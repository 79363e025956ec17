#pragma once
// Member declarations of the session holder (net/NimblyHttpWrapper.h): orders and payment, draws, chat
// and mail, and descendants. Included inside the class body by that header only; the definitions are
// in src/api.

  // ---- orders, payment and the order re-check (defined in src/api, NimblyHttpWrapperOrders.cpp) ----
  using CheckOrderFinished = std::function<void(std::shared_ptr<NimblyCheckOrderResp>)>;
  // "createOrder" and "CreateOnlyOrder": queued pass-through of the caller's request.
  void NimblyCreateBuyOrder(std::shared_ptr<NimblyCreateOrderReq> req, OnFinished<NimblyCreateOrderResp> onFinished,
                            OnError onError);
  void NimblyCreateOnlyOrder(std::shared_ptr<NimblyCreateOrderReq> req, OnFinished<NimblyCreateOrderResp> onFinished,
                             OnError onError);
  // Remembers the order and the pay-success callback (replacing an unconsumed one) and hands the
  // purchase to the host with NimblyonPayBack as its result callback. Sends nothing to the server.
  void NimblyPay(const std::shared_ptr<NimblyGiftItem>& item, const std::string& order,
                 CheckOrderFinished onPaySuccessAction);
  // The host's result text. An empty text, or one over kMaxPayResultBytes, changes nothing and
  // checks nothing (logged); otherwise the wait of the re-check loop drops to 30 s, the receipt is
  // stored where receipts are checked, and the orders are checked with the pay-success callback.
  void NimblyonPayBack(const std::string& param);
  static constexpr size_t kMaxPayResultBytes = 64 * 1024;
  // The plain check, or the check of the stored receipts (nothing sent and no callback without
  // one); loading and retry exactly when onFinished is given. No error callback.
  void NimblyCheckOrder(CheckOrderFinished onFinished);
  void CommonCheckOrder(CheckOrderFinished onFinished, bool showLoading);
  // Merges a check reply (everything only when success; the payment-open flag always), then onFinished.
  void NimblyDoCheckOrderResp(const std::shared_ptr<NimblyCheckOrderResp>& resp, std::function<void()> onFinished);
  // Reports each confirmed gift item of a successful check reply to the host's tracking; the
  // payment-open flag is taken from every reply.
  void NimblydoOnPayStatics(const std::shared_ptr<NimblyCheckOrderResp>& resp);
  // The pay cache's good id for a pay item id; the id itself when it is empty or unmapped.
  std::string NimblyGetPayItemMapID(const std::string& payID) const;
  // The re-check task, started and stopped by the name "CheckOrderLoop".
  plat::Routine CheckOrderLoop();
  static constexpr const char* kCheckOrderLoop = "CheckOrderLoop";
  void NimblyGetGiftList(std::function<void(const std::vector<std::shared_ptr<NimblyGiftItem>>&)> onFinished,
                         OnError onError);
  // The plain purchases (no retry) and the paid rename; the Init forms answer the pay cache at once.
  void NimblyInitBuySilver(OnFinished<::NimblyBuySilver> onFinished, OnError onError);
  void NimblyBuySilver(int32_t count, OnFinished<NimblyBuySilverResp> onFinished, OnError onError);
  void NimblyInitBuyPower(OnFinished<BuyResp> onFinished, OnError onError);
  void NimblyBuyPower(OnFinished<BuyResp> onFinished, OnError onError);
  // The cached player takes the reply's record only when changenameStatus is 0.
  void NimblyChangename(const std::string& modifiedname, OnFinished<NimblyChangeNicknameResp> onFinished, OnError onError);
  void NimblyBuySaodangling(int32_t count, std::function<void(bool)> onFinished, OnError onError);
  void NimblyBuyConsumeGood(const std::string& item, int32_t count, std::function<void(bool)> onFinished,
                            OnError onError);
  // Direct, under the host's login command (checked first); a failure is shown and ends in onError.
  void NimblyGenLogin(std::shared_ptr<NimblyGenLoginReq> req, OnFinished<UserLoginResponse> onFinished,
                      OnError onError);

  // ---- draws ----
  void InitLookFor(std::function<void(std::shared_ptr<NimblyLookForInitResp>)> onFinished, OnError onError);
  void DoLookFor(int32_t count, bool isSilverLookFor, std::function<void(std::shared_ptr<NimblyLookForResp>)> onFinished,
                 OnError onError);
  void DoHuntSoul(int32_t count, std::function<void(std::shared_ptr<NimblyHuntSoulResp>)> onFinished, OnError onError);
  void DoHuntHorse(int32_t count, std::function<void(std::shared_ptr<NimblyHuntHorseResp>)> onFinished,
                   OnError onError);

  // ---- chat and mail (src/api/NimblyHttpWrapperChatMail.cpp) ----
  // The polled chat: the caller's record goes out as it is, the reply comes back as it came.
  void NimblysyncChatInfo(std::shared_ptr<NimblySysChatReq> request,
                          std::function<void(std::shared_ptr<NimblyChatInfo>)> onFinished, OnError onError);
  void NimblydoChat(std::shared_ptr<NimblyDoChatReq> req,
                    std::function<void(std::shared_ptr<NimblyChatInfo>)> onFinished, OnError onError);
  // The main window's chat ticker (no loading indicator, no retry); the callback is required.
  void NimblysyncMainChatInfo(bool requireOne,
                              std::function<void(std::vector<std::shared_ptr<NimblyMainChatDetail>>)> onFinished,
                              OnError onError);
  // "RefreshMail": merges the mails, answers the cached mails that pass the mail filter.
  void NimblygetMailList(std::function<void(std::shared_ptr<NimblyPlayerMailInfo>)> onFinished, OnError onError);
  void NimblygetAllMailItem(std::shared_ptr<NimblyAllMailReq> req,
                            std::function<void(std::vector<std::shared_ptr<NimblyMailResult>>)> onFinished,
                            OnError onError);
  void NimblyclickMailAttachement(bool isPersonal, int64_t mailId, std::function<void(int32_t)> onFinished,
                                  OnError onError);
  // Calls back with the reply's list, or with none (nullopt) for a reply without a record.
  void NimblydeleteAllMail(
      std::shared_ptr<NimblyAllMailReq> req,
      std::function<void(std::optional<std::vector<std::shared_ptr<NimblyPlayerMailDetail>>>)> onFinished,
      OnError onError);
  void NimblydeleteOneMail(bool isPersonal, int64_t mailId,
                           std::function<void(std::shared_ptr<NimblyPlayerMailDetail>)> onFinished, OnError onError);
  void NimblyreadMail(bool isPersonal, int64_t mailId, std::function<void()> onFinished, OnError onError);
  // The mail filter of the list answer: hidden status, then the player or VIP level condition.
  bool NimblyMailShown(const NimblyPlayerMailDetail& mail) const;

  // ---- descendants (api/NimblyHttpWrapperDescendants.cpp) ----
  // Every sending operation here passes no error callback: a failure shows the standard alert and
  // onFinished is not called. A null request record sends nothing (a log line).
  // "initChildInfo": with onFinished, merges the reply into initDescendant (the reply itself becomes
  // it while no descendant is stored, else it is copied in) and calls back with the stored state;
  // without onFinished the reply is dropped.
  void NimblyInitDescendant(OnFinished<InitDescendant> onFinished, OnError onError = nullptr);
  void NimblyForChildName(std::shared_ptr<SetNickNameReq> req, OnFinished<SetNickNameResp> onFinished);
  void NimblyApprenticeWujiang(std::shared_ptr<ApprenticWujiangReq> req, OnFinished<ApprenticWujiangResp> onFinished);
  // Sends nothing: one descendant into initDescendant (copied into the entry of its id, else
  // appended) and into its cached master's mentor record. Null does nothing.
  void NimblyUpdateDescendant(const std::shared_ptr<Descendant>& descendant);
  // Sends nothing: copies the book into initDescendant.trainInfo, or stores it there when none is
  // held. Null does nothing.
  void NimblyUpdateTrainBook(const std::shared_ptr<TrainBookInfo>& book);
  void NimblyTrainBook(std::shared_ptr<TrainBookReq> req, OnFinished<TrainBookResp> onFinished);
  void NimblyTrainBuyBook(std::shared_ptr<TrainBuyBookReq> req, OnFinished<TrainBuyBookResp> onFinished);
  void NimblySearchPartnerInfo(std::shared_ptr<SearchPartnerReq> req, OnFinished<SearchPartnerResp> onFinished);
  void NimblyFindPartneridInfo(std::shared_ptr<SearchPartnerReq> req, OnFinished<SearchPartnerResp> onFinished);
  void NimblyPostChildInfo(std::shared_ptr<PostChildInfoReq> req, OnFinished<PostChildInfoResp> onFinished);
  void NimblyDescendantMarriage(std::shared_ptr<MarriageReq> req, OnFinished<MarriageResp> onFinished);
  void NimblyRevokePostInfoInfo(std::shared_ptr<RevokeChildInfoReq> req, OnFinished<RevokeChildInfoResp> onFinished);
  void NimblyBuyChildPosCount(std::shared_ptr<BuyChildPosCountReq> req, OnFinished<BuyChildPosCountResp> onFinished);
  void NimblyBuyApprenticePosCount(std::shared_ptr<BuyApprenticePosCountReq> req,
                                   OnFinished<BuyChildPosCountResp> onFinished);
  void NimblyGraduateApprentice(std::shared_ptr<GraduateReq> req, OnFinished<GraduateResp> onFinished);
