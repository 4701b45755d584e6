#pragma once
// Windows-1250 at the file boundary; text in memory is UTF-8.

#include <string>
#include <string_view>

namespace vireno {

// A character the code page lacks becomes one "?"; so does each byte of invalid UTF-8.
std::string utf8_na_cp1250(std::string_view utf8);

// A byte the code page leaves undefined becomes "?".
std::string cp1250_na_utf8(std::string_view cp1250);

// True for well-formed UTF-8 (no overlongs, surrogates or code points above U+10FFFF).
bool poprawne_utf8(std::string_view tekst);

// The first n UTF-8 characters of the text.
std::string_view poczatek_utf8(std::string_view tekst, std::size_t n);

} // namespace vireno
