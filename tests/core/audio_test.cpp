/*
 * Checks the audio manager's bookkeeping on a recording device, then the real desktop audio on the
 * built files. In the recorded tests music is on channel 1 and the first sound on channel 3, so
 * the assertions look at those channels directly. Fades and delayed stops run on the fixture's
 * virtual clock and take effect only through advance(). The desktop test has no fixture and picks
 * its output driver through an environment variable.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "core/audio_manager.h"
#include "engine/assets.h"
#include "engine/audio/desktop_audio.h"
#include "tests/core/fixture.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;

class AudioTest : public CoreTest {
 protected:
  // Sounds hold their channel until something stops them, so the next sound predictably takes the
  // following one.
  AudioTest() { audio->holdSounds = true; }

  AudioManager manager{config};
};

// The unknown key uses up handle "2" but no channel: the coin gets handle "3" and channel 4, right
// after the button's channel 3.
TEST_F(AudioTest, SoundsTakeFreeChannelsAndCountedHandles) {
  EXPECT_EQ(manager.playSound(AudioManager::CLOSE_BTN, {.volume = 0.5}), "1");
  EXPECT_EQ(manager.playSound("NO_SUCH_KEY"), "2");
  EXPECT_EQ(manager.playSound(AudioManager::COIN), "3");
  EXPECT_EQ(audio->channels[3].file, "data/audio/general/button_close.mp3");
  EXPECT_EQ(audio->channels[3].volume, 0.5);
  EXPECT_EQ(audio->channels[4].file, "data/audio/general/coin.mp3");
  EXPECT_THAT(missing.take(), ElementsAre("sound \"NO_SUCH_KEY\""));
}

TEST_F(AudioTest, ADelayedStopEndsOnlyTheSoundThatWasFaded) {
  manager.stopLoopingSounds(AudioManager::COIN, manager.playSound(AudioManager::COIN));
  EXPECT_TRUE(audio->channels[3].fading);
  advance(200);
  EXPECT_FALSE(audio->isPlaying(3));

  // The new sound takes over channel 3 from one that was faded and has ended. Neither the pending
  // stop nor a second stop with the old handle may touch it, so a stop has to be tied to the
  // handle and not to the channel.
  const auto handle = manager.playSound(AudioManager::COIN);
  manager.stopLoopingSounds(AudioManager::COIN, handle);
  audio->stop(3);  // It ends by itself during the fade.
  manager.playSound(AudioManager::COIN);
  advance(200);
  manager.stopLoopingSounds(AudioManager::COIN, handle);
  EXPECT_TRUE(audio->isPlaying(3));
  EXPECT_FALSE(audio->channels[3].fading);
}

TEST_F(AudioTest, MusicStartedDuringAFadePlaysOn) {
  manager.playMusic(AudioManager::GAME_MUSIC);
  manager.stopMusicWithFadeOut();
  // The new music starts in the middle of the fade; the 3000 ms that follow would let a stop left
  // over from the fade cut it off.
  advance(1000);
  manager.playMusic(AudioManager::IN_GAME_MUSIC);
  manager.playMusic("");
  advance(3000);
  EXPECT_EQ(audio->channels[1].file, "data/audio/ingame/in_game_music.mp3");

  manager.stopMusicWithFadeOut();
  advance(2000);
  EXPECT_FALSE(audio->isPlaying(1));
  // The key outlives the music: it still names the last one after the fade has silenced the
  // channel.
  EXPECT_EQ(manager.currentMusic(), "IN_GAME_MUSIC");
}

TEST_F(AudioTest, MutingSilencesEverythingAndUnmutingBringsBackOnlyTheWantedMusic) {
  manager.playMusic(AudioManager::GAME_MUSIC, {.volume = 0.8});
  manager.playSound(AudioManager::RANK);
  manager.muteAll();
  EXPECT_FALSE(audio->isPlaying(1) || audio->isPlaying(3));
  EXPECT_EQ(manager.playSound(AudioManager::RANK), "");
  manager.unMuteAll();
  EXPECT_EQ(audio->channels[1].file, "data/audio/general/game_music.mp3");
  EXPECT_EQ(audio->channels[1].volume, 0.8);
  EXPECT_FALSE(audio->isPlaying(3));
  // Unmuting what is not muted starts nothing again.
  manager.unMuteAll();
  // The three are the music, the rank sound and the restart of the music; the sound asked for
  // while muted is not among them.
  EXPECT_EQ(audio->played.size(), 3U);

  // The last music asked for while muted is the one that comes.
  manager.muteAll();
  manager.playMusic(AudioManager::GAME_MUSIC);
  manager.playMusic(AudioManager::IN_GAME_MUSIC);
  manager.unMuteAll();
  EXPECT_EQ(audio->channels[1].file, "data/audio/ingame/in_game_music.mp3");
  EXPECT_EQ(manager.currentMusic(), "IN_GAME_MUSIC");

  // Music that was stopped, or faded out, stays off, also when that was asked while muted.
  for (const auto stop : {&AudioManager::stopMusic, &AudioManager::stopMusicWithFadeOut}) {
    // Both ways of stopping are tried before and during muting. The 2000 ms let a fade run out
    // before the channel is checked.
    for (const bool stoppedWhileMuted : {false, true}) {
      manager.playMusic(AudioManager::GAME_MUSIC);
      if (stoppedWhileMuted) manager.muteAll();
      (manager.*stop)();
      manager.muteAll();
      manager.unMuteAll();
      advance(2000);
      EXPECT_FALSE(audio->isPlaying(1)) << stoppedWhileMuted;
    }
  }
  manager.muteAll();
  manager.playMusic(AudioManager::GAME_MUSIC);
  // An unknown key asked for while muted still replaces the wanted music, so unmuting starts
  // nothing, and the key is not reported as missing.
  manager.playMusic("NO_SUCH_MUSIC");
  manager.unMuteAll();
  EXPECT_FALSE(audio->isPlaying(1));
  EXPECT_THAT(missing.take(), testing::IsEmpty());
}

TEST(DesktopAudio, DecodesEveryBuiltFileAndIsSilentWithoutADevice) {
  // Must be set before the audio is made, since SDL reads the driver's name when it opens its
  // audio. The dummy driver accepts sound without playing it.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto audio = makeDesktopAudio(Assets::besideProgram());
  for (const auto& file : AudioManager::soundFiles()) {
    EXPECT_TRUE(audio->loadSound(file.path)) << file.path;
  }
  for (const auto& file : AudioManager::musicFiles()) {
    EXPECT_TRUE(audio->playStream(file.path, {.loops = -1})) << file.path;
  }
  audio->playSound(AudioManager::soundFiles().front().path, {.channel = 2, .loops = -1});
  // The music stream holds channel 1 and the sound channel 2, so the search from 1 ends at 3.
  EXPECT_EQ(audio->findFreeChannel(1), 3);
  audio->fadeOut(1, 60'000);
  // A stop must free the channel at once, even with a minute of fading still to go.
  audio->stop(1);
  EXPECT_EQ(audio->findFreeChannel(1), 1);
  EXPECT_FALSE(audio->loadSound("absent.mp3"));
  // Closes the first audio before another is opened with a different driver.
  audio.reset();

  setenv("SDL_AUDIODRIVER", "none", 1);
  audio = makeDesktopAudio(Assets::besideProgram());
  // Without a device playStream still reports success, so callers need no special case, but
  // nothing counts as playing.
  EXPECT_TRUE(audio->playStream(AudioManager::musicFiles().front().path, {}));
  EXPECT_FALSE(audio->isPlaying(1));
}

}  // namespace
}  // namespace quibbel::test
