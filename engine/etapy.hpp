#pragma once
// The stages of a run, in driver order, and the rules they are built from. Each stage takes
// the run and the converted inputs; the driver (obliczenia.hpp) calls them in this order:
// wyznacz_spag_nasypu, buduj_siatke, druga_podstawa, [warunki_normowe], korekta_m1,
// [korek_rury], wsp_a1_a2, scal_warstwy, wyniki_dlugosci, punkty_wykresu, filtruj_wyniki.
//
// Z of every Calc, Output and Graph row is an output of zaokraglij_001 (grid depths, layer
// bottoms and the cap underside, each rounded before the row is made), and rounding is
// idempotent on such values: the stages compare these depths as they are and never round
// them again. So are DaneObliczen::zh and lz. Basic's Z is a layer bottom as typed and is
// rounded wherever it is compared.

#include "engine/obliczenia.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vireno {

// Working tables and the grid ----------------------------------------------------------

void wyznacz_spag_nasypu(Obliczenia& o, const DaneObliczen& d);
void buduj_siatke(Obliczenia& o, const DaneObliczen& d);
// 1 bearing, 0 non-bearing; nr_warstwy is the layer number of Input, not the soil code.
int czy_nosny(const DaneObliczen& d, int Kod, int nr_warstwy, double IDIL);
void wstaw_podzial(Obliczenia& o, double x, bool podzial_wodny);

// Unit resistances and capacities by depth ----------------------------------------------

// Hz_przebiegu and RzHz_przebiegu, once the layers' levels are known; before the grid's rows.
void poziom_interpolacji_przebiegu(Obliczenia& o, const DaneObliczen& d);
void oblicz_wiersz(Obliczenia& o, const DaneObliczen& d, WierszCalc& c, const WierszBasic& b);
double interpoluj_q(const Obliczenia& o, const DaneObliczen& d, int Kod, double poziom, double z,
                    double IDIL, double qmax);
double interpoluj_t(double poziom, double z, double tmax);
double interpoluj_q_fz(const Obliczenia& o, double poziom, double z, double qmax);
double tarcie_negatywne_jedn(const DaneObliczen& d, int Kod, double z, double tnmax);
double wsp_podstawy(const DaneObliczen& d, int Kod);
// A row inside a non-bearing run thicker than 0.5 m: sums and zones restart below it.
bool w_grubej_serii_nienosnej(const WierszCalc& c);
void druga_podstawa(Obliczenia& o, const DaneObliczen& d);
void scal_warstwy(Obliczenia& o);

// Group coefficients ------------------------------------------------------------------------

double tg_alfa(int Kod, double IDIL);
double wsp_m1(double R, double x);
double wsp_m2(const DaneObliczen& d, int Kod, double IDIL, double srednica, double rozstaw);
// Within the row computation, in this order: mn, then the zone radius and m1 for
// compression, then for tension.
void wsp_mn(Obliczenia& o, const DaneObliczen& d, WierszCalc& c);
// A row whose layer spreads the stressed zone around the pile.
bool wspoltworzy_strefe(const Obliczenia& o, const DaneObliczen& d, const WierszCalc& c);
// w_grubej: the row lies in a thick non-bearing run (w_grubej_serii_nienosnej); w_strefie: the
// row spreads the zone (wspoltworzy_strefe).
void promien_strefy(Obliczenia& o, WierszCalc& c, bool w_grubej, bool w_strefie);
void promien_strefy_w(Obliczenia& o, WierszCalc& c, bool w_grubej, bool w_strefie);
void korekta_m1(Obliczenia& o);
// A group of more piles than a rectangular grid of its spacing holds within A × B (the
// distances between the axes of the outer piles): the warning the run carries. A staggered
// layout may hold more, so the run goes on. Nothing when they fit.
std::optional<std::string> ostrzezenie_ukladu_grupy(const Obliczenia& o, Separator sep);

// Open-ended pipe -------------------------------------------------------------------------

void korek_rury(Obliczenia& o, const DaneObliczen& d);
void wsp_a1_a2(Obliczenia& o, const DaneObliczen& d);
double wsp_a1(bool pod_woda, bool niespoisty, double IDIL, double x);
double wsp_a2(bool pod_woda, bool niespoisty, double IDIL, double x);

// Norm conditions ------------------------------------------------------------------------

void warunki_normowe(Obliczenia& o, const DaneObliczen& d);
// The message of an embedment code / of a ground-below-base code; empty for other codes.
std::string_view komunikat_warunku(int Warunek);
std::string_view komunikat_warunku2(int Warunek2);

// Results per pile length -----------------------------------------------------------------

void wyniki_dlugosci(Obliczenia& o, const DaneObliczen& d);
void punkty_wykresu(Obliczenia& o, const DaneObliczen& d);
void filtruj_wyniki(Obliczenia& o, const DaneObliczen& d);
// Said instead of results when no length reaches the required capacity.
inline constexpr std::string_view komunikat_brak_dlugosci =
    "Żadna długość pala w zdefiniowanym podłożu nie osiąga wymaganej nośności.";
// Said instead of results when a group reaches the required capacity only at lengths whose
// piles together carry more than the replacement foundation.
inline constexpr std::string_view komunikat_brak_dlugosci_grupy =
    "Żadna długość pala nie spełnia jednocześnie wymaganej nośności i warunku nośności "
    "fundamentu zastępczego.";
// Which of the two a run without a qualifying length says (brak_wymaganej_dlugosci).
std::string_view komunikat_braku_dlugosci(const Obliczenia& o);
std::string_view komunikat_warunku3(int Warunek3);
std::string_view komunikat_warunku4(int Warunek4);
std::string_view komunikat_warunku5(int Warunek5);

enum class Kolor { czarny, czerwony };
struct LiniaWerdyktu {
    std::string tekst;
    Kolor kolor = Kolor::czarny;
};
struct Werdykt {
    std::string tekst;
    Kolor kolor = Kolor::czarny;
    Kolor kolor_uwagi_grupy = Kolor::czarny; // of Uwaga3
    // A group length: the comparison with the replacement foundation, compression (Uwaga4)
    // then tension (Uwaga5), each red when the group carries more than the foundation. Every
    // face that shows the verdict shows these directly below it.
    std::vector<LiniaWerdyktu> uwagi_grupy;
};
// A length whose compression capacity (Ntgr; Nt where no group value was written) is at or
// below 0 carries nothing, whatever the embedment conditions say.
bool nosnosc_niedodatnia(const WierszOutput& w);
// The verdict of an Output row (after a run: the last visible row).
Werdykt werdykt(const WierszOutput& w, Separator sep);

} // namespace vireno
