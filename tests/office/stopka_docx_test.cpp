// The Word report's footer: the run's date, the program and "Strona X z Y" as Word fields,
// wired into the package so that Word shows it on every page.

#include "pomoc_office.hpp"
#include "reports/office/raport_docx.hpp"

#include <chrono>

namespace vireno {
namespace {

using test::Folder;

// The runs' texts, field codes and tabs in order.
std::string tekst_akapitu(pugi::xml_node p) {
    // Each run's w:t and w:instrText texts are appended in document order and each w:tab becomes
    // '\t', so field instructions land inline between the plain texts; that is why the expected
    // lines hold "PAGE" and "NUMPAGES" between the words "Strona" and "z".
    std::string t;
    for (pugi::xml_node r : p.children("w:r"))
        for (pugi::xml_node n : r.children()) {
            const std::string_view nazwa = n.name();
            if (nazwa == "w:tab") t += '\t';
            // Any other child of a run adds nothing to the result.
            if (nazwa == "w:t" || nazwa == "w:instrText") t += n.text().get();
        }
    return t;
}

// With a date the line starts "Data obliczeń: 14.03.2026"; without one it starts at the first tab,
// so the program and the page numbers keep their tab-separated places in both cases.
TEST(StopkaDOCX, DataProgramINumeryStronNaKazdejStronie) {
    struct Przypadek {
        const char* projekt;
        std::optional<std::chrono::year_month_day> data;
        std::string linia;
    };
    for (const Przypadek& c :
         {Przypadek{"pal_pojedynczy.vrn",
                    std::chrono::year{2026} / std::chrono::month{3} / std::chrono::day{14},
                    "Data obliczeń: 14.03.2026\tVireno 1.0\tStrona  PAGE 1 z  NUMPAGES 1"},
          Przypadek{"grupa_tarcie_negatywne.vrn", std::nullopt,
                    "\tVireno 1.0\tStrona  PAGE 1 z  NUMPAGES 1"}}) {
        SCOPED_TRACE(c.projekt);
        auto w = test::policz(c.projekt);
        // The run's inputs are rebuilt with the case's date, because the footer's first column
        // follows the date held in w.o.wejscie.
        w.o.wejscie = utworz_wejscie(w.p, Separator::przecinek, c.data);
        Folder f;
        const auto plik = f / "r.docx";
        zapisz_do_DOCX(plik, w.o, w.r, VIRENO_SZABLONY);

        pugi::xml_document relacje, dokument, typy, stopka;
        test::parsuj(relacje, test::czesc(plik, "word/_rels/document.xml.rels"));
        test::parsuj(dokument, test::czesc(plik, "word/document.xml"));
        test::parsuj(typy, test::czesc(plik, "[Content_Types].xml"));
        // The reference must sit in the body's final section properties; ASSERT ends the case here
        // because the steps below read its r:id.
        const pugi::xml_node odnosnik =
            dokument.select_node("/w:document/w:body/w:sectPr/w:footerReference").node();
        ASSERT_TRUE(odnosnik);
        EXPECT_STREQ(odnosnik.attribute("w:type").value(), "default");
        // The r:id is resolved through document.xml.rels. Its Target is relative to word/, which
        // is why "/word/" is prefixed for the content-type Override and "word/" for reading the
        // part.
        const pugi::xml_node relacja = relacje.document_element().find_child_by_attribute(
            "Relationship", "Id", odnosnik.attribute("r:id").value());
        ASSERT_TRUE(relacja);
        const std::string cel = relacja.attribute("Target").value();
        EXPECT_TRUE(std::string(relacja.attribute("Type").value()).ends_with("/footer"));
        EXPECT_TRUE(typy.document_element().find_child_by_attribute("Override", "PartName",
                                                                    ("/word/" + cel).c_str()));

        test::parsuj(stopka, test::czesc(plik, "word/" + cel));
        // Only the footer's first paragraph is compared.
        EXPECT_EQ(tekst_akapitu(stopka.document_element().child("w:p")), c.linia);
    }
}

} // namespace
} // namespace vireno
