// The standard's conditions for a pile base: embedment in the bearing layer (Warunek) and the
// ground below the base (Warunek2), with the weaker layer's resistance adopted where due.

#include "engine/etapy.hpp"

namespace vireno {

namespace {

// Decides, for each calculation row taken as a possible pile base, the embedment code Warunek and
// the code Warunek2 for the ground below, and rewrites that row's base values where a weaker
// layer's resistance is adopted. warunki_normowe runs three passes over o.Calc in a fixed order.
// zaglebienie walks down, carrying the row above in a Poprzedni record and a joint embedment sum
// J. grunt_pod_podstawa walks up, carrying the top row of the current group and the soil just
// below it. uzgodnij_warunki then reads both codes, so it must come last.
double r2(double x) {
    return zaokraglij_001(x);
}

// q·Sp rounded to 0.01, in hundredths: only compared, never kept.
double qs(const WierszCalc& c) {
    return w_setnych(wartosc(c.Qrmax) * wartosc(c.Sp));
}

// The base resistance of a weaker layer qw taken for the row.
void przyjmij_opor(const Obliczenia& o, const DaneObliczen& d, WierszCalc& c, double qw) {
    // Qr is interpolated from the new Qrmax and Np from the new Qr, so the three are rewritten in
    // this order. Calling again with the same qw gives the same values, because Z, RzHz, IDIL and
    // Sp are not touched. Without a group, QrFz and NpFz keep their earlier values.
    const int Kod = wartosc(c.Kod);
    const double RzHz = wartosc(c.RzHz);
    c.Qrmax = r2(qw);
    c.Qr = r2(interpoluj_q(o, d, Kod, RzHz, c.Z, wartosc(c.IDIL), wartosc(c.Qrmax)));
    c.Np = r2(wsp_podstawy(d, Kod) * wartosc(c.Qr) * wartosc(c.Sp) * o.pole_podstawy);
    if (d.grupa) {
        c.QrFz = r2(interpoluj_q_fz(o, RzHz, c.Z, wartosc(c.Qrmax)));
        c.NpFz = r2(wartosc(c.QrFz) * wartosc(c.Sp) * o.pole_fundamentu_zastepczego);
    }
}

double min_zaglebienie(const WierszCalc& c) {
    // A non-bearing row gets 0, but zaglebienie divides by MinZagl only for bearing rows. Worked
    // case: Kod 3 with IDIL 0.5 gives 2.0. Kod 6 with IDIL 0 gives 1.5 when Nssum < Np, otherwise
    // 1.0.
    if (wartosc(c.Nosny) != 1) return 0;
    const double v = wartosc(c.IDIL);
    const bool podstawa_przewaza = wartosc(c.Nssum) < wartosc(c.Np);
    if (wartosc(c.Kod) <= 4) {
        if (v > 0.67) return podstawa_przewaza ? 1.5 : 1.0;
        if (v > 0.33) return 2.0;
        return 5.0;
    }
    if (v <= 0) return podstawa_przewaza ? 1.5 : 1.0;
    if (v <= 0.25) return 2.0;
    return 5.0;
}

// The row above as it stood after every adjustment of its own iteration, including a replaced
// Qrmax and the final ZNosnyWsp.
struct Poprzedni {
    int Kod = 0;
    double IDIL = 0, Gamma = 0;
    bool nosny = false;
    double ZNosnyWsp = 0;
    double qs = 0;
    double Qrmax = 0;
};

// Embedment in the bearing layer, from the top down.
void zaglebienie(Obliczenia& o, const DaneObliczen& d) {
    const double spag_tarcia = o.spag_tarcia_001;
    double a = 0, J = 0;
    Poprzedni p;
    bool pierwszy = true;
    for (WierszCalc& c : o.Calc) {
        const int Kod = wartosc(c.Kod);
        const double IDIL = wartosc(c.IDIL), H = wartosc(c.H);
        const bool nosny = wartosc(c.Nosny) == 1;
        // Exact comparison of the stored values. The first row never counts as a change.
        const bool zmiana = !pierwszy && (Kod != p.Kod || IDIL != p.IDIL);

        // 1-2: the running embedment
        const bool aktywny = nosny && c.Z > d.zh_wpisane + 0.001 && c.Z >= spag_tarcia;
        if (aktywny) {
            // Example with H = 0.5 in one bearing layer: 0.5, 1.0, 1.5. A new layer restarts at
            // its own H.
            a = pierwszy || zmiana ? H : a + H;
            c.ZNosny = r2(a);
        } else {
            a = 0;
            c.ZNosny = 0.0;
        }
        const double ZNosny = wartosc(c.ZNosny);
        // 3
        c.MinZagl = r2(min_zaglebienie(c));
        // 4-6
        const double rho = nosny ? ZNosny / wartosc(c.MinZagl) : 0;
        if (nosny) {
            double w;
            // A positive J carries fractions of layers above. Here rho is added unrounded and the
            // sum is rounded once at the next assignment.
            if (J > 0) {
                w = rho + J;
                c.Wspolnie = 1;
            } else {
                w = r2(rho);
                c.Wspolnie = 0;
            }
            c.ZNosnyWsp = r2(w);
        } else {
            c.ZNosnyWsp = 0.0;
            c.Wspolnie = 0;
        }
        c.Warunek = nosny && wartosc(c.ZNosnyWsp) >= 1 ? 1 : 0;

        // 7: passing from one bearing layer into another
        if (zmiana && p.nosny && nosny) {
            const bool poprz_niesp = p.Kod <= 4, niesp = Kod <= 4;
            auto osobno = [&] {
                J = 0;
                c.ZNosnyWsp = r2(rho);
                c.Warunek = wartosc(c.ZNosnyWsp) >= 1 ? 1 : 0;
                c.Wspolnie = 0;
            };
            auto wspolnie = [&] {
                // J accumulates the previous layer's fraction, so three thin layers at 0.4, 0.3
                // and 0.5 reach 1.2 together.
                J += p.ZNosnyWsp;
                c.ZNosnyWsp = r2(rho + J);
                c.Warunek = wartosc(c.ZNosnyWsp) >= 1 ? 1 : 0;
                c.Wspolnie = 1;
            };
            // Kod ≤ 4 over Kod > 4 is counted separately. Layers on the same side of 4 are counted
            // jointly. Kod > 4 over Kod ≤ 4 is separate when this row's q·Sp is not below the row
            // above, else joint.
            if (poprz_niesp && !niesp) {
                osobno();
            } else if (poprz_niesp == niesp) {
                wspolnie();
                // Less than 1 m into a stronger layer: the weaker layer's q above holds.
                if (c.Warunek == 1 && ZNosny < 1 && qs(c) > p.qs && wartosc(c.P) != 2) {
                    przyjmij_opor(o, d, c, p.Qrmax);
                    c.Warunek = 2;
                }
            } else if (qs(c) >= p.qs) {
                osobno();
            } else {
                wspolnie();
            }
        }
        // 8
        if (!pierwszy && (Kod != p.Kod || IDIL != p.IDIL || wartosc(c.Gamma) != p.Gamma) &&
            !nosny) {
            J = 0;
            c.ZNosnyWsp = 0.0;
            c.Warunek = -1;
            c.Wspolnie = 0;
        }
        // 9
        if (nosny && rho >= 1) {
            J = 0;
            c.ZNosnyWsp = r2(rho);
            c.Warunek = 1;
            c.Wspolnie = 0;
        }
        // 10
        if (!pierwszy && c.Warunek == 0 && ZNosny < 1 && qs(c) > p.qs && wartosc(c.P) != 2) {
            przyjmij_opor(o, d, c, p.Qrmax);
            c.Warunek = c.Z <= r2(d.zh_wpisane + 1) ? 0 : -2;
        }
        // 11
        if (!nosny || c.Z < spag_tarcia) c.Warunek = -1;
        // 12
        if (Kod == 9 || Kod == 10) c.Warunek = -3;

        p = {Kod, IDIL, wartosc(c.Gamma), nosny, wartosc(c.ZNosnyWsp), qs(c), wartosc(c.Qrmax)};
        pierwszy = false;
    }
}

// The ground below the base, from the bottom up, by groups of rows of the same soil.
void grunt_pod_podstawa(Obliczenia& o, const DaneObliczen& d) {
    auto& C = o.Calc;
    const double De = o.srednica_sprowadzona;
    // Example: De 0.4 gives 1.0 and 2.0.
    const double d25 = r2(2.5 * De), d5 = r2(5 * De);
    const double zh = d.zh;
    // The bottom group measures PNosny to spag_podloza. Groups above measure to their own bottom
    // row, set below.
    double zg = o.spag_podloza;
    bool dolna_grupa = true; // the group reaching the last row has nothing below it
    std::size_t dno_grupy = C.size();
    int Kg = 0, Kb = 0;
    double Qg = 0, Q2g = 0, Sg = 0, Ib = 0, Sb = 0;
    // Counts i down from size()-1 to 0. Rows at or above zh (0.001 tolerance) keep Warunek2 unset.
    for (std::size_t i = C.size(); i-- > 0;) {
        WierszCalc& c = C[i];
        if (c.Z <= zh + 0.001) continue;
        c.Warunek2 = 1;
        if (i + 1 < C.size()) {
            const WierszCalc& pod = C[i + 1];
            // Boundary test against the row below, with IDIL compared in hundredths. At a boundary
            // this row becomes the group's bottom, and its q values plus the Kod, IDIL and Sp of
            // the row below are kept for the rows above up to the next boundary.
            if (wartosc(c.Kod) != wartosc(pod.Kod) ||
                w_setnych(wartosc(c.IDIL)) != w_setnych(wartosc(pod.IDIL)) ||
                wartosc(c.Nosny) != wartosc(pod.Nosny)) {
                dolna_grupa = false;
                dno_grupy = i;
                zg = c.Z;
                Kg = wartosc(c.Kod);
                Qg = wartosc(c.Qrmax);
                Q2g = wartosc(c.Qrmax2);
                Sg = wartosc(c.Sp);
                Kb = wartosc(pod.Kod);
                Ib = wartosc(pod.IDIL);
                Sb = wartosc(pod.Sp);
            }
        }
        // The group's bottom row gets PNosny 0.
        c.PNosny = r2(zg - c.Z);
        // Every row of the bottom group keeps Warunek2 = 1.
        if (dolna_grupa) continue;
        const double PNosny = wartosc(c.PNosny);
        const bool dno = i == dno_grupy;
        // Compares this group's bottom-row second values (Qrmax2, from the soil below) times the
        // lower soil's Sp against its own Qrmax·Sp.
        const bool slabsza = Q2g * Sb < Qg * Sg;
        int& w2 = *c.Warunek2;
        // The group's bottom row gets code 3 but keeps its resistance. Rows above it within 2.5De
        // take Q2g.
        if (PNosny < d25 && slabsza) {
            if (!dno) przyjmij_opor(o, d, c, Q2g);
            w2 = 3;
        }
        // Each later test overrides the earlier ones and keeps track of whether a weaker q was
        // adopted. For example, 3 becomes 4, and 3 or 4 becomes -5.
        if (Kg > 4 && Kb <= 4) w2 = w2 == 3 ? 4 : 2;
        if (Kb > 4 && Kg <= 4 && PNosny < d25) w2 = w2 == 3 || w2 == 4 ? -5 : -2;
        if (Kb > 4 && Ib > 0.5 && PNosny < d5) {
            w2 = -1;
            if (slabsza) {
                if (!dno) przyjmij_opor(o, d, c, Q2g);
                w2 = -4;
            }
        }
        // Last test, so organic soil below (Kb 9 or 10) within 5De always decides the code.
        if ((Kb == 9 || Kb == 10) && PNosny < d5) {
            w2 = 0;
            if (slabsza) {
                if (!dno) przyjmij_opor(o, d, c, Q2g);
                w2 = -3;
            }
        }
    }
}

// Where the weaker layer below already set the base resistance, the embedment codes that
// adopted the layer above give way.
void uzgodnij_warunki(Obliczenia& o) {
    // 3, 4, -3, -4 and -5 are the codes under which the weaker resistance below was adopted. Then
    // -2 becomes 0 and 2 becomes 1.
    for (WierszCalc& c : o.Calc) {
        switch (wartosc(c.Warunek2)) {
        case 3:
        case 4:
        case -3:
        case -4:
        case -5:
            if (c.Warunek == -2)
                c.Warunek = 0;
            else if (c.Warunek == 2)
                c.Warunek = 1;
            break;
        default:
            break;
        }
    }
}

} // namespace

void warunki_normowe(Obliczenia& o, const DaneObliczen& d) {
    zaglebienie(o, d);
    grunt_pod_podstawa(o, d);
    uzgodnij_warunki(o);
}

std::string_view komunikat_warunku(int Warunek) {
    // Any code not listed, 2 included for Warunek2 above, returns an empty view.
    switch (Warunek) {
    case 1:
        return "Poprawne zagłębienie pala w warstwie nośnej.";
    case 2:
        return "Poprawne zagłębienie pala w warstwie nośnej. Uwaga - pal zagłębiony jest mniej "
               "niż 1,0m w warstwie o większym oporze pod podstawą pala q. Przyjęto opór pod "
               "podstawą pala q dla warstwy słabszej zalegającej powyżej.";
    case 0:
        return "Niewłaściwe zagłębienie pala - niewystarczające zagłębienie pala w warstwie "
               "nośnej.";
    case -1:
        return "Niewłaściwe zagłębienie pala - podstawa pala znajduje się w warstwie "
               "nienośnej.";
    case -2:
        return "Niewłaściwe zagłębienie pala - niewystarczające zagłębienie pala w warstwie "
               "nośnej. Uwaga - pal zagłębiony jest mniej niż 1,0m w warstwie o większym "
               "oporze pod podstawą pala q. Przyjęto opór pod podstawą pala q dla warstwy "
               "słabszej zalegającej powyżej.";
    case -3:
        return "Niewłaściwe zagłębienie pala - podstawa pala znajduje się w warstwie "
               "organicznej.";
    default:
        return {};
    }
}

std::string_view komunikat_warunku2(int Warunek2) {
    switch (Warunek2) {
    case 1:
        return "Poprawne warunki geotechniczne pod podstawą pala.";
    case 3:
        return "Poprawne warunki geotechniczne pod podstawą pala. Uwaga - w odległości "
               "mniejszej niż 2,5D od podstawy pala zalega grunt o mniejszym oporze pod "
               "podstawą pala q. Przyjęto opór pod podstawą pala q dla warstwy słabszej "
               "zalegającej poniżej.";
    case 2:
        return "Niezalecane warunki geotechniczne pod podstawą pala - podstawa pala znajduje "
               "się w gruncie spoistym, a poniżej zalega grunt niespoisty.";
    case 4:
        return "Niezalecane warunki geotechniczne pod podstawą pala - podstawa pala znajduje "
               "się w gruncie spoistym, a poniżej zalega grunt niespoisty. Uwaga - przyjęto "
               "opór pod podstawą pala q dla warstwy słabszej zalegającej poniżej.";
    case -2:
        return "Niewłaściwe warunki geotechniczne pod podstawą pala - podstawa pala znajduje "
               "się w gruncie niespoistym, a w odległości mniejszej niż 2,5D od podstawy "
               "zalega grunt spoisty.";
    case -5:
        return "Niewłaściwe warunki geotechniczne pod podstawą pala - podstawa pala znajduje "
               "się w gruncie niespoistym, a w odległości mniejszej niż 2,5D od podstawy "
               "zalega grunt spoisty. Uwaga - przyjęto opór pod podstawą pala q dla warstwy "
               "słabszej zalegającej poniżej.";
    case -1:
        return "Niewłaściwe warunki geotechniczne pod podstawą pala - w odległości mniejszej "
               "niż 5D od podstawy pala zalega grunt miękkoplastyczny.";
    case -4:
        return "Niewłaściwe warunki geotechniczne pod podstawą pala - w odległości mniejszej "
               "niż 5D od podstawy pala zalega grunt miękkoplastyczny. Uwaga - przyjęto opór "
               "pod podstawą pala q dla warstwy słabszej zalegającej poniżej.";
    case 0:
        return "Niewłaściwe warunki geotechniczne pod podstawą pala - w odległości mniejszej "
               "niż 5D od podstawy pala zalega grunt organiczny.";
    case -3:
        return "Niewłaściwe warunki geotechniczne pod podstawą pala - w odległości mniejszej "
               "niż 5D od podstawy pala zalega grunt organiczny. Uwaga - przyjęto opór pod "
               "podstawą pala q dla warstwy słabszej zalegającej poniżej.";
    default:
        return {};
    }
}

} // namespace vireno
