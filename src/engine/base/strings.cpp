/*
 * Cuts, searches and rewrites text byte by byte; characters() and textLength() share one rule for
 * where a character begins, and sub() counts its positions with it. The views from characters()
 * point into the caller's text and must not outlive it, while the functions that return strings
 * give copies.
 */
#include "engine/base/strings.h"

#include <utf8cpp/utf8/checked.h>

#include <algorithm>
#include <iterator>

namespace quibbel {
namespace {

// 0xC0, 0xC1 and the bytes from 0xF5 up do not occur in UTF-8, so they begin no character.
bool isLead(unsigned char byte) { return byte < 0x80 || (byte >= 0xC2 && byte <= 0xF4); }
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
bool isBetween(char byte, char first, char last) { return byte >= first && byte <= last; }

std::string shiftLetters(std::string_view text, char fromA, char toA) {
  std::string result(text);
  for (char& byte : result) {
    // From 'A' to 'a' the shift is 32. The bytes of multi-byte characters lie outside both ranges
    // and stay as they are.
    if (isBetween(byte, fromA, static_cast<char>(fromA + 25))) byte += toA - fromA;
  }
  return result;
}

}  // namespace

std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> result;
  for (std::size_t start = 0; start < text.size(); ++start) {
    if (!isLead(text[start])) continue;
    std::size_t end = start + 1;
    while (end < text.size() && isContinuation(text[end])) ++end;
    result.push_back(text.substr(start, end - start));
  }
  return result;
}

int textLength(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), isLead));
}

std::string sub(std::string_view text, int i, int j) {
  const auto all = characters(text);
  const int length = static_cast<int>(all.size());
  // With five characters, -3 becomes 5 - 3 + 1 = 3, and 0 is raised to 1. When `last` falls before
  // `first`, the result is empty.
  const int first = std::max(i < 0 ? length + i + 1 : i, 1);
  const int last = std::min(j < 0 ? length + j + 1 : j, length);
  std::string result;
  for (int position = first; position <= last; ++position) result += all[position - 1];
  return result;
}

std::string validUtf8(std::string_view text) {
  std::string result;
  for (auto next = text.begin(); next != text.end();) {
    const auto invalid = utf8::find_invalid(next, text.end());
    result.append(next, invalid);
    if (invalid == text.end()) break;
    result += "\uFFFD";
    // Goes on one byte later, not after the whole broken sequence: 0xE2 0x82 before an 'a' gives
    // two marks and then the 'a'.
    next = invalid + 1;
  }
  return result;
}

std::string all_trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first));
}

std::vector<std::string> splitString(std::string_view text, char separator) {
  // Starts with one piece, so that an empty text gives one empty piece.
  std::vector<std::string> pieces(1);
  for (const char byte : text) {
    if (byte == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += byte;
    }
  }
  return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 for ever. The search goes on behind each match, so
  // inserted text is not searched again.
  for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string lowerCase(std::string_view text) { return shiftLetters(text, 'A', 'a'); }
std::string upperCase(std::string_view text) { return shiftLetters(text, 'a', 'A'); }

bool isAlphanumeric(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char byte) {
    return isBetween(byte, 'a', 'z') || isBetween(byte, 'A', 'Z') || isBetween(byte, '0', '9');
  });
}

}  // namespace quibbel
