// The project reader and the calculation on any bytes. Beyond crashes, hangs and sanitizer
// reports it stops on a run that is silently wrong: a project that reads but does not write
// back as it was read, a saved project that reads differently or with warnings, a valid run
// with a number that is not finite, a length judged correct that carries nothing.

#include "engine/etapy.hpp"
#include "engine/obliczenia.hpp"
#include "files/blad_pliku.hpp"
#include "files/plik_wspolczynnikow.hpp"
#include "files/projekt_plik.hpp"
#include "model/parametry.hpp"
#include "model/walidacja.hpp"
#include "pomoc.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace vireno::fuzz {
namespace {

const TablicaWspolczynnikow& tablica() {
    static const TablicaWspolczynnikow t =
        wczytaj_tablice(std::filesystem::path(VIRENO_ZRODLO) / nazwa_pliku_wspolczynnikow);
    return t;
}

void skonczona(double x, const char* co) {
    wymagaj(std::isfinite(x), co);
}

template <class Pole> void kolumna_skonczona(const Pole& pole) {
    if constexpr (std::is_same_v<Pole, double>)
        skonczona(pole, "kolumna tabeli nie jest liczbą skończoną");
    else if constexpr (std::is_same_v<Pole, Real>)
        if (pole) skonczona(*pole, "kolumna tabeli nie jest liczbą skończoną");
}

template <class Tabela> void tabela_skonczona(const Tabela& t) {
    for (const auto& w : t)
        w.kolumny([](const char*, const auto& pole) { kolumna_skonczona(pole); });
}

void sprawdz_przebieg(const Obliczenia& o, Separator sep) {
    tabela_skonczona(o.Basic);
    tabela_skonczona(o.Calc);
    tabela_skonczona(o.Output.widoczne());
    tabela_skonczona(o.Graph);
    for (double x : {o.wsp_m, o.spag_podloza, o.spag_nasypu, o.spag_tarcia_negatywnego,
                     o.wysokosc_zastepcza, o.poziom_interpolacji, o.poczatek_siatki, o.srednica,
                     o.srednica_sprowadzona, o.pole_podstawy, o.obwod_trzonu,
                     o.pole_fundamentu_zastepczego, o.obwod_fundamentu_zastepczego})
        skonczona(x, "wartość przebiegu nie jest liczbą skończoną");
    for (const WierszOutput& w : o.Output.widoczne()) {
        const Werdykt v = werdykt(w, sep);
        if (!v.tekst.starts_with("POPRAWNA")) continue;
        wymagaj(wartosc(w.Nt) > 0, "długość poprawna przy Nt <= 0");
        wymagaj(!w.Ntgr || *w.Ntgr > 0, "długość poprawna przy Ntgr <= 0");
    }
}

// A project read from a file writes back as read, and reads again without a warning: a saved
// project is clean and opens as it was saved.
void sprawdz_zapis(const Projekt& p, Separator sep) {
    std::string zapisany;
    try {
        zapisany = projekt_do_ini(p, {}, sep).bajty();
    } catch (const BladKonwersji&) {
        blad("wczytanego projektu nie da się zapisać");
    }
    Projekt q;
    OdczytProjektu odczyt;
    try {
        odczyt = wczytaj_projekt_z_bajtow(zapisany, "zapisany.vrn", q, 0.9, 1, sep);
    } catch (const std::exception&) {
        blad("zapisany projekt nie daje się wczytać");
    }
    wymagaj(odczyt.ostrzezenia.empty(), "zapisany projekt wczytany z ostrzeżeniami");
    wymagaj(projekt_do_ini(q, {}, sep).bajty() == zapisany,
            "zapisany projekt wczytany inaczej, niż go zapisano");
}

void uruchom(std::string_view bajty) {
    const Separator sep = bajty.size() % 2 ? Separator::kropka : Separator::przecinek;
    Projekt p;
    try {
        wczytaj_projekt_z_bajtow(bajty, "fuzz.vrn", p, 0.9, 1, sep);
    } catch (const BladPliku&) {
        return;
    } catch (const BladKonwersji&) {
        return;
    }
    sprawdz_zapis(p, sep);
    if (!sprawdz_kompletnosc(p).empty()) return;
    try {
        wyprowadz_parametry(p, tablica(), sep);
        Obliczenia o;
        if (oblicz(o, p, tablica(), sep).poprawny) sprawdz_przebieg(o, sep);
    } catch (const BladKonwersji&) {
    } catch (const NaruszenieZalozen&) {
    }
}

} // namespace
} // namespace vireno::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    vireno::fuzz::uruchom({reinterpret_cast<const char*>(dane), rozmiar});
    return 0;
}
