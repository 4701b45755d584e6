#include "reports/office/xml.hpp"

#include "files/blad_pliku.hpp"

#include <sstream>

namespace vireno {

std::string tekst_czesci(const pugi::xml_document& d) {
    std::ostringstream wy;
    d.save(wy, "", pugi::format_raw, pugi::encoding_utf8);
    return wy.str();
}

void czytaj_czesc(pugi::xml_document& d, const std::string& tresc, const std::string& zrodlo) {
    const auto wynik = d.load_buffer(
        tresc.data(), tresc.size(),
        pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_declaration, pugi::encoding_utf8);
    if (!wynik)
        throw BladPliku("Uszkodzony szablon ", zrodlo, std::string(": ") + wynik.description());
}

namespace {

// The length of the UTF-8 sequence at the start of `t` and its code point; 0 when the bytes
// are not a well-formed sequence (overlong forms and surrogates included).
std::size_t sekwencja_utf8(std::string_view t, char32_t& znak) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    const unsigned char p = b(0);
    std::size_t n = 0;
    char32_t najmniejszy = 0;
    if (p < 0x80) {
        znak = p;
        return 1;
    } else if ((p & 0xE0) == 0xC0) {
        n = 2, znak = p & 0x1F, najmniejszy = 0x80;
    } else if ((p & 0xF0) == 0xE0) {
        n = 3, znak = p & 0x0F, najmniejszy = 0x800;
    } else if ((p & 0xF8) == 0xF0) {
        n = 4, znak = p & 0x07, najmniejszy = 0x10000;
    } else {
        return 0;
    }
    if (t.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        znak = (znak << 6) | (b(i) & 0x3F);
    }
    if (znak < najmniejszy || znak > 0x10FFFF || (znak >= 0xD800 && znak <= 0xDFFF)) return 0;
    return n;
}

// The characters XML 1.0 allows, less the line ends, which a report's one-line texts do not
// hold.
bool dozwolony_w_xml(char32_t z) {
    return z == '\t' || (z >= 0x20 && z <= 0xD7FF) || (z >= 0xE000 && z <= 0xFFFD) ||
           (z >= 0x10000 && z <= 0x10FFFF);
}

} // namespace

std::string tekst_dla_xml(std::string_view t) {
    std::string wynik;
    wynik.reserve(t.size());
    while (!t.empty()) {
        char32_t znak = 0;
        const std::size_t n = sekwencja_utf8(t, znak);
        if (n > 0 && dozwolony_w_xml(znak)) wynik.append(t.substr(0, n));
        t.remove_prefix(n > 0 ? n : 1);
    }
    return wynik;
}

} // namespace vireno
