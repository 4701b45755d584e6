// The written files opened by a real office suite: converted to PDF, their text read back.
// Skipped where LibreOffice is not installed.

#include "pomoc_office.hpp"
#include "reports/office/raport_docx.hpp"
#include "reports/office/raport_xlsx.hpp"

#include <cstdlib>

namespace vireno {
namespace {

bool jest_program(const char* nazwa) {
    return std::system((std::string("command -v ") + nazwa + " >/dev/null 2>&1").c_str()) == 0;
}

// The PDF's text, or nothing when the conversion failed.
std::string tekst_pdf(const test::Folder& f, const std::filesystem::path& plik) {
    const std::string profil = "file://" + (f / "profil").string();
    const std::string polecenie = "soffice -env:UserInstallation=" + profil +
                                  " --headless --convert-to pdf --outdir '" + (f / "pdf").string() +
                                  "' '" + plik.string() + "' >/dev/null 2>&1";
    if (std::system(polecenie.c_str()) != 0) return {};
    const auto pdf = f / "pdf" / plik.filename().replace_extension(".pdf");
    const auto txt = f / "tekst.txt";
    if (std::system(("pdftotext -layout '" + pdf.string() + "' '" + txt.string() + "'").c_str()) !=
        0)
        return {};
    return test::bajty_pliku(txt);
}

TEST(LibreOffice, OtwieraRaportyWordIExcel) {
    if (!jest_program("soffice") || !jest_program("pdftotext"))
        GTEST_SKIP() << "brak LibreOffice lub pdftotext";
    const auto w = test::policz("grupa_tarcie_negatywne.vrn");
    test::Folder f;
    zapisz_do_DOCX(f / "g.docx", w.o, w.r, VIRENO_SZABLONY, {});
    zapisz_do_XLSX(f / "g.xlsx", w.o, w.r, {});

    const std::string word = tekst_pdf(f, f / "g.docx");
    EXPECT_NE(word.find(w.p.FILE_TITLE), std::string::npos) << word;
    EXPECT_NE(word.find("Wyniki nośności fundamentu zastępczego"), std::string::npos);
    EXPECT_NE(word.find("grupa pali"), std::string::npos);

    const std::string excel = tekst_pdf(f, f / "g.xlsx");
    EXPECT_NE(excel.find(w.p.FILE_TITLE), std::string::npos) << excel;
    const auto ostatni = w.o.Output.widoczne().back();
    EXPECT_NE(excel.find(liczba_do_pliku(*ostatni.Nt)), std::string::npos) << excel;
}

} // namespace
} // namespace vireno
