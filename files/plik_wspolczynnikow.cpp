/*
 * Reads and writes the hand-edited coefficient table. `Czytnik` walks UTF-8 text line by line. It
 * remembers the current section's table position and the keys already seen in that section, so
 * each section and each key may appear once, and every entry must follow a section header. Each
 * soil-class value is split into three semicolon-separated fields, and each field is parsed by
 * `czytaj_wspolczynnik`. `tekst_tablicy` writes the opposite direction, and
 * `wczytaj_tablice_programu` prefers the user's copy, falling back to the shipped file with the
 * copy's error as a warning.
 */
#include "files/plik_wspolczynnikow.hpp"

#include "files/blad_pliku.hpp"
#include "files/kodowanie.hpp"
#include "files/plik.hpp"
#include "model/pal.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>

namespace vireno {

namespace {

// Compared without regard to ASCII case, and also included in the width that aligns the `=` signs
// on writing.
constexpr std::string_view klucz_zrodla = "ZRODLO";
// The UTF-8 byte order mark, dropped only when it opens the text.
constexpr std::string_view bom = "\xEF\xBB\xBF";
// Beyond any coefficient of the standard; a larger number is a typing error.
constexpr double najwiekszy_wspolczynnik = 2.0;

// Every line starts with ';', so the reader skips the whole header as comments when the written
// text is read back.
constexpr std::string_view naglowek =
    "; Vireno – tablica współczynników technologicznych Sp, Ss, Sw (PN-83/B-02482, tablica 4)\n"
    ";\n"
    "; Sekcja [R.T] opisuje pal rodzaju R wykonywany w technologii T (T = 0: rodzaje bez wyboru\n"
    "; technologii). Rodzaje: 2 żelbetowy prefabrykowany, 3 z rury stalowej z dnem zamkniętym,\n"
    "; 4 z rury stalowej z dnem otwartym, 5 wiercony, 7 Vibro, 10 Franki, 11 CFA. Technologie:\n"
    "; 1 wbijany, 2 wwibrowywany, 3 wpłukiwany, 4 wiercony w zawiesinie, 5 w rurze obsadowej\n"
    "; wyciąganej, 6 w rurze obsadowej pozostawianej, 7 w rurze wyciąganej głowicą pokrętną,\n"
    "; 8 metodą obrotowo-ssącą. Pal użytkownika ma własne współczynniki w danych projektu.\n"
    ";\n"
    "; ZRODLO: skąd pochodzą wartości (norma, tablica, wydanie, kto sprawdził).\n"
    "; Każda klasa gruntu: Sp; Ss; Sw (podstawa; pobocznica przy wciskaniu; pobocznica przy\n"
    "; wyciąganiu), liczby z kropką lub przecinkiem od 0 do 2. Puste pole oznacza brak wartości:\n"
    "; warstwa, w której taki współczynnik jest potrzebny, nie zostanie policzona, dopóki\n"
    "; współczynnik nie zostanie tu uzupełniony albo wpisany w tabeli parametrów warstw.\n"
    "; Wpisane 0 jest wartością (warstwa nie przenosi wtedy obciążenia).\n"
    ";\n"
    "; Klasy gruntu (granice porównywane na wartości wpisanej, np. ID = 0,67 należy do klasy\n"
    "; 0,20–0,67); grunty spoza katalogu liczą się jako pozostałe grunty niespoiste:\n";

// Carriage returns are trimmed too, because lines are split on '\n' only, so CRLF files read like
// LF files; an all-blank line becomes empty.
std::string przytnij(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

// Folds only ASCII letters; any other bytes, such as multibyte Polish letters, must match exactly.
bool rowne_bez_wielkosci(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto m = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return m(x) == m(y);
           });
}

// The title comment above each written section: the kind's name from the pick list, plus the
// technology's text when the technology is not 0.
std::string opis_pozycji(int rodzaj, int technologia) {
    std::string opis(lista_rodzajow_pali[static_cast<std::size_t>(*indeks_z_rodzaju(rodzaj))]);
    if (technologia != 0) opis += " – " + std::string(tekst_technologii(technologia));
    return opis;
}

// `to_chars` without a precision gives the shortest text that reads back as the same double; ".0"
// marks a whole number, so 1 is written "1.0" and 0.6 stays "0.6".
std::string liczba(double x) {
    char bufor[32];
    const auto w = std::to_chars(bufor, bufor + sizeof bufor, x);
    std::string s(bufor, w.ptr);
    if (s.find('.') == std::string::npos) s += ".0";
    return s;
}

class Czytnik {
  public:
    Czytnik(const std::filesystem::path& plik) : plik_(plik) {}

    // The loop runs while the start is at most the size, so a last line without '\n' is still
    // read. For example "a\nb" gives lines "a" and "b", and "a\n" gives "a" plus an empty line
    // that `wiersz` ignores.
    TablicaWspolczynnikow czytaj(std::string_view tekst) {
        if (tekst.substr(0, bom.size()) == bom) tekst.remove_prefix(bom.size());
        if (!poprawne_utf8(tekst))
            throw BladTablicy(poczatek() + ": plik nie jest zapisany w UTF-8.");
        std::size_t poczatek_wiersza = 0;
        while (poczatek_wiersza <= tekst.size()) {
            const std::size_t koniec = std::min(tekst.find('\n', poczatek_wiersza), tekst.size());
            ++nr_;
            wiersz(przytnij(tekst.substr(poczatek_wiersza, koniec - poczatek_wiersza)));
            poczatek_wiersza = koniec + 1;
        }
        // The table is moved out, so a reader serves one parse only.
        return std::move(t_);
    }

  private:
    // Held by reference; `tablica_z_tekstu` uses the reader within one expression, while the
    // caller's path is alive.
    const std::filesystem::path& plik_;
    TablicaWspolczynnikow t_;
    // Points into `t_` through `znajdz`; it stays null until the first valid section, which makes
    // earlier entries an error.
    PozycjaTablicy* pozycja_ = nullptr;
    std::set<std::pair<int, int>> sekcje_;
    // Lower-cased, so "Zrodlo" and "ZRODLO" count as a repeat; cleared at each new section.
    std::set<std::string> klucze_; // of the current section
    // Incremented before each line is handled, so messages count lines from 1.
    int nr_ = 0;

    std::string poczatek() const {
        return "Tablica współczynników technologicznych " + plik_.string();
    }
    [[noreturn]] void blad(const std::string& opis) const {
        throw BladTablicy(poczatek() + ", wiersz " + std::to_string(nr_) + ": " + opis);
    }

    // The repeat check runs before the key is classified, so a repeated ZRODLO is an error just
    // like a repeated class.
    void wiersz(const std::string& w) {
        if (w.empty() || w[0] == ';' || w[0] == '#') return;
        if (w[0] == '[') return sekcja(w);
        const auto rowna = w.find('=');
        if (rowna == std::string::npos) blad("oczekiwano „klucz = wartość”.");
        if (!pozycja_) blad("wpis przed pierwszą sekcją [rodzaj.technologia].");
        const std::string klucz = przytnij(std::string_view(w).substr(0, rowna));
        const std::string wartosc = przytnij(std::string_view(w).substr(rowna + 1));
        std::string maly = klucz;
        std::transform(maly.begin(), maly.end(), maly.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
        if (!klucze_.insert(maly).second) blad("klucz " + klucz + " powtórzony w sekcji.");
        if (rowne_bez_wielkosci(klucz, klucz_zrodla)) {
            pozycja_->zrodlo = wartosc;
            return;
        }
        const auto k =
            std::find_if(klasy_tablicy.begin(), klasy_tablicy.end(),
                         [&](const OpisKlasy& o) { return rowne_bez_wielkosci(o.klucz, klucz); });
        if (k == klasy_tablicy.end()) blad("nieznany klucz " + klucz + ".");
        // A class's place in `klasy_tablicy` is also its index in the position's `klasy` array.
        pozycja_->klasy[static_cast<std::size_t>(k - klasy_tablicy.begin())] =
            wspolczynniki(wartosc);
    }

    // The name must be two integers joined by a dot, using all of the name and naming a position
    // that `znajdz` knows. "[5.4]" gives kind 5 and technology 4. "[5]" has no dot, and "[5.4x]"
    // leaves characters unread, so both are unknown sections.
    void sekcja(const std::string& w) {
        if (w.back() != ']') blad("sekcja bez zamykającego nawiasu „]”.");
        const std::string nazwa = przytnij(std::string_view(w).substr(1, w.size() - 2));
        int rodzaj = 0, technologia = 0;
        const char* b = nazwa.data();
        const char* e = nazwa.data() + nazwa.size();
        const auto r = std::from_chars(b, e, rodzaj);
        const bool kropka = r.ec == std::errc() && r.ptr != e && *r.ptr == '.';
        // Without a dot, `t` just repeats `r`; the dot test in the next statement leaves
        // `pozycja_` null anyway.
        const auto t = kropka ? std::from_chars(r.ptr + 1, e, technologia) : r;
        pozycja_ =
            kropka && t.ec == std::errc() && t.ptr == e ? t_.znajdz(rodzaj, technologia) : nullptr;
        if (!pozycja_)
            blad("nieznana sekcja [" + nazwa + "] (oczekiwano [rodzaj.technologia] pala z listy).");
        if (!sekcje_.insert({rodzaj, technologia}).second)
            blad("sekcja [" + nazwa + "] powtórzona.");
        klucze_.clear();
    }

    // Exactly two semicolons are required: fields 0 and 1 must each end at one, and field 2 must
    // find none. "1;2" and "1;2;3;4" are refused. "; ;" gives three empty fields, which means no
    // values.
    WspolczynnikiTechnologiczne wspolczynniki(const std::string& wartosc) const {
        std::array<std::optional<double>, 3> w;
        std::size_t od = 0;
        for (std::size_t i = 0; i < w.size(); ++i) {
            const std::size_t srednik = wartosc.find(';', od);
            if ((i < 2) != (srednik != std::string::npos))
                blad("oczekiwano trzech pól Sp; Ss; Sw oddzielonych średnikami.");
            // For the last field `srednik` is npos, so `substr` takes the rest of the value.
            w[i] = pole(przytnij(std::string_view(wartosc).substr(od, srednik - od)));
            od = srednik + 1;
        }
        return {w[0], w[1], w[2]};
    }

    // Turns the parser's `std::invalid_argument` into a `BladTablicy` that carries the line
    // number.
    std::optional<double> pole(const std::string& tekst) const {
        try {
            return czytaj_wspolczynnik(tekst);
        } catch (const std::invalid_argument& b) {
            blad(b.what());
        }
    }
};

} // namespace

// Only plain fixed notation is accepted, so "1e0" is refused, and the whole trimmed text must be
// consumed. "0,6" becomes 0.6, "2,5" is out of range, and both ends, 0 and 2, are allowed.
std::optional<double> czytaj_wspolczynnik(std::string tekst) {
    tekst = przytnij(tekst);
    if (tekst.empty()) return std::nullopt;
    std::replace(tekst.begin(), tekst.end(), ',', '.');
    double x = 0;
    const char* e = tekst.data() + tekst.size();
    const auto r = std::from_chars(tekst.data(), e, x, std::chars_format::fixed);
    if (r.ec != std::errc() || r.ptr != e || !std::isfinite(x))
        throw std::invalid_argument("„" + tekst + "” nie jest liczbą.");
    if (x < 0 || x > najwiekszy_wspolczynnik)
        throw std::invalid_argument("współczynnik " + tekst + " poza zakresem od 0 do 2.");
    return x;
}

TablicaWspolczynnikow tablica_z_tekstu(std::string_view tekst, const std::filesystem::path& plik) {
    return Czytnik(plik).czytaj(tekst);
}

// The width is the longest of ZRODLO and the class keys, and `wpis` pads to it. The trim in `wpis`
// cuts the blanks an empty value would leave, so a class with no values is written as "KEY = ; ;".
std::string tekst_tablicy(const TablicaWspolczynnikow& t) {
    std::size_t szerokosc = klucz_zrodla.size();
    for (const OpisKlasy& k : klasy_tablicy)
        szerokosc = std::max(szerokosc, k.klucz.size());
    auto wpis = [&](std::string_view klucz, const std::string& wartosc) {
        std::string w(klucz);
        w.resize(szerokosc, ' ');
        return przytnij(w + " = " + wartosc) + "\n";
    };

    std::string s(naglowek);
    for (const OpisKlasy& k : klasy_tablicy)
        s += ";   " + std::string(k.klucz) + ": " + std::string(k.opis) + "\n";
    for (const PozycjaTablicy& p : t.pozycje()) {
        s += "\n; " + opis_pozycji(p.rodzaj, p.technologia) + "\n";
        s += "[" + std::to_string(p.rodzaj) + "." + std::to_string(p.technologia) + "]\n";
        s += wpis(klucz_zrodla, p.zrodlo);
        for (std::size_t i = 0; i < liczba_klas_tablicy; ++i) {
            const WspolczynnikiTechnologiczne& w = p.klasy[i];
            auto pole = [](const std::optional<double>& x) {
                return x ? liczba(*x) : std::string();
            };
            s += wpis(klasy_tablicy[i].klucz, pole(w.Sp) + "; " + pole(w.Ss) + "; " + pole(w.Sw));
        }
    }
    return s;
}

// A file that cannot be read is reported as `BladTablicy`, so callers catch one exception type.
TablicaWspolczynnikow wczytaj_tablice(const std::filesystem::path& plik) {
    std::string bajty;
    try {
        bajty = wczytaj_bajty(plik);
    } catch (const BladPliku& b) {
        throw BladTablicy(b.what());
    }
    return tablica_z_tekstu(bajty, plik);
}

void zapisz_tablice(const std::filesystem::path& plik, const TablicaWspolczynnikow& t) {
    zapisz_atomowo(plik, tekst_tablicy(t));
}

// `exists` with an error code returns false on failure, so a copy whose existence cannot be
// checked is treated as absent.
TablicaProgramu wczytaj_tablice_programu(const std::filesystem::path& kopia_uzytkownika,
                                         const std::filesystem::path& dostarczona) {
    std::error_code blad;
    if (!std::filesystem::exists(kopia_uzytkownika, blad))
        return {wczytaj_tablice(dostarczona), {}};
    try {
        return {wczytaj_tablice(kopia_uzytkownika), {}};
    } catch (const BladTablicy& b) {
        return {wczytaj_tablice(dostarczona),
                std::string(b.what()) +
                    "\nProgram używa tablicy dostarczonej z programem: " + dostarczona.string()};
    }
}

} // namespace vireno
