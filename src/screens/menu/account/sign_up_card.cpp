/*
 * Runs the sign-up form: three rows that each pair a field with a rule, a hint for what the rule
 * finds wrong and a message for what the server refuses. Typing updates a row's hint, and
 * submitting sends a request only when all rows are valid. The reply then shows or hides the
 * refusals and goes on to followSignIn, which enters the account if the server has agreed. The
 * player can also leave for the login, which empties the form.
 */
#include "screens/menu/account/sign_up_card.h"

#include <algorithm>

#include "core/crypt.h"
#include "core/settings.h"
#include "core/translations.h"
#include "data/db_dealer.h"
#include "screens/menu/account/rules.h"
#include "screens/menu/account/sign_in.h"
#include "ui/guarded_wait.h"

namespace quibbel::account {
namespace {

constexpr double kStretch = 1.2;
constexpr double kFirstLabelY = 185;
constexpr double kRowPitch = 320;
// Below a row's label.
constexpr double kFieldDrop = 98;
constexpr double kHintDrop = 158;
constexpr double kSubmitY = 1140;
constexpr double kLoginY = 1335;
constexpr double kWarningTime = 6000;

}  // namespace

// Each row gets its rule here, before addRow() fills in the rest, because isValid() and showHint()
// call it without testing for null.
SignUpCard::SignUpCard(Config& config, loginClass& login)
    : Card(config, login),
      email_{.rule = emailHint},
      userName_{.rule = userNameHint},
      password_{.rule = passwordHint} {
  buttonPress("chinese_signUp_popup");
  card_.setHeight(card_.height() * kStretch);
  dismissKeyboardOnVeil();
  addCloseButton(bound([this] {
    buttonPress("chinese_signUp_closeBtn");
    dismissKeyboard();
    login_.removeSignUpForChinese();
  }));
  addRow(email_, 0, "Email Id", "We are sorry,the email is taken.");
  addRow(userName_, 1, "Username", "username already exist");
  addRow(password_, 2, "Password", "");
  submit_ = addSubmitButton(kSubmitY, bound(&SignUpCard::submit));
  addLoginOffer();
}

void SignUpCard::addRow(Row& row, int index, const std::string& label,
                        const std::string& takenText) {
  // For the third row, index 2, the label sits at 185 + 2 * 320 = 825, the field at 923 and the
  // hint at 983.
  const double y = kFirstLabelY + index * kRowPitch;
  const bool isPassword = &row == &password_;
  // The label is measured because the refusal message shares its line and may use only the width
  // that is left.
  const double labelWidth = addLabel(label, y, 60).width();
  // The callbacks keep a reference to the row, which holds because the rows are members of the
  // card.
  row.field = addField({.name = label + " field",
                        .y = y + kFieldDrop,
                        .secure = isPassword,
                        .isLast = isPassword,
                        .onFocus = [&row] { row.taken.hide(); },
                        .onChange = [this, &row] { showHint(row); }});
  row.hint = Warning(newText(config_, group_,
                             {.at = at(y + kHintDrop, -kColumn / 2 + 10),
                              .fontSize = 35,
                              .color = kWarningRed,
                              .align = Align::left,
                              .anchor = {0, 0},
                              .maxWidth = kColumn - 20}));
  row.taken = Warning(newText(config_, group_,
                              {.text = takenText,
                               .at = at(y + 6, kColumn / 2 - 10),
                               .fontSize = 45,
                               .color = kWarningRed,
                               .anchor = {1, 0.5},
                               .maxWidth = kColumn - labelWidth - 50}));
}

void SignUpCard::addLoginOffer() {
  addLabel("Already registered?", kLoginY - 6, 65, 480);
  addButton({.art = "loginemail",
             .label = "LOGIN",
             .at = at(kLoginY, 272),
             .onRelease = bound(&SignUpCard::openLogin),
             .fontSize = 60});
}

// A valid value clears the text, so an old hint does not linger.
void SignUpCard::showHint(Row& row) {
  const std::string_view hint = row.rule(row.field.text());
  row.hint.setText(hint.empty() ? "" : config_.class_.TRANSLATIONS->find(hint));
  row.hint.show(*this, kWarningTime);
}

void SignUpCard::showAllHints() {
  // exchange returns the earlier value, so repeated presses do nothing until the timer has reset
  // the flag.
  if (std::exchange(showsAllHints_, true)) return;
  for (Row* row : rows()) showHint(*row);
  after(kWarningTime, [this] { showsAllHints_ = false; });
}

void SignUpCard::submit() {
  dismissKeyboard();
  if (!std::ranges::all_of(rows(), &Row::isValid)) return showAllHints();
  buttonPress("signUp_submitBtn");
  // The name is read once, so that the request and the password's hash are sure to use the same
  // one.
  const std::string name = userName_.field.text();
  database().signUpUsingUsername(
      {.username = name,
       .password = simpleHash(password_.field.text(), name, config_.settings.digest),
       .email = email_.field.text()},
      waitFor(*this, {.onReply = bound(&SignUpCard::onReply), .indicator = over(submit_)}));
}

void SignUpCard::onReply(const Json& reply) {
  // Comparing with false keeps a reply without this field from counting as a refusal. Should both
  // refusals arrive, the e-mail's is shown, since it is handled second.
  if (reply["valid"] == Json(false)) {
    email_.taken.hide();
    userName_.taken.show(*this, kWarningTime);
  }
  if (reply["userExists"].isTrue()) {
    email_.taken.show(*this, kWarningTime);
    userName_.taken.hide();
  }
  followSignIn(login_, SignIn::signUp, reply);
}

void SignUpCard::openLogin() {
  buttonPress("loginBtn_signUp_chinese");
  dismissKeyboard();
  login_.loginWithUsername();
  // The texts are emptied before the hints are hidden, so that a hint raised by the change itself
  // disappears too.
  for (Row* row : rows()) {
    row->field.setText({});
    row->hint.hide();
    row->taken.hide();
  }
}

}  // namespace quibbel::account
