#include "net/callback_handler.h"

#include "engine/base/callback.h"

namespace quibbel::net {

std::uint32_t CallbackHandler::register_(ReplyCallback callback) {
  count_ = count_ % kLastId + 1;
  callbacks_[count_] = std::move(callback);
  return count_;
}

void CallbackHandler::callback(std::uint32_t id, const Json& data) {
  if (auto waiting = callbacks_.extract(id)) callIfSet(std::move(waiting.mapped()), data);
}

}  // namespace quibbel::net
