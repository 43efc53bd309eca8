// The only file that sees Boost.JSON, which is slow to compile.
#include "engine/base/json_parser.h"

#include <boost/json/src.hpp>

namespace quibbel {

// Copies Boost's tree into Json values by recursion, one call deeper for each level of nesting.
// Null matches none of the branches and leaves the result as it began.
struct JsonParser {
  static Json convert(const boost::json::value& value) {
    if (const auto* text = value.if_string()) return std::string(text->data(), text->size());
    if (const auto* flag = value.if_bool()) return *flag;
    // Integers become doubles too, so those beyond 2^53 may be rounded.
    if (value.is_number()) return value.to_number<double>();
    Json result;
    if (const auto* array = value.if_array()) {
      auto& items = result.editItems();
      for (const auto& item : *array) items.push_back(convert(item));
    } else if (const auto* object = value.if_object()) {
      // Boost's object already holds each key once, so members are appended without a search for
      // an earlier namesake.
      auto& members = result.value_.emplace<Json::Object>();
      for (const auto& member : *object)
        members.emplace_back(member.key(), convert(member.value()));
    }
    return result;
  }
};

std::optional<Json> Json::parse(std::string_view text) { return parseJson(text, kDeepestJson); }

std::optional<Json> parseJson(std::string_view text, std::size_t deepest) {
  boost::json::parse_options options;
  // Deeper text sets the error and yields nothing, which also bounds the recursion of `convert`.
  options.max_depth = deepest;
  options.allow_invalid_utf8 = true;
  boost::json::error_code error;
  const auto value = boost::json::parse({text.data(), text.size()}, error, {}, options);
  if (error) return std::nullopt;
  return JsonParser::convert(value);
}

}  // namespace quibbel
