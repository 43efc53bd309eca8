// Small operations on UTF-8 text. None of them fails on bytes that are not UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quibbel {

/// Each lead byte with the continuation bytes after it; stray bytes are skipped.
std::vector<std::string_view> characters(std::string_view text);
/// The number of characters.
int textLength(std::string_view text);
/// The characters from `i` to `j`, both included, counted from 1; -1 is the last one.
std::string sub(std::string_view text, int i = 1, int j = -1);
/// The text with U+FFFD in place of whatever is not UTF-8.
std::string validUtf8(std::string_view text);

/// The text without white space at either end.
std::string all_trim(std::string_view text);
/// The pieces between the separators, empty ones included.
std::vector<std::string> splitString(std::string_view text, char separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// These change ASCII letters only.
std::string lowerCase(std::string_view text);
std::string upperCase(std::string_view text);
/// Whether the text holds nothing but ASCII letters and digits.
bool isAlphanumeric(std::string_view text);

}  // namespace quibbel
