#include "files/kodowanie.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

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

class Konwerter {
  public:
    Konwerter(const char* do_kodowania, const char* z_kodowania)
        : cd_(iconv_open(do_kodowania, z_kodowania)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("Brak konwersji znaków z ") + z_kodowania +
                                     " do " + do_kodowania);
    }
    ~Konwerter() { iconv_close(cd_); }
    Konwerter(const Konwerter&) = delete;
    Konwerter& operator=(const Konwerter&) = delete;

    // Converts the whole text; what cannot be converted becomes one "?" per skipped unit, the
    // unit's length given by `jednostka` (at least one byte).
    template <typename Jednostka>
    std::string konwertuj(std::string_view tekst, Jednostka jednostka) {
        std::string wynik;
        wynik.reserve(tekst.size());
        // glibc's UTF-8 to CP1250 goes through an inner step and, after a failure, converts the
        // whole remaining input again; short pieces keep that cost bounded.
        while (!tekst.empty()) {
            std::size_t dlugosc = 0;
            while (dlugosc < tekst.size() && dlugosc < 1024)
                dlugosc += std::max<std::size_t>(1, jednostka(tekst.substr(dlugosc)));
            dlugosc = std::min(dlugosc, tekst.size());
            konwertuj_kawalek(tekst.substr(0, dlugosc), jednostka, wynik);
            tekst.remove_prefix(dlugosc);
        }
        return wynik;
    }

  private:
    template <typename Jednostka>
    void konwertuj_kawalek(std::string_view tekst, Jednostka jednostka, std::string& wynik) {
        std::array<char, 4096> bufor{};
        char* we = const_cast<char*>(tekst.data()); // iconv's interface is not const-correct
        std::size_t zostalo = tekst.size();
        while (zostalo > 0) {
            char* wy = bufor.data();
            std::size_t miejsce = bufor.size();
            const std::size_t r = iconv(cd_, &we, &zostalo, &wy, &miejsce);
            const int blad = errno;
            wynik.append(bufor.data(), wy);
            if (r != static_cast<std::size_t>(-1) || blad == E2BIG) continue;
            wynik += '?';
            const std::size_t n =
                std::min(std::max<std::size_t>(1, jednostka({we, zostalo})), zostalo);
            we += n;
            zostalo -= n;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
    }

    iconv_t cd_;
};

} // namespace

std::string utf8_na_cp1250(std::string_view utf8) {
    return Konwerter("CP1250", "UTF-8").konwertuj(utf8, dlugosc_znaku);
}

std::string cp1250_na_utf8(std::string_view cp1250) {
    return Konwerter("UTF-8", "CP1250").konwertuj(cp1250, [](std::string_view) { return 1; });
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
