// The layer rows (Basic) and the calculation grid (Calc).

#include "engine/etapy.hpp"
#include "engine/zalozenia.hpp"
#include "model/grunty.hpp"

#include <cmath>

namespace vireno {

namespace {

double ulamek(double x) {
    return x - std::trunc(x);
}

Real zaokraglona(const Real& x) {
    return x ? Real(zaokraglij_001(*x)) : Real();
}

// Run preparation: m, the group values, the running values and the first grid depth.
void przygotuj_przebieg(Obliczenia& o, const DaneObliczen& d) {
    const Projekt& p = d.projekt;
    switch (wartosc(p.PILE_NO_IN_FOUNDATION)) {
    case 1:
        o.wsp_m = 0.7;
        break;
    case 2:
        o.wsp_m = 0.8;
        break;
    case 3:
        o.wsp_m = 0.9;
        break;
    case 4:
        o.wsp_m = 1.0;
        break;
    default:
        throw NaruszenieZalozen("PILE_NO_IN_FOUNDATION poza 1..4");
    }
    if (d.grupa) {
        o.szerokosc_grupy = na_liczbe(p.PILE_GROUP_WIDTH, d.separator);
        o.dlugosc_grupy = na_liczbe(p.PILE_GROUP_LENGTH, d.separator);
        // Validation accepts only whole numbers of piles.
        o.liczba_pali = static_cast<int>(na_liczbe(p.PILE_GROUP_NO, d.separator));
        // The replacement foundation's depth scale divides by the group's plan size.
        wymagaj(o.szerokosc_grupy > 0 && o.dlugosc_grupy > 0 && o.liczba_pali > 0,
                "wymiary grupy pali równe 0");
        const double B = o.szerokosc_grupy + o.srednica;
        const double A = o.dlugosc_grupy + o.srednica;
        o.pole_fundamentu_zastepczego = B * A;
        o.obwod_fundamentu_zastepczego = 2 * B + 2 * A;
        // The diameter of a circle with the group's plan area.
        const double Dz = std::sqrt(4 * o.szerokosc_grupy * o.dlugosc_grupy / 3.14159);
        o.glebokosc_q_fz = 10 * std::sqrt(Dz / 0.4);
    }
    o.skala_q = std::sqrt(o.srednica_sprowadzona / 0.4);
    o.suma_sigma = o.suma_ns = o.suma_nw = o.suma_tn = 0;
    o.suma_ns_fz = o.suma_nw_fz = o.suma_tn_fz = 0;
    o.suma_ri = o.suma_riw = o.promien_mn = 0;
    // Every grid depth then gives a whole-metre total length (z - zh) + lz. Equal fractions
    // of zh and lz can leave 0.99999..., whose fraction would round to 1.00: the sum is
    // rounded before its whole metres are dropped.
    o.poczatek_siatki = zaokraglij_001(ulamek(zaokraglij_001(ulamek(d.zh) + 1 - ulamek(d.lz))));
}

// Each row, or a bearing row the nearest run below it, learns the top and the bottom of its
// non-bearing run. The bottom row of a run and the bearing row above it keep their own exact
// depths, so that a later equality with Z recognises them; the copies are rounded.
void oznacz_serie_nienosne(Obliczenia& o) {
    auto& B = o.Basic;
    const std::size_t n = B.size();
    auto nienosny = [&](std::size_t i) { return wartosc(B[i].Nosny) == 0; };
    bool jest_seria = false;
    std::size_t poczatek = 0, koniec = 0;
    for (std::size_t j = n; j-- > 0;) {
        if (nienosny(j) && (j + 1 == n || !nienosny(j + 1))) {
            jest_seria = true;
            koniec = poczatek = j;
            while (poczatek > 0 && nienosny(poczatek - 1))
                --poczatek;
        }
        if (!jest_seria) {
            B[j].StropNie = 0.0;
            B[j].SpagNie = 0.0;
            continue;
        }
        B[j].SpagNie = j == koniec ? B[koniec].Z : zaokraglij_001(B[koniec].Z);
        if (poczatek == 0)
            B[j].StropNie = 0.0;
        else
            B[j].StropNie =
                j + 1 == poczatek ? B[poczatek - 1].Z : zaokraglij_001(B[poczatek - 1].Z);
    }
}

// Layer rows from Input.
void buduj_warstwy(Obliczenia& o, const DaneObliczen& d) {
    o.Basic.wyczysc();
    o.spag_tarcia_negatywnego = 0;
    const TabelaInput& input = d.projekt.Input;
    o.Basic.rezerwuj(input.size() + 8);
    bool nad_woda = true;
    for (std::size_t i = 0; i < input.size(); ++i) {
        const Warstwa& w = input[i];
        WierszBasic b;
        b.Z = wartosc(w.H);
        b.H = i == 0 ? wartosc(w.H) : zaokraglij_001(wartosc(w.H) - wartosc(input[i - 1].H));
        b.Kod = grupa_gruntu(w.Nazwa);
        b.Nr = kod_gruntu(w.Nazwa);
        b.IDIL = w.IDIL;
        b.Gm = w.Gm;
        b.Tneguser = w.Tn;
        b.Tuser = w.T;
        b.Quser = w.Q;
        b.SpUser = w.Sp;
        b.SsUser = w.Ss;
        b.SwUser = w.Sw;
        if (!d.woda_gruntowa || zaokraglij_001(b.Z) <= zaokraglij_001(d.poziom_wody)) {
            b.Gamma = w.Gamma;
        } else {
            b.Gamma = w.Gamma_p;
            if (nad_woda) o.gamma_nad_woda = wartosc(w.Gamma);
            nad_woda = false;
        }
        b.Nosny = czy_nosny(d, *b.Kod, w.Nr, wartosc(w.IDIL));
        const bool tarcie =
            d.tarcie_negatywne && d.liczba_warstw_tarcia && w.Nr <= *d.liczba_warstw_tarcia;
        b.Tn = tarcie ? 1 : 0;
        if (tarcie) o.spag_tarcia_negatywnego = b.Z;
        o.Basic.wstaw(b);
    }
    o.spag_podloza = o.Basic.back().Z;
    oznacz_serie_nienosne(o);
}

// Split points the reduction length above every grid depth, where the skin friction above
// an expanded base stops counting. The walk starts on the grid depth in the metre of
// the cap underside: when that depth lies below zh it is the first pile base, and one more
// than 2 De below zh needs its split too (y > zh skips the depths above zh).
void podzialy_nad_podstawa(Obliczenia& o, const DaneObliczen& d) {
    double g = std::trunc(d.zh_wpisane) + o.poczatek_siatki;
    const double dno = zaokraglij_001(o.spag_podloza);
    // Bounded by the profile depth (najwieksza_glebokosc).
    while (zaokraglij_001(g) <= dno) {
        const double y = zaokraglij_001(g - odcinek_redukcji(o, d));
        if (y > d.zh) wstaw_podzial(o, y, false);
        g += 1;
    }
}

void przelicz_grubosci(Obliczenia& o) {
    double poprzedni = 0;
    for (auto& b : o.Basic) {
        b.H = zaokraglij_001(b.Z - poprzedni);
        poprzedni = b.Z;
    }
}

// The global interpolation level from the weak layers at the top and the layers with
// negative friction: the replacement height of the soil above them.
void poziom_globalny(Obliczenia& o, const DaneObliczen& d) {
    o.wysokosc_zastepcza = o.poziom_interpolacji = 0;
    const auto& B = o.Basic;
    const std::size_t n = B.size();
    const bool seria_u_gory = wartosc(B[0].Nosny) == 0;
    std::size_t koniec_serii = 0;
    double a = 0;
    if (seria_u_gory) {
        while (koniec_serii < n && wartosc(B[koniec_serii].Nosny) == 0)
            ++koniec_serii;
        a = B[koniec_serii - 1].Z;
    }
    if (d.tarcie_negatywne) a = o.spag_tarcia_negatywnego;
    if (!seria_u_gory && !d.tarcie_negatywne) return;

    double S = 0;
    for (std::size_t i = 0; i < koniec_serii; ++i)
        S += wartosc(B[i].Gamma) * wartosc(B[i].H);
    std::size_t i = koniec_serii;
    if (d.tarcie_negatywne)
        for (; i < n && wartosc(B[i].Tn) == 1; ++i)
            S += wartosc(B[i].Gamma) * wartosc(B[i].H);
    // The last layer bears and carries no negative friction, so the sum stops on a row.
    wymagaj(i < n, "warstwa pod serią nienośną lub tarciem negatywnym");
    const double gamma = wartosc(B[i].Gamma);
    wymagaj(gamma > 0, "ciężar gruntu pod poziomem interpolacji równy 0");

    o.wysokosc_zastepcza = 0.65 * S / gamma;
    o.poziom_interpolacji = a - o.wysokosc_zastepcza;
    if (o.poziom_interpolacji < 0) o.poziom_interpolacji = 0;
}

// The level of every layer row: below each non-bearing run, the replacement height of all
// the soil above it.
void poziomy_warstw(Obliczenia& o) {
    auto& B = o.Basic;
    double h = o.wysokosc_zastepcza, p = o.poziom_interpolacji, T = 0;
    for (std::size_t i = 0; i < B.size(); ++i) {
        WierszBasic& R = B[i];
        R.Hz = zaokraglij_001(h);
        R.RzHz = zaokraglij_001(p);
        T += wartosc(R.Gamma) * wartosc(R.H);
        if (i > 0 && zaokraglij_001(wartosc(R.SpagNie)) == zaokraglij_001(R.Z)) {
            // A run never ends on the last row: the last layer bears.
            wymagaj(i + 1 < B.size(), "seria nienośna na dnie profilu");
            const double gamma_n = wartosc(B[i + 1].Gamma);
            wymagaj(gamma_n > 0, "ciężar gruntu pod serią nienośną równy 0");
            h = 0.65 * T / gamma_n;
            p = R.Z - h;
            if (p < 0) p = 0;
        }
    }
}

void dodaj_wiersz(Obliczenia& o, const DaneObliczen& d, double Zc, double& poprzedni,
                  std::size_t warstwa) {
    // The grid only goes down, so each row is appended and filled in place.
    WierszCalc& c = o.Calc.dopisz(Zc);
    c.H = zaokraglij_001(Zc - poprzedni);
    oblicz_wiersz(o, d, c, o.Basic[warstwa]);
    poprzedni = Zc;
}

// The grid: every whole-metre pile length and every layer boundary passed by it.
void siatka(Obliczenia& o, const DaneObliczen& d) {
    o.Calc.wyczysc();
    const std::size_t glebokosci = static_cast<std::size_t>(o.spag_podloza - o.poczatek_siatki);
    const std::size_t limit = glebokosci + o.Basic.size() + 3;
    o.Calc.rezerwuj(limit);
    double z = o.poczatek_siatki, poprzedni = 0;
    std::size_t warstwa = 0, kroki = 0;
    double zb = o.Basic[warstwa].Z, zb_r = zaokraglij_001(zb);
    do {
        // Each pass adds a row or moves to the next layer row.
        wymagaj(++kroki <= limit, "siatka obliczeniowa bez końca");
        const double zr = zaokraglij_001(z);
        if (zr > zb_r) {
            if (zr != zaokraglij_001(zb + 1.0)) dodaj_wiersz(o, d, zb_r, poprzedni, warstwa);
            warstwa = o.Basic.nastepny(warstwa);
            zb = o.Basic[warstwa].Z;
            zb_r = zaokraglij_001(zb);
        }
        if (zr <= zb_r) {
            dodaj_wiersz(o, d, zr, poprzedni, warstwa);
            z += o.krok_siatki;
        }
    } while (o.spag_podloza + 0.001 > z);
}

} // namespace

void wyznacz_spag_nasypu(Obliczenia& o, const DaneObliczen& d) {
    o.spag_nasypu = 0;
    if (!d.swiezy_nasyp || !d.liczba_warstw_nasypu) return;
    for (const Warstwa& w : d.projekt.Input) {
        if (w.Nr > *d.liczba_warstw_nasypu) break;
        o.spag_nasypu = wartosc(w.H);
    }
}

int czy_nosny(const DaneObliczen& d, int Kod, int nr_warstwy, double IDIL) {
    if (d.swiezy_nasyp && d.liczba_warstw_nasypu && nr_warstwy <= *d.liczba_warstw_nasypu) return 0;
    if (Kod == 10) return 0;
    if (Kod == 9 && IDIL >= 0.5) return 0;
    if (Kod >= 5 && Kod <= 8 && IDIL > 0.75) return 0;
    if (Kod <= 4 && IDIL < 0.2) return 0;
    return 1;
}

void wstaw_podzial(Obliczenia& o, double x, bool podzial_wodny) {
    x = zaokraglij_001(x);
    if (o.Basic.dokladny(x) || x >= zaokraglij_001(o.spag_podloza)) return;
    const WierszBasic& R = o.Basic[o.Basic.najblizszy(x)];
    WierszBasic w;
    w.Z = x;
    w.Kod = R.Kod;
    w.Nr = R.Nr;
    w.Nosny = R.Nosny;
    w.Tn = R.Tn;
    w.IDIL = zaokraglona(R.IDIL);
    w.Gm = zaokraglona(R.Gm);
    w.Tneguser = zaokraglona(R.Tneguser);
    w.Tuser = zaokraglona(R.Tuser);
    w.Quser = zaokraglona(R.Quser);
    w.SpUser = zaokraglona(R.SpUser);
    w.SsUser = zaokraglona(R.SsUser);
    w.SwUser = zaokraglona(R.SwUser);
    w.StropNie = zaokraglona(R.StropNie);
    w.SpagNie = zaokraglona(R.SpagNie);
    w.Hz = zaokraglona(R.Hz);
    w.RzHz = zaokraglona(R.RzHz);
    // The part above the water keeps the total unit weight; R keeps the submerged one.
    w.Gamma = podzial_wodny ? Real(zaokraglij_001(o.gamma_nad_woda)) : zaokraglona(R.Gamma);
    o.Basic.wstaw(w);
}

void buduj_siatke(Obliczenia& o, const DaneObliczen& d) {
    przygotuj_przebieg(o, d);
    buduj_warstwy(o, d);
    o.spag_nasypu_001 = zaokraglij_001(o.spag_nasypu);
    o.spag_tarcia_001 = zaokraglij_001(o.spag_tarcia_negatywnego);
    // The water split first: a cap underside above the water table then copies the total
    // unit weight from the part above the water, not γ' from the layer's bottom part.
    if (d.woda_gruntowa) wstaw_podzial(o, d.poziom_wody, true);
    wstaw_podzial(o, d.zh, false);
    if (d.redukcja_nad_podstawa) podzialy_nad_podstawa(o, d);
    przelicz_grubosci(o);
    poziom_globalny(o, d);
    // Where the interpolated t reaches its full value; always from the global level.
    wstaw_podzial(o, o.poziom_interpolacji + 5.0, false);
    przelicz_grubosci(o);
    poziomy_warstw(o);
    poziom_interpolacji_przebiegu(o, d);
    siatka(o, d);
}

} // namespace vireno
