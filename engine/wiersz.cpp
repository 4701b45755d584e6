// Unit resistances and capacities of every calculation point, and the second base values at
// layer boundaries.

#include "engine/etapy.hpp"
#include "engine/zalozenia.hpp"
#include "model/pal.hpp"

#include <cmath>

namespace vireno {

namespace {

// Fills each calculation row from its Basic row: unit base and shaft resistances interpolated from
// the interpolation level, the capacities derived from them, and running sums kept in Obliczenia
// across calls. The sums make the order of the oblicz_wiersz calls part of the result.
// poziom_interpolacji_przebiegu must first set the run's level. druga_podstawa then gives rows on
// layer boundaries a second set of base values taken from the row below and marks them P = 2.
// scal_warstwy makes those second values primary where both rows hold the same soil.
double r2(double x) {
    return zaokraglij_001(x);
}

// Linear growth from the level, limited to 0 ... the full value.
double w_granicach(double wartosc_liniowa, double pelna) {
    // Example with pelna 1000: -50 gives 0, 1200 gives 1000, 400 stays 400.
    if (wartosc_liniowa < 0) return 0;
    if (wartosc_liniowa > pelna) return pelna;
    return wartosc_liniowa;
}

bool wiercony(const DaneObliczen& d) {
    // True for rodzaj_pala 5, 6 and 11 to 15, and for any other type with technologia_pala 4 or
    // above.
    switch (d.rodzaj_pala) {
    case 5:
    case 6:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        return true;
    default:
        return d.technologia_pala >= 4;
    }
}

void poziom_interpolacji_wiersza(const Obliczenia& o, const DaneObliczen& d, WierszCalc& c,
                                 const WierszBasic& b) {
    // Choice 2 takes each row's own level from its Basic row. Every other choice uses the run's
    // one level.
    if (d.wybor_poziomu_interpolacji == 2) {
        c.Hz = b.Hz;
        c.RzHz = b.RzHz;
    } else {
        c.Hz = o.Hz_przebiegu;
        c.RzHz = o.RzHz_przebiegu;
    }
}

} // namespace

void poziom_interpolacji_przebiegu(Obliczenia& o, const DaneObliczen& d) {
    // Choice 1 uses the replacement height and level. Choice 3 uses the typed depth with Hz 0. Any
    // choice outside 1..3 throws.
    switch (d.wybor_poziomu_interpolacji) {
    case 1:
        o.Hz_przebiegu = r2(o.wysokosc_zastepcza);
        o.RzHz_przebiegu = r2(o.poziom_interpolacji);
        break;
    case 2:
        o.Hz_przebiegu = o.RzHz_przebiegu = 0;
        break;
    case 3:
        o.Hz_przebiegu = 0.0;
        o.RzHz_przebiegu = r2(d.poziom_interpolacji_z);
        break;
    default:
        throw NaruszenieZalozen("PILE_INTERPOLATION_LEVEL poza 1..3");
    }
}

namespace {

// The replacement foundation of a group: the block enclosing the piles.
void fundament_zastepczy(Obliczenia& o, const DaneObliczen& d, WierszCalc& c, bool w_grubej,
                         bool w_tarciu) {
    const double Pz = o.pole_fundamentu_zastepczego, Lz = o.obwod_fundamentu_zastepczego;
    const double H = wartosc(c.H), Z = c.Z;
    const bool pod_glowica = Z > d.zh_wpisane + 0.001;
    c.QrFz = r2(interpoluj_q_fz(o, wartosc(c.RzHz), Z, wartosc(c.Qrmax)));
    c.NpFz = r2(wartosc(c.QrFz) * wartosc(c.Sp) * Pz);

    c.NsFz = r2(H * wartosc(c.Tr) * wartosc(c.Ss) * Lz);
    c.NssumFz = 0.0;
    // Same restart rule as the pile's own shaft sum, kept in separate running sums.
    if (!w_grubej && pod_glowica) {
        o.suma_ns_fz += wartosc(c.NsFz);
        c.NssumFz = r2(o.suma_ns_fz);
    }
    if (w_grubej) {
        c.NssumFz = 0.0;
        o.suma_ns_fz = 0;
    }

    c.NwFz = r2(H * wartosc(c.Trw) * wartosc(c.Sw) * Lz);
    if (pod_glowica) o.suma_nw_fz += wartosc(c.NwFz);
    c.NwsumFz = r2(o.suma_nw_fz);

    c.TnFz = r2(H * wartosc(c.Trneg) * wartosc(c.Ss) * Lz);
    if (w_tarciu && pod_glowica) o.suma_tn_fz += wartosc(c.TnFz);
    c.TnsumFz = r2(0.0 - o.suma_tn_fz);
}

} // namespace

// Compared in hundredths: Z is a rounded depth, the run's top, bottom and thickness are
// rounded to 0.01 for the comparison only.
bool w_grubej_serii_nienosnej(const WierszCalc& c) {
    // 50 hundredths means a run thicker than 0.50. Example: StropNie 2.0 and SpagNie 3.0 hold Z
    // 2.5 and Z 3.0, but not the top Z 2.0.
    const double Z = w_setnych(c.Z);
    return w_setnych(wartosc(c.StropNie)) < Z && Z <= w_setnych(wartosc(c.SpagNie)) &&
           w_setnych(wartosc(c.H_Nie)) > 50;
}

void oblicz_wiersz(Obliczenia& o, const DaneObliczen& d, WierszCalc& c, const WierszBasic& b) {
    // zm is the slice midpoint, used for the shaft and negative-friction interpolation. The base
    // uses Z itself.
    const double H = wartosc(c.H), Z = c.Z, zm = Z - H / 2;
    const bool pod_glowica = Z > d.zh_wpisane + 0.001;
    const bool pod_nasypem = Z > o.spag_nasypu + 0.001;
    const bool pod_tarciem = Z > o.spag_tarcia_negatywnego + 0.001;
    // True down to and including the bottom of the negative-friction zone.
    const bool w_tarciu = o.spag_tarcia_001 >= Z;

    c.Kod = b.Kod;
    c.Nr = b.Nr;
    c.IDIL = b.IDIL;
    c.Gamma = b.Gamma;
    c.Gm = b.Gm;
    const int Kod = wartosc(c.Kod);
    const double IDIL = wartosc(c.IDIL), Gm = wartosc(c.Gm);

    c.M2 = wsp_m2(d, Kod, IDIL, o.srednica, o.rozstaw_pali);

    // Overburden accumulates H·Gamma across rows, so it relies on the call order.
    o.suma_sigma += H * wartosc(c.Gamma);
    c.Sigma = r2(o.suma_sigma);

    c.Nosny = b.Nosny;
    c.StropNie = b.StropNie;
    c.SpagNie = b.SpagNie;
    // Must be set before w_grubej_serii_nienosnej reads it below.
    c.H_Nie = wartosc(c.SpagNie) - wartosc(c.StropNie);

    c.Qmax = b.Quser;
    c.Tmax = b.Tuser;
    c.Tnegmax = b.Tneguser;

    poziom_interpolacji_wiersza(o, d, c, b);
    const double RzHz = wartosc(c.RzHz);

    // Base resistance only below the negative-friction bottom, the fill and the head. Any row
    // above any of them gets 0.
    c.Qrmax = pod_tarciem && pod_nasypem && pod_glowica ? r2(wartosc(c.Qmax) * Gm) : 0.0;
    c.Qr = r2(interpoluj_q(o, d, Kod, RzHz, Z, IDIL, wartosc(c.Qrmax)));
    const double tr_max = pod_nasypem ? r2(wartosc(c.Tmax) * Gm) : 0.0;
    c.Trmax = pod_tarciem ? tr_max : 0.0;
    // Tension resistance also counts in the negative-friction layers.
    c.Trwmax = tr_max;
    // Example: tmax 50, level 0 and zm 2 give 50·2/5 = 20. The full value is reached 5 m below the
    // level.
    c.Tr = r2(interpoluj_t(RzHz, zm, wartosc(c.Trmax)));
    c.Trw = r2(interpoluj_t(RzHz, zm, wartosc(c.Trwmax)));

    c.Sp = b.SpUser;
    c.Ss = b.SsUser;
    c.Sw = b.SwUser;

    c.Np = r2(wsp_podstawy(d, Kod) * wartosc(c.Qr) * wartosc(c.Sp) * o.pole_podstawy);
    c.Ns = r2(H * wartosc(c.Tr) * wartosc(c.Ss) * o.obwod_trzonu);

    // The shaft above a thick non-bearing run is dropped; summing restarts below it.
    const bool w_grubej = w_grubej_serii_nienosnej(c);
    // Inside a thick run Nssum is 0 and the sum is cleared, so the first row below restarts from
    // its own Ns.
    c.Nssum = 0.0;
    if (!w_grubej && pod_glowica) {
        o.suma_ns += wartosc(c.Ns);
        c.Nssum = r2(o.suma_ns);
    }
    if (w_grubej) {
        c.Nssum = 0.0;
        o.suma_ns = 0;
    }

    c.Nw = r2(H * wartosc(c.Trw) * wartosc(c.Sw) * o.obwod_trzonu);
    // The tension sum is not cleared by thick runs.
    if (pod_glowica) o.suma_nw += wartosc(c.Nw);
    c.Nwsum = r2(o.suma_nw);

    // 1.1: the material factor of negative friction.
    c.Trnegmax = d.tarcie_negatywne && w_tarciu ? r2(1.1 * wartosc(b.Tneguser)) : 0.0;
    c.Trneg = r2(tarcie_negatywne_jedn(d, Kod, zm, wartosc(c.Trnegmax)));
    c.Tn = r2(H * wartosc(c.Trneg) * wartosc(c.Ss) * o.obwod_trzonu);
    if (w_tarciu && pod_glowica) o.suma_tn += wartosc(c.Tn);
    // Stored negative so that it adds to the capacities.
    c.Tnsum = r2(0.0 - o.suma_tn);

    wsp_mn(o, d, c);
    const bool w_strefie = wspoltworzy_strefe(o, d, c);
    promien_strefy(o, c, w_grubej, w_strefie);
    promien_strefy_w(o, c, w_grubej, w_strefie);

    // Group values come last, and only for a group. Otherwise the Fz columns stay empty.
    if (d.grupa) fundament_zastepczy(o, d, c, w_grubej, w_tarciu);
}

double interpoluj_q(const Obliczenia& o, const DaneObliczen& d, int Kod, double poziom, double z,
                    double IDIL, double qmax) {
    const double skala = o.skala_q;
    // Only Kod ≤ 4 with IDIL above 0.33 uses the scaled depth: 13·skala for drilled piles, else
    // 10·skala. All other soils use 10. Example: qmax 3000, z minus level 5 and h 10 give 1500.
    const bool zageszczony = Kod <= 4 && IDIL > 0.33;
    double hc = 10 * skala;
    if (wiercony(d) && zageszczony) hc = 13 * skala;
    const double h = zageszczony ? hc : 10;
    return w_granicach(qmax * (z - poziom) / h, qmax);
}

double interpoluj_t(double poziom, double z, double tmax) {
    return w_granicach(tmax * (z - poziom) / 5, tmax);
}

double interpoluj_q_fz(const Obliczenia& o, double poziom, double z, double qmax) {
    const double h = o.glebokosc_q_fz;
    return w_granicach(qmax * (z - poziom) / h, qmax);
}

double tarcie_negatywne_jedn(const DaneObliczen& d, int Kod, double z, double tnmax) {
    // Kod 9 or 10 takes the full value at once. Otherwise it grows from depth 0, not from the
    // interpolation level, and reaches tnmax at 5.
    if ((Kod == 9 || Kod == 10) && d.tarcie_negatywne) return tnmax;
    const double tn = tnmax * z / 5;
    return tn > tnmax ? tnmax : tn;
}

double wsp_podstawy(const DaneObliczen& d, int Kod) {
    // A widened base takes 1.0 before the pile type is looked at.
    if (d.poszerzona_podstawa) return 1.0;
    if (d.rodzaj_pala == pal_vibro && Kod <= 4) return 1.1;
    if (d.rodzaj_pala == pal_franki) return Kod <= 4 ? 1.75 : 1.5;
    return 1.0;
}

namespace {

// From the coefficient rule, not from the layer, so the user's Sp of a layer does not reach
// it; where the rule has no Sp for the soil below, that layer's Sp (which validation made
// the user type) stands in rather than a silent 0.
double sp_drugiej_podstawy(const DaneObliczen& d, const Warstwa& ponizej, int Kod, double IDIL) {
    const auto Sp = wspolczynniki_technologiczne(d.projekt, d.tablica, Kod, IDIL, d.separator).Sp;
    return Sp ? *Sp : wartosc(ponizej.Sp);
}

} // namespace

void druga_podstawa(Obliczenia& o, const DaneObliczen& d) {
    const TabelaInput& input = d.projekt.Input;
    auto& C = o.Calc;
    // Needs non-empty Input and Calc. Rows at or below the last layer's bottom stop the walk, so
    // the increment below never runs past the table and input[j] is then the layer beneath the
    // boundary.
    const double H_ostatniej = r2(wartosc(input.back().H));
    std::size_t j = 0;
    double granica = r2(wartosc(input[j].H));
    for (std::size_t i = 0; i < C.size() && j < input.size(); ++i) {
        const double Z = C[i].Z;
        if (Z >= H_ostatniej) break;
        // Exact comparison, valid because both sides are rounded to 0.01.
        if (Z != granica) continue;
        if (++j < input.size()) granica = r2(wartosc(input[j].H));
        // A boundary on the last grid depth has no row below; stepping stays on it, and the
        // last row's own values replace these below.
        const WierszCalc& nastepny = C[C.nastepny(i)];
        const int Kod = wartosc(nastepny.Kod);
        const double IDIL = wartosc(nastepny.IDIL);
        const double Qrmax = wartosc(nastepny.Qrmax);
        WierszCalc& c = C[i];
        c.P = 2;
        // The second base values take the soil of the row below but are interpolated at this row's
        // depth and level.
        c.Qrmax2 = r2(Qrmax);
        c.Qr2 = r2(interpoluj_q(o, d, Kod, wartosc(c.RzHz), c.Z, IDIL, wartosc(c.Qrmax2)));
        c.Sp2 = zaokraglij_01(sp_drugiej_podstawy(d, input[j], Kod, IDIL));
        c.Np2 = r2(wartosc(c.Qr2) * wartosc(c.Sp2) * wsp_podstawy(d, Kod) * o.pole_podstawy);
        if (d.grupa) {
            c.Qr2Fz = r2(interpoluj_q_fz(o, wartosc(c.RzHz), c.Z, wartosc(c.Qrmax2)));
            c.Np2Fz = r2(wartosc(c.Qr2Fz) * wartosc(c.Sp2) * o.pole_fundamentu_zastepczego);
        }
    }
    // The last row's second values copy its own, so every row from druga_podstawa on has both
    // sets.
    WierszCalc& ostatni = C.back();
    ostatni.Qrmax2 = ostatni.Qrmax;
    ostatni.Qr2 = ostatni.Qr;
    ostatni.Sp2 = ostatni.Sp;
    ostatni.Np2 = ostatni.Np;
    ostatni.Qr2Fz = ostatni.QrFz;
    ostatni.Np2Fz = ostatni.NpFz;
}

void scal_warstwy(Obliczenia& o) {
    auto& C = o.Calc;
    for (std::size_t i = 0; i + 1 < C.size(); ++i) {
        WierszCalc& c = C[i];
        const WierszCalc& n = C[i + 1];
        if (wartosc(c.P) != 2) continue;
        // A boundary row whose soil, IDIL, Gamma and bearing flag match the row below takes its
        // second values as primary and drops back to P = 1.
        if (wartosc(c.Kod) != wartosc(n.Kod) || wartosc(c.IDIL) != wartosc(n.IDIL) ||
            wartosc(c.Gamma) != wartosc(n.Gamma) || wartosc(c.Nosny) != wartosc(n.Nosny))
            continue;
        c.Qrmax = c.Qrmax2;
        c.Qr = c.Qr2;
        c.Sp = c.Sp2;
        c.Np = c.Np2;
        c.QrFz = c.Qr2Fz;
        c.NpFz = c.Np2Fz;
        c.P = 1;
    }
}

} // namespace vireno
