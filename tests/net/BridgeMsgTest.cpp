/*
 * Pins the JSON text of the chat bridge's messages with no socket involved: ToJson is compared
 * with exact strings, and Parse is fed frames written out by hand. Writing and reading are tested
 * apart rather than as a round trip, so neither side can hide a mistake in the other. Both report
 * failure through the log and an empty result, not by throwing.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/VertxBehaviour.h"
#include "platform/engine/Log.h"

using BridgeMsg = VertxBehaviour::BridgeMsg;
using BridgeBody = VertxBehaviour::BridgeBody;

TEST(BridgeMsgTest, WritesMembersInOrderAndLeavesUnsetOnesOut) {
  BridgeMsg reg{"register", "chatAll.chat", std::nullopt, std::nullopt, std::nullopt};
  EXPECT_EQ(reg.ToJson(), R"({"type":"register","address":"chatAll.chat"})");

  // The headers go in as uid, lan and come out as lan, uid: they are written in key order, not in
  // the order given.
  BridgeMsg send{"send", "registerChat", "r-1", BridgeBody{"QUJD"}, VertxBehaviour::Headers{{"uid", "7"}, {"lan", "zh-hans"}}};
  EXPECT_EQ(send.ToJson(),
            R"({"type":"send","address":"registerChat","replyAddress":"r-1","body":{"msg":"QUJD"},"headers":{"lan":"zh-hans","uid":"7"}})");

  // Headers that are set but empty still write "headers":{}, while unset ones drop the key.
  BridgeMsg publish{"publish", "a", std::nullopt, BridgeBody{"中文 \"q\""}, VertxBehaviour::Headers{}};
  EXPECT_EQ(publish.ToJson(), R"({"type":"publish","address":"a","body":{"msg":"中文 \"q\""},"headers":{}})");
}

TEST(BridgeMsgTest, TextThatIsNotUtf8IsNotWritten) {
  plat::LogCapture log;
  BridgeMsg bad{"send", "a", std::nullopt, BridgeBody{std::string("\xff\xfe")}, VertxBehaviour::Headers{}};
  EXPECT_EQ(bad.ToJson(), "");
  EXPECT_TRUE(log.Contains("cannot write JSON"));
}

TEST(BridgeMsgTest, ReadsFramesAndRefusesWhatDoesNotFit) {
  // A null replyAddress reads as unset, and the unknown member "extra" is skipped instead of
  // failing the frame.
  auto m = BridgeMsg::Parse(
      R"({"type":"message","address":"x","replyAddress":null,"headers":{"url":"p"},"body":{"msg":"hi"},"extra":[1]})");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->type, "message");
  EXPECT_EQ(m->address, "x");
  EXPECT_FALSE(m->replyAddress);
  ASSERT_TRUE(m->headers);
  EXPECT_EQ(m->headers->at("url"), "p");
  ASSERT_TRUE(m->body);
  EXPECT_EQ(m->body->msg, "hi");

  auto bare = BridgeMsg::Parse(R"({"type":"err","message":"No handlers"})");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->type, "err");
  EXPECT_FALSE(bare->body);
  EXPECT_FALSE(bare->headers);

  struct Case {
    const char* name;
    std::string text;
  };
  // One misfit member refuses the whole frame, even an optional one. In the UTF-8 row, \xc3 opens
  // a two-byte sequence that \x28 cannot continue.
  const Case bad[] = {
      {"not JSON", "{\"type\":"},
      {"not an object", "[1,2]"},
      {"type not a text", R"({"type":5})"},
      {"body not an object", R"({"type":"message","body":"x"})"},
      {"msg not a text", R"({"type":"message","body":{"msg":{}}})"},
      {"header value not a text", R"({"type":"message","headers":{"url":1}})"},
      {"invalid UTF-8", std::string("{\"type\":\"message\",\"address\":\"\xc3\x28\"}")},
      {"empty", ""},
  };
  for (const auto& c : bad) {
    // A capture for each row, so that an earlier row's log line cannot satisfy this one.
    plat::LogCapture log;
    EXPECT_FALSE(BridgeMsg::Parse(c.text)) << c.name;
    EXPECT_TRUE(log.Contains("cannot read JSON")) << c.name;
  }
}

TEST(BridgeMsgTest, TextForms) {
  BridgeMsg m{"message", "a", std::nullopt, BridgeBody{"b"}, std::nullopt};
  EXPECT_EQ(m.ToString(), "type message, address a, replyAddress , body BridgeBody.msg = b");
  EXPECT_EQ(BridgeBody{}.ToString(), "BridgeBody.msg = ");
}
