/*
 * Turns a server's reply to a sign-up or login into a changed account and a fresh main menu.
 * followSignIn tests the reply's fields and runs a step for each outcome it finds; most of these
 * pass through switchAccount, which stores the new id and key once the connection has moved and
 * then runs the continuation. The last stage is a screen that loads the account's details, clears
 * the earlier account's chat and pop-ups, and opens the main menu. When the device is ahead of the
 * account, the player is asked first and the switch waits.
 */
#include "screens/menu/account/sign_in.h"

#include "core/firebase.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "net/networker.h"
#include "screens/menu/account/login_class.h"
#include "screens/menu/account/rules.h"
#include "screens/popups/popupui_class.h"
#include "screens/scenes.h"
#include "screens/social/public_chat/global_chat_class.h"
#include "screens/social/voice/webrtc.h"
#include "ui/guarded_wait.h"

namespace quibbel::account {
namespace {

constexpr const char* kOwnPictureAvatar = "a26";
constexpr const char* kMethod = "logged with username";

/// The last step of a sign-in. It is open for as long as the screens still show the earlier
/// account.
class Arrival : public Screen {
 public:
  using Screen::Screen;

  // The wait shows no message of its own because offerRetry() shows one, and that message leads
  // back here. The screen stays open between attempts, which is how resumeSignIn() recognises an
  // unfinished sign-in.
  void fetch() {
    database().fetchDetails(waitFor(*this, {.onReply = bound(&Arrival::enterMainMenu),
                                            .onFailure = bound(&Arrival::offerRetry),
                                            .showsMessage = false}));
  }

 private:
  void offerRetry() {
    showMessage(config_, "The server is not answering. Please try again.", bound(&Arrival::fetch));
  }

  // The chat and the login pop-ups of the earlier account go before the main menu opens. The login
  // object and the voice part may both be absent, hence the two tests.
  void enterMainMenu() {
    close();
    globalChatClass::destroyCurrent(config_);
    if (const auto login = loginClass::getInstance(config_)) login->removeAll();
    gotoMainMenu(config_);
    if (config_.class_.WEBRTC) config_.class_.WEBRTC->initAfterLogin();
  }
};

void closeCard(loginClass& login, SignIn kind) {
  kind == SignIn::signUp ? login.removeSignUpForChinese() : login.removeLoginWithUserNamePopup();
}

/// What each outcome of a reply leads to.
class Outcomes {
 public:
  // An Outcomes lives only as long as the followSignIn() call, while the answer to a switch may
  // come later. The continuations therefore copy the id, names and kind they need and never
  // capture this.
  Outcomes(loginClass& login, SignIn kind, Json reply)
      : login_(login), config_(login.config()), kind_(kind), reply_(std::move(reply)) {}

  void askForName() const {
    enter(login_.bound([&login = login_, &config = config_, uid = uid()] {
      // With the guest's name still stored, the next start would not ask again.
      config.class_.PROFILE_MANAGER->setUserName({});
      config.class_.DATABASE_HANDLER->fetchDetails();
      login.chooseUserName({.uid = uid});
    }));
  }

  // The account is entered first and the names are settled afterwards, so the merge pop-up works
  // with the new id and key already stored.
  void mergeNames() const {
    const userNameConflictParams names{.uid = uid(),
                                       .qbl1Name = reply_["qbl1Name"].asString(),
                                       .qbl2Name = reply_["qbl2Name"].asString()};
    enter(login_.bound([&login = login_, &config = config_, names, kind = kind_] {
      config.class_.DATABASE_HANDLER->fetchDetails();
      config.class_.FIREBASE_ANALYTICS->buttonPress("login_username_confilt", kMethod);
      login.userNameConflict(names);
      closeCard(login, kind);
    }));
  }

  void enterAtOnce() const {
    enter([&config = config_, kind = kind_] {
      fetchDetailsandGotoMainMenu(config);
      config.dismissKeyboard();
      if (kind == SignIn::signUp) {
        config.class_.FIREBASE_ANALYTICS->buttonPress("actn_login", kMethod);
      }
    });
  }

  // This outcome switches no account. The pop-ups close whether or not the reply brings a picture.
  void takePicture() const {
    if (reply_["picture"]) {
      config_.class_.PROFILE_MANAGER->setProfileURL(reply_["picture"].asString());
      config_.class_.DATABASE_HANDLER->changeCurrentavatar(kOwnPictureAvatar);
    }
    login_.removeAll();
  }

  void compareLevels() const {
    const previousLevelParams levels{.uid = uid(),
                                     .sK = reply_["sK"].asString(),
                                     .previousLevel = reply_["level"].asInt(),
                                     .currentLevel = config_.class_.PROFILE_MANAGER->getLevel()};
    // Equal levels need no question: 20 on the device against 20 in the account enters at once,
    // while 21 against 20 lets the player choose.
    if (levels.currentLevel <= levels.previousLevel) {
      return enter([&config = config_] { fetchDetailsandGotoMainMenu(config); });
    }
    // This path does not go through enter(), so it reports the success itself. The id and key wait
    // in levels until the player has decided.
    reportSuccess();
    closeCard(login_, kind_);
    if (login_.isOpen()) login_.loadPreviousLevel(levels);
  }

 private:
  std::string uid() const { return reply_["uid"].asString(); }

  void reportSuccess() const {
    config_.class_.FIREBASE_ANALYTICS->buttonPress(
        "actn_login_sucess", kind_ == SignIn::signUp ? "signUp_chinese" : "logged_with_username");
  }

  // The event is sent before the switch is answered, so it counts accepted sign-ins and not
  // completed switches.
  void enter(Callback then) const {
    reportSuccess();
    switchAccount(config_, {.uid = uid(), .sK = reply_["sK"].asString(), .then = std::move(then)});
  }

  loginClass& login_;
  Config& config_;
  SignIn kind_;
  Json reply_;
};

}  // namespace

void switchAccount(Config& config, AccountSwitch to) {
  // Even a late answer is followed: the connection has moved, and the old key no longer fits it.
  const auto store = [&config, to](const Json&) {
    config.class_.PROFILE_MANAGER->setUserID(to.uid);
    config.class_.PROFILE_MANAGER->setsecretKey(to.sK);
    callIfSet(to.then);
  };
  // The wait belongs to the database handler and not to a pop-up, since callers may close their
  // card meanwhile. An unusable id or an empty key is sent through the same handler as an error
  // reply, so it takes the failure path without reaching the network.
  const auto onAnswer =
      waitFor(*config.class_.DATABASE_HANDLER,
              {.onFailure = to.onFailure, .store = store, .indicator = to.indicator});
  // Half an account would be stored in place of the player's own, and that would be lost.
  if (!isAccountId(to.uid) || to.sK.empty()) return onAnswer(Json::object({{"error", true}}));
  config.class_.NETWORKER->updateUID(to.uid, onAnswer);
}

void fetchDetailsandGotoMainMenu(Config& config) {
  // An earlier attempt is closed first, so that a repeated call starts over with a new screen.
  if (const auto earlier = config.ui.instance<Arrival>()) earlier->close();
  config.ui.open<Arrival>()->fetch();
}

void resumeSignIn(Config& config) {
  if (config.ui.instance<Arrival>()) fetchDetailsandGotoMainMenu(config);
}

void followSignIn(loginClass& login, SignIn kind, const Json& reply) {
  const Outcomes outcomes(login, kind, reply);
  // The tests are independent, not alternatives: a reply that carries several of these fields
  // triggers each matching step, in this order.
  if (reply["askUsername"].isTrue()) outcomes.askForName();
  if (reply["nameConflict"].isTrue()) outcomes.mergeNames();
  if (reply["isPresent"]) outcomes.enterAtOnce();
  if (reply["fbUpdate"]) outcomes.takePicture();
  if (reply["level"]) outcomes.compareLevels();
}

}  // namespace quibbel::account
