// A JSON value with a tolerant reader: whatever a peer or a file holds, reading it answers a
// default instead of failing. Objects keep their keys in the order in which they were set.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quibbel {

class Json {
 public:
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Object = std::vector<Member>;

  Json();
  Json(std::nullptr_t);
  Json(bool flag);
  Json(double number);
  template <std::integral Integer>
  Json(Integer number) : Json(static_cast<double>(number)) {}
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(Array items);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(const Json& other);
  Json& operator=(Json&& other) noexcept;
  ~Json();

  /// `Json::object({{"uid", id}, {"count", 3}})`.
  static Json object(std::initializer_list<Member> members = {});
  static Json array(std::initializer_list<Json> items = {});
  /// An object of these members, in their order, at a cost that grows only with their number. A
  /// name that comes twice keeps its first place and takes its last value, as with `set`.
  static Json objectOf(Object members);
  /// A list of the texts, numbers or values in `range`.
  template <class Range>
  static Json arrayOf(const Range& range) {
    return Json(Array(std::begin(range), std::end(range)));
  }

  /// Nothing for text that is not JSON or is nested unreasonably deep. Bytes that are not UTF-8
  /// are kept as they are.
  static std::optional<Json> parse(std::string_view text);
  /// Compact text; whole numbers have no fraction.
  std::string dump() const;

  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isString() const;
  bool isArray() const;
  bool isObject() const;

  /// Whether the value is present: anything but null and false. 0 and "" are present.
  explicit operator bool() const;
  /// Whether the value is exactly `true`.
  bool isTrue() const;

  /// A number, or a text that spells one.
  std::optional<double> number() const;
  double asDouble(double fallback = 0) const;
  /// These drop the fraction and clamp to their range.
  int asInt(int fallback = 0) const;
  std::int64_t asInt64(std::int64_t fallback = 0) const;
  /// A text, or a number written as text.
  std::string asString(std::string_view fallback = {}) const;
  /// The texts and numbers of a list, as texts.
  std::vector<std::string> asStrings() const;
  /// The list or object that a text holds as JSON; any other value as it is.
  Json unwrapped() const;

  /// The member or item, or null when there is none.
  const Json& operator[](std::string_view key) const;
  const Json& at(std::size_t index) const;
  /// Whether the member is there and not null.
  bool has(std::string_view key) const;
  /// Whether a list holds this item.
  bool contains(const Json& item) const;
  /// Empty unless the value is a list, or an object. A temporary gives its contents away, so that
  /// it can be the range of a loop.
  const Array& items() const&;
  Array items() &&;
  const Object& members() const&;
  Object members() &&;
  /// The number of items or members.
  std::size_t size() const;
  bool empty() const;

  /// These turn a value of another kind into an object, or a list, first.
  Json& set(std::string_view key, Json value);
  Json& push(Json item);
  /// The member, added as null when absent. The reference lasts until the object next changes.
  Json& edit(std::string_view key);
  Array& editItems();
  /// The names must stay distinct.
  Object& editMembers();
  void erase(std::string_view key);

  /// Objects are equal whatever the order of their keys.
  bool operator==(const Json& other) const;

 private:
  friend struct JsonParser;
  friend void appendJson(std::string& out, const Json& value);

  std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

/// Whether a member has this name: the one comparison by which members are found.
bool isNamed(std::string_view name, std::string_view key);

/// Appends the text that `dump` answers.
void appendJson(std::string& out, const Json& value);
/// Appends `text` as a JSON string, quoted and escaped.
void appendJsonString(std::string& out, std::string_view text);

std::ostream& operator<<(std::ostream& stream, const Json& value);

}  // namespace quibbel
