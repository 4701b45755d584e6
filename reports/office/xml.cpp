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

std::string tekst_dla_xml(std::string_view t) {
    std::string wynik;
    wynik.reserve(t.size());
    for (const char c : t)
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') wynik += c;
    return wynik;
}

} // namespace vireno
