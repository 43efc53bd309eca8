/*
 * Checks voice chat without real audio: first the translation of signals to and from
 * position-based arrays, then the service inside a simulated world, and last an older wrapper
 * around a second plugin. Plugins record their calls as text, and the tests compare those lists in
 * order, so an extra call fails as much as a missing one. In the fixture, start must run before
 * push or takeCalls, because it sets the pointers they use.
 */
#include "data/profile_manager.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/voice/recording_voice.h"
#include "screens/social/voice/agora_audio.h"
#include "screens/social/voice/voice_signal.h"
#include "screens/social/voice/webrtc.h"
#include "tests/support/journey.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Json json(std::string_view text) { return Json::parse(text).value(); }

// Builds a room response in which position alone gives the meaning; the 5, the other user and the
// room R reappear in the recorded "response R A 5". With isInitiator false, the other user is
// decoded as initiatorId and not as otherUser.
Json responseFrom(const std::string& other, bool isInitiator = true, const Json& messages = {}) {
  return Json::array({"r", "s", "u", "f", 5, 0, 0, 0, isInitiator, "c", other, "R", messages});
}

TEST(VoiceSignal, MessagesBecomeArraysWithPlaceholders) {
  // Absent fields get fixed placeholders, so the ones after them keep their positions. The type
  // shrinks to one letter, with n for an unknown one, and decides the tail: an offer or answer
  // adds its sdp, a candidate adds three items, anything else nothing.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"sender":"S","uid":"U","of":"F","peerId":"P","name":"N","type":"offer","signal":"G",
           "sdp":"X"})",
       R"(["a","S","U","F","P","N","o","G","X"])"},
      {R"({"type":"answer"})", R"(["a","s","u","f","p","n","a","n","sdp"])"},
      {R"({"type":"candidate"})", R"(["a","s","u","f","p","n","c","n","audio","0","c"])"},
      {R"({"type":"other"})", R"(["a","s","u","f","p","n","n","n"])"},
  };
  for (const auto& [message, array] : cases) {
    EXPECT_EQ(voiceSignal::encode(json(message)), json(array));
  }
}

TEST(VoiceSignal, ArraysBecomeRecordsAndMalformedOnesNothing) {
  // The type "?" is unknown, so the trailing X is dropped, and the record has neither type nor
  // sdp. The name comes out as "webrtc" whatever was sent.
  const Json signal = json(R"(["a","S","U","F","P","N","?","G","X"])");
  const Json record = voiceSignal::decode(signal);
  EXPECT_EQ(record, json(R"({"senderId":"S","uid":"U","of":"F","peerId":"P","name":"webrtc",
                             "signal":"G"})"));
  // The stray 7 among the messages is skipped without spoiling the response, and the good message
  // is carried as JSON text, not as a nested object.
  const Json params =
      voiceSignal::decode(responseFrom("I", false, Json::array({signal, 7})))["params"];
  EXPECT_EQ(params["initiatorId"], Json("I"));
  EXPECT_FALSE(params.has("otherUser"));
  EXPECT_EQ(params["messages"], Json::array({record.dump()}));

  // Each of these must give null and not a half-filled record. The offer with eight items, for
  // example, lacks the sdp that its type calls for.
  for (const char* text : {"null", "{}", "[]", R"(["r"])", R"(["a",[],0,0,0,0,"n",0])",
                           R"(["a","S",0,0,0,0,"o",0])", R"(["a","S",0,0,0,0,"c",0,0,0,{}])"}) {
    EXPECT_TRUE(voiceSignal::decode(json(text)).isNull()) << text;
  }

  // Each level would double the escapes of the one inside it.
  Json nested = signal;
  for (int level = 0; level < 20; ++level) nested = responseFrom("I", true, Json::array({nested}));
  // Doubling over 20 levels would multiply the text by 2^20 = 1,048,576, so this bound holds only
  // if the decoder does not follow the nesting all the way down.
  EXPECT_LT(voiceSignal::decode(nested).dump().size(), 2000U);
}

class VoiceService : public Journey {
 protected:
  // Waits for the service to start by itself, then takes the start-up calls off the record so that
  // each test begins with an empty list. The cast is unchecked and relies on the engine's voice
  // being a RecordingVoice.
  void start(Platform platform = Platform::android) {
    player = &world.addPlayer({.name = "Mia", .platform = platform});
    plugin = static_cast<RecordingVoice*>(player->engine().voice());
    service = &*player->config().class_.WEBRTC;
    player->waitUntil("voice to start", [this] { return !plugin->calls.empty(); });
    EXPECT_THAT(takeCalls(), ElementsAre("init " + player->uid(), "enableSpeaker"));
  }

  // Empties the record as it reads it, so each check covers just the calls made since the previous
  // one.
  std::vector<std::string> takeCalls() { return std::exchange(plugin->calls, {}); }

  // Without a recipient the message is addressed to this player; naming another lets a test show
  // that it is ignored.
  void push(const Json& data, const std::string& to = {}) {
    service->onMessage(
        Json::object({{"webrtc", true}, {"to", to.empty() ? player->uid() : to}, {"data", data}}));
  }

  Player* player = nullptr;
  RecordingVoice* plugin = nullptr;
  Webrtc* service = nullptr;
};

TEST_F(VoiceService, ResponsesAreThrottledSignalsAreNotAndLeavingForgetsWhatWaits) {
  start();
  // Sent before any room exists, so it must leave no trace in the calls below.
  push(responseFrom("Early"));
  service->createRoom("R");
  push(responseFrom("Stray"), "somebody else");
  // A goes through at once while B and C queue. The signal pushed after them overtakes both, since
  // it is not throttled. B follows somewhere between 2900 and 3100.
  for (const char* other : {"A", "B", "C"}) push(responseFrom(other));
  push(json(R"(["a","S","U","F","P","N","o","G","X"])"));
  world.advance(2900);
  EXPECT_THAT(takeCalls(), ElementsAre("createRoom R", "response R A 5", "onMessage R S"));
  EXPECT_EQ(plugin->received["sdp"], Json("X"));
  world.advance(200);
  EXPECT_THAT(takeCalls(), ElementsAre("response R B 5"));

  // C is still waiting here. The 7000 that follow are more than two of the observed intervals, so
  // its absence shows that destroy emptied the queue.
  service->destroy();
  service->createRoom("Next");
  world.advance(7000);
  EXPECT_THAT(takeCalls(), ElementsAre("destroy R", "createRoom Next"));
}

TEST_F(VoiceService, AChangeOfConnectionRestoresTheSpeakerAndTheMute) {
  start();
  // Set before createRoom, which applies the list: another user's id becomes a mute of that user,
  // while the player's own id mutes the microphone for the whole room.
  player->profile().setMutedUids({"U9", player->uid()});
  service->createRoom("R");
  EXPECT_THAT(takeCalls(), ElementsAre("createRoom R", "mute U9", "muteMicAll R"));
  plugin->listener(json(R"({"log":true,"message":"Gathering"})"));
  plugin->listener(json(R"({"log":true,"message":"Disconnected"})"));
  world.advance(5100);
  EXPECT_THAT(takeCalls(), ElementsAre("enableSpeaker", "muteMicAll R", "enableSpeaker"));
}

TEST_F(VoiceService, SwitchingOffLeavesTheRoomAndLastsForTheRun) {
  start();
  service->createRoom("R");
  // A null setting changes nothing, as the permission check shows. The explicit false leaves the
  // room, and the true after it does not bring voice back.
  service->setWebRTCon(Json());
  EXPECT_TRUE(service->checkPermission());
  service->setWebRTCon(false);
  service->setWebRTCon(true);
  service->createRoom("Next");
  EXPECT_THAT(takeCalls(), ElementsAre("createRoom R", "destroy R"));
  EXPECT_FALSE(service->checkPermission());
}

TEST_F(VoiceService, TheMissingPermissionIsExplainedAsThePlatformNeeds) {
  // The order matters: the check on opened settings uses >=, so the two outcomes that open them
  // must stay last.
  enum Outcome { noCard, asksSystem, opensSettingsAndGoesOn, opensSettings };
  const struct {
    Platform platform;
    int count;
    bool fromParty;
    Outcome outcome;
    int countAfter;
  } cases[] = {
      {Platform::ios, 0, false, opensSettingsAndGoesOn, 1},
      {Platform::ios, 1, false, opensSettings, 2},
      {Platform::ios, 3, false, noCard, 3},
      {Platform::android, 2, false, asksSystem, 3},
      {Platform::android, 5, true, opensSettings, 5},
  };
  for (const auto& [platform, count, fromParty, outcome, countAfter] : cases) {
    SCOPED_TRACE(testing::Message() << "count " << count);
    // A new player for each row, because an explanation already given in a run is not repeated and
    // would hide the card from the next row.
    player = &world.addPlayer({.platform = platform});
    player->device().microphoneAllowed = false;
    player->profile().setNoOfTimesPermShown(count);
    world.advance(1000);
    bool wentOn = false;
    player->config().class_.WEBRTC->initLib(fromParty, [&] { wentOn = true; });
    if (outcome != noCard) {
      EXPECT_EQ(player->sees("close1up"), outcome == opensSettings);
      player->tap("settingsup");
    }
    EXPECT_FALSE(player->sees("Party voice chat"));
    // The callback runs in every outcome except the plain opensSettings, including the one where
    // no card is shown.
    EXPECT_EQ(wentOn, outcome != opensSettings);
    EXPECT_EQ(player->device().microphoneRequests, outcome == asksSystem ? 1 : 0);
    EXPECT_EQ(player->device().settingsOpened, outcome >= opensSettingsAndGoesOn ? 1 : 0);
    EXPECT_EQ(player->profile().getNoOfTimesPermShown(), countAfter);
  }
}

TEST_F(VoiceService, AClosedExplanationCountsAndIsNotRepeatedInTheRun) {
  start();
  player->device().microphoneAllowed = false;
  // Closing the card counts as having shown it, just like following it. The second call comes
  // without the party flag and must stay silent as well.
  service->initLib(true);
  player->tap("close1up");
  EXPECT_EQ(player->profile().getNoOfTimesPermShown(), 1);
  service->initLib();
  EXPECT_FALSE(player->sees("Party voice chat"));
}

// Records what reaches the plugin. Permission checks are not recorded, and the token and the on
// flags are left out, so expectations cannot tell muting from unmuting.
struct ScriptedChannels : ChannelVoicePlugin {
  bool checkPermission() override { return granted; }
  void gotoSettings() override { calls.emplace_back("gotoSettings"); }
  void init() override { calls.emplace_back("init"); }
  void joinChannel(const std::string& /*token*/, const std::string& channel,
                   const std::string& /*user*/) override {
    calls.push_back("join " + channel);
  }
  void leaveChannel() override { calls.emplace_back("leave"); }
  void muteUser(const std::string& user, bool /*on*/) override { calls.push_back("mute " + user); }
  void muteAllUsers(bool /*on*/) override { calls.emplace_back("mute all"); }
  void muteMicrophone(bool /*on*/) override { calls.emplace_back("mute microphone"); }

  bool granted = false;
  std::vector<std::string> calls;
};

TEST_F(VoiceService, TheOlderWrapperWorksOnlyOnceItHasSeenThePermission) {
  start();
  const auto channels = std::make_shared<ScriptedChannels>();
  // The plugin is shared with the wrapper, so the test can flip granted and read the calls while
  // the wrapper is in use.
  agoraAudio wrapper(player->config(), channels);
  const auto useAll = [&] {
    wrapper.joinChannel("token", "R", "U1");
    wrapper.muteUser("U2", true);
    // The third argument widens the mute from one user to everybody, which is why "mute all"
    // follows "mute U2" in the expected list.
    wrapper.muteUser("U2", true, true);
    wrapper.muteMicroPhone(true);
    wrapper.leaveChannel();
  };
  wrapper.initLib();
  useAll();
  // Without the permission, nothing gets through, not even init or leave.
  EXPECT_THAT(channels->calls, IsEmpty());

  player->tap("settingsup");
  channels->granted = true;
  world.advance(12'000);
  wrapper.initLib();
  useAll();
  EXPECT_THAT(channels->calls, ElementsAre("init", "init", "join R", "mute U2", "mute all",
                                           "mute microphone", "leave"));
}

}  // namespace
}  // namespace quibbel::test
