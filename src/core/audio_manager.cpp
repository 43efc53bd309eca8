/*
 * Plays short sounds on a range of channels and one piece of music on a channel of its own. Sounds
 * are loaded at construction and looked up by key; each playback is recorded under its channel
 * with a handle, by which a caller can stop it later. Music is streamed when asked for, and the
 * wish for it is kept apart from what is playing, so that muting can stop the stream and unmuting
 * can start it again.
 */
#include "core/audio_manager.h"

#include <algorithm>
#include <utility>

#include "core/config.h"
#include "core/missing_content.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"

namespace quibbel {
namespace {

constexpr int kMusicChannel = 1;
// The search for a free channel starts above the music channel, so a sound cannot take the music's
// place.
constexpr int kFirstSoundChannel = 3;
constexpr int kSoundFade = 200;

constexpr AudioManager::File kSoundFiles[] = {
    {AudioManager::ALL_TIMER, "data/audio/general/all_timer.mp3"},
    {AudioManager::AVATAR_TITLE_SELECT, "data/audio/general/avatar_title_select.mp3"},
    {AudioManager::CHAT_RECEIVE, "data/audio/general/chat_message_receive.mp3"},
    {AudioManager::CHAT_SEND, "data/audio/general/chat_message_send.mp3"},
    {AudioManager::CONNECTED, "data/audio/general/loading_serverconnected.mp3"},
    {AudioManager::LOBBY_JOIN_LEAVE, "data/audio/general/lobby_joinleave.mp3"},
    {AudioManager::CLOSE_BTN, "data/audio/general/button_close.mp3"},
    {AudioManager::MAINMENU_LEVEL_UP, "data/audio/mainmenu/mainmenu_levelup_popup.mp3"},
    {AudioManager::SCORE_POINTS, "data/audio/general/scorescreen_pointsincrement.mp3"},
    {AudioManager::SHOP_BUY, "data/audio/general/shop_buy.mp3"},
    {AudioManager::INGAME_REWARDS, "data/audio/ingame/ingame_rewards.mp3"},
    {AudioManager::TRY_AGAIN, "data/audio/ingame/qbl_tryagain.mp3"},
    {AudioManager::CLAIM, "data/audio/general/achievement_complete.mp3"},
    {AudioManager::ALL_BUTTON, "data/audio/general/click3.mp3"},
    {AudioManager::PLAY_BUTTON, "data/audio/general/click1.mp3"},
    {AudioManager::EXPERIENCE_FILL, "data/audio/general/experience_fill.mp3"},
    {AudioManager::COIN, "data/audio/general/coin.mp3"},
    {AudioManager::HEARTS, "data/audio/general/hearts.mp3"},
    {AudioManager::RANK, "data/audio/general/rank.mp3"},
    {AudioManager::INGAME_WINNER, "data/audio/ingame/game_win.mp3"},
    {AudioManager::INGAME_GUESSED, "data/audio/ingame/ingame_guessed.mp3"},
    {AudioManager::INGAME_HINT, "data/audio/ingame/ingame_hint.mp3"},
    {AudioManager::INGAME_INCREASETIME, "data/audio/ingame/ingame_increasetime.mp3"},
    {AudioManager::INGAME_TOOLSCLICK, "data/audio/ingame/ingame_tools_click.mp3"},
    {AudioManager::INGAME_WORDSWAP, "data/audio/ingame/ingame_wordswap.mp3"},
    {AudioManager::INGAME_GUESSED_POPUP, "data/audio/ingame/word_guessed_applause.mp3"},
    {AudioManager::INGAME_NOTGUESSED_POPUP, "data/audio/ingame/not_guessed.mp3"},
    {AudioManager::REWARD_COIN_CREDIT, "data/audio/ingame/reward_coin_credit.mp3"},
    {AudioManager::REWARD_TROPHY_CREDIT, "data/audio/ingame/reward_trophy_credit.mp3"},
    {AudioManager::INGAME_LAST10SEC, "data/audio/ingame/time_low.mp3"},
    {AudioManager::INGAME_DELETE, "data/audio/ingame/trash_can.mp3"},
};

// The time_low file is listed among the sounds as well, under another key: the key decides whether
// it is played on a sound channel or streamed as music.
constexpr AudioManager::File kMusicFiles[] = {
    {AudioManager::GAME_MUSIC, "data/audio/general/game_music.mp3"},
    {AudioManager::IN_GAME_MUSIC, "data/audio/ingame/in_game_music.mp3"},
    {AudioManager::INGAME_TIMEUP, "data/audio/ingame/time_low.mp3"},
};

// Gives null for a key that the table lacks, which callers use to tell music keys from others.
const char* pathOf(std::span<const AudioManager::File> files, AudioManager::Key key) {
  const auto file = std::ranges::find(files, key, &AudioManager::File::key);
  return file == files.end() ? nullptr : file->path;
}

}  // namespace

std::span<const AudioManager::File> AudioManager::soundFiles() { return kSoundFiles; }
std::span<const AudioManager::File> AudioManager::musicFiles() { return kMusicFiles; }

AudioManager::AudioManager(Config& config)
    : Owner(config.engine.runtime()), config_(config), audio_(config.engine.audio()) {
  for (const File& file : kSoundFiles) {
    if (!audio_.loadSound(file.path)) reportMissing(config_, ContentKind::sound, file.path);
  }
}

// The handle is empty only when muted. A key without a file, or a lack of free channels, still
// yields a new handle, but nothing is recorded under it, so stopping it later does nothing.
AudioManager::Handle AudioManager::playSound(Key key, const SoundOptions& options) {
  if (muted_) return {};
  Handle handle = std::to_string(++count_);
  const char* path = pathOf(kSoundFiles, key);
  if (!path) {
    reportMissing(config_, ContentKind::sound, key);
  } else if (const auto channel = audio_.findFreeChannel(kFirstSoundChannel)) {
    // Ended sounds are not removed from the record; the next one on the same channel overwrites
    // the entry.
    playbacks_[*channel] = {std::string(key), handle};
    if (options.volume) audio_.setVolume(*channel, *options.volume);
    audio_.playSound(path, {.channel = *channel, .loops = options.loops});
  }
  return handle;
}

void AudioManager::stopLoopingSounds(Key key, const Handle& handle) {
  // Key and handle must both match, so a stale handle cannot stop a newer playback of the same
  // sound.
  const Playback wanted{std::string(key), handle};
  const auto found =
      std::ranges::find_if(playbacks_, [&](const auto& entry) { return entry.second == wanted; });
  if (found == playbacks_.end()) return;
  audio_.fadeOut(found->first, kSoundFade);
  after(kSoundFade, [this, wanted, channel = found->first] {
    // The sound may have ended meanwhile, and left its channel to another.
    const auto current = playbacks_.find(channel);
    if (current == playbacks_.end() || current->second != wanted) return;
    audio_.stop(channel);
    playbacks_.erase(current);
  });
}

void AudioManager::stopAllLoopingSounds() {
  // Stops whatever is recorded, looping or not. With the record cleared, a fade still waiting to
  // finish finds no entry and leaves the channel alone.
  for (const auto& [channel, playback] : playbacks_) audio_.stop(channel);
  playbacks_.clear();
}

void AudioManager::playMusic(Key key, const MusicOptions& options) {
  if (key.empty()) return;
  const bool isMusic = pathOf(kMusicFiles, key) != nullptr;
  if (muted_) {
    // While muted, the latest request replaces the earlier one, and a key that is not music clears
    // it, so unmuting then starts nothing.
    wantedMusic_ = isMusic ? std::string(key) : "";
    wantedOptions_ = options;
    return;
  }
  // Comes before the wish is stored, because it clears `wantedMusic_`. It also resets
  // `musicLoaded_`, so an unknown key ends the present music and is reported below.
  stopMusic();
  if (isMusic) {
    wantedMusic_ = key;
    wantedOptions_ = options;
  }
  if (const char* path = pathOf(kMusicFiles, key)) {
    currentMusic_ = key;
    audio_.setVolume(kMusicChannel, options.volume);
    musicLoaded_ = audio_.playStream(
        path, {.channel = kMusicChannel, .loops = options.loops, .fadein = options.fadein});
  }
  if (!musicLoaded_) reportMissing(config_, ContentKind::sound, key);
}

void AudioManager::playMusicWithFadeIn(Key key, const MusicOptions& options) {
  playMusic(key, options);
}

void AudioManager::stopMusic() {
  wantedMusic_.clear();
  // Without this, the stop left over from a fade-out would cut off music started in the meantime.
  musicStop_.cancel();
  if (std::exchange(musicLoaded_, false)) audio_.stop(kMusicChannel);
}

void AudioManager::stopMusicWithFadeOut() {
  // Asked while muted, nothing plays, but the music must not come back on unmuting.
  wantedMusic_.clear();
  // A second call during the fade returns here, so the fade is not begun again and its end is not
  // put off.
  if (!musicLoaded_ || musicStop_) return;
  audio_.fadeOut(kMusicChannel, kMusicFade);
  musicStop_ = after(kMusicFade, &AudioManager::stopMusic);
}

// Only the volume changes: the stream runs on, and the next `playMusic` sets the volume from its
// own options.
void AudioManager::muteMusic() { audio_.setVolume(kMusicChannel, 0); }
void AudioManager::unmuteMusic() { audio_.setVolume(kMusicChannel, 1); }

void AudioManager::muteAll() {
  muted_ = true;
  // Only the sound goes: the music is still wanted once the player switches it on again.
  const std::string wanted = wantedMusic_;
  stopMusic();
  wantedMusic_ = wanted;
  stopAllLoopingSounds();
}

void AudioManager::unMuteAll() {
  // Unmuting what is not muted returns here, so music already playing is not restarted.
  if (!std::exchange(muted_, false) || wantedMusic_.empty()) return;
  MusicOptions options = wantedOptions_;
  options.fadein = kMusicFade;
  // `playMusic` clears `wantedMusic_` on its way, before it looks up the key, so the key has to
  // come from a copy.
  const std::string wanted = wantedMusic_;
  playMusic(wanted, options);
}

}  // namespace quibbel
