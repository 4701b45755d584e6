// Office files always open: whatever a title or a soil name holds, every XML part of the
// written .docx and .xlsx is well-formed XML 1.0; and a template cannot name a place outside
// its package nor make the program allocate what it declares.

#include "files/blad_pliku.hpp"
#include "pomoc_office.hpp"
#include "reports/office/raport_docx.hpp"
#include "reports/office/raport_xlsx.hpp"
#include "reports/office/xml.hpp"

#include <cstring>

namespace vireno {
namespace {

// Independent of the writer: every code point of the part is a character XML 1.0 allows,
// and the part parses.
void expect_poprawny_xml(const std::string& xml, const std::string& opis) {
    std::size_t i = 0;
    while (i < xml.size()) {
        const auto b = static_cast<unsigned char>(xml[i]);
        const std::size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        ASSERT_LE(i + n, xml.size()) << opis;
        char32_t z = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
        for (std::size_t k = 1; k < n; ++k) {
            ASSERT_EQ(static_cast<unsigned char>(xml[i + k]) & 0xC0, 0x80) << opis << " @" << i;
            z = (z << 6) | (static_cast<unsigned char>(xml[i + k]) & 0x3F);
        }
        const bool dozwolony = z == 0x9 || z == 0xA || z == 0xD || (z >= 0x20 && z <= 0xD7FF) ||
                               (z >= 0xE000 && z <= 0xFFFD) || (z >= 0x10000 && z <= 0x10FFFF);
        ASSERT_TRUE(dozwolony) << opis << ": U+" << std::hex << static_cast<unsigned>(z);
        i += n;
    }
    pugi::xml_document d;
    test::parsuj(d, xml);
}

const char* const wrogie[] = {
    "Tytu\xC5\x82 \xEF\xBF\xBE koniec",            // U+FFFE
    "\xEF\xBF\xBF",                                // U+FFFF
    "p\xED\xA0\x80l",                              // an unpaired surrogate, as WTF-8 writes it
    "a\x01\x1F\x0B\x0C\x7F b",                     // controls
    "\xC3 \xFF\xFE \xF8\x88\x80\x80\x80 \xC0\xAF", // no UTF-8 at all, overlong '/'
    "<&>\"' ]]>",                                  // escaped, not removed
};

TEST(TekstDlaXml, UsuwaTylkoToCzegoXmlZabrania) {
    struct Przypadek {
        std::string we, wy;
    };
    const Przypadek przypadki[] = {
        {wrogie[0], "Tytu\xC5\x82  koniec"},
        {wrogie[1], ""},
        {wrogie[2], "pl"},
        {wrogie[3], "a\x7F b"},
        {wrogie[4], "   "},
        {"zażółć\tgęślą 😀 \xEF\xBF\xBD", "zażółć\tgęślą 😀 \xEF\xBF\xBD"},
        {std::string("a\0b", 3), "ab"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(tekst_dla_xml(p.we), p.wy) << p.we;
}

TEST(WrogieTeksty, KazdaCzescDocxIXlsxJestPoprawnymXml) {
    for (const char* projekt : {"pal_pojedynczy.vrn", "grupa_tarcie_negatywne.vrn"}) {
        test::Policzony w = test::policz(projekt);
        for (const char* tekst : wrogie) {
            w.p.FILE_TITLE = tekst;
            w.p.Input.front().Nazwa = std::string(w.p.Input.front().Nazwa) + tekst;
            test::przyjmij_teksty(w);
            test::Folder f;
            zapisz_do_DOCX(f / "r.docx", w.o, w.r, VIRENO_SZABLONY, {});
            zapisz_do_XLSX(f / "r.xlsx", w.o, w.r, {});
            for (const char* plik : {"r.docx", "r.xlsx"})
                for (const CzescPakietu& c : rozpakuj(wczytaj_bajty(f / plik), f / plik))
                    if (c.nazwa.ends_with(".xml") || c.nazwa.ends_with(".rels"))
                        expect_poprawny_xml(c.tresc,
                                            std::string(projekt) + " " + plik + " " + c.nazwa);
        }
    }
}

TEST(WrogiSzablon, NazwyCzesciPozaPakietemOdrzucone) {
    const char* nazwy[] = {"../poza.xml", "word/../../poza.xml", "/etc/poza.xml",
                           "C:/poza.xml", "word\\..\\poza.xml",  ".."};
    for (const char* n : nazwy) {
        const std::string bajty = spakuj({{"word/document.xml", "<a/>"}, {n, "<b/>"}});
        EXPECT_THROW(rozpakuj(bajty, "szablon.docx"), BladPliku) << n;
    }
    // A name merely holding dots is a name.
    EXPECT_EQ(rozpakuj(spakuj({{"word/..a.xml", "<a/>"}}), "s.docx").size(), 1u);
}

TEST(WrogiSzablon, ZadeklarowanyRozmiarSprawdzonyPrzedPrzydzialem) {
    // A small package whose directory declares a part of 2.5 GiB.
    std::string bajty = spakuj({{"word/document.xml", "<w:document/>"}});
    const std::size_t katalog = bajty.find("PK\x01\x02");
    ASSERT_NE(katalog, std::string::npos);
    const std::uint32_t rozmiar = 0xA0000000u;
    std::memcpy(bajty.data() + katalog + 24, &rozmiar, sizeof rozmiar); // little-endian host
    EXPECT_THROW(rozpakuj(bajty, "szablon.docx"), BladPliku);
}

} // namespace
} // namespace vireno
