// Whole clients with the real voice plug-in, talking over loopback.

#include "engine/engine.h"
#include "engine/voice/mesh_voice.h"
#include "engine/voice/tone_headset.h"
#include "screens/social/voice/webrtc.h"
#include "server/areas.h"
#include "tests/support/journey.h"
#include "tests/support/party.h"
#include "tests/support/whole_game.h"

#include <chrono>

namespace quibbel::test {
namespace {

using voice::ToneHeadset;

// A level between the two limits passes neither check, so a tone that is still fading in or out
// counts neither as heard nor as silence.
constexpr double kAudible = ToneHeadset::kLevel / 2;
constexpr double kSilent = ToneHeadset::kLevel / 100;

// The pitch is what tells speakers apart: hears() measures how loud the other's pitch is in this
// headset's output, so no two talkers in a test may share one.
struct Talker {
  Player* player = nullptr;
  double pitch = 0;
  std::shared_ptr<ToneHeadset> headset;

  double hears(const Talker& other) const { return headset->levelOf(other.pitch); }
};

class Talk : public Journey {
 protected:
  // Fills in each Talker's player and headset, then forms the party. There are names for three; a
  // fourth talker would get an empty one. The headsets are plugged in before the party exists, and
  // their microphones must still be closed then.
  void gather(const std::vector<Talker*>& talkers, const Talker* withoutMicrophone = nullptr) {
    world.language = "en";
    std::vector<std::string> names{"Mia", "Leo", "Zoe"};
    names.resize(talkers.size());
    const std::vector<Player*> circle = addCircle(world, names);
    for (std::size_t i = 0; i < talkers.size(); ++i) {
      talkers[i]->player = circle[i];
      plugIn(*talkers[i], talkers[i] != withoutMicrophone);
      EXPECT_FALSE(talkers[i]->headset->microphoneIsOpen());
    }
    formParty(circle);
  }

  /// Takes the place of the recording plug-in, which the service has started already.
  static void plugIn(Talker& talker, bool hasMicrophone) {
    Engine& engine = talker.player->engine();
    // Without a pitch the headset has no microphone but can still listen.
    talker.headset = std::make_shared<ToneHeadset>(
        engine.runtime(), hasMicrophone ? std::optional(talker.pitch) : std::nullopt);
    engine.install(makeMeshVoice(engine.runtime(), engine.device(), talker.headset,
                                 {.localAddress = "127.0.0.1"}));
    Config& config = talker.player->config();
    // The service is made anew once the mesh plug-in is installed, because the one already running
    // was started with the recording plug-in.
    config.class_.WEBRTC.set(std::make_shared<Webrtc>(config));
    config.class_.WEBRTC->init();
  }

  /// ICE paces its checks by the real clock, so this runs frames for however long that takes.
  testing::AssertionResult comesToHear(const Talker& listener, const Talker& speaker) {
    // The deadline is in real time, while advance() moves the world on between two looks at the
    // level.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (listener.hears(speaker) < kAudible) {
      if (std::chrono::steady_clock::now() > deadline) {
        return testing::AssertionFailure() << "the level stays at " << listener.hears(speaker);
      }
      world.advance(100);
    }
    return testing::AssertionSuccess();
  }

  // For a link that is already up. It looks once after a fixed time, so it can show silence as
  // well, which comesToHear() cannot.
  double levelSoon(const Talker& listener, const Talker& speaker) {
    world.advance(600);
    return listener.hears(speaker);
  }

  Talker mia{.pitch = 440};
  Talker leo{.pitch = 700};
  Talker zoe{.pitch = 1130};
};

TEST_F(Talk, AToneCrossesOverUnlessEitherSideMutes) {
  gather({&mia, &leo});
  ASSERT_TRUE(comesToHear(leo, mia));
  ASSERT_TRUE(comesToHear(mia, leo));
  EXPECT_NEAR(levelSoon(leo, mia), ToneHeadset::kLevel, 0.06);
  EXPECT_LT(leo.hears(leo), kSilent);

  // Muting the microphone stops one direction only: Mia must go on hearing Leo.
  mia.player->tap("noimutedmicparty");
  EXPECT_LT(levelSoon(leo, mia), kSilent);
  EXPECT_GT(mia.hears(leo), kAudible);
  mia.player->tap("mutedmicparty");
  EXPECT_GT(levelSoon(leo, mia), kAudible);

  // Now the listener mutes, which must leave his own microphone open to Mia.
  leo.player->tap("notmutedparty");
  EXPECT_LT(levelSoon(leo, mia), kSilent);
  EXPECT_GT(mia.hears(leo), kAudible);
  leo.player->tap("mutedparty");
  EXPECT_GT(levelSoon(leo, mia), kAudible);
}

TEST_F(Talk, ThreeAreMixedAlsoForOneWithoutAMicrophoneUntilOneLeaves) {
  gather({&mia, &leo, &zoe}, &zoe);
  ASSERT_TRUE(comesToHear(zoe, mia));
  ASSERT_TRUE(comesToHear(zoe, leo));
  ASSERT_TRUE(comesToHear(leo, mia));

  leaveParty(*leo.player);
  EXPECT_LT(levelSoon(zoe, leo), kSilent);
  EXPECT_LT(leo.hears(mia), kSilent);
  EXPECT_FALSE(leo.headset->microphoneIsOpen());
  EXPECT_GT(zoe.hears(mia), kAudible);
}

TEST_F(Talk, AMutedMicrophoneStaysMutedWhenTheRoomIsEnteredAgain) {
  gather({&mia, &leo});
  ASSERT_TRUE(comesToHear(leo, mia));
  mia.player->tap("noimutedmicparty");

  // The room's name is read before destroy(), since the same room is to be entered again.
  Webrtc& service = *mia.player->config().class_.WEBRTC;
  const std::string room = service.roomName();
  service.destroy();
  EXPECT_FALSE(mia.headset->microphoneIsOpen());
  service.createRoom(room);
  // Hearing Leo proves that the link is back, so the silence checked next comes from the mute and
  // not from a missing connection.
  ASSERT_TRUE(comesToHear(mia, leo));
  EXPECT_LT(levelSoon(leo, mia), kSilent);

  mia.player->minimise();
  EXPECT_FALSE(mia.headset->microphoneIsOpen());
}

TEST_F(Talk, GoesOnInAPartyGameAfterALostConnectionAndBackInTheParty) {
  gather({&mia, &leo});
  ASSERT_TRUE(comesToHear(leo, mia));
  const std::vector circle{mia.player, leo.player};
  mia.player->tap("Start Party Game");
  mia.player->tap("YES");
  mia.player->waitUntil("the first turn", [this] {
    return world.server().areas().rooms.turnOf(mia.player->uid()) != nullptr;
  });
  EXPECT_GT(levelSoon(leo, mia), kAudible);

  mia.player->minimise();
  EXPECT_LT(levelSoon(leo, mia), kSilent);
  mia.player->restore();
  ASSERT_TRUE(comesToHear(leo, mia));

  playToTheEnd(world, circle);
  // Both leave the results before either waits, as each is the company the other waits for.
  for (Player* player : circle) leaveResults(*player);
  for (Player* player : circle) waitForCompany(*player, 1);
  world.advance(600);
  EXPECT_TRUE(comesToHear(leo, mia));
}

}  // namespace
}  // namespace quibbel::test
