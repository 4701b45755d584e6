// vireno-calc --docx and --xlsx: the files are written through the shared range of lengths;
// their content is tested in the office suite.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>

namespace vireno {
namespace {

struct Wynik {
    int status = -1;
    std::string wyjscie; // standard output, then standard error
};

Wynik uruchom(const std::string& argumenty) {
    const std::string polecenie = std::string(VIRENO_CALC) + " " + argumenty + " 2>&1";
    Wynik w;
    FILE* potok = popen(polecenie.c_str(), "r");
    if (!potok) return w;
    std::array<char, 4096> bufor{};
    std::size_t n = 0;
    while ((n = fread(bufor.data(), 1, bufor.size(), potok)) > 0)
        w.wyjscie.append(bufor.data(), n);
    const int s = pclose(potok);
    w.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return w;
}

std::string przyklad(const char* nazwa) {
    return std::string(VIRENO_EXAMPLES) + "/" + nazwa;
}

class Folder {
  public:
    Folder() {
        std::random_device los;
        sciezka_ = std::filesystem::temp_directory_path() /
                   ("vireno_office_" + std::to_string(los()) + std::to_string(los()));
        std::filesystem::create_directories(sciezka_);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(sciezka_, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::string operator/(const std::string& nazwa) const { return (sciezka_ / nazwa).string(); }

  private:
    std::filesystem::path sciezka_;
};

bool jest_archiwum_zip(const std::string& plik) {
    std::ifstream we(plik, std::ios::binary);
    std::string poczatek(4, '\0');
    we.read(poczatek.data(), 4);
    return we && poczatek == std::string("PK\x03\x04", 4);
}

TEST(VirenoCalcOffice, ZapisujeObaRaportyZPrzedzialu) {
    Folder f;
    const Wynik w = uruchom(przyklad("grupa_tarcie_negatywne.vrn") + " --docx " + f / "g.docx" +
                            " --xlsx " + f / "g.xlsx" + " --from 5 --to 9");
    EXPECT_EQ(w.status, 0) << w.wyjscie;
    EXPECT_TRUE(jest_archiwum_zip(f / "g.docx"));
    EXPECT_TRUE(jest_archiwum_zip(f / "g.xlsx"));
}

TEST(VirenoCalcOffice, NieudanyPrzedzialNicNieZapisuje) {
    Folder f;
    const Wynik w = uruchom(przyklad("pal_pojedynczy.vrn") + " --docx " + f / "p.docx" +
                            " --xlsx " + f / "p.xlsx" + " --from 9 --to 5");
    EXPECT_EQ(w.status, 4);
    EXPECT_EQ(w.wyjscie, "Błędny przedział długości pala.\n");
    EXPECT_FALSE(std::filesystem::exists(f / "p.docx"));
    EXPECT_FALSE(std::filesystem::exists(f / "p.xlsx"));
}

TEST(VirenoCalcOffice, BrakSzablonuJestNazwany) {
    Folder f;
    const Wynik w = uruchom(przyklad("pal_pojedynczy.vrn") + " --docx " + f / "p.docx" +
                            " --templates " + f / "brak");
    EXPECT_EQ(w.status, 1);
    EXPECT_NE(w.wyjscie.find(f / "brak/doc_p.docx"), std::string::npos) << w.wyjscie;
    EXPECT_FALSE(std::filesystem::exists(f / "p.docx"));
}

} // namespace
} // namespace vireno
