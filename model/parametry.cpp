/*
 * Interpolates the base resistances q, t and tn from breakpoint tables by soil group and ID/IL,
 * and looks up the unit weights γ and γ' by soil code and state class. wyprowadz_parametry passes
 * each layer to wyprowadz_warstwe. That function sends each value and override-flag pair through
 * wyprowadz, which leaves any value flagged 1 as the user set it and otherwise rewrites it rounded
 * to 0.01. The technology coefficients come from pal.cpp and are fetched at most once per layer.
 * Class limits are always compared on wartosc_dziesietna, while interpolation uses the raw state
 * value.
 */
#include "model/parametry.hpp"

#include "model/grunty.hpp"
#include "model/pal.hpp"

#include <array>
#include <optional>

namespace vireno {

namespace {

// Values at the breakpoints: ID 0.20, 0.33, 0.67, 1.00 (non-cohesive) or
// IL < 0, IL 0, 0.50, 0.75 (cohesive).
using Wezly = std::array<double, 4>;

// Groups 1..4.
constexpr std::array<Wezly, 4> q_niespoiste{{
    {1950, 3000, 5100, 7750},
    {1450, 2150, 3600, 5850},
    {1050, 1650, 2700, 4100},
    {700, 1150, 2100, 3350},
}};
constexpr std::array<Wezly, 4> t_niespoiste{{
    {59, 74, 110, 165},
    {34, 47, 74, 132},
    {22, 31, 62, 100},
    {16, 25, 45, 75},
}};
// Groups 5..8.
constexpr std::array<Wezly, 4> q_spoiste{{
    {4150, 2750, 1650, 850},
    {2750, 1950, 850, 450},
    {2800, 1950, 800, 400},
    {1850, 1250, 500, 250},
}};
constexpr std::array<Wezly, 4> t_spoiste{{
    {134, 95, 67, 44},
    {95, 50, 31, 14},
    {95, 50, 25, 11},
    {65, 30, 16, 7},
}};

// This group is neither cohesive nor non-cohesive; only opor_t gives it a value of its own.
constexpr int grupa_namul = 9;

// Value at the left end plus the share of the difference; the segment lengths are the
// table's own decimals, not differences of the limits.
double odcinek(double v, double lewy_koniec, double dlugosc, double lewa, double prawa) {
    // Group 1 with ID 0.5: 3000 + 0.17 · 2100 / 0.34 = 4050.
    return lewa + (v - lewy_koniec) * (prawa - lewa) / dlugosc;
}

double wedlug_ID(const Wezly& w, double id) {
    // The segment is chosen on the rounded value; ID below 0.20 or above 1.00 gives 0.
    const double d = wartosc_dziesietna(id);
    if (d < 0.20) return 0;
    if (d < 0.33) return odcinek(id, 0.20, 0.13, w[0], w[1]);
    if (d < 0.67) return odcinek(id, 0.33, 0.34, w[1], w[2]);
    if (d <= 1.00) return odcinek(id, 0.67, 0.33, w[2], w[3]);
    return 0;
}

double wedlug_IL(const Wezly& w, double il) {
    const double d = wartosc_dziesietna(il);
    // IL below 0 takes the first node unchanged. Group 5 q at IL 0.25 gives 2750 + 0.25 · (1650 −
    // 2750) / 0.5 = 2200, and IL above 0.75 gives 0.
    if (d < 0) return w[0];
    if (d < 0.50) return odcinek(il, 0, 0.50, w[1], w[2]);
    if (d <= 0.75) return odcinek(il, 0.50, 0.25, w[2], w[3]);
    return 0;
}

// The tables hold groups 1..4 and 5..8, so both helpers are called only after niespoisty or
// spoisty has accepted the group.
std::size_t indeks_niespoistej(int grupa) {
    return static_cast<std::size_t>(grupa - 1);
}
std::size_t indeks_spoistej(int grupa) {
    return static_cast<std::size_t>(grupa - 5);
}

struct Ciezary {
    double gamma = 0, gamma_p = 0;
};

struct CiezaryNiespoiste {
    int kod1, kod2;
    // The two codes of a row share its weights, and γ' is listed separately instead of derived.
    std::array<double, 3> gamma, gamma_p; // ID ≤ 0.33, 0.33 < ID ≤ 0.67, 0.67 < ID ≤ 1.00
};
constexpr std::array<CiezaryNiespoiste, 3> ciezary_niespoiste{{
    {2, 4, {18.5, 19.0, 20.0}, {10.0, 10.5, 11.0}},
    {6, 7, {18.0, 18.5, 19.0}, {9.5, 10.0, 10.5}},
    {8, 9, {17.0, 17.5, 18.5}, {8.5, 9.0, 10.0}},
}};

struct CiezarySpoiste {
    int kod;
    // Only γ is stored; ciezary derives γ' as γ − 10.
    std::array<double, 4> gamma; // IL < 0, 0 ≤ IL < 0.25, 0.25 ≤ IL < 0.50, 0.50 ≤ IL ≤ 1.00
};
constexpr std::array<CiezarySpoiste, 14> ciezary_spoiste{{
    {3, {22.5, 22.0, 21.0, 20.5}},
    {5, {22.5, 22.0, 21.0, 20.5}},
    {10, {22.0, 21.5, 21.0, 20.5}},
    {11, {21.5, 21.0, 20.5, 20.0}},
    {12, {21.0, 20.5, 20.0, 19.5}},
    {13, {22.5, 22.0, 21.0, 20.0}},
    {14, {21.5, 21.0, 20.0, 19.0}},
    {15, {22.5, 21.5, 20.5, 19.5}},
    {16, {21.5, 20.0, 19.0, 18.0}},
    {17, {22.0, 21.0, 19.5, 18.0}},
    {18, {21.5, 20.0, 18.5, 17.5}},
    {19, {20.5, 19.0, 18.0, 17.0}},
    {24, {22.0, 21.5, 20.5, 19.5}},
    {25, {22.0, 21.0, 20.0, 19.0}},
}};

struct CiezaryOrganiczne {
    int kod;
    Ciezary c;
};
constexpr std::array<CiezaryOrganiczne, 4> ciezary_organiczne{{
    {20, {17.0, 7.0}},
    {21, {17.0, 7.0}},
    {22, {12.0, 2.0}},
    {23, {14.0, 4.0}},
}};

std::optional<std::size_t> klasa_ID(double id) {
    const double d = wartosc_dziesietna(id);
    if (d < 0) return std::nullopt;
    // Upper limits are inclusive: 0.33 falls in class 0; a negative ID or one above 1.00 has no
    // class.
    if (d <= 0.33) return 0;
    if (d <= 0.67) return 1;
    if (d <= 1.00) return 2;
    return std::nullopt;
}

std::optional<std::size_t> klasa_IL(double il) {
    const double d = wartosc_dziesietna(il);
    // The weight classes reach IL 1.00, beyond the 0.75 where q and t stop.
    if (d < 0) return 0;
    if (d < 0.25) return 1;
    if (d < 0.50) return 2;
    if (d <= 1.00) return 3;
    return std::nullopt;
}

// Outside the classes both weights are 0 (γ' = γ − 10 holds only within them).
Ciezary ciezary(int kod, double idil) {
    // The first table holding the code answers; a code in no table gives both weights 0.
    for (const auto& n : ciezary_niespoiste)
        if (kod == n.kod1 || kod == n.kod2) {
            const auto k = klasa_ID(idil);
            return k ? Ciezary{n.gamma[*k], n.gamma_p[*k]} : Ciezary{};
        }
    for (const auto& s : ciezary_spoiste)
        if (kod == s.kod) {
            const auto k = klasa_IL(idil);
            // Code 11 at IL 0.3 falls in class 2 and gives γ 20.5 and γ' 10.5.
            return k ? Ciezary{s.gamma[*k], s.gamma[*k] - 10} : Ciezary{};
        }
    for (const auto& o : ciezary_organiczne)
        if (kod == o.kod) return o.c;
    return {};
}

// Step 4 of the derivation for one value/flag pair: an empty state value cannot be derived,
// nor can a value its table does not give (`wartosc` may return an empty optional).
template <typename Wartosc>
void wyprowadz(std::optional<double>& pole, std::optional<int>& zmiana,
               const std::optional<double>& idil, Wartosc wartosc) {
    // A value flagged 1 is left exactly as the user set it; any other flag, empty included, ends
    // up 0.
    if (zmiana == 1) return;
    std::optional<double> v;
    if (idil) v = wartosc(*idil);
    // A missing state value, or an empty result from `wartosc`, empties the field instead of
    // keeping the old number.
    pole = v ? std::optional<double>(zaokraglij_001(*v)) : std::nullopt;
    zmiana = 0;
}

void wyprowadz_warstwe(const Projekt& p, const TablicaWspolczynnikow& tablica, Warstwa& w,
                       Separator sep) {
    const int grupa = grupa_gruntu(w.Nazwa);
    const int kod = kod_gruntu(w.Nazwa);

    // Friction membership is decided before Tn. A layer outside the friction layers gets Tn 0 and
    // its flag cleared, even where the user had overridden Tn.
    w.WystepujeTn = w_warstwach_tarcia(p, w.Nr, sep) ? 1 : 0;
    if (w.WystepujeTn == 1)
        wyprowadz(w.Tn, w.ZmianaTn, w.IDIL, [&](double v) { return opor_tn(grupa, v); });
    else {
        w.Tn = 0;
        w.ZmianaTn = 0;
    }

    wyprowadz(w.Q, w.ZmianaQ, w.IDIL, [&](double v) { return opor_q(grupa, v); });
    wyprowadz(w.T, w.ZmianaT, w.IDIL, [&](double v) { return opor_t(grupa, v); });
    wyprowadz(w.Gamma, w.ZmianaGamma, w.IDIL, [&](double v) { return ciezar_gamma(kod, v); });
    wyprowadz(w.Gamma_p, w.ZmianaGamma_p, w.IDIL, [&](double v) { return ciezar_gamma_p(kod, v); });

    // The user pile's coefficients are converted only when one of them is needed.
    std::optional<WspolczynnikiTechnologiczne> wsp;
    // Cached so the three coefficients convert the user texts once per layer; all three pass the
    // same IDIL, so the cached set fits each of them. The conversion runs only for an unflagged
    // coefficient with a state value.
    auto technologiczne = [&](double v) -> const WspolczynnikiTechnologiczne& {
        if (!wsp) wsp = wspolczynniki_technologiczne(p, tablica, grupa, v, sep);
        return *wsp;
    };
    wyprowadz(w.Sp, w.ZmianaSp, w.IDIL, [&](double v) { return technologiczne(v).Sp; });
    wyprowadz(w.Ss, w.ZmianaSs, w.IDIL, [&](double v) { return technologiczne(v).Ss; });
    wyprowadz(w.Sw, w.ZmianaSw, w.IDIL, [&](double v) { return technologiczne(v).Sw; });
}

} // namespace

// Groups 0, 9 and any outside 1..8 give q = 0.
double opor_q(int grupa, double idil) {
    if (niespoisty(grupa)) return wedlug_ID(q_niespoiste[indeks_niespoistej(grupa)], idil);
    if (spoisty(grupa)) return wedlug_IL(q_spoiste[indeks_spoistej(grupa)], idil);
    return 0;
}

double opor_t(int grupa, double idil) {
    if (niespoisty(grupa)) return wedlug_ID(t_niespoiste[indeks_niespoistej(grupa)], idil);
    if (spoisty(grupa)) return wedlug_IL(t_spoiste[indeks_spoistej(grupa)], idil);
    if (grupa == grupa_namul) {
        const double d = wartosc_dziesietna(idil);
        if (d < 0) return 48;
        // Group 9 at IL 0.25 gives 18 − 9 = 9; below 0 it gives a fixed 48 and from 0.50 up it
        // gives 0.
        if (d < 0.50) return 18 - 36 * idil;
        return 0;
    }
    return 0;
}

double opor_tn(int grupa, double idil) {
    const double d = wartosc_dziesietna(idil);
    if (niespoisty(grupa)) {
        if (d < 0.20) return 0;
        // Above ID 1.00 tn is 10 where t would give 0.
        if (d > 1.00) return 10;
        return opor_t(grupa, idil);
    }
    if (spoisty(grupa)) return d > 0.75 ? 0 : opor_t(grupa, idil);
    // Every group other than 1..8 gets 10.
    return 10;
}

double ciezar_gamma(int kod, double idil) {
    return ciezary(kod, idil).gamma;
}
double ciezar_gamma_p(int kod, double idil) {
    return ciezary(kod, idil).gamma_p;
}

bool w_warstwach_tarcia(const Projekt& p, int nr, Separator sep) {
    // The typed text is a count of layers from the top: "2" puts layers 1 and 2 in friction; an
    // empty text or a flag other than 1 means no layer.
    if (p.NEGATIVE_FRICTION != 1 || p.NEGATIVE_FRICTION_NO.empty()) return false;
    return na_liczbe(p.NEGATIVE_FRICTION_NO, sep) >= nr;
}

void wyprowadz_parametry(Projekt& p, const TablicaWspolczynnikow& tablica, Separator sep) {
    // Layers are written in place one by one, so a BladKonwersji thrown midway leaves the earlier
    // layers already derived.
    for (Warstwa& w : p.Input)
        wyprowadz_warstwe(p, tablica, w, sep);
}

namespace {

// The eight override flags of a layer (const or not).
template <typename W> auto flagi_zmian(W& w) {
    // Pointers let one list serve both clearing and testing; a const layer yields pointers to
    // const.
    return std::array{&w.ZmianaGamma, &w.ZmianaGamma_p, &w.ZmianaQ,  &w.ZmianaT,
                      &w.ZmianaTn,    &w.ZmianaSp,      &w.ZmianaSs, &w.ZmianaSw};
}

} // namespace

void wyczysc_zmiany(TabelaInput& input) {
    for (Warstwa& w : input)
        for (auto* f : flagi_zmian(w))
            *f = 0;
}

bool sa_zmiany(const TabelaInput& input) {
    for (const Warstwa& w : input)
        for (const auto* f : flagi_zmian(w))
            if (*f == 1) return true;
    return false;
}

} // namespace vireno
