/*
 * Plays a match between a drawer and two other players in one world and compares their canvases
 * pixel by pixel after each tool, action and lost connection. The witness is never cut off, so its
 * picture is the reference for the other two. The last picture is carried from check to check,
 * which makes the order of the steps part of each test.
 */
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/bitmap.h"
#include "net/networker.h"
#include "screens/game/game_class.h"
#include "tests/support/easel.h"
#include "tests/support/journey.h"
#include "tests/support/match.h"

namespace quibbel::test {
namespace {

class SharedCanvas : public Journey {
 protected:
  // The members are built before this body runs, so the match already has its three players.
  SharedCanvas() { match.startTurn(); }

  static std::shared_ptr<Bitmap> pictureOf(const Player& player) {
    return Match::gameOf(player)->canvas().picture();
  }

  /// The picture has changed since the last call, and is the same for everybody.
  void expectNewPictureEverywhere(const std::string& step) {
    world.advance(200);
    const auto picture = pictureOf(witness);
    // Equal pictures alone would also pass if a step did nothing, so it must differ from the
    // previous one. The first call has none to compare with.
    EXPECT_FALSE(last && last->hasSamePixels(*picture)) << step;
    EXPECT_TRUE(pictureOf(drawer)->hasSamePixels(*picture)) << "the drawer after " << step;
    EXPECT_TRUE(pictureOf(guesser)->hasSamePixels(*picture)) << "the guesser after " << step;
    last = picture;
  }

  /// Moves the drawer's finger on, one step in each frame, until `done` holds.
  void scribbleUntil(const std::function<bool()>& done) {
    ASSERT_TRUE(world.advanceUntil([&] {
      ++steps;
      // The different divisors make a wandering curve within x 140 to 940 and y 500 to 1100. Since
      // steps is never reset, a later call goes on where the last one stopped.
      drawer.engine().input().touchMove(
          {540 + 400 * std::sin(steps / 17.0), 800 + 300 * std::cos(steps / 11.0)});
      return done();
    }));
  }
  void scribbleFor(int frames) {
    // The count is tested after each move, so 10 frames give 11 moves.
    scribbleUntil([&] { return --frames < 0; });
  }

  void cutOffInMidStroke(Player& player) {
    const auto isConnected = [&] { return player.config().class_.NETWORKER->isConnected(); };
    drawer.engine().input().touchDown({540, 1100});
    scribbleFor(10);
    player.network().cut();
    // The finger keeps moving through the loss and the return, so part of the stroke is drawn
    // while the player is away.
    scribbleUntil([&] { return !isConnected(); });
    scribbleUntil(isConnected);
    scribbleFor(30);
    drawer.engine().input().touchUp({540, 800});
  }

  Player& drawer = world.addPlayer({.name = "Mia", .account = ownEveryTool});
  Player& guesser = world.addPlayer({.name = "Leo"});
  Player& witness = world.addPlayer({.name = "Noor"});
  // Declared after the players because it takes their addresses.
  Match match{world, {&drawer, &guesser, &witness}};
  std::shared_ptr<Bitmap> last;
  int steps = 0;
};

TEST_F(SharedCanvas, EverybodySeesTheSamePixelsAfterEveryToolAndAction) {
  int colour = 1;
  double x = -420;
  for (const std::string tool :
       {"roller", "brush", "marker", "spray", "crayon", "highlighter", "pencil", "pen", "eraser"}) {
    // Gives colour10 to colour18, a different one for each tool.
    drawer.tap("colour" + std::to_string(9 + colour++));
    drawer.tap(tool + "up");
    Match::draw(drawer, {{x, -200.5}, {x + 30, -150}, {x - 90.5, 100}, {x + 60, 240}});
    expectNewPictureEverywhere(tool);
    x += 90;
  }
  drawer.tap("undoup");
  expectNewPictureEverywhere("undo");
  drawer.tap("fillup");
  Match::draw(drawer, {{0, 0}});
  expectNewPictureEverywhere("fill");
  // With the fill tool held, choosing a colour fills at once, without another touch.
  drawer.tap("colour03");
  expectNewPictureEverywhere("another colour to fill with");
  drawer.tap("clearup");
  expectNewPictureEverywhere("clear");
}

TEST_F(SharedCanvas, WhoeverIsCutOffInMidStrokeComesBackToTheSamePixels) {
  drawer.tap("crayonup");
  drawer.tap("colour02");
  cutOffInMidStroke(guesser);
  expectNewPictureEverywhere("the guesser's resume");

  drawer.tap("highlighterup");
  drawer.tap("colour03");
  cutOffInMidStroke(drawer);
  expectNewPictureEverywhere("the drawer's resume");
  // The resume must also give the drawer back the tool held before the cut.
  EXPECT_TRUE(drawer.sees("highlighterdown"));

  drawer.tap("undoup");
  expectNewPictureEverywhere("undo");
}

}  // namespace
}  // namespace quibbel::test
