/*
 * Builds the two pop-ups that settle which progress survives when this device and an account
 * disagree. The first offers a choice: loading the old progress only passes the same parameters to
 * loginPopOne, while replacing it first updates the server and then switches to the account. The
 * second guards its switch behind a typed word. Both go through switchAccount, and both continue
 * with the step that loads the stored account and enters the main menu.
 */
#include "screens/menu/account/progress_cards.h"

#include <fmt/format.h>

#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "engine/base/strings.h"
#include "screens/menu/account/rules.h"
#include "screens/menu/account/sign_in.h"
#include "ui/guarded_wait.h"

namespace quibbel::account {
namespace {

// Both cards put their two answers on this row, one at -kAnswerX and the other at +kAnswerX.
constexpr double kAnswersY = 1050;
constexpr double kAnswerX = 215;

// The step captures the configuration and not a card, so it can still run after the card that
// began it has closed.
Callback finishingStep(Config& config) {
  return [&config] { fetchDetailsandGotoMainMenu(config); };
}

}  // namespace

// The guest id is read now, while the profile still holds this device's account. A later
// switchAccount overwrites it there, and replaceOld() needs the earlier one.
ProgressCard::ProgressCard(Config& config, loginClass& login, previousLevelParams params)
    : Card(config, login), params_(std::move(params)), guid_(profile().getUserID()) {
  rise_ = 130;
  // question() has already translated its pieces, so the finished sentence must not be looked up
  // again.
  newText(config_, group_,
          {.text = question(),
           .at = at(545),
           .fontSize = 54,
           .color = kInk,
           .width = kColumn,
           .maxHeight = 280,
           .dontTransalte = true});
  addRedText(" Warning: Replace with current progress will delete your old progress", 805, 44, 130);
  addChoice("loadnew", "Load old progress", -kAnswerX, bound(&ProgressCard::loadOld));
  addChoice("loadold", "Replace with current progress", kAnswerX, bound(&ProgressCard::replaceOld));
}

// The numbered placeholders let "lvl" appear twice and the text start with the second argument.
// With untranslated pieces and levels 12 and 20 it begins: You have progressed upto "lvl 12", and
// later shows ("lvl 20").
std::string ProgressCard::question() const {
  return fmt::format(
      R"({1} "{0} {2}" {3} ("{0} {4}") {5})", translate("lvl"),
      translate("You have progressed upto"), params_.previousLevel,
      translate("in your previous login. Do you want to replace it with current progress"),
      params_.currentLevel, translate("afterLvltext2"));
}

// The art name is a stem: "loadnew" gives the frames "loadnewup" and "loadnewdown".
void ProgressCard::addChoice(const std::string& art, const std::string& label, double x,
                             Callback onRelease) {
  newButton(config_, {.parent = group_,
                      .sheet = atlas_,
                      .defaultFrame = art + "up",
                      .overFrame = art + "down",
                      .at = at(kAnswersY, x),
                      .txt = label,
                      .txtFontSize = 46,
                      .txtWidth = 340,
                      .onPress = clickSound(),
                      .onRelease = std::move(onRelease)});
}

// Nothing is switched or deleted at this point; the id, the key and both levels travel on in
// params_.
void ProgressCard::loadOld() {
  buttonPress("login_loadOldprogress");
  login_.loginPopOne(params_);
}

// Neither card can be closed, so a failure closes them: the login may have to be done again.
void ProgressCard::replaceOld() {
  buttonPress("login_loadNewprogress");
  // Runs only after the server has replied to the progress update, so the switch never precedes
  // it.
  const auto enterAccount = [this] {
    // The account has taken over this device's key together with its progress.
    switchAccount(
        config_,
        {.uid = params_.uid, .sK = profile().getsecretKey(), .then = finishingStep(config_)});
    // The card does not wait for the switch, whose answer is tied to the database handler and not
    // to this card.
    dismiss();
  };
  database().updateCurrentProgress(
      {.uid = params_.uid, .guid = guid_},
      waitFor(*this, {.onReply = bound(enterAccount), .onFailure = bound(&ProgressCard::dismiss)}));
}

TypedConfirmationCard::TypedConfirmationCard(Config& config, loginClass& login,
                                             previousLevelParams params)
    : Card(config, login), params_(std::move(params)) {
  addText("Are you absolutely sure you want to delete \n your progress upto", at(235), 56,
          kColumn + 60, 220)
      .setColor(kBlack);
  addLevels(445);
  field_ = addField(
      {.name = "confirm field", .y = 638, .fontSize = 50, .font = textures().getFontFileName()});
  addText("Please type ‘CONFIRM’ and press ok button to complete action", at(822), 44, kColumn,
          140);
  // Kept as a member because confirm() places its waiting indicator over this button.
  okay_ = addButton({.art = "okay",
                     .label = "OKAY",
                     .at = at(kAnswersY, -kAnswerX),
                     .onRelease = bound(&TypedConfirmationCard::confirm)});
  const auto cancel = [this] {
    buttonPress("login_cancelBtn");
    login_.removePopOne();
  };
  addButton({.art = "cancel",
             .label = "CANCEL",
             .at = at(kAnswersY, kAnswerX),
             .onRelease = bound(cancel),
             .sound = AudioManager::CLOSE_BTN});
}

void TypedConfirmationCard::addLevels(double y) {
  newText(config_, group_,
          {.text = levelsText(globals().newLang, params_.currentLevel, params_.previousLevel),
           .at = at(y),
           .fontSize = 60,
           .color = kWarningRed,
           .maxWidth = kColumn,
           .dontTransalte = true});
}

void TypedConfirmationCard::confirm() {
  // Case does not matter, so "Confirm" passes as well as "CONFIRM". Any other text leaves the card
  // open and changes nothing.
  if (lowerCase(field_.text()) != "confirm") return;
  dismissKeyboard();
  // One callback serves both outcomes: after a success it follows the finishing step, and after a
  // failure it is all that runs.
  const Callback closeAll = bound(&TypedConfirmationCard::dismiss);
  switchAccount(config_, {.uid = params_.uid,
                          .sK = params_.sK,
                          .then =
                              [finish = finishingStep(config_), closeAll] {
                                finish();
                                closeAll();
                              },
                          .onFailure = closeAll,
                          .indicator = over(okay_)});
}

}  // namespace quibbel::account
