#include "OrderService.h"

#include "GameServer.h"
#include "records/Orders.h"

namespace sample {

std::string OrderService::PageFor(const std::string& provider, const std::string& order) const {
  for (const auto& [o, url] : pageOverrides)
    if (o == order) return url;
  return pageBase + provider + "/" + order;
}

void OrderService::Keep(Order o) {
  std::lock_guard<std::mutex> lock(mu_);
  orders_.push_back(std::move(o));
}

std::vector<OrderService::Order> OrderService::orders() const {
  std::lock_guard<std::mutex> lock(mu_);
  return orders_;
}

void OrderService::Register(GameServer& game) {
  game.Handle(abCommand, [this](const GameServer::Command& cmd) {
    auto req = cmd.Decode<ABOrderReq>();
    if (!req) return GameServer::Answer::Code(908);
    Keep({cmd.name, req->order, req->pid, std::string()});
    ABOrderResp resp;
    resp.success = refused.count(req->order) == 0;
    if (resp.success) resp.url = PageFor("ab", req->order);
    return GameServer::Answer::Ok(resp);
  });
  game.Handle("upOrderTopayfu", [this](const GameServer::Command& cmd) {
    auto req = cmd.Decode<BFBOrderReq>();
    if (!req) return GameServer::Answer::Code(908);
    Keep({cmd.name, req->order, req->pid, req->payType});
    BFBOrderResp resp;
    resp.success = refused.count(req->order) == 0 && req->deviceID == "1" ? "0" : "1";
    resp.pid = req->pid;
    if (resp.success == "0") resp.url = PageFor("bfb", req->order);
    return GameServer::Answer::Ok(resp);
  });
  game.Handle("doUnionOrder", [this](const GameServer::Command& cmd) {
    auto req = cmd.Decode<checkUnionPayTNReq>();
    if (!req) return GameServer::Answer::Code(908);
    Keep({cmd.name, req->orderId, req->productId, req->orderDesc});
    checkUnionPayTNResp resp;
    resp.success = refused.count(req->orderId) == 0;
    if (resp.success) resp.tn = "tn-" + req->orderId;
    return GameServer::Answer::Ok(resp);
  });
}

}  // namespace sample
