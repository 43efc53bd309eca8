#include "screens/menu/account/login_class.h"

#include "screens/menu/account/login_cards.h"
#include "screens/menu/account/name_cards.h"
#include "screens/menu/account/progress_cards.h"
#include "screens/menu/account/sign_up_card.h"

namespace quibbel {
namespace {

template <class Card>
void closeLive(Config& config) {
  if (const auto card = config.ui.instance<Card>()) card->close();
}

}  // namespace

std::shared_ptr<loginClass> loginClass::create(Config& config, const Group& group) {
  const auto earlier = getInstance(config);
  if (earlier && earlier->group().numChildren() == 0) earlier->close();
  return group ? config.ui.open<loginClass>(group) : config.ui.open<loginClass>();
}

std::shared_ptr<loginClass> loginClass::getInstance(Config& config) {
  return config.ui.instance<loginClass>();
}

void loginClass::removeAll() {
  config_.ui.forget<loginClass>();
  close();
}

// Every display language signs up by e-mail: it is the one way to an account that the game has.
void loginClass::loginPoPUp() { loginPoPUpForChinese(); }

void loginClass::loginPoPUpForChinese() { config_.ui.open<account::SignUpCard>(*this); }

void loginClass::loginWithUsername() { config_.ui.open<account::LoginCard>(*this); }

void loginClass::recoverPassword() { config_.ui.open<account::RecoveryCard>(*this); }

void loginClass::recoverLinkSentPopUP() { config_.ui.open<account::LinkSentCard>(*this); }

void loginClass::chooseUserName(const chooseUserNameParams& params) {
  config_.ui.open<account::ChooseNameCard>(*this, params);
}

void loginClass::userNameConflict(const userNameConflictParams& params, Callback callback) {
  config_.ui.open<account::MergeCard>(*this, params, std::move(callback));
}

void loginClass::pickUsername(const pickUsernameParams& params, Callback callback) {
  config_.ui.open<account::PickNameCard>(*this, params, std::move(callback));
}

void loginClass::loadPreviousLevel(const previousLevelParams& params) {
  config_.ui.open<account::ProgressCard>(*this, params);
}

void loginClass::loginPopOne(const previousLevelParams& params) {
  config_.ui.open<account::TypedConfirmationCard>(*this, params);
}

void loginClass::removeSignUpForChinese() { closeLive<account::SignUpCard>(config_); }

void loginClass::removeLoginWithUserNamePopup() { closeLive<account::LoginCard>(config_); }

void loginClass::removeRecoverPasswordPopup() { closeLive<account::RecoveryCard>(config_); }

void loginClass::removeRecoverLinkPopup() { closeLive<account::LinkSentCard>(config_); }

void loginClass::removeChooseUserNamePopup() { closeLive<account::ChooseNameCard>(config_); }

void loginClass::removePickNameGroup() { closeLive<account::PickNameCard>(config_); }

void loginClass::removeLoadPreviousLevel() { closeLive<account::ProgressCard>(config_); }

void loginClass::removePopOne() { closeLive<account::TypedConfirmationCard>(config_); }

}  // namespace quibbel
