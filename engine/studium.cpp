// The pile study: each candidate's inputs, the same run as a normal calculation, and the pool
// of threads that runs them.

#include "engine/studium.hpp"

#include "engine/obliczenia.hpp"
#include "model/pal.hpp"
#include "model/parametry.hpp"
#include "model/walidacja.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace vireno {

namespace {

// Converts the text but turns a BladKonwersji into an empty value, so a size that does not convert
// leaves the result's size empty instead of refusing the candidate.
std::optional<double> jako_liczba(const std::string& tekst, Separator sep) {
    try {
        return na_liczbe(tekst, sep);
    } catch (const BladKonwersji&) {
        return std::nullopt;
    }
}

std::optional<double> rozmiar_projektu(const Projekt& q, Separator sep) {
    // The user pile's size comes from its own diameter field; every other kind reads
    // PILE_DIAMETER, which projekt_kandydata overwrites with the study size.
    return jako_liczba(q.PILE_TYPE == pal_uzytkownika ? q.PILE_USER_DIAMETER : q.PILE_DIAMETER,
                       sep);
}

std::optional<double> podstawa_projektu(const Projekt& q, Separator sep) {
    // Empty for the user pile and for any pile whose expanded-base flag is not 1.
    if (q.PILE_TYPE == pal_uzytkownika || q.PILE_WITH_EXPANDED_BASE != 1) return std::nullopt;
    return jako_liczba(q.PILE_EXPANDED_DIAMETER, sep);
}

// The shaft's section: the base area of the same pile without an expanded base (the
// geometry's own rule for each kind); the user pile's base area when its section is constant.
std::optional<double> pole_trzonu(const Projekt& q, const Obliczenia& o, Separator sep) {
    if (q.PILE_TYPE == pal_uzytkownika) {
        // A variable section has no single shaft area, so the candidate's volume stays empty.
        if (q.PILE_USER_SHAFT_VARIABLE == 1) return std::nullopt;
        return o.pole_podstawy;
    }
    if (q.PILE_WITH_EXPANDED_BASE != 1) return o.pole_podstawy;
    // With an expanded base, o.pole_podstawy is the expansion's area; a copy with the flag set to
    // 0, passed to geometria_pala, gives the plain shaft's base area.
    Projekt bez_podstawy = q;
    bez_podstawy.PILE_WITH_EXPANDED_BASE = 0;
    return geometria_pala(bez_podstawy, sep).pole_podstawy;
}

std::optional<double> wykorzystanie(std::optional<double> wymagane, Real nosnosc) {
    // Empty when this direction is not required or the carried capacity is not above zero.
    // Example: 900 required over 1200 carried gives 0.75.
    if (!wymagane || wartosc(nosnosc) <= 0) return std::nullopt;
    return zaokraglij_0001(*wymagane / wartosc(nosnosc));
}

// The length found and what follows from it.
void opisz_dlugosc(WynikKandydata& w, const Projekt& q, const Obliczenia& o, const DaneObliczen& d,
                   Separator sep) {
    // The last visible results row is taken as the length found.
    const WierszOutput& r = o.Output.widoczne().back();
    w.status = StatusKandydata::ok;
    w.wiersz = r;
    if (d.analiza) w.werdykt = werdykt(r, sep);
    w.wykorzystanie_Nt = wykorzystanie(d.wymagane_Nt, r.Ntgr);
    w.wykorzystanie_Nw = wykorzystanie(d.wymagane_Nw, r.Nwgr);
    const double Lc = wartosc(r.Lc);
    if (const auto pole = pole_trzonu(q, o, sep)) w.objetosc = zaokraglij_0001(*pole * Lc);
    // A group multiplies by its pile count. Example: 4 piles with Lc 12.5 give 50.00 m.
    w.metry_pali = zaokraglij_001((d.grupa ? o.liczba_pali : 1) * Lc);
}

// Takes the result by value, so the kandydat, grupa and sizes already set survive while the status
// and messages are replaced.
WynikKandydata odrzucony(WynikKandydata w, std::vector<std::string> komunikaty) {
    w.status = StatusKandydata::odrzucony;
    w.komunikaty = std::move(komunikaty);
    return w;
}

} // namespace

KandydatStudium kandydat_projektu(const Projekt& p) {
    // Neither size is set, so projekt_kandydata keeps the project's size texts.
    return {p.PILE_TYPE, p.PILE_TECHNOLOGY, std::nullopt, std::nullopt};
}

Projekt projekt_kandydata(const Projekt& p, const TablicaWspolczynnikow& t,
                          const KandydatStudium& k) {
    Projekt q = p;
    // Compares the technology with technologia_tablicy(p); only another kind or technology takes
    // its row of t, and the project's own pile keeps its coefficients.
    const bool inny_pal = k.rodzaj != p.PILE_TYPE || k.technologia != technologia_tablicy(p);
    q.PILE_TYPE = k.rodzaj;
    q.PILE_TECHNOLOGY = k.technologia;
    if (inny_pal) przyjmij_wiersz_tablicy(q, t);
    // Every digit of the number, read back by na_liczbe whatever the separator.
    if (k.rozmiar) q.PILE_DIAMETER = liczba_do_pliku_pelna(*k.rozmiar);
    if (k.rozmiar_podstawy) {
        // A base size turns the expanded base on even when the project had none.
        q.PILE_WITH_EXPANDED_BASE = 1;
        q.PILE_EXPANDED_DIAMETER = liczba_do_pliku_pelna(*k.rozmiar_podstawy);
    }
    return q;
}

std::optional<std::string> brak_wspolczynnikow(const Projekt& p, const TablicaWspolczynnikow& t,
                                               Separator sep, const KandydatStudium& k) {
    Projekt q = projekt_kandydata(p, t, k);
    // The layers' coefficients are derived for this pile, as its run derives them.
    wyprowadz_parametry(q, t, sep);
    const auto braki = brakujace_komorki(q, sep);
    if (braki.empty()) return std::nullopt;
    return "Brak współczynników technologicznych: " + opis_komorek(braki) + ".";
}

std::vector<KandydatStudium> kandydaci_list(const Projekt& p) {
    std::vector<KandydatStudium> k;
    // User-pile candidates come first, one per technology of its list, then every table position.
    if (p.PILE_TYPE == pal_uzytkownika)
        for (int t : lista_technologii(pal_uzytkownika))
            k.push_back({pal_uzytkownika, t, std::nullopt, std::nullopt});
    for (const RodzajTechnologia& r : pozycje_tablicy())
        k.push_back({r.rodzaj, r.technologia, std::nullopt, std::nullopt});
    return k;
}

std::vector<KandydatStudium> kandydaci_rozmiarow(const std::vector<KandydatStudium>& rodzaje,
                                                 const std::vector<double>& rozmiary) {
    // With no sizes, the kinds are returned unchanged and each keeps the project's size.
    if (rozmiary.empty()) return rodzaje;
    std::vector<KandydatStudium> k;
    for (const KandydatStudium& r : rodzaje) {
        // The user pile appears once, whatever the number of sizes.
        if (r.rodzaj == pal_uzytkownika) {
            k.push_back(r);
            continue;
        }
        for (double d : rozmiary)
            k.push_back({r.rodzaj, r.technologia, d, std::nullopt});
    }
    return k;
}

std::vector<double> rozmiary_przedzialu(double od, double do_, double krok) {
    if (!(krok > 0) || !(do_ >= od))
        throw std::invalid_argument("przedział rozmiarów wymaga OD <= DO i KROK > 0");
    // The quotient can fall just short of a whole number. Example: od 0, do_ 0.3, krok 0.1 give
    // 2.9999999999999996, which floors to 2 and loses 0.3; with 1e-9 added it floors to 3, giving
    // 0, 0.1, 0.2, 0.3.
    const double kroki = std::floor((do_ - od) / krok + 1e-9);
    // kroki counts intervals, so there are kroki + 1 sizes; 1001 sizes or more are refused.
    if (kroki >= najwiecej_rozmiarow) throw std::invalid_argument("zbyt wiele rozmiarów");
    std::vector<double> r;
    for (int i = 0; i <= static_cast<int>(kroki); ++i)
        r.push_back(zaokraglij(od + i * krok, 4));
    return r;
}

void ustaw_wymagania(Projekt& p, std::optional<double> Nt, std::optional<double> Nw) {
    // Scope 3 with at least one flag set is what komunikat_wymagan accepts.
    p.RESULTS_SCOPE = 3;
    p.RESULTS_MIN_NT_REQUIRED = Nt.has_value();
    p.RESULTS_MIN_NW_REQUIRED = Nw.has_value();
    if (Nt) p.RESULTS_MIN_NT_REQUIRED_VALUE = liczba_do_pliku_pelna(*Nt);
    if (Nw) p.RESULTS_MIN_NW_REQUIRED_VALUE = liczba_do_pliku_pelna(*Nw);
}

std::optional<std::string> komunikat_wymagan(const Projekt& p) {
    if (p.RESULTS_SCOPE == 3 && (p.RESULTS_MIN_NT_REQUIRED || p.RESULTS_MIN_NW_REQUIRED))
        return std::nullopt;
    return "Studium pali wymaga nośności pala na wciskanie lub na wyciąganie: projekt jej nie "
           "określa.";
}

// As the command line and the window compute a project: the completeness check, the layer
// parameters derived for this pile, then the run.
WynikKandydata oblicz_kandydata(const Projekt& p, const TablicaWspolczynnikow& t, Separator sep,
                                const KandydatStudium& k) {
    WynikKandydata w;
    w.kandydat = k;
    // Recorded before any refusal, so refused candidates still report whether they are a group.
    w.grupa = p.PILE_GROUP == 1;
    Projekt q = projekt_kandydata(p, t, k);
    // Read from the candidate's project, so a study size shows here rather than the project's.
    w.rozmiar = rozmiar_projektu(q, sep);
    w.rozmiar_podstawy = podstawa_projektu(q, sep);
    // A user pile given a size is refused before any check or run.
    if (k.rodzaj == pal_uzytkownika && (k.rozmiar || k.rozmiar_podstawy))
        return odrzucony(std::move(w), {"Wymiary pala użytkownika określa jego przekrój "
                                        "(Parametry pala użytkownika), nie rozmiar studium."});
    if (auto braki = sprawdz_kompletnosc(q); !braki.empty())
        return odrzucony(std::move(w), std::move(braki));
    wyprowadz_parametry(q, t, sep);

    Obliczenia o;
    WynikWalidacji walidacja;
    try {
        walidacja = oblicz(o, q, t, sep);
    } catch (const NaruszenieZalozen& n) {
        walidacja = {false, {n.what()}, {}};
    }
    if (!walidacja.poprawny) return odrzucony(std::move(w), std::move(walidacja.komunikaty));
    w.komunikaty = o.ostrzezenia;
    w.krzywa.reserve(o.Output.size());
    for (const WierszOutput& r : o.Output)
        w.krzywa.push_back({r.Z, r.Ntgr, r.Nwgr});
    // The curve is kept, but no row, verdict, utilisation or volume is filled in.
    if (o.brak_wymaganej_dlugosci) {
        w.status = StatusKandydata::brak_dlugosci;
        return w;
    }
    // czytaj_dane reads the candidate's project again for the analysis switch, the required
    // capacities and the group flag.
    opisz_dlugosc(w, q, o, czytaj_dane(q, t, sep), sep);
    return w;
}

std::vector<WynikKandydata> studium(const Projekt& p, const TablicaWspolczynnikow& t, Separator sep,
                                    const std::vector<KandydatStudium>& kandydaci,
                                    const OpcjeStudium& opcje) {
    // Thrown before any thread starts.
    if (const auto brak = komunikat_wymagan(p)) throw std::invalid_argument(*brak);
    const std::size_t n = kandydaci.size();
    std::vector<WynikKandydata> wyniki(n);
    // Pre-filling the candidate means slots never run still name their candidate, with status
    // przerwany.
    for (std::size_t i = 0; i < n; ++i)
        wyniki[i].kandydat = kandydaci[i];
    // Each slot is written by the one thread that took its index: no two threads share a
    // result, and the order is the candidates'.
    std::vector<std::exception_ptr> bledy(n);
    // fetch_add hands each index to exactly one thread.
    std::atomic<std::size_t> nastepny{0};
    std::size_t gotowe = 0;
    std::mutex blokada_postepu;
    const auto pracuj = [&] {
        for (;;) {
            // Cancellation is checked only before an index is taken; a candidate already running
            // finishes.
            if (opcje.przerwij && opcje.przerwij->load()) return;
            const std::size_t i = nastepny.fetch_add(1);
            if (i >= n) return;
            try {
                wyniki[i] = oblicz_kandydata(p, t, sep, kandydaci[i]);
            } catch (const BladKonwersji& b) {
                wyniki[i] = odrzucony(std::move(wyniki[i]), {b.what()});
            } catch (...) {
                // Any other exception is stored and rethrown only after every thread has joined.
                bledy[i] = std::current_exception();
            }
            if (opcje.postep) {
                // The counter is incremented under the same lock as the callback, so each call
                // sees a count one higher than the one before.
                const std::lock_guard<std::mutex> l(blokada_postepu);
                opcje.postep(++gotowe, n);
            }
        }
    };
    // hardware_concurrency may return 0; the clamp then gives 1, and never more threads than
    // candidates.
    unsigned watki = opcje.watki ? opcje.watki : std::thread::hardware_concurrency();
    watki = static_cast<unsigned>(std::clamp<std::size_t>(watki, 1, std::max<std::size_t>(n, 1)));
    {
        // The jthreads join when this block ends; the calling thread also works, so only watki - 1
        // threads are started.
        std::vector<std::jthread> pula;
        for (unsigned i = 1; i < watki; ++i)
            pula.emplace_back(pracuj);
        pracuj();
    }
    // The first stored error in candidate order is rethrown and the results are dropped.
    for (const auto& b : bledy)
        if (b) std::rethrow_exception(b);
    return wyniki;
}

} // namespace vireno
