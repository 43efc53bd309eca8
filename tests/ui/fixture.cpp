/*
 * Builds a client out of an engine, a memory network, a recording device and a few services, with
 * no server behind it. Unhandled errors fail the running test through a listener, and missing
 * content fails it in the destructor, so tests need not ask for either. Time passes only in wait,
 * and the queries walk the stage from its root each time they are called.
 */
#include "tests/ui/fixture.h"

#include <algorithm>

#include "core/missing_content.h"
#include "core/translations.h"
#include "data/fetch_profile_pic.h"
#include "data/profile_manager.h"
#include "data/unlock_manager.h"
#include "engine/assets.h"
#include "engine/device/recording_device.h"
#include "engine/input/input.h"
#include "engine/scene/shape.h"
#include "engine/scene/stage.h"

namespace quibbel::test {
namespace {

// A hidden object takes its whole subtree with it. Parents come before their children, which gives
// the order from back to front.
void collectVisible(const DisplayObject& object, std::vector<DisplayObject>& found) {
  if (!object.isVisible()) return;
  found.push_back(object);
  for (const DisplayObject& child : Group(object.node()).children()) collectVisible(child, found);
}

std::vector<DisplayObject> visibleIn(const Group& group) {
  std::vector<DisplayObject> found;
  collectVisible(group, found);
  return found;
}

}  // namespace

UiTest::UiTest() {
  engine.install(network);
  engine.install(std::make_shared<RecordingDevice>(engine.runtime()));
  engine.runtime().unhandledError.listen(
      [](UnhandledError& error) { ADD_FAILURE() << error.message; });
  // Watching starts before the services are made, so whatever they miss counts as well.
  config.ui.state<MissingContent>().watch();

  config.libs.TEXTURE_MANAGER.set(std::make_shared<textureManager>(config));
  Services& services = config.class_;
  services.PROFILE_MANAGER.set(std::make_shared<ProfileManager>(config));
  services.TRANSLATIONS.set(std::make_shared<translations>(config, Assets::besideProgram()));
  services.PROFILEPIC_DEALER.set(std::make_shared<fetchProfilePic>(config, nullptr));
  services.UNLOCK_MANAGER.set(std::make_shared<unlockManager>(config, nullptr));
}

UiTest::~UiTest() {
  // Taking empties the record, so a test that provokes a miss on purpose must take it before it
  // ends.
  EXPECT_THAT(config.ui.state<MissingContent>().take(), testing::IsEmpty());
  engine.shutDown();
}

void UiTest::wait(double milliseconds) {
  // Runs whole frames, rounded up: wait(1) runs one and wait(0) none.
  for (double passed = 0; passed < milliseconds; passed += kFrameTime) {
    clock.advance(kFrameTime);
    engine.runtime().runFrame();
  }
}

void UiTest::tap(Point at) {
  // No frame runs between the two, so only what answers a touch directly has happened on return.
  engine.input().touchDown(at);
  engine.input().touchUp(at);
}

Group UiTest::root() const { return engine.stage().root(); }

Texture UiTest::atlas(std::string_view name) const {
  return config.libs.TEXTURE_MANAGER->getTexture(name);
}

bool UiTest::shows(std::string_view name) const {
  return std::ranges::count(visibleIn(root()), name, &DisplayObject::name) > 0;
}

std::vector<std::string> UiTest::texts() const {
  std::vector<std::string> shown;
  for (const DisplayObject& object : visibleIn(root())) {
    // Objects without text give an empty string here and are left out.
    if (auto text = Text(object.node()).text(); !text.empty()) shown.push_back(std::move(text));
  }
  return shown;
}

bool UiTest::isBlocked() {
  bool reached = false;
  // A touch area as large as the stage goes into the scene layer for the length of one tap; if the
  // tap does not reach it, something above has kept it. The tap is a real one, so whatever lies in
  // the middle of the screen gets it too.
  const Shape behind =
      newHitArea(engine.stage().sceneLayer(), engine.stage().centre(), engine.stage().size());
  behind.onTouchEnded([&] { reached = true; });
  tap(engine.stage().centre());
  behind.remove();
  return !reached;
}

}  // namespace quibbel::test
