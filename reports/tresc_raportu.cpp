#include "reports/tresc_raportu.hpp"

#include "engine/tabela.hpp"
#include "files/wersja.hpp"
#include "model/pal.hpp"

#include <algorithm>

namespace vireno {

namespace {

double dlugosc_w_metrach(const WierszOutput& w) {
    return zaokraglij(wartosc(w.Lc), 0);
}

// The integer value of a layer-count field; a field that is not an integer does not convert.
int liczba_warstw_pola(const std::string& pole) {
    int n = 0;
    if (!czytaj_calkowita(pole, n)) throw BladKonwersji(pole);
    return n;
}

std::string fraza_warstw(const std::string& pole) {
    return liczba_warstw_pola(pole) == 1 ? "występuje w warstwie nr 1"
                                         : "występuje w warstwach nr 1÷" + pole;
}

} // namespace

std::optional<PrzedzialDlugosci> przedzial_wynikow(const Obliczenia& o) {
    const auto wiersze = o.Output.widoczne();
    if (wiersze.empty()) return std::nullopt;
    return PrzedzialDlugosci{dlugosc_w_metrach(wiersze.front()), dlugosc_w_metrach(wiersze.back())};
}

std::vector<std::string> sprawdz_przedzial(std::string_view od, std::string_view do_,
                                           const Obliczenia& o, Separator sep) {
    const double wartosc_od = od.empty() ? 0 : na_liczbe(od, sep);
    const double wartosc_do = do_.empty() ? 0 : na_liczbe(do_, sep);
    if (o.brak_wymaganej_dlugosci) return {std::string(komunikat_braku_dlugosci(o))};
    const auto granice = przedzial_wynikow(o);

    std::vector<std::string> komunikaty;
    if (od.empty() || !granice || wartosc_od < granice->od)
        komunikaty.emplace_back(komunikat_przedzialu);
    if (do_.empty() || !granice || wartosc_do > granice->do_)
        komunikaty.emplace_back(komunikat_przedzialu);
    if (!od.empty() && !do_.empty() && wartosc_do < wartosc_od)
        komunikaty.emplace_back(komunikat_przedzialu);
    return komunikaty;
}

std::span<const WierszOutput> wiersze_raportu(const Obliczenia& o, PrzedzialDlugosci zakres) {
    const double head_z = wejscie(o).rzedna_zwienczenia;
    const double embed = wejscie(o).dlugosc_w_zwienczeniu;
    // Total lengths turned into base depths.
    const double z_od = zaokraglij_001(zakres.od + head_z - embed);
    const double z_do = zaokraglij_001(zakres.do_ + head_z - embed);

    const auto wiersze = o.Output.widoczne();
    std::size_t poczatek = 0;
    while (poczatek < wiersze.size() && zaokraglij_001(wiersze[poczatek].Z) < z_od)
        ++poczatek;
    std::size_t koniec = poczatek;
    while (koniec < wiersze.size() && zaokraglij_001(wiersze[koniec].Z) <= z_do)
        ++koniec;
    return wiersze.subspan(poczatek, koniec - poczatek);
}

std::string fraza_nasypu(const Projekt& p) {
    if (p.RECENT_SOIL_LAYER == 1 && liczba_warstw_pola(p.RECENT_SOIL_LAYER_NO) >= 1)
        return fraza_warstw(p.RECENT_SOIL_LAYER_NO);
    return "brak świeżego nasypu gruntowego";
}

std::string fraza_tarcia_negatywnego(const Projekt& p) {
    if (p.NEGATIVE_FRICTION == 1 && liczba_warstw_pola(p.NEGATIVE_FRICTION_NO) >= 1)
        return fraza_warstw(p.NEGATIVE_FRICTION_NO);
    return "brak tarcia negatywnego gruntu";
}

std::string fraza_wody(const WejscieObliczen& w, Separator sep) {
    if (!w.poziom_wody) return "brak wody gruntowej";
    return "poziom ustabilizowanego zwierciadła " + liczba_na_tekst(2, *w.poziom_wody, sep) +
           " m ppt";
}

std::string fraza_fundamentu(const Projekt& p, Separator separator_m) {
    switch (p.PILE_NO_IN_FOUNDATION.value_or(0)) {
    case 1:
        return "na 1 palu (m=" + liczba_na_tekst(2, 0.7, separator_m) + ")";
    case 2:
        return "na 2 palach (m=" + liczba_na_tekst(2, 0.8, separator_m) + ")";
    case 3:
        return "na co najmniej 3 palach (m=" + liczba_na_tekst(2, 0.9, separator_m) + ")";
    default:
        return {};
    }
}

std::string fraza_pojedynczy_grupa(const Projekt& p) {
    return p.PILE_GROUP == 1 ? "grupa pali" : "pal pojedynczy";
}

std::string fraza_rodzaju_pala(const Projekt& p) {
    const auto indeks = indeks_z_rodzaju(p.PILE_TYPE);
    if (p.PILE_TYPE == pal_uzytkownika || !indeks ||
        *indeks >= static_cast<int>(lista_rodzajow_pali.size()))
        return p.PILE_USER_NAME;
    return std::string(lista_rodzajow_pali[static_cast<std::size_t>(*indeks)]);
}

std::string fraza_technologii(const Projekt& p) {
    const std::string_view t = tekst_technologii(p.PILE_TECHNOLOGY);
    return t.empty() ? "-" : std::string(t);
}

std::vector<LiniaParametru> linie_wymiarow_pala(const Obliczenia& o) {
    const WejscieObliczen& w = wejscie(o);
    const Projekt& p = w.projekt;
    const auto metry = [](double x) { return tekst_wartosci(x) + " m"; };
    if (p.PILE_TYPE == pal_uzytkownika)
        return {{"Obwód trzonu pala:", metry(wartosc(w.obwod_uzytkownika))},
                {"Pole podstawy stopy pala:", tekst_wartosci(wartosc(w.pole_uzytkownika)) + " m2"}};
    if (w.srednica_podstawy)
        return {{"Średnica trzonu pala:", metry(o.srednica)},
                {"Średnica podstawy pala:", metry(*w.srednica_podstawy)}};
    if (p.PILE_TYPE == pal_prefabrykowany) return {{"Szerokość boku pala:", metry(o.srednica)}};
    return {{"Średnica pala:", metry(o.srednica)}};
}

// Tn is printed negative (the open pipe's already reduced by a2), so it is added. "<=" and
// not "≤": the report may be written in a code page without it.
std::vector<std::string> linie_wzorow(const Projekt& p) {
    const bool rura = p.PILE_TYPE == pal_rura_otwarta;
    std::vector<std::string> linie{
        rura ? " Nt = m·(a1·Np+a2·Ns)+Tn, Tn <= 0              Nw = m·a2·Nsw"
             : " Nt = m·(Np+Ns)+Tn, Tn <= 0              Nw = m·Nsw"};
    if (p.PILE_GROUP == 1)
        linie.emplace_back(
            rura ? " Ntgr = m·m2·(a1·Np+m1·a2·Ns)+mn·Tn, Tn <= 0   Nwgr = m·m1·m2·a2·Nsw"
                 : " Ntgr = m·m2·(Np+m1·Ns)+mn·Tn, Tn <= 0   Nwgr = m·m1·m2·Nsw");
    return linie;
}

ObrysGrupy obrys_grupy(const Obliczenia& o) {
    const WejscieObliczen& w = wejscie(o);
    const Projekt& p = w.projekt;
    ObrysGrupy g;
    g.A = wartosc(w.dlugosc_grupy);
    g.B = wartosc(w.szerokosc_grupy);
    g.d = o.srednica;
    g.L = 2 * (g.B + g.d) + 2 * (g.A + g.d);
    g.P = (g.B + g.d) * (g.A + g.d);
    if (p.PILE_TYPE == pal_uzytkownika) {
        switch (p.PILE_USER_CROSS_SECTION.value_or(0)) {
        case 2:
            g.etykieta_d = "Średnica pala";
            break;
        case 1:
            g.etykieta_d = "Szerokość boku pala";
            break;
        case 4:
            g.etykieta_d = "Średnica zastępcza trzonu pala";
            break;
        default:
            break;
        }
    } else {
        g.etykieta_d = p.PILE_TYPE == pal_prefabrykowany ? "Szerokość boku pala" : "Średnica pala";
    }
    return g;
}

std::string tekst_daty_obliczen(const WejscieObliczen& w) {
    if (!w.data_obliczen || !w.data_obliczen->ok()) return {};
    const auto dwie_cyfry = [](unsigned x) {
        return std::string{static_cast<char>('0' + x / 10 % 10), static_cast<char>('0' + x % 10)};
    };
    const std::chrono::year_month_day& d = *w.data_obliczen;
    return dwie_cyfry(static_cast<unsigned>(d.day())) + '.' +
           dwie_cyfry(static_cast<unsigned>(d.month())) + '.' +
           std::to_string(static_cast<int>(d.year()));
}

std::string linia_daty_obliczen(const WejscieObliczen& w) {
    const std::string data = tekst_daty_obliczen(w);
    return data.empty() ? data : "Data obliczeń: " + data;
}

std::string nazwa_i_wersja_programu() {
    return std::string(nazwaprogramu) + ' ' +
           kropka_dziesietna(liczba_na_tekst(1, wersjaQVR, Separator::przecinek));
}

std::string numer_strony(int strona, int stron) {
    return "Strona " + std::to_string(strona) + " z " + std::to_string(stron);
}

bool sa_przyjete(const Projekt& p) {
    const bool tarcie = p.NEGATIVE_FRICTION == 1;
    return std::any_of(p.Input.begin(), p.Input.end(), [&](const Warstwa& w) {
        return przyjeta(w.ZmianaGamma) || przyjeta(w.ZmianaGamma_p) || przyjeta(w.ZmianaQ) ||
               przyjeta(w.ZmianaT) || (tarcie && przyjeta(w.ZmianaTn));
    });
}

} // namespace vireno
