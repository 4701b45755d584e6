#include "files/projekt_plik.hpp"

#include "files/blad_pliku.hpp"
#include "files/kodowanie.hpp"
#include "files/plik.hpp"
#include "files/wersja.hpp"
#include "model/grunty.hpp"
#include "model/pal.hpp"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>

namespace vireno {

namespace {

constexpr const char* MAIN = "MAIN";
constexpr const char* GROUND = "GROUND";
constexpr const char* PILE = "PILE";
constexpr const char* RESULTS = "RESULTS";
constexpr const char* PILE_COEFFICIENTS = "PILE_COEFFICIENTS";

std::string klucz_warstwy(int n, const char* pole) {
    return "LAYER" + std::to_string(n) + "_" + pole;
}

// ---- value forms as written ----

std::string wersja_do_pliku() {
    return kropka_dziesietna(liczba_na_tekst(1, wersjaQVR, Separator::przecinek));
}

// "decimal or empty" from an input field's text: the digits typed, so that what is read back
// is what the user gave (a base area of 0,0149 m2 cut to 0.01 changed Np by a third).
std::string dziesietna(const std::string& pole, Separator sep) {
    return pole.empty() ? std::string() : cyfry_liczby(pole, sep, Separator::kropka);
}

// "decimal or empty" from a table field: typed over or derived (already rounded to 0.01),
// every digit of the number.
std::string dziesietna(const std::optional<double>& pole) {
    return pole ? liczba_do_pliku_pelna(*pole) : std::string();
}

std::string wybor(const std::optional<int>& pole) {
    return pole ? std::to_string(*pole) : std::string();
}

std::string flaga(bool pole) {
    return pole ? "1" : "0";
}

// 1 square for the prefabricated pile, 2 circular for the kinds after it, none otherwise.
std::string przekroj_pala(int rodzaj) {
    if (rodzaj == pal_prefabrykowany) return "1";
    if (rodzaj > pal_prefabrykowany) return "2";
    return {};
}

// ---- writing, section by section in the file's key order ----

void zapisz_main(PlikIni& ini, const Projekt& p, Separator sep) {
    ini.zapisz(MAIN, "PROGRAM_NAME", "kalkulator pali");
    ini.zapisz(MAIN, "PROGRAM_VERSION", wersja_do_pliku());
    ini.zapisz(MAIN, "FILE_TITLE", p.FILE_TITLE);
    ini.zapisz(MAIN, "GROUND_LEVEL", dziesietna(p.GROUND_LEVEL, sep));
    ini.zapisz(MAIN, "OBJECT_NAME", p.OBJECT_NAME);
    ini.zapisz(MAIN, "PROJECT_NUMBER", p.PROJECT_NUMBER);
    ini.zapisz(MAIN, "DESIGNER", p.DESIGNER);
    ini.zapisz(MAIN, "CHECKER", p.CHECKER);
}

void zapisz_warstwe(PlikIni& ini, const Warstwa& w) {
    const auto z = [&](const char* pole, std::string wartosc) {
        ini.zapisz(GROUND, klucz_warstwy(w.Nr, pole), wartosc);
    };
    z("KEY", std::to_string(kod_gruntu(w.Nazwa)));
    z("Z", dziesietna(w.H));
    z("IDIL", dziesietna(w.IDIL));
    z("GAM", dziesietna(w.Gamma));
    z("GAM_P", dziesietna(w.Gamma_p));
    z("FAC_Q_T", dziesietna(w.Gm));
    z("Q", dziesietna(w.Q));
    z("T", dziesietna(w.T));
    z("Tn", dziesietna(w.Tn));
    z("Sp", dziesietna(w.Sp));
    z("Ss", dziesietna(w.Ss));
    z("Sw", dziesietna(w.Sw));
    z("Q_USER", wybor(w.ZmianaQ));
    z("T_USER", wybor(w.ZmianaT));
    z("Tn_USER", wybor(w.ZmianaTn));
    z("GAM_USER", wybor(w.ZmianaGamma));
    z("GAM_P_USER", wybor(w.ZmianaGamma_p));
    z("Sp_USER", wybor(w.ZmianaSp));
    z("Ss_USER", wybor(w.ZmianaSs));
    z("Sw_USER", wybor(w.ZmianaSw));
}

void zapisz_warstwy(PlikIni& ini, const Projekt& p) {
    ini.zapisz(GROUND, "LAYERS_NO", std::to_string(p.Input.size()));
    for (const Warstwa& w : p.Input)
        zapisz_warstwe(ini, w);
}

void zapisz_pal(PlikIni& ini, const Projekt& p, Separator sep) {
    ini.zapisz(PILE, "PILE_TYPE", std::to_string(p.PILE_TYPE));
    ini.zapisz(PILE, "PILE_TECHNOLOGY", std::to_string(p.PILE_TECHNOLOGY));
    ini.zapisz(PILE, "PILE_DIAMETER", dziesietna(p.PILE_DIAMETER, sep));
    ini.zapisz(PILE, "PILE_WITH_EXPANDED_BASE", wybor(p.PILE_WITH_EXPANDED_BASE));
    ini.zapisz(PILE, "PILE_EXPANDED_DIAMETER", dziesietna(p.PILE_EXPANDED_DIAMETER, sep));
    ini.zapisz(PILE, "PILE_HEAD_Z", dziesietna(p.PILE_HEAD_Z, sep));
    ini.zapisz(PILE, "PILE_HEAD_IN_FOUNDATION", dziesietna(p.PILE_HEAD_IN_FOUNDATION, sep));
    ini.zapisz(PILE, "PILE_CROSS_SECTION", przekroj_pala(p.PILE_TYPE));
    ini.zapisz(PILE, "PILE_USER_NAME", p.PILE_USER_NAME);
    ini.zapisz(PILE, "PILE_USER_CIRCUMFERENCE", dziesietna(p.PILE_USER_CIRCUMFERENCE, sep));
    ini.zapisz(PILE, "PILE_USER_BASE_AREA", dziesietna(p.PILE_USER_BASE_AREA, sep));
    ini.zapisz(PILE, "PILE_USER_DIAMETER", dziesietna(p.PILE_USER_DIAMETER, sep));
    ini.zapisz(PILE, "PILE_USER_CROSS_SECTION", wybor(p.PILE_USER_CROSS_SECTION));
    ini.zapisz(PILE, "PILE_USER_SHAFT_VARIABLE", wybor(p.PILE_USER_SHAFT_VARIABLE));
    ini.zapisz(PILE, "PILE_USER_FRICTION_REDUCTION", flaga(p.PILE_USER_FRICTION_REDUCTION));
    ini.zapisz(PILE, "PILE_USER_FRICTION_REDUCTION_LENGTH",
               dziesietna(p.PILE_USER_FRICTION_REDUCTION_LENGTH, sep));
    for (std::size_t i = 0; i < klucze_wsp_uzytkownika.size(); ++i)
        ini.zapisz(PILE, klucze_wsp_uzytkownika[i], dziesietna(p.PILE_USER_WSP[i], sep));
}

void zapisz_grunt_drugi_blok(PlikIni& ini, const Projekt& p, Separator sep) {
    ini.zapisz(GROUND, "RECENT_SOIL_LAYER", wybor(p.RECENT_SOIL_LAYER));
    ini.zapisz(GROUND, "RECENT_SOIL_LAYER_NO", p.RECENT_SOIL_LAYER_NO);
    ini.zapisz(GROUND, "NEGATIVE_FRICTION", wybor(p.NEGATIVE_FRICTION));
    ini.zapisz(GROUND, "NEGATIVE_FRICTION_NO", p.NEGATIVE_FRICTION_NO);
    ini.zapisz(GROUND, "GROUND_WATER", wybor(p.GROUND_WATER));
    ini.zapisz(GROUND, "GROUND_WATER_Z", dziesietna(p.GROUND_WATER_Z, sep));
}

void zapisz_pal_drugi_blok(PlikIni& ini, const Projekt& p, Separator sep) {
    ini.zapisz(PILE, "PILE_GROUP", wybor(p.PILE_GROUP));
    ini.zapisz(PILE, "PILE_GROUP_DISTANCE", dziesietna(p.PILE_GROUP_DISTANCE, sep));
    ini.zapisz(PILE, "PILE_GROUP_LENGTH", dziesietna(p.PILE_GROUP_LENGTH, sep));
    ini.zapisz(PILE, "PILE_GROUP_WIDTH", dziesietna(p.PILE_GROUP_WIDTH, sep));
    ini.zapisz(PILE, "PILE_GROUP_NO", p.PILE_GROUP_NO);
    ini.zapisz(PILE, "PILE_NO_IN_FOUNDATION", wybor(p.PILE_NO_IN_FOUNDATION));
    ini.zapisz(PILE, "PILE_INTERPOLATION_LEVEL", wybor(p.PILE_INTERPOLATION_LEVEL));
    ini.zapisz(PILE, "PILE_INTERPOLATION_LEVEL_Z", dziesietna(p.PILE_INTERPOLATION_LEVEL_Z, sep));
}

// The fields of a result row, RESULTS_<field><row number>, in the file's order.
struct PoleWiersza {
    const char* nazwa;
    double WynikDlugosci::*pole;
    bool tylko_grupy;
};
constexpr PoleWiersza pola_wiersza_wynikow[] = {
    {"Z", &WynikDlugosci::Z, false},      {"Lc", &WynikDlugosci::Lc, false},
    {"Lg", &WynikDlugosci::Lg, false},    {"Np", &WynikDlugosci::Np, false},
    {"Ns", &WynikDlugosci::Ns, false},    {"Tn", &WynikDlugosci::Tn, false},
    {"Nt", &WynikDlugosci::Nt, false},    {"Nw", &WynikDlugosci::Nw, false},
    {"Ntgr", &WynikDlugosci::Ntgr, true}, {"Nwgr", &WynikDlugosci::Nwgr, true},
    {"NtFz", &WynikDlugosci::NtFz, true}, {"NwFz", &WynikDlugosci::NwFz, true},
};

void zapisz_wiersz_wynikow(PlikIni& ini, std::size_t i, const WynikDlugosci& w, bool grupa) {
    for (const PoleWiersza& p : pola_wiersza_wynikow)
        if (grupa || !p.tylko_grupy)
            ini.zapisz(RESULTS, std::string("RESULTS_") + p.nazwa + std::to_string(i),
                       liczba_do_pliku(w.*p.pole));
}

void zapisz_wyniki(PlikIni& ini, const Projekt& p, const std::vector<WynikDlugosci>& wyniki,
                   Separator sep) {
    ini.zapisz(RESULTS, "RESULTS_SCOPE", wybor(p.RESULTS_SCOPE));
    ini.zapisz(RESULTS, "RESULTS_LENGTH_RANGE_BEGIN", p.RESULTS_LENGTH_RANGE_BEGIN);
    ini.zapisz(RESULTS, "RESULTS_LENGTH_RANGE_END", p.RESULTS_LENGTH_RANGE_END);
    ini.zapisz(RESULTS, "RESULTS_MIN_NT_REQUIRED", flaga(p.RESULTS_MIN_NT_REQUIRED));
    ini.zapisz(RESULTS, "RESULTS_MIN_NW_REQUIRED", flaga(p.RESULTS_MIN_NW_REQUIRED));
    ini.zapisz(RESULTS, "RESULTS_MIN_NT_REQUIRED_VALUE",
               dziesietna(p.RESULTS_MIN_NT_REQUIRED_VALUE, sep));
    ini.zapisz(RESULTS, "RESULTS_MIN_NW_REQUIRED_VALUE",
               dziesietna(p.RESULTS_MIN_NW_REQUIRED_VALUE, sep));
    ini.zapisz(RESULTS, "RESULTS_LOAD_CAPACITY_ANALYSIS", flaga(p.RESULTS_LOAD_CAPACITY_ANALYSIS));
    const bool grupa = p.PILE_GROUP == 1;
    for (std::size_t i = 0; i < wyniki.size(); ++i)
        zapisz_wiersz_wynikow(ini, i + 1, wyniki[i], grupa);
}

// The coefficient row, its classes in the coefficient window's order.
std::string klucz_wspolczynnika(KlasaTablicy klasa, Wspolczynnik k) {
    return "COEFFICIENTS_" + std::string(nazwa(k)) + "_" +
           std::string(klasy_tablicy[static_cast<std::size_t>(klasa)].klucz_projektu);
}

template <typename Dzialanie> void dla_komorek_wiersza(Dzialanie d) {
    for (KlasaTablicy klasa : kolejnosc_klas)
        for (Wspolczynnik k : wspolczynniki)
            d(klasa, k);
}

// The row the project computes with, so that it computes the same wherever it is opened.
void zapisz_wspolczynniki_projektu(PlikIni& ini, const Projekt& p) {
    const PozycjaTablicy* w = wiersz_projektu(p);
    if (!w) return;
    ini.zapisz(PILE_COEFFICIENTS, "COEFFICIENTS_PILE_TYPE", std::to_string(w->rodzaj));
    ini.zapisz(PILE_COEFFICIENTS, "COEFFICIENTS_PILE_TECHNOLOGY", std::to_string(w->technologia));
    ini.zapisz(PILE_COEFFICIENTS, "COEFFICIENTS_SOURCE", w->zrodlo);
    dla_komorek_wiersza([&](KlasaTablicy klasa, Wspolczynnik k) {
        ini.zapisz(PILE_COEFFICIENTS, klucz_wspolczynnika(klasa, k),
                   dziesietna(wspolczynnik(w->klasy[static_cast<std::size_t>(klasa)], k)));
    });
}

void zapisz_obce(PlikIni& ini, const Projekt& p) {
    for (const SekcjaObca& s : p.obce) {
        ini.zapisz_sekcje(s.nazwa);
        for (const WpisObcy& w : s.wpisy)
            ini.zapisz_jak_w_pliku(s.nazwa, w.klucz, w.wartosc);
    }
}

// ---- value forms as read ----

std::string male_litery(std::string_view t) {
    std::string w(t);
    for (char& c : w)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return w;
}

class Czytnik {
  public:
    Czytnik(const std::filesystem::path& plik, const PlikIni& ini, Separator sep)
        : plik_(plik), ini_(ini), sep_(sep) {}

    // raw text: put back unchanged; absent reads as empty
    void tekst(const char* sekcja, std::string_view klucz, std::string& pole) const {
        pole = wartosc(sekcja, klucz);
    }

    // decimal or empty: shown with the file's digits (two decimals at least) in the locale's
    // separator, so that a value saved with four decimals reopens with them
    void dziesietna(const char* sekcja, std::string_view klucz, std::string& pole) const {
        const std::string w = wartosc(sekcja, klucz);
        if (!w.empty())
            pole = konwertuj(sekcja, klucz, [&] { return cyfry_liczby(w, sep_, sep_); });
    }

    // decimal or empty into a table field: the number itself
    void dziesietna(const char* sekcja, std::string_view klucz, std::optional<double>& pole) const {
        const std::string w = wartosc(sekcja, klucz);
        if (!w.empty()) pole = konwertuj(sekcja, klucz, [&] { return na_liczbe(w, sep_); });
    }

    // integer: a text that is not an integer gives the default
    int calkowita(const char* sekcja, std::string_view klucz, int domyslna) const {
        int w = domyslna;
        return czytaj_calkowita(wartosc(sekcja, klucz), w) ? w : domyslna;
    }

    // choice: only the listed values act
    void wybor(const char* sekcja, std::string_view klucz, std::optional<int>& pole,
               std::initializer_list<int> dozwolone) const {
        int w = 0;
        if (!czytaj_calkowita(wartosc(sekcja, klucz), w)) return;
        for (int d : dozwolone)
            if (w == d) pole = w;
    }

    // flag: "1" switches it on, anything else leaves the reset state
    void flaga(const char* sekcja, std::string_view klucz, bool& pole) const {
        int w = 0;
        if (czytaj_calkowita(wartosc(sekcja, klucz), w) && w == 1) pole = true;
    }

    // change flag: strict integer conversion when not empty
    void zmiana(const char* sekcja, std::string_view klucz, std::optional<int>& pole) const {
        const std::string w = wartosc(sekcja, klucz);
        if (w.empty()) return;
        int liczba = 0;
        if (!czytaj_calkowita(w, liczba)) konwertuj(sekcja, klucz, [&] { throw BladKonwersji(w); });
        pole = liczba;
    }

    bool ma_sekcje(const char* sekcja) const { return ini_.ma_sekcje(sekcja); }

    // How many keys of the project format the file held: none means nothing was read.
    int znalezione() const { return static_cast<int>(przeczytane_.size()); }
    // Whether the entry, one of the file's, was read.
    bool przeczytany(const PlikIni::Wpis& w) const { return przeczytane_.count(&w) > 0; }

    // An entry of the format that the reader leaves unread (written for others): known, but
    // neither read nor counted as found.
    void pomin(const PlikIni::Wpis& w) const {
        if (!przeczytany(w)) pominiete_.insert(&w);
    }
    int pominiete() const { return static_cast<int>(pominiete_.size()); }

  private:
    // One look-up a key: the file's entries are remembered as read by their place.
    std::string wartosc(const char* sekcja, std::string_view klucz) const {
        const PlikIni::Wpis* w = ini_.wpis(sekcja, klucz);
        if (!w) return {};
        przeczytane_.insert(w);
        return PlikIni::wartosc(*w);
    }

    // The conversion, its failure pointing at the file's line and key.
    template <typename Konwersja>
    std::invoke_result_t<Konwersja> konwertuj(const char* sekcja, std::string_view klucz,
                                              Konwersja k) const {
        try {
            return k();
        } catch (const BladKonwersji& b) {
            throw BladKonwersjiPliku(plik_, ini_.wiersz(sekcja, klucz), klucz, b);
        }
    }

    const std::filesystem::path& plik_;
    const PlikIni& ini_;
    Separator sep_;
    mutable std::set<const PlikIni::Wpis*> przeczytane_;
    mutable std::set<const PlikIni::Wpis*> pominiete_;
};

void czytaj_main(const Czytnik& c, Projekt& p) {
    c.tekst(MAIN, "FILE_TITLE", p.FILE_TITLE);
    c.dziesietna(MAIN, "GROUND_LEVEL", p.GROUND_LEVEL);
    c.tekst(MAIN, "OBJECT_NAME", p.OBJECT_NAME);
    c.tekst(MAIN, "PROJECT_NUMBER", p.PROJECT_NUMBER);
    c.tekst(MAIN, "DESIGNER", p.DESIGNER);
    c.tekst(MAIN, "CHECKER", p.CHECKER);
}

void czytaj_warstwe(const Czytnik& c, int n, Warstwa& w) {
    w.Nazwa = nazwa_gruntu(c.calkowita(GROUND, klucz_warstwy(n, "KEY"), kod_brak_gruntu))
                  .value_or(std::string());
    c.dziesietna(GROUND, klucz_warstwy(n, "Z"), w.H);
    c.dziesietna(GROUND, klucz_warstwy(n, "IDIL"), w.IDIL);
    c.dziesietna(GROUND, klucz_warstwy(n, "GAM"), w.Gamma);
    c.dziesietna(GROUND, klucz_warstwy(n, "GAM_P"), w.Gamma_p);
    c.dziesietna(GROUND, klucz_warstwy(n, "FAC_Q_T"), w.Gm);
    c.dziesietna(GROUND, klucz_warstwy(n, "Q"), w.Q);
    c.dziesietna(GROUND, klucz_warstwy(n, "T"), w.T);
    c.dziesietna(GROUND, klucz_warstwy(n, "Tn"), w.Tn);
    c.dziesietna(GROUND, klucz_warstwy(n, "Sp"), w.Sp);
    c.dziesietna(GROUND, klucz_warstwy(n, "Ss"), w.Ss);
    c.dziesietna(GROUND, klucz_warstwy(n, "Sw"), w.Sw);
    c.zmiana(GROUND, klucz_warstwy(n, "Q_USER"), w.ZmianaQ);
    c.zmiana(GROUND, klucz_warstwy(n, "T_USER"), w.ZmianaT);
    c.zmiana(GROUND, klucz_warstwy(n, "Tn_USER"), w.ZmianaTn);
    c.zmiana(GROUND, klucz_warstwy(n, "GAM_USER"), w.ZmianaGamma);
    c.zmiana(GROUND, klucz_warstwy(n, "GAM_P_USER"), w.ZmianaGamma_p);
    c.zmiana(GROUND, klucz_warstwy(n, "Sp_USER"), w.ZmianaSp);
    c.zmiana(GROUND, klucz_warstwy(n, "Ss_USER"), w.ZmianaSs);
    c.zmiana(GROUND, klucz_warstwy(n, "Sw_USER"), w.ZmianaSw);
}

int liczba_warstw_w_pliku(const Czytnik& c) {
    return c.calkowita(GROUND, "LAYERS_NO", 1);
}

// Each layer is in the table before its keys are read, so a conversion error keeps the
// layers and fields read before it.
void czytaj_warstwy(const Czytnik& c, Projekt& p, double wsp_q_t) {
    const int liczba = liczba_warstw_w_pliku(c);
    for (int n = 1; n <= liczba; ++n)
        czytaj_warstwe(c, n, dodaj_warstwe(p.Input, wsp_q_t));
}

// The kind through its position in the pick list: a code without a position there, or with
// one the list does not offer, leaves no kind chosen.
int rodzaj_z_listy(int kod) {
    const std::optional<int> indeks = indeks_z_rodzaju(kod);
    if (!indeks || *indeks < 0 || *indeks >= static_cast<int>(lista_rodzajow_pali.size())) return 0;
    return rodzaj_z_indeksu(indeks);
}

void czytaj_pal(const Czytnik& c, Projekt& p) {
    p.PILE_TYPE = rodzaj_z_listy(c.calkowita(PILE, "PILE_TYPE", 0));
    p.PILE_TECHNOLOGY = przywroc_technologie(p.PILE_TYPE, c.calkowita(PILE, "PILE_TECHNOLOGY", 0));
    c.dziesietna(PILE, "PILE_DIAMETER", p.PILE_DIAMETER);
    c.dziesietna(PILE, "PILE_HEAD_Z", p.PILE_HEAD_Z);
    c.dziesietna(PILE, "PILE_HEAD_IN_FOUNDATION", p.PILE_HEAD_IN_FOUNDATION);
}

void czytaj_grunt_drugi_blok(const Czytnik& c, Projekt& p) {
    c.wybor(GROUND, "RECENT_SOIL_LAYER", p.RECENT_SOIL_LAYER, {0, 1});
    c.tekst(GROUND, "RECENT_SOIL_LAYER_NO", p.RECENT_SOIL_LAYER_NO);
    c.wybor(GROUND, "NEGATIVE_FRICTION", p.NEGATIVE_FRICTION, {0, 1});
    c.tekst(GROUND, "NEGATIVE_FRICTION_NO", p.NEGATIVE_FRICTION_NO);
    c.wybor(GROUND, "GROUND_WATER", p.GROUND_WATER, {0, 1});
    c.dziesietna(GROUND, "GROUND_WATER_Z", p.GROUND_WATER_Z);
}

void czytaj_grupe(const Czytnik& c, Projekt& p) {
    c.wybor(PILE, "PILE_GROUP", p.PILE_GROUP, {0, 1});
    c.dziesietna(PILE, "PILE_GROUP_DISTANCE", p.PILE_GROUP_DISTANCE);
    c.dziesietna(PILE, "PILE_GROUP_LENGTH", p.PILE_GROUP_LENGTH);
    c.dziesietna(PILE, "PILE_GROUP_WIDTH", p.PILE_GROUP_WIDTH);
    c.tekst(PILE, "PILE_GROUP_NO", p.PILE_GROUP_NO);
}

void czytaj_poszerzenie(const Czytnik& c, Projekt& p) {
    c.wybor(PILE, "PILE_WITH_EXPANDED_BASE", p.PILE_WITH_EXPANDED_BASE, {0, 1});
    c.dziesietna(PILE, "PILE_EXPANDED_DIAMETER", p.PILE_EXPANDED_DIAMETER);
}

void czytaj_pal_uzytkownika(const Czytnik& c, Projekt& p) {
    c.tekst(PILE, "PILE_USER_NAME", p.PILE_USER_NAME);
    c.dziesietna(PILE, "PILE_USER_BASE_AREA", p.PILE_USER_BASE_AREA);
    c.dziesietna(PILE, "PILE_USER_CIRCUMFERENCE", p.PILE_USER_CIRCUMFERENCE);
    c.dziesietna(PILE, "PILE_USER_DIAMETER", p.PILE_USER_DIAMETER);
    c.wybor(PILE, "PILE_USER_CROSS_SECTION", p.PILE_USER_CROSS_SECTION, {1, 2, 4});
    c.wybor(PILE, "PILE_USER_SHAFT_VARIABLE", p.PILE_USER_SHAFT_VARIABLE, {0, 1});
    c.flaga(PILE, "PILE_USER_FRICTION_REDUCTION", p.PILE_USER_FRICTION_REDUCTION);
    c.dziesietna(PILE, "PILE_USER_FRICTION_REDUCTION_LENGTH",
                 p.PILE_USER_FRICTION_REDUCTION_LENGTH);
    for (std::size_t i = 0; i < klucze_wsp_uzytkownika.size(); ++i)
        c.dziesietna(PILE, klucze_wsp_uzytkownika[i], p.PILE_USER_WSP[i]);
}

void czytaj_fundament(const Czytnik& c, Projekt& p) {
    c.wybor(PILE, "PILE_NO_IN_FOUNDATION", p.PILE_NO_IN_FOUNDATION, {1, 2, 3, 4});
    c.wybor(PILE, "PILE_INTERPOLATION_LEVEL", p.PILE_INTERPOLATION_LEVEL, {1, 2, 3});
    c.dziesietna(PILE, "PILE_INTERPOLATION_LEVEL_Z", p.PILE_INTERPOLATION_LEVEL_Z);
}

void czytaj_zakres_wynikow(const Czytnik& c, Projekt& p) {
    c.wybor(RESULTS, "RESULTS_SCOPE", p.RESULTS_SCOPE, {1, 2, 3});
    c.tekst(RESULTS, "RESULTS_LENGTH_RANGE_BEGIN", p.RESULTS_LENGTH_RANGE_BEGIN);
    c.tekst(RESULTS, "RESULTS_LENGTH_RANGE_END", p.RESULTS_LENGTH_RANGE_END);
    c.flaga(RESULTS, "RESULTS_MIN_NT_REQUIRED", p.RESULTS_MIN_NT_REQUIRED);
    c.flaga(RESULTS, "RESULTS_MIN_NW_REQUIRED", p.RESULTS_MIN_NW_REQUIRED);
    c.dziesietna(RESULTS, "RESULTS_MIN_NT_REQUIRED_VALUE", p.RESULTS_MIN_NT_REQUIRED_VALUE);
    c.dziesietna(RESULTS, "RESULTS_MIN_NW_REQUIRED_VALUE", p.RESULTS_MIN_NW_REQUIRED_VALUE);
    // "0" keeps the reset state, which follows the setting ANALYSIS.
    c.flaga(RESULTS, "RESULTS_LOAD_CAPACITY_ANALYSIS", p.RESULTS_LOAD_CAPACITY_ANALYSIS);
}

// After the kind and technology: a row written for another pile (an older program changed the
// kind and kept the section as it found it) does not apply, and the table's row does.
void czytaj_wspolczynniki_projektu(const Czytnik& c, Projekt& p) {
    if (!c.ma_sekcje(PILE_COEFFICIENTS)) return;
    PozycjaTablicy w;
    w.rodzaj = c.calkowita(PILE_COEFFICIENTS, "COEFFICIENTS_PILE_TYPE", -1);
    w.technologia = c.calkowita(PILE_COEFFICIENTS, "COEFFICIENTS_PILE_TECHNOLOGY", -1);
    c.tekst(PILE_COEFFICIENTS, "COEFFICIENTS_SOURCE", w.zrodlo);
    dla_komorek_wiersza([&](KlasaTablicy klasa, Wspolczynnik k) {
        c.dziesietna(PILE_COEFFICIENTS, klucz_wspolczynnika(klasa, k),
                     wspolczynnik(w.klasy[static_cast<std::size_t>(klasa)], k));
    });
    p.wspolczynniki_projektu = std::move(w);
    if (!wiersz_projektu(p)) p.wspolczynniki_projektu.reset();
}

// A key of the project format with its number, if any, made 1: LAYER12_Z as LAYER1_Z,
// RESULTS_Nt7 as RESULTS_Nt1.
std::string klucz_wzorcowy(std::string_view klucz) {
    std::string k = male_litery(klucz);
    const auto jedynka = [&](std::size_t od, std::size_t do_) {
        if (do_ > od) k.replace(od, do_ - od, "1");
    };
    constexpr std::string_view warstwa = "layer";
    if (k.starts_with(warstwa)) {
        std::size_t i = warstwa.size();
        while (i < k.size() && k[i] >= '0' && k[i] <= '9')
            ++i;
        if (i < k.size() && k[i] == '_') jedynka(warstwa.size(), i);
    } else if (k.starts_with("results_")) {
        std::size_t i = k.size();
        while (i > 0 && k[i - 1] >= '0' && k[i - 1] <= '9')
            --i;
        jedynka(i, k.size());
    }
    return k;
}

// The keys the writer writes for others and the reader never reads, in their own sections: the
// program's name and version (the version is only compared), the cross-section (the kind's)
// and the result rows.
void pomin_pisane_dla_innych(const Czytnik& c, const PlikIni& ini) {
    const std::pair<const char*, const char*> klucze[] = {
        {MAIN, "PROGRAM_NAME"}, {MAIN, "PROGRAM_VERSION"}, {PILE, "PILE_CROSS_SECTION"}};
    for (const auto& [sekcja, klucz] : klucze)
        if (const PlikIni::Wpis* w = ini.wpis(sekcja, klucz)) c.pomin(*w);
    std::set<std::string> wiersze; // as klucz_wzorcowy gives them
    for (const PoleWiersza& p : pola_wiersza_wynikow)
        wiersze.insert(klucz_wzorcowy(std::string("RESULTS_") + p.nazwa + '1'));
    for (const PlikIni::Sekcja& s : ini.sekcje())
        if (male_litery(s.nazwa) == male_litery(RESULTS))
            for (const PlikIni::Wpis& w : s.wpisy)
                if (wiersze.count(klucz_wzorcowy(w.klucz))) c.pomin(w);
}

// Every input in the reader's order, into a project whose layer table is empty.
void czytaj_wszystko(const Czytnik& c, Projekt& q, double wsp_q_t) {
    czytaj_main(c, q);
    czytaj_warstwy(c, q, wsp_q_t);
    czytaj_pal(c, q);
    czytaj_grunt_drugi_blok(c, q);
    czytaj_grupe(c, q);
    czytaj_poszerzenie(c, q);
    czytaj_pal_uzytkownika(c, q);
    czytaj_fundament(c, q);
    czytaj_zakres_wynikow(c, q);
    czytaj_wspolczynniki_projektu(c, q);
}

// The keys of the project format, in the form of klucz_wzorcowy, taken from the writer and the
// reader themselves so that the list never disagrees with them: a key added to the writer is
// known here at once, in the section the writer gives it.
class Format {
  public:
    Format() {
        Projekt wzor = nowy_projekt(0, 0);
        wzor.PILE_GROUP = 1;
        // A kind whose coefficients come from the table, so that its section is written too.
        wzor.PILE_TYPE = pal_vibro;
        wzor.wspolczynniki_projektu = PozycjaTablicy{pal_vibro, 0, {}, {}};
        const PlikIni ini = projekt_do_ini(wzor, {WynikDlugosci{}}, Separator::kropka);
        for (const PlikIni::Sekcja& s : ini.sekcje()) {
            sekcje_.insert(male_litery(s.nazwa));
            for (const PlikIni::Wpis& w : s.wpisy)
                sekcja_klucza_.emplace(klucz_wzorcowy(w.klucz), s.nazwa);
        }
        const std::filesystem::path bez_nazwy;
        const Czytnik c(bez_nazwy, ini, Separator::kropka);
        Projekt q;
        q.Input.clear();
        czytaj_wszystko(c, q, 0);
        for (const PlikIni::Sekcja& s : ini.sekcje())
            for (const PlikIni::Wpis& w : s.wpisy)
                if (c.przeczytany(w))
                    czytane_.insert(male_litery(s.nazwa) + '/' + klucz_wzorcowy(w.klucz));
    }

    bool nasza_sekcja(std::string_view sekcja) const {
        return sekcje_.count(male_litery(sekcja)) > 0;
    }
    // The section the writer puts the key in; nothing for a key not of the format.
    const std::string* sekcja_klucza(std::string_view klucz) const {
        const auto k = sekcja_klucza_.find(klucz_wzorcowy(klucz));
        return k == sekcja_klucza_.end() ? nullptr : &k->second;
    }
    bool w_swojej_sekcji(std::string_view sekcja, std::string_view klucz) const {
        const std::string* s = sekcja_klucza(klucz);
        return s && male_litery(*s) == male_litery(sekcja);
    }
    // A key the reader reads (the others of the format, such as the result rows, it skips).
    bool czytany(std::string_view sekcja, std::string_view klucz) const {
        return czytane_.count(male_litery(sekcja) + '/' + klucz_wzorcowy(klucz)) > 0;
    }

  private:
    std::set<std::string> sekcje_;
    std::map<std::string, std::string> sekcja_klucza_; // pattern → section as written
    std::set<std::string> czytane_;                    // "section/pattern"
};

// What the file holds beyond the project format, to be written back as it was. Keys of the
// format are the writer's and go: stale ones (layers beyond LAYERS_NO, result rows) and those
// found in another of our sections than their own, so a file that disagreed with itself is
// saved clean.
std::vector<SekcjaObca> obce_klucze(const PlikIni& ini, const Format& f) {
    std::vector<SekcjaObca> obce;
    for (const PlikIni::Sekcja& s : ini.sekcje()) {
        const bool nasza = f.nasza_sekcja(s.nazwa);
        SekcjaObca o{s.nazwa, {}};
        for (const PlikIni::Wpis& w : s.wpisy)
            if (!nasza || !f.sekcja_klucza(w.klucz)) o.wpisy.push_back({w.klucz, w.wartosc});
        if (!nasza || !o.wpisy.empty()) obce.push_back(std::move(o));
    }
    return obce;
}

// Whether every key of the file was read or is one the writer writes for others, and no
// section is empty. Then the file holds nothing foreign, misplaced or beyond its count (the
// reader reads only keys the writer writes, in the writer's sections), and the format's key
// list, dear to make, is not needed.
bool wszystko_przeczytane(const PlikIni& ini, const Czytnik& c) {
    std::size_t wpisy = 0;
    for (const PlikIni::Sekcja& s : ini.sekcje()) {
        if (s.wpisy.empty()) return false;
        wpisy += s.wpisy.size();
    }
    // Each key read is one entry: the file's keys are unique within their section.
    return wpisy == static_cast<std::size_t>(c.znalezione() + c.pominiete());
}

// ---- a file that disagrees with itself ----

struct Ostrzezenie {
    int wiersz;
    std::string tekst;
};

// A value as quoted in a warning: without its blanks, long ones cut.
std::string cytat(std::string_view wartosc) {
    while (!wartosc.empty() && (wartosc.front() == ' ' || wartosc.front() == '\t'))
        wartosc.remove_prefix(1);
    while (!wartosc.empty() && (wartosc.back() == ' ' || wartosc.back() == '\t'))
        wartosc.remove_suffix(1);
    constexpr std::size_t najdluzszy = 40;
    const std::string_view poczatek = poczatek_utf8(wartosc, najdluzszy);
    return "'" + std::string(poczatek) + (poczatek.size() < wartosc.size() ? "…'" : "'");
}

// "1 warstwę", "3 warstwy", "5 warstw", "22 warstwy".
std::string ile_warstw(int n) {
    const int jednosci = n % 10, dziesiatki = n % 100 / 10;
    const char* forma = n == 1                                              ? "warstwę"
                        : jednosci >= 2 && jednosci <= 4 && dziesiatki != 1 ? "warstwy"
                                                                            : "warstw";
    return std::to_string(n) + " " + forma;
}

// "warstwy 4", "warstw 4–6, 9".
std::string numery_warstw(const std::set<int>& numery) {
    std::string t = numery.size() == 1 ? "warstwy " : "warstw ";
    for (auto i = numery.begin(); i != numery.end();) {
        const int od = *i;
        int do_ = od;
        while (++i != numery.end() && *i == do_ + 1)
            ++do_;
        if (od != *numery.begin()) t += ", ";
        t += std::to_string(od);
        if (do_ > od) t += "–" + std::to_string(do_);
    }
    return t;
}

// The layer number of a key LAYER<n>_…; nothing for another key.
std::optional<int> numer_warstwy(std::string_view klucz) {
    constexpr std::string_view warstwa = "layer";
    const std::string k = male_litery(klucz);
    if (!k.starts_with(warstwa)) return std::nullopt;
    std::size_t i = warstwa.size();
    int n = 0;
    while (i < k.size() && k[i] >= '0' && k[i] <= '9' && n < 1'000'000)
        n = n * 10 + (k[i++] - '0');
    if (i == warstwa.size() || i >= k.size() || k[i] != '_') return std::nullopt;
    return n;
}

void ostrzezenia_pominietych(const std::string& p, const PlikIni& ini,
                             std::vector<Ostrzezenie>& o) {
    using Rodzaj = PlikIni::Pominiety::Rodzaj;
    std::map<std::pair<std::string, std::string>, std::vector<const PlikIni::Pominiety*>> klucze;
    std::vector<std::pair<std::string, std::string>> kolejnosc;
    for (const PlikIni::Pominiety& m : ini.pominiete()) {
        switch (m.rodzaj) {
        case Rodzaj::klucz_przed_sekcja:
            o.push_back({m.wiersz, p + ", wiersz " + std::to_string(m.wiersz) + ": klucz " +
                                       m.klucz +
                                       " stoi przed pierwszą sekcją pliku i nie został wczytany."});
            break;
        case Rodzaj::powtorzona_sekcja: {
            const int pierwszy = [&] {
                for (const PlikIni::Sekcja& s : ini.sekcje())
                    if (s.nazwa == m.sekcja) return s.wiersz;
                return 0;
            }();
            o.push_back({m.wiersz, p + ": sekcja [" + m.sekcja + "] powtórzona w wierszu " +
                                       std::to_string(m.wiersz) + " (pierwsza w wierszu " +
                                       std::to_string(pierwszy) +
                                       "); jej klucze dołączono do pierwszej, a z kluczy "
                                       "podanych w obu przyjęto wartości z pierwszej."});
            break;
        }
        case Rodzaj::powtorzony_klucz: {
            const std::pair<std::string, std::string> k{male_litery(m.sekcja),
                                                        male_litery(m.klucz)};
            if (klucze[k].empty()) kolejnosc.push_back(k);
            klucze[k].push_back(&m);
            break;
        }
        }
    }
    for (const auto& k : kolejnosc) {
        const auto& powtorzenia = klucze[k];
        const PlikIni::Pominiety& m = *powtorzenia.front();
        const int pierwszy = ini.wiersz(m.sekcja, m.klucz);
        std::string pominiete;
        for (const PlikIni::Pominiety* r : powtorzenia)
            pominiete += (pominiete.empty() ? "" : ", ") + std::to_string(r->wiersz) + " (" +
                         cytat(r->wartosc) + ")";
        o.push_back({m.wiersz, p + ", sekcja [" + m.sekcja + "]: klucz " + m.klucz +
                                   " podano więcej niż raz; przyjęto wartość z wiersza " +
                                   std::to_string(pierwszy) + " (" +
                                   cytat(ini.czytaj(m.sekcja, m.klucz)) + "), pominięto " +
                                   (powtorzenia.size() == 1 ? "wiersz " : "wiersze ") + pominiete +
                                   "."});
    }
}

// Keys of our sections that were not read: layers beyond the count, keys of another section.
void ostrzezenia_nieprzeczytanych(const std::string& p, const PlikIni& ini, const Czytnik& c,
                                  const Format& f, int liczba_warstw, std::vector<Ostrzezenie>& o) {
    std::set<int> dalsze_warstwy;
    int wiersz_dalszych = 0;
    for (const PlikIni::Sekcja& s : ini.sekcje()) {
        if (!f.nasza_sekcja(s.nazwa)) continue;
        for (const PlikIni::Wpis& w : s.wpisy) {
            if (c.przeczytany(w)) continue;
            const std::string wiersz = std::to_string(w.wiersz);
            const std::string* wlasciwa = f.sekcja_klucza(w.klucz);
            if (!wlasciwa) continue; // a key of another program or version: kept as it is
            if (!f.w_swojej_sekcji(s.nazwa, w.klucz)) {
                o.push_back({w.wiersz, p + ", wiersz " + wiersz + ": klucz " + w.klucz +
                                           " stoi w sekcji [" + s.nazwa +
                                           "], a należy do sekcji [" + *wlasciwa +
                                           "]; nie został wczytany."});
                continue;
            }
            if (!f.czytany(s.nazwa, w.klucz)) continue; // written for others, never read
            const std::optional<int> n = numer_warstwy(w.klucz);
            if (n && *n > liczba_warstw) {
                if (dalsze_warstwy.empty()) wiersz_dalszych = w.wiersz;
                dalsze_warstwy.insert(*n);
                continue;
            }
            o.push_back({w.wiersz, p + ", wiersz " + wiersz + ": klucz " + w.klucz + " w sekcji [" +
                                       s.nazwa + "] nie został wczytany."});
        }
    }
    if (dalsze_warstwy.empty()) return;
    const std::string liczba = ini.czytaj(GROUND, "LAYERS_NO");
    const std::string numery = numery_warstw(dalsze_warstwy);
    o.push_back(
        {wiersz_dalszych,
         p + ", sekcja [GROUND]: " +
             (liczba.empty() ? std::string("nie podano LAYERS_NO") : "LAYERS_NO=" + liczba) +
             ", a plik zawiera też klucze " + numery + " (od wiersza " +
             std::to_string(wiersz_dalszych) + "); wczytano " + ile_warstw(liczba_warstw) +
             ", klucze " + numery + " pominięto."});
}

// Everything the file says twice, out of place or beyond its own count, in the file's order.
// Without the format's key list (`f` null) the file has no key the reader did not read.
std::vector<std::string> ostrzezenia_pliku(const std::filesystem::path& plik, const PlikIni& ini,
                                           const Czytnik& c, const Format* f, int liczba_warstw) {
    const std::string p = "Plik " + plik.filename().string();
    std::vector<Ostrzezenie> o;
    ostrzezenia_pominietych(p, ini, o);
    if (f) ostrzezenia_nieprzeczytanych(p, ini, c, *f, liczba_warstw, o);
    std::stable_sort(o.begin(), o.end(), [](const Ostrzezenie& a, const Ostrzezenie& b) {
        return a.wiersz < b.wiersz;
    });
    std::vector<std::string> teksty;
    for (Ostrzezenie& w : o)
        teksty.push_back(std::move(w.tekst));
    return teksty;
}

// What every caller must refuse before touching the project shown.
void sprawdz_plik_projektu(const std::filesystem::path& plik, const PlikIni& ini) {
    if (!ini.ma_sekcje(MAIN) && !ini.ma_sekcje(GROUND) && !ini.ma_sekcje(PILE) &&
        !ini.ma_sekcje(RESULTS))
        throw BladPliku("Plik ", plik, " nie jest plikiem projektu.");
    // A count that is not a whole number in range would otherwise read as the default of
    // one layer and drop every other layer without a word.
    const std::string liczba = ini.czytaj(GROUND, "LAYERS_NO");
    int n = 0;
    if (!liczba.empty() && (!czytaj_calkowita(liczba, n) || n < 0 || n > najwiecej_warstw))
        throw BladPliku("Plik ", plik,
                        " zawiera błędną liczbę warstw gruntu (LAYERS_NO=" + liczba + ").");
}

// A file of a later version may hold what this one cannot read; it opens, but the user is
// told before saving over it.
std::optional<std::string> ostrzezenie_wersji(const std::filesystem::path& plik,
                                              const PlikIni& ini) {
    const std::string zapisana = ini.czytaj(MAIN, "PROGRAM_VERSION");
    if (zapisana.empty()) return std::nullopt;
    double wersja = 0;
    try {
        wersja = na_liczbe(zapisana, Separator::kropka);
    } catch (const BladKonwersji&) {
        return std::nullopt;
    }
    if (zaokraglij(wersja, 1) <= wersjaQVR) return std::nullopt;
    return "Plik " + plik.string() + " został zapisany w nowszej wersji programu (" + zapisana +
           ") niż ta (" + wersja_do_pliku() +
           "). Dane, których ta wersja nie zna, nie zostały wczytane; przy zapisie zostaną "
           "przepisane bez zmian.";
}

// The file as it is before a save, for its copy; nothing when there is no such file.
std::optional<std::string> poprzednia_wersja(const std::filesystem::path& plik) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(plik, ec)) return std::nullopt;
    try {
        return wczytaj_bajty(plik);
    } catch (const BladPliku&) {
        return std::nullopt;
    }
}

// One generation: the version before this save, whatever the version before it was. It is
// written once the save succeeded, so a refused save leaves no copy behind; where the copy
// cannot be made (a shared folder that takes no new file) the save stands all the same.
void zachowaj_poprzednia_wersje(const std::filesystem::path& plik, const std::string& bajty) {
    std::filesystem::path kopia = plik;
    kopia += ".bak";
    try {
        zapisz_atomowo(kopia, bajty);
    } catch (const BladPliku&) {
    }
}

} // namespace

BladKonwersjiPliku::BladKonwersjiPliku(const std::filesystem::path& plik, int wiersz,
                                       std::string_view klucz, const BladKonwersji& b)
    : BladKonwersji(b.tekst()),
      komunikat_("Plik " + plik.filename().string() + ", wiersz " + std::to_string(wiersz) +
                 ", klucz " + std::string(klucz) + ": " + b.what() + "."),
      wiersz_(wiersz), klucz_(klucz) {}

PlikIni projekt_do_ini(const Projekt& p, const std::vector<WynikDlugosci>& wyniki, Separator sep) {
    PlikIni ini;
    zapisz_main(ini, p, sep);
    zapisz_warstwy(ini, p);
    zapisz_pal(ini, p, sep);
    zapisz_grunt_drugi_blok(ini, p, sep);
    zapisz_pal_drugi_blok(ini, p, sep);
    zapisz_wyniki(ini, p, wyniki, sep);
    zapisz_wspolczynniki_projektu(ini, p);
    zapisz_obce(ini, p);
    return ini;
}

StanPliku zapisz_projekt(const std::filesystem::path& plik, const Projekt& p,
                         const std::vector<WynikDlugosci>& wyniki, Separator sep) {
    const std::string bajty = projekt_do_ini(p, wyniki, sep).bajty();
    const std::optional<std::string> poprzednia = poprzednia_wersja(plik);
    zapisz_atomowo(plik, bajty);
    std::error_code ec;
    const StanPliku stan = stan_bajtow(bajty, std::filesystem::last_write_time(plik, ec));
    if (poprzednia) zachowaj_poprzednia_wersje(plik, *poprzednia);
    return stan;
}

void zachowaj_kopie(const std::filesystem::path& plik) {
    if (const std::optional<std::string> teraz = poprzednia_wersja(plik))
        zachowaj_poprzednia_wersje(plik, *teraz);
}

OdczytProjektu wczytaj_projekt_z_bajtow(std::string_view bajty, const std::filesystem::path& plik,
                                        Projekt& p, double wsp_q_t, int ustawienie_analysis,
                                        Separator sep) {
    const PlikIni ini = PlikIni::z_bajtow(bajty);
    const Czytnik c(plik, ini, sep);
    sprawdz_plik_projektu(plik, ini);

    // Read aside and handed over whole: a file that fails half way changes nothing.
    Projekt q = nowy_projekt(wsp_q_t, ustawienie_analysis);
    q.Input.clear();
    czytaj_wszystko(c, q, wsp_q_t);
    // Sections with none of our keys (or keys that no line end separated) would open as an
    // empty project and be saved over the file.
    if (c.znalezione() == 0)
        throw BladPliku("Plik ", plik, " nie zawiera żadnych danych projektu.");
    pomin_pisane_dla_innych(c, ini);
    std::optional<Format> f;
    if (!wszystko_przeczytane(ini, c)) {
        f.emplace();
        q.obce = obce_klucze(ini, *f);
    }
    OdczytProjektu odczyt;
    if (auto w = ostrzezenie_wersji(plik, ini)) odczyt.ostrzezenia.push_back(std::move(*w));
    for (std::string& w :
         ostrzezenia_pliku(plik, ini, c, f ? &*f : nullptr, static_cast<int>(q.Input.size())))
        odczyt.ostrzezenia.push_back(std::move(w));
    odczyt.stan = stan_bajtow(bajty, {});
    p = std::move(q);
    return odczyt;
}

OdczytProjektu wczytaj_projekt(const std::filesystem::path& plik, Projekt& p, double wsp_q_t,
                               int ustawienie_analysis, Separator sep) {
    std::error_code ec;
    // The time before the bytes: a change while reading then shows as a change at the save.
    const auto czas = std::filesystem::last_write_time(plik, ec);
    const std::string bajty = wczytaj_bajty(plik);
    OdczytProjektu odczyt =
        wczytaj_projekt_z_bajtow(bajty, plik, p, wsp_q_t, ustawienie_analysis, sep);
    odczyt.stan.czas = czas;
    return odczyt;
}

void sprawdz_zmiany(const std::filesystem::path& nazwapliku, const Projekt& p,
                    const std::vector<WynikDlugosci>& wyniki, Separator sep, bool& dane_zmienione) {
    if (nazwapliku.empty()) return;
    // The copy passes through the file's code page, as the saved file did.
    const PlikIni kopia = PlikIni::z_tekstu(cp1250_na_utf8(projekt_do_ini(p, wyniki, sep).bajty()));
    PlikIni zapisany;
    try {
        zapisany = PlikIni::wczytaj(nazwapliku);
    } catch (const BladPliku&) {
        // Nothing on disk to compare with: every key of the copy counts as changed.
    }
    dane_zmienione = false;
    for (const PlikIni::Sekcja& s : kopia.sekcje())
        for (const PlikIni::Wpis& w : s.wpisy)
            if (kopia.czytaj(s.nazwa, w.klucz) != zapisany.czytaj(s.nazwa, w.klucz)) {
                dane_zmienione = true;
                return;
            }
}

std::filesystem::path nazwa_z_rozszerzeniem(const std::filesystem::path& wybrana) {
    const std::string nazwa = wybrana.string();
    if (nazwa.ends_with(".vrn")) return wybrana;
    return std::filesystem::path(nazwa + ".vrn");
}

std::string tytul_okna(const std::filesystem::path& nazwapliku, bool zmieniony,
                       bool tylko_do_odczytu) {
    std::string tytul = std::string(nazwaprogramu) + " wersja " + wersja_do_pliku();
    if (!nazwapliku.empty()) tytul += " - " + nazwapliku.filename().string();
    if (tylko_do_odczytu) tytul += " [tylko do odczytu]";
    if (zmieniony) tytul += " *";
    return tytul;
}

} // namespace vireno
