/*
 * Turns report lines into file bytes: each line is cleaned and ended with CR LF, then encoded as
 * Windows-1250 or BOM-led UTF-8 and written atomically; padding counts characters, not bytes.
 */
#include "reports/linie_pliku.hpp"

#include "files/kodowanie.hpp"
#include "files/plik.hpp"

namespace vireno {

std::string polacz_linie(const std::vector<std::string>& linie) {
    std::string tekst;
    // Taken by copy so that blanks can replace CR and LF without altering the caller's lines.
    for (std::string linia : linie) {
        for (char& c : linia)
            if (c == '\r' || c == '\n') c = ' ';
        tekst += linia;
        tekst += "\r\n";
    }
    return tekst;
}

std::string bajty_linii(const std::vector<std::string>& linie, KodowanieTekstu k) {
    if (k == KodowanieTekstu::cp1250) return utf8_na_cp1250(polacz_linie(linie));
    return "\xEF\xBB\xBF" + poprawione_utf8(polacz_linie(linie));
}

void zapisz_linie(const std::filesystem::path& plik, const std::vector<std::string>& linie,
                  KodowanieTekstu k) {
    zapisz_atomowo(plik, bajty_linii(linie, k));
}

std::size_t liczba_znakow(const std::string& tekst) {
    std::size_t n = 0;
    for (const unsigned char c : tekst)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string dopelnij(std::string tekst, std::size_t szerokosc) {
    const std::size_t n = liczba_znakow(tekst);
    // "ół" padded to width 5 gets three blanks, seven bytes in all.
    if (n < szerokosc) tekst.append(szerokosc - n, ' ');
    return tekst;
}

} // namespace vireno
