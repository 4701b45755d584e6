// A project file that disagrees with itself opens as it always did, but never in silence: the
// reader says what it set aside and which value it used, and a save writes the file clean.

#include "files/kodowanie.hpp"
#include "files/projekt_plik.hpp"
#include "pomoc.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace vireno::test {
namespace {

// The example project's text (UTF-8, CR LF), line by line: the edits below name lines.
std::vector<std::string> wiersze_przykladu() {
    const std::string t =
        cp1250_na_utf8(bajty_pliku(std::filesystem::path(VIRENO_EXAMPLES) / "pal_pojedynczy.vrn"));
    std::vector<std::string> w;
    for (std::size_t od = 0; od < t.size();) {
        const std::size_t koniec = t.find("\r\n", od);
        w.push_back(t.substr(od, koniec - od));
        od = koniec + 2;
    }
    return w;
}

std::string tekst(const std::vector<std::string>& wiersze) {
    std::string t;
    for (const std::string& w : wiersze)
        t += w + "\r\n";
    return t;
}

// The 1-based line that is exactly `linia`.
std::size_t wiersz(const std::vector<std::string>& w, std::string_view linia) {
    for (std::size_t i = 0; i < w.size(); ++i)
        if (w[i] == linia) return i + 1;
    ADD_FAILURE() << "brak wiersza " << linia;
    return 0;
}

void wstaw(std::vector<std::string>& w, std::size_t przed_wierszem,
           std::initializer_list<std::string> nowe) {
    w.insert(w.begin() + static_cast<std::ptrdiff_t>(przed_wierszem - 1), nowe);
}

void usun(std::vector<std::string>& w, std::string_view linia) {
    w.erase(w.begin() + static_cast<std::ptrdiff_t>(wiersz(w, linia) - 1));
}

struct Przypadek {
    const char* opis;
    // The file as the user has it, and the file the reader reads it as: the same project,
    // said once and in its place.
    std::function<void(std::vector<std::string>& plik, std::vector<std::string>& czytany_jak)>
        przygotuj;
    std::vector<std::string> ostrzezenia;
};

TEST(PlikNiezgodny, OstrzezeniaCzytanieJakDotadIZapisCzysty) {
    const Przypadek przypadki[] = {
        {"LAYERS_NO mniejsze niż liczba warstw w pliku",
         [](auto& plik, auto& czytany) {
             for (auto* w : {&plik, &czytany})
                 (*w)[wiersz(*w, "LAYERS_NO=4") - 1] = "LAYERS_NO=3";
             // The fourth layer's 20 keys start at line 72; read as today, they are not there.
             const std::size_t l4 = wiersz(czytany, "LAYER4_KEY=6");
             EXPECT_EQ(l4, 72u);
             czytany.erase(czytany.begin() + static_cast<std::ptrdiff_t>(l4 - 1),
                           czytany.begin() + static_cast<std::ptrdiff_t>(l4 - 1 + 20));
         },
         {"Plik p.vrn, sekcja [GROUND]: LAYERS_NO=3, a plik zawiera też klucze warstwy 4 (od "
          "wiersza 72); wczytano 3 warstwy, klucze warstwy 4 pominięto."}},
        {"klucz podany dwa razy: pierwszy się liczy",
         [](auto& plik, auto&) { wstaw(plik, wiersz(plik, "[RESULTS]"), {"PILE_DIAMETER=1.20"}); },
         {"Plik p.vrn, sekcja [PILE]: klucz PILE_DIAMETER podano więcej niż raz; przyjęto "
          "wartość z wiersza 101 ('0.40'), pominięto wiersz 141 ('1.20')."}},
        {"druga sekcja [PILE], małymi literami, na końcu pliku",
         [](auto& plik, auto& czytany) {
             // Of the second section only the key the first lacks is read.
             for (auto* w : {&plik, &czytany})
                 usun(*w, "PILE_GROUP_DISTANCE=");
             plik.insert(plik.end(), {"[pile]", "PILE_DIAMETER = 1.20", "pile_type=5",
                                      "PILE_GROUP_DISTANCE=9.99", "PILE_DIAMETER=2.00"});
             wstaw(czytany, wiersz(czytany, "[RESULTS]"), {"PILE_GROUP_DISTANCE=9.99"});
         },
         {"Plik p.vrn: sekcja [PILE] powtórzona w wierszu 189 (pierwsza w wierszu 98); jej "
          "klucze dołączono do pierwszej, a z kluczy podanych w obu przyjęto wartości z "
          "pierwszej.",
          "Plik p.vrn, sekcja [PILE]: klucz PILE_DIAMETER podano więcej niż raz; przyjęto "
          "wartość z wiersza 101 ('0.40'), pominięto wiersze 190 ('1.20'), 193 ('2.00').",
          "Plik p.vrn, sekcja [PILE]: klucz PILE_TYPE podano więcej niż raz; przyjęto wartość "
          "z wiersza 99 ('2'), pominięto wiersz 191 ('5')."}},
        {"klucz w cudzej sekcji i klucz przed pierwszą sekcją",
         [](auto& plik, auto& czytany) {
             for (auto* w : {&plik, &czytany})
                 usun(*w, "PILE_DIAMETER=0.40");
             wstaw(plik, wiersz(plik, "LAYERS_NO=4"), {"PILE_DIAMETER=0.40"});
             wstaw(plik, 1, {"GROUND_LEVEL=99.00"});
         },
         {"Plik p.vrn, wiersz 1: klucz GROUND_LEVEL stoi przed pierwszą sekcją pliku i nie "
          "został wczytany.",
          "Plik p.vrn, wiersz 12: klucz PILE_DIAMETER stoi w sekcji [GROUND], a należy do "
          "sekcji [PILE]; nie został wczytany."}},
        {"sekcja obca: klucze projektu w niej nie są w cudzej sekcji, lecz jej powtórzenie tak",
         [](auto& plik, auto& czytany) {
             for (auto* w : {&plik, &czytany})
                 w->insert(w->end(), {"[DUBREL]", "PILE_DIAMETER=0.60", "SILA=12,5"});
             plik.insert(plik.end(), {"[Dubrel]", "SILA=13"});
         },
         {"Plik p.vrn: sekcja [DUBREL] powtórzona w wierszu 193 (pierwsza w wierszu 190); jej "
          "klucze dołączono do pierwszej, a z kluczy podanych w obu przyjęto wartości z "
          "pierwszej.",
          "Plik p.vrn, sekcja [DUBREL]: klucz SILA podano więcej niż raz; przyjęto wartość z "
          "wiersza 192 ('12,5'), pominięto wiersz 194 ('13')."}},
    };
    Folder f;
    for (const Przypadek& c : przypadki) {
        for (Separator s : oba_separatory) {
            std::vector<std::string> plik = wiersze_przykladu(), czytany = plik;
            c.przygotuj(plik, czytany);
            const std::string bajty = utf8_na_cp1250(tekst(plik));
            zapisz_bajty(f / "p.vrn", bajty);
            zapisz_bajty(f / "wzor.vrn", utf8_na_cp1250(tekst(czytany)));

            Projekt p, wzor;
            const OdczytProjektu odczyt = wczytaj_projekt(f / "p.vrn", p, 0.9, 1, s);
            EXPECT_EQ(odczyt.ostrzezenia, c.ostrzezenia) << c.opis;
            EXPECT_TRUE(wczytaj_projekt(f / "wzor.vrn", wzor, 0.9, 1, s).ostrzezenia.empty())
                << c.opis;
            EXPECT_EQ(p, wzor) << c.opis; // read as it always was
            EXPECT_EQ(bajty_pliku(f / "p.vrn"), bajty) << c.opis;

            // Saved, the file says everything once and in its place.
            zapisz_projekt(f / "p.vrn", p, {}, s);
            EXPECT_EQ(bajty_pliku(f / "p.vrn"), projekt_do_ini(wzor, {}, s).bajty()) << c.opis;
            EXPECT_EQ(bajty_pliku(f / "p.vrn.bak"), bajty) << c.opis;
            Projekt q;
            EXPECT_TRUE(wczytaj_projekt(f / "p.vrn", q, 0.9, 1, s).ostrzezenia.empty()) << c.opis;
            EXPECT_EQ(q, p) << c.opis;
            std::filesystem::remove(f / "p.vrn.bak");
        }
    }
}

// Numbers in the warnings: the plural forms of the layer count, the layers beyond it in runs,
// a count the file does not give, long values cut.
TEST(PlikNiezgodny, LiczbyIWartosciWOstrzezeniach) {
    const struct {
        const char* plik;
        const char* ostrzezenie;
    } przypadki[] = {
        {"[GROUND]\r\nLAYER1_Z=1.00\r\nLAYER2_Z=2.00\r\nLAYER3_Z=3.00\r\nLAYER5_Z=5.00\r\n",
         "Plik p.vrn, sekcja [GROUND]: nie podano LAYERS_NO, a plik zawiera też klucze warstw "
         "2–3, 5 (od wiersza 3); wczytano 1 warstwę, klucze warstw 2–3, 5 pominięto."},
        {"[GROUND]\r\nLAYERS_NO=0\r\nLAYER1_KEY=8\r\n",
         "Plik p.vrn, sekcja [GROUND]: LAYERS_NO=0, a plik zawiera też klucze warstwy 1 (od "
         "wiersza 3); wczytano 0 warstw, klucze warstwy 1 pominięto."},
        {"[GROUND]\r\nLAYERS_NO=22\r\nLAYER23_Z=1\r\n",
         "Plik p.vrn, sekcja [GROUND]: LAYERS_NO=22, a plik zawiera też klucze warstwy 23 (od "
         "wiersza 3); wczytano 22 warstwy, klucze warstwy 23 pominięto."},
        {"[GROUND]\r\nLAYERS_NO=1\r\nLAYER01_Z=1\r\n",
         "Plik p.vrn, wiersz 3: klucz LAYER01_Z w sekcji [GROUND] nie został wczytany."},
        {"[MAIN]\r\nFILE_TITLE=Most na Wiśle, podpora P2, wariant z palami wierconymi\r\n"
         "FILE_TITLE=  krótki  \r\n",
         "Plik p.vrn, sekcja [MAIN]: klucz FILE_TITLE podano więcej niż raz; przyjęto wartość "
         "z wiersza 2 ('Most na Wiśle, podpora P2, wariant z pal…'), pominięto wiersz 3 "
         "('krótki')."},
    };
    Folder f;
    for (const auto& c : przypadki) {
        zapisz_bajty(f / "p.vrn", utf8_na_cp1250(c.plik));
        Projekt p;
        EXPECT_EQ(wczytaj_projekt(f / "p.vrn", p, 0.9, 1, Separator::przecinek).ostrzezenia,
                  std::vector<std::string>{c.ostrzezenie})
            << c.plik;
    }
}

// What a later version or another program keeps in our sections is neither warned of nor lost;
// the rows of results, the program's name and the derived cross-section are not read and not
// warned of either.
TEST(PlikNiezgodny, KluczeNieznaneIPomijaneCelowoBezOstrzezen) {
    Folder f;
    const auto plik = [](const std::string& obcy) {
        return "[MAIN]\r\nPROGRAM_NAME=kalkulator pali\r\nPROGRAM_VERSION=1.0\r\n" + obcy +
               "[PILE]\r\nPILE_CROSS_SECTION=2\r\nPILE_TYPE=5\r\n"
               "[RESULTS]\r\nRESULTS_Nt1=12.00\r\nresults_ntgr02=13.00\r\n";
    };
    zapisz_bajty(f / "p.vrn", plik("NOWY_KLUCZ=1\r\n"));
    Projekt p;
    EXPECT_TRUE(wczytaj_projekt(f / "p.vrn", p, 0.9, 1, Separator::przecinek).ostrzezenia.empty());
    ASSERT_EQ(p.obce.size(), 1u);
    EXPECT_EQ(p.obce[0].nazwa, "MAIN");
    EXPECT_EQ(p.obce[0].wpisy, (std::vector<WpisObcy>{{"NOWY_KLUCZ", "1"}}));

    // Alike a row's name but not one, and so kept: no row number, or a field of no row.
    for (const char* alike : {"RESULTS_Nt", "RESULTS_Nx1", "RESULTS_Nt1x"}) {
        zapisz_bajty(f / "p.vrn", plik("") + alike + "=1\r\n");
        EXPECT_TRUE(
            wczytaj_projekt(f / "p.vrn", p, 0.9, 1, Separator::przecinek).ostrzezenia.empty());
        ASSERT_EQ(p.obce.size(), 1u) << alike;
        EXPECT_EQ(p.obce[0].wpisy, (std::vector<WpisObcy>{{alike, "1"}}));
    }

    zapisz_bajty(f / "p.vrn", plik(""));
    EXPECT_TRUE(wczytaj_projekt(f / "p.vrn", p, 0.9, 1, Separator::przecinek).ostrzezenia.empty());
    EXPECT_TRUE(p.obce.empty());
    EXPECT_EQ(p.PILE_TYPE, 5);
}

} // namespace
} // namespace vireno::test
