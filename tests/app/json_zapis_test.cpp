// The JSON writer of vireno-calc against nlohmann's dump(1), which scripts have read since the
// first version: the same layout and escaping, and numbers that read back to the same double.

#include "app/json_zapis.hpp"
#include "pomoc.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

namespace vireno::test {
namespace {

// What the writer puts on its stream.
struct Tekst {
    std::ostringstream strumien;
    ZapisJson z{strumien};
    std::string operator()() {
        z.zakoncz();
        return strumien.str();
    }
};

std::string liczba(double x) {
    Tekst t;
    t.z.rzeczywista(x);
    return t();
}

TEST(ZapisJson, LiczbyJakNlohmannIWracajaDoTejSamejWartosci) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double x;
        const char* tekst;
    } przypadki[] = {
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {5.0, "5.0"},
        {-5.0, "-5.0"},
        {0.1, "0.1"},
        {471.38, "471.38"},
        {-471.38, "-471.38"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {1e-5, "1e-05"},
        {1.5e-5, "1.5e-05"},
        {123456789012345.0, "123456789012345.0"},
        {999999999999999.0, "999999999999999.0"},
        {1e15, "1e+15"},
        {1e16, "1e+16"},
        {1.5e16, "1.5e+16"},
        {123456789012345678.0, "1.2345678901234568e+17"},
        {9007199254740993.0, "9.007199254740992e+15"},
        {1e100, "1e+100"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {nan, "null"},
        {-nan, "null"},
        {inf, "null"},
        {-inf, "null"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(liczba(p.x), p.tekst);
        EXPECT_EQ(liczba(p.x), nlohmann::json(p.x).dump());
        if (!std::isfinite(p.x)) continue;
        const double odczytana = nlohmann::json::parse(liczba(p.x)).get<double>();
        EXPECT_EQ(std::bit_cast<std::uint64_t>(odczytana), std::bit_cast<std::uint64_t>(p.x));
    }
}

// Any double, as bits: the digits read back bit for bit, in nlohmann's notation (fixed or
// exponent); where nlohmann's digits are not the shortest, ours may be fewer.
TEST(ZapisJson, DowolnaLiczbaWracaBitWBit) {
    std::mt19937_64 losowe(2026);
    for (int i = 0; i < 200'000; ++i) {
        const double x = std::bit_cast<double>(losowe());
        if (!std::isfinite(x)) continue;
        const std::string t = liczba(x), wzor = nlohmann::json(x).dump();
        ASSERT_EQ(std::bit_cast<std::uint64_t>(nlohmann::json::parse(t).get<double>()),
                  std::bit_cast<std::uint64_t>(x))
            << t;
        ASSERT_EQ(t.find('e') == std::string::npos, wzor.find('e') == std::string::npos) << t;
        ASSERT_LE(t.size(), wzor.size()) << t;
    }
}

// Every kind of value and nesting, empty ones included, written both ways.
TEST(ZapisJson, UkladIZnakiJakDump1) {
    std::string znaki_sterujace;
    for (char c = 1; c < 0x20; ++c)
        znaki_sterujace += c;
    znaki_sterujace += std::string("\0\x7f", 2);
    // The last one, escaped, is more than the writer holds before it writes to its stream.
    std::string dlugi;
    for (int i = 0; i < 3000; ++i)
        dlugi += "ą\"\n\x01";
    const std::vector<std::string> teksty = {
        "", "zwykły", "\"cudzysłów\" i \\ukośnik/", znaki_sterujace, "żółć ŻÓŁĆ ≤ 𝄞", dlugi};

    Tekst tekst;
    ZapisJson& z = tekst.z;
    z.obiekt();
    z.klucz("valid");
    z.logiczna(true);
    z.klucz("nie");
    z.logiczna(false);
    z.klucz("pusty obiekt");
    z.obiekt();
    z.zamknij();
    z.klucz("pusta tablica");
    z.tablica();
    z.zamknij();
    z.klucz("teksty");
    z.teksty(teksty);
    z.klucz("puste teksty");
    z.teksty({});
    z.klucz("tablice");
    z.tablica();
    z.tablica();
    z.zamknij();
    z.obiekt();
    z.klucz("a\tb");
    z.calkowita(-2147483648LL);
    z.klucz("b");
    z.calkowita(std::optional<int>());
    z.klucz("c");
    z.rzeczywista(std::optional<double>(2.5));
    z.klucz("d");
    z.rzeczywista(std::optional<double>());
    z.zamknij();
    z.null();
    z.calkowita(7);
    z.rzeczywista(7.0);
    z.zamknij();
    z.klucz("koniec");
    z.null();
    z.zamknij();

    nlohmann::ordered_json wzor = {
        {"valid", true},
        {"nie", false},
        {"pusty obiekt", nlohmann::ordered_json::object()},
        {"pusta tablica", nlohmann::ordered_json::array()},
        {"teksty", teksty},
        {"puste teksty", nlohmann::ordered_json::array()},
        {"tablice", nlohmann::ordered_json::array(
                        {nlohmann::ordered_json::array(),
                         {{"a\tb", -2147483648LL}, {"b", nullptr}, {"c", 2.5}, {"d", nullptr}},
                         nullptr,
                         7,
                         7.0})},
        {"koniec", nullptr},
    };
    EXPECT_EQ(tekst(), wzor.dump(1));
}

TEST(ZapisJson, PustyObiektIPustaTablicaNaSzczycie) {
    Tekst o, t;
    o.z.obiekt();
    o.z.zamknij();
    t.z.tablica();
    t.z.zamknij();
    EXPECT_EQ(o(), "{}");
    EXPECT_EQ(t(), "[]");
}

// Where nlohmann refused the whole output (a file name in another code page quoted in a
// warning), each byte that is not UTF-8 is one "?", as in every UTF-8 file Vireno writes.
TEST(ZapisJson, BajtySpozaUtf8JakoZnakZapytania) {
    Tekst t;
    t.z.teksty({"Plik \xb3\xf3"
                "d\xbf.vrn",
                "ucięte \xc5", "\xed\xa0\x80 surogat", "zbyt długi \xc0\xaf"});
    const std::string wynik = t();
    EXPECT_EQ(wynik, "[\n \"Plik ??d?.vrn\",\n \"ucięte ?\",\n \"??? surogat\",\n"
                     " \"zbyt długi ??\"\n]");
    EXPECT_TRUE(nlohmann::json::accept(wynik));
}

// The run goes on and its JSON quotes the name as it can.
TEST(ZapisJson, NazwaPlikuSpozaUtf8WOstrzezeniu) {
    FolderPolecen folder;
    const std::string plik = folder / "\xb3\xf3"
                                      "d.vrn";
    std::filesystem::copy_file(przyklad("pal_pojedynczy.vrn"), plik);
    std::ofstream(plik, std::ios::app | std::ios::binary) << "[MAIN]\r\nFILE_TITLE=x\r\n";
    const Wynik w = uruchom("'" + plik + "' --json");
    EXPECT_EQ(w.status, 0);
    const auto j = nlohmann::ordered_json::parse(w.wyjscie);
    ASSERT_FALSE(j.at("warnings").empty());
    EXPECT_TRUE(j.at("warnings")[0].get<std::string>().starts_with("Plik ??d.vrn"));
    EXPECT_TRUE(j.at("valid").get<bool>());
}

// The programme's own output on every example and fixture project, plain and as a study: the
// text nlohmann writes for the values read back from it, byte for byte. Should a number ever
// differ only in its last digits, those are nlohmann's (grisu2) longer digits of the same double.
TEST(ZapisJson, WyjscieProgramuJakDumpTychSamychWartosci) {
    std::vector<std::filesystem::path> projekty;
    for (const char* katalog : {VIRENO_EXAMPLES, VIRENO_FIXTURES})
        for (const auto& w : std::filesystem::recursive_directory_iterator(katalog))
            if (w.path().extension() == ".vrn") projekty.push_back(w.path());
    ASSERT_GE(projekty.size(), 6u);
    int sprawdzone = 0;
    for (const auto& projekt : projekty) {
        for (const char* opcje :
             {"--json", "--json --separator .", "--study --json --study-nt 800 --study-nw 100",
              "--study --json --study-kinds 2.1,5.4,11 --study-sizes 0.3:0.5:0.1 --study-nt 900"}) {
            SCOPED_TRACE(projekt.string() + " " + opcje);
            const Wynik w = uruchom(projekt.string() + " " + opcje);
            if (w.wyjscie.empty()) continue; // not a project: nothing on the standard output
            const auto j = nlohmann::ordered_json::parse(w.wyjscie);
            // A number that does not convert ends the run with the one-line form.
            const bool jedna_linia = w.wyjscie.find('\n') + 1 == w.wyjscie.size();
            EXPECT_EQ(w.wyjscie, (jedna_linia ? j.dump() : j.dump(1)) + "\n");
            ++sprawdzone;
        }
    }
    EXPECT_GE(sprawdzone, 24);
}

} // namespace
} // namespace vireno::test
