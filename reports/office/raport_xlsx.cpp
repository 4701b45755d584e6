// The Excel report is written whole: one sheet whose captions and headers above row 9 are
// what a template would hold, the title in A2, the capacity table from row 9 in columns A to
// J and the replacement foundation table from row 9 in columns L to T. Numbers are rounded to
// 0.01 and stored as numbers; the cell formats decide how many decimals are shown.

#include "reports/office/raport_xlsx.hpp"

#include "engine/tabela.hpp"
#include "reports/office/pakiet.hpp"
#include "reports/office/raport_studium.hpp"
#include "reports/office/xml.hpp"
#include "reports/tresc_raportu.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <span>
#include <stdexcept>
#include <vector>

namespace vireno {

namespace {

// Cell formats, indexes into cellXfs of the styles part below.
enum Styl : int {
    // Each value is the position of an xf in the cellXfs list of styles_xml, counted from 0.
    // Reordering that list or adding a format means changing this enum and the cellXfs count
    // together.
    domyslny = 0,
    tytul_raportu = 1,
    tytul_obliczen = 2,
    podpis = 3,
    naglowek = 4,
    // The licznik formats use built-in number format 1 (whole numbers) and are centred. The liczba
    // formats use the custom format 164, "0.00". Both have thin borders.
    licznik = 5,
    licznik_czerwony = 6,
    liczba = 7,
    liczba_czerwona = 8,
    tekst_czerwony = 9,
    // Plain font with a thin border, for boxed text such as soil names and the study table's
    // cells.
    tekst_w_ramce = 10,
    // The bold 9-point header font, without the header fill or border.
    firma = 11,
};

// The stylesheet holds six fonts, three fills and two borders. Fills 0 and 1 are the standard none
// and gray125 pair; fill 2 is the solid header fill. The twelve cell formats are listed in Styl
// order.
constexpr const char* styles_xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="1"><numFmt numFmtId="164" formatCode="0.00"/></numFmts>
<fonts count="6">
<font><sz val="10"/><name val="Arial"/><family val="2"/></font>
<font><b/><sz val="14"/><color rgb="FF1F3864"/><name val="Arial"/><family val="2"/></font>
<font><i/><sz val="11"/><name val="Arial"/><family val="2"/></font>
<font><b/><sz val="11"/><color rgb="FF1F3864"/><name val="Arial"/><family val="2"/></font>
<font><b/><sz val="9"/><name val="Arial"/><family val="2"/></font>
<font><sz val="10"/><color rgb="FFFF0000"/><name val="Arial"/><family val="2"/></font>
</fonts>
<fills count="3">
<fill><patternFill patternType="none"/></fill>
<fill><patternFill patternType="gray125"/></fill>
<fill><patternFill patternType="solid"><fgColor rgb="FFD9E2F3"/><bgColor indexed="64"/></patternFill></fill>
</fills>
<borders count="2">
<border><left/><right/><top/><bottom/><diagonal/></border>
<border><left style="thin"><color rgb="FF000000"/></left><right style="thin"><color rgb="FF000000"/></right><top style="thin"><color rgb="FF000000"/></top><bottom style="thin"><color rgb="FF000000"/></bottom><diagonal/></border>
</borders>
<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>
<cellXfs count="12">
<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>
<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/>
<xf numFmtId="0" fontId="2" fillId="0" borderId="0" xfId="0" applyFont="1"/>
<xf numFmtId="0" fontId="3" fillId="0" borderId="0" xfId="0" applyFont="1"/>
<xf numFmtId="0" fontId="4" fillId="2" borderId="1" xfId="0" applyFont="1" applyFill="1" applyBorder="1" applyAlignment="1"><alignment horizontal="center" vertical="center" wrapText="1"/></xf>
<xf numFmtId="1" fontId="0" fillId="0" borderId="1" xfId="0" applyNumberFormat="1" applyBorder="1" applyAlignment="1"><alignment horizontal="center"/></xf>
<xf numFmtId="1" fontId="5" fillId="0" borderId="1" xfId="0" applyNumberFormat="1" applyFont="1" applyBorder="1" applyAlignment="1"><alignment horizontal="center"/></xf>
<xf numFmtId="164" fontId="0" fillId="0" borderId="1" xfId="0" applyNumberFormat="1" applyBorder="1"/>
<xf numFmtId="164" fontId="5" fillId="0" borderId="1" xfId="0" applyNumberFormat="1" applyFont="1" applyBorder="1"/>
<xf numFmtId="0" fontId="5" fillId="0" borderId="0" xfId="0" applyFont="1"/>
<xf numFmtId="0" fontId="0" fillId="0" borderId="1" xfId="0" applyBorder="1"/>
<xf numFmtId="0" fontId="4" fillId="0" borderId="0" xfId="0" applyFont="1"/>
</cellXfs>
<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>
</styleSheet>
)";

// Declares the content type of each part of the results package. A part added without an entry
// here, or a matching Default extension, would not be recognised.
constexpr const char* content_types_xml =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/></Types>
)";

// The package's root relationship, pointing at the workbook.
constexpr const char* rels_xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>
)";

// One sheet named "Wyniki". Its r:id rId1 is resolved through workbook_rels_xml to
// worksheets/sheet1.xml.
constexpr const char* workbook_xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Wyniki" sheetId="1" r:id="rId1"/></sheets></workbook>
)";

// rId1 is the worksheet and rId2 the styles part. The study workbook reuses this part too, so both
// ids must stay as they are.
constexpr const char* workbook_rels_xml =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>
)";

// One cell: a number when liczba is set (tekst is then ignored), otherwise text. With neither, it
// is written as an empty cell carrying only its style, which is how blank header cells get their
// border and fill.
struct Komorka {
    std::string tekst; // a text cell
    std::optional<double> liczba;
    int styl = domyslny;
};

// The sheet's cells by row and column (both from 1), kept in the order the format requires.
class Arkusz {
  public:
    // Replaces any cell already at (w, k), so writing a cell twice keeps the last write.
    void tekst(int w, int k, std::string t, int styl) {
        komorki_[w][k] = {tekst_dla_xml(t), std::nullopt, styl};
    }
    // Numbers are stored exactly as given; callers round them first.
    void liczba(int w, int k, double x, int styl) { komorki_[w][k] = {{}, x, styl}; }
    // Only records the range in A1 form. The covered cells need their own writes if they must
    // carry a style (see naglowki).
    void scal(int w1, int k1, int w2, int k2) {
        scalone_.push_back(adres(w1, k1) + ":" + adres(w2, k2));
    }
    // Height in points. It is applied only to rows that hold at least one cell, because xml()
    // walks the cell map.
    void wysokosc(int w, double punkty) { wysokosci_[w] = punkty; }
    // The sheet's drawing part, by its relationship Id.
    void rysunek(std::string relacja) { rysunek_ = std::move(relacja); }

    // Converts column k to letters in bijective base 26. 1 gives A and 26 gives Z. For 28:
    // (28-1)%26=1 gives B, then k=27/26=1 gives A, so the result is "AB".
    static std::string adres(int w, int k) {
        std::string kolumna;
        for (; k > 0; k = (k - 1) / 26)
            kolumna.insert(kolumna.begin(), static_cast<char>('A' + (k - 1) % 26));
        return kolumna + std::to_string(w);
    }

    // szerokosci[i] is the width of column i+1; columns past the end of the span keep the default
    // width.
    std::string xml(std::span<const double> szerokosci) const;

  private:
    // Nested maps keep rows, and the columns within each row, in ascending order, which is the
    // order sheetData needs.
    std::map<int, std::map<int, Komorka>> komorki_;
    std::map<int, double> wysokosci_;
    std::vector<std::string> scalone_;
    // Empty means no drawing element is written.
    std::string rysunek_;
};

// The shortest text that reads back as the same double, independent of any locale. A value
// that is not a finite number would be shown by the spreadsheet as 0: the report is refused.
std::string tekst_liczby(double x) {
    // to_chars would otherwise produce "inf" or "nan", which are not valid cell values.
    if (!std::isfinite(x)) throw std::logic_error("Wynik obliczeń nie jest liczbą skończoną.");
    // 32 characters hold the shortest form of any double. to_chars ignores the locale, so the
    // decimal point is always '.'.
    std::array<char, 32> bufor{};
    const auto wynik = std::to_chars(bufor.data(), bufor.data() + bufor.size(), x);
    return std::string(bufor.data(), wynik.ptr);
}

// Children are appended in the order the worksheet schema fixes: sheetPr, sheetViews, cols,
// sheetData, mergeCells, pageMargins, pageSetup, drawing. Moving one breaks that required
// sequence.
std::string Arkusz::xml(std::span<const double> szerokosci) const {
    pugi::xml_document d;
    auto deklaracja = d.append_child(pugi::node_declaration);
    deklaracja.append_attribute("version") = "1.0";
    deklaracja.append_attribute("encoding") = "UTF-8";
    deklaracja.append_attribute("standalone") = "yes";
    pugi::xml_node ws = d.append_child("worksheet");
    ws.append_attribute("xmlns") = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    ws.append_attribute("xmlns:r") =
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // fitToPage turns on the fitToWidth and fitToHeight settings written into pageSetup below.
    ws.append_child("sheetPr").append_child("pageSetUpPr").append_attribute("fitToPage") = "1";
    pugi::xml_node widok = ws.append_child("sheetViews").append_child("sheetView");
    widok.append_attribute("workbookViewId") = "0";
    // Gridlines are hidden, so only the borders of styled cells show on screen.
    widok.append_attribute("showGridLines") = "0";
    pugi::xml_node kolumny = ws.append_child("cols");
    // One col element per width, each covering a single column (min equals max).
    for (std::size_t i = 0; i < szerokosci.size(); ++i) {
        pugi::xml_node c = kolumny.append_child("col");
        c.append_attribute("min") = static_cast<unsigned>(i + 1);
        c.append_attribute("max") = static_cast<unsigned>(i + 1);
        c.append_attribute("width") = tekst_liczby(szerokosci[i]).c_str();
        c.append_attribute("customWidth") = "1";
    }
    pugi::xml_node dane = ws.append_child("sheetData");
    // Only rows that hold cells are written; a height set for a row without cells is dropped.
    for (const auto& [w, wiersz] : komorki_) {
        pugi::xml_node row = dane.append_child("row");
        row.append_attribute("r") = w;
        if (const auto h = wysokosci_.find(w); h != wysokosci_.end()) {
            row.append_attribute("ht") = tekst_liczby(h->second).c_str();
            row.append_attribute("customHeight") = "1";
        }
        for (const auto& [k, komorka] : wiersz) {
            pugi::xml_node c = row.append_child("c");
            c.append_attribute("r") = adres(w, k).c_str();
            // Format 0 is the default, so its s attribute is left out.
            if (komorka.styl != domyslny) c.append_attribute("s") = komorka.styl;
            // A number goes into v with no t attribute, which marks the cell as numeric.
            if (komorka.liczba) {
                c.append_child("v").text().set(tekst_liczby(*komorka.liczba).c_str());
            } else if (!komorka.tekst.empty()) {
                c.append_attribute("t") = "inlineStr";
                pugi::xml_node t = c.append_child("is").append_child("t");
                t.append_attribute("xml:space") = "preserve";
                t.text().set(komorka.tekst.c_str());
            }
        }
    }
    // No mergeCells element at all when nothing is merged; count equals the number of recorded
    // ranges.
    if (!scalone_.empty()) {
        pugi::xml_node m = ws.append_child("mergeCells");
        m.append_attribute("count") = static_cast<unsigned>(scalone_.size());
        for (const std::string& s : scalone_)
            m.append_child("mergeCell").append_attribute("ref") = s.c_str();
    }
    pugi::xml_node marginesy = ws.append_child("pageMargins");
    // Page margins in inches.
    for (const auto& [nazwa, cale] :
         {std::pair{"left", 0.6}, std::pair{"right", 0.4}, std::pair{"top", 0.6},
          std::pair{"bottom", 0.6}, std::pair{"header", 0.3}, std::pair{"footer", 0.3}})
        marginesy.append_attribute(nazwa) = tekst_liczby(cale).c_str();
    pugi::xml_node strona = ws.append_child("pageSetup");
    // paperSize 9 is A4. The page is landscape and scaled to one page wide, with any number of
    // pages tall (fitToHeight 0).
    strona.append_attribute("paperSize") = "9";
    strona.append_attribute("orientation") = "landscape";
    strona.append_attribute("fitToWidth") = "1";
    strona.append_attribute("fitToHeight") = "0";
    // The Id must match a relationship in the sheet's own relationship part, which the caller adds
    // to the package.
    if (!rysunek_.empty()) ws.append_child("drawing").append_attribute("r:id") = rysunek_.c_str();
    return tekst_czesci(d);
}

// The template's captions ------------------------------------------------------------------

constexpr int pierwszy_wiersz = 9;
// Column L, where the replacement foundation table starts; column K stays a narrow gap between the
// tables.
constexpr int kolumna_grupy = 12;

// Headers in rows 6 to 8 from column `k`: `gorne` span rows 6 and 7 (a caption over two
// columns spans the columns in row 6 instead, with the captions of row 7 beneath it).
struct Naglowek {
    // The row 6 caption, or nullptr for a column lying under the previous entry's caption spanning
    // several columns.
    const char* gorny;
    const char* dolny; // row 7; nullptr: the top caption spans rows 6 and 7
    const char* symbol;
    // Only used when both gorny and dolny are set; the caption is then merged across this many
    // columns of row 6.
    int szerokosc = 1; // columns of the top caption
};

// Writes one column per entry, rows 6 to 8, from column k rightwards. For {"PAL POJEDYNCZY",
// "Nośność na wciskanie", "Nt [kN]", 2} at k=7: G6 gets the caption, H6 an empty header cell and
// G6:H6 is merged; G7 and G8 get the lower caption and symbol. The next entry, with gorny nullptr,
// fills only H7 and H8.
void naglowki(Arkusz& a, int k, std::span<const Naglowek> n) {
    for (const Naglowek& h : n) {
        if (h.gorny) {
            a.tekst(6, k, h.gorny, naglowek);
            // Cells covered by the merge still get the header format, so the border and fill span
            // the whole range.
            for (int i = 1; i < h.szerokosc; ++i)
                a.tekst(6, k + i, "", naglowek);
            // With no lower caption, the top one covers rows 6 and 7 of this column.
            if (!h.dolny) {
                a.tekst(7, k, "", naglowek);
                a.scal(6, k, 7, k);
            } else if (h.szerokosc > 1) {
                a.scal(6, k, 6, k + h.szerokosc - 1);
            }
        }
        if (h.dolny) a.tekst(7, k, h.dolny, naglowek);
        a.tekst(8, k, h.symbol, naglowek);
        ++k;
    }
}

void szablon(Arkusz& a, bool grupa) {
    a.tekst(1, 1, "OBLICZENIA NOŚNOŚCI PALI FUNDAMENTOWYCH", tytul_raportu);
    a.tekst(4, 1, "Wyniki nośności pala", podpis);
    std::vector<Naglowek> n = {
        {"Nr", nullptr, "Nr"},
        {"Długość całkowita pala", nullptr, "Lc [m]"},
        {"Długość pala w gruncie", nullptr, "Lg [m]"},
        {"Nośność podstawy pala", nullptr, "Np [kN]"},
        {"Nośność pobocznicy pala", nullptr, "Ns [kN]"},
        {"Tarcie negatywne gruntu", nullptr, "Tn [kN]"},
        {"PAL POJEDYNCZY", "Nośność na wciskanie", "Nt [kN]", 2},
        {nullptr, "Nośność na wyciąganie", "Nw [kN]"},
    };
    if (grupa) {
        n.push_back({"GRUPA PALI", "Nośność na wciskanie", "Ntgr [kN]", 2});
        n.push_back({nullptr, "Nośność na wyciąganie", "Nwgr [kN]"});
    }
    naglowki(a, 1, n);
    // Row 7 is set to 36 points so the wrapped two-line captions fit.
    a.wysokosc(7, 36);
    // A single pile has no replacement foundation table.
    if (!grupa) return;
    a.tekst(4, kolumna_grupy, "Wyniki nośności fundamentu zastępczego", podpis);
    const Naglowek fz[] = {
        {"Nr", nullptr, "Nr"},
        {"Długość całkowita pala", nullptr, "Lc [m]"},
        {"Długość pala w gruncie", nullptr, "Lg [m]"},
        {"NOŚNOŚĆ NA WCISKANIE", "Pal w grupie", "Ntgr [kN]", 3},
        {nullptr, "Grupa pali", "n·Ntgr [kN]"},
        {nullptr, "Fundament zastępczy", "NtFz [kN]"},
        {"NOŚNOŚĆ NA WYCIĄGANIE", "Pal w grupie", "Nwgr [kN]", 3},
        {nullptr, "Grupa pali", "n·Nwgr [kN]"},
        {nullptr, "Fundament zastępczy", "NwFz [kN]"},
    };
    naglowki(a, kolumna_grupy, fz);
}

// The results ------------------------------------------------------------------------------

void wiersz_liczb(Arkusz& a, int w, int k, std::size_t nr, std::span<const Real> pola,
                  bool czerwony) {
    // The row's ordinal goes first, then each value in the next column, rounded. The whole row is
    // either red or black.
    a.liczba(w, k, static_cast<double>(nr), czerwony ? licznik_czerwony : licznik);
    for (const Real& x : pola)
        a.liczba(w, ++k, zaokraglij_001(wartosc(x)), czerwony ? liczba_czerwona : liczba);
}

// Advances the progress callback on the 0..1000 scale by a fixed step per table row. It holds a
// reference to the caller's std::function, so it must not outlive it.
class Postep {
  public:
    // Reports 0 at once, before the first row.
    Postep(const std::function<void(int)>& f, int krok) : f_(f), krok_(krok) {
        if (f_) f_(0);
    }
    void wiersz() {
        // Capped because rounded steps can overshoot: 7 rows give a step of round(1000/7)=143, and
        // 7·143=1001.
        wartosc_ = std::min(wartosc_ + krok_, 1000);
        if (f_) f_(wartosc_);
    }

  private:
    const std::function<void(int)>& f_;
    int krok_;
    int wartosc_ = 0;
};

// Below the result tables: what red means, what the length uses of its capacity, and the
// inputs in full (who the calculation is for, the parameters, the soil table, the base
// levels). Returns the next free row.
int legendy(Arkusz& a, int w, const Projekt& p) {
    // Each table whose legend applies gets one red line on its own row. The capacity table's line
    // goes in column A and the foundation table's in column L.
    for (TabelaWynikow t : {TabelaWynikow::nosnosc, TabelaWynikow::fundament_zastepczy}) {
        if (z_legenda(t, p))
            a.tekst(w++, t == TabelaWynikow::nosnosc ? 1 : kolumna_grupy, legenda_czerwieni(t),
                    tekst_czerwony);
    }
    return w;
}

// Input lines put the label in column A and the value in column E.
constexpr int kolumna_etykiety = 1;
constexpr int kolumna_wartosci = 5;

// Writes the inputs section from row w and returns the row after it. It holds the project
// metadata, the parameters, the group geometry for a group, the assumptions and warnings, then the
// soil table and the base table of the selected rows.
int dane_obliczen(Arkusz& a, int w, const Obliczenia& o, std::span<const WierszOutput> wybrane,
                  Separator sep) {
    const WejscieObliczen& we = wejscie(o);
    const Projekt& p = we.projekt;
    const auto linia = [&](const std::string& etykieta, const std::string& wartosc) {
        a.tekst(w, kolumna_etykiety, etykieta, domyslny);
        a.tekst(w++, kolumna_wartosci, wartosc, domyslny);
    };
    a.tekst(w++, 1, "Dane obliczeń", podpis);
    for (const LiniaParametru& l : metryka_projektu(p))
        linia(l.etykieta, l.wartosc);
    linia("Data obliczeń:", tekst_daty_obliczen(we));
    // A blank row separates the metadata from the parameters.
    ++w;
    linia("Świeży nasyp gruntowy:", fraza_nasypu(p));
    linia("Tarcie negatywne gruntu:", fraza_tarcia_negatywnego(p));
    linia("Woda gruntowa:", fraza_wody(we, sep));
    linia("Rodzaj pala:", fraza_rodzaju_pala(p));
    linia("Technologia wykonania pala:", fraza_technologii(p));
    for (const LiniaParametru& l : linie_wymiarow_pala(o))
        linia(l.etykieta, l.wartosc);
    linia("Długość pala w zwieńczeniu:", liczba_na_tekst(2, we.dlugosc_w_zwienczeniu, sep) + " m");
    linia("Rzędna spodu zwieńczenia pala:", glebokosc_z_rzedna(we, we.rzedna_zwienczenia, sep));
    linia("Oparcie fundamentu na palach:", fraza_fundamentu(p, sep));
    linia("Pal pojedynczy/grupa pali:", fraza_pojedynczy_grupa(p));
    // The group's count, spacing, size and outline are listed only for a pile group.
    if (p.PILE_GROUP == 1) {
        const auto metry = [&](std::optional<double> x) {
            return liczba_na_tekst(2, wartosc(x), sep) + " m";
        };
        linia("Liczba pali w grupie:", p.PILE_GROUP_NO);
        linia("Rozstaw osiowy pali:", metry(we.rozstaw_grupy));
        linia("Długość grupy pali:", metry(we.dlugosc_grupy));
        linia("Szerokość grupy pali:", metry(we.szerokosc_grupy));
        linia("Obrys grupy pali:", tekst_obrysu(obrys_grupy(o), sep));
    }
    for (const LiniaParametru& l : linie_zalozen(o, sep))
        linia(l.etykieta, l.wartosc);
    // What the run warned of (an impossible layout) stays with the numbers it concerns.
    for (const std::string& t : o.ostrzezenia)
        a.tekst(w++, kolumna_etykiety, t, tekst_czerwony);

    // A blank row goes before the soil section.
    ++w;
    a.tekst(w++, 1, "Charakterystyka podłoża gruntowego", podpis);
    const char* naglowki_gruntu[] = {
        "Nr",     "Nazwa gruntu", "",        "Z [m ppt]", "ID/IL [-]", "γ [kN/m3]", "γ' [kN/m3]",
        "γm [-]", "q [kPa]",      "t [kPa]", "tn [kPa]",  "Sp [-]",    "Ss [-]",    "Sw [-]"};
    // 14 headers fill columns A to N. "Nazwa gruntu" is merged over B and C, which is why C's
    // header is blank.
    for (int k = 0; k < 14; ++k)
        a.tekst(w, k + 1, naglowki_gruntu[k], naglowek);
    a.scal(w, 2, w, 3);
    ++w;
    // With negative friction off, the tn column shows 0 whatever the layer holds.
    const bool tarcie = p.NEGATIVE_FRICTION == 1;
    for (const Warstwa& x : p.Input) {
        a.liczba(w, 1, x.Nr, licznik);
        a.tekst(w, 2, x.Nazwa, tekst_w_ramce);
        a.tekst(w, 3, "", tekst_w_ramce);
        a.scal(w, 2, w, 3);
        // Eleven values fill columns D to N in this order, matching the headers after the merged
        // name.
        const std::optional<double> pola[] = {
            x.H,  x.IDIL, x.Gamma, x.Gamma_p,
            x.Gm, x.Q,    x.T,     tarcie ? x.Tn : std::optional<double>(0.0),
            x.Sp, x.Ss,   x.Sw};
        int k = 4;
        for (const auto& pole : pola)
            a.liczba(w, k++, zaokraglij_001(wartosc(pole)), liczba);
        ++w;
    }
    if (sa_przyjete(p)) a.tekst(w++, 1, std::string(przypis_przyjetych), domyslny);

    ++w;
    a.tekst(w++, 1, "Podstawa pala", podpis);
    // The elevation column is written only when the terrain level is known. A row for which rzedna
    // gives nothing leaves that cell empty.
    const bool rzedne = we.rzedna_terenu.has_value();
    a.tekst(w, 1, "Nr", naglowek);
    a.tekst(w, 2, "Lc [m]", naglowek);
    a.tekst(w, 3, "Z [m ppt]", naglowek);
    if (rzedne) a.tekst(w, 4, "Rzędna [m npm]", naglowek);
    ++w;
    // Numbering starts again at 1, matching the numbering of the result tables.
    std::size_t nr = 0;
    for (const WierszOutput& x : wybrane) {
        a.liczba(w, 1, static_cast<double>(++nr), licznik);
        a.liczba(w, 2, zaokraglij_001(wartosc(x.Lc)), liczba);
        a.liczba(w, 3, zaokraglij_001(wartosc(x.Z)), liczba);
        // The elevation is written as rzedna returns it, without the 0.01 rounding applied to the
        // other columns.
        if (const auto r = rzedna(we, wartosc(x.Z))) a.liczba(w, 4, *r, liczba);
        ++w;
    }
    return w;
}

// Builds every part of the results workbook in memory. The sheet part comes last because it needs
// all the cells written first.
std::vector<CzescPakietu> skoroszyt(const Obliczenia& o, const ParametryRaportu& r,
                                    const std::function<void(int)>& postep) {
    const Projekt& p = wejscie(o).projekt;
    const bool grupa = p.PILE_GROUP == 1;
    const auto wybrane = wiersze_raportu(o, r.zakres);
    // The row count the range od..do_ should give, counting both ends. It sets the progress step
    // and is not the number of rows actually selected.
    const double oczekiwane = r.zakres.do_ - r.zakres.od + 1;
    // Each row advances the bar by 1000/rows, or by 500/rows for a group, whose rows are counted
    // once per table. 4 rows give 250 per row, or 125 eight times for a group. An empty or
    // reversed range gives step 0.
    Postep pasek(postep, oczekiwane > 0
                             ? static_cast<int>(zaokraglij((grupa ? 500 : 1000) / oczekiwane, 0))
                             : 0);
    Arkusz a;
    szablon(a, grupa);
    // The title goes in A2; the company name goes in A3 only when one is given.
    a.tekst(2, 1, p.FILE_TITLE, tytul_obliczen);
    if (!r.nazwa_firmy.empty()) a.tekst(3, 1, r.nazwa_firmy, firma);

    int w = pierwszy_wiersz;
    std::size_t nr = 0;
    for (const WierszOutput& x : wybrane) {
        // A row of the capacity table is red when dlugosc_niepoprawna flags its length.
        const bool czerwony = dlugosc_niepoprawna(x);
        std::vector<Real> pola = {x.Lc, x.L, x.Np, x.Ns, x.Tn, x.Nt, x.Nw};
        if (grupa) {
            pola.push_back(x.Ntgr);
            pola.push_back(x.Nwgr);
        }
        // The capacity table takes columns A to H, or A to J with the group values.
        wiersz_liczb(a, w++, 1, ++nr, pola, czerwony);
        pasek.wiersz();
    }
    if (grupa) {
        // The foundation table starts again at row 9 and number 1, so each row sits beside the
        // same pile in the capacity table.
        w = pierwszy_wiersz;
        nr = 0;
        for (const WierszOutput& x : wybrane) {
            // Red when either Warunek4 or Warunek5 equals 1.
            const bool czerwony = wartosc(x.Warunek4) == 1 || wartosc(x.Warunek5) == 1;
            const Real pola[] = {x.Lc, x.L, x.Ntgr, x.NNtgr, x.NtFz, x.Nwgr, x.NNwgr, x.NwFz};
            wiersz_liczb(a, w++, kolumna_grupy, ++nr, pola, czerwony);
            pasek.wiersz();
        }
    }
    // Legends start after one blank row below the last result row. With 5 rows, results take rows
    // 9 to 13 and the legends begin at row 15.
    w = legendy(a, pierwszy_wiersz + static_cast<int>(wybrane.size()) + 1, p);
    for (const std::string& l : linie_wykorzystania(o, r.separator))
        a.tekst(w++, 1, l, domyslny);
    // The inputs begin after one more blank row.
    dane_obliczen(a, w + 1, o, wybrane, r.separator);
    // Widths in characters for columns A to T. K (3) is the gap between the two tables.
    static constexpr double szerokosci[] = {5, 10, 10, 10, 10, 10, 11, 11, 11, 11,
                                            3, 5,  10, 10, 11, 11, 11, 11, 11, 11};
    // These paths must match the relationship targets and the content type overrides declared
    // above.
    return {{"[Content_Types].xml", content_types_xml},
            {"_rels/.rels", rels_xml},
            {"xl/workbook.xml", workbook_xml},
            {"xl/_rels/workbook.xml.rels", workbook_rels_xml},
            {"xl/styles.xml", styles_xml},
            {"xl/worksheets/sheet1.xml", a.xml(szerokosci)}};
}

// The pile study ---------------------------------------------------------------------------

constexpr const char* typy_studium_xml =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Default Extension="png" ContentType="image/png"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/><Override PartName="/xl/drawings/drawing1.xml" ContentType="application/vnd.openxmlformats-officedocument.drawing+xml"/></Types>
)";

// The study's workbook has one sheet named "Dobór pala". Its rId1 resolves through
// workbook_rels_xml, which is shared with the results workbook.
constexpr const char* skoroszyt_studium_xml =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Dobór pala" sheetId="1" r:id="rId1"/></sheets></workbook>
)";

// Sheet-level relationship: rId1 is the drawing, the same Id that Arkusz::rysunek is given.
constexpr const char* relacje_arkusza_studium_xml =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing" Target="../drawings/drawing1.xml"/></Relationships>
)";

// Drawing-level relationship: rId1 is the PNG, matching r:embed in rysunek_studium_xml.
constexpr const char* relacje_rysunku_studium_xml =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="../media/wykres1.png"/></Relationships>
)";

// Text inside an attribute's quotes.
std::string tekst_atrybutu(std::string_view t) {
    std::string w;
    // Runs on the output of tekst_dla_xml. It escapes &, <, > and the double quote, which would
    // otherwise end the attribute. Apostrophes stay, since the attribute is double-quoted.
    for (char z : tekst_dla_xml(t)) {
        switch (z) {
        case '&':
            w += "&amp;";
            break;
        case '<':
            w += "&lt;";
            break;
        case '>':
            w += "&gt;";
            break;
        case '"':
            w += "&quot;";
            break;
        default:
            w += z;
        }
    }
    return w;
}

// The chart anchored at the top left of cell (wiersz, kolumna), at its printed size.
std::string rysunek_studium_xml(const Rysunek& r, int wiersz, int kolumna) {
    // Converts to English Metric Units at 360000 per centimetre, so 16 cm gives 5760000.
    const auto emu = [](double cm) { return std::to_string(std::llround(cm * 360000)); };
    // oneCellAnchor pins the picture at one cell's top-left corner with its own extent, so column
    // widths do not stretch it. The anchor's col and row count from 0, hence the -1 on both. The
    // extent appears twice: in the anchor and in the picture's transform.
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><xdr:oneCellAnchor><xdr:from><xdr:col>)" +
           std::to_string(kolumna - 1) + "</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>" +
           std::to_string(wiersz - 1) +
           R"(</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:ext cx=")" + emu(r.szerokosc_cm) +
           "\" cy=\"" + emu(r.wysokosc_cm) +
           R"("/><xdr:pic><xdr:nvPicPr><xdr:cNvPr id="2" name="wykres1.png" descr=")" +
           tekst_atrybutu(r.opis) +
           R"("/><xdr:cNvPicPr><a:picLocks noChangeAspect="1"/></xdr:cNvPicPr></xdr:nvPicPr><xdr:blipFill><a:blip r:embed="rId1"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill><xdr:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx=")" +
           emu(r.szerokosc_cm) + "\" cy=\"" + emu(r.wysokosc_cm) +
           R"("/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic><xdr:clientData/></xdr:oneCellAnchor></xdr:wsDr>
)";
}

// The sheet holds the description lines from row 1 (the first in the title format), a blank row,
// the header row and the table rows. The notes and the optional chart follow.
std::vector<CzescPakietu> skoroszyt_studium(const std::vector<std::string>& opis,
                                            const TabelaStudium& t,
                                            const std::optional<Rysunek>& wykres) {
    Arkusz a;
    int w = 1;
    for (std::size_t i = 0; i < opis.size(); ++i)
        a.tekst(w++, 1, opis[i], i == 0 ? tytul_raportu : domyslny);
    ++w;
    for (std::size_t k = 0; k < t.naglowki.size(); ++k)
        a.tekst(w, static_cast<int>(k) + 1, t.naglowki[k], naglowek);
    ++w;
    for (const WierszStudium& r : t.wiersze) {
        for (std::size_t k = 0; k < r.komorki.size(); ++k) {
            const KomorkaStudium& c = r.komorki[k];
            // Every cell of a red row uses the red text format; other rows are boxed.
            const int styl = r.czerwony ? tekst_czerwony : tekst_w_ramce;
            // A cell holding a number is written as numeric, otherwise as its text.
            if (c.liczba)
                a.liczba(w, static_cast<int>(k) + 1, *c.liczba, styl);
            else
                a.tekst(w, static_cast<int>(k) + 1, c.tekst, styl);
        }
        ++w;
    }
    const auto uwagi = uwagi_studium(t);
    // A blank row separates the notes from the table only when there are notes.
    if (!uwagi.empty()) ++w;
    for (const std::string& u : uwagi)
        a.tekst(w++, 1, u, domyslny);
    std::vector<double> szerokosci;
    // Each column gets 2 characters more than szerokosci_kolumn gives.
    for (double z : szerokosci_kolumn(t))
        szerokosci.push_back(z + 2);
    std::vector<CzescPakietu> czesci = {{"[Content_Types].xml", content_types_xml},
                                        {"_rels/.rels", rels_xml},
                                        {"xl/workbook.xml", skoroszyt_studium_xml},
                                        {"xl/_rels/workbook.xml.rels", workbook_rels_xml},
                                        {"xl/styles.xml", styles_xml}};
    // With a chart, the content types gain the png default and the drawing override. The drawing
    // is anchored in column A, one row below the last written row.
    if (wykres) {
        // Must come before a.xml below, which reads this Id to write the drawing element.
        a.rysunek("rId1");
        czesci[0].tresc = typy_studium_xml;
        czesci.push_back({"xl/worksheets/_rels/sheet1.xml.rels", relacje_arkusza_studium_xml});
        czesci.push_back({"xl/drawings/drawing1.xml", rysunek_studium_xml(*wykres, w + 1, 1)});
        czesci.push_back({"xl/drawings/_rels/drawing1.xml.rels", relacje_rysunku_studium_xml});
        czesci.push_back({"xl/media/wykres1.png", wykres->png});
    }
    // The sheet part is built last so that the drawing Id is already set.
    czesci.push_back({"xl/worksheets/sheet1.xml", a.xml(szerokosci)});
    return czesci;
}

} // namespace

// The progress bar is set to 1000 once the file is written, because rounded steps can stop short:
// 3 rows give 333 each, 999 in all.
void zapisz_do_XLSX(const std::filesystem::path& plik, const Obliczenia& o,
                    const ParametryRaportu& r, const std::filesystem::path&,
                    const std::function<void(int)>& postep,
                    std::optional<std::chrono::year_month_day> data_pliku) {
    // The whole package is built in memory before zapisz_pakiet is called.
    zapisz_pakiet(plik, skoroszyt(o, r, postep), data_pliku);
    if (postep) postep(1000);
}

void zapisz_studium_XLSX(const std::filesystem::path& plik, const std::vector<std::string>& opis,
                         const TabelaStudium& t, const std::optional<Rysunek>& wykres,
                         std::optional<std::chrono::year_month_day> data_pliku) {
    zapisz_pakiet(plik, skoroszyt_studium(opis, t, wykres), data_pliku);
}

// The check is case-sensitive: "raport.XLSX" becomes "raport.XLSX.xlsx".
std::filesystem::path nazwa_pliku_XLSX(const std::filesystem::path& wybrana) {
    const std::string nazwa = wybrana.string();
    if (nazwa.ends_with(".xlsx")) return wybrana;
    return std::filesystem::path(nazwa + ".xlsx");
}

} // namespace vireno
