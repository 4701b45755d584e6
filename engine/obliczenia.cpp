// The calculation driver: validation, geometry, then the stages in their fixed order.

#include "engine/obliczenia.hpp"

#include "engine/etapy.hpp"
#include "engine/zalozenia.hpp"
#include "model/pal.hpp"

#include <cfenv>
#include <cmath>
#include <string>
#include <utility>

namespace vireno {

namespace {

// Read as validation reads it, so that what validation accepted converts here too.
std::optional<double> liczba_warstw(bool wlaczone, const std::string& tekst, Separator sep) {
    if (!wlaczone || tekst.empty()) return std::nullopt;
    return na_liczbe(tekst, sep);
}

bool w_zakresie(double x) {
    return std::isfinite(x) && std::fabs(x) <= najwieksza_glebokosc;
}

// What validation guarantees and every loop bound and divisor of the stages relies on. A
// project that passes validation and breaks one of these is a gap in the validation.
void sprawdz_zalozenia(const Obliczenia& o, const DaneObliczen& d) {
    const TabelaInput& input = d.projekt.Input;
    wymagaj(!input.empty(), "brak warstw gruntu");
    double poprzednie = 0;
    for (const Warstwa& w : input) {
        const double H = zaokraglij_001(wartosc(w.H));
        wymagaj(H > poprzednie, "spągi warstw nie rosną");
        poprzednie = H;
    }
    // The grid has a row per metre: the profile depth bounds every loop of the run.
    wymagaj(poprzednie <= najwieksza_glebokosc, "profil głębszy niż 1000 m");
    wymagaj(w_zakresie(d.zh_wpisane) && w_zakresie(d.lz), "rzędna głowicy poza profilem");
    wymagaj(w_zakresie(d.dlugosc_redukcji_uzytkownika) && d.dlugosc_redukcji_uzytkownika >= 0,
            "ujemna długość redukcji oporów");
    wymagaj(o.srednica > 0 && o.srednica_sprowadzona > 0, "średnica pala równa 0");
    wymagaj(d.wybor_poziomu_interpolacji >= 1 && d.wybor_poziomu_interpolacji <= 3,
            "brak wyboru poziomu interpolacji");
}

// The geometry from the sizes typed: huge sizes square into infinities.
bool geometria_skonczona(const GeometriaPala& g) {
    return std::isfinite(g.srednica) && std::isfinite(g.srednica_sprowadzona) &&
           std::isfinite(g.pole_podstawy) && std::isfinite(g.obwod_trzonu) &&
           std::isfinite(g.srednica_wewnetrzna_rury.value_or(0));
}

std::string komunikat_geometrii(int rodzaj_pala) {
    return rodzaj_pala == pal_uzytkownika
               ? "Błędne parametry przekroju pala użytkownika. Średnica trzonu, obwód i pole "
                 "podstawy muszą dawać skończone wymiary pala."
               : "Błędna średnica pala/długość boku pala. Średnica pala i poszerzona średnica "
                 "podstawy muszą dawać skończone wymiary pala.";
}

bool skonczona(double x) {
    return std::isfinite(x);
}
bool skonczona(Real x) {
    return x.skonczona_lub_pusta();
}
// Whole numbers and texts are finite by their type.
constexpr bool skonczona(const Calkowita&) {
    return true;
}
constexpr bool skonczona(std::string_view) {
    return true;
}

// The first column of a table holding a value that is not a finite number, named for the
// message; empty when every value is finite. The first pass only asks whether all are finite
// (it runs after every calculation); the names are looked up only for the message.
template <class Tab> std::string nieskonczona_kolumna(const Tab& tabela, const char* nazwa) {
    bool wszystkie = true;
    for (const auto& w : tabela)
        w.kolumny([&](const char*, const auto& pole) { wszystkie &= skonczona(pole); });
    if (wszystkie) return {};
    for (const auto& w : tabela) {
        std::string kolumna;
        w.kolumny([&](const char* k, const auto& pole) {
            if (kolumna.empty() && !skonczona(pole)) kolumna = k;
        });
        if (!kolumna.empty()) return std::string("tabela ") + nazwa + ", kolumna " + kolumna;
    }
    return {};
}

std::string nieskonczona_wartosc_przebiegu(const Obliczenia& o) {
    const std::pair<const char*, double> wartosci[] = {
        {"wsp_m", o.wsp_m},
        {"rozstaw_pali", o.rozstaw_pali},
        {"szerokosc_grupy", o.szerokosc_grupy},
        {"dlugosc_grupy", o.dlugosc_grupy},
        {"pole_fundamentu_zastepczego", o.pole_fundamentu_zastepczego},
        {"obwod_fundamentu_zastepczego", o.obwod_fundamentu_zastepczego},
        {"spag_podloza", o.spag_podloza},
        {"spag_nasypu", o.spag_nasypu},
        {"spag_tarcia_negatywnego", o.spag_tarcia_negatywnego},
        {"wysokosc_zastepcza", o.wysokosc_zastepcza},
        {"poziom_interpolacji", o.poziom_interpolacji},
    };
    for (const auto& [nazwa, x] : wartosci)
        if (!std::isfinite(x)) return std::string("wartość ") + nazwa;
    return {};
}

std::string nieskonczona_wartosc(const Obliczenia& o) {
    std::string opis = nieskonczona_wartosc_przebiegu(o);
    if (opis.empty()) opis = nieskonczona_kolumna(o.Output, "Output");
    if (opis.empty()) opis = nieskonczona_kolumna(o.Graph, "Graph");
    if (opis.empty()) opis = nieskonczona_kolumna(o.Calc, "Calc");
    if (opis.empty()) opis = nieskonczona_kolumna(o.Basic, "Basic");
    return opis;
}

// What a run takes in: its run values and the layer rows that carry every soil input.
std::string nieskonczona_wartosc_wejsc(const Obliczenia& o) {
    std::string opis = nieskonczona_wartosc_przebiegu(o);
    if (opis.empty()) opis = nieskonczona_kolumna(o.Basic, "Basic");
    return opis;
}

std::optional<std::string> komunikat_nieskonczonej(std::string opis) {
    if (opis.empty()) return std::nullopt;
    return "Wynik obliczeń nie jest liczbą skończoną (" + opis +
           "). Sprawdź wymiary pala i parametry gruntu.";
}

// Finite inputs become a non-finite value only through an overflow, a division by zero or an
// invalid operation, and IEEE arithmetic records each in the thread's sticky exception flags.
// A run starts with the flags cleared and restores the caller's environment when it ends;
// a run that raised none holds only copies and results of exact-or-rounded operations on
// finite values, so only its inputs (the layer rows and run values) need a look; the
// coefficient table is finite as made (its file and window take 0-2 only). The compiler must
// keep the flags' meaning: GCC's default -ftrapping-math, never -ffast-math.
class WyjatkiZmiennoprzecinkowe {
  public:
    WyjatkiZmiennoprzecinkowe() { std::feholdexcept(&otoczenie_); }
    ~WyjatkiZmiennoprzecinkowe() { std::fesetenv(&otoczenie_); }
    WyjatkiZmiennoprzecinkowe(const WyjatkiZmiennoprzecinkowe&) = delete;
    WyjatkiZmiennoprzecinkowe& operator=(const WyjatkiZmiennoprzecinkowe&) = delete;

    bool wystapily() const { return std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID); }

  private:
    std::fenv_t otoczenie_;
};

} // namespace

std::shared_ptr<const WejscieObliczen>
utworz_wejscie(const Projekt& p, Separator sep,
               std::optional<std::chrono::year_month_day> data_obliczen,
               const TablicaWspolczynnikow* tablica) {
    auto w = std::make_shared<WejscieObliczen>();
    w->projekt = p;
    w->separator = sep;
    w->data_obliczen = data_obliczen;
    const auto jesli = [&](bool wlaczone, const std::string& tekst) -> std::optional<double> {
        if (!wlaczone) return std::nullopt;
        return na_liczbe(tekst, sep);
    };
    w->rzedna_zwienczenia = na_liczbe(p.PILE_HEAD_Z, sep);
    w->dlugosc_w_zwienczeniu = na_liczbe(p.PILE_HEAD_IN_FOUNDATION, sep);
    w->poziom_wody = jesli(p.GROUND_WATER == 1, p.GROUND_WATER_Z);
    w->rzedna_terenu = jesli(!p.GROUND_LEVEL.empty(), p.GROUND_LEVEL);
    const bool uzytkownika = p.PILE_TYPE == pal_uzytkownika;
    w->srednica_podstawy =
        jesli(!uzytkownika && p.PILE_WITH_EXPANDED_BASE == 1, p.PILE_EXPANDED_DIAMETER);
    w->obwod_uzytkownika = jesli(uzytkownika, p.PILE_USER_CIRCUMFERENCE);
    w->pole_uzytkownika = jesli(uzytkownika, p.PILE_USER_BASE_AREA);
    const bool grupa = p.PILE_GROUP == 1;
    w->rozstaw_grupy = jesli(grupa, p.PILE_GROUP_DISTANCE);
    w->dlugosc_grupy = jesli(grupa, p.PILE_GROUP_LENGTH);
    w->szerokosc_grupy = jesli(grupa, p.PILE_GROUP_WIDTH);
    const bool wymagana = p.RESULTS_SCOPE == 3;
    w->wymagane_Nt = jesli(wymagana && p.RESULTS_MIN_NT_REQUIRED, p.RESULTS_MIN_NT_REQUIRED_VALUE);
    w->wymagane_Nw = jesli(wymagana && p.RESULTS_MIN_NW_REQUIRED, p.RESULTS_MIN_NW_REQUIRED_VALUE);
    if (const PozycjaTablicy* pozycja = pozycja_tablicy(p, tablica))
        w->zrodlo_wspolczynnikow = pozycja->zrodlo;
    return w;
}

const WejscieObliczen& wejscie(const Obliczenia& o) {
    if (!o.wejscie) throw std::logic_error("obliczenia bez danych wejściowych");
    return *o.wejscie;
}

std::optional<std::string> sprawdz_skonczonosc(const Obliczenia& o) {
    return komunikat_nieskonczonej(nieskonczona_wartosc(o));
}

double odcinek_redukcji(const Obliczenia& o, const DaneObliczen& d) {
    return d.rodzaj_pala == pal_uzytkownika ? d.dlugosc_redukcji_uzytkownika
                                            : 2 * o.srednica_sprowadzona;
}

DaneObliczen czytaj_dane(const Projekt& p, const TablicaWspolczynnikow& t, Separator sep) {
    DaneObliczen d(p, t, sep);
    d.rodzaj_pala = p.PILE_TYPE;
    d.technologia_pala = p.PILE_TECHNOLOGY;
    d.zh_wpisane = na_liczbe(p.PILE_HEAD_Z, sep);
    d.zh = zaokraglij_001(d.zh_wpisane);
    d.lz = zaokraglij_001(na_liczbe(p.PILE_HEAD_IN_FOUNDATION, sep));

    d.swiezy_nasyp = p.RECENT_SOIL_LAYER == 1;
    d.liczba_warstw_nasypu = liczba_warstw(d.swiezy_nasyp, p.RECENT_SOIL_LAYER_NO, sep);
    d.tarcie_negatywne = p.NEGATIVE_FRICTION == 1;
    d.liczba_warstw_tarcia = liczba_warstw(d.tarcie_negatywne, p.NEGATIVE_FRICTION_NO, sep);
    d.woda_gruntowa = p.GROUND_WATER == 1;
    if (d.woda_gruntowa) d.poziom_wody = na_liczbe(p.GROUND_WATER_Z, sep);

    d.grupa = p.PILE_GROUP == 1;
    const bool uzytkownika = p.PILE_TYPE == pal_uzytkownika;
    d.poszerzona_podstawa = !uzytkownika && p.PILE_WITH_EXPANDED_BASE == 1;
    d.redukcja_nad_podstawa =
        uzytkownika ? p.PILE_USER_SHAFT_VARIABLE == 1 && p.PILE_USER_FRICTION_REDUCTION
                    : d.poszerzona_podstawa;
    if (uzytkownika && d.redukcja_nad_podstawa)
        d.dlugosc_redukcji_uzytkownika = na_liczbe(p.PILE_USER_FRICTION_REDUCTION_LENGTH, sep);

    d.wybor_poziomu_interpolacji = wartosc(p.PILE_INTERPOLATION_LEVEL);
    if (d.wybor_poziomu_interpolacji == 3)
        d.poziom_interpolacji_z = na_liczbe(p.PILE_INTERPOLATION_LEVEL_Z, sep);

    d.zakres = wartosc(p.RESULTS_SCOPE);
    if (d.zakres == 2) {
        d.dlugosc_od = na_liczbe(p.RESULTS_LENGTH_RANGE_BEGIN, sep);
        d.dlugosc_do = na_liczbe(p.RESULTS_LENGTH_RANGE_END, sep);
    }
    if (d.zakres == 3) {
        if (p.RESULTS_MIN_NT_REQUIRED)
            d.wymagane_Nt = na_liczbe(p.RESULTS_MIN_NT_REQUIRED_VALUE, sep);
        if (p.RESULTS_MIN_NW_REQUIRED)
            d.wymagane_Nw = na_liczbe(p.RESULTS_MIN_NW_REQUIRED_VALUE, sep);
    }
    d.analiza = p.RESULTS_LOAD_CAPACITY_ANALYSIS;
    return d;
}

// The stages rely on validation for termination and for their divisors: at least one layer
// with increasing bottoms, the last layer bearing and free of negative friction, fill and
// negative-friction counts smaller than the number of layers, the cap underside above the
// profile bottom, a diameter greater than 0. sprawdz_zalozenia and the checks inside the
// stages (wymagaj) turn any gap in that guarantee into NaruszenieZalozen instead of a hang or
// a non-number.
WynikWalidacji oblicz(Obliczenia& o, const Projekt& p, const TablicaWspolczynnikow& t,
                      Separator sep, std::optional<std::chrono::year_month_day> data_obliczen) {
    const WyjatkiZmiennoprzecinkowe wyjatki;
    WynikWalidacji walidacja = waliduj(p, sep);
    if (!walidacja.poprawny) return walidacja;

    // The stages read the run's own copy, so the run and everything shown from it agree.
    auto kopia = utworz_wejscie(p, sep, data_obliczen, &t);
    const GeometriaPala g = geometria_pala(kopia->projekt, sep);
    if (!geometria_skonczona(g)) return {false, {komunikat_geometrii(p.PILE_TYPE)}, {}};
    o.srednica = g.srednica;
    o.srednica_sprowadzona = g.srednica_sprowadzona;
    o.pole_podstawy = g.pole_podstawy;
    o.obwod_trzonu = g.obwod_trzonu;
    o.srednica_wewnetrzna_rury = g.srednica_wewnetrzna_rury;

    const DaneObliczen d = czytaj_dane(kopia->projekt, t, sep);
    sprawdz_zalozenia(o, d);
    // A single pile sees its neighbours 100 m away; the project keeps its own text.
    o.rozstaw_pali = kopia->rozstaw_grupy.value_or(100.0);
    o.wejscie = std::move(kopia);
    o.ostrzezenia.clear();

    wyznacz_spag_nasypu(o, d);
    buduj_siatke(o, d);
    if (d.grupa)
        if (auto uklad = ostrzezenie_ukladu_grupy(o, sep)) o.ostrzezenia.push_back(*uklad);
    druga_podstawa(o, d);
    if (d.analiza) warunki_normowe(o, d);
    korekta_m1(o);
    if (d.rodzaj_pala == pal_rura_otwarta) korek_rury(o, d);
    wsp_a1_a2(o, d);
    scal_warstwy(o);
    wyniki_dlugosci(o, d);
    punkty_wykresu(o, d);
    filtruj_wyniki(o, d);
    // Nothing that is not a number reaches a window, a report or a file.
    auto komunikat = wyjatki.wystapily() ? sprawdz_skonczonosc(o)
                                         : komunikat_nieskonczonej(nieskonczona_wartosc_wejsc(o));
    if (komunikat) return {false, {std::move(*komunikat)}, {}};
    return walidacja;
}

WynikObliczen oblicz(const Projekt& p, const TablicaWspolczynnikow& t, Separator sep,
                     std::optional<std::chrono::year_month_day> data_obliczen) {
    WynikObliczen wynik;
    wynik.walidacja = oblicz(wynik.obliczenia, p, t, sep, data_obliczen);
    return wynik;
}

} // namespace vireno
