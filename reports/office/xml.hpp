#pragma once
// XML helpers shared by the Word and Excel writers.

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace vireno {

// A part's text as written into the package: UTF-8, no indentation (whitespace inside text
// elements is content).
std::string tekst_czesci(const pugi::xml_document& d);

// Parses a part read from a template; whitespace-only text is kept. Throws BladPliku naming
// `zrodlo` and the part when the XML is broken.
void czytaj_czesc(pugi::xml_document& d, const std::string& tresc, const std::string& zrodlo);

// Text as XML may hold it. What XML 1.0 forbids would make the whole document unreadable, so
// it is left out: control characters other than the tab, U+FFFE and U+FFFF, surrogates and
// bytes that are not UTF-8.
std::string tekst_dla_xml(std::string_view t);

} // namespace vireno
