#include "screens/menu/account/name_cards.h"

#include "data/profile_manager.h"
#include "engine/base/strings.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/menu/account/rules.h"
#include "screens/menu/account/sign_in.h"
#include "ui/guarded_wait.h"

namespace quibbel::account {
namespace {

constexpr double kOkayY = 900;
/// Without BACK beneath it, OKAY stands this much lower.
constexpr double kOkayDrop = 130;

// The merge's choices share the room below its explanation, each a heading over a button.
constexpr double kChoicesMiddle = 885;
constexpr double kChoicePitch = 275;
constexpr double kHeadingRise = 120;
constexpr double kShinePause = 1000;
constexpr double kShineTime = 2000;
constexpr double kNoPictureRise = 130;

}  // namespace

void NameCard::claim(const Claim& claim) {
  Json body = Json::object({{"username", claim.name},
                            {"uid", claim.uid},
                            {"platform", config_.isIOS() ? "ios" : "android"}});
  if (claim.allowDuplicates) body.set("allowDuplicates", true);

  const auto store = [&profile = profile(), name = claim.name](const Json& reply) {
    if (reply["valid"].isTrue()) profile.setUserName(name);
  };
  const auto onReply = [this, claim](const Json& reply) {
    if (reply["valid"] == Json(false)) callIfSet(claim.onTaken);
    if (!reply["valid"].isTrue()) return;
    dismissKeyboard();
    fetchDetailsandGotoMainMenu(config_);
    dismiss();
    callIfSet(claim.onGiven);
  };
  networker().request(
      routes::usernameAuth, std::move(body),
      waitFor(*this, {.onReply = bound(onReply), .store = store, .indicator = claim.indicator}));
}

ChooseNameCard::ChooseNameCard(Config& config, loginClass& login, chooseUserNameParams params)
    : NameCard(config, login), params_(std::move(params)) {
  buttonPress("choose_User_name_popup");
  lift_ = screenCentre().y - screenHeight() / 3.5;
  rise_ = kNoPictureRise;
  addText("Choose Your Username", at(435), 66, kColumn, 100);
  field_ = addField({.name = "name field", .y = 578, .onChange = [this] { checkName(); }});
  message_ = addRedText("", params_.fromNameConflict ? 728 : 785, 42, 130);
  addOkayButton();
  if (params_.fromNameConflict) {
    addBackButton(AudioManager::CLOSE_BTN, login_.bound(&loginClass::removeChooseUserNamePopup));
  }
}

void ChooseNameCard::addOkayButton() {
  const Point place = at(kOkayY + (params_.fromNameConflict ? 0 : kOkayDrop));
  okay_ = addButton(
      {.art = "okay", .label = "OKAY", .at = place, .onRelease = bound(&ChooseNameCard::send)});
  greyOkay_ = newGreyCover(
      config_,
      {.parent = group_, .sheet = atlas_, .defaultFrame = "okayup", .at = place, .txt = "Okay"});
}

void ChooseNameCard::checkName() {
  if (textLength(all_trim(field_.text())) > kLongestName) {
    field_.setText(sub(field_.text(), 1, kLongestName));
  }
  const std::string_view fault = chosenNameMessage(all_trim(field_.text()), globals().newLang);
  showMessage(fault);
  greyOkay_.setVisible(!fault.empty());
}

void ChooseNameCard::showMessage(std::string_view text) {
  message_.setText(text.empty() ? "" : translate(text));
}

void ChooseNameCard::send() {
  const std::string name = all_trim(field_.text());
  // German names are not checked for their characters while they are typed, so a blank is caught
  // here, and told as a name that cannot be had.
  if (name.empty() || name.find(' ') != std::string::npos) return showMessage(kNameTaken);
  buttonPress("choose_username_okBtn");
  showMessage({});
  claim({.uid = params_.uid, .name = name, .indicator = over(okay_), .onTaken = [this] {
           showMessage(kNameTaken);
         }});
}

MergeCard::MergeCard(Config& config, loginClass& login, userNameConflictParams params,
                     Callback callback)
    : Card(config, login, "popupbase2"),
      params_(std::move(params)),
      callback_(std::move(callback)) {
  buttonPress("userNameConflict_poup");
  newText(config_, group_,
          {.text = "We are bringing together Quibbel 1 and \n Quibbel 2. As your e-mail id is "
                   "associated \n with two usernames. Please click on the one you \n want to use "
                   "as a common username for both \n Quibbel 1 and Quibbel 2",
           .at = at(235),
           .fontSize = 48,
           .color = kInk,
           .maxWidth = card_.width() - 110,
           .maxHeight = 330});

  const bool hasFirst = !params_.qbl1Name.empty();
  const bool hasSecond = !params_.qbl2Name.empty();
  const double half = (hasFirst + hasSecond) * kChoicePitch / 2;
  const double last = kChoicesMiddle + half;
  if (hasFirst) {
    addName("~ Quibbel 1 ~", params_.qbl1Name, "picks_qbl1_username", kChoicesMiddle - half);
  }
  if (hasSecond) {
    addName("~ Quibbel 2 ~", params_.qbl2Name, "picks_qbl2_username", last - kChoicePitch);
  }
  if (hasFirst || hasSecond) addText("~ Or  ~", at(last - kHeadingRise), 48, 0).setColor(kGrape);
  addCreateButton(last);
  sweepShines();
  every(kShinePause + kShineTime, &MergeCard::sweepShines);
}

void MergeCard::addName(const std::string& heading, const std::string& name, const char* event,
                        double y) {
  addText(heading, at(y - kHeadingRise), 48, 0).setColor(kGrape);
  const auto label = std::make_shared<Text>();
  const auto onEvent = [this, label, name, event](const TouchEvent& touch) {
    const bool held = touch.began() || touch.moved();
    label->setColor(held ? kInk.withAlpha(0.5) : kWhite);
    if (touch.began()) playSound(AudioManager::ALL_BUTTON);
    if (!touch.ended()) return;
    buttonPress(event);
    login_.pickUsername({.uid = params_.uid, .name = name}, callback_);
  };
  const Button button = newButton(config_, {.parent = group_,
                                            .sheet = atlas_,
                                            .defaultFrame = "pickusernameup",
                                            .overFrame = "pickusernamedown",
                                            .at = at(y),
                                            .onEvent = bound(onEvent)});
  *label = newText(config_, button.face(),
                   {.text = name,
                    .at = {0, -8},
                    .fontSize = 60,
                    .maxWidth = button.frameSize().width - 60,
                    .dontTransalte = true});
  addShine(button);
}

void MergeCard::addCreateButton(double y) {
  const auto chooseNew = [this] {
    buttonPress("create_new_userName_OnConflict");
    login_.chooseUserName({.uid = params_.uid, .fromNameConflict = true});
  };
  addShine(addButton({.art = "createusername",
                      .label = "Create new username",
                      .at = at(y),
                      .onRelease = bound(chooseNew)}));
}

void MergeCard::addShine(const Button& button) {
  const Group masked = newGroup(group_, button.position());
  masked.setMask(fittedMask(config_, "images/mask/createusernamemask.jpg", button.frameSize()));
  shines_.push_back(atlas_.newImageRect(masked, "buttonshine"));
}

void MergeCard::sweepShines() {
  const double edge = atlas_.getWidthHeight("createusernameup").width / 2;
  for (const Image& shine : shines_) {
    const double start = -edge - shine.width() / 2;
    shine.setX(start);
    animate(shine,
            {.time = kShineTime, .delay = kShinePause, .x = -start, .onComplete = [shine, start] {
               shine.setX(start);
             }});
  }
}

PickNameCard::PickNameCard(Config& config, loginClass& login, const pickUsernameParams& params,
                           Callback callback)
    : NameCard(config, login) {
  rise_ = kNoPictureRise;
  addText(" Are you sure you want to pick this \n username ? ", at(550), 56, kColumn + 60, 170);
  newText(config_, group_,
          {.text = params.name,
           .at = at(785),
           .fontSize = 90,
           .color = kGrape,
           .maxWidth = kColumn,
           .dontTransalte = true});
  const Claim wish{.uid = params.uid,
                   .name = params.name,
                   .allowDuplicates = true,
                   .onGiven = std::move(callback)};
  addButton({.art = "no",
             .label = "No",
             .at = at(1050, -210),
             .onRelease = login_.bound(&loginClass::removePickNameGroup),
             .sound = {}});
  const Callback pick = bound([this, wish] { claim(wish); });
  addButton({.art = "yes", .label = "Yes", .at = at(1050, 210), .onRelease = pick});
}

}  // namespace quibbel::account
