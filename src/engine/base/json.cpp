/*
 * Keeps a JSON value in a variant, writes it as text, and reads it with a default wherever the
 * kind does not fit. Lookups that find nothing answer references to shared empty constants, so
 * that reads can be chained without checks. Changes pass through `edit`, `editItems` and
 * `editMembers`, which replace a value of another kind first. Members are found by walking the
 * list of names, so building an object in bulk and comparing objects in different orders use a
 * temporary index instead.
 */
#include "engine/base/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <ostream>
#include <unordered_map>

namespace quibbel {
namespace {

// Beyond 2^53 a double no longer holds every whole number.
constexpr double kLargestExactInteger = 9007199254740992.0;
// The range of `asInt`: narrow enough that callers may add or subtract two of a peer's numbers.
constexpr std::int64_t kLargestCount = 1'000'000'000;

const Json kNull;
const Json::Array kNoItems;
const Json::Object kNoMembers;

// Whole numbers up to 2^53 are written as integers, so 3.0 becomes 3 and negative zero becomes 0;
// others, such as 2.5, go through fmt. The limit also keeps the cast within range, and its 16
// digits and a sign fit the buffer.
void appendNumber(std::string& out, double number) {
  if (std::abs(number) > kLargestExactInteger || number != std::floor(number)) {
    fmt::format_to(std::back_inserter(out), "{}", number);
    return;
  }
  char digits[24];
  const auto end =
      std::to_chars(std::begin(digits), std::end(digits), static_cast<std::int64_t>(number)).ptr;
  out.append(digits, end);
}

std::string numberText(double number) {
  std::string text;
  appendNumber(text, number);
  return text;
}

/// Whether a byte stands in a JSON text as itself.
constexpr bool isPlain(unsigned char byte) { return byte >= 0x20 && byte != '"' && byte != '\\'; }

}  // namespace

// Large objects are searched member by member, and their names often share a length and a
// beginning: the last byte tells most of them apart without a call.
bool isNamed(std::string_view name, std::string_view key) {
  return name.size() == key.size() && (key.empty() || name.back() == key.back()) && name == key;
}

// Runs of plain bytes go in whole: a long record is mostly such runs.
void appendJsonString(std::string& out, std::string_view text) {
  constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
  constexpr std::string_view kEscapes = "\"\\bfnrt";
  out += '"';
  // Start of the run not yet written. For a"b, the quote at index 1 first flushes the a, then adds
  // its escape and moves the start to 2; the append after the loop writes the b.
  std::size_t plainFrom = 0;
  for (std::size_t index = 0; index < text.size(); ++index) {
    const char byte = text[index];
    if (isPlain(static_cast<unsigned char>(byte))) continue;
    out.append(text, plainFrom, index - plainFrom);
    plainFrom = index + 1;
    // The two tables run in parallel: a newline is at index 4 of the first, and index 4 of the
    // second is its letter n.
    if (const auto escape = kEscaped.find(byte); escape != std::string_view::npos) {
      out += {'\\', kEscapes[escape]};
    } else {
      out += fmt::format("\\u{:04x}", static_cast<int>(byte));
    }
  }
  out.append(text, plainFrom);
  out += '"';
}

void appendJson(std::string& out, const Json& value) {
  // Each exchange yields the text from before: nothing ahead of the first entry, a comma ahead of
  // the later ones.
  const char* separator = "";
  if (value.isArray()) {
    out += '[';
    for (const Json& item : value.items()) appendJson(out += std::exchange(separator, ","), item);
    out += ']';
  } else if (value.isObject()) {
    out += '{';
    for (const auto& [key, member] : value.members()) {
      appendJsonString(out += std::exchange(separator, ","), key);
      appendJson(out += ':', member);
    }
    out += '}';
  } else if (const auto* text = std::get_if<std::string>(&value.value_)) {
    appendJsonString(out, *text);
  } else if (value.isBool()) {
    out += value.isTrue() ? "true" : "false";
  } else if (const auto* number = std::get_if<double>(&value.value_)) {
    appendNumber(out, *number);
  } else {
    out += "null";
  }
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool flag) : value_(flag) {}
Json::Json(double number) {
  // JSON has no form for infinity or NaN, so these leave the value null.
  if (std::isfinite(number)) value_ = number;
}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// A value may take one of its own members, which the assignment must not destroy first.
Json& Json::operator=(const Json& other) {
  if (this != &other) *this = Json(other);
  return *this;
}

Json& Json::operator=(Json&& other) noexcept {
  if (this == &other) return *this;
  if (value_.index() == other.value_.index()) {
    value_ = std::move(other.value_);
  } else {
    // When the kind changes, the variant destroys its old contents before it builds the new ones.
    // `other` may lie inside those contents, as when an object takes one of its own texts, so its
    // value is moved out beforehand.
    auto taken = std::move(other.value_);
    value_ = std::move(taken);
  }
  return *this;
}

Json Json::object(std::initializer_list<Member> members) {
  Json result;
  // Set even without members, so that the result is an empty object and not null.
  result.value_ = Object();
  for (const auto& [key, value] : members) result.set(key, value);
  return result;
}

Json Json::array(std::initializer_list<Json> items) { return Array(items); }

Json Json::objectOf(Object members) {
  Json result;
  auto& kept = result.value_.emplace<Object>();
  // Reserved, so that the names which the index points into stay where they are.
  kept.reserve(members.size());
  std::unordered_map<std::string_view, std::size_t> places;
  places.reserve(members.size());
  for (auto& [name, value] : members) {
    // From a:1, b:2, a:3 this makes a:3, b:2.
    if (const auto place = places.find(name); place != places.end()) {
      kept[place->second].second = std::move(value);
      continue;
    }
    kept.emplace_back(std::move(name), std::move(value));
    // The index must view the name where it now lives, because `name` has just been moved from.
    places.emplace(kept.back().first, kept.size() - 1);
  }
  return result;
}

std::string Json::dump() const {
  std::string text;
  appendJson(text, *this);
  return text;
}

bool Json::isNull() const { return std::holds_alternative<std::monostate>(value_); }
bool Json::isBool() const { return std::holds_alternative<bool>(value_); }
bool Json::isNumber() const { return std::holds_alternative<double>(value_); }
bool Json::isString() const { return std::holds_alternative<std::string>(value_); }
bool Json::isArray() const { return std::holds_alternative<Array>(value_); }
bool Json::isObject() const { return std::holds_alternative<Object>(value_); }

Json::operator bool() const { return isBool() ? isTrue() : !isNull(); }
bool Json::isTrue() const { return isBool() && std::get<bool>(value_); }

// A text counts only if all of it, apart from surrounding blanks, spells a number: " 12 " gives 12
// and "12px" gives nothing. The finite check is needed because from_chars also accepts the words
// inf and nan.
std::optional<double> Json::number() const {
  if (isNumber()) return std::get<double>(value_);
  if (!isString()) return std::nullopt;
  const auto& text = std::get<std::string>(value_);
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  const char* end = text.data() + text.find_last_not_of(" \t\r\n") + 1;
  double parsed = 0;
  const auto result = std::from_chars(text.data() + first, end, parsed);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(parsed)) return std::nullopt;
  return parsed;
}

double Json::asDouble(double fallback) const { return number().value_or(fallback); }

// The fallback is clamped as well. Two results add up to at most 2,000,000,000, which still fits a
// 32-bit int.
int Json::asInt(int fallback) const {
  return static_cast<int>(std::clamp(asInt64(fallback), -kLargestCount, kLargestCount));
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
  const auto value = number();
  if (!value) return fallback;
  // Clamping comes before the cast, since casting a double that the integer type cannot hold is
  // undefined. The cast cuts towards zero: -2.7 becomes -2.
  return static_cast<std::int64_t>(std::clamp(*value, -kLargestExactInteger, kLargestExactInteger));
}

std::string Json::asString(std::string_view fallback) const {
  if (isString()) return std::get<std::string>(value_);
  return isNumber() ? numberText(std::get<double>(value_)) : std::string(fallback);
}

std::vector<std::string> Json::asStrings() const {
  std::vector<std::string> texts;
  for (const Json& item : items()) {
    if (item.isString() || item.isNumber()) texts.push_back(item.asString());
  }
  return texts;
}

// Takes off one layer only. The text "[1]" becomes a list, while "12", which parses to a plain
// number, stays a text, as does anything that fails to parse.
Json Json::unwrapped() const {
  if (!isString()) return *this;
  auto inner = parse(std::get<std::string>(value_));
  return inner && (inner->isArray() || inner->isObject()) ? *inner : *this;
}

// A value that is not an object has no members to walk, so it answers null too. The reference
// points into this value and must not outlive it.
const Json& Json::operator[](std::string_view key) const {
  for (const auto& [name, value] : members()) {
    if (isNamed(name, key)) return value;
  }
  return kNull;
}

const Json& Json::at(std::size_t index) const {
  return index < items().size() ? items()[index] : kNull;
}

bool Json::has(std::string_view key) const { return !(*this)[key].isNull(); }

bool Json::contains(const Json& item) const {
  return std::find(items().begin(), items().end(), item) != items().end();
}

const Json::Array& Json::items() const& { return isArray() ? std::get<Array>(value_) : kNoItems; }
Json::Array Json::items() && { return std::move(editItems()); }

const Json::Object& Json::members() const& {
  return isObject() ? std::get<Object>(value_) : kNoMembers;
}

Json::Object Json::members() && {
  return isObject() ? std::move(std::get<Object>(value_)) : Object();
}

// At least one of the two is empty, so the sum is the count of the other. Texts and numbers have
// size 0, so `empty` holds for them whatever they contain.
std::size_t Json::size() const { return items().size() + members().size(); }
bool Json::empty() const { return size() == 0; }

// The value is taken by copy or move before `edit` can grow the list, so a member of this same
// object may be passed in.
Json& Json::set(std::string_view key, Json value) {
  edit(key) = std::move(value);
  return *this;
}

Json& Json::push(Json item) {
  editItems().push_back(std::move(item));
  return *this;
}

Json& Json::edit(std::string_view key) {
  // Whatever the value held before is lost here, even when the caller then leaves the new member
  // null.
  if (!isObject()) value_ = Object();
  auto& object = std::get<Object>(value_);
  for (auto& [name, value] : object) {
    if (isNamed(name, key)) return value;
  }
  return object.emplace_back(std::string(key), Json()).second;
}

Json::Array& Json::editItems() {
  if (!isArray()) value_ = Array();
  return std::get<Array>(value_);
}

Json::Object& Json::editMembers() {
  if (!isObject()) value_ = Object();
  return std::get<Object>(value_);
}

void Json::erase(std::string_view key) {
  if (!isObject()) return;
  std::erase_if(std::get<Object>(value_), [key](const Member& m) { return isNamed(m.first, key); });
}

// Values of different kinds are unequal, so the text "1" is not the number 1. Lists come back here
// for each pair of items: their order counts, but the key order of objects inside them does not.
bool Json::operator==(const Json& other) const {
  // Long lists of ids are compared item by item, and most items are texts.
  const auto* text = std::get_if<std::string>(&value_);
  const auto* otherText = std::get_if<std::string>(&other.value_);
  if (text != nullptr && otherText != nullptr) return isNamed(*text, *otherText);
  if (!isObject() || !other.isObject()) return value_ == other.value_;
  const Object& ours = members();
  const Object& theirs = other.members();
  if (ours.size() != theirs.size()) return false;
  // Most pairs keep their keys in one order, and are compared in step for as long as they do.
  std::size_t inStep = 0;
  // For keys a, b, c against a, c, b this stops at 1, and only the last two need the index.
  for (; inStep < ours.size() && ours[inStep].first == theirs[inStep].first; ++inStep) {
    if (!(ours[inStep].second == theirs[inStep].second)) return false;
  }
  if (inStep == ours.size()) return true;
  // The rest by name: each of their members answers one of ours, and once only.
  std::unordered_map<std::string_view, const Json*> byName;
  byName.reserve(theirs.size() - inStep);
  for (auto member = theirs.begin() + static_cast<std::ptrdiff_t>(inStep); member != theirs.end();
       ++member) {
    if (!byName.emplace(member->first, &member->second).second) {
      // Only a hand-made object can hold a name twice; compare it member by member.
      return std::is_permutation(ours.begin(), ours.end(), theirs.begin(), theirs.end());
    }
  }
  for (auto member = ours.begin() + static_cast<std::ptrdiff_t>(inStep); member != ours.end();
       ++member) {
    const auto namesake = byName.find(member->first);
    if (namesake == byName.end() || !(*namesake->second == member->second)) return false;
    // A matched name is removed, so one that ours holds twice finds nothing the second time. As
    // the sizes are equal, none of theirs is left over once each of ours has found its match.
    byName.erase(namesake);
  }
  return true;
}

std::ostream& operator<<(std::ostream& stream, const Json& value) { return stream << value.dump(); }

}  // namespace quibbel
