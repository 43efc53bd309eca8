/*
 * Answers the engine's requests to the device with system calls, SDL and the `xdg-open` program,
 * which is run through the starter in the parameters. What needs an answer from the player becomes
 * a card on the system layer, and the card's callback carries the request on. The ads share that
 * layer and the foreground state with this class, and the reminders share its program starter.
 */
#include "engine/desktop/desktop_device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <memory>
#include <utility>

#include "engine/base/strings.h"
#include "engine/desktop/system_words.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/scene/bitmap.h"

namespace quibbel {
namespace {

// The largest side of a picture that the painter can hold.
constexpr int kMaxTextureSize = 32767;

// Works on bytes, so a character outside ASCII becomes several codes: "é" gives %C3%A9, and a
// space gives %20.
std::string percentEncoded(std::string_view text) {
  constexpr std::string_view kPlainMarks = "-._~@";
  std::string result;
  for (const char byte : text) {
    if (isAlphanumeric({&byte, 1}) || kPlainMarks.find(byte) != std::string_view::npos) {
      result += byte;
    } else {
      result += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return result;
}

}  // namespace

// Members are built in the order of their declaration: `params_` comes first because the words,
// the layer and the reminders are made from it, and `ads_` follows the layer and the foreground to
// which it keeps references.
DesktopDevice::DesktopDevice(Engine& engine, DesktopDeviceParams params)
    : Owner(engine.runtime()),
      params_(std::move(params)),
      words_(systemWords(params_.language)),
      foreground_(runtime_),
      layer_(engine, params_.font),
      ads_(runtime_, layer_, foreground_, words_),
      reminders_(runtime_, params_.start) {
  // Nobody can listen to `notification` before the constructor has returned, so the token is
  // raised from a timer.
  after(0, &DesktopDevice::registerForPush);
}

DeviceInfo DesktopDevice::info() const {
  // Zeroed, so that the names are empty texts if uname() fails.
  utsname system{};
  uname(&system);
  return {.model = fmt::format("{} desktop", system.sysname),
          .name = system.nodename,
          .systemVersion = system.release,
          .architecture = system.machine,
          .maxTextureSize = kMaxTextureSize,
          .engineBuild = params_.engineBuild};
}

// The loopback counts, since the server may be on this machine.
bool DesktopDevice::isNetworkAvailable() const {
  ifaddrs* first = nullptr;
  // When the interfaces cannot be listed, the network counts as available.
  if (getifaddrs(&first) != 0) return true;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
  for (const ifaddrs* each = first; each; each = each->ifa_next) {
    if (each->ifa_flags & IFF_RUNNING) return true;
  }
  return false;
}

void DesktopDevice::showAlert(AlertParams alert) {
  if (alert.buttons.empty()) alert.buttons = {words_.ok};
  layer_.showCard({.title = alert.title,
                   .sections = {{.text = alert.message}},
                   .buttons = alert.buttons,
                   .onClose = alert.onClose});
}

void DesktopDevice::share(ShareParams share) {
  CardParams card{.title = words_.share};
  // The outer trim removes the joining space when the message or the link is missing: "" and "x"
  // give "x". With both empty nothing is copied, and the clipboard keeps its content.
  const std::string text = all_trim(all_trim(share.message) + " " + share.link);
  if (!text.empty()) {
    setClipboardText(text);
    card.sections.push_back({.text = words_.textCopied, .quotation = text});
  }
  std::filesystem::path folder;
  // If the picture cannot be read, `folder` stays empty and the card has neither picture nor
  // folder button.
  if (const auto bytes = readFile(share.image)) {
    const auto file = std::filesystem::absolute(share.image);
    folder = file.parent_path();
    card.picture = Bitmap::decode(*bytes);
    card.sections.push_back({.text = words_.pictureIsAt, .quotation = file});
    card.buttons.emplace_back(words_.showFolder);
  }
  card.buttons.emplace_back(words_.ok);
  card.onClose = bound([this, folder, onClose = std::move(share.onClose)](int button) {
    // With a picture, button 0 shows the folder and button 1 is OK. Without one, OK itself is
    // button 0, hence the test of `folder`.
    if (!folder.empty() && button == 0) params_.start({"xdg-open", folder});
    callIfSet(onClose);
  });
  layer_.showCard(card);
}

// The opener would run or show any file it is given, so it gets nothing but web addresses.
bool DesktopDevice::openUrl(const std::string& url) {
  const std::string lower = lowerCase(url);
  return (lower.starts_with("https://") || lower.starts_with("http://")) &&
         params_.start({"xdg-open", url});
}

// The result tells whether the opener was started, not whether a mail was sent. Encoding turns an
// "&" in the subject into %26, so it cannot begin another field.
bool DesktopDevice::composeMail(const MailParams& mail) {
  return params_.start(
      {"xdg-open", fmt::format("mailto:{}?subject={}&body={}", percentEncoded(mail.to),
                               percentEncoded(mail.subject), percentEncoded(mail.body))});
}

// Desktops have no common way to open their settings, so the player is told where to look.
void DesktopDevice::openSystemSettings() {
  showAlert({.title = words_.microphone, .message = words_.microphoneHint});
}

std::optional<NotificationEvent> DesktopDevice::launchNotification() const {
  if (params_.launchMsgType.empty()) return std::nullopt;
  return NotificationEvent{.msgType = params_.launchMsgType, .inactive = true};
}

void DesktopDevice::registerForPush() {
  if (params_.pushToken.empty()) return;
  runtime_.raise(notification, NotificationEvent{.kind = NotificationEvent::Kind::registration,
                                                 .token = params_.pushToken});
}

void DesktopDevice::setKeepAwake(bool awake) {
  if (awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

std::string DesktopDevice::clipboardText() const {
  // SDL hands over a copy that the caller must release with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void DesktopDevice::setClipboardText(const std::string& text) {
  SDL_SetClipboardText(text.c_str());
}

}  // namespace quibbel
