#pragma once
// The pile study: one project computed with other piles (kinds, technologies, sizes), each at
// the shortest length that carries the required capacities, so that the piles can be compared
// side by side. Every candidate is the project with that pile, run by the same `oblicz` as a
// normal calculation; nothing here computes a capacity of its own.
//
// Entry points:
//   std::vector<WynikKandydata> studium(const Projekt& p, const TablicaWspolczynnikow& t,
//                                       Separator sep, const std::vector<KandydatStudium>& k,
//                                       const OpcjeStudium& opcje = {});
//     Runs the candidates on a pool of threads and returns one result per candidate, in the
//     candidates' order whatever the threads did. `p` carries the required capacities (scope
//     "length for a required capacity", see ustaw_wymagania); `t` is the table a change of
//     the pile kind takes its row from. Throws std::invalid_argument when `p` requires no
//     capacity (komunikat_wymagan says so first).
//   WynikKandydata oblicz_kandydata(const Projekt& p, const TablicaWspolczynnikow& t,
//                                   Separator sep, const KandydatStudium& k);
//     One candidate, on the calling thread. Throws BladKonwersji for a text of the project
//     that does not convert (studium turns it into a refusal).

#include "engine/etapy.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"
#include "model/tablica_wspolczynnikow.hpp"

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vireno {

// One pile to try. A size is the diameter, or the side width of the square prefabricated
// pile (PILE_DIAMETER); none keeps the project's. The user pile's section is its own
// (its dialog's diameter, perimeter and base area): it takes no size.
struct KandydatStudium {
    int rodzaj = 0;
    int technologia = 0;
    std::optional<double> rozmiar;
    // An expanded base of this size (its diameter, or side width for kind 2); none keeps the
    // project's choice of base and its size.
    std::optional<double> rozmiar_podstawy;
};

// The project's own pile, at its own size.
KandydatStudium kandydat_projektu(const Projekt& p);

// The project with the candidate's pile, as the window makes it when the user picks another
// kind or technology and types another size: another pile takes its row of `t`; the project's
// own pile keeps the row it carries.
Projekt projekt_kandydata(const Projekt& p, const TablicaWspolczynnikow& t,
                          const KandydatStudium& k);

// Why the candidate cannot be computed over the project's layers for want of coefficients: the
// cells of its row that the layers need and that are empty. Nothing when none is missing (the
// user pile's coefficients are its own: its completeness is the calculation's to judge).
// Throws BladKonwersji.
std::optional<std::string> brak_wspolczynnikow(const Projekt& p, const TablicaWspolczynnikow& t,
                                               Separator sep, const KandydatStudium& k);

// Every kind and technology the pile lists offer, in list order; the user pile (its eight
// technologies) only when the project's pile is one, since only then has it a section and
// coefficients of its own.
std::vector<KandydatStudium> kandydaci_list(const Projekt& p);

enum class StatusKandydata {
    ok,            // a length carries the requirement
    odrzucony,     // the project with this pile does not validate (komunikaty say why)
    brak_dlugosci, // it computes, but no length carries the requirement
    przerwany,     // the study was cancelled before this candidate ran
};

// One length of a candidate's run: the base depth and the group's capacities there (for a
// single pile equal to Nt, Nw).
struct PunktKrzywej {
    double Z = 0;
    Real Ntgr, Nwgr;
    bool operator==(const PunktKrzywej&) const = default;
};

struct WynikKandydata {
    KandydatStudium kandydat;
    StatusKandydata status = StatusKandydata::przerwany;
    // Why it was refused or found no length; for a computed pile the run's warnings.
    std::vector<std::string> komunikaty;
    bool grupa = false;
    // The size and expanded-base size as computed (m); empty when they do not convert.
    std::optional<double> rozmiar;
    std::optional<double> rozmiar_podstawy;
    // Status ok: the results row of the shortest qualifying length (Lc, Z, Nt, Nw, Ntgr,
    // Nwgr, the conditions), and what follows from it.
    std::optional<WierszOutput> wiersz;
    // A computed pile (ok, brak_dlugosci): the capacities of every length the run computed,
    // shortest first, for capacity against length. Only what the chart shows: a study keeps
    // every candidate's curve, and whole results rows would make it several times slower.
    std::vector<PunktKrzywej> krzywa;
    std::optional<Werdykt> werdykt; // only when the norm analysis is on
    // Required over carried (Ntgr, Nwgr; for a single pile these equal Nt, Nw), to 0.001; only
    // for a required direction.
    std::optional<double> wykorzystanie_Nt, wykorzystanie_Nw;
    // One pile's shaft section times Lc (m3, to 0.001); empty for a user pile of variable
    // section, whose shaft section is not given.
    std::optional<double> objetosc;
    // The number of piles (1 for a single pile) times Lc (m, to 0.01).
    std::optional<double> metry_pali;
};

// What a study may be given besides the candidates. The progress callback is called from the
// pool's threads (the calling thread among them), one call at a time (under a lock), after each
// candidate, with the number of finished candidates and the number of all; it must neither throw
// nor call back into the study. Setting `przerwij` stops the study at the next candidate: those not
// yet run keep status przerwany.
struct OpcjeStudium {
    unsigned watki = 0; // 0: std::thread::hardware_concurrency()
    const std::atomic<bool>* przerwij = nullptr;
    std::function<void(std::size_t gotowe, std::size_t wszystkie)> postep;
};

// Each kind and technology at each size (none: at the project's); the user pile at its own
// section only.
std::vector<KandydatStudium> kandydaci_rozmiarow(const std::vector<KandydatStudium>& rodzaje,
                                                 const std::vector<double>& rozmiary);

// A study of more sizes than this is a typing error, not a question.
constexpr std::size_t najwiecej_rozmiarow = 1000;
// The sizes from `od` to `do_` (both included) every `krok` (m), each rounded to 0.0001; a step
// that divides the range to within rounding reaches its end. Throws std::invalid_argument
// unless od <= do_ and krok > 0, and for more than najwiecej_rozmiarow sizes.
std::vector<double> rozmiary_przedzialu(double od, double do_, double krok);

// Makes the given capacities the project's requirements (scope "length for a required
// capacity"), replacing both of its own. A study of the project's own requirements needs no
// call: its texts then stay as typed.
void ustaw_wymagania(Projekt& p, std::optional<double> Nt, std::optional<double> Nw);
// Why the project cannot be studied: it requires no capacity. Nothing when it can.
std::optional<std::string> komunikat_wymagan(const Projekt& p);

WynikKandydata oblicz_kandydata(const Projekt& p, const TablicaWspolczynnikow& t, Separator sep,
                                const KandydatStudium& k);

std::vector<WynikKandydata> studium(const Projekt& p, const TablicaWspolczynnikow& t, Separator sep,
                                    const std::vector<KandydatStudium>& kandydaci,
                                    const OpcjeStudium& opcje = {});

} // namespace vireno
