// The open-ended steel pipe: the soil plug inside the pipe and the reduction coefficients a1
// (base) and a2 (shaft).

#include "engine/etapy.hpp"
#include "engine/zalozenia.hpp"
#include "model/pal.hpp"

#include <algorithm>

namespace vireno {

namespace {

double r2(double x) {
    return zaokraglij_001(x);
}

// A curve in linear pieces: from x0 the lower piece, from x1 the middle piece, from x2 the
// top value; below x0 the curve has no value and the plug carries nothing.
struct Krzywa {
    double x0, a_dol, b_dol;
    double x1, a_srodek, b_srodek;
    double x2, gora;

    double operator()(double x) const {
        if (x < x0) return 0;
        if (x < x1) return a_dol * x + b_dol;
        if (x < x2) return a_srodek * x + b_srodek;
        return gora;
    }
};

// Indexed [pod_woda]: above and below the water table.
constexpr Krzywa a1_id04[2] = {{6, 0.333, -1.72, 7.5, 0.023, 0.606, 17, 1.0},
                               {9, 0.2, -1.52, 11.5, 0.015, 0.606, 26, 1.0}};
constexpr Krzywa a1_id07[2] = {{6, 0.4, -1.7, 6.5, 0.01, 0.838, 17, 1.0},
                               {9, 0.2, -1.1, 10, 0.006, 0.838, 26, 1.0}};
constexpr Krzywa a2_id04[2] = {{6, 0, 0.61, 7.5, 0.001, 0.602, 17, 0.62},
                               {9, 0, 0.61, 11.5, 0.001, 0.602, 26, 0.62}};
constexpr Krzywa a2_id07[2] = {{6, 0.02, 0.24, 6.5, 0.027, 0.197, 17, 0.65},
                               {9, 0.01, 0.27, 10, 0.018, 0.195, 26, 0.65}};

// Non-cohesive soil: nothing below ID 0.4, the ID 0.7 curve above 0.7, linear between.
double niespoisty(const Krzywa& c04, const Krzywa& c07, double ID, double x) {
    if (ID < 0.4) return 0;
    if (ID <= 0.7) return c04(x) + (c07(x) - c04(x)) * (ID - 0.4) / 0.3;
    return c07(x);
}

} // namespace

double wsp_a1(bool pod_woda, bool niesp, double IDIL, double x) {
    if (niesp) return niespoisty(a1_id04[pod_woda], a1_id07[pod_woda], IDIL, x);
    if (IDIL > 0.5) return 0;
    if (x < 6) return 0;
    if (x <= 15) return 0.7;
    return 0.9;
}

double wsp_a2(bool pod_woda, bool niesp, double IDIL, double x) {
    if (niesp) return niespoisty(a2_id04[pod_woda], a2_id07[pod_woda], IDIL, x);
    return IDIL > 0.5 ? 0 : 0.8;
}

void korek_rury(Obliczenia& o, const DaneObliczen& d) {
    wymagaj(o.srednica_wewnetrzna_rury.has_value() && *o.srednica_wewnetrzna_rury > 0,
            "brak średnicy wewnętrznej rury");
    const double dw = *o.srednica_wewnetrzna_rury;
    const double b_max = 5 * o.srednica_sprowadzona;
    const double spag_tarcia = o.spag_tarcia_001;
    double s = 0, b = 0;
    bool poprzedni_nosny = true;
    for (WierszCalc& c : o.Calc) {
        const double H = wartosc(c.H);
        const bool nosny = wartosc(c.Nosny) == 1;
        const bool aktywny = c.Z > d.zh_wpisane + 0.001 && c.Z >= spag_tarcia;
        if (aktywny && nosny) {
            // The weak layer just passed counts only when the plug goes on in sand.
            if (!poprzedni_nosny)
                s += wartosc(c.Kod) > 4 ? H : b + H;
            else
                s += H;
        } else if (aktywny) {
            b = poprzedni_nosny ? std::min(H, b_max) : std::min(b + H, b_max);
        }
        if (aktywny) {
            c.ZagRur = r2(s);
            c.H_Dw = r2(wartosc(c.ZagRur) / dw);
        } else {
            c.ZagRur = 0.0;
            c.H_Dw = 0.0;
            s = 0;
        }
        poprzedni_nosny = nosny;
    }
}

void wsp_a1_a2(Obliczenia& o, const DaneObliczen& d) {
    const double poziom_wody = r2(d.poziom_wody);
    for (WierszCalc& c : o.Calc) {
        if (d.rodzaj_pala != pal_rura_otwarta) {
            c.A1 = 1.0;
            c.A2 = 1.0;
            continue;
        }
        const bool pod_woda = d.woda_gruntowa && c.Z >= poziom_wody;
        const bool niesp = wartosc(c.Kod) <= 4;
        const double IDIL = wartosc(c.IDIL), x = wartosc(c.H_Dw);
        c.A1 = r2(wsp_a1(pod_woda, niesp, IDIL, x));
        c.A2 = r2(wsp_a2(pod_woda, niesp, IDIL, x));
    }
}

} // namespace vireno
