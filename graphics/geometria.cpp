/*
 * Turns engine values into picture coordinates for the soil profile and the two force charts,
 * passing each real-to-pixel step through piksel so that depths, band limits and force positions
 * round alike and stay bounded. The vertical scale from skala_pionowa feeds y_glebokosci,
 * pasy_przekroju, polozenie_dlugosci and glebokosc_klikniecia, while skala_Nt and skala_Nw give
 * the horizontal ones. Tick and grid steps are picked from the same round sequence, kroki_okragle,
 * and podzialki and glebokosci_siatki then list the positions.
 */
#include "graphics/geometria.hpp"

#include "engine/tabela.hpp"
#include "model/liczby.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace vireno {

// Far outside any picture or page yet far from int's limits, so sums of a few coordinates
// cannot overflow. A NaN has no place at all; it is drawn at the origin rather than undefined.
constexpr double najdalszy_piksel = 1'000'000;

int piksel(double x) {
    // Under the default rounding mode nearbyint sends halves to even, so 2.5 gives 2 and 3.5 gives
    // 4.
    if (std::isnan(x)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(x, -najdalszy_piksel, najdalszy_piksel)));
}

double skala_pionowa(const TabelaInput& input, int margines) {
    const double D = input.empty() ? 0.0 : wartosc(input.back().H);
    // Example: the last layer's H is 10 m and the margin is 15, so (540 - 60) / 10 = 48 pixels per
    // metre.
    return D > 0 ? (wysokosc_obrazu - 4.0 * margines) / D : 0.0;
}

int y_glebokosci(double z, double k) {
    return y_glebokosci(z, k, margines_gorny);
}

int y_glebokosci(double z, double k, int y0) {
    return piksel(z * k) + y0;
}

// Rounding the middle before lifting by an even count of pixels gives the same row as
// rounding after it, so the screen's 8 pixels and the printed centimetres share this.
std::vector<PasWarstwy> pasy_przekroju(const TabelaInput& input, double k) {
    return pasy_przekroju(input, k, margines_gorny, 8);
}

std::vector<PasWarstwy> pasy_przekroju(const TabelaInput& input, double k, int y0, int uniesienie) {
    std::vector<PasWarstwy> pasy;
    pasy.reserve(input.size());
    // Each band starts at the previous band's bottom, so neighbouring bands share their edge row.
    int y_poprzedni = y0;
    for (const Warstwa& w : input) {
        PasWarstwy p;
        p.y_gora = y_poprzedni;
        p.y_dol = y_glebokosci(wartosc(w.H), k, y0);
        // Example: a top of 15 and a bottom of 62 give a middle of 38.5, which rounds to 38;
        // lifted by 8 this becomes 30.
        p.y_srodek = piksel((p.y_gora + p.y_dol) / 2.0) - uniesienie;
        y_poprzedni = p.y_dol;
        pasy.push_back(p);
    }
    return pasy;
}

// The horizontal span of a chart: the picture width less one and a half offsets.
static double rozpietosc_obrazu(int przesuniecie) {
    return szerokosc_obrazu - 1.5 * przesuniecie;
}

SkalaNt skala_Nt(std::span<const WierszGraph> graph, int przesuniecie) {
    return skala_Nt_na_szerokosci(graph, rozpietosc_obrazu(przesuniecie), przesuniecie);
}

double skala_Nw(std::span<const WierszGraph> graph, int przesuniecie) {
    return skala_Nw_na_szerokosci(graph, rozpietosc_obrazu(przesuniecie));
}

SkalaNt skala_Nt_na_szerokosci(std::span<const WierszGraph> graph, double rozpietosc,
                               int poczatek) {
    double n_max = 0, n_min = 0;
    for (const WierszGraph& g : graph) {
        n_max = std::max({n_max, wartosc(g.Nt), wartosc(g.Nt2)});
        n_min = std::min({n_min, wartosc(g.Nt), wartosc(g.Nt2)});
    }
    SkalaNt s;
    s.n_min = n_min;
    // When every force is equal, including all zero, the scale is 1 so there is no division by
    // zero. Example: forces from -100 to 500 over 270 units give sx = 0.45, and x0 = round(45) +
    // poczatek.
    s.sx = n_max == n_min ? 1.0 : rozpietosc / (n_max - n_min);
    s.x0 = piksel(-n_min * s.sx) + poczatek;
    return s;
}

double skala_Nw_na_szerokosci(std::span<const WierszGraph> graph, double rozpietosc) {
    double m = 0;
    for (const WierszGraph& g : graph)
        m = std::max(m, wartosc(g.Nw));
    // With no positive Nw the scale is 1 rather than a division by zero.
    return m > 0 ? rozpietosc / m : 1.0;
}

int x_sily(double N, int x0, double s) {
    return x0 + piksel(N * s);
}

std::vector<long long> kroki_okragle(long long od) {
    std::vector<long long> v;
    constexpr long long najwiekszy = 5'000'000'000'000'000'000;
    // The last power visited is 10^18, because 10^18 exceeds 5·10^17. The largest step is
    // therefore 5·10^18, which still fits in a long long.
    for (long long potega = 1;; potega *= 10) {
        for (const long long c : {1, 2, 5})
            if (c * potega >= od) v.push_back(c * potega);
        if (potega > najwiekszy / 10) return v;
    }
}

long long krok_podzialki(double m, double s, double najmniejszy_odstep) {
    if (!(m > 0 && m <= najwieksza_sila_podzialek && s > 0)) return 0;
    for (const long long krok : kroki_okragle(1)) {
        const double k = static_cast<double>(krok);
        // Example: m = 1000, s = 0.27 and a spacing of 30. A step of 100 is 27 units apart, which
        // is too close. A step of 200 is 54 units apart and gives 5 ticks, so 200 is returned.
        if (k * s >= najmniejszy_odstep && m / k <= najwiecej_podzialek) return krok;
    }
    return 0;
}

int cyfry_podzialki(double m) {
    if (!(m > 1 && m <= najwieksza_sila_podzialek)) return 1;
    // ceil(m) - 1 is the largest whole tick below m: m = 1000 gives 999, which has 3 digits.
    return static_cast<int>(std::to_string(static_cast<long long>(std::ceil(m)) - 1).size());
}

std::vector<long long> podzialki(double m, long long krok) {
    std::vector<long long> v;
    if (krok <= 0 || !(m <= najwieksza_sila_podzialek)) return v;
    // Ticks stop strictly below m: m = 1000 with a step of 200 gives 200, 400, 600 and 800.
    for (long long sila = krok; static_cast<double>(sila) < m; sila += krok)
        v.push_back(sila);
    return v;
}

int x_opisu_podzialki(long long v, int x0, double s, int szerokosc) {
    return x_sily(static_cast<double>(v), x0, s) - szerokosc / 2;
}

int krok_siatki(double k, double najmniejszy_odstep) {
    if (!(k > 0)) return 0;
    for (const long long krok : kroki_okragle(1))
        if (static_cast<double>(krok) * k >= najmniejszy_odstep)
            return static_cast<int>(std::min<long long>(krok, 1'000'000'000));
    return 0;
}

std::vector<int> glebokosci_siatki(double od, double D, int krok) {
    std::vector<int> v;
    if (krok <= 0 || !(D <= najdalszy_piksel)) return v;
    // Counting in long long keeps z from overflowing near D. Depths equal to D are kept, depths at
    // or above od are not.
    for (long long z = krok; static_cast<double>(z) <= D; z += krok)
        if (static_cast<double>(z) > od) v.push_back(static_cast<int>(z));
    return v;
}

double najwieksza_sila_Nt(std::span<const WierszGraph> graph) {
    if (graph.empty()) return 0;
    // Starting from the first Nt rather than 0 lets all-negative forces give a negative maximum,
    // for which krok_podzialki yields no ticks.
    double m = wartosc(graph.front().Nt);
    for (const WierszGraph& g : graph)
        m = std::max({m, wartosc(g.Nt), wartosc(g.Nt2)});
    return m;
}

double najwieksza_sila_Nw(std::span<const WierszGraph> graph) {
    if (graph.empty()) return 0;
    double m = wartosc(graph.front().Nw);
    for (const WierszGraph& g : graph)
        m = std::max(m, wartosc(g.Nw));
    return m;
}

PolozenieDlugosci polozenie_dlugosci(double L, double hz, double hf, double k, double Z, double N,
                                     int x0, double s) {
    PolozenieDlugosci p;
    p.wysokosc_pala = L - hf > 0 ? piksel((L - hf) * k) : 0;
    p.y_podstawy = piksel((L + hz - hf) * k) + margines_gorny;
    p.x_konca = x_sily(N, x0, s);
    // The hz terms cancel, leaving round(Z * k) + 15, the same row as y_glebokosci(Z, k).
    p.y_konca = y_glebokosci(hz, k) + piksel(Z * k) - piksel(hz * k);
    return p;
}

double glebokosc_klikniecia(int y, double k) {
    return (y - margines_gorny) / k - 0.5;
}

std::optional<std::size_t> wiersz_klikniecia(std::span<const WierszOutput> output, double z) {
    if (output.empty()) return std::nullopt;
    // Both sides are rounded to hundredths so that float noise in a depth equal to a row's Z still
    // selects that row.
    const double klucz = zaokraglij_001(z);
    for (std::size_t i = 0; i < output.size(); ++i)
        if (zaokraglij_001(output[i].Z) >= klucz) return i;
    return output.size() - 1;
}

} // namespace vireno
