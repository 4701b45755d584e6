#include "app/json_zapis.hpp"

#include "files/kodowanie.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace vireno {
namespace {

char* kopiuj(char* p, std::string_view t) {
    std::memcpy(p, t.data(), t.size());
    return p + t.size();
}

// Most numbers of a run are rounded to a few decimals, and written without the general search
// for the shortest digits: as the integer m = |x|·10^d of the fewest decimals d that read back
// as x. Below 10^15 (15 digits) decimals are coarser than doubles, so no other m of d decimals
// reads back as x, and fewer decimals would have been found first: these are the shortest
// digits. Nothing written (the place returned) for a value outside [0.0001, 10^15) or of more
// decimals.
char* liczba_krotka(char* p, double x) {
    const double a = std::fabs(x);
    if (!(a >= 1e-4 && a < 1e15)) return p;
    double potega = 1;
    for (int d = 0; d <= 8; ++d, potega *= 10) {
        const double m = std::nearbyint(a * potega);
        if (m >= 1e15) return p;
        if (m / potega != a) continue;
        char bufor[20];
        const char* koniec =
            std::to_chars(bufor, bufor + sizeof bufor, static_cast<long long>(m)).ptr;
        const std::string_view cyfry(bufor, static_cast<std::size_t>(koniec - bufor));
        const auto calkowite = static_cast<std::ptrdiff_t>(cyfry.size()) - d;
        if (x < 0) *p++ = '-';
        if (d == 0) return kopiuj(kopiuj(p, cyfry), ".0");
        if (calkowite > 0) {
            p = kopiuj(p, cyfry.substr(0, static_cast<std::size_t>(calkowite)));
            *p++ = '.';
            return kopiuj(p, cyfry.substr(static_cast<std::size_t>(calkowite)));
        }
        p = kopiuj(p, "0.");
        p = std::fill_n(p, -calkowite, '0');
        return kopiuj(p, cyfry);
    }
    return p;
}

// x = 0.d1…dk × 10^n in its shortest digits: for 0 < n <= 15 the point after the n-th digit,
// zeros filled in and ".0" after an integral value; for -4 < n <= 0 "0.0…0d1…dk"; otherwise
// "d1.d2…dke±XX". So nlohmann's dump lays out a double.
char* liczba(char* p, double x) {
    if (x == 0) return kopiuj(p, std::signbit(x) ? "-0.0" : "0.0");
    if (char* koniec = liczba_krotka(p, x); koniec != p) return koniec;
    char bufor[32];
    const auto koniec =
        std::to_chars(bufor, bufor + sizeof bufor, x, std::chars_format::scientific).ptr;
    std::string_view t(bufor, static_cast<std::size_t>(koniec - bufor));
    if (t.front() == '-') {
        *p++ = '-';
        t.remove_prefix(1);
    }
    const std::size_t e = t.find('e');
    char cyfry[20];
    int k = 0;
    for (char c : t.substr(0, e))
        if (c != '.') cyfry[k++] = c;
    const std::string_view potega = t.substr(e + 1);
    int wykladnik = 0;
    std::from_chars(potega.data() + (potega.front() == '+' ? 1 : 0), potega.data() + potega.size(),
                    wykladnik);
    const int n = wykladnik + 1;
    const auto kolejne = [&](int od, int ile) {
        return std::string_view(cyfry + od, static_cast<std::size_t>(ile));
    };
    if (n >= k && n <= 15) {
        p = kopiuj(p, kolejne(0, k));
        p = std::fill_n(p, n - k, '0');
        return kopiuj(p, ".0");
    }
    if (n > 0 && n <= 15) {
        p = kopiuj(p, kolejne(0, n));
        *p++ = '.';
        return kopiuj(p, kolejne(n, k - n));
    }
    if (n > -4 && n <= 0) {
        p = kopiuj(p, "0.");
        p = std::fill_n(p, -n, '0');
        return kopiuj(p, kolejne(0, k));
    }
    *p++ = cyfry[0];
    if (k > 1) {
        *p++ = '.';
        p = kopiuj(p, kolejne(1, k - 1));
    }
    return kopiuj(p, t.substr(e)); // "e", the sign and two digits at least, as std::to_chars
}

bool zwykly_znak(unsigned char c) {
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

char* ze_znakami_ucieczki(char* p, std::string_view t) {
    for (const char z : t) {
        const auto c = static_cast<unsigned char>(z);
        if (c >= 0x20 && c != '"' && c != '\\') {
            *p++ = z;
            continue;
        }
        *p++ = '\\';
        switch (c) {
        case '"':
        case '\\':
            *p++ = z;
            break;
        case '\b':
            *p++ = 'b';
            break;
        case '\f':
            *p++ = 'f';
            break;
        case '\n':
            *p++ = 'n';
            break;
        case '\r':
            *p++ = 'r';
            break;
        case '\t':
            *p++ = 't';
            break;
        default:
            constexpr char hex[] = "0123456789abcdef";
            p = kopiuj(p, "u00");
            *p++ = hex[c >> 4];
            *p++ = hex[c & 0xF];
        }
    }
    return p;
}

} // namespace

void ZapisJson::oproznij(std::size_t n) {
    zakoncz();
    // A few pages, used over and over: a large output touches no more memory than a small one.
    if (bufor_.size() < n) bufor_.resize(std::max<std::size_t>(n, 16 * 1024));
}

void ZapisJson::zakoncz() {
    wyjscie_.write(bufor_.data(), static_cast<std::streamsize>(uzyte_));
    uzyte_ = 0;
}

void ZapisJson::dopisz_tekst(std::string_view t) {
    // Keys and most values are plain ASCII words, copied as they are; only the rest of a text
    // from its first other character is checked as UTF-8 and looked through for escapes.
    const auto zwykle = static_cast<std::size_t>(
        std::find_if_not(t.begin(), t.end(),
                         [](char c) { return zwykly_znak(static_cast<unsigned char>(c)); }) -
        t.begin());
    std::string poprawiony;
    bool ucieczki = false;
    if (zwykle < t.size()) {
        const std::string_view reszta = t.substr(zwykle);
        ucieczki = std::any_of(reszta.begin(), reszta.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
        });
        if (!poprawne_utf8(reszta)) {
            poprawiony = poprawione_utf8(t);
            t = poprawiony;
        }
    }
    char* p = miejsce((ucieczki ? 6 : 1) * t.size() + 2);
    *p++ = '"';
    p = ucieczki ? ze_znakami_ucieczki(p, t) : kopiuj(p, t);
    *p++ = '"';
    uzyte_ = static_cast<std::size_t>(p - bufor_.data());
}

void ZapisJson::dopisz_liczbe(double x) {
    uzyte_ = static_cast<std::size_t>(liczba(miejsce(32), x) - bufor_.data());
}

void ZapisJson::otworz(char poczatek, char koniec) {
    przed_wartoscia();
    *miejsce(1) = poczatek;
    ++uzyte_;
    zamkniecia_ += koniec;
    pusty_ = true;
}

void ZapisJson::zamknij() {
    const char koniec = zamkniecia_.back();
    zamkniecia_.pop_back();
    char* p = miejsce(zamkniecia_.size() + 2);
    if (!pusty_) wcieciem(p);
    *p++ = koniec;
    uzyte_ = static_cast<std::size_t>(p - bufor_.data());
    pusty_ = false;
}

// A key starts a member of an object: never the first value written nor one after a key.
void ZapisJson::klucz(std::string_view nazwa) {
    po_kluczu_ = true;
    if (std::all_of(nazwa.begin(), nazwa.end(),
                    [](char c) { return zwykly_znak(static_cast<unsigned char>(c)); })) {
        // One place for the comma, the indent, the quoted name and ": " (a run writes
        // thousands of keys).
        char* p = miejsce(nazwa.size() + zamkniecia_.size() + 6);
        if (!pusty_) *p++ = ',';
        pusty_ = false;
        wcieciem(p);
        *p++ = '"';
        p = kopiuj(kopiuj(p, nazwa), "\": ");
        uzyte_ = static_cast<std::size_t>(p - bufor_.data());
        return;
    }
    po_kluczu_ = false;
    przed_wartoscia();
    dopisz_tekst(nazwa);
    kopiuj(miejsce(2), ": ");
    uzyte_ += 2;
    po_kluczu_ = true;
}

void ZapisJson::null() {
    przed_wartoscia();
    kopiuj(miejsce(4), "null");
    uzyte_ += 4;
}

void ZapisJson::logiczna(bool x) {
    przed_wartoscia();
    const std::string_view t = x ? "true" : "false";
    kopiuj(miejsce(t.size()), t);
    uzyte_ += t.size();
}

void ZapisJson::calkowita(long long x) {
    przed_wartoscia();
    char* p = miejsce(24);
    uzyte_ = static_cast<std::size_t>(std::to_chars(p, p + 24, x).ptr - bufor_.data());
}

void ZapisJson::rzeczywista(double x) {
    if (!std::isfinite(x)) return null();
    przed_wartoscia();
    dopisz_liczbe(x);
}

void ZapisJson::tekst(std::string_view t) {
    przed_wartoscia();
    dopisz_tekst(t);
}

void ZapisJson::teksty(const std::vector<std::string>& t) {
    tablica();
    for (const std::string& s : t)
        tekst(s);
    zamknij();
}

// A value after its key stays on the key's line; any other element of an object or array
// starts a line of its own, after a comma when it is not the first.
void ZapisJson::przed_wartoscia() {
    if (po_kluczu_) {
        po_kluczu_ = false;
        return;
    }
    if (zamkniecia_.empty()) return;
    char* p = miejsce(zamkniecia_.size() + 2);
    if (!pusty_) *p++ = ',';
    pusty_ = false;
    wcieciem(p);
    uzyte_ = static_cast<std::size_t>(p - bufor_.data());
}

void ZapisJson::wcieciem(char*& p) {
    *p++ = '\n';
    p = std::fill_n(p, zamkniecia_.size(), ' ');
}

void poczatek_wyniku_json(ZapisJson& z, bool valid, const std::vector<std::string>& komunikaty,
                          const std::vector<std::string>& ostrzezenia) {
    z.obiekt();
    z.klucz("valid");
    z.logiczna(valid);
    z.klucz("messages");
    z.teksty(komunikaty);
    z.klucz("warnings");
    z.teksty(ostrzezenia);
}

void werdykt_json(ZapisJson& z, const std::optional<Werdykt>& w) {
    if (!w) return z.null();
    z.obiekt();
    z.klucz("text");
    z.tekst(w->tekst);
    z.klucz("color");
    z.tekst(w->kolor == Kolor::czerwony ? "red" : "black");
    z.zamknij();
}

} // namespace vireno
