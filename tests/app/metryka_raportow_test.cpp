// What a checker signs: every report of vireno-calc (text, PDF, Word, Excel) carries the
// project's identity, the inputs in full, the base levels, the capacity used and the legend.

#include "../wspolne/tablica_programu.hpp"
#include "engine/obliczenia.hpp"
#include "files/kodowanie.hpp"
#include "files/plik.hpp"
#include "files/projekt_plik.hpp"
#include "model/parametry.hpp"
#include "pomoc.hpp"
#include "reports/office/pakiet.hpp"
#include "reports/tresc_raportu.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace vireno {
namespace {

using namespace test;

// The words of a report as one text: lines of the text file, pdftotext's page text, the Word
// document's paragraphs, the sheet's cell values.
std::string tekst_txt(const std::string& plik) {
    std::ifstream we(plik, std::ios::binary);
    std::string t{std::istreambuf_iterator<char>(we), std::istreambuf_iterator<char>()};
    return t;
}

std::string tekst_pdf(const std::string& plik) {
    return wykonaj("pdftotext -layout '" + plik + "' -").wyjscie;
}

std::string czesc(const std::string& plik, const std::string& nazwa) {
    for (const CzescPakietu& c : rozpakuj(wczytaj_bajty(plik), plik))
        if (c.nazwa == nazwa) return c.tresc;
    ADD_FAILURE() << "brak części " << nazwa << " w " << plik;
    return {};
}

std::string tekst_docx(const std::string& plik) {
    pugi::xml_document d;
    const std::string xml = czesc(plik, "word/document.xml");
    EXPECT_TRUE(d.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata));
    std::string t;
    for (pugi::xpath_node a : d.select_nodes("//w:p")) {
        for (pugi::xpath_node r : a.node().select_nodes(".//w:t"))
            t += r.node().text().get();
        t += '\n';
    }
    return t;
}

// Text cells as they are, number cells as two-decimal values with a comma, one per line.
std::string tekst_xlsx(const std::string& plik) {
    pugi::xml_document d;
    const std::string xml = czesc(plik, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(d.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata));
    std::string t;
    for (pugi::xpath_node c : d.select_nodes("//c")) {
        if (std::string_view(c.node().attribute("t").value()) == "inlineStr")
            t += c.node().child("is").child("t").text().get();
        else if (c.node().child("v"))
            t += liczba_na_tekst(2, c.node().child("v").text().as_double(), Separator::przecinek);
        t += '\n';
    }
    return t;
}

enum class Raport { txt, pdf, docx, xlsx };
constexpr Raport raporty[] = {Raport::txt, Raport::pdf, Raport::docx, Raport::xlsx};
const char* nazwa(Raport r) {
    switch (r) {
    case Raport::txt:
        return "txt";
    case Raport::pdf:
        return "pdf";
    case Raport::docx:
        return "docx";
    case Raport::xlsx:
        return "xlsx";
    }
    return "";
}
// The text report writes its numbers with a dot, the others with the user's comma.
Separator separator(Raport r) {
    return r == Raport::txt ? Separator::kropka : Separator::przecinek;
}

struct Projekt_ {
    Projekt p;
    Obliczenia o;
};

// The single driven pile of the examples with its identity, ground level 152,40 m npm, the
// norm analysis on, and a required compression capacity that one length of the profile
// reaches: the shortest with at least 90 % of the fourth length's capacity.
Projekt_ projekt_z_metryka() {
    Projekt_ w;
    wczytaj_projekt(przyklad("pal_pojedynczy.vrn"), w.p, 0.9, 1, Separator::przecinek);
    wyprowadz_parametry(w.p, testy::tablica_programu(), Separator::przecinek);
    w.p.OBJECT_NAME = "Wiadukt WD-7 nad rzeką Łyną";
    w.p.PROJECT_NUMBER = "PW/0425/2026";
    w.p.DESIGNER = "mgr inż. Żaneta Ćwik";
    w.p.CHECKER = "dr inż. Szczęsny Góra";
    w.p.GROUND_LEVEL = "152,40";
    w.p.RESULTS_LOAD_CAPACITY_ANALYSIS = true;
    const WynikObliczen caly = oblicz(w.p, testy::tablica_programu(), Separator::przecinek);
    const auto wiersze = caly.obliczenia.Output.widoczne();
    EXPECT_GT(wiersze.size(), 4u);
    w.p.RESULTS_SCOPE = 3;
    w.p.RESULTS_MIN_NT_REQUIRED = true;
    w.p.RESULTS_MIN_NT_REQUIRED_VALUE =
        liczba_na_tekst(2, zaokraglij(0.9 * wartosc(wiersze[3].Ntgr), 0), Separator::przecinek);
    WynikObliczen wymagany = oblicz(w.p, testy::tablica_programu(), Separator::przecinek);
    EXPECT_TRUE(wymagany.walidacja.poprawny);
    w.o = std::move(wymagany.obliczenia);
    EXPECT_EQ(w.o.Output.widoczne().size(), 1u);
    return w;
}

TEST(RaportyDoPodpisu, KazdyRaportNiesieMetrykeDaneRzedneWykorzystanieILegende) {
    const Projekt_ w = projekt_z_metryka();
    FolderPolecen f;
    zapisz_projekt(f / "most.vrn", w.p, {}, Separator::przecinek);
    const Wynik wynik =
        uruchom(f / "most.vrn" + " --date 2026-03-15 --txt " + f / "r.txt" + " --pdf " +
                    f / "r.pdf" + " --docx " + f / "r.docx" + " --xlsx " + f / "r.xlsx",
                true);
    ASSERT_EQ(wynik.status, 0) << wynik.wyjscie;

    const WierszOutput& dlugosc = w.o.Output.widoczne().front();
    const double Z = wartosc(dlugosc.Z);
    const double wymagana = na_liczbe(w.p.RESULTS_MIN_NT_REQUIRED_VALUE, Separator::przecinek);
    const double Nt = wartosc(dlugosc.Ntgr);

    const std::vector<Raport> wszystkie(std::begin(raporty), std::end(raporty));
    std::vector<std::pair<std::string, std::vector<Raport>>> pozycje = {
        {w.p.OBJECT_NAME, wszystkie},
        {w.p.PROJECT_NUMBER, wszystkie},
        {w.p.DESIGNER, wszystkie},
        {w.p.CHECKER, wszystkie},
        {"Sp", wszystkie},
        {"Ss", wszystkie},
        {"Sw", wszystkie},
        {std::string(etykieta_zrodla), wszystkie},
        {"PN-83/B-02482, tablica 4", wszystkie},
        {"Data obliczeń", {Raport::txt, Raport::pdf, Raport::xlsx}},
        {"15.03.2026", {Raport::txt, Raport::pdf, Raport::xlsx}},
        {znaczenie_czerwieni(TabelaWynikow::nosnosc), wszystkie},
    };
    for (Raport r : raporty) {
        const Separator s = separator(r);
        const std::string plik = f / (std::string("r.") + nazwa(r));
        const std::string t = r == Raport::txt    ? tekst_txt(plik)
                              : r == Raport::pdf  ? tekst_pdf(plik)
                              : r == Raport::docx ? tekst_docx(plik)
                                                  : tekst_xlsx(plik);
        std::vector<std::pair<std::string, std::vector<Raport>>> oczekiwane = pozycje;
        // The base level of the length shown, ground level − Z, in the report's numbers.
        oczekiwane.push_back({liczba_na_tekst(2, 152.40 - Z, s), wszystkie});
        oczekiwane.push_back({"152" + std::string(1, znak(s)) + "40 m npm", wszystkie});
        oczekiwane.push_back({"Wykorzystanie nośności: " + liczba_na_tekst(2, wymagana, s) +
                                  " kN / " + liczba_na_tekst(2, Nt, s) +
                                  " kN = " + liczba_na_tekst(1, wymagana / Nt * 100, s) + " % (Nt)",
                              wszystkie});
        for (const auto& [co, gdzie] : oczekiwane) {
            if (std::find(gdzie.begin(), gdzie.end(), r) == gdzie.end()) continue;
            EXPECT_NE(t.find(co), std::string::npos) << nazwa(r) << ": brak \"" << co << '"';
        }
    }
}

// Words only: a report may wrap a long line anywhere.
std::string slowa(const std::string& t) {
    std::string w;
    for (char c : t) {
        const bool bialy = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
        if (!bialy)
            w += c;
        else if (!w.empty() && w.back() != ' ')
            w += ' ';
    }
    return w;
}

// More piles than their outline holds: the run goes on, and every report says so beside the
// group's inputs.
TEST(RaportyDoPodpisu, OstrzezenieUkladuGrupyWKazdymRaporcie) {
    std::string t = bajty_pliku(przyklad("grupa_tarcie_negatywne.vrn"));
    for (const auto& [z, na] : std::vector<std::pair<std::string, std::string>>{
             {"PILE_GROUP_DISTANCE=1.20", "PILE_GROUP_DISTANCE=1.80"},
             {"PILE_GROUP_WIDTH=2.40", "PILE_GROUP_WIDTH=3.60"},
             {"PILE_GROUP_NO=6", "PILE_GROUP_NO=40"}})
        t.replace(t.find(z), z.size(), na);
    FolderPolecen f;
    zapisz_bajty(f / "g40.vrn", t);
    const Wynik wynik =
        uruchom(f / "g40.vrn" + " --date 2026-03-15 --txt " + f / "r.txt" + " --pdf " +
                    f / "r.pdf" + " --docx " + f / "r.docx" + " --xlsx " + f / "r.xlsx",
                true);
    ASSERT_EQ(wynik.status, 0) << wynik.wyjscie;
    const std::string uklad = "Sprawdź układ grupy: w prostokącie A×B = 3,60×3,60 m przy "
                              "rozstawie r = 1,80 m mieści się 9 pali w siatce prostokątnej, "
                              "podano n = 40.";
    for (Raport r : raporty) {
        const std::string plik = f / (std::string("r.") + nazwa(r));
        const std::string tekst = r == Raport::txt    ? tekst_txt(plik)
                                  : r == Raport::pdf  ? tekst_pdf(plik)
                                  : r == Raport::docx ? tekst_docx(plik)
                                                      : tekst_xlsx(plik);
        EXPECT_NE(slowa(tekst).find(uklad), std::string::npos) << nazwa(r);
    }
}

} // namespace
} // namespace vireno
