#include "server/accounts/passwords.h"
#include "tests/server/fixture.h"

namespace quibbel::server::test {
namespace {

const std::string kDigest(32, 'a');

class AccountsTest : public ServerTest {
 protected:
  Json signUp(const std::string& name, const std::string& email) {
    return addPlayer().keyed(
        "dataBaseHandler.sinUpChineseQbl1",
        Json::object({{"username", name}, {"password", kDigest}, {"email", email}}));
  }
};

TEST(Passwords, AreSaltedAndFitAtTheRealCost) {
  const Json sealed = sealPassword(kDigest, Options().passwordCost);
  EXPECT_TRUE(passwordFits(sealed, kDigest));
  EXPECT_FALSE(passwordFits(sealed, std::string(32, 'b')));
  EXPECT_NE(sealPassword(kDigest, 4)["key"], sealPassword(kDigest, 4)["key"]);
}

TEST_F(AccountsTest, WhomAGuestHasBlockedStaysBlockedAfterTheSignUp) {
  auto& guest = addPlayer();
  const std::string pest = addPlayer().uid;
  server().editAccount(guest.uid, [&](Account& account) { account.blocked = {pest}; });
  const Json reply = guest.keyed(
      "dataBaseHandler.sinUpChineseQbl1",
      Json::object({{"username", "Mia"}, {"password", kDigest}, {"email", "mia@example.org"}}));
  EXPECT_EQ(server().account(reply["uid"].asString()).blocked, std::vector{pest});
}

TEST_F(AccountsTest, TheSignUpNameStaysTheLoginNameAndStaysTaken) {
  const std::string uid = signUp("Mia", "mia@example.org")["uid"].asString();
  server().editAccount(uid, [](Account& account) { account.name = "Renamed"; });
  EXPECT_EQ(signUp("MIA", "other@example.org"), Json::object({{"valid", false}}));
  restart();
  const auto logIn = [&](const char* name) {
    return addPlayer().keyed("dataBaseHandler.passwordVerification",
                             Json::object({{"userName", name}, {"password", kDigest}}));
  };
  EXPECT_EQ(logIn("Mia")["uid"], Json(uid));
  EXPECT_EQ(logIn("Renamed"), Json::object({{"noUser", true}}));
}

TEST_F(AccountsTest, NobodyTakesWhatTheyHaveNotProved) {
  const std::string uid = signUp("Mia", "mia@example.org")["uid"].asString();
  Player& guest = addPlayer();
  EXPECT_TRUE(guest.keyed("dataBaseHandler.updateCurrentProgress",
                          Json::object({{"uid", uid}, {"guid", guest.uid}}))["error"]);
  EXPECT_FALSE(server().account(uid).isOpenedBy(guest.key));

  Player& leo = addPlayer("Leo");
  const Json wish = Json::object({{"username", "Mia"}, {"uid", uid}, {"allowDuplicates", true}});
  EXPECT_EQ(leo.request("gameHandler.usernameAuth", wish)["valid"], Json(false));
  EXPECT_TRUE(signUp("Max", "max@example.org\nBcc: x")["error"]);
}

}  // namespace
}  // namespace quibbel::server::test
