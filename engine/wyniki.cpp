// Results per pile length, the chart points, the results scope and the verdict.

#include "engine/etapy.hpp"

#include <cmath>

namespace vireno {

namespace {

double r2(double x) {
    return zaokraglij_001(x);
}

// The base: at a layer boundary the weaker of the two layers (the upper one on a tie).
void podstawa(const WierszCalc& c, WierszOutput& w) {
    if (!(wartosc(w.L) > 0)) {
        w.Np = 0.0;
        w.NpFz = 0.0;
        return;
    }
    if (wartosc(c.P) == 2 && wartosc(c.Np2) < wartosc(c.Np)) {
        w.Np = c.Np2;
        w.NpFz = c.Np2Fz;
    } else {
        w.Np = c.Np;
        w.NpFz = c.NpFz;
    }
}

// The shaft: above an expanded base the lowest two base diameters (the user pile: its own
// reduction length) carry no friction.
void pobocznica(const Obliczenia& o, const DaneObliczen& d, std::size_t i, WierszOutput& w) {
    const auto& C = o.Calc;
    std::size_t j = i;
    if (d.redukcja_nad_podstawa) {
        const double z = r2(C[i].Z - odcinek_redukcji(o, d));
        if (!(z >= d.zh)) {
            w.Ns = 0.0;
            w.Tn = 0.0;
            w.Nw = 0.0;
            return;
        }
        j = C.najblizszy(z);
    }
    const WierszCalc& s = C[j];
    w.Ns = s.Nssum;
    w.Tn = r2(wartosc(s.Tnsum) * wartosc(s.A2));
    w.Nw = r2(wartosc(s.A2) * o.wsp_m * wartosc(s.Nwsum));
}

void nosnosci(const Obliczenia& o, const WierszCalc& c, WierszOutput& w) {
    const double m = o.wsp_m, A1 = wartosc(c.A1), A2 = wartosc(c.A2);
    const double Np = wartosc(w.Np), Ns = wartosc(w.Ns), Tn = wartosc(w.Tn);
    w.Nwgr = r2(wartosc(c.M1w) * wartosc(c.M2) * wartosc(w.Nw));
    // Tn is negative; mn enters only the pile in the group.
    w.Nt = r2((Np * A1 + Ns * A2) * m + Tn);
    w.Ntgr = r2(wartosc(c.M2) * m * (Np * A1 + wartosc(c.M1) * A2 * Ns) + Tn * wartosc(c.Mn));
    w.Warunek = c.Warunek;
    w.Warunek2 = c.Warunek2;
    if (w.Warunek) w.Uwaga = komunikat_warunku(*w.Warunek);
    if (w.Warunek2) w.Uwaga2 = komunikat_warunku2(*w.Warunek2);
}

// The whole group against the replacement foundation.
void porownanie_grupy(const Obliczenia& o, const WierszCalc& c, WierszOutput& w) {
    const double m = o.wsp_m, n = o.liczba_pali, A1 = wartosc(c.A1), A2 = wartosc(c.A2);
    w.NNtgr = r2(n * wartosc(w.Ntgr));
    w.NNwgr = r2(n * wartosc(w.Nwgr));
    w.NtFz = r2((wartosc(w.NpFz) * A1 + wartosc(c.NssumFz) * A2) * m +
                A2 * wartosc(c.Mn) * wartosc(c.TnsumFz));
    w.NwFz = r2(A2 * m * wartosc(c.NwsumFz));
    const bool wciskanie = wartosc(w.NNtgr) > wartosc(w.NtFz);
    const bool wyciaganie = wartosc(w.NNwgr) > wartosc(w.NwFz);
    w.Warunek3 = wciskanie && wyciaganie ? 3 : wyciaganie ? 2 : wciskanie ? 1 : 0;
    w.Warunek4 = wciskanie ? 1 : 0;
    w.Warunek5 = wyciaganie ? 1 : 0;
    w.Uwaga3 = komunikat_warunku3(*w.Warunek3);
    w.Uwaga4 = komunikat_warunku4(*w.Warunek4);
    w.Uwaga5 = komunikat_warunku5(*w.Warunek5);
}

// The lengths reported: whole metres of total length below the cap underside. The other grid
// rows (layer boundaries, splits) serve the calculation only. Lc rounded to 0.01 has no
// fraction exactly when its hundredths are a multiple of 100 (a length within the profile's
// 1000 m: the whole number converts exactly).
bool dlugosc_wynikowa(double Z, double Lc, const DaneObliczen& d) {
    return Z != d.zh && static_cast<long long>(w_setnych(Lc)) % 100 == 0;
}

} // namespace

void wyniki_dlugosci(Obliczenia& o, const DaneObliczen& d) {
    o.Output.wyczysc();
    const auto& C = o.Calc;
    o.Output.rezerwuj(C.size());
    // Calc is in depth order: each length is appended and filled in place.
    for (std::size_t i = C.najblizszy(d.zh); i < C.size(); ++i) {
        const WierszCalc& c = C[i];
        const double L = c.Z - d.zh_wpisane >= 0 ? r2(c.Z - d.zh_wpisane) : 0.0;
        const double Lc = d.lz + L;
        if (!dlugosc_wynikowa(c.Z, Lc, d)) continue;
        WierszOutput& w = o.Output.dopisz(c.Z);
        w.L = L;
        w.Lc = Lc;
        podstawa(c, w);
        pobocznica(o, d, i, w);
        nosnosci(o, c, w);
        if (d.grupa) porownanie_grupy(o, c, w);
    }
}

void punkty_wykresu(Obliczenia& o, const DaneObliczen& d) {
    auto& G = o.Graph;
    const auto& C = o.Calc;
    G.wyczysc();
    G.rezerwuj(d.projekt.Input.size() + 2);
    WierszGraph g;
    g.Z = d.zh;
    G.wstaw(g);
    for (const Warstwa& w : d.projekt.Input) {
        g.Z = r2(wartosc(w.H));
        if (g.Z > d.zh) G.wstaw(g);
    }
    // A cap underside less than a grid step above the bottom leaves no grid row below it and
    // nothing to draw.
    if (C.najblizszy(d.zh) == C.size()) {
        G.wyczysc();
        return;
    }
    while (!G.empty() && G.back().Z > C.back().Z)
        G.usun_ostatni();
    if (G.empty() || G.back().Z != C.back().Z) {
        g.Z = C.back().Z;
        G.wstaw(g);
    }

    const double m = o.wsp_m;
    const double spag_tarcia = o.spag_tarcia_001;
    for (WierszGraph& p : G) {
        const WierszCalc* c = C.dokladny(p.Z);
        if (!c) continue;
        p.Np = d.zh >= p.Z ? 0.0 : wartosc(c->Np);
        p.Ns = c->Nssum;
        p.Tn = c->Tnsum;
        p.A1 = c->A1;
        p.A2 = c->A2;
        const double Np = wartosc(p.Np), Ns = wartosc(p.Ns), Tn = wartosc(p.Tn);
        const double A1 = wartosc(p.A1), A2 = wartosc(p.A2);
        p.Nt = r2((Np * A1 + Ns * A2) * m + Tn);
        p.Nw = r2(A2 * m * wartosc(c->Nwsum));
        p.P = wartosc(c->P) == 2 ? 2 : 1;
        p.Np2 = c->Np2;
        const double Np2 = wartosc(p.Np2), Nt = wartosc(p.Nt);
        // The capacity with the base just below the boundary.
        p.Nt2 = r2((Np2 - Np) * m + Nt);
        // The thickness of a non-bearing run rounded to 0.01 against 0.5 m, in hundredths.
        const bool gruba_seria = w_setnych(wartosc(c->H_Nie)) > 50;
        if (Ns == 0 && !gruba_seria) p.Nt2 = 0.0;
        if (Np2 == 0 && gruba_seria) p.Nt2 = Tn;
        if (Tn < 0 && p.Z <= spag_tarcia) p.Nt2 = r2(Np2 * m + Nt);
    }
    WierszGraph& ostatni = G.back();
    ostatni.P = 1;
    ostatni.Np = ostatni.Np2;
    ostatni.Np2 = 0.0;
    ostatni.Nt = ostatni.Nt2;
    ostatni.Nt2 = 0.0;
}

namespace {

// The group, taken whole, carries no more than its replacement foundation in every direction
// the user requires: a length that fails it is no design however much each pile carries.
bool grupa_spelnia(const WierszOutput& w, const DaneObliczen& d) {
    return (!d.wymagane_Nt || wartosc(w.Warunek4) == 0) &&
           (!d.wymagane_Nw || wartosc(w.Warunek5) == 0);
}

} // namespace

void filtruj_wyniki(Obliczenia& o, const DaneObliczen& d) {
    auto& W = o.Output;
    W.zdejmij_ograniczenie();
    o.brak_wymaganej_dlugosci = false;
    o.brak_dlugosci_grupy = false;
    switch (d.zakres) {
    case 2:
        W.ogranicz(r2(d.zh_wpisane + (d.dlugosc_od - d.lz)),
                   r2(d.zh_wpisane + (d.dlugosc_do - d.lz)));
        break;
    case 3: {
        if (!d.wymagane_Nt && !d.wymagane_Nw) break;
        double z = 0;
        bool osiagnieta = false;
        for (const WierszOutput& w : W) {
            const bool nt = !d.wymagane_Nt || wartosc(w.Ntgr) >= *d.wymagane_Nt;
            const bool nw = !d.wymagane_Nw || wartosc(w.Nwgr) >= *d.wymagane_Nw;
            if (!nt || !nw) continue;
            osiagnieta = true;
            if (!d.grupa || grupa_spelnia(w, d)) {
                z = w.Z;
                break;
            }
        }
        // Only the found length stays visible; none when no length qualifies.
        W.ogranicz(z - 0.001, z + 0.001);
        o.brak_wymaganej_dlugosci = W.widoczne().empty();
        o.brak_dlugosci_grupy = o.brak_wymaganej_dlugosci && osiagnieta;
        if (o.brak_wymaganej_dlugosci) o.ostrzezenia.emplace_back(komunikat_braku_dlugosci(o));
        break;
    }
    default:
        break;
    }
}

std::string_view komunikat_braku_dlugosci(const Obliczenia& o) {
    return o.brak_dlugosci_grupy ? komunikat_brak_dlugosci_grupy : komunikat_brak_dlugosci;
}

std::string_view komunikat_warunku3(int Warunek3) {
    switch (Warunek3) {
    case 0:
        return "Poprawna nośność grupy pali.";
    case 1:
        return "Niewłaściwa nośność grupy pali wciskanych.";
    case 2:
        return "Niewłaściwa nośność grupy pali wyciąganych.";
    case 3:
        return "Niewłaściwa nośność grupy pali wciskanych oraz wyciąganych.";
    default:
        return {};
    }
}

std::string_view komunikat_warunku4(int Warunek4) {
    switch (Warunek4) {
    case 0:
        return "Poprawna nośność grupy pali - nośność grupy pali na wciskanie n·Ntgr jest "
               "mniejsza od nośności fundamentu zastępczego na wciskanie NtFz.";
    case 1:
        return "Niewłaściwa nośność grupy pali - nośność grupy pali na wciskanie n·Ntgr "
               "przekracza nośność fundamentu zastępczego na wciskanie NtFz.";
    default:
        return {};
    }
}

std::string_view komunikat_warunku5(int Warunek5) {
    switch (Warunek5) {
    case 0:
        return "Poprawna nośność grupy pali - nośność grupy pali na wyciąganie n·Nwgr jest "
               "mniejsza od nośności fundamentu zastępczego na wyciąganie NwFz.";
    case 1:
        return "Niewłaściwa nośność grupy pali - nośność grupy pali na wyciąganie n·Nwgr "
               "przekracza nośność fundamentu zastępczego na wyciąganie NwFz.";
    default:
        return {};
    }
}

bool nosnosc_niedodatnia(const WierszOutput& w) {
    return wartosc(w.Ntgr.has_value() ? w.Ntgr : w.Nt) <= 0;
}

Werdykt werdykt(const WierszOutput& w, Separator sep) {
    const int w1 = wartosc(w.Warunek), w2 = wartosc(w.Warunek2);
    const bool nosny = w1 > 0 && !nosnosc_niedodatnia(w);
    const std::string dlugosc = liczba_na_tekst(2, wartosc(w.Lc), sep) + " m";
    Werdykt v;
    if (nosny && (w2 == 1 || w2 == 3)) {
        v.tekst = "POPRAWNA DŁUGOŚĆ PALA L=" + dlugosc;
    } else if (nosny && (w2 == 2 || w2 == 4)) {
        v.tekst = "NIEZALECANA DŁUGOŚĆ PALA L=" + dlugosc;
    } else {
        v.tekst = "NIEPOPRAWNA DŁUGOŚĆ PALA L=" + dlugosc;
        v.kolor = Kolor::czerwony;
    }
    v.kolor_uwagi_grupy = wartosc(w.Warunek3) != 0 ? Kolor::czerwony : Kolor::czarny;
    const auto porownanie = [&](const Calkowita& warunek, std::string_view uwaga) {
        if (!warunek) return;
        v.uwagi_grupy.push_back(
            {std::string(uwaga), *warunek != 0 ? Kolor::czerwony : Kolor::czarny});
    };
    porownanie(w.Warunek4, w.Uwaga4);
    porownanie(w.Warunek5, w.Uwaga5);
    return v;
}

} // namespace vireno
