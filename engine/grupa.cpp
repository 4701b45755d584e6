// Group coefficients: m1 and m1w from the stressed zone, m2 for loose sands, mn for the
// negative friction of a pile in a group, and the m1 override in strong soils.

#include "engine/etapy.hpp"
#include "engine/zalozenia.hpp"
#include "model/pal.hpp"

#include <cmath>

namespace vireno {

namespace {

constexpr double pi = 3.14159;

double r2(double x) {
    return zaokraglij_001(x);
}

// Driven, Vibro and Franki piles compact non-cohesive soil instead of spreading the load.
bool wbijany(const DaneObliczen& d) {
    return d.technologia_pala == 1 || d.rodzaj_pala == pal_vibro || d.rodzaj_pala == pal_franki;
}

} // namespace

bool wspoltworzy_strefe(const Obliczenia& o, const DaneObliczen& d, const WierszCalc& c) {
    const double Z = c.Z;
    return Z >= d.zh && Z > o.spag_tarcia_001 && Z > o.spag_nasypu_001 &&
           (wartosc(c.Kod) > 4 || !wbijany(d));
}

double tg_alfa(int Kod, double IDIL) {
    if (Kod <= 4) {
        if (IDIL >= 0 && IDIL <= 0.33) return 0.087;
        if (IDIL > 0.33 && IDIL <= 0.67) return 0.105;
        if (IDIL > 0.67 && IDIL <= 1.0) return 0.123;
        return 0; // outside the table: no spread
    }
    if (IDIL < 0) return 0.105;
    if (IDIL <= 0.5) return 0.07;
    if (IDIL <= 1.0) return 0.017;
    return 0;
}

double wsp_m1(double R, double x) {
    if (x > 2.0 || R == 0) return 1.0;
    if (x > 1.4) return 0.1667 * x + 0.6667;
    if (x > 0.8) return 0.5 * x + 0.2;
    if (x >= 0.6) return 0.75 * x;
    return 0.45;
}

double wsp_m2(const DaneObliczen& d, int Kod, double IDIL, double srednica, double rozstaw) {
    if (!(Kod <= 4 && IDIL <= 0.33 && wbijany(d))) return 1.0;
    const double r = rozstaw, dd = srednica;
    if (r >= 4 * dd) return 1.0;
    if (r >= 3 * dd) return r2(-0.15 * r / dd + 1.6);
    if (r >= 2.5 * dd) return r2(-0.3 * r / dd + 2.05);
    return 1.3;
}

void wsp_mn(Obliczenia& o, const DaneObliczen& d, WierszCalc& c) {
    if (!d.grupa) {
        c.Mn = 1.0;
        return;
    }
    const double tarcie = -wartosc(c.Tnsum);
    // The radius of the soil cylinder whose weight carries the negative friction so far.
    if (o.suma_sigma > 0 && tarcie > 0) {
        wymagaj(wartosc(c.Sigma) > 0, "naprężenie w strefie tarcia negatywnego równe 0");
        o.promien_mn = std::sqrt(tarcie / wartosc(c.Sigma) / pi);
    }
    if (o.promien_mn > 0) {
        const double r = o.promien_mn;
        const double mn =
            (2 * r + o.szerokosc_grupy) * (2 * r + o.dlugosc_grupy) / (o.liczba_pali * pi * r * r);
        c.Mn = mn >= 1 ? 1.0 : r2(mn);
    }
}

void promien_strefy(Obliczenia& o, WierszCalc& c, bool w_grubej, bool w_strefie) {
    const double pol_d = o.srednica / 2;
    c.Ri =
        w_strefie ? zaokraglij_0001(wartosc(c.H) * tg_alfa(wartosc(c.Kod), wartosc(c.IDIL))) : 0.0;
    // The zone restarts below a thick weak layer.
    c.SumR = w_grubej ? pol_d : zaokraglij_0001(wartosc(c.Ri) + o.suma_ri + pol_d);
    c.R_r = r2(o.rozstaw_pali / wartosc(c.SumR));
    c.M1 = r2(wsp_m1(wartosc(c.SumR), wartosc(c.R_r)));
    o.suma_ri = wartosc(c.SumR) - pol_d;
}

void promien_strefy_w(Obliczenia& o, WierszCalc& c, bool w_grubej, bool w_strefie) {
    const double pol_d = o.srednica / 2;
    c.Riw = w_strefie ? zaokraglij_0001(wartosc(c.H) * 0.1) : 0.0;
    c.SumRw = w_grubej ? pol_d : r2(wartosc(c.Riw) + o.suma_riw + pol_d);
    c.R_rw = zaokraglij_0001(o.rozstaw_pali / wartosc(c.SumRw));
    c.M1w = r2(wsp_m1(wartosc(c.SumRw), wartosc(c.R_rw)));
    o.suma_riw = wartosc(c.SumRw) - pol_d;
}

void korekta_m1(Obliczenia& o) {
    double s1 = 0, s2 = 0;
    for (WierszCalc& c : o.Calc) {
        const int Nr = wartosc(c.Nr), Kod = wartosc(c.Kod);
        const double IDIL = wartosc(c.IDIL), H = wartosc(c.H);
        // Dense gravel, sandy gravel, coarse or medium sand.
        if ((Nr == 2 || Nr == 4 || Nr == 6 || Nr == 7) && IDIL > 0.67) {
            s1 += H;
            c.NiespoZag = r2(s1);
            c.SpoZwa = 0.0;
            s2 = 0;
        } else {
            c.NiespoZag = 0.0;
            s1 = 0;
        }
        if (Kod >= 5 && IDIL < 0) {
            s2 += H;
            c.SpoZwa = r2(s2);
            c.NiespoZag = 0.0;
            s1 = 0;
        } else {
            c.SpoZwa = 0.0;
            s2 = 0;
        }
        // A base at least 1 m into such a soil is not reduced.
        if (wartosc(c.NiespoZag) >= 1.0 || wartosc(c.SpoZwa) >= 1.0) c.M1 = 1.0;
    }
}

std::optional<std::string> ostrzezenie_ukladu_grupy(const Obliczenia& o, Separator sep) {
    const double A = o.dlugosc_grupy, B = o.szerokosc_grupy, r = o.rozstaw_pali;
    // Piles in a row at the spacing between two outer axes; the tolerance keeps an A typed as
    // an exact multiple of r from losing a pile to the division.
    const auto w_rzedzie = [r](double x) { return std::floor(x / r + 0.001) + 1; };
    const double mieszczace = w_rzedzie(A) * w_rzedzie(B);
    if (o.liczba_pali <= mieszczace) return std::nullopt;
    return "Sprawdź układ grupy: w prostokącie A×B = " + liczba_na_tekst(2, A, sep) + "×" +
           liczba_na_tekst(2, B, sep) + " m przy rozstawie r = " + liczba_na_tekst(2, r, sep) +
           " m mieści się " + liczba_na_tekst(0, mieszczace, sep) +
           " pali w siatce prostokątnej, podano n = " + std::to_string(o.liczba_pali) + ".";
}

} // namespace vireno
