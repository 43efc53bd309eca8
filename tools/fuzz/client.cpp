// Plays a hostile server against the client's decoders and the protocol stack above them. Each line
// of the input is one frame: a package of the type that its first byte gives, or else bare bytes.
#include "engine/base/strings.h"
#include "engine/io/memory_network.h"
#include "engine/time/clock.h"
#include "net/protocol_client.h"
#include "tools/fuzz/fuzzer.h"

namespace quibbel {
namespace {

using namespace net;

// Calls whose result is dropped are there to show crashes. The others also check a property that
// must hold for whatever bytes come in.
void checkDecoders(std::string_view input) {
  Package::decode(input);
  require(!Protocol::strdecode2(input).empty(), "A body gave no piece");
  require(validUtf8(Protocol::strencode(input)) == Protocol::strencode(input), "Text is not UTF-8");
  if (const auto value = Json::parse(input)) {
    require(Json::parse(value->dump()).has_value(), "A value cannot be read back");
  }
  if (const auto message = Message::decode(input)) {
    require(input.ends_with(message->body), "A body is not the end of its message");
  }
}

std::string frameOf(std::string line) {
  // These lines go out as they are, without a length, and so test how the client takes a malformed
  // frame.
  if (line.empty() || line[0] < Package::TYPE_HANDSHAKE || line[0] > Package::TYPE_KICK)
    return line;
  // The length leaves out the type byte and is written in three bytes, the highest first: 300
  // bytes of body give 0, 1, 44.
  const std::size_t length = line.size() - 1;
  return line.insert(1, {static_cast<char>(length >> 16), static_cast<char>(length >> 8),
                         static_cast<char>(length)});
}

void playServer(std::string_view input, bool useGate) {
  VirtualClock clock;
  Runtime runtime(clock);
  runtime.unhandledError.listen([](UnhandledError& error) { require(false, error.message); });
  MemoryNetwork network(runtime);
  std::shared_ptr<MemoryNetwork::Connection> server;
  // Until the client connects, server is null, so this has to run before the first frame is sent.
  // A later connection takes its place, and the following lines go there.
  network.onConnect = [&](const auto& connection) {
    server = connection;
    server->onMessage = [](const std::string& text) {
      require(validUtf8(text) == text, "The client sent a text frame that is not UTF-8");
    };
  };

  ProtocolConfig protocol{.runtime = runtime, .network = network};
  ProtocolClient client(protocol, {.address = {"server", 700}, .useGate = useGate}, {});
  client.connect();
  runtime.runFrame();
  for (const std::string& line : splitString(input, '\n')) {
    // The request goes out before the frame, so that the frame can arrive while a request is
    // waiting for its answer.
    client.request("route", Json::object({{"text", line}}));
    server->send(frameOf(line));
    // Virtual time passes without waiting: 20 lines take 30 s of it, which lets the client's
    // timers come due between frames.
    clock.advance(1500);
    runtime.runFrame();
  }
}

}  // namespace

// Each call of playServer makes its own clock, runtime and client, so the run with the gate
// inherits nothing from the one without.
void fuzz(std::string_view input) {
  checkDecoders(input);
  playServer(input, false);
  playServer(input, true);
}

}  // namespace quibbel
