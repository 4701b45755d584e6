// Misspellings once shown to users must not come back in any text the program shows, prints or
// writes: the sources of the program, its Word templates and its manual are searched for them.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path katalog_projektu = fs::path(VIRENO_ZRODLO).parent_path();

// Old form, and what users read now.
struct Poprawka {
    std::string_view stara;
    std::string_view nowa;
};
constexpr Poprawka poprawki[] = {
    {"Paramerty", "Parametry"},
    {"TUTUŁ OBLICZEŃ", "TYTUŁ OBLICZEŃ"},
    {"guntu", "gruntu"},
    {"w lini ", "w linii "},
    {"lini poleceń", "linii poleceń"},
    {"plku", "pliku"},
    {"nagatywne", "negatywne"},
    {"pojedyczny", "pojedynczy"},
    {"nośnośc ", "nośność "},
    {"rekucji", "redukcji"},
    {"więcj", "więcej"},
    {"odcinekiem", "odcinkiem"},
    {"przerpowadzenia", "przeprowadzenia"},
    {"watrość", "wartość"},
    {"swieżego", "świeżego"},
    // A question ends at its last word, with no blank before the mark.
    {" ?\"", "?\""},
};

std::string czytaj(const fs::path& plik) {
    std::ifstream f(plik, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<fs::path> pliki_z_tekstami() {
    std::vector<fs::path> pliki;
    for (const char* katalog : {"app", "engine", "files", "graphics", "model", "reports", "ui",
                                "Source/szablony", "doc", "packaging"}) {
        const fs::path k = katalog_projektu / katalog;
        if (!fs::exists(k)) continue;
        for (const auto& w : fs::recursive_directory_iterator(k)) {
            const auto rozszerzenie = w.path().extension();
            if (w.is_regular_file() &&
                (rozszerzenie == ".cpp" || rozszerzenie == ".hpp" || rozszerzenie == ".xml" ||
                 rozszerzenie == ".html" || rozszerzenie == ".md" || rozszerzenie == ".1"))
                pliki.push_back(w.path());
        }
    }
    pliki.push_back(katalog_projektu / "README.md");
    return pliki;
}

TEST(Pisownia, ZadenTekstProgramuNieMaDawnychBledow) {
    const auto pliki = pliki_z_tekstami();
    // The search reaches the texts the corrections were made in.
    ASSERT_GT(pliki.size(), 50u);
    for (const fs::path& plik : pliki) {
        const std::string tresc = czytaj(plik);
        for (const Poprawka& p : poprawki)
            EXPECT_EQ(tresc.find(p.stara), std::string::npos)
                << plik.string() << ": \"" << p.stara << "\" zamiast \"" << p.nowa << "\"";
    }
}

TEST(Pisownia, PoprawioneTekstySaWProgramie) {
    const std::string okno = czytaj(katalog_projektu / "ui/okno_glowne.cpp");
    EXPECT_NE(okno.find(" Parametry pala "), std::string::npos);
    EXPECT_NE(okno.find("Zapis wyników do pliku"), std::string::npos);
    EXPECT_NE(czytaj(katalog_projektu / "reports/raport_txt.cpp").find("TYTUŁ OBLICZEŃ"),
              std::string::npos);
}

} // namespace
