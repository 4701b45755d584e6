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
    if (std::isnan(x)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(x, -najdalszy_piksel, najdalszy_piksel)));
}

double skala_pionowa(const TabelaInput& input, int margines) {
    const double D = input.empty() ? 0.0 : wartosc(input.back().H);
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
    int y_poprzedni = y0;
    for (const Warstwa& w : input) {
        PasWarstwy p;
        p.y_gora = y_poprzedni;
        p.y_dol = y_glebokosci(wartosc(w.H), k, y0);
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
    s.sx = n_max == n_min ? 1.0 : rozpietosc / (n_max - n_min);
    s.x0 = piksel(-n_min * s.sx) + poczatek;
    return s;
}

double skala_Nw_na_szerokosci(std::span<const WierszGraph> graph, double rozpietosc) {
    double m = 0;
    for (const WierszGraph& g : graph)
        m = std::max(m, wartosc(g.Nw));
    return m > 0 ? rozpietosc / m : 1.0;
}

int x_sily(double N, int x0, double s) {
    return x0 + piksel(N * s);
}

int krok_podzialki(double m) {
    struct Prog {
        double do_;
        int krok;
    };
    static constexpr Prog progi[] = {{50, 10},   {100, 20},   {150, 25},   {250, 50},  {500, 100},
                                     {750, 150}, {1200, 200}, {1500, 250}, {3000, 500}};
    for (const Prog& p : progi)
        if (m <= p.do_) return p.krok;
    return 1000;
}

std::vector<long long> podzialki(double m) {
    std::vector<long long> v;
    if (!(m <= najwieksza_sila_podzialek)) return v;
    long long krok = krok_podzialki(m);
    // Beyond the table's last step the step grows tenfold until the ticks fit the axis.
    while (m / static_cast<double>(krok) > najwiecej_podzialek)
        krok *= 10;
    for (long long sila = krok; static_cast<double>(sila) < m; sila += krok)
        v.push_back(sila);
    return v;
}

int x_opisu_podzialki(long long v, int x0, double s) {
    return x_opisu_podzialki(v, x0, s, 4);
}

int x_opisu_podzialki(long long v, int x0, double s, double szerokosc_znaku) {
    const auto znaki = static_cast<double>(std::to_string(v).size());
    return x0 + piksel(static_cast<double>(v) * s - szerokosc_znaku * znaki);
}

double najwieksza_sila_Nt(std::span<const WierszGraph> graph) {
    if (graph.empty()) return 0;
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
    p.y_konca = y_glebokosci(hz, k) + piksel(Z * k) - piksel(hz * k);
    return p;
}

double glebokosc_klikniecia(int y, double k) {
    return (y - margines_gorny) / k - 0.5;
}

std::optional<std::size_t> wiersz_klikniecia(std::span<const WierszOutput> output, double z) {
    if (output.empty()) return std::nullopt;
    const double klucz = zaokraglij_001(z);
    for (std::size_t i = 0; i < output.size(); ++i)
        if (zaokraglij_001(output[i].Z) >= klucz) return i;
    return output.size() - 1;
}

} // namespace vireno
