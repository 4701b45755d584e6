/*
 * Adds a footer to a filled Word template held as a list of package parts. dodaj_stopke_DOCX edits
 * three existing parts through zmien, which parses a part, changes its tree and writes it back:
 * document.xml for the section's footer reference, the document's relationships, and the content
 * types. It then appends the footer part itself. The footer's tab stops come from the text width
 * read while document.xml is being edited, so that edit has to run before the footer is built. A
 * missing or unparseable part throws BladPliku naming the template.
 */
#include "reports/office/stopka_docx.hpp"

#include "files/blad_pliku.hpp"
#include "reports/office/xml.hpp"
#include "reports/tresc_raportu.hpp"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace vireno {

namespace {

// The footer's package path; the content-type override uses it with a leading slash, and the
// relationship's Target names the same file relative to word/.
constexpr const char* czesc_stopki = "word/footer_vireno.xml";
// The same Id is written into the section's footerReference and into the relationship entry, which
// is what ties the two together.
constexpr const char* id_stopki = "rIdStopkaVireno";
constexpr const char* ns_w = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* ns_r = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

CzescPakietu& czesc(std::vector<CzescPakietu>& czesci, const std::string& nazwa,
                    const std::string& zrodlo) {
    // Parts are matched by exact name, and the first match is used.
    const auto c = std::find_if(czesci.begin(), czesci.end(),
                                [&](const CzescPakietu& x) { return x.nazwa == nazwa; });
    if (c == czesci.end()) throw BladPliku("Uszkodzony szablon ", zrodlo, ": brak " + nazwa);
    return *c;
}

// A part changed through its XML tree.
template <class Zmiana>
void zmien(std::vector<CzescPakietu>& czesci, const std::string& nazwa, const std::string& zrodlo,
           Zmiana&& zmiana) {
    CzescPakietu& c = czesc(czesci, nazwa, zrodlo);
    pugi::xml_document d;
    // Errors name both the template and the part, so a broken part can be found inside the
    // package.
    czytaj_czesc(d, c.tresc, zrodlo + " (" + nazwa + ")");
    zmiana(d.document_element());
    // The part's text is replaced only after the change has run on the parsed tree; if parsing
    // throws, the part stays as it was.
    c.tresc = tekst_czesci(d);
}

void przebieg(pugi::xml_node akapit, const std::string& tekst) {
    pugi::xml_node r = akapit.append_child("w:r");
    // w:sz counts half-points, so 16 gives 8-point footer text.
    r.append_child("w:rPr").append_child("w:sz").append_attribute("w:val") = "16";
    pugi::xml_node t = r.append_child("w:t");
    // Without preserve, the spaces at the ends of texts such as " z " and "Strona " would be
    // dropped.
    t.append_attribute("xml:space") = "preserve";
    // Characters XML cannot hold are removed first, so a project title or date cannot make the
    // part unreadable.
    t.text() = tekst_dla_xml(tekst).c_str();
}

void tabulator(pugi::xml_node akapit) {
    akapit.append_child("w:r").append_child("w:tab");
}

// A field Word computes when it lays the pages out (PAGE, NUMPAGES), showing `wynik` until it
// does.
void pole(pugi::xml_node akapit, const char* polecenie, const char* wynik) {
    // A complex field is five runs in order: begin, the instruction, separate, the cached result,
    // and end.
    const auto znak = [&](const char* rodzaj) {
        akapit.append_child("w:r").append_child("w:fldChar").append_attribute("w:fldCharType") =
            rodzaj;
    };
    znak("begin");
    pugi::xml_node i = akapit.append_child("w:r").append_child("w:instrText");
    i.append_attribute("xml:space") = "preserve";
    i.text() = polecenie;
    znak("separate");
    przebieg(akapit, wynik);
    znak("end");
}

// Twentieths of a point between the margins of the document's last section; A4 with the
// templates' margins when they are not given.
int szerokosc_tekstu(pugi::xml_node sekcja) {
    // 11906 twips is the A4 width. With no margins given, the width is 11906 - 1134 - 1021 = 9751.
    // max(1, …) keeps the width positive when the margins are wider than the page.
    const int strona = sekcja.child("w:pgSz").attribute("w:w").as_int(11906);
    const pugi::xml_node m = sekcja.child("w:pgMar");
    return std::max(1, strona - m.attribute("w:left").as_int(1134) -
                           m.attribute("w:right").as_int(1021));
}

std::string stopka(const WejscieObliczen& w, int szerokosc) {
    pugi::xml_document d;
    pugi::xml_node ftr = d.append_child("w:ftr");
    ftr.append_attribute("xmlns:w") = ns_w;
    pugi::xml_node p = ftr.append_child("w:p");
    pugi::xml_node tabulatory = p.append_child("w:pPr").append_child("w:tabs");
    // The centre stop sits at half the width and the right stop at the full width. For 9751 these
    // are 4875 and 9751, so the three tab-separated texts land left, centre and right.
    for (const auto& [rodzaj, pozycja] :
         {std::pair{"center", szerokosc / 2}, std::pair{"right", szerokosc}}) {
        pugi::xml_node t = tabulatory.append_child("w:tab");
        t.append_attribute("w:val") = rodzaj;
        t.append_attribute("w:pos") = pozycja;
    }
    przebieg(p, linia_daty_obliczen(w));
    tabulator(p);
    przebieg(p, nazwa_i_wersja_programu());
    tabulator(p);
    przebieg(p, "Strona ");
    pole(p, " PAGE ", "1");
    przebieg(p, " z ");
    pole(p, " NUMPAGES ", "1");
    return tekst_czesci(d);
}

} // namespace

void dodaj_stopke_DOCX(std::vector<CzescPakietu>& czesci, const WejscieObliczen& w,
                       const std::string& zrodlo) {
    int szerokosc = 0;
    zmien(czesci, "word/document.xml", zrodlo, [&](pugi::xml_node dokument) {
        pugi::xml_node sekcja = dokument.child("w:body").child("w:sectPr");
        // A body without sectPr gets an empty one at its end, and the width then falls back to the
        // defaults.
        if (!sekcja) sekcja = dokument.child("w:body").append_child("w:sectPr");
        szerokosc = szerokosc_tekstu(sekcja);
        // The r: prefix must be declared on the root, or the r:id attribute below would be
        // unbound.
        if (!dokument.attribute("xmlns:r")) dokument.append_attribute("xmlns:r") = ns_r;
        // A footer the template may bring is replaced: one footer carries the document control.
        for (pugi::xml_node stara = sekcja.child("w:footerReference"); stara;) {
            const pugi::xml_node nastepna = stara.next_sibling("w:footerReference");
            if (std::string_view(stara.attribute("w:type").as_string("default")) == "default")
                sekcja.remove_child(stara);
            stara = nastepna;
        }
        // Prepended so the reference comes before the page settings, which the section schema
        // requires.
        pugi::xml_node odnosnik = sekcja.prepend_child("w:footerReference");
        odnosnik.append_attribute("w:type") = "default";
        odnosnik.append_attribute("r:id") = id_stopki;
    });
    zmien(czesci, "word/_rels/document.xml.rels", zrodlo, [](pugi::xml_node relacje) {
        pugi::xml_node r = relacje.append_child("Relationship");
        r.append_attribute("Id") = id_stopki;
        r.append_attribute("Type") = (std::string(ns_r) + "/footer").c_str();
        r.append_attribute("Target") = "footer_vireno.xml";
    });
    zmien(czesci, "[Content_Types].xml", zrodlo, [](pugi::xml_node typy) {
        pugi::xml_node t = typy.append_child("Override");
        t.append_attribute("PartName") = (std::string("/") + czesc_stopki).c_str();
        t.append_attribute("ContentType") =
            "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml";
    });
    // Appended after the edits, because szerokosc is set only inside the document.xml change.
    czesci.push_back({czesc_stopki, stopka(w, szerokosc)});
}

} // namespace vireno
