/*
 * Drives a libnice agent on a main context of its own, which runs only when `poll` or the
 * destructor iterates it. The agent's callbacks add candidates and datagrams to `news`, which
 * `poll` hands over and leaves empty. The constructor starts the gathering; after that the caller
 * carries credentials and candidates between the two ends.
 */
#include "engine/voice/ice_link.h"

#include <nice/agent.h>
#include <nice/interfaces.h>

#include <utility>

#include "engine/base/strings.h"

namespace quibbel::voice {
namespace {

// libnice counts components from 1, and the stream is made with just this one.
constexpr guint kComponent = 1;
/// A flood of datagrams must not hold up the frame.
constexpr int kMostEventsPerPoll = 64;

// Takes over a string that the library allocated: copies it, then frees it. Null gives an empty
// text.
std::string takeText(gchar* owned) {
  std::string text = owned ? owned : "";
  g_free(owned);
  return text;
}

/// The library's parser trips over other lines, and this link speaks only UDP.
bool isUdpCandidate(const std::string& line) {
  const std::vector<std::string> words = splitString(line, ' ');
  // A candidate line opens with eight fixed words, the third being the transport and the seventh
  // `typ`. Whatever follows comes in pairs of name and value, hence the even count.
  return words.size() >= 8 && words.size() % 2 == 0 && words[2] == "UDP" && words[6] == "typ";
}

/// Loopback is among them, so that two windows can talk on a machine without a network.
std::vector<std::string> machineAddresses() {
  std::vector<std::string> addresses;
  GList* list = nice_interfaces_get_local_ips(TRUE);
  for (GList* item = list; item; item = item->next) {
    addresses.push_back(takeText(static_cast<gchar*>(item->data)));
  }
  // Frees the list's nodes only, as `takeText` has already freed the strings.
  g_list_free(list);
  return addresses;
}

}  // namespace

// The library's callbacks get this object's address, so it must not move while they are connected;
// the link therefore holds it by pointer.
struct IceLink::Agent {
  GMainContext* context = g_main_context_new();
  NiceAgent* nice = nice_agent_new(context, NICE_COMPATIBILITY_RFC5245);
  guint stream = 0;
  News news;

  void runEvents() const {
    for (int i = 0; i < kMostEventsPerPoll; ++i) {
      // FALSE keeps the call from blocking: it returns at once when no event is ready, which ends
      // the loop.
      if (!g_main_context_iteration(context, FALSE)) return;
    }
  }

  static void onCandidate(NiceAgent* nice, NiceCandidate* candidate, gpointer self) {
    static_cast<Agent*>(self)->news.candidates.push_back(
        takeText(nice_agent_generate_local_candidate_sdp(nice, candidate)));
  }

  static void onDatagram(NiceAgent* /*nice*/, guint /*stream*/, guint /*component*/, guint size,
                         gchar* bytes, gpointer self) {
    // Copied with its size, since a datagram may contain zero bytes and the buffer belongs to the
    // library.
    static_cast<Agent*>(self)->news.datagrams.emplace_back(bytes, size);
  }
};

IceLink::IceLink(const IceOptions& options, bool controlling) : agent_(std::make_unique<Agent>()) {
  NiceAgent* nice = agent_->nice;
  g_object_set(nice, "controlling-mode", static_cast<gboolean>(controlling), "upnp", FALSE,
               "ice-tcp", FALSE, nullptr);
  if (!options.stunHost.empty()) {
    g_object_set(nice, "stun-server", options.stunHost.c_str(), "stun-server-port",
                 static_cast<guint>(options.stunPort), nullptr);
  }
  for (const std::string& text :
       options.localAddress.empty() ? machineAddresses() : std::vector{options.localAddress}) {
    NiceAddress address;
    nice_address_init(&address);
    if (nice_address_set_from_string(&address, text.c_str())) {
      nice_agent_add_local_address(nice, &address);
    }
  }
  // Connected before the gathering starts, so that no candidate is missed.
  g_signal_connect(nice, "new-candidate-full", G_CALLBACK(&Agent::onCandidate), agent_.get());
  agent_->stream = nice_agent_add_stream(nice, 1);
  // Attaching to the private context makes datagrams arrive inside `runEvents`, on the caller's
  // thread.
  nice_agent_attach_recv(nice, agent_->stream, kComponent, agent_->context, &Agent::onDatagram,
                         agent_.get());
  nice_agent_gather_candidates(nice, agent_->stream);
}

IceLink::~IceLink() {
  // From here on no candidate is reported. The context is released last, because both the stream
  // and the agent still leave events on it.
  g_signal_handlers_disconnect_by_data(agent_->nice, agent_.get());
  // The stream lets go of its sockets from inside the event loop.
  nice_agent_remove_stream(agent_->nice, agent_->stream);
  agent_->runEvents();
  g_object_unref(agent_->nice);
  agent_->runEvents();
  g_main_context_unref(agent_->context);
}

IceCredentials IceLink::credentials() const {
  gchar* user = nullptr;
  gchar* password = nullptr;
  nice_agent_get_local_credentials(agent_->nice, agent_->stream, &user, &password);
  return {.user = takeText(user), .password = takeText(password)};
}

void IceLink::setRemoteCredentials(const IceCredentials& credentials) {
  nice_agent_set_remote_credentials(agent_->nice, agent_->stream, credentials.user.c_str(),
                                    credentials.password.c_str());
}

void IceLink::addRemoteCandidate(const std::string& line) {
  if (!isUdpCandidate(line)) return;
  NiceCandidate* candidate =
      nice_agent_parse_remote_candidate_sdp(agent_->nice, agent_->stream, line.c_str());
  if (!candidate) return;
  // A list of one on the stack is enough; the candidate itself is freed below.
  const GSList list{candidate, nullptr};
  if (candidate->component_id == kComponent) {
    nice_agent_set_remote_candidates(agent_->nice, agent_->stream, kComponent, &list);
  }
  nice_candidate_free(candidate);
}

IceLink::News IceLink::poll() {
  agent_->runEvents();
  return std::exchange(agent_->news, {});
}

bool IceLink::isConnected() const {
  const auto state = nice_agent_get_component_state(agent_->nice, agent_->stream, kComponent);
  // Connected means that some pair of addresses already works, ready that the choice of one is
  // finished, so datagrams can pass in both states.
  return state == NICE_COMPONENT_STATE_CONNECTED || state == NICE_COMPONENT_STATE_READY;
}

void IceLink::send(std::string_view datagram) {
  nice_agent_send(agent_->nice, agent_->stream, kComponent, static_cast<guint>(datagram.size()),
                  datagram.data());
}

}  // namespace quibbel::voice
