#pragma once
// Windows-1250 at the file boundary; text in memory is UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace vireno {

// What a text report may be written in.
enum class KodowanieTekstu { utf8, cp1250 };

// The system's code page: UTF-8 on Linux, Windows-1250 on Windows.
KodowanieTekstu kodowanie_systemu();

// "utf-8" or "cp1250", in any letter case; nothing for any other name.
std::optional<KodowanieTekstu> kodowanie_z_nazwy(std::string_view nazwa);

// A character the code page lacks becomes one "?"; so does each byte of invalid UTF-8.
std::string utf8_na_cp1250(std::string_view utf8);

// A byte the code page leaves undefined becomes "?".
std::string cp1250_na_utf8(std::string_view cp1250);

// The text with each byte of invalid UTF-8 replaced by "?", so that a UTF-8 file is always
// well-formed.
std::string poprawione_utf8(std::string_view tekst);

// True for well-formed UTF-8 (no overlongs, surrogates or code points above U+10FFFF).
bool poprawne_utf8(std::string_view tekst);

// The first n UTF-8 characters of the text.
std::string_view poczatek_utf8(std::string_view tekst, std::size_t n);

} // namespace vireno
