// The session handshake and the account login against the fake exchange: what they derive and
// send, and how each outcome sets the session.
#include <gtest/gtest.h>

#include "support/TransportFixture.h"
#include "core/LocalPrefs.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/engine/Random.h"

using transport_test::TransportTest;

namespace {

plat::Bytes B(const std::string& s) { return plat::Bytes(s.begin(), s.end()); }
// Copies the digest into a byte vector. Its 16 bytes are the length of an XXTEA key, so the result
// can be used as a key directly.
plat::Bytes Md5Of(const plat::Bytes& b) {
  auto d = plat::crypto::Md5(b);
  return plat::Bytes(d.begin(), d.end());
}
plat::Bytes Md5Of(const std::string& s) { return Md5Of(B(s)); }

// A test calls Connect, reads the request with SentLoginRequest, answers it with ReplyFor and then
// calls Settle. The order matters: the reply needs the random bytes of the request and the key
// that Connect has just put in place.
class SessionTest : public TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    UseFakeNet();
    hs = http->handshake;
  }
  // The handshake request as the server reads it.
  std::shared_ptr<LoginRequest> SentLoginRequest() {
    // The handshake body is enciphered with a key both sides can form in advance, the digest of
    // handshakeKey, since the server learns the session key only from this request.
    auto plain = plat::crypto::XxteaDecrypt(posts.back().body, Md5Of(hs.handshakeKey));
    EXPECT_TRUE(plain);
    // EXPECT_TRUE does not end the function, so the null check has to guard the access. The first
    // plain byte must be 0 and is not part of the record, which is why decoding starts at offset
    // 1.
    if (!plain || plain->empty() || (*plain)[0] != 0) return nullptr;
    return plat::proto::Decode<LoginRequest>(plain->data() + 1, plain->size() - 1);
  }
  // A handshake reply for the request just sent.
  plat::Bytes ReplyFor(const LoginRequest& req, const std::string& session, bool sameRandomBytes = true) {
    LoginResponse r;
    r.sessionId = session;
    r.randomBytes = req.randomBytes;
    // Changes one bit of the sixth byte, so the length still matches and only a comparison of the
    // contents can notice it.
    if (!sameRandomBytes) r.randomBytes[5] ^= 1;
    r.config = std::make_shared<ConnectServer>();
    r.config->notice = "welcome";
    r.config->submitTag = 1;
    // Uses the session key as it is now. Called before Connect, it would encipher with a key that
    // the handshake then replaces.
    return OkReply(r, &http->symKey);
  }
  void Connect() { http->ConnectServer(Record<ConnectServer>(), true); }
  // Runs frames until the callback has run (the handshake resumes once its exchange has ended).
  void Settle() { Step(3); }

  HandshakeSettings hs;
};

TEST_F(SessionTest, TheHandshakeDerivesItsKeysFromTheDeviceAndTwoDraws) {
  for (const std::string& device : {std::string(""), std::string("device-42")}) {
    SCOPED_TRACE(device);
    http->deviceUniqueIdentifier = device;
    const std::string uid = device.empty() ? "nullDeviceUniqueIdentifier" : device;
    // The same seed is set twice: first to learn the two numbers, then so that the handshake draws
    // them again. This holds only while the handshake draws the key's number first and the IV's
    // second, both from the same range.
    plat::Random::Seed(777);
    const int r1 = plat::Random::Range(0, 1000);
    const int r2 = plat::Random::Range(0, 1000);
    plat::Random::Seed(777);
    Connect();
    // The number goes in as decimal text between prefix and device id: a draw of 12 for
    // "device-42" would hash the prefix followed by "12device-42".
    const plat::Bytes key = Md5Of(hs.keyPrefix + std::to_string(r1) + uid);
    const plat::Bytes iv = Md5Of(hs.ivPrefix + std::to_string(r2) + uid);
    plat::Bytes certInput = B(uid + hs.certificateSalt);
    // The IV is appended as its 16 raw bytes, not as hexadecimal text.
    certInput.insert(certInput.end(), iv.begin(), iv.end());
    const plat::Bytes cert = Md5Of(certInput);
    EXPECT_EQ(http->symKey, key);
    EXPECT_EQ(http->symIV, iv);
    EXPECT_EQ(http->GenCertif(uid, iv), cert);

    auto req = SentLoginRequest();
    ASSERT_TRUE(req);
    EXPECT_EQ(req->uniqueIdentifier, uid);
    EXPECT_EQ(req->randomBytes, iv);
    EXPECT_TRUE(req->showPrivacyNotice);
    // Here the server's path is followed: the device id, the salt and the random bytes of the
    // request give the certificate, which opens encodeBytes, and inside lies the session key. This
    // inner record has no leading byte, so the whole buffer is decoded.
    auto secretBytes = plat::crypto::XxteaDecrypt(req->encodeBytes, cert);
    ASSERT_TRUE(secretBytes);
    auto secret = plat::proto::Decode<LoginRequestEncode>(*secretBytes);
    ASSERT_TRUE(secret);
    EXPECT_EQ(secret->certificate, cert);
    EXPECT_EQ(secret->randomBytes, key);
    EXPECT_EQ(posts.back().Header("URL"), "firstConnect");
    EXPECT_EQ(posts.back().Header("IncludeOther"), "False");
    // Ends the exchange, so the next device in the loop starts without a handshake still under
    // way.
    posts.back().www->Fail("Couldn't connect to server");
    Settle();
  }
}

TEST_F(SessionTest, TheHandshakeCarriesTheHostValuesAndTheLanguage) {
  SysDelegate::channel = [] { return std::string("os"); };
  SysDelegate::subChannel = [] { return std::string("sub"); };
  SysDelegate::platform = [] { return std::string("android"); };
  SysDelegate::googleParam = [] { return std::string("gp"); };
  LocalPrefs::SetString("LocalLanguage", "ZH-Hans");
  Connect();
  auto req = SentLoginRequest();
  ASSERT_TRUE(req);
  EXPECT_EQ(req->channel, "os");
  EXPECT_EQ(req->subChannel, "sub");
  EXPECT_EQ(req->platform, "android");
  // This test supplies no host value for these two, and they go out as empty strings.
  EXPECT_EQ(req->idfa, "");
  EXPECT_EQ(req->androidid, "");
  EXPECT_EQ(req->googleParam, "gp");
  // The stored "ZH-Hans" is sent in lower case.
  EXPECT_EQ(req->languagekey, "zh-hans");
}

TEST_F(SessionTest, AMatchingReplyConnectsTheSessionAndItsCookieGoesOnTheNextRequest) {
  Connect();
  auto req = SentLoginRequest();
  ASSERT_TRUE(req);
  // Without a session the header carries the word "null", which is also the cookie's value after a
  // rejected reply.
  EXPECT_EQ(posts.back().Header("Session"), "null");
  EXPECT_EQ(loadingShown, 0) << "the loading indicator belongs to the scene \"Game\"";
  posts.back().www->Reply(ReplyFor(*req, "S-1"));
  Settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].err, std::nullopt);
  ASSERT_TRUE(answers[0].reply);
  EXPECT_EQ(static_cast<const ConnectServer&>(*answers[0].reply).notice, "welcome");
  EXPECT_EQ(http->cookie, "S-1");
  EXPECT_TRUE(http->IsServerConnect());
  ASSERT_TRUE(http->curConnect);
  EXPECT_EQ(http->curConnect->submitTag, 1);
  EXPECT_EQ(http->curConnectError, std::nullopt);
  EXPECT_EQ(httpTags, 1);
  SendDefault(false);
  EXPECT_EQ(posts.back().Header("Session"), "S-1");
}

// The exchange itself succeeds here and the check of the echoed bytes fails. That resets even an
// earlier cookie to "null", whereas a handshake that gets an error reply leaves the cookie alone.
TEST_F(SessionTest, AReplyWithOtherRandomBytesIsAFailureAndLeavesNoSession) {
  http->cookie = "old";
  Connect();
  auto req = SentLoginRequest();
  ASSERT_TRUE(req);
  posts.back().www->Reply(ReplyFor(*req, "S-2", false));
  Settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].err, "1155");
  EXPECT_EQ(answers[0].reply, nullptr);
  EXPECT_EQ(http->cookie, "null");
  EXPECT_FALSE(http->IsServerConnect());
  EXPECT_EQ(http->curConnect, nullptr);
  EXPECT_EQ(http->curConnectError, "1155");
}

TEST_F(SessionTest, AFailedHandshakeKeepsTheCookieAndPassesNullSettings) {
  http->cookie = "old";
  // Set by hand so that the check after Connect sees the flag change rather than a value that was
  // false all along.
  http->isServerConnect = true;
  const plat::Bytes oldKey = http->symKey;
  Connect();
  EXPECT_FALSE(http->IsServerConnect()) << "cleared as the handshake starts";
  EXPECT_NE(http->symKey, oldKey) << "the new key is in place even when the handshake fails";
  // A first byte of 4 marks an error, and the text after it is handed to the caller as it stands:
  // "no".
  posts.back().www->Reply(plat::Bytes{4, 'n', 'o'});
  Settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].err, "no");
  EXPECT_EQ(answers[0].reply, nullptr);
  EXPECT_EQ(http->cookie, "old");
  EXPECT_EQ(http->curConnect, nullptr);
  EXPECT_EQ(http->curConnectError, "no");
}

TEST_F(SessionTest, InTheGameSceneTheHandshakeStillAnswersItsCallerAndNeverOpensADialog) {
  EnterScene("Game");
  Connect();
  EXPECT_EQ(loadingShown, 1);
  posts.back().www->Fail("Couldn't connect to server");
  Settle();
  EXPECT_TRUE(dialogs.empty());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].err, "800");
  EXPECT_EQ(loadingHidden, 1);
}

TEST_F(SessionTest, AHandshakeDroppedBehindARetryDialogFailsOnceAndTheDialogKeepsItsRequest) {
  EnterScene("Game");
  SendDefault(true, "first");
  posts.back().www->Fail("Couldn't connect to server");
  Step();
  ASSERT_EQ(dialogs.size(), 1u);
  // Drops what the first request may have left, so the single answer counted below belongs to the
  // handshake.
  answers.clear();
  Connect();
  Settle();
  EXPECT_EQ(posts.size(), 1u) << "nothing is sent while the dialog is open";
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].err, "800");
  // The dropped handshake must not overwrite the stored request. Otherwise confirming the dialog
  // would send "firstConnect" again instead of "first".
  ASSERT_TRUE(http->lastRec);
  EXPECT_EQ(http->lastRec->url, "first");
  dialogs[0].onSure();
  EXPECT_EQ(posts.back().Header("URL"), "first");
  EXPECT_EQ(posts.back().Header("Retry"), "True");
}

TEST_F(SessionTest, RetryOfAHandshakeRecordRunsTheHandshakeAgain) {
  Connect();
  posts.back().www->Fail("Couldn't connect to server");
  Settle();
  ASSERT_TRUE(http->lastRec);
  EXPECT_EQ(http->lastRec->url, "firstConnect");
  http->Retry();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts.back().Header("URL"), "firstConnect");
  // The request has to be read anew after the retry: the reply must echo the random bytes of the
  // second handshake, not those of the first.
  auto req = SentLoginRequest();
  ASSERT_TRUE(req);
  posts.back().www->Reply(ReplyFor(*req, "S-3"));
  Settle();
  // The failed attempt and the successful one each answered the caller once.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].err, std::nullopt);
  EXPECT_EQ(http->cookie, "S-3");
}

TEST_F(SessionTest, TheAccountLoginSendsTheEncodedPasswordAndForgetsIt) {
  // The key is set directly, so the login can be deciphered without a handshake before it.
  http->symKey = Md5Of(std::string("session key"));
  http->deviceUniqueIdentifier = "";
  SysDelegate::channel = [] { return std::string("os"); };
  SysDelegate::idfa = [] { return std::string("ad-id"); };
  SysDelegate::androidid = [] { return std::string("and-id"); };
  // The accented letter takes two bytes in UTF-8, so the comparison below also covers Base64 over
  // bytes outside ASCII.
  const std::string password = "s3cr\xC3\xA9t-pw";
  http->Login("player1", password, Record<UserLoginResponse>());
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts.back().Header("URL"), "newUserLogin");
  auto plain = plat::crypto::XxteaDecrypt(posts.back().body, http->symKey);
  ASSERT_TRUE(plain && !plain->empty());
  auto req = plat::proto::Decode<UserLoginRequest>(plain->data() + 1, plain->size() - 1);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->usr, "player1");
  EXPECT_EQ(req->pwd, B(plat::crypto::Base64Encode(B(password))));
  // The empty device id is sent as it is; the handshake would put "nullDeviceUniqueIdentifier" in
  // its place.
  EXPECT_EQ(req->udid, "");
  EXPECT_EQ(req->channel, "os");
  // The idfa value of the host travels in the imei field.
  EXPECT_EQ(req->imei, "ad-id");
  EXPECT_EQ(req->androidid, "and-id");
  ASSERT_TRUE(http->lastRec);
  EXPECT_EQ(http->lastRec->pwd, password) << "kept for a re-send until the reply arrives";

  UserLoginResponse reply;
  reply.playerId = "p-1";
  auto zone = std::make_shared<ZoneStatus>();
  zone->name = "z1";
  reply.zones.push_back(zone);
  posts.back().www->Reply(OkReply(reply, &http->symKey));
  Settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].err, std::nullopt);
  auto got = std::dynamic_pointer_cast<UserLoginResponse>(answers[0].reply);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->playerId, "p-1");
  ASSERT_EQ(got->zones.size(), 1u);
  EXPECT_EQ(got->zones[0]->name, "z1");
  // Once the reply has arrived, the record kept for a re-send loses its password but keeps the
  // user name.
  EXPECT_TRUE(http->lastRec->pwd.empty());
  EXPECT_EQ(http->lastRec->usr, "player1");
  // Looks for the plain password and its Base64 form, because either one in a log line would
  // reveal it.
  for (const auto& line : log().texts()) {
    EXPECT_EQ(line.find(password), std::string::npos) << line;
    EXPECT_EQ(line.find(plat::crypto::Base64Encode(B(password))), std::string::npos) << line;
  }
}

TEST_F(SessionTest, AnEmptyPasswordIsAnEmptyByteString) {
  http->Login("player1", "", Record<UserLoginResponse>());
  auto plain = plat::crypto::XxteaDecrypt(posts.back().body, http->symKey);
  ASSERT_TRUE(plain && !plain->empty());
  auto req = plat::proto::Decode<UserLoginRequest>(plain->data() + 1, plain->size() - 1);
  ASSERT_TRUE(req);
  EXPECT_TRUE(req->pwd.empty());
}

TEST_F(SessionTest, ALoginFailureReachesItsCallerUnchanged) {
  http->Login("player1", "pw", Record<UserLoginResponse>());
  // A lone byte 34 carries no text, so the caller gets the code "933" instead of a message.
  posts.back().www->Reply(plat::Bytes{34});
  Settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].err, "933");
  EXPECT_EQ(answers[0].reply, nullptr);
}

}  // namespace
