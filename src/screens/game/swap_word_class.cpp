/*
 * Shows a drawer the words on offer and sends the one taken to the server. The screen starts
 * empty: create fills it for a real-time turn with a free word, three paid ones and a countdown,
 * while createTurnBased gives the board to TurnChoice, and changeScene leads on to the game. Both
 * builders go through addBoard, which makes board_ and sets canPress_. A press ends in choose; the
 * reply disables the buttons in choices_, and a countdown below 1 clears canPress_.
 */
#include "screens/game/swap_word_class.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "data/profile_manager.h"
#include "data/replies.h"
#include "engine/scene/stage.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/backdrop.h"
#include "screens/game/game_class.h"
#include "screens/game/payments.h"
#include "screens/game/wording.h"
#include "screens/game_scene_params.h"
#include "screens/social/party/party_class.h"
#include "screens/turns/turn_choice.h"
#include "ui/factories.h"
#include "ui/guarded_wait.h"
#include "ui/palette.h"
#include "ui/spine_custom.h"

namespace quibbel {
namespace {

// From the centre of the board.
constexpr Point kBoardOffset{0, 60};
constexpr Point kPowerUpsAt{330, -750};
constexpr double kTitleY = -600;
constexpr double kFirstWordY = -385;
// The free word stands at -385 and a paid one its id times 200 lower, at -185, 15 and 215, which
// leaves the warning at 355 clear below them.
constexpr double kWordStep = 200;
constexpr double kWarningY = 355;
constexpr double kCountdownY = 480;

// From the centre of a word's button.
constexpr Point kWordAt{-340, -8};
constexpr double kWordWidth = 500;
constexpr Point kPriceAt{315, -8};

constexpr int kLastSeconds = 5;

}  // namespace

struct swapWordClass::PaidWord {
  /// From 1 to 3.
  int id;
  std::string word;
  int price;
};

std::shared_ptr<swapWordClass> swapWordClass::new_(Config& config, const Group& parent) {
  return config.ui.open<swapWordClass>(parent);
}

std::shared_ptr<swapWordClass> swapWordClass::getInstance(Config& config) {
  return config.ui.instance<swapWordClass>();
}

swapWordClass::swapWordClass(Config& config, const Group& parent)
    : Screen(config, parent), atlas_(textures().getTexture("swapWord")) {
  buttonPress("action_swapWord");
}

void swapWordClass::create(const Json& push) {
  // Comes first, because the title, the words and the countdown hang from the board_ made here.
  addBoard("choosewordframe");
  atlas_.newImageRect(board_, "choosewordtitle", {.at = {0, kTitleY}});
  newText(config_, board_,
          {.text = "Choose Word!", .at = {0, kTitleY - 10}, .fontSize = 76, .maxWidth = 660});
  addFreeWord(push["dw"].asString());

  // The id serves as the row on the board, as the cID in the request and as the suffix of the name
  // given to buttonPress.
  const PaidWord offers[] = {{1, push["fw"].asString(), push["fp"].asInt(1)},
                             {2, push["sw"].asString(), push["sp"].asInt(1)},
                             {3, push["tw"].asString(), push["tp"].asInt(1)}};
  // One test covers the three offers: with prices 1, 2 and 3 and 2 power-ups the dearest is out of
  // reach, so all three are greyed. A push without fp skips the test.
  const int dearest = std::ranges::max(offers, {}, &PaidWord::price).price;
  const bool affordable = !push["fp"] || profile().getPowerUps() >= dearest;
  for (const PaidWord& offer : offers) addPaidWord(offer, affordable);
  if (!affordable) {
    newText(config_, board_,
            {.text = game::kOutOfPowerUps,
             .at = {0, kWarningY},
             .fontSize = 44,
             .color = kSun,
             .maxWidth = 860});
  }
  addCountdown();
  // The ad bar belongs to the game and not to this screen, so it has to be lifted over the new
  // backdrop, if a game is open.
  if (const auto game = gameClass::getInstance(config_)) game->adBarGroup().toFront();
}

// Makes no countdown, so startsInTime_ stays unset here and timerFunction belongs to a choice
// built by create.
void swapWordClass::createTurnBased(const turnChoiceParams& params) {
  addBoard("choosewordframe2");
  config_.ui.open<turns::TurnChoice>(*this, board_, params);
}

void swapWordClass::changeScene(const receivedParams& allDetails, const std::string& drawWord) {
  // The backdrop hangs from the stage's root and not from group_, so that it outlives removeAll
  // below and passes to the game scene.
  const gameSceneParams params{.backGround = newBackdrop(config_, stage().root()),
                               .spinnerObj = spinnerClass::new_(config_, {.scale = 1.2}),
                               .isInParty = partyClass::isInParty(config_),
                               .isItTurnBasedMode = true,
                               .allDetails = allDetails,
                               .drawWord = drawWord};
  removeAll();
  gotoGameScene(config_, params);
}

void swapWordClass::addBoard(std::string_view frame) {
  canPress_ = true;
  // Added before the board, so that it lies beneath.
  newBackdrop(config_, group_);
  board_ = newGroup(group_, screenCentre() + kBoardOffset);
  atlas_.newImageRect(board_, frame);
  atlas_.newImageRect(board_, "heartsbase", {.at = kPowerUpsAt});
  powerUpsCountTxt_ =
      newText(config_, board_, {.at = kPowerUpsAt + Point{34, 0}, .fontSize = 48, .maxWidth = 150});
  refreshPowerUpValue();
}

void swapWordClass::addFreeWord(const std::string& word) {
  const Button button = choices_.emplace_back(
      newButton(config_, {.parent = board_,
                          .sheet = atlas_,
                          .defaultFrame = "frewordup",
                          .overFrame = "freworddown",
                          .at = {0, kFirstWordY},
                          .txt = "Free",
                          .txtX = 272,
                          .onPress = clickSound(),
                          .onRelease = bound([this, word] {
                            buttonPress("swapWord_freeword");
                            // A cID of 0 stands for the free word; paid ones send 1 to 3, or
                            // "free".
                            choose(Json::object({{"dw", word}, {"p", true}, {"cID", 0}}));
                          })}));
  addWord(button.face(), word);
}

void swapWordClass::addPaidWord(const PaidWord& offer, bool affordable) {
  // Fixed when the button is built: with a free swap in hand the cID is "free" instead of the id,
  // and dw alone tells which word is meant.
  const Json request = Json::object(
      {{"dw", offer.word}, {"p", true}, {"cID", hasFreeSwaps() ? Json("free") : Json(offer.id)}});
  const ButtonParams params{.parent = board_,
                            .sheet = atlas_,
                            .defaultFrame = "paidwordup",
                            .overFrame = "paidworddown",
                            .at = {0, kFirstWordY + offer.id * kWordStep},
                            .onPress = clickSound(AudioManager::INGAME_WORDSWAP),
                            .onRelease = bound([this, request, id = offer.id] {
                              buttonPress("swapWord_purchaseWord" + std::to_string(id));
                              choose(request);
                            })};
  // A grey cover stays out of choices_, so the lock after a reply passes it by. Either way the
  // result is a face to put the word and the price on.
  const Group face = affordable ? choices_.emplace_back(newButton(config_, params)).face()
                                : newGreyCover(config_, params);
  addWord(face, offer.word);
  addPrice(face, offer.price);
}

// Shows what displayWord makes of the word, while the request keeps the server's own text.
void swapWordClass::addWord(const Group& face, const std::string& word) {
  newText(config_, face,
          {.text = game::displayWord(config_, word),
           .at = kWordAt,
           .fontSize = 72,
           .anchor = kAnchorLeft,
           .maxWidth = kWordWidth,
           .dontTransalte = true});
}

void swapWordClass::addPrice(const Group& face, int price) {
  if (!hasFreeSwaps()) {
    createText(config_, face, std::to_string(price), kPriceAt, 64);
    return;
  }
  // With a free swap the price stays readable but struck out: "Free" goes 34 above the usual place
  // and the price 28 below it, with the line added last so that it lies on top.
  const Point lowered = kPriceAt + Point{10, 28};
  newText(config_, face,
          {.text = "Free", .at = kPriceAt + Point{10, -34}, .fontSize = 42, .maxWidth = 110});
  createText(config_, face, std::to_string(price), lowered, 52);
  atlas_.newImageRect(face, "pricecutline", {.at = lowered});
}

void swapWordClass::addCountdown() {
  // The label is anchored at its right end, 95 left of the clock, so a longer translation grows
  // away from it.
  const Point clock{150, kCountdownY};
  newText(config_, board_,
          {.text = "Starts in :",
           .at = clock - Point{95, 0},
           .fontSize = 56,
           .anchor = kAnchorRight,
           .maxWidth = 480});
  atlas_.newImageRect(board_, "gametimer", {.at = clock});
  startsInTime_ =
      newText(config_, board_, {.text = "20", .at = clock, .fontSize = 52, .maxWidth = 96});
}

bool swapWordClass::hasFreeSwaps() const {
  return profile().getRewards()["swapWordCount"].asInt() > 0;
}

void swapWordClass::choose(Json request) {
  // The countdown may have run out while the buttons are still enabled.
  if (!canPress_) return;
  // Captures the config and not this screen, so it touches no member; what needs the screen is in
  // lock.
  const auto store = [&config = config_](const Json& reply) {
    game::storeTotals(config, reply);
    if (isNotEnoughReply(reply)) game::showNotEnough(config, game::kCannotAfford);
  };
  // Whatever the server answers, a refusal or an error included, no other word is taken this
  // round: the turn start names the word in every case. So an error asks for nothing more.
  const auto lock = bound([this] {
    refreshPowerUpValue();
    for (const Button& choice : choices_) choice.setEnabled(false);
  });
  networker().request(routes::selectGuessWord, std::move(request),
                      waitFor(*this, {.onReply = lock,
                                      .store = store,
                                      .handlesErrors = true,
                                      .indicator = {.group = group_}}));
}

// Needs the text that addCountdown makes. At 0 the choice closes, the timer sound still plays and
// the clock reads 0 with its unit, which is left out for Chinese.
void swapWordClass::timerFunction(int seconds) {
  if (seconds < 1) canPress_ = false;
  if (seconds <= kLastSeconds) {
    playSound(AudioManager::ALL_TIMER, profile().getCountDownAudioVolume());
  }
  startsInTime_.setText(std::to_string(seconds) + (globals().lang == "zh" ? "" : translate("s")));
}

void swapWordClass::refreshPowerUpValue() const {
  powerUpsCountTxt_.setText(std::to_string(profile().getPowerUps()));
}

void swapWordClass::yourTurnToDrawAnim(Point at, double scale) {
  const auto animation = spineCustom::new_(config_, {.MainGroup = group_,
                                                     .name = "yourturn",
                                                     .filePath = "images/spine_assets/yourturn/",
                                                     .at = at,
                                                     .scale = scale});
  animation->updateWorld();
  // Holds a plain pointer, because the callback is handed to the animation itself, and a shared
  // one there could keep it alive in a circle.
  const auto blink = animation->bound([player = animation.get()] {
    player->playAnimation({.animation = "blinkanimation", .loop = true, .onComplete = [] {}});
  });
  // The timer shares ownership of the animation until it fires. Idle then plays once, and its end
  // starts the blinking loop.
  after(100, [animation, blink] {
    animation->playAnimation({.animation = "idle", .onComplete = blink});
  });
}

}  // namespace quibbel
