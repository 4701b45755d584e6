/*
 * Runs a pile study from the command line. The --study-* texts become candidates, each kind and
 * technology crossed with each size, and the command line's required capacities replace the
 * project's. The project's own pile must compute before every candidate is computed and printed,
 * as JSON or as an aligned table, cheapest first. Each reader serves both as a CLI11 check and as
 * the parser used afterwards, so a text that passed the check parses again to the same values.
 */
#include "app/calc_studium.hpp"

#include "app/json_zapis.hpp"
#include "model/pal.hpp"
#include "reports/tabela_studium.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace vireno {
namespace {

// Every separator splits, and empty pieces are kept: "a,,b" gives "a", "", "b", and "" gives one
// empty piece. When no separator is left, npos - poczatek makes substr take the rest.
std::vector<std::string> podziel(const std::string& t, char znak) {
    std::vector<std::string> czesci;
    std::size_t poczatek = 0;
    for (;;) {
        const std::size_t koniec = t.find(znak, poczatek);
        czesci.push_back(t.substr(poczatek, koniec - poczatek));
        if (koniec == std::string::npos) return czesci;
        poczatek = koniec + 1;
    }
}

int kod(const std::string& t, const std::string& pozycja) {
    int x = 0;
    if (!czytaj_calkowita(t, x)) throw std::invalid_argument("błędny kod pala: " + pozycja);
    return x;
}

// "R" (every technology of kind R's list) or "R.T", as the kind and technology lists offer.
std::vector<KandydatStudium> czytaj_rodzaje(const std::string& lista) {
    // For "2.1,11", kind 2 must list technology 1, while 11 adds every technology on its list. A
    // candidate already added is skipped, so "2,2.1" yields kind 2's list once, in the order of
    // first appearance.
    std::vector<KandydatStudium> k;
    for (const std::string& pozycja : podziel(lista, ',')) {
        const auto czesci = podziel(pozycja, '.');
        if (czesci.size() > 2) throw std::invalid_argument("błędny kod pala: " + pozycja);
        const int rodzaj = kod(czesci[0], pozycja);
        const auto indeks = indeks_z_rodzaju(rodzaj);
        // The kind's code must map to an index inside lista_rodzajow_pali.
        if (!indeks || *indeks >= static_cast<int>(lista_rodzajow_pali.size()))
            throw std::invalid_argument("nieznany rodzaj pala: " + pozycja);
        std::vector<int> technologie = lista_technologii(rodzaj);
        // A kind without a technology list has the single technology 0, so for it "R.T" is
        // accepted only with T equal to 0.
        if (technologie.empty()) technologie = {0};
        if (czesci.size() == 2) {
            const int t = kod(czesci[1], pozycja);
            if (std::find(technologie.begin(), technologie.end(), t) == technologie.end())
                throw std::invalid_argument("technologia spoza listy rodzaju pala: " + pozycja);
            technologie = {t};
        }
        for (int t : technologie) {
            const auto ten = [&](const KandydatStudium& c) {
                return c.rodzaj == rodzaj && c.technologia == t;
            };
            if (std::none_of(k.begin(), k.end(), ten)) k.push_back({rodzaj, t, {}, {}});
        }
    }
    return k;
}

double rozmiar(const std::string& t) {
    try {
        // Sizes are read with Separator::kropka whatever separator the run uses.
        return na_liczbe(t, Separator::kropka);
    } catch (const BladKonwersji&) {
        throw std::invalid_argument("to nie jest liczba: " + t);
    }
}

// "OD:DO:KROK" (metres, both ends included) or "a,b,c".
std::vector<double> czytaj_rozmiary(const std::string& tekst) {
    std::vector<double> r;
    const auto przedzial = podziel(tekst, ':');
    // Three pieces form a range, and one piece a list. Two pieces, as in "1:2", or more than three
    // are rejected.
    if (przedzial.size() == 3) {
        const double od = rozmiar(przedzial[0]), do_ = rozmiar(przedzial[1]),
                     krok = rozmiar(przedzial[2]);
        try {
            r = rozmiary_przedzialu(od, do_, krok);
        } catch (const std::invalid_argument& b) {
            // The reader's own message is kept, with the whole option text appended.
            throw std::invalid_argument(std::string(b.what()) + ": " + tekst);
        }
    } else if (przedzial.size() == 1) {
        for (const std::string& t : podziel(tekst, ','))
            r.push_back(rozmiar(t));
        // The limit applies only to the list form here.
        if (r.size() > najwiecej_rozmiarow)
            throw std::invalid_argument("zbyt wiele rozmiarów: " + tekst);
    } else {
        throw std::invalid_argument("rozmiary: OD:DO:KROK albo lista a,b,c: " + tekst);
    }
    return r;
}

double nosnosc(const std::string& t) {
    double x = 0;
    try {
        // Capacities are read with Separator::przecinek, unlike sizes. Zero is accepted and only
        // negatives are refused.
        x = na_liczbe(t, Separator::przecinek);
    } catch (const BladKonwersji&) {
        throw std::invalid_argument("to nie jest liczba: " + t);
    }
    if (x < 0) throw std::invalid_argument("wymagana nośność nie może być ujemna: " + t);
    return x;
}

// A CLI11 check from a reader that throws std::invalid_argument.
template <class F> auto sprawdz(F czytaj) {
    // CLI11 takes an empty string as a pass and any other text as the error. The parsed value is
    // discarded, and the same text is parsed again when the study runs.
    return [czytaj](const std::string& t) -> std::string {
        try {
            czytaj(t);
            return {};
        } catch (const std::invalid_argument& b) {
            return b.what();
        }
    };
}

std::vector<KandydatStudium> kandydaci(const OpcjeStudiumCalc& o, const Projekt& p) {
    // Without --study-kinds the candidates come from kandydaci_list, and without --study-sizes an
    // empty size list goes to kandydaci_rozmiarow.
    const auto rodzaje = o.rodzaje.empty() ? kandydaci_list(p) : czytaj_rodzaje(o.rodzaje);
    return kandydaci_rozmiarow(rodzaje, o.rozmiary.empty() ? std::vector<double>{}
                                                           : czytaj_rozmiary(o.rozmiary));
}

std::string_view nazwa_statusu(StatusKandydata s) {
    // przerwany, and any value outside the listed cases, both print "cancelled".
    switch (s) {
    case StatusKandydata::ok:
        return "ok";
    case StatusKandydata::odrzucony:
        return "refused";
    case StatusKandydata::brak_dlugosci:
        return "no_length";
    case StatusKandydata::przerwany:
        break;
    }
    return "cancelled";
}

std::string kod_pala(const KandydatStudium& k) {
    // Kinds with a technology list print "R.T" and the others "R", the same forms czytaj_rodzaje
    // accepts, so a code from the table can be passed back to --study-kinds.
    return lista_technologii(k.rodzaj).empty()
               ? std::to_string(k.rodzaj)
               : std::to_string(k.rodzaj) + "." + std::to_string(k.technologia);
}

void kandydat_json(ZapisJson& z, const WynikKandydata& w) {
    // A candidate without a computed row writes each row field as an empty optional. The keys are
    // written in the same order for every candidate.
    const WierszOutput* r = w.wiersz ? &*w.wiersz : nullptr;
    const auto pole = [&](const char* nazwa, std::optional<double> x) {
        z.klucz(nazwa);
        z.rzeczywista(x);
    };
    const auto z_wiersza = [&](const char* nazwa, Real WierszOutput::*kolumna,
                               bool tylko_grupa = false) {
        pole(nazwa,
             r && (!tylko_grupa || w.grupa) ? std::optional<double>(r->*kolumna) : std::nullopt);
    };
    z.obiekt();
    z.klucz("kind");
    z.calkowita(w.kandydat.rodzaj);
    z.klucz("technology");
    z.calkowita(w.kandydat.technologia);
    pole("size", w.rozmiar);
    pole("expanded_size", w.rozmiar_podstawy);
    z_wiersza("Lc", &WierszOutput::Lc);
    pole("Z", r ? std::optional(r->Z) : std::nullopt);
    z_wiersza("Nt", &WierszOutput::Nt);
    z_wiersza("Nw", &WierszOutput::Nw);
    z_wiersza("Ntgr", &WierszOutput::Ntgr, true);
    z_wiersza("Nwgr", &WierszOutput::Nwgr, true);
    pole("utilisation_nt", w.wykorzystanie_Nt);
    pole("utilisation_nw", w.wykorzystanie_Nw);
    pole("volume_m3", w.objetosc);
    pole("pile_metres", w.metry_pali);
    z.klucz("verdict");
    werdykt_json(z, w.werdykt);
    z.klucz("status");
    z.tekst(nazwa_statusu(w.status));
    z.klucz("messages");
    z.teksty(w.komunikaty);
    z.zamknij();
}

void drukuj_json(bool valid, const std::vector<std::string>& komunikaty,
                 const std::vector<std::string>& ostrzezenia,
                 const std::vector<WynikKandydata>& wyniki) {
    ZapisJson z(std::cout);
    poczatek_wyniku_json(z, valid, komunikaty, ostrzezenia);
    z.klucz("candidates");
    z.tablica();
    for (const auto& w : wyniki)
        kandydat_json(z, w);
    // Closes the candidates array, then the object begun by poczatek_wyniku_json.
    z.zamknij();
    z.zamknij();
    z.zakoncz();
    std::cout << '\n';
}

std::size_t znaki(std::string_view t) {
    return static_cast<std::size_t>(
        std::count_if(t.begin(), t.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

// Cheapest first: the piles with a volume by volume, then the others, each in candidate order.
std::vector<std::size_t> wedlug_objetosci(const std::vector<WynikKandydata>& wyniki) {
    std::vector<std::size_t> kolejnosc(wyniki.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), std::size_t{0});
    const auto klucz = [&](std::size_t i) {
        const auto& w = wyniki[i];
        // The key orders ok results before the others, and ok results by ascending volume with a
        // missing volume last. For ok with V 2, ok without V and refused with V 1, the order is
        // exactly that. stable_sort keeps candidate order among equal keys.
        return std::pair(w.status != StatusKandydata::ok,
                         w.objetosc.value_or(std::numeric_limits<double>::infinity()));
    };
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](std::size_t a, std::size_t b) { return klucz(a) < klucz(b); });
    return kolejnosc;
}

// The table, aligned on the widest cell of each column (numbers to the right).
void drukuj_tabele(const std::vector<WynikKandydata>& wyniki, bool grupa, int dokladnosc,
                   Separator sep) {
    const auto liczba = [&](std::optional<double> x, int miejsca) {
        return x ? liczba_na_tekst(miejsca, *x, sep) : std::string();
    };
    const auto z_wiersza = [&](const WynikKandydata& w, Real WierszOutput::*pole, int miejsca) {
        return w.wiersz ? liczba((*w.wiersz).*pole, miejsca) : std::string();
    };
    // The header and each row are built in the same column order, with the two group columns only
    // when grupa is set, so column indices match.
    std::vector<std::string> naglowek = {"Pal", "D [m]", "Dp [m]", "Lc [m]", "Nt [kN]", "Nw [kN]"};
    if (grupa) naglowek.insert(naglowek.end(), {"Ntgr [kN]", "Nwgr [kN]"});
    naglowek.insert(naglowek.end(),
                    {"Wyk. Nt", "Wyk. Nw", "V [m3]", "ΣL [m]", "Status", "Werdykt"});
    std::vector<std::vector<std::string>> wiersze = {naglowek};
    for (std::size_t i : wedlug_objetosci(wyniki)) {
        const WynikKandydata& w = wyniki[i];
        std::vector<std::string> c = {kod_pala(w.kandydat),
                                      liczba(w.rozmiar, 3),
                                      liczba(w.rozmiar_podstawy, 3),
                                      z_wiersza(w, &WierszOutput::Lc, 2),
                                      z_wiersza(w, &WierszOutput::Nt, dokladnosc),
                                      z_wiersza(w, &WierszOutput::Nw, dokladnosc)};
        if (grupa)
            c.insert(c.end(), {z_wiersza(w, &WierszOutput::Ntgr, dokladnosc),
                               z_wiersza(w, &WierszOutput::Nwgr, dokladnosc)});
        c.insert(c.end(), {liczba(w.wykorzystanie_Nt, 3), liczba(w.wykorzystanie_Nw, 3),
                           liczba(w.objetosc, 3), liczba(w.metry_pali, 2),
                           std::string(tekst_statusu(w.status)),
                           w.werdykt ? w.werdykt->tekst : std::string()});
        wiersze.push_back(std::move(c));
    }
    std::vector<std::size_t> szerokosci(naglowek.size(), 0);
    for (const auto& w : wiersze)
        for (std::size_t k = 0; k < w.size(); ++k)
            szerokosci[k] = std::max(szerokosci[k], znaki(w[k]));
    // The code, the status and the verdict are words; every other column a number.
    const auto do_lewej = [&](std::size_t k) { return k == 0 || k + 2 >= naglowek.size(); };
    for (const auto& w : wiersze) {
        std::string linia;
        for (std::size_t k = 0; k < w.size(); ++k) {
            // Each width is at least the cell's own length, so the subtraction cannot underflow.
            const std::string wypelnienie(szerokosci[k] - znaki(w[k]), ' ');
            if (k > 0) linia += "  ";
            linia += do_lewej(k) ? w[k] + wypelnienie : wypelnienie + w[k];
        }
        // Left-aligned last columns pad with spaces, which are trimmed from each line.
        while (!linia.empty() && linia.back() == ' ')
            linia.pop_back();
        std::cout << linia << '\n';
    }
}

// The warnings of the computed piles once each (a layout warning concerns them all), then the
// table, then why each of the others is refused or finds no length.
void drukuj_tekst(const std::vector<WynikKandydata>& wyniki, bool grupa, int dokladnosc,
                  Separator sep) {
    // The set prints each message once across all ok candidates, in first-seen order.
    std::set<std::string> wypisane;
    for (const auto& w : wyniki)
        if (w.status == StatusKandydata::ok)
            for (const auto& k : w.komunikaty)
                if (wypisane.insert(k).second) std::cout << k << '\n';
    drukuj_tabele(wyniki, grupa, dokladnosc, sep);
    bool pierwszy = true;
    for (const auto& w : wyniki) {
        if (w.status == StatusKandydata::ok) continue;
        // A blank line separates the table from the first non-ok candidate only.
        if (pierwszy) std::cout << '\n';
        pierwszy = false;
        std::string opis = "Pal " + kod_pala(w.kandydat);
        // The size is added only when the candidate has one.
        if (w.rozmiar) opis += ", D = " + liczba_na_tekst(3, *w.rozmiar, sep) + " m";
        for (const auto& k : w.komunikaty)
            std::cout << opis << ": " << k << '\n';
    }
}

} // namespace

void dodaj_opcje_studium(CLI::App& app, OpcjeStudiumCalc& o) {
    // Every other --study-* option needs this flag.
    auto* studium = app.add_flag(
        "--study", o.wlaczone,
        "Studium pali: najkrótsza długość każdego rodzaju, technologii i rozmiaru pala "
        "przenosząca wymaganą nośność");
    app.add_option("--study-kinds", o.rodzaje,
                   "Rodzaje pali studium: kody rodzaj lub rodzaj.technologia po przecinku, np. "
                   "2.1,5.4,11 (domyślnie wszystkie z list)")
        ->check(sprawdz(czytaj_rodzaje))
        ->needs(studium);
    app.add_option("--study-sizes", o.rozmiary,
                   "Rozmiary pali studium [m]: OD:DO:KROK albo a,b,c (domyślnie rozmiar z "
                   "projektu)")
        ->check(sprawdz(czytaj_rozmiary))
        ->needs(studium);
    app.add_option("--study-nt", o.nt,
                   "Wymagana nośność na wciskanie [kN] (domyślnie wymagania projektu)")
        ->check(sprawdz(nosnosc))
        ->needs(studium);
    app.add_option("--study-nw", o.nw,
                   "Wymagana nośność na wyciąganie [kN] (domyślnie wymagania projektu)")
        ->check(sprawdz(nosnosc))
        ->needs(studium);
}

// Returns 1 when no requirement is set (told on standard error), 2 when the project's own pile is
// refused, and 0 after printing the study. p is a copy, so replacing its requirements does not
// reach the caller.
int uruchom_studium(const OpcjeStudiumCalc& o, Projekt p, const TablicaWspolczynnikow& tablica,
                    Separator sep, int dokladnosc, bool json,
                    const std::vector<std::string>& ostrzezenia) {
    // Requirements on the command line replace the project's, both directions together.
    if (o.nt || o.nw)
        ustaw_wymagania(p, o.nt ? std::optional(nosnosc(*o.nt)) : std::nullopt,
                        o.nw ? std::optional(nosnosc(*o.nw)) : std::nullopt);
    if (const auto brak = komunikat_wymagan(p)) {
        std::cerr << *brak << " Podaj --study-nt lub --study-nw.\n";
        return 1;
    }
    // The project as it stands must compute: a study compares piles of a valid design.
    const WynikKandydata wlasny = oblicz_kandydata(p, tablica, sep, kandydat_projektu(p));
    // Only a refusal stops the study; a project pile that finds no length still lets the study
    // run.
    if (wlasny.status == StatusKandydata::odrzucony) {
        if (json)
            drukuj_json(false, wlasny.komunikaty, ostrzezenia, {});
        else
            for (const auto& k : wlasny.komunikaty)
                std::cout << k << '\n';
        return 2;
    }
    const auto wyniki = studium(p, tablica, sep, kandydaci(o, p));
    if (json)
        drukuj_json(true, {}, ostrzezenia, wyniki);
    else
        drukuj_tekst(wyniki, p.PILE_GROUP == 1, dokladnosc, sep);
    return 0;
}

} // namespace vireno
