#pragma once
// The rows of the four working tables. Field names are the column names that the reports,
// the project file and the windows address; a column a stage leaves unassigned is empty and
// reads as 0 through wartosc(). Z is always assigned.
//
// kolumny(f) calls f(name, field) for every column in the listed order, so that output code
// (JSON, text) can be written once for all tables. Integer columns are std::optional<int>,
// real columns Real (8 bytes, not std::optional<double>: code that tells column kinds apart
// by type must name Real), text columns std::string_view (empty = unassigned; they point at
// the fixed message texts).
//
// The default constructors are user-provided: a new row gets its columns' empty values
// only, not a zero fill of the whole row before them (what value-initialising a row with
// an implicit constructor does on every append).

#include "engine/rzeczywista.hpp"

#include <optional>
#include <string_view>

namespace vireno {

using Real = Rzeczywista;
using Calkowita = std::optional<int>;

// Basic: one row per layer part.
// Z H Kod Nr IDIL Gamma Gm Nosny Tn Tneguser Tuser Quser SpUser SsUser SwUser StropNie SpagNie
// Hz RzHz
struct WierszBasic {
    WierszBasic() {}

    double Z = 0;
    Real H;
    Calkowita Kod, Nr;
    Real IDIL, Gamma, Gm;
    Calkowita Nosny, Tn;
    Real Tneguser, Tuser, Quser, SpUser, SsUser, SwUser, StropNie, SpagNie, Hz, RzHz;

    template <class F> void kolumny(F&& f) const {
        f("Z", Z), f("H", H), f("Kod", Kod), f("Nr", Nr), f("IDIL", IDIL), f("Gamma", Gamma);
        f("Gm", Gm), f("Nosny", Nosny), f("Tn", Tn), f("Tneguser", Tneguser), f("Tuser", Tuser);
        f("Quser", Quser), f("SpUser", SpUser), f("SsUser", SsUser), f("SwUser", SwUser);
        f("StropNie", StropNie), f("SpagNie", SpagNie), f("Hz", Hz), f("RzHz", RzHz);
    }
};

// Calc: one row per calculation point (slice bottom and pile base), in the order of the
// detailed results:
// Z H Gamma Sigma Kod Nr IDIL Nosny ZNosny MinZagl ZNosnyWsp PNosny Warunek Wspolnie Warunek2
// NiespoZag SpoZwa ZagRur H_Dw Hz RzHz Gm Qmax Qrmax Qr Sp Np P Qrmax2 Qr2 Sp2 Np2 Tmax Trmax
// Tr Ss Ns Nssum StropNie SpagNie H_Nie Trwmax Trw Sw Nw Nwsum Tnegmax Trnegmax Trneg Tn Tnsum
// Mn Ri SumR R_r M1 Riw SumRw R_rw M1w M2 A1 A2 QrFz NpFz Qr2Fz Np2Fz NsFz NssumFz NwFz NwsumFz
// TnFz TnsumFz
struct WierszCalc {
    WierszCalc() {}

    double Z = 0;
    Real H, Gamma, Sigma;
    Calkowita Kod, Nr;
    Real IDIL;
    Calkowita Nosny;
    Real ZNosny, MinZagl, ZNosnyWsp, PNosny;
    Calkowita Warunek, Wspolnie, Warunek2;
    Real NiespoZag, SpoZwa, ZagRur, H_Dw, Hz, RzHz, Gm, Qmax, Qrmax, Qr, Sp, Np;
    Calkowita P;
    Real Qrmax2, Qr2, Sp2, Np2, Tmax, Trmax, Tr, Ss, Ns, Nssum, StropNie, SpagNie, H_Nie;
    Real Trwmax, Trw, Sw, Nw, Nwsum, Tnegmax, Trnegmax, Trneg, Tn, Tnsum;
    Real Mn, Ri, SumR, R_r, M1, Riw, SumRw, R_rw, M1w, M2, A1, A2;
    Real QrFz, NpFz, Qr2Fz, Np2Fz, NsFz, NssumFz, NwFz, NwsumFz, TnFz, TnsumFz;

    template <class F> void kolumny(F&& f) const {
        f("Z", Z), f("H", H), f("Gamma", Gamma), f("Sigma", Sigma), f("Kod", Kod), f("Nr", Nr);
        f("IDIL", IDIL), f("Nosny", Nosny), f("ZNosny", ZNosny), f("MinZagl", MinZagl);
        f("ZNosnyWsp", ZNosnyWsp), f("PNosny", PNosny), f("Warunek", Warunek);
        f("Wspolnie", Wspolnie), f("Warunek2", Warunek2), f("NiespoZag", NiespoZag);
        f("SpoZwa", SpoZwa), f("ZagRur", ZagRur), f("H_Dw", H_Dw), f("Hz", Hz), f("RzHz", RzHz);
        f("Gm", Gm), f("Qmax", Qmax), f("Qrmax", Qrmax), f("Qr", Qr), f("Sp", Sp), f("Np", Np);
        f("P", P), f("Qrmax2", Qrmax2), f("Qr2", Qr2), f("Sp2", Sp2), f("Np2", Np2);
        f("Tmax", Tmax), f("Trmax", Trmax), f("Tr", Tr), f("Ss", Ss), f("Ns", Ns);
        f("Nssum", Nssum), f("StropNie", StropNie), f("SpagNie", SpagNie), f("H_Nie", H_Nie);
        f("Trwmax", Trwmax), f("Trw", Trw), f("Sw", Sw), f("Nw", Nw), f("Nwsum", Nwsum);
        f("Tnegmax", Tnegmax), f("Trnegmax", Trnegmax), f("Trneg", Trneg), f("Tn", Tn);
        f("Tnsum", Tnsum), f("Mn", Mn), f("Ri", Ri), f("SumR", SumR), f("R_r", R_r);
        f("M1", M1), f("Riw", Riw), f("SumRw", SumRw), f("R_rw", R_rw), f("M1w", M1w);
        f("M2", M2), f("A1", A1), f("A2", A2), f("QrFz", QrFz), f("NpFz", NpFz);
        f("Qr2Fz", Qr2Fz), f("Np2Fz", Np2Fz), f("NsFz", NsFz), f("NssumFz", NssumFz);
        f("NwFz", NwFz), f("NwsumFz", NwsumFz), f("TnFz", TnFz), f("TnsumFz", TnsumFz);
    }
};

// Output: one row per candidate pile length (the results grid heads L as "Lg").
// Z L Lc Np Ns Tn Nt Nw Ntgr Nwgr NNtgr NNwgr NpFz NtFz NwFz Warunek Warunek2 Warunek3
// Warunek4 Warunek5 Uwaga Uwaga2 Uwaga3 Uwaga4 Uwaga5
struct WierszOutput {
    WierszOutput() {}

    double Z = 0;
    Real L, Lc, Np, Ns, Tn, Nt, Nw, Ntgr, Nwgr, NNtgr, NNwgr, NpFz, NtFz, NwFz;
    Calkowita Warunek, Warunek2, Warunek3, Warunek4, Warunek5;
    std::string_view Uwaga, Uwaga2, Uwaga3, Uwaga4, Uwaga5;

    template <class F> void kolumny(F&& f) const {
        f("Z", Z), f("L", L), f("Lc", Lc), f("Np", Np), f("Ns", Ns), f("Tn", Tn), f("Nt", Nt);
        f("Nw", Nw), f("Ntgr", Ntgr), f("Nwgr", Nwgr), f("NNtgr", NNtgr), f("NNwgr", NNwgr);
        f("NpFz", NpFz), f("NtFz", NtFz), f("NwFz", NwFz), f("Warunek", Warunek);
        f("Warunek2", Warunek2), f("Warunek3", Warunek3), f("Warunek4", Warunek4);
        f("Warunek5", Warunek5), f("Uwaga", Uwaga), f("Uwaga2", Uwaga2), f("Uwaga3", Uwaga3);
        f("Uwaga4", Uwaga4), f("Uwaga5", Uwaga5);
    }
};

// Graph: the points of the capacity charts.
// Z Np Ns Tn Nt Np2 Nt2 Nw P A1 A2 Ns2
struct WierszGraph {
    WierszGraph() {}

    double Z = 0;
    Real Np, Ns, Tn, Nt, Np2, Nt2, Nw;
    Calkowita P;
    Real A1, A2, Ns2;

    template <class F> void kolumny(F&& f) const {
        f("Z", Z), f("Np", Np), f("Ns", Ns), f("Tn", Tn), f("Nt", Nt), f("Np2", Np2);
        f("Nt2", Nt2), f("Nw", Nw), f("P", P), f("A1", A1), f("A2", A2), f("Ns2", Ns2);
    }
};

} // namespace vireno
