#include "files/kodowanie.hpp"

#include <algorithm>
#include <array>

namespace vireno {

namespace {

// Length of the well-formed UTF-8 character at the start of the text, 0 when it is not one.
std::size_t dlugosc_znaku(std::string_view t) {
    if (t.empty()) return 0;
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    const unsigned char c = b(0);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned char min2 = 0x80, max2 = 0xBF; // the second byte's range excludes overlongs,
    if (c >= 0xC2 && c <= 0xDF)
        n = 2; // surrogates and code points above U+10FFFF
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) min2 = 0xA0;
        if (c == 0xED) max2 = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) min2 = 0x90;
        if (c == 0xF4) max2 = 0x8F;
    } else
        return 0;
    if (t.size() < n) return 0;
    if (b(1) < min2 || b(1) > max2) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (b(i) < 0x80 || b(i) > 0xBF) return 0;
    return n;
}

// Windows-1250's upper half as code points; 0 for the five bytes it leaves undefined. All lie
// in the Basic Multilingual Plane. Built in rather than asked of the C library, whose converter
// modules are loaded from disk at the first use.
constexpr std::array<char16_t, 128> cp1250_gorna{
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 0x88
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // 0xF8
};

// The code point of a well-formed UTF-8 character of n = 2 to 4 bytes.
char32_t kod_znaku(std::string_view t, std::size_t n) {
    const auto b = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(t[i]));
    };
    char32_t k = b(0) & (0xFFu >> (n + 1));
    for (std::size_t i = 1; i < n; ++i)
        k = (k << 6) | (b(i) & 0x3Fu);
    return k;
}

// A code point below U+10000 in UTF-8.
void dopisz_utf8(char16_t k, std::string& wynik) {
    if (k < 0x800) {
        wynik += static_cast<char>(0xC0 | (k >> 6));
    } else {
        wynik += static_cast<char>(0xE0 | (k >> 12));
        wynik += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
    }
    wynik += static_cast<char>(0x80 | (k & 0x3F));
}

} // namespace

std::string utf8_na_cp1250(std::string_view utf8) {
    std::string wynik;
    wynik.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::size_t n = dlugosc_znaku(utf8);
        if (n == 1) {
            wynik += utf8.front();
        } else {
            // Invalid bytes one "?" each; a character the code page lacks, one "?" whole.
            char bajt = '?';
            if (n > 1) {
                const char32_t k = kod_znaku(utf8, n);
                const auto z = std::find(cp1250_gorna.begin(), cp1250_gorna.end(), k);
                if (z != cp1250_gorna.end())
                    bajt = static_cast<char>(0x80 + (z - cp1250_gorna.begin()));
            }
            wynik += bajt;
        }
        utf8.remove_prefix(std::max<std::size_t>(1, n));
    }
    return wynik;
}

std::string cp1250_na_utf8(std::string_view cp1250) {
    std::string wynik;
    wynik.reserve(cp1250.size() + cp1250.size() / 8);
    for (const char c : cp1250) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            wynik += c;
        } else if (const char16_t k = cp1250_gorna[b - 0x80]; k != 0) {
            dopisz_utf8(k, wynik);
        } else {
            wynik += '?';
        }
    }
    return wynik;
}

KodowanieTekstu kodowanie_systemu() {
#ifdef _WIN32
    return KodowanieTekstu::cp1250;
#else
    return KodowanieTekstu::utf8;
#endif
}

std::optional<KodowanieTekstu> kodowanie_z_nazwy(std::string_view nazwa) {
    const auto rowne = [&](std::string_view wzor) {
        return std::equal(nazwa.begin(), nazwa.end(), wzor.begin(), wzor.end(),
                          [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; });
    };
    if (rowne("utf-8")) return KodowanieTekstu::utf8;
    if (rowne("cp1250")) return KodowanieTekstu::cp1250;
    return std::nullopt;
}

std::string poprawione_utf8(std::string_view tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    while (!tekst.empty()) {
        const std::size_t n = dlugosc_znaku(tekst);
        if (n == 0)
            wynik += '?';
        else
            wynik.append(tekst.substr(0, n));
        tekst.remove_prefix(std::max<std::size_t>(1, n));
    }
    return wynik;
}

bool poprawne_utf8(std::string_view tekst) {
    while (!tekst.empty()) {
        const std::size_t n = dlugosc_znaku(tekst);
        if (n == 0) return false;
        tekst.remove_prefix(n);
    }
    return true;
}

std::string_view poczatek_utf8(std::string_view tekst, std::size_t n) {
    std::size_t poz = 0;
    for (std::size_t i = 0; i < n && poz < tekst.size(); ++i)
        poz += std::max<std::size_t>(1, dlugosc_znaku(tekst.substr(poz)));
    return tekst.substr(0, poz);
}

} // namespace vireno
