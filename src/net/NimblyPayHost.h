#pragma once
// What the payment operations of the request catalogue use of the host bridge (GenSDKHelper),
// which lives above them: the start-up wiring of the login layer fills these slots. An empty slot
// reads as "no host": no purchase reaches a host, no report is made, a command name is empty, and
// every flag is false.
#include <cstdint>
#include <functional>
#include <string>

struct NimblyPayHost {
  // One purchase or one confirmed purchase, in the bridge's argument order.
  struct Purchase {
    std::string serverId;
    std::string serverName;
    std::string playerId;
    std::string playerName;
    int32_t level = 0;
    int32_t vipLevel = 0;
    std::string order;
    std::string pid;
    std::string pName;
    std::string pData;
    std::string money;
    std::string point;  // the count as text (submit); the report carries it as `gold`
    int32_t gold = 0;
  };
  using ResultBack = std::function<void(const std::string& result)>;

  // GenSDKHelper::submit: hands a purchase to the bridge's payment route; the result comes back
  // through `back` on the main thread.
  std::function<void(const Purchase& p, ResultBack back)> submit;
  // GenSDKHelper::onSubmit: reports a confirmed purchase to the host's tracking.
  std::function<void(const Purchase& p)> onSubmit;
  // GenSDKHelper::checkOrderUrl and loginUrl: command names the bridge supplies.
  std::function<std::string()> checkOrderUrl;
  std::function<std::string()> loginUrl;
  // GenSDKHelper::isStandIOSSubmit, IsPlatformSubmit, whether one of its web or provider routes is
  // on, and its payment-open flag.
  std::function<bool()> isStandIOSSubmit;
  std::function<bool()> isPlatformSubmit;
  std::function<bool()> anyWebRoute;
  std::function<bool()> isOpenPayment;
};
