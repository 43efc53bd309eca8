/*
 * Checks sign-up, login, guest creation and password recovery through the replies that a running
 * server gives to players and to posted forms. Without keepAside() a call has its answer when it
 * returns. With it the costly password work queues in the fixture, the call returns null, and the
 * answer turns up in lastReply() or an HttpReply once runAside() has run that work. Limits are
 * counted by connection, by address and by account, so whether a test reuses a player, adds one or
 * places one at an address decides which limit it meets. Tests that change the options do so
 * before they first use the server or straight after a restart.
 */
#include <fmt/format.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <utility>

#include "server/accounts/passwords.h"
#include "server/core/context.h"
#include "server/core/secrets.h"
#include "tests/server/fixture.h"

namespace quibbel::server::test {
namespace {

// Passwords reach the server's login and sign-up calls as digests, so this stands for what a
// client sends and not for what a player types. The recovery form takes the typed text instead,
// which is why tests that use it work out the matching digest with passwordDigest().
const std::string kDigest(32, 'a');

constexpr const char* kLogIn = "dataBaseHandler.passwordVerification";
constexpr const char* kNewGuest = "dataBaseHandler.createNewGuestUser";
constexpr const char* kSignUp = "dataBaseHandler.sinUpChineseQbl1";
/// A login that must wait, which is not told that the password is wrong.
const Json kHeld = Json::object({{"error", "try again later"}});

class AccountsTest : public ServerTest {
 protected:
  // Signs up from a new guest at every call, so that neither the rule of one sign-up for a guest
  // nor the limit for a connection gets in the way. The reply holds "uid" when it succeeds.
  Json signUp(const std::string& name, const std::string& email) {
    return addPlayer().keyed(
        "dataBaseHandler.sinUpChineseQbl1",
        Json::object({{"username", name}, {"password", kDigest}, {"email", email}}));
  }

  static Json logIn(Player& player, const std::string& name, const std::string& digest) {
    return player.keyed(kLogIn, Json::object({{"userName", name}, {"password", digest}}));
  }

  Json askForRecovery(Player& asker, const std::string& email) {
    return asker.keyed("dataBaseHandler.sendRecoveryEmail",
                       Json::object({{"email", "email=" + email}}));
  }

  // There is one file for each account, and a later message takes the place of the earlier one. A
  // test that needs an older link must read it before it asks again.
  std::filesystem::path mailOf(const std::string& uid) const {
    return options.dataDir / "mail" / (uid + ".txt");
  }

  /// The path of the link in the account's recovery message, which must lead to this server.
  std::string linkIn(const std::string& uid) const {
    std::ifstream mail(mailOf(uid));
    std::stringstream text;
    text << mail.rdbuf();
    std::smatch found;
    const std::string all = text.str();
    EXPECT_TRUE(std::regex_search(all, found, std::regex(R"(https?://\S+)")));
    const std::string link = found.str();
    EXPECT_TRUE(link.starts_with(options.address + "/")) << link;
    // Cuts the server's address off and keeps the path, which is what get() and post() take. If no
    // link was found, the string is empty and the checks above do not stop the function, so min()
    // keeps substr() from throwing.
    return link.substr(std::min(link.size(), options.address.size()));
  }

  /// Work set aside is kept until `runAside`.
  void keepAside() {
    // The first function is the slow part and the second delivers its result. Both are only stored
    // here, so the call that handed them over returns without an answer.
    options.worker = [this](std::function<void()> work, std::function<void()> done) {
      aside_.emplace_back(std::move(work), std::move(done));
    };
  }
  // Runs one batch and returns its size. With newestFirst, work that was handed over later
  // finishes earlier, as can happen with several threads.
  std::size_t runAside(bool newestFirst = false) {
    // The queue is emptied before anything runs, because a finished piece can make the server hand
    // over the next one. That one lands in aside_ for the following batch and does not disturb the
    // loop.
    auto kept = std::exchange(aside_, {});
    if (newestFirst) std::ranges::reverse(kept);
    for (const auto& [work, done] : kept) {
      work();
      done();
    }
    return kept.size();
  }
  // One batch is not enough when the server holds work back until earlier pieces are done, so this
  // goes on until a batch is empty.
  void runAllAside() {
    while (runAside() > 0) {
    }
  }

  /// Asks for a recovery link for the address and sets the password through it.
  int recover(const std::string& email, const std::string& uid, const std::string& password) {
    askForRecovery(addPlayer(), email);
    // The password goes into the form as it stands, so callers pass it encoded: "new+one" sets
    // "new one".
    return server().post(linkIn(uid), "password=" + password + "&again=" + password).status;
  }

  /// Sets the password through the link from `address`, answered whenever the server answers.
  void setThroughLink(const std::string& path, const std::string& password,
                      const std::string& address, HttpReply& reply) {
    // The reply is written through a reference, perhaps long after this returns, so it must
    // outlive the work. Tests start it with status 0, which then means that no answer has come
    // yet.
    server().post(path, "password=" + password + "&again=" + password, address,
                  [&reply](HttpReply answer) { reply = std::move(answer); });
  }

  /// A guest's connection from `address`.
  Player& addPlayerAt(const std::string& address) { return movedTo(addPlayer(), address); }

  /// A connection without an account from `address`, which makes guests.
  Player& addDeviceAt(const std::string& address) { return movedTo(addStranger(), address); }

  /// Connects the device again, from `address`.
  Player& movedTo(Player& device, const std::string& address) {
    // The address changes between the two connections, so that the server sees the new one come
    // from there. The player keeps its uid and key.
    device.disconnect();
    device.address = address;
    device.connect(server());
    return device;
  }

 private:
  // Work and its completion, in the order in which the server handed them over.
  std::vector<std::pair<std::function<void()>, std::function<void()>>> aside_;
};

// The name goes into the e-mail address with its capital letter, while several tests ask for
// recovery in small letters. They hold only while the lookup ignores case.
Json details(const std::string& name) {
  return Json::object(
      {{"username", name}, {"password", kDigest}, {"email", name + "@example.org"}});
}

TEST(Passwords, AreSaltedAndFitAtTheRealCost) {
  // The one place that seals at the cost the options have by default, so a cost too high for the
  // library to stretch at would show here.
  const Json sealed = sealPassword(kDigest, Options().passwordCost);
  EXPECT_TRUE(passwordFits(sealed, kDigest));
  EXPECT_FALSE(passwordFits(sealed, std::string(32, 'b')));
  // The same digest sealed twice must give two keys, which only a different salt can bring about.
  // A low cost is enough for that.
  EXPECT_NE(sealPassword(kDigest, 4)["key"], sealPassword(kDigest, 4)["key"]);
}

TEST_F(AccountsTest, WhomAGuestHasBlockedStaysBlockedAfterTheSignUp) {
  auto& guest = addPlayer();
  const std::string pest = addPlayer().uid;
  server().editAccount(guest.uid, [&](Account& account) { account.blocked = {pest}; });
  const Json reply = guest.keyed(
      "dataBaseHandler.sinUpChineseQbl1",
      Json::object({{"username", "Mia"}, {"password", kDigest}, {"email", "mia@example.org"}}));
  // The list is looked up under the uid from the reply, since that is the account the player goes
  // on with.
  EXPECT_EQ(server().account(reply["uid"].asString()).blocked, std::vector{pest});
}

TEST_F(AccountsTest, TheSignUpNameStaysTheLoginNameAndStaysTaken) {
  const std::string uid = signUp("Mia", "mia@example.org")["uid"].asString();
  // Changes the name that is shown, while the login name is kept apart from it.
  server().editAccount(uid, [](Account& account) { account.name = "Renamed"; });
  // "MIA" is refused although the account is now called "Renamed": the login name stays taken,
  // whatever its case.
  EXPECT_EQ(signUp("MIA", "other@example.org"), Json::object({{"valid", false}}));
  // After a restart the login name can come only from what was stored.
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
  // The guest names an account that is not its own and asks to have it joined with its guest
  // account. Besides the error, its key must not have been added to that account.
  EXPECT_TRUE(guest.keyed("dataBaseHandler.updateCurrentProgress",
                          Json::object({{"uid", uid}, {"guid", guest.uid}}))["error"]);
  EXPECT_FALSE(server().account(uid).isOpenedBy(guest.key));

  Player& leo = addPlayer("Leo");
  // Neither the other player's uid nor the wish to allow duplicates may get Leo a name that is
  // taken.
  const Json wish = Json::object({{"username", "Mia"}, {"uid", uid}, {"allowDuplicates", true}});
  EXPECT_EQ(leo.request("gameHandler.usernameAuth", wish)["valid"], Json(false));
  // A line break in the address could add a header of its own to the recovery message, so such an
  // address is refused.
  EXPECT_TRUE(signUp("Max", "max@example.org\nBcc: x")["error"]);
}

TEST_F(AccountsTest, OnlyTheHolderOfTheRecoveryLinkChoosesTheNewPassword) {
  options.address = "http://quibbel.test:7700";
  const std::string uid = signUp("Mia", "mia@example.org")["uid"].asString();
  Player& asker = addPlayer();
  // "UN" answers an address that no account has, "MS" one to which a message was written.
  EXPECT_EQ(askForRecovery(asker, "nobody@example.org"), Json::object({{"msg", "UN"}}));
  EXPECT_EQ(askForRecovery(asker, "mia@example.org"), Json::object({{"msg", "MS"}}));
  struct stat mode {};
  ASSERT_EQ(::stat(mailOf(uid).c_str(), &mode), 0);
  // The message holds a working link, so no other user of the machine may read the file.
  EXPECT_EQ(mode.st_mode & 0777, 0600);
  const std::string path = linkIn(uid);
  const std::string token = path.substr(path.rfind('/') + 1);
  // Looks through whole rows, so the token is found in whichever column it might be kept.
  for (const Json& row : server().context().database.rows("SELECT * FROM recovery_links")) {
    EXPECT_EQ(row.dump().find(token), std::string::npos) << "the token is kept as it is";
  }

  // Opening the link, as a mail scanner does, changes nothing and gives the asker nothing.
  for (int opened = 0; opened < 2; ++opened) {
    const HttpReply page = server().get(path);
    EXPECT_EQ(page.status, 200);
    EXPECT_NE(page.body.find("<form method=\"post\""), std::string::npos);
  }
  EXPECT_EQ(logIn(asker, "Mia", std::string(32, 'b')), Json::object({{"wrongPass", true}}));
  EXPECT_EQ(logIn(addPlayer(), "Mia", kDigest)["uid"], Json(uid));

  // The digest a client would send for the new password. It depends on the login name too, so it
  // has to be worked out for "Mia".
  const std::string newDigest = passwordDigest("new one", "Mia", options.digest);
  // The order matters, as all of these go to the same link. The refused forms must leave it
  // usable: two entries that differ, one that is too short, a broken escape, a missing field and
  // control characters. Then "new+one" and "new%20one" both decode to "new one" and are accepted,
  // which uses the link up, so the same password sent once more finds nothing.
  const std::vector<std::pair<std::string, int>> forms = {
      {"password=new+one&again=new+onf", 400}, {"password=x&again=x", 400},
      {"password=%zz&again=%zz", 400},         {"again=new+one", 400},
      {"password=a%00b&again=a%00b", 400},     {"password=a%7Fb&again=a%7Fb", 400},
      {"password=a%0Ab&again=a%0Ab", 400},     {"password=new+one&again=new%20one", 200},
      {"password=new+one&again=new+one", 404},
  };
  for (const auto& [form, status] : forms)
    EXPECT_EQ(server().post(path, form).status, status) << form;
  // The old password has stopped working, which none of the refused forms had brought about.
  EXPECT_EQ(logIn(addPlayer(), "Mia", kDigest), Json::object({{"wrongPass", true}}));
  EXPECT_EQ(logIn(addPlayer(), "Mia", newDigest)["uid"], Json(uid));
  EXPECT_EQ(server().get(path).status, 404);

  // A link that has not been used stops working after an hour.
  askForRecovery(asker, "mia@example.org");
  const std::string later = linkIn(uid);
  EXPECT_EQ(server().get(later).status, 200);
  wait(60 * 60);
  EXPECT_EQ(server().get(later).status, 404);
  EXPECT_EQ(server().post(later, "password=abc&again=abc").status, 404);
}

TEST_F(AccountsTest, GuessingPasswordsIsHeldBackByAccountAndByConnection) {
  signUp("Mia", "mia@example.org");
  signUp("Leo", "leo@example.org");
  // One connection is kept for all the guesses, so that they count against it as well as against
  // the account.
  Player& guesser = addPlayer();
  const std::string wrong(32, 'b');
  for (int guess = 0; guess < 5; ++guess) {
    EXPECT_EQ(logIn(guesser, "Mia", wrong), Json::object({{"wrongPass", true}}));
  }
  // Even the right digest is held back for a while, from any connection at the same address,
  // and so is this connection's next guess at another account.
  Player& owner = addPlayer();
  // The owner has a connection without failures, so it is the account that is held back here, for
  // this address.
  EXPECT_EQ(logIn(owner, "Mia", kDigest), kHeld);
  // Leo's account has no failures, so here it is the guesser's connection that is held back. The
  // next line shows that Leo can log in from another one.
  EXPECT_EQ(logIn(guesser, "Leo", kDigest), kHeld);
  EXPECT_TRUE(logIn(addPlayer(), "Leo", kDigest).has("uid"));
  // Tries that are held back must not lengthen the wait. If they did, these 200 would keep the try
  // after the next second from being let through.
  for (int guess = 0; guess < 200; ++guess) logIn(guesser, "Mia", wrong);
  EXPECT_EQ(logIn(guesser, "Mia", kDigest), kHeld);

  // Each try that is let through doubles the wait; a success clears it.
  wait(1);
  // The fifth failure brought a wait of one second, which is over, so this guess is checked. It
  // fails and makes the next wait two seconds: after one the owner is still held back, after the
  // other the login succeeds.
  EXPECT_EQ(logIn(guesser, "Mia", wrong), Json::object({{"wrongPass", true}}));
  wait(1);
  EXPECT_EQ(logIn(owner, "Mia", kDigest), kHeld);
  wait(1);
  EXPECT_TRUE(logIn(owner, "Mia", kDigest).has("uid"));
  // No wait is left after the success, so a further login is let through at once.
  EXPECT_TRUE(logIn(addPlayer(), "Mia", kDigest).has("uid"));
}

TEST_F(AccountsTest, PasswordsAreStretchedAsideWhileOthersAreServed) {
  keepAside();
  Player& guest = addPlayer();
  // A null reply means that the sign-up is waiting for its password to be stretched. The next
  // request, from someone else, must be answered in the meantime.
  EXPECT_EQ(guest.keyed(kSignUp, details("Mia")), Json());
  EXPECT_FALSE(addPlayer().request("entryHandler.reconnect").isNull());
  ASSERT_EQ(runAside(), 1U);
  const std::string uid = guest.lastReply()["uid"].asString();
  EXPECT_TRUE(guest.lastReply()["isPresent"].isTrue());
  // The key in the late reply must already open the account.
  EXPECT_TRUE(server().account(uid).isOpenedBy(guest.lastReply()["sK"].asString()));

  Player& owner = addPlayer();
  Player& leaver = addPlayer();
  Player& other = addPlayer();
  EXPECT_EQ(logIn(owner, "Mia", kDigest), Json());
  EXPECT_EQ(logIn(leaver, "Mia", kDigest), Json());
  // A name that nobody has is answered at once and sets no work aside, which is why the batch
  // below holds two pieces and not three.
  EXPECT_EQ(logIn(other, "Nobody", kDigest), Json::object({{"noUser", true}}));
  EXPECT_FALSE(other.request("entryHandler.reconnect").isNull());
  // The work for this login is already under way, so it still runs, and its completion must cope
  // with a client that is gone.
  leaver.disconnect();
  ASSERT_EQ(runAside(), 2U);
  EXPECT_EQ(owner.lastReply()["uid"], Json(uid));
  // The connection that logged in may now take on the account's uid.
  EXPECT_EQ(owner.request("entryHandler.updateUID", Json::object({{"newUID", uid}}))["uid"],
            Json(uid));
}

TEST_F(AccountsTest, GuestsAreMadeWithinALimitByConnectionAndByAddress) {
  const auto guestsMade = [&](Player& device) {
    // Counts guests until one is refused. The bound of 1000 ends the loop even if no limit holds.
    int made = 0;
    while (made < 1000 && device.request(kNewGuest).has("uid")) ++made;
    return made;
  };
  EXPECT_EQ(guestsMade(addStranger()), 10);
  EXPECT_EQ(guestsMade(addStranger()), 10);

  int fromOneAddress = 0;
  // Twelve devices could make 120 guests at ten each, but the address stops them at 100. A device
  // at another address still gets its ten.
  for (int device = 0; device < 12; ++device) fromOneAddress += guestsMade(addDeviceAt("10.0.0.9"));
  EXPECT_EQ(fromOneAddress, 100);
  EXPECT_EQ(guestsMade(addDeviceAt("10.0.0.8")), 10);
  EXPECT_EQ(addDeviceAt("10.0.0.9").request(kNewGuest)["error"], Json("too many guests"));

  wait(60 * 60);
  // An hour later both the connection and its address may make guests again.
  EXPECT_EQ(guestsMade(addDeviceAt("10.0.0.9")), 10);
}

TEST_F(AccountsTest, AGuestSignsUpOnceAndSignUpsAreLimitedByConnectionAndByAddress) {
  Player& guest = addPlayer();
  EXPECT_TRUE(guest.keyed(kSignUp, details("Mia")).has("uid"));
  // The same details as before are answered as an existing user. Other details from the same guest
  // are refused because it has signed up already.
  EXPECT_EQ(guest.keyed(kSignUp, details("Mia")), Json::object({{"userExists", true}}));
  EXPECT_EQ(guest.keyed(kSignUp, details("Max")), Json::object({{"error", "already signed up"}}));

  // A device that makes guest after guest, and signs up each.
  int next = 0;
  std::string lastError;
  // Every round takes a new guest, moves the connection over to it and signs it up with its own
  // key. That leaves the connection and the address as the limits that can end the loop. The
  // running number keeps names and e-mail addresses from clashing between devices.
  const auto signUpsFrom = [&](Player& device) {
    int made = 0;
    for (;;) {
      const Json newGuest = device.request(kNewGuest);
      device.request("entryHandler.updateUID", Json::object({{"newUID", newGuest["uid"]}}));
      const Json reply = device.request(
          kSignUp, details("Player" + std::to_string(next++)).set("sK", newGuest["sK"]));
      if (!reply.has("uid")) {
        lastError = reply["error"].asString();
        return made;
      }
      ++made;
    }
  };
  EXPECT_EQ(signUpsFrom(addStranger()), 3);
  EXPECT_EQ(lastError, "too many sign-ups");
  int fromOneAddress = 0;
  // Eleven devices with three sign-ups each would make 33, but the address allows 30. With at most
  // four guests made by each device, the limit of 100 guests is not what stops them.
  for (int device = 0; device < 11; ++device)
    fromOneAddress += signUpsFrom(addDeviceAt("10.0.0.9"));
  EXPECT_EQ(fromOneAddress, 30);
  EXPECT_EQ(signUpsFrom(addDeviceAt("10.0.0.8")), 3);
  wait(60 * 60);
  EXPECT_EQ(signUpsFrom(addDeviceAt("10.0.0.9")), 3);
}

TEST_F(AccountsTest, ASignUpTellsWhatIsTakenOnlyAFewTimesAnHour) {
  signUp("Mia", "mia@example.org");
  // Takes turns between a name and e-mail address that are both taken and a taken name with a free
  // address, and counts the replies by their text.
  const auto answers = [&](Player& asker, int asked) {
    std::map<std::string, int> counted;
    for (int ask = 0; ask < asked; ++ask) {
      const Json taken = ask % 2 == 0 ? details("Mia").set("email", "mia@example.org")
                                      : details("Mia").set("email", "new@example.org");
      ++counted[asker.keyed(kSignUp, taken).dump()];
    }
    return counted;
  };
  const std::string exists = R"({"userExists":true})";
  const std::string nameTaken = R"({"valid":false})";
  const std::string later = kHeld.dump();
  Player& asker = addPlayerAt("10.0.0.9");
  // Ten answers tell what is taken, five of each kind, and the other 90 of the 100 asks are told
  // to try later.
  EXPECT_EQ(answers(asker, 100),
            (std::map<std::string, int>{{exists, 5}, {nameTaken, 5}, {later, 90}}));
  // Past the limit what is free is not told apart from what is taken.
  EXPECT_EQ(asker.keyed(kSignUp, details("Max")), kHeld);
  int fromAddress = 0;
  for (int device = 0; device < 3; ++device) {
    const auto counted = answers(addPlayerAt("10.0.0.9"), 10);
    // A device that was only told to wait has no such entry in its map, and at() would throw, so
    // the entry is looked for first.
    fromAddress += counted.contains(exists) ? counted.at(exists) : 0;
    fromAddress += counted.contains(nameTaken) ? counted.at(nameTaken) : 0;
  }
  // The first device has used ten of the address's thirty answers. The three new ones ask ten
  // times each, but only twenty are left for them.
  EXPECT_EQ(fromAddress, 20);
  EXPECT_EQ(answers(addPlayerAt("10.0.0.8"), 2),
            (std::map<std::string, int>{{exists, 1}, {nameTaken, 1}}));
  wait(60 * 60);
  // The name that was held back above turns out to be free once the hour has passed.
  EXPECT_TRUE(asker.keyed(kSignUp, details("Max")).has("uid"));
}

TEST_F(AccountsTest, AFaultInWorkSetAsideIsAnsweredAsAFault) {
  std::vector<std::string> faults;
  options.onFault = [&](const std::string& message) { faults.push_back(message); };
  keepAside();
  addPlayer().keyed(kSignUp, details("Mia"));
  // The sign-up has to finish first, or there would be no stored login for the UPDATE to change.
  runAside();
  // A cost that cannot be stretched at.
  Database& database = server().context().database;
  // There is no WHERE, as the database holds just one login. The row stays well formed, so the
  // fault arises in the stretching and not while the row is read.
  database.execute("UPDATE logins SET password = ?",
                   {Json::object({{"cost", 40}, {"salt", "salt"}, {"key", "key"}})});
  database.commit();
  Player& owner = addPlayer();
  EXPECT_EQ(logIn(owner, "Mia", kDigest), Json());
  EXPECT_EQ(runAside(), 1U);
  // The player is told only that there was a fault. The message itself goes to onFault, once.
  EXPECT_EQ(owner.lastReply(), Json::object({{"error", "server fault"}}));
  EXPECT_EQ(faults.size(), 1U);
}

TEST_F(AccountsTest, ACallWhoseCommitFailsIsAnsweredOnce) {
  std::vector<std::string> faults;
  options.onFault = [&](const std::string& message) { faults.push_back(message); };
  keepAside();
  Player& player = addPlayer();
  Context& context = server().context();
  // Makes the database refuse the changed account when it is written. The trigger is on INSERT, so
  // the test holds only as long as an edited account is stored with one.
  context.database.define(
      "CREATE TRIGGER refuse BEFORE INSERT ON accounts WHEN NEW.name = 'Boom' "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  context.database.commit();
  // The route changes an account and also sets work aside, so two answers compete: the fault from
  // the failed write and the late one from the finished work.
  context.routes.add("connector.test.slow", Access::player, [&](const Request& request) {
    context.accounts.edit(request.uid).name = "Boom";
    return request.aside([] {},
                         [](Client&) {
                           return Json::object({{"late", true}});
                         })
        .value_or(Json());
  });
  EXPECT_EQ(player.request("test.slow"), Json::object({{"error", "server fault"}}));
  runAside();
  // The finished work must not send its "late" answer after the fault, since the client has
  // already been answered.
  EXPECT_EQ(player.lastReply(), Json::object({{"error", "server fault"}}));
  EXPECT_EQ(faults.size(), 1U);
}

TEST_F(AccountsTest, GuessesHoldBackTheirOwnAddressLongAndARecoveryClearsThem) {
  const Json signedUp = addPlayer().keyed(kSignUp, details("Mia"));
  const std::string uid = signedUp["uid"].asString();
  const std::string wrong(32, 'b');
  Player& guesser = addPlayerAt("10.0.0.9");
  // Five failures are allowed before the first wait, so after these the address is held back for
  // Mia, on a new connection too. Another address is not.
  for (int guess = 0; guess < 5; ++guess) logIn(guesser, "Mia", wrong);
  EXPECT_EQ(logIn(addPlayerAt("10.0.0.9"), "Mia", kDigest), kHeld);
  EXPECT_TRUE(logIn(addPlayerAt("10.0.0.7"), "Mia", kDigest).has("uid"));

  // Up to the longest wait, and one more try after it: the count goes on.
  for (double seconds = 1; seconds <= 1024; seconds *= 2) {
    wait(std::min(seconds, 15.0 * 60));
    logIn(guesser, "Mia", wrong);
  }
  wait(15 * 60);
  logIn(guesser, "Mia", wrong);
  // Still held back: neither the long waits nor the login that succeeded elsewhere has cleared
  // this address's count.
  EXPECT_EQ(logIn(addPlayerAt("10.0.0.9"), "Mia", kDigest), kHeld);

  // Logins that fit are no failures, however many there are.
  for (int login = 0; login < 200; ++login) {
    Player& device = addPlayerAt("10.0.0.7");
    // A limit on all logins, and not just on failed ones, would stop this loop. Each device
    // disconnects so that the connections do not pile up.
    ASSERT_TRUE(logIn(device, "Mia", kDigest).has("uid")) << login;
    device.disconnect();
  }

  // Guessers at many addresses together are stopped for the day, and so is the owner at a new
  // address, but not where the account has logged in before, even after a restart.
  const auto guessFromMany = [&] {
    // Thirty addresses with five guesses each make 150 failures. None goes past what its own
    // address is allowed, so only a count for the whole account can stop them.
    for (int address = 10; address < 40; ++address) {
      Player& other = addPlayerAt("10.0.1." + std::to_string(address));
      for (int guess = 0; guess < 5; ++guess) logIn(other, "Mia", wrong);
    }
  };
  guessFromMany();
  EXPECT_EQ(logIn(addPlayerAt("10.0.0.6"), "Mia", kDigest), kHeld);
  // The wrong password gets the same answer as the right one did, so a reply during the hold does
  // not tell whether a guess fits.
  EXPECT_EQ(logIn(addPlayerAt("10.0.0.6"), "Mia", wrong), kHeld);
  // This address has logged in to the account before, so the stop does not reach it.
  EXPECT_TRUE(logIn(addPlayerAt("10.0.0.7"), "Mia", kDigest).has("uid"));
  restart();
  // The guesses are repeated so that the stop is in force again, whether or not the count outlived
  // the restart. What the restart tests is that the known address is still known.
  guessFromMany();
  EXPECT_EQ(logIn(addPlayerAt("10.0.0.6"), "Mia", kDigest), kHeld);
  EXPECT_TRUE(logIn(addPlayerAt("10.0.0.7"), "Mia", kDigest).has("uid"));

  // Until the owner sets a new password, which also takes the old keys out of use.
  Player& thief = addPlayer();
  // Takes on the account with the key from the sign-up, as somebody who had copied it would. The
  // check below shows that the key works until the password changes.
  thief.uid = uid;
  thief.key = signedUp["sK"].asString();
  thief.disconnect();
  thief.connect(server());
  EXPECT_FALSE(thief.keyed("dataBaseHandler.fetchDetailsNeedAtStart").has("sKMissMatch"));
  EXPECT_EQ(recover("Mia@example.org", uid, "new+one"), 200);
  EXPECT_FALSE(server().account(uid).isOpenedBy(thief.key));
  // This connection was opened before the change and has not been closed, yet it must lose its
  // rights as well, not just the stored key.
  EXPECT_TRUE(thief.keyed("dataBaseHandler.fetchDetailsNeedAtStart")["sKMissMatch"].isTrue());
  EXPECT_TRUE(thief.request("friendsHandler.pushGlobalMessage").has("error"));
  const std::string newDigest = passwordDigest("new one", "Mia", options.digest);
  // The address with the most failures logs in at once, so the recovery has cleared the counts and
  // not only changed the password.
  EXPECT_TRUE(logIn(addPlayerAt("10.0.0.9"), "Mia", newDigest).has("uid"));
}

TEST_F(AccountsTest, ALoginDroppedUncheckedCountsForNothingAndTheOwnersDeviceIsNotHeldBack) {
  keepAside();
  Player& phone = addPlayerAt("10.0.0.7");
  phone.keyed(kSignUp, details("Mia"));
  // The sign-up has to be finished, since the address and the device count as known only through
  // it.
  runAllAside();
  const std::string uid = phone.lastReply()["uid"].asString();
  const std::string wrong(32, 'b');
  // Sends two logins on each connection, as many as one may have under way. Null replies show that
  // they were taken on, not refused. With leave, the connection drops them while they may still be
  // waiting.
  const auto guess = [&](const std::string& address, int connections, bool leave) {
    for (int connection = 0; connection < connections; ++connection) {
      Player& guesser = addPlayerAt(address);
      for (int login = 0; login < 2; ++login) EXPECT_EQ(logIn(guesser, "Mia", wrong), Json());
      if (leave) guesser.disconnect();
    }
  };
  // 30 addresses, each with five guesses and more that it drops before they are checked.
  for (int address = 10; address < 40; ++address)
    guess("10.0.1." + std::to_string(address), 3, true);
  // Six logins from each of 30 addresses make 180, more than the 150 failures that stop an account
  // in the test above. Most were dropped before they were checked, so a login from a new address
  // must still be accepted.
  runAllAside();
  Player& owner = addPlayerAt("10.0.0.6");
  EXPECT_EQ(logIn(owner, "Mia", kDigest), Json());
  runAllAside();
  EXPECT_EQ(owner.lastReply()["uid"], Json(uid));

  // Tries under way hold back as if they had failed, until they have been checked.
  guess("10.0.0.7", 2, false);
  Player& sibling = addPlayerAt("10.0.0.7");
  EXPECT_EQ(logIn(sibling, "Mia", wrong), Json());
  EXPECT_EQ(logIn(sibling, "Mia", kDigest), kHeld);
  runAllAside();
  EXPECT_EQ(sibling.lastReply(), Json::object({{"wrongPass", true}}));
  // A guesser at the owner's address holds back a new device there, but not the owner's own.
  EXPECT_EQ(logIn(addPlayerAt("10.0.0.7"), "Mia", kDigest), kHeld);
  // The phone is the device that signed the account up. It is let through at the very address
  // where a new connection has just been refused.
  EXPECT_EQ(logIn(phone, "Mia", kDigest), Json());
  runAllAside();
  EXPECT_EQ(phone.lastReply()["uid"], Json(uid));
}

TEST_F(AccountsTest, EachDeviceOfAnIpv6HouseholdIsHeldBackAndKnownByItself) {
  addPlayerAt("2001:db8:1:2::7").keyed(kSignUp, details("Mia"));
  const std::string wrong(32, 'b');
  // All the addresses of the household share their first half and differ in the last part. If
  // failures were counted by the shared part, these guesses would hold back the owner's device
  // too.
  Player& sibling = addPlayerAt("2001:db8:1:2::9");
  for (int guess = 0; guess < 5; ++guess) logIn(sibling, "Mia", wrong);
  EXPECT_EQ(logIn(addPlayerAt("2001:db8:1:2::9"), "Mia", kDigest), kHeld);
  EXPECT_TRUE(logIn(addPlayerAt("2001:db8:1:2::7"), "Mia", kDigest).has("uid"));

  // Again 150 failures from 30 addresses, enough to stop the account for all addresses it does not
  // know.
  for (int address = 10; address < 40; ++address) {
    Player& guesser = addPlayerAt("10.0.1." + std::to_string(address));
    for (int guess = 0; guess < 5; ++guess) logIn(guesser, "Mia", wrong);
  }
  // The stop lasts longer than an hour. The address that signed up still gets in, while another of
  // the same household, which has never logged in, does not.
  wait(60 * 60);
  EXPECT_TRUE(logIn(addPlayerAt("2001:db8:1:2::7"), "Mia", kDigest).has("uid"));
  EXPECT_EQ(logIn(addPlayerAt("2001:db8:1:2::8"), "Mia", kDigest), kHeld);
}

TEST_F(AccountsTest, ALoginInFlightWithTheOldPasswordOpensNothingOnceItIsSetAnew) {
  keepAside();
  Player& guest = addPlayer();
  guest.keyed(kSignUp, details("Mia"));
  runAside();
  const std::string uid = guest.lastReply()["uid"].asString();
  Player& thief = addPlayer();
  // This login is handed over first, while its password is still the right one.
  EXPECT_EQ(logIn(thief, "Mia", kDigest), Json());
  askForRecovery(addPlayer(), "mia@example.org");
  HttpReply page{.status = 0};
  setThroughLink(linkIn(uid), "new+one", "10.0.0.7", page);
  EXPECT_EQ(page.status, 0);
  // The new password is stored before the old one has been checked.
  ASSERT_EQ(runAside(true), 2U);
  EXPECT_EQ(page.status, 200);
  // The password fitted when the login was sent, but the answer has to go by what is stored when
  // the check ends. Otherwise the old password would open the account after it had been replaced.
  EXPECT_EQ(thief.lastReply(), Json::object({{"wrongPass", true}}));
  const std::string newDigest = passwordDigest("new one", "Mia", options.digest);
  Player& owner = addPlayer();
  EXPECT_EQ(logIn(owner, "Mia", newDigest), Json());
  runAside();
  EXPECT_EQ(owner.lastReply()["uid"], Json(uid));
}

TEST_F(AccountsTest, StretchingIsBoundedByPeerAndServedByTurnsBetweenAddresses) {
  keepAside();
  const auto name = [](int number) { return "Mia" + std::to_string(number); };
  // Nine accounts, so that every login below can go to another one and no limit for a single
  // account mixes with those for connection and address.
  for (int number = 0; number < 9; ++number) addPlayer().keyed(kSignUp, details(name(number)));
  while (runAside() > 0) {
  }
  // One connection has two under way; one address, eight.
  Player& attacker = addPlayerAt("10.0.0.9");
  EXPECT_EQ(logIn(attacker, name(0), kDigest), Json());
  EXPECT_EQ(logIn(attacker, name(1), kDigest), Json());
  EXPECT_EQ(logIn(attacker, name(2), kDigest), kHeld);
  std::vector<Player*> others;
  // Three more devices with two logins each, for accounts 2 to 7, bring the address from two to
  // its eight.
  for (int device = 1; device < 4; ++device) {
    others.push_back(&addPlayerAt("10.0.0.9"));
    for (int login = 0; login < 2; ++login) {
      EXPECT_EQ(logIn(*others.back(), name(2 * device + login), kDigest), Json());
    }
  }
  // A new connection and an account without a login under way do not help, as it is the address
  // that is full. A sign-up needs stretching too and is refused alike.
  EXPECT_EQ(logIn(addPlayerAt("10.0.0.9"), name(8), kDigest), kHeld);
  EXPECT_EQ(addPlayerAt("10.0.0.9").keyed(kSignUp, details("Max")), kHeld);
  // What waits for a connection that has gone is dropped, and makes room.
  others.back()->disconnect();
  Player& next = addPlayerAt("10.0.0.9");
  EXPECT_EQ(logIn(next, name(6), kDigest), Json());

  // The player waits behind what was under way and one piece more of the other address's.
  Player& player = addPlayerAt("10.0.0.5");
  EXPECT_EQ(logIn(player, name(8), kDigest), Json());
  // The server hands over two pieces at a time. With seven from the first address and one from the
  // player that makes eight: two, then two with the player's among them, then the remaining four.
  // In order of arrival the player would have come last.
  EXPECT_EQ(runAside(), 2U);
  EXPECT_TRUE(player.lastReply().isNull());
  EXPECT_EQ(runAside(), 2U);
  EXPECT_TRUE(player.lastReply().has("uid"));
  std::size_t rest = 0;
  while (const std::size_t ran = runAside()) rest += ran;
  EXPECT_EQ(rest, 4U);
  EXPECT_TRUE(attacker.lastReply().has("uid"));
  EXPECT_TRUE(next.lastReply().has("uid"));
  // With its queue worked off, the address may hand over work again.
  EXPECT_TRUE(logIn(addPlayerAt("10.0.0.9"), name(8), kDigest).isNull());
}

TEST_F(AccountsTest, FewEnoughWaitForStretchingThatTheNextOneIsServedSoon) {
  keepAside();
  Player& guest = addPlayer();
  guest.keyed(kSignUp, details("Mia"));
  runAside();
  const std::string uid = guest.lastReply()["uid"].asString();
  // The link is asked for now and used twice below. The first attempt is refused for lack of room,
  // which must not use it up.
  askForRecovery(addPlayer(), "mia@example.org");
  const auto name = [](int number) { return "Max" + std::to_string(number); };
  for (int number = 0; number < 8; ++number) addPlayer().keyed(kSignUp, details(name(number)));
  runAllAside();
  // Two under way and 64 waiting, from 9 addresses of 4 connections with 2 each, and then no more
  // from those.
  const auto address = [](int number) { return fmt::format("10.0.{}.1", number); };
  int waiting = 0;
  for (int login = 0; login < 72; ++login) {
    // The remainder picks the address and the quotient the account, so no address goes over its
    // own eight. Logins 0 to 65 are taken on, two under way and 64 waiting, and 66 to 71 are
    // refused.
    const Json reply = logIn(addPlayerAt(address(login % 9)), name(login / 9), kDigest);
    ASSERT_EQ(reply, login < 66 ? Json() : kHeld) << login;
    waiting += reply.isNull() ? 1 : 0;
  }
  // Addresses 3 and 4 have seven pieces each, one below their own limit, so they are refused
  // because the whole queue is full. A page gets status 503 where a game client is told to try
  // later.
  EXPECT_EQ(addPlayerAt(address(3)).keyed(kSignUp, details("Ida")), kHeld);
  HttpReply page{.status = 0};
  setThroughLink(linkIn(uid), "new+one", address(4), page);
  EXPECT_EQ(page.status, 503);

  // An address with nothing waiting is served, after a turn of each of the others.
  Player& next = addPlayerAt("10.1.0.1");
  // The queue is full, yet an address that has nothing in it may still add one piece. The second
  // login from this address, further down, is refused.
  EXPECT_EQ(logIn(next, "Mia", kDigest), Json());
  Player& newcomer = addPlayerAt("10.1.0.2");
  EXPECT_EQ(newcomer.keyed(kSignUp, details("Ida")), Json());
  HttpReply served{.status = 0};
  setThroughLink(linkIn(uid), "new+one", "10.1.0.3", served);
  EXPECT_EQ(served.status, 0);
  EXPECT_EQ(logIn(addPlayerAt("10.1.0.1"), "Mia", kDigest), kHeld);
  // Stops as soon as the page is answered. The bound of 66 ends the loop even if that never
  // happens.
  int ran = 0;
  while (served.status == 0 && ran < waiting) ran += static_cast<int>(runAside());
  // Two pieces were under way, each of the nine addresses gets one turn, and the three newcomers
  // follow: 2 + 9 + 3 = 14.
  EXPECT_LE(ran, 14);
  EXPECT_EQ(next.lastReply()["uid"], Json(uid));
  EXPECT_TRUE(newcomer.lastReply().has("uid"));
  EXPECT_EQ(served.status, 200);
}

TEST_F(AccountsTest, TheRecoveryPageHearsWhatWasDone) {
  std::vector<std::string> faults;
  options.onFault = [&](const std::string& message) { faults.push_back(message); };
  const std::string uid = signUp("Mia", "mia@example.org")["uid"].asString();
  const std::string newDigest = passwordDigest("new one", "Mia", options.digest);
  askForRecovery(addPlayer(), "mia@example.org");
  const std::string path = linkIn(uid);

  // A fault after the new password has been stored undoes it whole.
  Database& database = server().context().database;
  // The link is deleted after the new password has been stored, so refusing the deletion lets the
  // change fail at its last step.
  database.define(
      "CREATE TRIGGER refuse BEFORE DELETE ON recovery_links "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  database.commit();
  EXPECT_EQ(server().post(path, "password=new+one&again=new+one").status, 500);
  EXPECT_EQ(faults.size(), 1U);
  // The new password must have been rolled back together with the failed deletion, so the old one
  // still opens the account.
  EXPECT_EQ(logIn(addPlayer(), "Mia", newDigest), Json::object({{"wrongPass", true}}));
  EXPECT_TRUE(logIn(addPlayer(), "Mia", kDigest).has("uid"));
  // With the trigger in place no link could be used up, and the successful change at the end would
  // fail.
  database.define("DROP TRIGGER refuse");
  database.commit();

  // A page that would wait past its deadline is told that nothing has changed, and nothing does.
  restart();
  // From here on work is set aside. Until now the test needed every answer at once.
  keepAside();
  HttpReply page{.status = 0};
  setThroughLink(path, "new+one", "10.0.0.7", page);
  // After 15 seconds the page is still waiting and after 25 it has been given up, so the deadline
  // lies between the two.
  wait(15);
  EXPECT_EQ(page.status, 0);
  wait(10);
  EXPECT_EQ(page.status, 503);
  EXPECT_NE(page.body.find("has not been changed"), std::string::npos);
  // The work runs after the page has been told that nothing changed. It must neither answer a
  // second time nor store the password, or that message would be false.
  runAllAside();
  EXPECT_EQ(page.status, 503);
  Player& owner = addPlayer();
  EXPECT_EQ(logIn(owner, "Mia", kDigest), Json());
  runAllAside();
  EXPECT_EQ(owner.lastReply()["uid"], Json(uid));
  // The attempt that ran out of time has not used up the link, so the same one can be tried again
  // and ends only with the change that succeeds.
  EXPECT_EQ(server().get(path).status, 200);
  HttpReply again{.status = 0};
  setThroughLink(path, "new+one", "10.0.0.7", again);
  runAllAside();
  EXPECT_EQ(again.status, 200);
  EXPECT_EQ(server().get(path).status, 404);
}

TEST_F(AccountsTest, RecoveryRequestsAreLimitedAndEachLinkLastsUntilUsedOrExpired) {
  const std::string uid = signUp("Mia", "mia@example.org")["uid"].asString();
  // Every ask comes from another address, so the limit that is met is the one for the account:
  // this one and the four below are answered, and the sixth is not.
  askForRecovery(addPlayerAt("10.0.0.1"), "mia@example.org");
  const std::string first = linkIn(uid);
  for (int asker = 2; asker <= 5; ++asker) {
    EXPECT_EQ(askForRecovery(addPlayerAt("10.0.0." + std::to_string(asker)), "mia@example.org"),
              Json::object({{"msg", "MS"}}));
  }
  const std::string last = linkIn(uid);
  EXPECT_NE(first, last);
  EXPECT_EQ(askForRecovery(addPlayerAt("10.0.0.6"), "mia@example.org"), kHeld);
  // A newer link does not put an older one out of use.
  EXPECT_EQ(server().get(first).status, 200);
  EXPECT_EQ(server().get(last).status, 200);

  // By connection and by address, whatever is asked for.
  Player& asker = addPlayerAt("10.0.1.1");
  // An address that belongs to no account sends no mail but counts all the same. Ten asks are
  // answered on one connection, and the eleventh is held back.
  for (int ask = 0; ask < 10; ++ask) askForRecovery(asker, "nobody@example.org");
  EXPECT_EQ(askForRecovery(asker, "nobody@example.org"), kHeld);
  // Two more connections with ten asks each bring the address to thirty answers, after which even
  // a new connection is refused.
  for (int device = 0; device < 2; ++device) {
    Player& other = addPlayerAt("10.0.1.1");
    for (int ask = 0; ask < 10; ++ask) {
      EXPECT_EQ(askForRecovery(other, "nobody@example.org"), Json::object({{"msg", "UN"}}));
    }
  }
  EXPECT_EQ(askForRecovery(addPlayerAt("10.0.1.1"), "nobody@example.org"), kHeld);

  // The first link still sets the password, and then none works any more.
  EXPECT_EQ(server().post(first, "password=abc&again=abc").status, 200);
  // Setting the password ends all of the account's links, so one left in an older message cannot
  // change it again.
  EXPECT_EQ(server().get(last).status, 404);
  wait(60 * 60);
  EXPECT_EQ(askForRecovery(addPlayerAt("10.0.1.1"), "mia@example.org"),
            Json::object({{"msg", "MS"}}));

  // A link kept by an earlier edition, one for each account, goes on working.
  Database& database = server().context().database;
  database.define(
      "CREATE TABLE password_resets (uid TEXT PRIMARY KEY, token TEXT NOT NULL UNIQUE, "
      "expires INTEGER NOT NULL)");
  // The table holds the digest of the token and not the token itself, as the page at the end is
  // asked for with the plain word. The link has a minute left, so it has not expired when it is
  // tried.
  database.execute("INSERT INTO password_resets VALUES (?, ?, ?)",
                   {uid, digestOfKey("earlier"), server().context().now() + 60});
  database.commit();
  // The table was added while the server was running, and the restart gives it the chance to find
  // the old link.
  restart();
  EXPECT_EQ(server().get("/recover/earlier").status, 200);
}

}  // namespace
}  // namespace quibbel::server::test
