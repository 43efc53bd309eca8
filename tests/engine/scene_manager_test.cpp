/*
 * Follows scenes through creation, showing, hiding and closing as a SceneManager switches between
 * them. Two scenes report their events into the fixture's log, and a test can attach a reaction to
 * an event to call back into the manager in the middle of a switch. The expected log then gives
 * the exact order, including what such a reaction set off.
 */
#include <map>
#include <stdexcept>

#include "tests/engine/stage_fixture.h"

namespace quibbel::test {
namespace {

// Reports each of its events by name.
class ReportingScene final : public Scene {
 public:
  using Report = std::function<void(const std::string&)>;

  ReportingScene(Runtime& runtime, Report report) : Scene(runtime), report_(std::move(report)) {}

 private:
  // Without parameters the text is empty and the event is plain "create"; with "(7)" it becomes
  // "create(7)".
  void create() override { report_("create" + params<std::string>()); }
  void didShow() override { report_("shown"); }
  void willHide() override { report_("hiding"); }
  void didHide() override { report_("hidden"); }
  void onClose() override { report_("closed"); }

  Report report_;
};

class SceneManagerTest : public StageFixture {
 protected:
  SceneManagerTest() {
    for (const std::string name : {"a", "b"}) {
      scenes.add(name, [this, name] {
        return std::make_shared<ReportingScene>(runtime, [this, name](const std::string& event) {
          // The event is noted before its reaction runs, so whatever the reaction causes follows
          // it in the log.
          note(name + ":" + event)();
          callIfSet(reactions[name + ":" + event]);
        });
      });
    }
    // Each test starts with "a" on show and an empty log.
    scenes.gotoScene("a");
    log.clear();
  }

  std::map<std::string, Callback> reactions;
};

TEST_F(SceneManagerTest, KeepsAHiddenSceneUntilItIsRemoved) {
  const Shape above = square(root, {});
  const Group view = scenes.scene("a")->view();
  scenes.gotoScene("b", {.params = std::string("(7)")});
  EXPECT_FALSE(view.isShown());
  scenes.gotoScene("a");
  // Only "b" is hidden by now and gets closed. "a" was shown again without a second create, so the
  // view taken at the start is still its view.
  scenes.removeHidden();
  EXPECT_EQ(log, "a:hiding a:hidden b:create(7) b:shown b:hiding b:hidden a:shown b:closed");
  EXPECT_TRUE(view.isShown());
  EXPECT_TRUE(above);
  EXPECT_THROW(scenes.gotoScene("c"), std::invalid_argument);
}

TEST_F(SceneManagerTest, ASceneThatRemovesItselfWhileHidingIsEnteredAfresh) {
  reactions["a:hiding"] = [&] { scenes.removeScene("a"); };
  scenes.gotoScene("a");
  runFrames(1);
  // "a" is closed while it hides, so no "hidden" follows, and entering it again has to create it.
  EXPECT_EQ(log, "a:hiding a:closed a:create a:shown");
  EXPECT_EQ(stage.sceneLayer().numChildren(), 1);
}

TEST_F(SceneManagerTest, AFadeShieldsTheScenesAndOutlastsCancelAll) {
  square(scenes.scene("a")->view(), {100, 100}).onTouchEnded(note("touched"));
  // "a" is still fading out at this moment, so removeHidden must leave it alone: the log holds no
  // "a:closed".
  reactions["b:create"] = [&] { scenes.removeHidden(); };
  scenes.gotoScene("b", {.fade = 200});
  transitions.cancelAll();
  runFrames(3);
  input.touchDown({100, 100});
  input.touchUp({100, 100});
  // Three frames are 100 of the 200 ms. The touch on the square of "a" was swallowed meanwhile.
  EXPECT_NEAR(scenes.scene("b")->view().alpha(), 0.5, 1e-6);
  EXPECT_EQ(log, "a:hiding b:create");
  runFrames(3);
  EXPECT_EQ(log, "a:hiding b:create a:hidden b:shown");
  EXPECT_FALSE(input.receiverAt({100, 100}));
}

TEST_F(SceneManagerTest, TheErrorHandlerCanReplaceASceneThatFailsAsItFadesIn) {
  reactions["b:create"] = [] { throw std::runtime_error("broken"); };
  runtime.unhandledError.listen([&](UnhandledError&) {
    scenes.removeScene(scenes.currentName());
    scenes.gotoScene("a");
  });
  scenes.gotoScene("b", {.fade = 100});
  runFrames(5);
  EXPECT_EQ(log, "a:hiding b:create b:closed a:hidden a:shown");
  EXPECT_EQ(scenes.currentName(), "a");
  // Taking the expected error out keeps the fixture's final check, which wants no errors left,
  // from failing.
  EXPECT_EQ(std::exchange(errors, {}).size(), 1);
}

}  // namespace
}  // namespace quibbel::test
