// Answers a post that asks for a party: the two players become friends, and enter a party together
// if both can.
#pragma once

#include <string>

namespace quibbel {

class Json;
class Screen;
struct globalChatMessage;

namespace public_chat {

void answerPartyPost(Screen& chat, const globalChatMessage& post);

/// Why no party comes of it, in English; empty when one does.
std::string partyObstacle(const Json& reply, bool isInParty);

}  // namespace public_chat
}  // namespace quibbel
