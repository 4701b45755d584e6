#include "graphics/druk.hpp"

#include "graphics/druk_graficzny.hpp"
#include "graphics/druk_tabel.hpp"
#include "graphics/druk_tekstu.hpp"
#include "model/pal.hpp"

namespace vireno {

namespace {

// A field of whole metres as typed; nothing when it is empty. The window lets only digits be
// typed; anything else (from the command line) counts as an empty field.
std::optional<double> metry(std::string_view pole) {
    int n = 0;
    if (!czytaj_calkowita(pole, n) || n < 0) return std::nullopt;
    return n;
}

} // namespace

// Tn is shown negative (the open pipe's already reduced by a2), so it is added: the lines
// reproduce the capacities from the numbers printed beside them.
WzoryWydruku wzory_wydruku(const Projekt& p) {
    if (p.PILE_TYPE == pal_rura_otwarta)
        return {"Nt = m·(a1·Np+a2·Ns)+Tn, Tn ≤ 0", "Nw = m·a2·Nsw",
                "Ntgr = m·m2·(a1·Np+m1·a2·Ns)+mn·Tn, Tn ≤ 0", "Nwgr = m·m1·m2·a2·Nsw"};
    return {"Nt = m·(Np+Ns)+Tn, Tn ≤ 0", "Nw = m·Nsw", "Ntgr = m·m2·(Np+m1·Ns)+mn·Tn, Tn ≤ 0",
            "Nwgr = m·m1·m2·Nsw"};
}

std::vector<std::string> sprawdz_wydruk(bool tekst, std::string_view od, std::string_view do_,
                                        bool grafika, std::string_view dlugosc,
                                        const Obliczenia& o) {
    std::vector<std::string> komunikaty;
    const auto zakres = przedzial_wynikow(o);
    const auto dodaj = [&](bool blad, std::string_view komunikat) {
        if (blad) komunikaty.emplace_back(komunikat);
    };
    if (tekst) {
        const auto p_od = metry(od);
        const auto p_do = metry(do_);
        dodaj(!p_od, komunikat_przedzialu_wydruku);
        dodaj(p_od && (!zakres || *p_od < zakres->od), komunikat_przedzialu_wydruku);
        dodaj(!p_do, komunikat_przedzialu_wydruku);
        dodaj(p_do && (!zakres || *p_do > zakres->do_), komunikat_przedzialu_wydruku);
        dodaj(p_od && p_do && *p_do < *p_od, komunikat_przedzialu_wydruku);
    }
    if (grafika) {
        const auto l = metry(dlugosc);
        dodaj(!l || !zakres || *l < zakres->od || *l > zakres->do_, komunikat_dlugosci_wydruku);
    }
    return komunikaty;
}

bool drukuj_raport(Drukarka& d, const DaneWydruku& dane, const OpcjeWydruku& o,
                   const ZglaszanieBledu& zglos) {
    const Projekt& p = wejscie(dane.obliczenia).projekt;
    const bool grupa = p.PILE_GROUP == 1;
    if (o.tekst &&
        !wykonaj_zadanie(
            d, Orientacja::pionowa,
            [&](Drukarka& dr) { drukuj_czesc_tekstowa(dr, dane, o.zakres, o.porownanie && grupa); },
            zglos))
        return false;

    const Obliczenia& run = dane.obliczenia;
    const Separator sep = dane.separator;
    if (o.grafika &&
        !wykonaj_zadanie(
            d, Orientacja::pozioma,
            [&](Drukarka& dr) { drukuj_wykres(dr, run, o.dlugosc, dane.dokladnosc, sep); }, zglos))
        return false;
    const auto tabela = [&](TabelaParametrow t) {
        return wykonaj_zadanie(
            d, Orientacja::pozioma, [&](Drukarka& dr) { drukuj_parametry(dr, t, run, sep); },
            zglos);
    };
    if (o.parametry_pala && !tabela(TabelaParametrow::pal)) return false;
    if (o.parametry_fundamentu && grupa && !tabela(TabelaParametrow::fundament)) return false;
    return true;
}

} // namespace vireno
