// One full calculation run (validation and every stage) on a project built in code and on
// each example project.

#include "../tests/wspolne/tablica_programu.hpp"
#include "engine/obliczenia.hpp"
#include "engine/studium.hpp"
#include "files/projekt_plik.hpp"
#include "model/liczby.hpp"
#include "model/pal.hpp"
#include "model/parametry.hpp"
#include "model/projekt.hpp"
#include "model/walidacja.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace vireno;

constexpr Separator sep = Separator::przecinek;

// 40 m, 12 layers, negative friction, water, an open-ended pipe in a group, norm analysis.
Projekt projekt_grupy() {
    struct {
        const char* nazwa;
        double H, IDIL;
    } const warstwy[] = {
        {"Humus", 0.6, 0.0},         {"Namuł", 2.4, 0.6},           {"Piasek drobny", 5.1, 0.35},
        {"Glina", 8.3, 0.4},         {"Piasek średni", 11.7, 0.55}, {"Torf", 12.5, 0.0},
        {"Piasek gruby", 16.2, 0.7}, {"Glina pylasta", 20.4, 0.2},  {"Pospółka", 24.8, 0.8},
        {"Ił", 29.1, 0.1},           {"Piasek średni", 34.6, 0.75}, {"Żwir", 40.0, 0.85},
    };
    Projekt p = nowy_projekt(0.9, 1);
    p.Input.clear();
    for (const auto& w : warstwy) {
        Warstwa& x = dodaj_warstwe(p.Input, 0.9);
        x.Nazwa = w.nazwa;
        x.H = w.H;
        x.IDIL = w.IDIL;
    }
    p.NEGATIVE_FRICTION = 1;
    p.NEGATIVE_FRICTION_NO = "3";
    p.GROUND_WATER = 1;
    p.GROUND_WATER_Z = "3,4";
    p.PILE_TYPE = pal_rura_otwarta;
    p.PILE_TECHNOLOGY = 1;
    p.PILE_DIAMETER = "0,508";
    p.PILE_HEAD_Z = "1,35";
    p.PILE_HEAD_IN_FOUNDATION = "0,40";
    p.PILE_GROUP = 1;
    p.PILE_GROUP_DISTANCE = "1,80";
    p.PILE_GROUP_LENGTH = "7,20";
    p.PILE_GROUP_WIDTH = "3,60";
    p.PILE_GROUP_NO = "15";
    p.PILE_NO_IN_FOUNDATION = 3;
    p.RESULTS_LOAD_CAPACITY_ANALYSIS = true;
    wyprowadz_parametry(p, testy::tablica_programu(), sep);
    // The pipe has no coefficient rows of its own: typed per layer.
    for (Warstwa& w : p.Input) {
        w.Sp = 1.0, w.Ss = 1.0, w.Sw = 0.6;
        w.ZmianaSp = w.ZmianaSs = w.ZmianaSw = 1;
    }
    return p;
}

void uruchom(benchmark::State& stan, const Projekt& p) {
    Obliczenia o;
    if (!oblicz(o, p, testy::tablica_programu(), sep).poprawny) {
        stan.SkipWithError("invalid project");
        return;
    }
    for (auto _ : stan) {
        benchmark::DoNotOptimize(oblicz(o, p, testy::tablica_programu(), sep));
        benchmark::ClobberMemory();
    }
    stan.counters["Calc"] = static_cast<double>(o.Calc.size());
}

void BM_grupa_rura_40m(benchmark::State& stan) {
    uruchom(stan, projekt_grupy());
}
BENCHMARK(BM_grupa_rura_40m);

void BM_nowy_przebieg(benchmark::State& stan) {
    const Projekt p = projekt_grupy();
    for (auto _ : stan)
        benchmark::DoNotOptimize(oblicz(p, testy::tablica_programu(), sep));
}
BENCHMARK(BM_nowy_przebieg);

// The share of the validation in a run.
void BM_walidacja(benchmark::State& stan) {
    const Projekt p = projekt_grupy();
    for (auto _ : stan)
        benchmark::DoNotOptimize(waliduj(p, sep));
}
BENCHMARK(BM_walidacja);

// The pile study of the group above: eight kinds and technologies at eleven sizes, 0,30 to
// 0,80 m (the typed coefficients let each compute), on one thread and on all (argument 0).
// Against BM_grupa_rura_40m: at most 1.5 × 88 single runs of CPU time (the process's: the
// pool's threads included); on more cores, the wall time well below the CPU time.
void BM_dobor_8x11(benchmark::State& stan) {
    Projekt p = projekt_grupy();
    ustaw_wymagania(p, 1500, std::nullopt);
    std::vector<KandydatStudium> kandydaci;
    const std::vector<KandydatStudium> rodzaje = kandydaci_list(p);
    for (std::size_t i = 0; i < std::min<std::size_t>(8, rodzaje.size()); ++i)
        for (int k = 0; k <= 10; ++k)
            kandydaci.push_back(
                {rodzaje[i].rodzaj, rodzaje[i].technologia, 0.30 + 0.05 * k, std::nullopt});
    const OpcjeStudium opcje{static_cast<unsigned>(stan.range(0)), nullptr, {}};
    std::size_t ok = 0;
    for (const WynikKandydata& w : studium(p, testy::tablica_programu(), sep, kandydaci, opcje))
        ok += w.status == StatusKandydata::ok;
    for (auto _ : stan)
        benchmark::DoNotOptimize(studium(p, testy::tablica_programu(), sep, kandydaci, opcje));
    stan.counters["kandydaci"] = static_cast<double>(kandydaci.size());
    stan.counters["ok"] = static_cast<double>(ok);
}
BENCHMARK(BM_dobor_8x11)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void rejestruj_przyklady() {
    const std::filesystem::path katalog(VIRENO_EXAMPLES);
    if (!std::filesystem::is_directory(katalog)) return;
    std::vector<std::filesystem::path> pliki;
    for (const auto& e : std::filesystem::directory_iterator(katalog))
        if (e.path().extension() == ".vrn") pliki.push_back(e.path());
    std::sort(pliki.begin(), pliki.end());
    for (const auto& plik : pliki) {
        auto p = std::make_shared<Projekt>();
        try {
            wczytaj_projekt(plik, *p, 0.9, 1, sep);
            wyprowadz_parametry(*p, testy::tablica_programu(), sep);
        } catch (const std::exception&) {
            continue;
        }
        // The examples include a project that validation rejects on purpose.
        if (!waliduj(*p, sep).poprawny) continue;
        benchmark::RegisterBenchmark(("BM_przyklad/" + plik.filename().string()).c_str(),
                                     [p](benchmark::State& s) { uruchom(s, *p); });
    }
}

} // namespace

int main(int argc, char** argv) {
    rejestruj_przyklady();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
