#include <fmt/format.h>

#include "core/audio_manager.h"
#include "core/translations.h"
#include "data/profile_manager.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/widgets/keyboard.h"
#include "net/routes.h"
#include "screens/game/canvas/draw_class.h"
#include "screens/game/spelling.h"
#include "server/areas.h"
#include "server/game/turn.h"
#include "tests/screens/game/table.h"

namespace quibbel::test {
namespace {

using RoundJourney = ThreePlayers;

constexpr double kPressEffect = 1200;

/// The letters that the word line gives away.
int lettersShown(const Player& player) {
  for (const std::string& label : player.labels()) {
    if (label.find("_ ") != std::string::npos) {
      return static_cast<int>(std::ranges::count_if(label, [](char c) { return std::isupper(c); }));
    }
  }
  return -1;
}

TEST_F(RoundJourney, AChineseGuessWinsTheRoundAndAWholeGameEnds) {
  beginTurn("zh");
  ann->waitFor(match->wordFor(*ann));
  EXPECT_EQ(std::ssize(bob->findAll("emptyletters")), textLength(match->wordFor(*bob)));
  EXPECT_FALSE(bob->sees("undoup"));
  Match::draw(*ann, {{0, 0}, {100, 100}, {200, 100}});
  bob->engine().keyboard().compose("budui");
  EXPECT_FALSE(bob->sees("TYPE HERE"));
  Match::guess(*bob, "  不对  ");
  cat->waitFor("Bob : 不对");
  EXPECT_TRUE(bob->sees("TYPE HERE"));
  const std::string otherWord = match->word() == "house" ? "太阳" : "房子";
  Match::guess(*bob, otherWord);
  cat->waitFor("Bob : " + otherWord);

  Match::guess(*bob, match->wordFor(*bob));
  bob->waitFor("You guessed the word");
  EXPECT_FALSE(Match::gameOf(*ann)->canvas().isActive());
  ann->waitFor("Your drawing was guessed");
  cat->waitFor("Someone already guessed");

  match->startTurn();
  const auto game = Match::gameOf(*ann);
  EXPECT_EQ(game->getScore().back().uid, cat->uid());
  EXPECT_GT(game->getScore().front().score, 0);
  EXPECT_EQ(game->getPreviousRoundScore().front().score, 0);
  EXPECT_EQ(game->userDetails().front().drawImage, savedDrawingName(0));
  EXPECT_FALSE(cat->sees("Bob : 不对"));
  EXPECT_TRUE(bob->sees("undoup"));

  // Bob draws nothing, so his turn is cut short.
  ann->waitUntil("the notice", [&] { return ann->seesPart("没有在画"); });
  ann->waitFor("The word was");
  match->startTurn();
  Match::guess(*ann, match->wordFor(*ann));
  ann->waitUntil("the rewards", [&] { return game->myRewards().uid == ann->uid(); });
  EXPECT_EQ(game->myRewards().rank, 1);
}

TEST_F(RoundJourney, TheFeedKeepsFiveLinesAndHidesWhatGuestsType) {
  world.language = "en";
  world.serverOptions.practicePlayers = false;
  Player& drawer = world.addPlayer({.name = "Ann"});
  Player& guest = world.addPlayer();
  Player& member = world.addPlayer({.name = "Cat"});
  Match(world, {&drawer, &guest, &member}).startTurn();

  Match::guess(guest, "rude");
  world.advance(200);
  EXPECT_TRUE(guest.seesPart(" : rude"));
  EXPECT_FALSE(drawer.seesPart("rude"));
  EXPECT_TRUE(drawer.seesPart(" made an incorrect guess"));

  for (int i = 1; i <= 5; ++i) Match::guess(member, fmt::format("try{}", i));
  Match::guess(member, "   ");
  world.advance(200);
  EXPECT_LT(drawer.waitFor("Cat : try5").contentBounds().y,
            drawer.waitFor("Cat : try1").contentBounds().y);
  EXPECT_FALSE(drawer.seesPart(" made an incorrect guess"));
}

TEST_F(RoundJourney, HintsArePaidInTheirOrderUpToTheLimit) {
  beginTurn("en", [](server::Account& account) { account.freeHints = 1; });
  const int powerUps = bob->profile().getPowerUps();
  Match::draw(*ann, {{0, 0}, {50, 50}});
  EXPECT_TRUE(ann->sees("grey hintup"));

  bob->tap("freehintup");
  ann->waitFor("Bob used a hint");
  world.advance(kPressEffect);
  EXPECT_EQ(lettersShown(*bob), 1);
  EXPECT_EQ(lettersShown(*cat), 0);
  EXPECT_EQ(bob->profile().getPowerUps(), powerUps);

  int bought = 0;
  for (; !bob->sees("grey hintup"); ++bought) {
    bob->tap("hintup");
    world.advance(kPressEffect);
  }
  EXPECT_EQ(1 + bought, game::hintLimit(match->word()));
  EXPECT_EQ(lettersShown(*bob), 1 + bought);
  EXPECT_EQ(bob->profile().getPowerUps(), powerUps - bought);
  EXPECT_EQ(bob->account().powerUps, powerUps - bought);
}

TEST_F(RoundJourney, HintsFromAnAdAreSpentBeforeThoseThatWereWon) {
  beginTurn("de", [](server::Account& account) { account.freeHints = 1; });
  bob->profile().setTempHints(2);
  bob->tap("freehintup");
  bob->waitFor("x2");
  EXPECT_EQ(bob->profile().getTempHints(), 1);
  EXPECT_EQ(bob->account().freeHints, 1);
}

TEST_F(RoundJourney, AHintThatIsNotGrantedCostsNothingAndTheClueCanBeReadAgain) {
  beginTurn("zh", [](server::Account& account) { account.freeHints = 1; });
  Match::draw(*ann, {{0, 0}, {50, 50}});
  const std::string route(routes::hint);
  // The turn allows one clue, so each of these would use it up if it counted.
  for (const Json& reply : {Json("NC"), Json::object({{"error", "no"}}), Json()}) {
    reply.isNull() ? world.server().drop(route, false) : world.server().script(route, reply);
    bob->tap("freehintup");
    bob->tap("Okay");
    world.server().restore(route);
    EXPECT_EQ(bob->profile().getRewards()["hintCount"], 1) << reply;
  }

  const std::string clue = bob->config().class_.TRANSLATIONS->getHintMessage(match->word());
  for (const char* button : {"freehintup", "hintusedup"}) {
    bob->tap(button);
    bob->waitFor(clue);
    bob->tap("close1up");
  }
  EXPECT_EQ(bob->profile().getRewards()["hintCount"], 0);
  EXPECT_EQ(bob->account().statistics.hints, 1);
  Match::guess(*bob, match->wordFor(*bob));
  bob->waitFor("You guessed the word");
}

TEST_F(RoundJourney, TimeCanBeExtendedOnceAndOnlyByThoseWhoCanPay) {
  beginTurn("en", [](server::Account& account) { account.powerUps = account.name == "Bob"; });
  Match::draw(*ann, {{0, 0}, {50, 50}});
  cat->tap("extendtimeup");
  cat->waitFor("Oops! You don't have enough powerups!");
  cat->tap("Okay");
  cat->waitFor("grey extendtimeup");
  cat->tap("hintup");
  cat->waitFor("You don't have enough powerups to purchase this item");

  bob->tap("extendtimeup");
  ann->waitFor("Bob extended time");
  ann->waitFor("95");
  EXPECT_TRUE(bob->sees("grey extendtimeup"));
  EXPECT_EQ(bob->profile().getPowerUps(), 0);
  EXPECT_EQ(bob->account().powerUps, 0);

  bob->waitFor("Use Hint to guess the word Easy and quick");
  EXPECT_FALSE(ann->sees("Use Hint to guess the word Easy and quick"));
  ann->waitFor("Time is running out!", 90'000);
  EXPECT_FALSE(bob->sees("Time is running out!"));
  ann->waitFor("9");
  EXPECT_EQ(ann->config().libs.AUDIO_MANAGER->currentMusic(), AudioManager::INGAME_TIMEUP);
  ann->waitFor("No one guessed the word");
}

TEST_F(RoundJourney, AnyAnswerToAWordChoiceLocksEveryWord) {
  sitDown("en");
  ann->waitFor("paidwordup");
  world.server().editAccount(ann->uid(), [](server::Account& account) { account.powerUps = 2; });
  ann->tap("paidwordup", 2);
  ann->waitFor("You don't have enough powerups to purchase this item");
  ann->tap("Okay");
  // The second word costs 2, which Ann has, but the refusal has settled her choice.
  ann->tap("paidwordup", 1);
  ann->tap("frewordup");
  ann->waitFor("undoup");
  EXPECT_EQ(ann->account().powerUps, 2);

  // An error answer locks them too, and asks for nothing that could no longer be done.
  Match::guess(*bob, match->wordFor(*bob));
  const int powerUps = bob->account().powerUps;
  world.server().script(std::string(routes::selectGuessWord), Json::object({{"error", true}}));
  bob->tap("frewordup");
  bob->waitUntilGone("spinner");
  EXPECT_FALSE(bob->sees("Something went wrong. Please try again."));
  EXPECT_FALSE(bob->sees("Okay"));
  world.server().restore(std::string(routes::selectGuessWord));
  bob->tap("paidwordup", 0);
  bob->waitFor("undoup");
  EXPECT_EQ(bob->account().powerUps, powerUps);
}

TEST_F(RoundJourney, ATakenWordStartsTheTurnForEveryoneAtOnce) {
  sitDown("en");
  ann->waitFor("frewordup");
  ASSERT_TRUE(bob->sees("Round starts in :"));
  ann->tap("frewordup");
  // Neither the drawer nor the others wait for what was left of the countdown.
  world.advance(200);
  EXPECT_TRUE(Match::gameOf(*ann)->canvas().isActive());
  EXPECT_FALSE(ann->sees("frewordup"));
  EXPECT_FALSE(bob->sees("Round starts in :"));
}

TEST_F(RoundJourney, APressOnAWordThatTheTurnStartOvertakesDrawsNothing) {
  sitDown("en");
  const Point word = ann->waitFor("frewordup").contentBounds().centre();
  // The server picks the word itself, and the press is handled just after the frame that started
  // the turn, though the finger came down on the word.
  world.advanceUntil([this] { return Match::gameOf(*ann)->canvas().isActive(); });
  ann->tapAt(word);
  const server::Turn& turn = *world.server().areas().rooms.turnOf(ann->uid());
  world.advance(500);
  EXPECT_EQ(turn.marks(), 0);
  // A frame later the canvas takes the finger.
  ann->tapAt(word);
  EXPECT_TRUE(world.advanceUntil([&turn] { return turn.marks() > 0; }));
}

TEST_F(RoundJourney, NoTapAimedAtTheWordChoiceMarksTheCanvasButAStrokeDrawsAtOnce) {
  sitDown("de");
  const Point word = ann->waitFor("paidwordup").contentBounds().centre();
  Input& input = ann->engine().input();
  drawClass& canvas = Match::gameOf(*ann)->canvas();
  std::vector<DrawEvent> sent;
  const Subscription listening =
      canvas.sent.listen([&sent](const DrawEvent& event) { sent.push_back(event); });
  // A press held on a word until the server picks one: the word goes from under the finger.
  input.touchDown(word);
  world.advanceUntil([&canvas] { return canvas.isActive(); });
  world.advance(50);
  input.touchUp(word);
  // A window hands over a click's press and release together, some frames after the one that
  // started the turn, while the finger was still on its way to the word; or the press is held a
  // tenth of a second. All of it within the time that the canvas takes to settle.
  for (const int frames : {1, 2, 4}) {
    world.advance(frames * kFrameTime);
    input.touchDown(word);
    input.touchUp(word);
  }
  input.touchDown(word);
  world.advance(100);
  input.touchUp(word);
  EXPECT_EQ(std::ssize(sent), 0) << "the events of the taps";

  // A finger that moves means the canvas, and its stroke starts where it came down.
  const Point centre = canvas.area().centre();
  input.touchDown(word);
  input.touchMove(word + Point{150, 60});
  ASSERT_FALSE(sent.empty());
  EXPECT_TRUE(sent.front().b);
  EXPECT_EQ(sent.front().at, (Point{std::floor(word.x - centre.x), std::floor(word.y - centre.y)}));
  input.touchUp(word + Point{150, 60});
  const server::Turn& turn = *world.server().areas().rooms.turnOf(ann->uid());
  EXPECT_TRUE(world.advanceUntil([&turn] { return turn.marks() > 0; }));

  // Once the canvas has settled, a tap is a dot.
  world.advance(drawClass::kSettleTime);
  const int marks = turn.marks();
  ann->tapAt(word);
  EXPECT_TRUE(world.advanceUntil([&turn, marks] { return turn.marks() > marks; }));
}

TEST_F(RoundJourney, AFreeSwapPaysForAWordAndDearWordsAreGreyed) {
  sitDown("en", [](server::Account& account) {
    account.freeSwaps = 1;
    account.powerUps = account.name == "Ann" ? 3 : 2;
  });
  ann->tap("paidwordup", 2);
  bob->waitFor("TYPE HERE");
  EXPECT_EQ(ann->profile().getPowerUps(), 3);
  EXPECT_EQ(ann->profile().getRewards()["swapWordCount"], 0);

  Match::guess(*bob, match->word());
  bob->waitFor("frewordup");
  EXPECT_EQ(bob->findAll("grey paidwordup").size(), 3U);
  // Without a choice the server starts the turn with the free word.
  bob->waitFor("undoup");
}

TEST_F(RoundJourney, TheMenuTakesTheKeyboardAndLeavingEndsTheGameScreen) {
  beginTurn("en");
  bob->tapAt({540, 700});
  EXPECT_FALSE(bob->engine().keyboard().isUp());
  bob->tap("Keyboard");
  EXPECT_TRUE(bob->engine().keyboard().isUp());
  bob->tap("Menu");
  EXPECT_FALSE(bob->engine().keyboard().isUp());
  bob->tap("Leave");
  bob->tap("YES");
  bob->waitForMainMenu();
  EXPECT_EQ(Match::gameOf(*bob), nullptr);
}

}  // namespace
}  // namespace quibbel::test
