#include "screens/menu/account/login_cards.h"

#include "core/crypt.h"
#include "core/settings.h"
#include "data/db_dealer.h"
#include "screens/menu/account/sign_in.h"
#include "ui/guarded_wait.h"

namespace quibbel::account {
namespace {

constexpr double kWarningTime = 3000;
constexpr Color kLinkBrown = Color::hex(0x8A4B22);
// The cards' contents move up into the room at their top.
constexpr double kRecoveryRise = 150;
constexpr double kLinkSentRise = 130;

}  // namespace

LoginCard::LoginCard(Config& config, loginClass& login) : Card(config, login) {
  buttonPress("login_with_username_password");
  dismissKeyboardOnVeil();
  addLabel("Username", 190, 70);
  userName_ = addField({.name = "Username field", .y = 297, .isLast = false, .onChange = [this] {
                          hasUserName_ = true;
                        }});
  addLabel("Password", 432, 70);
  password_ = addField({.name = "Password field", .y = 539, .secure = true, .onChange = [this] {
                          hasPassword_ = true;
                        }});
  refusal_ = Warning(addRedText("Sorry! wrong username or password", 647, 50, 75));
  submit_ = addSubmitButton(778, bound(&LoginCard::submit));
  addForgotButton();
  addBackButton(AudioManager::ALL_BUTTON, bound(&LoginCard::goBack));
}

void LoginCard::addForgotButton() {
  const auto openRecovery = [this] {
    dismissKeyboard();
    login_.recoverPassword();
    login_.removeLoginWithUserNamePopup();
  };
  addButton({.art = "forgotpass",
             .label = "Forgot your password?",
             .at = at(935),
             .onRelease = bound(openRecovery),
             .fontSize = 57})
      .txt.setColor(kLinkBrown);
}

void LoginCard::submit() {
  dismissKeyboard();
  if (!hasUserName_ || !hasPassword_) return;
  buttonPress("submitBtn_login_with_password");
  const std::string name = userName_.text();
  database().loginUsingUsername(
      {.userName = name, .password = simpleHash(password_.text(), name, config_.settings.digest)},
      waitFor(*this, {.onReply = bound(&LoginCard::onReply), .indicator = over(submit_)}));
}

void LoginCard::onReply(const Json& reply) {
  if (reply["noUser"].isTrue() || reply["wrongPass"].isTrue()) refusal_.show(*this, kWarningTime);
  followSignIn(login_, SignIn::login, reply);
}

RecoveryCard::RecoveryCard(Config& config, loginClass& login) : Card(config, login) {
  dismissKeyboardOnVeil();
  rise_ = kRecoveryRise;
  addText("Please enter the e-mail address to recover your password.", at(545), 55, kColumn, 160);
  email_ = addField({.name = "recovery field", .y = 740, .onChange = [this] { hasEmail_ = true; }});
  unknown_ = Warning(addRedText("E-mail doesn't exist", 865, 50, 75));
  submit_ = addSubmitButton(1050, bound(&RecoveryCard::submit));
  addCloseButton(bound(&RecoveryCard::goBack));
}

void RecoveryCard::submit() {
  if (!hasEmail_) return;
  dismissKeyboard();
  database().forGotPass(
      "email=" + email_.text(),
      waitFor(*this, {.onReply = bound(&RecoveryCard::onReply), .indicator = over(submit_)}));
}

void RecoveryCard::onReply(const Json& reply) {
  const std::string msg = reply["msg"].asString();
  if (msg == "UN") unknown_.show(*this, kWarningTime);
  if (msg != "MS") return;
  login_.removeRecoverPasswordPopup();
  login_.recoverLinkSentPopUP();
}

LinkSentCard::LinkSentCard(Config& config, loginClass& login) : Card(config, login) {
  rise_ = kLinkSentRise;
  addText("An recovery link has been sent to your e-mail. Click on link to reset your password",
          at(680), 60, card_.width() * 0.8, 380);
  addButton({.art = "okay",
             .label = "OKAY",
             .at = at(1050),
             .onRelease = bound(&LinkSentCard::dismiss),
             .fontSize = 72});
  addCloseButton(login_.bound(&loginClass::removeRecoverLinkPopup));
}

}  // namespace quibbel::account
