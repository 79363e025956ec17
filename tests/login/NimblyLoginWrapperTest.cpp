// The login-flow requests over the transport with a fake network: commands, bodies enciphered
// under the session key, the digest's wire form, and the replies reaching the callback.
#include <gtest/gtest.h>

#include "support/TransportFixture.h"
#include "login/NimblyLoginWrapper.h"
#include "net/PasswordSettings.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Xxtea.h"
#include "platform/engine/Log.h"
#include "records/SessionCore.h"

namespace {

// Drives login wrapper calls through the transport and inspects both ends: what was posted and
// what the callback received. A test makes a call, steps until the fake network holds the post,
// reads it back through Sent, then answers it and steps until the recorded callback result
// appears. Both directions use the key in http->symKey, so it has to stay the same from the call
// until the body is read.
class NimblyLoginWrapperTest : public transport_test::TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    UseFakeNet();
    http->symKey = plat::Bytes(16, 7);
  }
  // Deciphers the i-th posted body and decodes it as T. The plain text must start with a zero
  // byte, which is dropped before decoding. A failed decipher, an empty text or another first byte
  // gives null, so callers assert on the result before using it.
  template <class T>
  std::shared_ptr<T> Sent(size_t i) {
    auto plain = plat::crypto::XxteaDecrypt(posts.at(i).body, http->symKey);
    if (!plain || plain->empty() || (*plain)[0] != 0) return nullptr;
    return plat::proto::Decode<T>(plat::Bytes(plain->begin() + 1, plain->end()));
  }
};

TEST_F(NimblyLoginWrapperTest, RegisterSendsTheDigestAsBase64Bytes) {
  const std::string digest = net::PasswordDigest("pw", "c");
  NimblyLoginWrapper::NimblyRegister("ab", digest, Record<UserLoginResponse>());
  ASSERT_TRUE(StepUntil([&] { return !posts.empty(); }));
  EXPECT_EQ(posts[0].Header("URL"), "newRegister");
  auto req = Sent<RegisterRequest>(0);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->account, "ab");
  // The encoding runs over the digest's text characters, not over the bytes that its hex digits
  // denote.
  const std::string b64 = plat::crypto::Base64Encode(plat::Bytes(digest.begin(), digest.end()));
  EXPECT_EQ(std::string(req->pwd.begin(), req->pwd.end()), b64);
  EXPECT_EQ(std::string(req->pwd.begin(), req->pwd.end()).find(digest), std::string::npos);

  UserLoginResponse reply;
  reply.playerId = "u1,p1";
  posts[0].www->Reply(OkReply(reply, &http->symKey));
  ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
  // Success may arrive as no error at all or as an empty one; only non-empty text counts as
  // failure.
  EXPECT_FALSE(answers[0].err && !answers[0].err->empty());
  auto got = std::dynamic_pointer_cast<UserLoginResponse>(answers[0].reply);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->playerId, "u1,p1");
}

TEST_F(NimblyLoginWrapperTest, LoginSendsTheDigestAndLogsNoSecret) {
  // The digest of a known password and salt, computed independently: MD5("abc").
  const std::string digest = "900150983cd24fb0d6963f7d28e17f72";
  // Password and salt are hashed as one string, "ab" followed by "c". The assertion stops the test
  // here if that changes, since the expected Base64 below is derived from this digest.
  ASSERT_EQ(net::PasswordDigest("ab", "c"), digest);
  // Capturing starts before the call, so lines logged while sending and while handling the reply
  // are both searched.
  plat::LogCapture log;
  NimblyLoginWrapper::NimblyLogin("me", digest, Record<UserLoginResponse>());
  ASSERT_TRUE(StepUntil([&] { return !posts.empty(); }));
  EXPECT_EQ(posts[0].Header("URL"), "newUserLogin");
  auto req = Sent<UserLoginRequest>(0);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->usr, "me");
  // The 32 digest characters become 44 in Base64, the last being one "=" of padding.
  EXPECT_EQ(std::string(req->pwd.begin(), req->pwd.end()), "OTAwMTUwOTgzY2QyNGZiMGQ2OTYzZjdkMjhlMTdmNzI=");
  posts[0].www->Reply(OkReply(UserLoginResponse{}, &http->symKey));
  ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find(digest), std::string::npos) << line.text;
    // "OTAwMTUw" encodes the first six digest characters, "900150", so even a shortened Base64
    // form in the log is caught.
    EXPECT_EQ(line.text.find("OTAwMTUw"), std::string::npos) << line.text;
  }
}

TEST_F(NimblyLoginWrapperTest, ZoneChoicesAndMissingCommand) {
  NimblyLoginWrapper::NimblyChooseZone("12", Record<NimblyLoginZoneResponse>());
  NimblyLoginWrapper::NimblyChooseHextorZone("13", Record<NimblyLoginZoneResponse>());
  // Both requests go out before either is answered, and posts keeps the order of the calls.
  ASSERT_TRUE(StepUntil([&] { return posts.size() == 2; }));
  EXPECT_EQ(posts[0].Header("URL"), "doChooseZone");
  EXPECT_EQ(posts[1].Header("URL"), "ChooseHextorZone");
  ASSERT_TRUE(Sent<NimblyLoginZoneRequest>(1));
  EXPECT_EQ(Sent<NimblyLoginZoneRequest>(1)->zone, "13");
  NimblyLoginZoneResponse ok;
  ok.needNickName = true;
  ok.url = "http://zone/";
  // Only the second request gets a reply, so answers[0] belongs to the "13" call.
  posts[1].www->Reply(OkReply(ok, &http->symKey));
  ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
  auto zone = std::dynamic_pointer_cast<NimblyLoginZoneResponse>(answers[0].reply);
  ASSERT_TRUE(zone);
  EXPECT_TRUE(zone->needNickName);
  EXPECT_EQ(zone->url, "http://zone/");

  // Without the host bridge there is no zone command: a failure, nothing sent.
  const size_t sent = posts.size();
  std::optional<std::string> error;
  bool called = false;
  NimblyLoginWrapper::NimblyChooseGenZone("12", [&](const std::optional<std::string>& e,
                                                    std::shared_ptr<NimblyLoginZoneResponse> r) {
    called = true;
    error = e;
    EXPECT_FALSE(r);
  });
  // Checked without stepping a frame: the failure has to reach the callback inside the call
  // itself.
  EXPECT_TRUE(called);
  EXPECT_TRUE(error && !error->empty());
  EXPECT_EQ(posts.size(), sent);
}

TEST_F(NimblyLoginWrapperTest, SetNickNameSendsTheNameAndHandsOnWhetherItWasTaken) {
  for (const bool used : {false, true}) {
    SCOPED_TRACE(used);
    // Both lists are emptied so that index 0 means this round's request and reply, and the waits
    // below cannot be met by the previous round's entries.
    posts.clear();
    answers.clear();
    NimblyLoginWrapper::NimblySetNickName("Zhao Yun", Record<NimblySetNicknameResponse>());
    ASSERT_TRUE(StepUntil([&] { return !posts.empty(); }));
    EXPECT_EQ(posts[0].Header("URL"), "confirmNickName");
    auto req = Sent<NimblySetNicknameRequest>(0);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->nickname, "Zhao Yun");
    NimblySetNicknameResponse reply;
    reply.nicknameUsed = used;
    // The two rounds differ in the time as well as the flag, so the comparison below covers an
    // empty text and a filled one.
    reply.regTime = used ? "" : "2026-12-27 10:00:00";
    posts[0].www->Reply(OkReply(reply, &http->symKey));
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    auto got = std::dynamic_pointer_cast<NimblySetNicknameResponse>(answers[0].reply);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->nicknameUsed, used);
    EXPECT_EQ(got->regTime, reply.regTime);
  }
}

}  // namespace
