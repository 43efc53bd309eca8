// The short texts that tell one kind of push from another.
#pragma once

#include <string_view>

namespace quibbel::push {

using Code = std::string_view;

// Values of `msgType`, in pushes and in the messages that players send one another.
inline constexpr Code MESSAGE = "m";
inline constexpr Code SYSTEM_MESSAGE = "sm";
inline constexpr Code UNFRIEND = "uf";
inline constexpr Code PARTY_MESSAGE = "pm";
inline constexpr Code FRND_RQST = "fr";
inline constexpr Code ACPT_FRND = "af";
inline constexpr Code PARTY_INVITE = "pi";
inline constexpr Code TURNGAME_UPDATE = "tg";
inline constexpr Code GLOBALCHAT_MESSAGE = "gcm";
inline constexpr Code ENDGAME_MESSAGE = "em";

// Keys, whose presence in a push names its kind. One push may hold several.
inline constexpr Code TAKE_TO_Lobby = "tl";
inline constexpr Code PRE_GAME_START = "ps";
inline constexpr Code COUNTDOWN = "t";
inline constexpr Code NOT_ENOUGH_PARTY_PLAYERS = "al";
inline constexpr Code KICK = "k";
inline constexpr Code SWAP_WORD = "ct";
inline constexpr Code ENDGAMETIMER = "et";
inline constexpr Code GAME_START = "s";
inline constexpr Code TURNSTART = "st";
inline constexpr Code TURNEND = "te";
inline constexpr Code GUESS = "g";
inline constexpr Code ENDGAME = "e";
inline constexpr Code GAMETIMER = "gt";
inline constexpr Code ANIMATION = "am";
inline constexpr Code DRAW = "d";
inline constexpr Code WORD_SELECT = "w";

// Reserved: nothing acts on these.
inline constexpr Code FRND_DETAILS = "fd";
inline constexpr Code INTERSCORE_APPRECIATION = "ia";

}  // namespace quibbel::push
