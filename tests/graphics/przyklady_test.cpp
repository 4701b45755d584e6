// The example projects drawn in-process and by vireno-calc: the same pictures, the profile's
// bands in their soil colours, the last length's overlay meeting its marker.

#include "engine/obliczenia.hpp"
#include "graphics/przekroj.hpp"
#include "graphics/wykresy.hpp"
#include "model/grunty.hpp"
#include "pomoc.hpp"
#include "reports/tresc_raportu.hpp"

#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vireno {
namespace {

using namespace testy_grafiki;
namespace fs = std::filesystem;

// The comma separator is used for loading, the chart data and drawing alike, so texts match what
// the program draws.
const Separator sep = Separator::przecinek;

// A scratch folder of this test process, removed with everything in it.
class Katalog {
  public:
    // The process id together with the counter gives each folder its own name, both within one
    // process and across test processes running at once.
    Katalog() {
        static int licznik = 0;
        sciezka_ = fs::temp_directory_path() /
                   ("vireno_png_" + std::to_string(::getpid()) + "_" + std::to_string(++licznik));
        fs::create_directories(sciezka_);
    }
    Katalog(const Katalog&) = delete;
    Katalog& operator=(const Katalog&) = delete;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~Katalog() {
        std::error_code ec;
        fs::remove_all(sciezka_, ec);
    }
    fs::path operator/(const std::string& plik) const { return sciezka_ / plik; }

  private:
    fs::path sciezka_;
};

// Runs the program through the shell with all of its output discarded. The result is its exit
// status, or -1 when it did not exit normally, for example when it was killed by a signal.
int vireno_calc(const std::string& argumenty) {
    const std::string polecenie = std::string(VIRENO_CALC) + " " + argumenty + " >/dev/null 2>&1";
    const int status = std::system(polecenie.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The conversion to RGB32 matches the format of the pictures drawn in this process, so == compares
// their pixels.
QImage wczytaj(const fs::path& plik) {
    QImage obraz(QString::fromStdString(plik.string()));
    return obraz.convertToFormat(QImage::Format_RGB32);
}

class Przyklady : public ::testing::TestWithParam<const char*> {};

// Computes the example in this process, draws the profile and both charts, checks sample pixels,
// then requires the program's PNG files to equal these pictures exactly.
TEST_P(Przyklady, ProfilIWykresyJakWProgramie) {
    const Przyklad p = oblicz_przyklad(GetParam(), sep);
    ASSERT_TRUE(p.wynik.walidacja.poprawny);
    const Obliczenia& run = p.wynik.obliczenia;
    const TabelaInput& input = p.projekt.Input;
    const DaneWykresu dane = dane_wykresu(run, p.dokladnosc, sep);
    ASSERT_FALSE(dane.Output.empty());

    QImage profil = bialy_obraz();
    {
        QPainter malarz(&profil);
        ASSERT_TRUE(rysuj_przekroj(malarz, input, true, sep, nullptr, wejscie(run).rzedna_terenu));
    }
    // Every band in its soil's colour, right of the labels.
    const auto pasy = pasy_przekroju(input, dane.k);
    for (std::size_t i = 0; i < input.size(); ++i) {
        // Column 400 lies inside the band (10..410) and right of the label texts; the row is the
        // band's middle.
        EXPECT_EQ(kolor(profil, 400, (pasy[i].y_gora + pasy[i].y_dol) / 2),
                  kolor_gruntu(kod_gruntu(input[i].Nazwa)).rgb())
            << input[i].Nazwa;
        EXPECT_EQ(pasy[i].y_dol, y_glebokosci(*input[i].H, dane.k));
    }
    EXPECT_EQ(pasy.back().y_dol, 495);

    const Wykresy wykresy(input, dane);
    const WierszOutput& ostatni = dane.Output.back();
    // A freshly built chart selects the last length.
    ASSERT_EQ(wykresy.biezacy(), dane.Output.size() - 1);
    // The last length: its marker, and the overlay's vertical line coming down onto it.
    const int x = x_sily(wartosc(ostatni.Nt), wykresy.skala_Nt().x0, wykresy.skala_Nt().sx);
    const int y = y_glebokosci(ostatni.Z, dane.k);
    // Points 3 px either side of the centre lie on the outline of the 7 × 7 marker, which is red
    // only for an invalid length.
    const QRgb znacznik = dlugosc_niepoprawna(ostatni) ? czerwony : czarny;
    EXPECT_EQ(kolor(wykresy.wykres_Nt(), x - 3, y), znacznik);
    EXPECT_EQ(kolor(wykresy.wykres_Nt(), x + 3, y), znacznik);
    EXPECT_EQ(kolor(wykresy.nakladka_Nt(), x, y - 10), QColor(128, 128, 128).rgb());
    // The tension chart's origin is fixed at przesuniecie_sil, with a single scale factor.
    const int xw = x_sily(wartosc(ostatni.Nw), przesuniecie_sil, wykresy.skala_Nw());
    EXPECT_EQ(kolor(wykresy.wykres_Nw(), xw - 3, y), czarny);
    EXPECT_EQ(kolor(wykresy.nakladka_Nw(), xw, y - 10), QColor(128, 128, 128).rgb());

    // vireno-calc writes exactly these pictures.
    const Katalog katalog;
    const std::string projekt = (fs::path(VIRENO_EXAMPLES) / GetParam()).string();
    ASSERT_EQ(vireno_calc("'" + projekt + "' --png-profile '" + (katalog / "p.png").string() +
                          "' --png-nt '" + (katalog / "nt.png").string() + "' --png-nw '" +
                          (katalog / "nw.png").string() + "'"),
              0);
    EXPECT_EQ(wczytaj(katalog / "p.png"), profil);
    EXPECT_EQ(wczytaj(katalog / "nt.png"), wykresy.obraz_Nt());
    EXPECT_EQ(wczytaj(katalog / "nw.png"), wykresy.obraz_Nw());
}

INSTANTIATE_TEST_SUITE_P(Graficzne, Przyklady,
                         ::testing::Values("pal_pojedynczy.vrn", "grupa_tarcie_negatywne.vrn"));

// Exit status 1 means a file error and 2 an invalid project. In both cases no PNG may be left
// behind.
TEST(VirenoCalcPng, BledyPlikuINiepoprawnyProjekt) {
    const Katalog katalog;
    const std::string przyklad = (fs::path(VIRENO_EXAMPLES) / "pal_pojedynczy.vrn").string();
    // A folder that does not exist: the file error status, nothing written.
    const fs::path brak = katalog / "brak" / "nt.png";
    EXPECT_EQ(vireno_calc("'" + przyklad + "' --png-nt '" + brak.string() + "'"), 1);
    EXPECT_FALSE(fs::exists(brak));
    // An invalid project is not drawn.
    const std::string niepoprawny = (fs::path(VIRENO_EXAMPLES) / "niepoprawny.vrn").string();
    EXPECT_EQ(
        vireno_calc("'" + niepoprawny + "' --png-profile '" + (katalog / "p.png").string() + "'"),
        2);
    EXPECT_FALSE(fs::exists(katalog / "p.png"));
}

} // namespace
} // namespace vireno
