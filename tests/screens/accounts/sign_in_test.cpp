/*
 * Plays signing up, logging in, recovering a password and settling names or progress, on one or
 * more devices that share a world and its server. Unless a test passes other values,
 * submitSignUp() and submitLogin() use the same default credentials, so a login reaches the
 * account that signUpMia() made. Failures are staged at the server, by dropping, scripting or
 * intercepting a route. expectSignedIn() ends most journeys by comparing the client's profile with
 * the server's account.
 */
#include "tests/support/sign_in.h"

#include "core/crypt.h"
#include "data/profile_manager.h"
#include "engine/io/files.h"
#include "engine/io/memory_network.h"
#include "net/routes.h"
#include "screens/menu/account/login_class.h"
#include "screens/menu/account/rules.h"
#include "server/core/context.h"
#include "tests/support/journey.h"

namespace quibbel::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kWrongLogin = "Sorry! wrong username or password";
constexpr const char* kWentWrong = "Something went wrong. Please try again.";
// Experience, not levels: the tests read level 2 back for 400 and level 4 for 1300.
constexpr int kLevelTwo = 400;
constexpr int kLevelFour = 1300;

class SignInJourney : public Journey {
 protected:
  /// Waits for the main menu of a registered player, with nothing over it.
  static void expectSignedIn(Player& player) {
    // The menu alone is not enough, since a guest has one too; the sign-up button and the login
    // form must both be gone.
    player.waitUntil("the menu of a registered player", [&] {
      return player.sees("Play") && !player.sees("Login/Sign-up") &&
             !loginClass::getInstance(player.config());
    });
    // The key on the device has to open the account at the server, which a matching name alone
    // would not show.
    EXPECT_TRUE(player.account().isOpenedBy(player.profile().getsecretKey()));
    EXPECT_EQ(player.profile().getUserName(), player.account().name);
  }

  // Leaves a guest whose sign-up was accepted but whose following fetch of details got no answer,
  // with the error still on screen. The route works again on return, so the next attempt can
  // succeed.
  Player& signUpWithoutTheFetch() {
    Player& guest = addGuest(world);
    world.server().drop(std::string(routes::fetchDetailsNeedAtStart));
    guest.tap("Login/Sign-up");
    submitSignUp(guest);
    guest.waitFor("The server is not answering. Please try again.");
    world.server().restore(std::string(routes::fetchDetailsNeedAtStart));
    return guest;
  }

  // The experience belongs to the guest before the sign-up, so it also tests that registering
  // keeps the progress.
  Player& signUpMia(int experience = 0) {
    Player& mia = addGuest(world, experience);
    mia.tap("Login/Sign-up");
    submitSignUp(mia);
    expectSignedIn(mia);
    return mia;
  }

  // The menu's button opens the sign-up form, and LOGIN leads on from there to the login form.
  Player& guestAtLogin(int experience = 0) {
    Player& guest = addGuest(world, experience);
    guest.tap("Login/Sign-up");
    guest.tap("LOGIN");
    return guest;
  }

  void refuse(routes::Route route) {
    // The scripted error stays in force until the test calls restore() for the same route.
    world.server().script(std::string(route), Json::object({{"error", "refused"}}));
  }

  /// Has a good login answered with other flags.
  void answerLoginWith(const Json& outcome) {
    // The outcome is captured by value because the handler runs only after this method has
    // returned.
    world.server().context().routes.intercept(
        std::string(routes::passwordVerification), [outcome](const auto&, const auto& handle) {
          // The real handler runs first, so the password is still checked. Its uid and key are
          // then put into the outcome, as the client needs both to enter the account; the other
          // fields of the real reply are left out.
          const Json reply = handle();
          return Json(outcome).set("uid", reply["uid"]).set("sK", reply["sK"]);
        });
  }
};

TEST_F(SignInJourney, AGuestSignsUpAndFindsTheProgressOnAnotherDevice) {
  Player& mia = signUpMia(kLevelFour);
  EXPECT_EQ(mia.profile().getLevel(), 4);

  Player& other = guestAtLogin();
  submitLogin(other, {.password = "a guess"});
  other.waitFor(kWrongLogin);
  // The message has to go before the next attempt, so that it cannot be mistaken for a second
  // refusal.
  other.waitUntilGone(kWrongLogin, 3100);
  submitLogin(other);
  expectSignedIn(other);
  // After a restart the account must come from what the device stored, not from what it held in
  // memory.
  other.restart();
  EXPECT_EQ(other.uid(), mia.uid());
  EXPECT_EQ(other.profile().getLevel(), 4);
}

TEST_F(SignInJourney, NoSecretIsShownLoggedOrStored) {
  const Credentials credentials;
  // Made from the same credentials as the sign-up, so that the search covers the digest as well as
  // the plain password.
  const std::string digest = simpleHash(credentials.password, credentials.name, {});
  Player& mia = signUpMia();
  Player& other = world.addDevice();
  other.settings.developer = true;
  other.launch();
  other.tap("Login/Sign-up");
  other.tap("LOGIN");
  fill(other, "Password", credentials.password);
  // The field is filled but not yet sent, which is when the password would be visible if it were
  // not masked.
  EXPECT_FALSE(other.seesPart(credentials.password));
  other.pressEnter();
  submitLogin(other);
  other.waitUntil("the account", [&] { return other.profile().getUserName() == "Mia"; });

  for (const std::string& secret : {credentials.password, digest, mia.profile().getsecretKey(),
                                    other.profile().getsecretKey()}) {
    EXPECT_THAT(mia.log + other.log, Not(HasSubstr(secret)));
  }
  for (const auto& file : std::filesystem::recursive_directory_iterator(world.folder())) {
    const std::string content = readFile(file.path()).value_or("");
    EXPECT_EQ(content.find(credentials.password), std::string::npos) << file;
    EXPECT_EQ(content.find(digest), std::string::npos) << file;
  }
}

TEST_F(SignInJourney, TheSignUpSaysWhatIsWrong) {
  signUpMia();
  Player& guest = addGuest(world);
  guest.tap("Login/Sign-up");
  guest.tap("Submit");
  EXPECT_TRUE(guest.sees(" * 未输入用户名\n") && guest.sees(" * 未输入密码\n"));
  // One character is below the least length of two, and the hint appears without a tap on Submit.
  fill(guest, "Password", "x");
  EXPECT_TRUE(guest.sees(" * 密码最短2位\n"));
  guest.waitUntilGone(" * 密码最短2位\n", 6100);

  // Only the name is new here, so the e-mail is what collides. In the next attempt the e-mail is
  // new and "mia" collides with "Mia", since names are compared without regard to case.
  submitSignUp(guest, {.name = "Leo"});
  guest.waitFor("We are sorry,the email is taken.");
  submitSignUp(guest, {.name = "mia", .email = "leo@example.org"});
  guest.waitFor("username already exist");
  // A new refusal replaces the message of the one before.
  EXPECT_FALSE(guest.sees("We are sorry,the email is taken."));
  guest.tap("close1up");
  guest.waitFor("Login/Sign-up");
}

TEST_F(SignInJourney, EveryDisplayLanguageSignsUpInItsOwnWords) {
  for (const std::string language : {"en", "de", "ja"}) {
    SCOPED_TRACE(language);
    Player& guest = addGuest(world, 0, language);
    guest.tap("Login/Sign-up");
    guest.tap("Submit");
    for (const std::string_view hint :
         {account::kEmailHint, account::kNoNameHint, account::kNoPasswordHint}) {
      EXPECT_TRUE(guest.sees(std::string(hint))) << hint;
    }
    EXPECT_FALSE(guest.seesPart("未输入"));
    if (language != "en") {
      for (const char* english :
           {"Email Id", "Username", "Password", "Already registered?", "LOGIN", "Submit"}) {
        EXPECT_FALSE(guest.seesPart(english)) << english;
      }
    }
    // The rounds share one server, so each needs a name and an e-mail of its own, such as "Miade"
    // for German.
    submitSignUp(guest, {.name = "Mia" + language, .email = language + "@example.org"});
    expectSignedIn(guest);
  }
}

TEST_F(SignInJourney, ARefusedSwitchKeepsThePresentAccount) {
  Player& guest = addGuest(world);
  // Copies, taken before the attempts, since both the account and the key are compared after two
  // failed switches.
  const server::Account before = guest.account();
  const std::string keyBefore = guest.profile().getsecretKey();
  refuse(routes::updateUID);
  guest.tap("Login/Sign-up");
  submitSignUp(guest);
  guest.waitFor(kWentWrong);
  guest.tap("Okay");

  // The server would agree to this one, but the reply has no key.
  world.server().restore(std::string(routes::updateUID));
  world.server().context().routes.intercept(
      std::string(routes::passwordVerification),
      [](const auto&, const auto& handle) { return Json(handle()).set("sK", ""); });
  guest.tap("LOGIN");
  submitLogin(guest);
  guest.waitFor(kWentWrong);
  EXPECT_EQ(guest.uid(), before.uid);
  EXPECT_EQ(guest.profile().getsecretKey(), keyBefore);
}

TEST_F(SignInJourney, AnUnansweredFetchIsOfferedAgain) {
  Player& guest = signUpWithoutTheFetch();
  // Closing the error sends the fetch again, and this time the server answers.
  guest.tap("Okay");
  expectSignedIn(guest);
}

TEST_F(SignInJourney, AReconnectionFinishesTheSignInThatItInterrupted) {
  Player& guest = signUpWithoutTheFetch();
  // Here the error is left open; the new connection alone has to complete the sign-in.
  guest.network().cut();
  expectSignedIn(guest);
}

TEST_F(SignInJourney, AForgottenPasswordIsChosenOnThePageOfTheMailedLink) {
  Player& mia = signUpMia();
  Player& guest = guestAtLogin();
  guest.tap("Forgot your password?");
  fill(guest, "recovery", "nobody@example.org");
  guest.tap("Submit");
  guest.waitFor("E-mail doesn't exist");
  fill(guest, "recovery", Credentials().email);
  guest.tap("Submit");
  guest.waitFor("OKAY");
  guest.tap("close1up");
  guest.tap("LOGIN");
  // The new password is tried before it has been set, so this must fail. The form keeps the text,
  // and the later taps on Submit repeat this same login.
  submitLogin(guest, {.password = "a new one"});
  guest.waitFor(kWrongLogin);

  // Opening the link changes nothing, and the one who asked gains nothing by it.
  const auto file = world.server().context().options.dataDir / "mail" / (mia.uid() + ".txt");
  const std::string mail = readFile(file).value_or("");
  const auto start = mail.find("/recover/");
  // The link runs from its path to the end of the line, without the host, as get() and post() take
  // it.
  const std::string link = mail.substr(start, mail.find('\n', start) - start);
  ASSERT_EQ(world.server().get(link).status, 200);
  // The old message must be gone first, or the next wait would find it at once and prove nothing.
  guest.waitUntilGone(kWrongLogin, 3100);
  guest.tap("Submit");
  guest.waitFor(kWrongLogin);

  // The page makes the same digest as the client does.
  ASSERT_EQ(world.server().post(link, "password=a+new+one&again=a+new+one").status, 200);
  guest.waitUntilGone(kWrongLogin, 3100);
  guest.tap("Submit");
  expectSignedIn(guest);
  EXPECT_EQ(guest.uid(), mia.uid());
}

TEST_F(SignInJourney, TheOldProgressIsLoadedOnlyAfterTheTypedWord) {
  Player& mia = signUpMia(kLevelTwo);
  Player& guest = guestAtLogin(kLevelFour);
  submitLogin(guest);
  guest.tap("Load old progress");
  guest.tap("CANCEL");
  guest.tap("Load old progress");
  // The blank at the end makes the word wrong, while the mixed case of "ConFIRM" further down is
  // accepted.
  fill(guest, "confirm", "confirm ");
  guest.tap("OKAY");
  // Half a second gives a wrongly accepted word time to take effect before the account is
  // compared.
  world.advance(500);
  EXPECT_NE(guest.uid(), mia.uid());
  fill(guest, "confirm", "ConFIRM");
  guest.tap("OKAY");
  expectSignedIn(guest);
  // The account's level 2 replaces the guest's level 4, so the old progress wins even where it is
  // lower.
  EXPECT_EQ(guest.profile().getLevel(), 2);
}

TEST_F(SignInJourney, ReplacingTheProgressLeavesBothDevicesSignedIn) {
  Player& mia = signUpMia(kLevelTwo);
  Player& guest = guestAtLogin(kLevelFour);
  const std::string guestId = guest.uid();
  refuse(routes::updateCurrentProgress);
  submitLogin(guest);
  guest.tap("Replace with current progress");
  guest.waitFor(kWentWrong);
  // A refused replacement must leave the guest on the account it had.
  EXPECT_EQ(guest.uid(), guestId);

  world.server().restore(std::string(routes::updateCurrentProgress));
  guest.tap("Okay");
  // After the refusal the choice is no longer open, so the login is made again from the menu.
  guest.tap("Login/Sign-up");
  guest.tap("LOGIN");
  submitLogin(guest);
  guest.tap("Replace with current progress");
  expectSignedIn(guest);
  // Both devices must get in again with the keys they stored, and both must show the guest's level
  // 4 in place of Mia's level 2.
  for (Player* device : {&guest, &mia}) {
    device->restart();
    EXPECT_EQ(device->profile().getUserName(), "Mia");
    EXPECT_EQ(device->profile().getLevel(), 4);
  }
}

TEST_F(SignInJourney, ANamelessAccountIsAskedForANameUntilItHasOne) {
  // The name is removed after the sign-up, as the form itself would not accept an empty one. Leo
  // is added to be the name that is already taken.
  world.server().editAccount(signUpMia().uid(), [](auto& account) { account.name.clear(); });
  world.server().addAccount("Leo");
  Player& player = guestAtLogin();
  submitLogin(player);
  player.waitFor("Choose Your Username");
  // Quitting does not get round the question: it is there again after the launch, where the name
  // is filled in.
  player.quit();
  player.launch();

  fill(player, "name", "leo");
  player.tap("okayup");
  player.waitFor(std::string(account::kNameTaken));
  // The blanks are the fault reported here, not the length, and the button turns grey.
  fill(player, "name", "much too long to be a name");
  EXPECT_TRUE(player.sees(std::string(account::kBadCharacters)) && player.sees("grey okayup"));
  fill(player, "name", "abcdefghijklmnopq");
  player.tap("okayup");
  expectSignedIn(player);
  // The field holds 16 characters, so the 17th letter, q, is dropped rather than refused.
  EXPECT_EQ(player.account().name, "abcdefghijklmnop");
}

TEST_F(SignInJourney, AGermanNameWithABlankIsRefusedAtOkay) {
  Player& player = addUpgrader(world, Json::object({{"askUsername", true}}), "de");
  // The blank inside this name raises no objection until the okay button is tapped, and the answer
  // is then the message for a taken name. Blanks around a name are trimmed, as " Jörg " shows
  // below.
  fill(player, "name", "Jörg Ü");
  player.tap("okayup");
  world.advance(1000);
  EXPECT_TRUE(player.sees(std::string(account::kNameTaken)));
  EXPECT_TRUE(player.sees("Choose Your Username"));
  fill(player, "name", " Jörg ");
  player.tap("okayup");
  expectSignedIn(player);
  EXPECT_EQ(player.account().name, "Jörg");
}

TEST_F(SignInJourney, AnUpgradedAccountKeepsOneOfItsNamesEvenIfItIsTaken) {
  world.server().addAccount("Leo");
  Player& player = addUpgrader(
      world, Json::object({{"nameConflict", true}, {"qbl1Name", "Old"}, {"qbl2Name", "Leo"}}));
  // Both ways back are tried before the choice: No withdraws a picked name, and BACK leaves the
  // entry of a new one. Each must return to the two names.
  player.tap("Old");
  player.tap("No");
  player.tap("Create new username");
  player.tap("BACK");
  player.tap("Leo");
  player.tap("Yes");
  world.advance(2000);
  expectSignedIn(player);
  // Another account is called Leo already, yet a name that the player had before may be kept.
  EXPECT_EQ(player.account().name, "Leo");
}

TEST_F(SignInJourney, AMergeAfterTheLoginOffersNoMissingName) {
  signUpMia();
  // The reply has no qbl1Name, so a single name may be offered and not an empty button beside it.
  answerLoginWith(Json::object({{"nameConflict", true}, {"qbl2Name", "Mia"}}));
  Player& player = guestAtLogin();
  submitLogin(player);
  player.waitFor("~ Quibbel 2 ~");
  EXPECT_EQ(player.findAll("pickusernameup").size(), 1U);
  player.tap("Create new username");
  fill(player, "name", "Mia2");
  player.tap("okayup");
  expectSignedIn(player);
}

TEST_F(SignInJourney, APictureInTheReplyIsTakenOver) {
  signUpMia();
  answerLoginWith(Json::object({{"fbUpdate", true}, {"picture", "http://127.0.0.1/me.png"}}));
  Player& player = guestAtLogin();
  submitLogin(player);
  player.waitFor("Play");
  // With fbUpdate set, the picture's address must pass from the login's reply into the profile.
  EXPECT_EQ(player.profile().getProfileURL(), "http://127.0.0.1/me.png");
}

}  // namespace
}  // namespace quibbel::test
