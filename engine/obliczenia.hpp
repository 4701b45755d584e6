#pragma once
// One calculation run: the four working tables and the values the stages hand to each other,
// and the driver that validates the project and runs the stages in their fixed order.
//
// Entry points:
//   WynikWalidacji oblicz(Obliczenia& run, const Projekt& p, const TablicaWspolczynnikow& t,
//                         Separator sep);
//     Validates; when invalid returns the messages and leaves `run` untouched. A run whose
//     geometry or results are not all finite numbers is refused the same way, with `run`
//     holding the partial result the caller discards. Otherwise
//     fills `run` (tables emptied and rebuilt; the group values stay from the last group
//     run, as the results windows expect) and gives it its own copy of the inputs
//     (`wejscie`), which the stages read and every report, drawing and results window reads
//     after them. The project is only read: a single pile is
//     computed with the spacing 100 m through the run value `rozstaw_pali`, never by
//     changing PILE_GROUP_DISTANCE. A text that does not convert throws BladKonwersji; the
//     run may then hold a partial result and the caller discards it.
//   WynikObliczen oblicz(const Projekt& p, const TablicaWspolczynnikow& t, Separator sep);
//     The same into a fresh run.
// Both take, last, the date the caller gives the run (WejscieObliczen::data_obliczen).
// The coefficient table is the one the layers were derived with: the second base at a layer
// boundary takes its Sp from it.
// Nothing here is shared between runs: two runs in two threads never meet.

#include "engine/tabela.hpp"
#include "engine/wiersze.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"
#include "model/tablica_wspolczynnikow.hpp"
#include "model/walidacja.hpp"

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vireno {

// The inputs a run was computed from, converted once when the run starts. Reports, drawings
// and results windows read these and never the live project, which the user may have edited
// since: what they print is always the input of the numbers they print.
struct WejscieObliczen {
    Projekt projekt;                            // texts, choices and the layer table as they were
    Separator separator = Separator::przecinek; // of the numbers typed in `projekt`

    // Typed numbers the reports print, as entered (unrounded).
    double rzedna_zwienczenia = 0;           // PILE_HEAD_Z
    double dlugosc_w_zwienczeniu = 0;        // PILE_HEAD_IN_FOUNDATION
    std::optional<double> poziom_wody;       // GROUND_WATER_Z, option on
    std::optional<double> rzedna_terenu;     // GROUND_LEVEL, when given
    std::optional<double> srednica_podstawy; // PILE_EXPANDED_DIAMETER, option on
    std::optional<double> obwod_uzytkownika; // PILE_USER_CIRCUMFERENCE, user pile
    std::optional<double> pole_uzytkownika;  // PILE_USER_BASE_AREA, user pile
    std::optional<double> rozstaw_grupy;     // PILE_GROUP_DISTANCE, group
    std::optional<double> dlugosc_grupy;     // PILE_GROUP_LENGTH, group
    std::optional<double> szerokosc_grupy;   // PILE_GROUP_WIDTH, group
    // The required capacities of the scope "length for a required capacity", each with its
    // box ticked.
    std::optional<double> wymagane_Nt, wymagane_Nw;
    // Where the coefficient row the run used (the project's own, else the table's) says its
    // values come from; nothing when it had no row (the user pile has its own).
    std::optional<std::string> zrodlo_wspolczynnikow;

    // The day the run was made, as its caller knows it: the engine reads no clock, so the
    // same inputs always give the same run. Reports print it; empty, they print no date.
    std::optional<std::chrono::year_month_day> data_obliczen;
};

// Converts the inputs the reports print (each only where its option is on, as the reports
// read it), with the run's date and the source of the coefficient table's row the run uses
// (none without a table). Throws BladKonwersji.
std::shared_ptr<const WejscieObliczen>
utworz_wejscie(const Projekt& p, Separator sep,
               std::optional<std::chrono::year_month_day> data_obliczen = std::nullopt,
               const TablicaWspolczynnikow* tablica = nullptr);

struct Obliczenia {
    // The inputs of this run; empty until a run is computed.
    std::shared_ptr<const WejscieObliczen> wejscie;

    // Pile geometry of this run.
    double srednica = 0;
    double srednica_sprowadzona = 0;
    double pole_podstawy = 0;
    double obwod_trzonu = 0;
    std::optional<double> srednica_wewnetrzna_rury;

    // Values kept between the stages.
    double wsp_m = 0;
    double rozstaw_pali = 0;
    double szerokosc_grupy = 0;
    double dlugosc_grupy = 0;
    int liczba_pali = 0;
    double pole_fundamentu_zastepczego = 0;
    double obwod_fundamentu_zastepczego = 0;
    double spag_podloza = 0;
    double spag_nasypu = 0;
    double spag_tarcia_negatywnego = 0;
    // The two bottoms rounded to 0.01 once, for the depth comparisons of every row.
    double spag_nasypu_001 = 0;
    double spag_tarcia_001 = 0;
    double gamma_nad_woda = 0;
    double wysokosc_zastepcza = 0;
    double poziom_interpolacji = 0;
    // Hz and RzHz of every row where they do not depend on the row (the global level, the
    // level typed), rounded to 0.01 once.
    double Hz_przebiegu = 0;
    double RzHz_przebiegu = 0;
    double poczatek_siatki = 0;
    double krok_siatki = 1.0;
    // The depths over which q grows below the level, fixed for the run: hc of the pile is
    // 10 m (13 m bored in compacted soil) times skala_q; glebokosc_q_fz is that of the
    // replacement foundation (group runs).
    double skala_q = 0;
    double glebokosc_q_fz = 0;
    // The scope "length for a required capacity" found no length that reaches it; for a
    // group, brak_dlugosci_grupy when some length reaches it but none together with the
    // comparison with the replacement foundation.
    bool brak_wymaganej_dlugosci = false;
    bool brak_dlugosci_grupy = false;
    // What the user must know of a run that goes on (an impossible layout, no qualifying
    // length), beside the validation messages; every face of the results shows them.
    std::vector<std::string> ostrzezenia;

    // Running values of the row computation, carried from row to row.
    double suma_sigma = 0;
    double suma_ns = 0;
    double suma_nw = 0;
    double suma_tn = 0;
    double suma_ns_fz = 0;
    double suma_nw_fz = 0;
    double suma_tn_fz = 0;
    double suma_ri = 0;
    double suma_riw = 0;
    double promien_mn = 0;

    Tabela<WierszBasic> Basic;
    Tabela<WierszCalc> Calc;
    Tabela<WierszOutput> Output;
    Tabela<WierszGraph> Graph;
};

// The project inputs the stages read, converted once per run (only those whose option is
// on). The project itself stays reachable for the layer table and the coefficient rule.
struct DaneObliczen {
    DaneObliczen(const Projekt& p, const TablicaWspolczynnikow& t, Separator sep)
        : projekt(p), tablica(t), separator(sep) {}

    const Projekt& projekt;
    const TablicaWspolczynnikow& tablica;
    Separator separator;

    int rodzaj_pala = 0;
    int technologia_pala = 0;
    double zh_wpisane = 0; // PILE_HEAD_Z as entered: the tolerance tests use it unrounded
    double zh = 0;         // PILE_HEAD_Z rounded to 0.01
    double lz = 0;         // PILE_HEAD_IN_FOUNDATION rounded to 0.01

    bool swiezy_nasyp = false;
    std::optional<double> liczba_warstw_nasypu; // compared with the layer number
    bool tarcie_negatywne = false;
    std::optional<double> liczba_warstw_tarcia;
    bool woda_gruntowa = false;
    double poziom_wody = 0;

    bool grupa = false;
    // The expanded-base option of the kinds that have it; the user pile describes its own
    // section, so a leftover option of another kind means nothing for it.
    bool poszerzona_podstawa = false;
    // Skin friction neglected just above the base: any kind with an expanded base (over two
    // equivalent diameters), or the user pile with a variable section and the friction
    // reduction (over the length the user gave, dlugosc_redukcji_uzytkownika).
    bool redukcja_nad_podstawa = false;
    double dlugosc_redukcji_uzytkownika = 0;

    int wybor_poziomu_interpolacji = 0; // 1, 2 or 3
    double poziom_interpolacji_z = 0;

    int zakres = 0; // 1, 2 or 3
    double dlugosc_od = 0, dlugosc_do = 0;
    std::optional<double> wymagane_Nt, wymagane_Nw;

    bool analiza = false;
};

// The length above the base over which skin friction is neglected (when
// redukcja_nad_podstawa): the user pile's own length, else two equivalent diameters.
double odcinek_redukcji(const Obliczenia& o, const DaneObliczen& d);

// The inputs of a computed run. Throws std::logic_error for a run that was never computed.
const WejscieObliczen& wejscie(const Obliczenia& o);

// Converts the inputs the run reads. Throws BladKonwersji.
DaneObliczen czytaj_dane(const Projekt& p, const TablicaWspolczynnikow& t, Separator sep);

// A project that passed validation and still breaks an assumption of the stages (a loop
// bound, a divisor); the run stops instead of hanging or producing non-numbers.
class NaruszenieZalozen : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// The deepest profile the grid is built for (m); deeper profiles break NaruszenieZalozen.
constexpr double najwieksza_glebokosc = 1000.0;

WynikWalidacji oblicz(Obliczenia& run, const Projekt& p, const TablicaWspolczynnikow& t,
                      Separator sep,
                      std::optional<std::chrono::year_month_day> data_obliczen = std::nullopt);

// The message that refuses a run whose tables or run values hold a value that is not a finite
// number (naming the table and column); nothing when all are finite. oblicz ends with it.
std::optional<std::string> sprawdz_skonczonosc(const Obliczenia& run);

struct WynikObliczen {
    WynikWalidacji walidacja;
    Obliczenia obliczenia; // empty when the project is invalid
};
WynikObliczen oblicz(const Projekt& p, const TablicaWspolczynnikow& t, Separator sep,
                     std::optional<std::chrono::year_month_day> data_obliczen = std::nullopt);

} // namespace vireno
