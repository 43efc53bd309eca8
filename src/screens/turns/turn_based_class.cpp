/*
 * Runs the versus screen from the search for an opponent to the handover to the next scene.
 * createFindOrStart rebuilds the content for each new state, first the search and then the match,
 * and then either starts the turn after a pause or waits for Continue. requestTurn asks the server
 * what comes next, and handOver opens the matching scene before this screen is destroyed. The same
 * screen also hosts a turn's result. What belongs to one state lives in `content_`, so removing
 * that group clears it.
 */
#include "screens/turns/turn_based_class.h"

#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/backdrop.h"
#include "screens/game/swap_word_class.h"
#include "screens/menu/entry.h"
#include "screens/turns/duellist.h"
#include "screens/turns/turn_result.h"
#include "screens/turns/turn_rules.h"
#include "ui/guarded_wait.h"

namespace quibbel {
namespace {

// As shares of the screen.
constexpr Point kCloseButton{0.9, 0.2};
constexpr double kTitleY = 0.27;
constexpr double kPlayersY = 0.54;
constexpr double kContinueY = 0.84;

constexpr double kStartDelay = 2000;
constexpr double kSpinTime = 700;
constexpr double kWayOutDelay = 5000;

}  // namespace

std::shared_ptr<turnBasedClass> turnBasedClass::new_(Config& config, const Group& group) {
  // There is one versus screen at a time; if it is open already, `group` is not used.
  const auto open = getinstance(config);
  return open ? open : config.ui.open<turnBasedClass>(group);
}

std::shared_ptr<turnBasedClass> turnBasedClass::getinstance(Config& config) {
  return config.ui.instance<turnBasedClass>();
}

turnBasedClass::turnBasedClass(Config& config, const Group& group)
    : Screen(config, group), atlas_(textures().getTexture("turnbasedRewards")) {
  spinnerClass::removeAllInstance(config);
  if (const auto panel = entry::getInstance(config)) panel->bar().adBarGroup.toFront();
  backGroundImg_ = newBackdrop(config, group_);
}

void turnBasedClass::createFindOrStart(const receivedParams& params) {
  received_ = params;
  // A start left over from an earlier call would otherwise request a turn on top of the new state.
  start_.cancel();
  content_.remove();
  content_ = newGroup(group_);
  // A search can be abandoned, and a turn that has started cannot.
  params.find ? addCloseButton() : addTitle();
  createPlayersProfile();
  // Checked before `startGame`, because a game that asks to continue has both flags set and must
  // wait for the button.
  if (params.askToContinue) {
    addContinue();
  } else if (params.startGame) {
    start_ = after(kStartDelay, &turnBasedClass::requestTurn);
  }
}

void turnBasedClass::turnEndResult(const turnEndParams& params) {
  content_.remove();
  backGroundImg_.setGreyscale(!params.guessed);
  // The result's group takes the place of `content_`, so a close button added later lands on the
  // result, and the next createFindOrStart removes both.
  content_ = config_.ui.open<turns::TurnResult>(*this, params)->group();
}

void turnBasedClass::offerWayOut() {
  after(kWayOutDelay, [this] {
    // From here on leaving also reloads the list of games; leaving an abandoned search does not.
    refetchOnClose_ = true;
    addCloseButton();
  });
}

void turnBasedClass::addTitle() {
  // The dots are joined to a translated text, which must therefore not be translated again.
  newText(config_, content_,
          {.text = received_.startGame ? translate("Starting Game") + "..."
                                       : translate("Finding Player"),
           .at = {screenCentre().x, screenHeight() * kTitleY},
           .fontSize = 96,
           .maxWidth = screenWidth() * 0.85,
           .outline = kInk,
           .dontTransalte = true});
}

void turnBasedClass::createPlayersProfile() {
  const double y = screenHeight() * kPlayersY;
  const PlayerDetails& opponent = received_.params.player2Details;
  turns::addVersus(config_, content_, {screenCentre().x, y});
  turns::newDuellist(config_, content_, received_.params.player1Details,
                     {.at = {screenWidth() * 0.25, y}, .beforeTurn = true});
  const turns::Duellist right =
      turns::newDuellist(config_, content_, opponent,
                         {.side = turns::Side::right,
                          .at = {opponent.x.value_or(screenWidth() * 0.75), y},
                          .beforeTurn = true});
  // The right-hand frame is empty during a search and holds the spinning icon; once there is an
  // opponent it gets the turn's number and perhaps the waiting time.
  received_.find ? addLoadingIcon(right.panel) : addGameFacts(right.panel, right.size);
}

void turnBasedClass::addLoadingIcon(const Group& slot) {
  animate(atlas_.newImageRect(slot, "lodingicon"),
          {.time = kSpinTime, .rotation = 360, .iterations = 0});
}

void turnBasedClass::addGameFacts(const Group& slot, Size size) {
  const PlayerDetails& opponent = received_.params.player2Details;
  // Near the upper left corner, counted from the middle of the frame: a frame of 400 by 500 gives
  // (-180, -215).
  const Point corner{-size.width * 0.45, -size.height * 0.43};
  turns::newTurnBadge(config_, slot, corner, opponent.turnsCount).group.setScale(0.6);

  // A match that has just been found has neither flag set, so the waiting time appears just for
  // stored games, and only if their time is known.
  if (!opponent.time || !(received_.freshGame || received_.askToContinue)) return;
  const auto age = turns::Age::between(*opponent.time, runtime_.epochSeconds());
  newText(
      config_, slot,
      {.text = translate("Has been waiting for") +
               turns::waitingTime(age, [this](std::string_view text) { return translate(text); }),
       .at = {0, size.height / 2 + 60},
       .fontSize = 44,
       .color = kSun,
       .width = 440,
       .anchor = {0.5, 0},
       .dontTransalte = true});
}

void turnBasedClass::addContinue() {
  newButton(config_, {.parent = content_,
                      .sheet = atlas_,
                      .defaultFrame = "continueorangecontinueup",
                      .overFrame = "continueorangedown",
                      .at = {screenCentre().x, screenHeight() * kContinueY},
                      .txt = "Continue",
                      .txtFontSize = 68,
                      .txtColor = kInk,
                      .onPress = clickSound(),
                      .onRelease = bound([this] {
                        buttonPress("contiueBtnPressed");
                        requestTurn();
                      })});
}

void turnBasedClass::addCloseButton() {
  // Both a failed request and offerWayOut may add the button, so the earlier one is removed to
  // keep a single button.
  closeButton_.remove();
  closeButton_ =
      newButton(config_, {.parent = content_,
                          .sheet = atlas_,
                          .defaultFrame = "closeup",
                          .overFrame = "closesdown",
                          .at = {screenWidth() * kCloseButton.x, screenHeight() * kCloseButton.y},
                          .onPress = clickSound(),
                          .onRelease = bound(&turnBasedClass::leave)});
}

void turnBasedClass::leave() {
  destroy();
  if (refetchOnClose_) database().fetchDetails({}, {.reCreateScrollView = true});
}

void turnBasedClass::requestTurn() {
  // A failure brings up no message here; it adds the close button instead, as a started turn has
  // none and the player would be stuck.
  networker().request(routes::jumpToTurnBasedGame,
                      Json::object({{"uid", profile().getUserID()},
                                    {"game_id", received_.game_id},
                                    {"appName", globals().AppName},
                                    {"drawingDid", profile().getTurnBasedDrawingCount()}}),
                      waitFor(*this, {.onReply = bound(&turnBasedClass::turnBsedGameListner),
                                      .onFailure = bound(&turnBasedClass::addCloseButton),
                                      .handlesErrors = true,
                                      .showsIndicator = false,
                                      .showsMessage = false}));
}

void turnBasedClass::turnBsedGameListner(const Json& reply) {
  // Has to come before destroy, as it still reads this screen's group and parameters.
  handOver(reply);
  destroy();
}

void turnBasedClass::handOver(const Json& reply) {
  // The next scene goes beside this screen, not inside it, or it would be removed along with
  // `group_`.
  const Group parent = group_.parent();
  receivedParams turn = received_;
  // The first mark found decides: draw, then guess, then myDrawingGuessed. A reply with none of
  // them opens no scene.
  if (reply["draw"]) {
    swapWordClass::new_(config_, parent)
        ->createTurnBased({.dw = reply["fw"].asString(),
                           .fw = reply["sw"].asString(),
                           .sw = reply["tw"].asString(),
                           .turnDetails = turn});
    return;
  }
  if (reply["guess"]) {
    turn.i_am_guesser = true;
  } else if (reply["myDrawingGuessed"]) {
    turn.my_drawing_guessed = true;
    // The same field serves as the mark tested above and as the text handed on.
    turn.myDrawingGuessed = reply["myDrawingGuessed"].asString();
    turn.coinsReward = reply["rewardCoin"].asInt();
  } else {
    return;
  }
  // Shared by the two guessing cases; the drawing case has returned before this.
  turn.link = reply["link"].asString();
  swapWordClass::new_(config_, parent)->changeScene(turn, reply["gw"].asString());
}

}  // namespace quibbel
