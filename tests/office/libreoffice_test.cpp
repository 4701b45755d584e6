// The written files opened by a real office suite: converted to PDF, their text read back.
// Skipped where LibreOffice is not installed or cannot start at all.

#include "pomoc_office.hpp"
#include "reports/office/raport_docx.hpp"
#include "reports/office/raport_xlsx.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace vireno {
namespace {

bool jest_program(const char* nazwa) {
    return std::system((std::string("command -v ") + nazwa + " >/dev/null 2>&1").c_str()) == 0;
}

// The PDF's text, or nothing when the conversion failed. `filtr`: the import filter to force.
std::string tekst_pdf(const test::Folder& f, const std::filesystem::path& plik,
                      const std::string& filtr = {}) {
    const std::string profil = "file://" + (f / "profil").string();
    const std::string polecenie = "soffice -env:UserInstallation=" + profil + " --headless" +
                                  (filtr.empty() ? "" : " '--infilter=" + filtr + "'") +
                                  " --convert-to pdf --outdir '" + (f / "pdf").string() + "' '" +
                                  plik.string() + "' >/dev/null 2>&1";
    if (std::system(polecenie.c_str()) != 0) return {};
    const auto pdf = f / "pdf" / plik.filename().replace_extension(".pdf");
    const auto txt = f / "tekst.txt";
    if (std::system(("pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'").c_str()) !=
        0)
        return {};
    return test::bajty_pliku(txt);
}

// Whether LibreOffice starts and converts anything: a plain text file. A failure to open the
// reports is then theirs, not the suite's.
bool libreoffice_dziala(const test::Folder& f) {
    const auto proba = f / "proba.txt";
    test::zapisz_bajty(proba, "proba\n");
    return tekst_pdf(f, proba).find("proba") != std::string::npos;
}

// Whether the suite has its spreadsheet part: installations with the word processor alone
// open no workbook at all, whatever is in it.
bool arkusz_dziala(const test::Folder& f) {
    const auto proba = f / "arkusz.csv";
    test::zapisz_bajty(proba, "arkusz;123\n");
    return tekst_pdf(f, proba, "Text - txt - csv (StarCalc):59,34,76").find("arkusz") !=
           std::string::npos;
}

// A cell's value as the suite shows it with the format 0.00, in whichever decimal separator
// its locale uses.
bool zawiera_liczbe(const std::string& tekst, double x) {
    std::string z_kropka = liczba_do_pliku(x);
    std::string z_przecinkiem = z_kropka;
    std::replace(z_przecinkiem.begin(), z_przecinkiem.end(), '.', ',');
    return tekst.find(z_kropka) != std::string::npos ||
           tekst.find(z_przecinkiem) != std::string::npos;
}

TEST(LibreOffice, OtwieraRaportyWordIExcel) {
    if (!jest_program("soffice") || !jest_program("pdftotext"))
        GTEST_SKIP() << "brak LibreOffice lub pdftotext";
    test::Folder f;
    if (!libreoffice_dziala(f)) GTEST_SKIP() << "LibreOffice nie uruchamia się";
    auto w = test::policz("grupa_tarcie_negatywne.vrn");
    w.o.wejscie =
        utworz_wejscie(w.p, Separator::przecinek,
                       std::chrono::year{2026} / std::chrono::month{3} / std::chrono::day{14});
    zapisz_do_DOCX(f / "g.docx", w.o, w.r, VIRENO_SZABLONY, {});
    zapisz_do_XLSX(f / "g.xlsx", w.o, w.r, {});

    const std::string word = tekst_pdf(f, f / "g.docx");
    EXPECT_NE(word.find(w.p.FILE_TITLE), std::string::npos) << word;
    EXPECT_NE(word.find("Wyniki nośności fundamentu zastępczego"), std::string::npos);
    EXPECT_NE(word.find("grupa pali"), std::string::npos);
    // The footer's fields as the suite computes them.
    EXPECT_NE(word.find("Data obliczeń: 14.03.2026"), std::string::npos);
    EXPECT_NE(word.find("Strona 1 z "), std::string::npos);

    if (!arkusz_dziala(f)) GTEST_SKIP() << "LibreOffice bez arkusza kalkulacyjnego";
    const std::string excel = tekst_pdf(f, f / "g.xlsx");
    ASSERT_FALSE(excel.empty()) << "LibreOffice nie otworzył g.xlsx";
    EXPECT_NE(excel.find(w.p.FILE_TITLE), std::string::npos) << excel;
    EXPECT_NE(excel.find("Wyniki nośności fundamentu zastępczego"), std::string::npos);
    // Numbers of both tables, first and last row: the cells were read as numbers and shown.
    const auto wiersze = w.o.Output.widoczne();
    ASSERT_FALSE(wiersze.empty());
    for (const auto& x : {wiersze.front(), wiersze.back()})
        for (const Real* pole : {&x.Nt, &x.Nw, &x.NtFz}) {
            ASSERT_TRUE(pole->has_value());
            EXPECT_TRUE(zawiera_liczbe(excel, zaokraglij_001(**pole))) << **pole << "\n" << excel;
        }
}

} // namespace
} // namespace vireno
