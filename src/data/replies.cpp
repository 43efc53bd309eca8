/*
 * Reduces the varied ways in which a reply reports failure, refusal or a flag to plain answers for
 * its callers.
 */
#include "data/replies.h"

namespace quibbel {

bool isErrorReply(const Json& reply) {
  return reply["error"] || reply["err"] || reply["sKMissMatch"] || reply["code"].asInt() == 500;
}

bool isNotEnoughReply(const Json& reply) { return reply == Json("NC"); }

bool isRaised(const Json& flag) { return flag && flag.number() != 0; }

Json textOrNull(const std::string& text) { return text.empty() ? Json() : Json(text); }

}  // namespace quibbel
