/*
 * Assembles the parts of one turn and passes the server's events and the player's actions between
 * them. A real-time turn gets a Hud, a feed, a word line and a time extension; a turn-based one
 * gets a TurnPlay instead, and both have Hints. The parts a turn lacks stay empty, which is why
 * many methods test a pointer before using it. setup_ is shared by the parts and is completed in
 * steps, so the order of construction matters: first the layers, then the top bar, then whatever
 * reads them.
 */
#include "screens/game/round.h"

#include "core/firebase.h"
#include "core/translations.h"
#include "data/profile_manager.h"
#include "engine/scene/shape.h"
#include "screens/game/canvas/draw_table.h"
#include "screens/game/canvas/tool_palette.h"
#include "screens/game/game_class.h"
#include "screens/game/guess_feed.h"
#include "screens/game/guess_input.h"
#include "screens/game/hints.h"
#include "screens/game/hud.h"
#include "screens/game/time_extension.h"
#include "screens/game/turn_play.h"
#include "screens/game/voice_list.h"
#include "screens/game/word_line.h"
#include "screens/game/wording.h"
#include "ui/effects/tips_anim.h"
#include "ui/palette.h"

namespace quibbel::game {
namespace {

// Over the drawer's canvas, of which the buttons should hide little.
constexpr double kDrawerAidScale = 0.84;
constexpr double kDrawerAidInset = 108;
constexpr double kDrawerHintY = 338;
constexpr double kDrawerExtendY = 548;
constexpr Point kDrawerFeedAt{16, 296};
constexpr double kDrawerFeedWidth = 620;
// On the panel below a guesser's canvas.
constexpr Point kGuesserHintAt{130, 136};
constexpr double kFeedTop = 96;
constexpr double kFeedInset = 258;
constexpr Point kFeedPadding{12, 10};

constexpr double kBottomRowRise = 74;
constexpr double kVoiceListGap = 2;

// From a button's lower left corner, so that the bubble's tail points at it.
constexpr Point kHintTipAt{50, 100};
constexpr Point kExtendTipAt{40, 105};
constexpr int kHintTipTick = 15;
constexpr int kExtendTipSecond = 25;

}  // namespace

// The keyboard comes last and just for guessers; drawers and watchers have no input_.
Round::Round(Config& config, gameClass& game, const RoundParams& params)
    : Screen(config, params.parent),
      game_(game),
      setup_{.role = params.role,
             .isDrawer = params.isDrawer,
             .turnBased = game.turnBased(),
             .word = displayWord(config, params.role.gw),
             .nonLatin = hasAsianFlow(config) || !config.class_.TRANSLATIONS->isNormal(),
             .atlas = textures().getTexture("gameScreen")} {
  addLayers(params.canvas);
  createButtons(params.drawerName);
  if (!setup_.isDrawer && !setup_.isWatching()) createKeyBoard();
}

void Round::start() {
  if (turnPlay_) turnPlay_->start();
}

void Round::addLayers(const Rect& canvas) {
  setup_.lower = newGroup(group_, {0, canvas.bottom()});
  // Measured from the top of the lower layer, so it ends up 74 above the bottom of the screen:
  // with a height of 1920 and a canvas that ends at 1400 it is 446.
  setup_.bottomRowY = screenHeight() - canvas.bottom() - kBottomRowRise;
  setup_.upper = newGroup(group_, {0, canvas.top() - kHeaderHeight});
  // It reaches the top edge, for tall screens on which the canvas starts further down.
  newRect(setup_.upper, {.at = {0, kHeaderHeight},
                         .size = {screenWidth(), canvas.top()},
                         .fill = kLilac,
                         .anchor = {0, 1}})
      .swallowTouches();
  // A drawer's tools come from the palette, so the panel art below the canvas is for the others.
  if (setup_.isDrawer) return;
  setup_.atlas.newImageRect(
      setup_.lower, "toolsbase",
      {.w = screenWidth(), .h = screenHeight() - canvas.bottom(), .anchor = kAnchorTopLeft});
}

// addTopBar goes first because the Hud places its contents by setup_.topbar. The voice list goes
// last because it hangs below the time extension's button, which addAids creates.
void Round::createButtons(const std::string& drawerName) {
  addTopBar();
  if (setup_.turnBased) {
    turnPlay_ = config_.ui.open<TurnPlay>(game_, *this);
  } else {
    addRealTimeHud(drawerName);
  }
  addAids();
  if (setup_.isDrawer) palette_ = ToolPalette::new_(config_, group_, game_.drawing());
  createCurrentVoiceUsers();
}

void Round::createKeyBoard() {
  // The typing arrives here in turn-based turns alone, where turnPlay_ exists by now.
  input_ = config_.ui.open<GuessInput>(
      setup_, bound([this](const EditEvent& event) { turnPlay_->onEdit(event); }));
}

void Round::addTopBar() {
  FrameParams bar{.w = screenWidth(), .anchor = kAnchorTopLeft};
  // A real-time drawer's bar also takes the room of the guess field.
  if (setup_.isDrawer && !setup_.turnBased) {
    bar.h = kHeaderHeight - setup_.atlas.getWidthHeight("loadingbar").height;
  }
  setup_.topbar =
      setup_.atlas.newImageRect(setup_.upper, setup_.turnBased ? "textbar" : "topbar", bar).size();
}

void Round::addRealTimeHud(const std::string& drawerName) {
  hud_ = config_.ui.open<Hud>(setup_, HudParams{.gameTime = game_.gameTime(),
                                                .drawerName = drawerName,
                                                .onMenu = bound([this] { game_.openMenu(); })});
  addFeed();
  wordLine_ = config_.ui.open<WordLine>(setup_);
  if (setup_.isDrawer) wordLine_->flyIn();
}

void Round::addFeed() {
  if (setup_.isDrawer) {
    feed_ = config_.ui.open<GuessFeed>(setup_.upper, kDrawerFeedAt, kDrawerFeedWidth);
    return;
  }
  // A party's voice list takes the right quarter of the screen.
  const double right = screenWidth() - (game_.isInParty() ? screenWidth() / 4 + 12 : kFeedInset);
  const Rect well{kFeedInset, kFeedTop, right - kFeedInset,
                  GuessFeed::kLines * GuessFeed::kLineHeight + 2 * kFeedPadding.y};
  newRect(
      setup_.lower,
      {.at = well.centre(), .size = well.size(), .fill = kInk.withAlpha(0.7), .cornerRadius = 36});
  // Fills the empty well until the first guess arrives, when guessed removes it.
  feedIcon_ = setup_.atlas.newImageRect(setup_.lower, "feedicon", {.at = well.centre()});
  feed_ = config_.ui.open<GuessFeed>(setup_.lower, Point{well.x, well.y} + kFeedPadding,
                                     well.width - 2 * kFeedPadding.x);
}

void Round::addAids() {
  // A drawer's buttons are stacked near the right edge and scaled down, so they differ in y. A
  // guesser's share one row and differ in x, with the extension mirroring the hint at the opposite
  // side.
  const auto place = [this](double drawerY, double guesserX) {
    return setup_.isDrawer
               ? AidPlace{aidLayer(), {screenWidth() - kDrawerAidInset, drawerY}, kDrawerAidScale}
               : AidPlace{aidLayer(), {guesserX, kGuesserHintAt.y}};
  };
  // onAdWanted may use turnPlay_ unchecked because checkForFreeHintsAd makes its offer in
  // turn-based turns only.
  hints_ = config_.ui.open<Hints>(
      setup_, HintsParams{.place = place(kDrawerHintY, kGuesserHintAt.x),
                          .onLetter = bound(&Round::showLetter),
                          .onClueRead = bound(&Round::focusKeyboard),
                          .onAdWanted = bound([this] { turnPlay_->watchAdForHint(); })});
  if (setup_.turnBased) return;
  extension_ = config_.ui.open<TimeExtension>(TimeExtensionParams{
      .place = place(kDrawerExtendY, screenWidth() - kGuesserHintAt.x),
      .atlas = setup_.atlas,
      .send = bound([this](bool free) { game_.drawing().sendExtendTime(free); })});
}

void Round::blinkTryToDraw() {
  if (hud_) hud_->blinkTryToDraw();
}

void Round::guessed(const guessLine& line) {
  feedIcon_.remove();
  if (feed_) feed_->guessed(line);
}

// Handles a clock push of a real-time turn; a turn-based one has no Hud and ignores it. Selling
// stops at 0, for hints and extensions alike. The idle drawer is reported to the analytics when
// that countdown stands at 1, rather than on each push of it.
void Round::timer(const Json& push) {
  if (!hud_) return;
  const int secondsLeft = push["gt"].asInt();
  if (config_.class_.TRANSLATIONS->isEnglish()) autoRevealHint(push["hintAutoReval"]);
  hud_->showTime(secondsLeft);
  if (secondsLeft <= 0) {
    hints_->stopSelling();
    extension_->stopSelling();
  }

  const int noDrawerTime = push["noDrawerTime"].asInt();
  hud_->showNoDrawerTime(noDrawerTime);
  if (noDrawerTime == 1) {
    analytics().buttonPress(setup_.isDrawer ? "im_not_drawing" : "drawer_not_drawing",
                            Json::object({{"uid", profile().getUserID()}}));
  }
  hintAndExtendTips(secondsLeft);
}

void Round::autoRevealHint(const Json& letters) {
  if (letters.empty()) return;
  for (const Json& letter : letters.items()) {
    // An entry without a letter reveals nothing, yet it still counts below: three entries with one
    // letter missing reveal two and count as three. A missing position is passed on as -1.
    if (letter["ch"]) wordLine_->reveal(letter["i"].asInt(-1), capitals(letter["ch"].asString()));
  }
  hints_->countAtLeast(static_cast<int>(letters.size()));
}

// Puts back the letters a guesser had before the connection broke. The members are keyed by the
// number of the hint, "1" or "2".
void Round::reconnectionHintPos(const Json& hintPos) {
  if (!wordLine_ || hintPos.empty()) return;
  for (const auto& [number, hint] : hintPos.members()) {
    wordLine_->reveal(hint["positionOfGw"].asInt(-1), capitals(hint["character"].asString()));
  }
  // The second hint counts as two even when the first is missing.
  hints_->countAtLeast(hintPos.has("2") ? 2 : static_cast<int>(hintPos.has("1")));
}

// Shows a bought letter on the tiles of a turn-based turn or in the word line of a real-time one.
// In the latter case an open tip is taken away as well.
void Round::showLetter(int position, const std::string& letter) {
  if (turnPlay_) return turnPlay_->placeHint(position, letter);
  wordLine_->reveal(position, letter + ' ');
  if (const auto tip = tipsAnim::getInstance(config_)) tip->removeAnim();
}

void Round::hintAndExtendTips(int secondsLeft) {
  // The flag belongs to the game and not to this Round, so a tip already shown does not return in
  // a later round. It is set after the check of the button, so a button that is not on offer
  // leaves the tip for another time.
  const auto showOnce = [this](bool& shown, const AidButton& button, bool hint) {
    if (shown || !button.isOffered()) return;
    shown = true;
    if (const auto tip = tipsAnim::getInstance(config_)) tip->removeAnim();
    const Rect place = button.bounds();
    const Point corner = Point{place.left(), place.bottom()} + (hint ? kHintTipAt : kExtendTipAt);
    config_.ui.open<tipsAnim>(effectParams{.group = group_, .at = corner, .hint = hint});
  };
  // Counts clock pushes, not seconds, and matches once per Round, at the fifteenth. The other tip
  // needs a push that says exactly 25 seconds.
  if (++hintTimer_ == kHintTipTick) showOnce(game_.tipsShown.hint, hints_->button(), true);
  if (secondsLeft == kExtendTipSecond) {
    showOnce(game_.tipsShown.extend, extension_->button(), false);
  }
}

// Does nothing for drawers and watchers, who have no input_; the next two methods follow the same
// rule.
void Round::setKeyBoardVisibility(bool visible) {
  if (input_) input_->setKeyBoardVisibility(visible);
}

void Round::focusKeyboard() {
  if (input_) input_->focusKeyboard();
}

void Round::clearGuess() {
  if (input_) input_->clear();
}

// Can be called again when the party changes, as it removes the old list before it builds the new
// one. It needs the extension's button to hang from, so a turn-based turn gets no list.
void Round::createCurrentVoiceUsers() {
  if (!extension_ || !game_.isInParty()) return;
  voiceGroup_.remove();
  // Takes the layer's own y off the button's bottom edge, since the list is placed inside that
  // layer.
  const double top = extension_->button().bounds().bottom() - aidLayer().y() + kVoiceListGap;
  voiceGroup_ = newVoiceList(config_, aidLayer(), game_.userDetails(), top);
}

// Hiding the lower layer also hides what other parts have put on it, such as the feed of a
// guesser. The palette lies outside it and is switched separately.
void Round::showControls(bool shown) {
  setup_.lower.setVisible(shown);
  if (palette_) palette_->group().setVisible(shown);
}

}  // namespace quibbel::game
