// Plays every sound and every piece of music by its key. One flag mutes them all.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/time/owner.h"

namespace quibbel {

class Audio;
class Config;

struct SoundOptions {
  /// From 0 to 1; without it the channel keeps its last volume.
  std::optional<double> volume;
  int loops = 0;
};

struct MusicOptions {
  double volume = 1;
  /// Repeats after the first time; -1 is without end.
  int loops = -1;
  /// Milliseconds.
  int fadein = 0;
};

class AudioManager : public Owner {
 public:
  using Key = std::string_view;
  /// Names one playing of a sound; empty when none was started.
  using Handle = std::string;

  struct File {
    Key key;
    const char* path;
  };

  static constexpr Key ALL_TIMER = "ALL_TIMER";
  static constexpr Key AVATAR_TITLE_SELECT = "AVATAR_TITLE_SELECT";
  static constexpr Key CHAT_RECEIVE = "CHAT_RECEIVE";
  static constexpr Key CHAT_SEND = "CHAT_SEND";
  static constexpr Key CONNECTED = "CONNECTED";
  static constexpr Key LOBBY_JOIN_LEAVE = "LOBBY_JOIN_LEAVE";
  static constexpr Key CLOSE_BTN = "CLOSE";
  static constexpr Key MAINMENU_LEVEL_UP = "MAINMENU_LEVEL_UP";
  static constexpr Key SCORE_POINTS = "SCORE_POINTS";
  static constexpr Key SHOP_BUY = "SHOP_BUY";
  static constexpr Key INGAME_REWARDS = "INGAME_REWARDS";
  static constexpr Key TRY_AGAIN = "TRY_AGAIN";
  static constexpr Key CLAIM = "CLAIM";
  static constexpr Key ALL_BUTTON = "ALL_BUTTON";
  static constexpr Key PLAY_BUTTON = "PLAY_BUTTON";
  static constexpr Key EXPERIENCE_FILL = "EXPERIENCE_FILL";
  static constexpr Key COIN = "COIN";
  static constexpr Key HEARTS = "HEARTS";
  static constexpr Key RANK = "RANK";
  static constexpr Key INGAME_WINNER = "INGAME_WINNER";
  static constexpr Key INGAME_GUESSED = "INGAME_GUESSED";
  static constexpr Key INGAME_HINT = "INGAME_HINT";
  static constexpr Key INGAME_INCREASETIME = "INGAME_INCREASETIME";
  static constexpr Key INGAME_TOOLSCLICK = "INGAME_TOOLSCLICK";
  static constexpr Key INGAME_WORDSWAP = "INGAME_WORDSWAP";
  static constexpr Key INGAME_GUESSED_POPUP = "INGAME_GUESSED_POPUP";
  static constexpr Key INGAME_NOTGUESSED_POPUP = "INGAME_NOTGUESSED_POPUP";
  static constexpr Key REWARD_COIN_CREDIT = "REWARD_COIN_CREDIT";
  static constexpr Key REWARD_TROPHY_CREDIT = "REWARD_TROPHY_CREDIT";
  static constexpr Key INGAME_LAST10SEC = "INGAME_LAST10SEC";
  static constexpr Key INGAME_DELETE = "INGAME_DELETE";

  static constexpr Key GAME_MUSIC = "GAME_MUSIC";
  static constexpr Key IN_GAME_MUSIC = "IN_GAME_MUSIC";
  static constexpr Key INGAME_TIMEUP = "INGAME_TIMEUP";

  static std::span<const File> soundFiles();
  static std::span<const File> musicFiles();

  /// Loads every sound into memory.
  explicit AudioManager(Config& config);

  Handle playSound(Key key, const SoundOptions& options = {});
  /// Fades one playing of a sound out, if it is still going.
  void stopLoopingSounds(Key key, const Handle& handle);
  void stopAllLoopingSounds();

  /// Replaces the current music.
  void playMusic(Key key, const MusicOptions& options = {});
  void playMusicWithFadeIn(Key key, const MusicOptions& options = {.fadein = kMusicFade});
  void stopMusic();
  void stopMusicWithFadeOut();
  void muteMusic();
  void unmuteMusic();
  /// The key of the last music that was started, even after it has stopped.
  const std::string& currentMusic() const { return currentMusic_; }

  void muteAll();
  /// Starts again, fading in, the music that muting stopped or kept from starting.
  void unMuteAll();
  bool isMuted() const { return muted_; }

 private:
  static constexpr int kMusicFade = 2000;

  struct Playback {
    std::string key;
    Handle handle;
    bool operator==(const Playback&) const = default;
  };

  Config& config_;
  Audio& audio_;
  bool muted_ = false;
  long count_ = 0;
  /// The sound that was last started on each channel.
  std::map<int, Playback> playbacks_;
  bool musicLoaded_ = false;
  std::string currentMusic_;
  /// The music that plays, or would play but for the mute, with its options; empty once stopped.
  std::string wantedMusic_;
  MusicOptions wantedOptions_;
  Timer musicStop_;
};

}  // namespace quibbel
