/*
 * Follows a guarded wait from its start to a reply, an error, silence or the closing of its
 * screen. Every callback and message box writes a word into one list, so a test compares both what
 * happened and in which order. The last test turns to the loading indicators themselves.
 */
#include "tests/ui/fixture.h"
#include "ui/guarded_wait.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;

class Waiting : public UiTest {
 protected:
  struct Boxes : MessageBoxes {
    explicit Boxes(std::vector<std::string>& into) : log(into) {}
    void showMessage(const std::string&) override { log.emplace_back("message"); }
    std::vector<std::string>& log;
  };

  // Installed in the constructor's body, when the list that the boxes write to already exists.
  Waiting() { installMessageBoxes(config, std::make_shared<Boxes>(events)); }

  std::function<void(const Json&)> begin(bool handlesErrors = false) {
    return waitFor(screen, {.onReply = [this](const Json&) { events.emplace_back("reply"); },
                            .onFailure = [this] { events.emplace_back("failure"); },
                            .store = [this](const Json&) { events.emplace_back("store"); },
                            .handlesErrors = handlesErrors});
  }

  const Json success = Json::object({{"code", 200}});
  const Json error = Json::object({{"code", 500}});
  Component screen{config};
  std::vector<std::string> events;
};

TEST_F(Waiting, AReplyEndsTheWait) {
  const auto reply = begin();
  EXPECT_TRUE(isBlocked());
  reply(success);
  EXPECT_FALSE(isBlocked());
  // Goes past the ten-second limit, to show that an answered wait does not fail afterwards.
  wait(11'000);
  EXPECT_THAT(events, ElementsAre("store", "reply"));
}

TEST_F(Waiting, AnErrorReplyIsAFailureUnlessTheCallerHandlesIt) {
  begin()(error);
  begin(true)(error);
  // The first wait gives the failure and its message, the second only the reply. Neither stores
  // anything, since the code is 500.
  EXPECT_THAT(events, ElementsAre("failure", "message", "reply"));
  EXPECT_FALSE(isBlocked());
}

TEST_F(Waiting, SilenceEndsAfterTenSecondsAndALateSuccessIsStillStored) {
  const auto reply = begin();
  // The looks at 9900 and 10,100 ms enclose the limit of ten seconds.
  wait(9900);
  EXPECT_TRUE(isBlocked());
  wait(200);
  EXPECT_FALSE(isBlocked());
  reply(success);
  // The late success is stored, but onReply stays silent because the failure has already been
  // told.
  EXPECT_THAT(events, ElementsAre("failure", "message", "store"));
}

TEST_F(Waiting, ClosingTheScreenEndsTheWaitSilently) {
  const auto reply = begin();
  screen.close();
  EXPECT_FALSE(isBlocked());
  wait(11'000);
  reply(success);
  // Closing brings neither failure nor message, even past the limit, yet the data of a late
  // success is kept.
  EXPECT_THAT(events, ElementsAre("store"));
}

TEST_F(Waiting, IndicatorsStandOnOneStackEvenAfterTheirParentHasGone) {
  const Group parent = newGroup(root());
  // Held weakly, so that the test itself does not keep the indicator alive.
  const std::weak_ptr first = spinnerClass::new_(config, {.group = parent});
  spinnerClass::new_(config, {.loadingSpinner = true})->removeSelf();
  parent.remove();
  wait(100);
  ASSERT_TRUE(spinnerClass::getInstace(config));
  // The second indicator took only itself off the stack, and the first is still on it although its
  // parent group has gone.
  EXPECT_EQ(spinnerClass::getInstace(config), first.lock());

  spinnerClass::new_(config);
  spinnerClass::removeAllInstance(config);
  EXPECT_FALSE(spinnerClass::getInstace(config));
  EXPECT_FALSE(isBlocked());
}

}  // namespace
}  // namespace quibbel::test
