/*
 * Checks the effects by what can be seen from outside: the name of the running animation, the
 * texts on the stage and whether touches get through. Time is virtual and moves only in wait, so
 * the tests look just before and just after the moment at which something should change. Each test
 * starts three seconds into the life of the app.
 */
#include "tests/ui/fixture.h"
#include "ui/effects/bursts.h"
#include "ui/effects/mode_buttons.h"
#include "ui/effects/tips_anim.h"
#include "ui/effects/word_guess_anim.h"

namespace quibbel::test {
namespace {

class Effects : public UiTest {
 protected:
  // The effects rely on the app having run for a while.
  Effects() { wait(3000); }

  template <class T>
  std::string actionOf(const effectParams& params) {
    // The 40 ms give the effect a few frames to start its action. It is not closed afterwards, so
    // effects pile up within a test.
    const auto effect = config.ui.open<T>(params);
    wait(40);
    return effect->skeleton().animation();
  }
};

TEST_F(Effects, TheFirstStepSkipsAnAnimationAndSpeedSlowsTheNext) {
  const auto spine = spineCustom::new_(
      config, {.name = "spinner", .filePath = "images/spine_assets/spinner/", .speed = 2});
  int completions = 0;
  spine->updateWorld();
  // The first step runs through the 2000 ms of delay and the whole animation at once, so the
  // completion is there after only 40 ms.
  spine->playAnimation(
      {.animation = "spinner", .delay = 2000, .onComplete = [&] { ++completions; }});
  wait(40);
  EXPECT_EQ(completions, 1);

  spine->playAnimation({.animation = "spinner", .loop = true});
  // No loop has ended after 1900 ms and two have after 4100 ms, so at speed 2 one takes about two
  // seconds. This call gives no onComplete, and the count shows that the earlier one is still in
  // force.
  wait(1900);
  EXPECT_EQ(completions, 1);
  wait(2200);
  EXPECT_EQ(completions, 3);

  EXPECT_THROW(spine->playAnimation({"dance"}), std::runtime_error);
  EXPECT_THROW(spineCustom::new_(config, {.name = "nobody"}), std::runtime_error);
}

TEST_F(Effects, EachKindPlaysItsAction) {
  EXPECT_EQ(actionOf<buttonEffectAnim>({}), "hinteffect");
  // Where several flags are set one of them wins: extendTime over hint here, and collectHearts
  // over collectCoin below.
  EXPECT_EQ(actionOf<buttonEffectAnim>({.hint = true, .extendTime = true}), "timeeffect");
  EXPECT_EQ(actionOf<coinFillAnim>({}), "coinfill");
  EXPECT_EQ(actionOf<heartAnim>({.heartFill = true}), "heartfill");
  EXPECT_EQ(actionOf<heartAnim>({}), "heartlose");
  EXPECT_EQ(actionOf<rewardCollectAnim>({}), "coincollect");
  EXPECT_EQ(actionOf<rewardCollectAnim>({.collectTrophy = true}), "trophycollect");
  EXPECT_EQ(actionOf<rewardCollectAnim>({.collectCoin = true, .collectHearts = true}),
            "heartcollect");
  EXPECT_EQ(actionOf<rewardCollectAnim>({.heartLose = true}), "heartlose");
  EXPECT_EQ(actionOf<claimAnim>({}), "achievementclaim");
  EXPECT_EQ(actionOf<realtimeAnim>({.playReal = true}), "active_realtime");
  EXPECT_EQ(actionOf<turnBasedAnim>({}), "idle_turnbased");
  EXPECT_EQ(actionOf<tipsAnim>({.hint = true}), "hinttip");
}

TEST_F(Effects, TheTurnBasedCaptionSitsHigherInGerman) {
  const auto gapUnderTitle = [&](const std::string& language) {
    config.globals.newLang = language;
    const auto effect = config.ui.open<turnBasedAnim>(effectParams{});
    std::vector<Text> captions;
    // The lambda takes itself as an argument in order to recurse. It goes depth first in child
    // order, which puts the title before the player count.
    const auto collect = [&](const auto& self, const DisplayObject& object) -> void {
      if (const Text text = object.asText(); !text.text().empty()) captions.push_back(text);
      for (const DisplayObject& child : object.asGroup().children()) self(self, child);
    };
    collect(collect, effect->group());
    EXPECT_EQ(captions.size(), 2U);
    // A failed EXPECT does not stop the test, so this keeps the next line from reading captions
    // that are not there.
    if (captions.size() != 2) return 0.0;
    const Text &title = captions[0], &players = captions[1];
    // The distance between the centres less half of each height: centres 40 apart with heights of
    // 50 and 40 give -5, an overlap of 5. German is expected at -13, so 8 higher.
    const double gap = players.y() - title.y() - (title.height() + players.height()) / 2;
    effect->close();
    return gap;
  };
  EXPECT_NEAR(gapUnderTitle("en"), -5, 0.01);
  EXPECT_NEAR(gapUnderTitle("de"), -13, 0.01);
}

TEST_F(Effects, ThePressEffectBlocksTouchesForOneSecond) {
  config.ui.open<buttonEffectAnim>();
  // The looks at 900 and 1050 ms enclose the one second, and isBlocked itself lets no time pass.
  wait(900);
  EXPECT_TRUE(isBlocked());
  wait(150);
  EXPECT_FALSE(isBlocked());
}

TEST_F(Effects, ARemovedTipDoesNotTakeTheNextOneWithIt) {
  const auto first = config.ui.open<tipsAnim>();
  wait(1500);
  first->removeAnim();
  const auto second = config.ui.open<tipsAnim>();
  // The first tip would now be 3000 ms old. A tip is gone within 2100 ms, so a timer left over
  // from the first would have struck the second by now.
  wait(1500);
  EXPECT_EQ(tipsAnim::getInstance(config), second);
  wait(600);
  EXPECT_FALSE(tipsAnim::getInstance(config));
}

TEST_F(Effects, TheRoundResultKeepsEachOutcomesTimes) {
  struct Case {
    wordGuessParams params;
    std::string line;
    // Milliseconds from the opening until the line shows, the word shows and touches get through
    // again.
    double lineAt, wordAt, goneAt;
  };
  const Case cases[] = {
      {{.isGuessed = true, .timeUp = true}, "You guessed the word", 1030, 1400, 4000},
      {{.isDrawer = true}, "Your drawing was guessed", 1030, 800, 4600},
      {{.timeUp = true}, "The word was", 0, 1200, 6900},
      {{.notGuessed = true}, "No one guessed the word", 1030, 800, 4600},
      {{}, "Someone already guessed", 0, 800, 4600}};
  // Taken by value, because the word is filled in below while the cases are const.
  for (Case outcome : cases) {
    SCOPED_TRACE(outcome.line);
    outcome.params.word = "cat";
    const double began = engine.runtime().now();
    config.ui.open<wordGuessAnim>(outcome.params);
    std::map<std::string, double> firstSeen;
    // Each wait(1) runs a single frame, and emplace keeps only the first time a text was seen. The
    // loop ends when the effect stops blocking touches.
    for (; isBlocked(); wait(1)) {
      for (const auto& text : texts()) firstSeen.emplace(text, engine.runtime().now() - began);
    }
    // A line that never appeared makes at() throw. The 50 ms of tolerance leave room for the
    // length of a frame.
    EXPECT_NEAR(firstSeen.at(outcome.line), outcome.lineAt, 50);
    EXPECT_NEAR(firstSeen.at("cat"), outcome.wordAt, 50);
    EXPECT_NEAR(engine.runtime().now() - began, outcome.goneAt, 50);
  }
}

}  // namespace
}  // namespace quibbel::test
