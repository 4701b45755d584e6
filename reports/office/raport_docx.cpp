// The Word report is our own template with its places filled in.
//
// Template convention (Source/szablony/doc_*/, zipped at build time into doc_*.docx):
// - Every place the report fills is a placeholder text "{{name}}" in the document body. The
//   writer reads a paragraph's text across its runs, so a placeholder that a word processor
//   split into several runs on re-saving is still found; the value takes the formatting of
//   the run where the placeholder starts. Anything else in the template (captions, headers,
//   styles, page layout, numbering) may be restyled freely.
// - A table is filled by copying its template row: the one row holding placeholders
//   "{{prefix.field}}" ("grunt.", "nosnosc.", "analiza.", "zastepczy.", "analiza_grupy.").
//   One copy per layer or selected pile length; the template row itself is removed, so a
//   range without rows leaves the headers only.
// - The paragraph holding "{{wymiar_pala.etykieta}}" is copied once per pile-size line, so
//   list numbering after it follows the pile.
// - In a single-pile document the paragraphs holding "{{grupa.…}}" are removed.
// - The paragraph holding "{{rysunek}}" takes the pictures side by side (the profile and the
//   compression chart), shrunk together to the text's width when wider; the paragraph holding
//   "{{rysunek_nw}}" takes the last one (the tension chart, beside the analysis). Without the
//   latter, the first takes them all; a placeholder without pictures is removed. The package
//   gets a word/media/ part per picture, its relationship and the PNG content type.

#include "reports/office/raport_docx.hpp"

#include "engine/tabela.hpp"
#include "files/blad_pliku.hpp"
#include "files/plik.hpp"
#include "model/pal.hpp"
#include "reports/office/pakiet.hpp"
#include "reports/office/raport_studium.hpp"
#include "reports/office/stopka_docx.hpp"
#include "reports/office/xml.hpp"
#include "reports/tresc_raportu.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <vector>

namespace vireno {

namespace {

constexpr const char* czesc_dokumentu = "word/document.xml";
constexpr const char* czesc_relacji = "word/_rels/document.xml.rels";
constexpr const char* czesc_typow = "[Content_Types].xml";

enum class Kolor { czarny, czerwony };

struct Wartosc {
    std::string nazwa; // of the placeholder without braces
    std::string tekst;
    std::optional<Kolor> kolor;
};
using Wiersz = std::vector<Wartosc>;

std::string znacznik(std::string_view nazwa) {
    return "{{" + std::string(nazwa) + "}}";
}

// Text of the document --------------------------------------------------------------------

// The elements of the kind under the node, in document order.
void zbierz(pugi::xml_node wezel, std::string_view rodzaj, std::vector<pugi::xml_node>& wynik) {
    for (pugi::xml_node n : wezel.children()) {
        if (n.type() != pugi::node_element) continue;
        if (rodzaj == n.name()) wynik.push_back(n);
        zbierz(n, rodzaj, wynik);
    }
}
std::vector<pugi::xml_node> potomkowie(pugi::xml_node wezel, std::string_view rodzaj) {
    std::vector<pugi::xml_node> wynik;
    zbierz(wezel, rodzaj, wynik);
    return wynik;
}

std::vector<pugi::xml_node> teksty(pugi::xml_node wezel) {
    return potomkowie(wezel, "w:t");
}

std::string tekst_wezla(pugi::xml_node wezel) {
    std::string t;
    for (pugi::xml_node n : teksty(wezel))
        t += n.text().get();
    return t;
}

// Every text of the document passes here, so nothing XML forbids reaches the file.
void ustaw_tekst(pugi::xml_node t, const std::string& tekst) {
    t.text().set(tekst_dla_xml(tekst).c_str());
    if (!t.attribute("xml:space")) t.append_attribute("xml:space") = "preserve";
}

// w:color belongs before these run properties (the schema fixes their order).
bool po_kolorze(std::string_view nazwa) {
    static constexpr std::array<std::string_view, 20> dalsze = {
        "w:spacing",    "w:w",    "w:kern",   "w:position", "w:sz",   "w:szCs",
        "w:highlight",  "w:u",    "w:effect", "w:bdr",      "w:shd",  "w:fitText",
        "w:vertAlign",  "w:rtl",  "w:cs",     "w:em",       "w:lang", "w:eastAsianLayout",
        "w:specVanish", "w:oMath"};
    for (std::string_view d : dalsze)
        if (d == nazwa) return true;
    return false;
}

void ustaw_kolor(pugi::xml_node przebieg, Kolor k) {
    pugi::xml_node wl = przebieg.child("w:rPr");
    if (!wl) wl = przebieg.prepend_child("w:rPr");
    wl.remove_child("w:color");
    pugi::xml_node przed;
    for (pugi::xml_node n : wl.children())
        if (po_kolorze(n.name())) {
            przed = n;
            break;
        }
    pugi::xml_node c =
        przed ? wl.insert_child_before("w:color", przed) : wl.append_child("w:color");
    c.append_attribute("w:val") = k == Kolor::czerwony ? "FF0000" : "000000";
}

// Replaces the placeholder that starts at `poczatek` of the paragraph's text.
void zamien_w_akapicie(pugi::xml_node akapit, std::size_t poczatek, std::size_t koniec,
                       const Wartosc& w) {
    std::size_t od = 0;
    for (pugi::xml_node n : teksty(akapit)) {
        const std::string stary = n.text().get();
        const std::size_t do_ = od + stary.size();
        if (do_ > poczatek && od < koniec) {
            std::string nowy;
            if (od <= poczatek) {
                nowy = stary.substr(0, poczatek - od) + w.tekst;
                if (w.kolor) ustaw_kolor(n.parent(), *w.kolor);
            }
            if (koniec < do_) nowy += stary.substr(koniec - od);
            ustaw_tekst(n, nowy);
        }
        od = do_;
    }
}

const Wartosc* wartosc_znacznika(const Wiersz& wartosci, std::string_view nazwa) {
    for (const Wartosc& w : wartosci)
        if (w.nazwa == nazwa) return &w;
    return nullptr;
}

std::vector<pugi::xml_node> akapity(pugi::xml_node wezel) {
    std::vector<pugi::xml_node> a;
    if (std::string_view(wezel.name()) == "w:p") a.push_back(wezel);
    zbierz(wezel, "w:p", a);
    return a;
}

// Every placeholder of the node that has a value, in one pass from left to right: a value is
// never searched again, so text typed by the user that looks like a placeholder stays as typed.
void zamien(pugi::xml_node wezel, const Wiersz& wartosci) {
    for (pugi::xml_node a : akapity(wezel)) {
        std::size_t od = 0;
        for (;;) {
            const std::string tekst = tekst_wezla(a);
            const std::size_t poczatek = tekst.find("{{", od);
            if (poczatek == std::string::npos) break;
            const std::size_t koniec = tekst.find("}}", poczatek + 2);
            if (koniec == std::string::npos) break;
            const Wartosc* w = wartosc_znacznika(
                wartosci, std::string_view(tekst).substr(poczatek + 2, koniec - poczatek - 2));
            if (!w) {
                od = poczatek + 2;
                continue;
            }
            zamien_w_akapicie(a, poczatek, koniec + 2, *w);
            od = poczatek + w->tekst.size();
        }
    }
}

// The first element of the kind whose text holds `fragment`.
pugi::xml_node znajdz(pugi::xml_node korzen, const char* rodzaj, std::string_view fragment) {
    for (pugi::xml_node n : potomkowie(korzen, rodzaj))
        if (tekst_wezla(n).find(fragment) != std::string::npos) return n;
    return {};
}

// Copies of the template element, one per set of values, in its place.
void powiel(pugi::xml_node korzen, const char* rodzaj, std::string_view fragment,
            const std::vector<Wiersz>& wiersze) {
    const pugi::xml_node wzor = znajdz(korzen, rodzaj, fragment);
    if (!wzor) return;
    for (const Wiersz& w : wiersze)
        zamien(wzor.parent().insert_copy_before(wzor, wzor), w);
    wzor.parent().remove_child(wzor);
}

// Pictures ---------------------------------------------------------------------------------

constexpr const char* relacja_obrazu =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

// The drawing namespaces a picture's markup uses, declared on the document's root.
constexpr std::array<std::array<const char*, 2>, 4> przestrzenie_rysunku = {{
    {"xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
    {"xmlns:wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
    {"xmlns:a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
    {"xmlns:pic", "http://schemas.openxmlformats.org/drawingml/2006/picture"},
}};

// A picture with its place in the package.
struct Osadzony {
    const Rysunek* rysunek = nullptr;
    std::string czesc;   // the media part, e.g. "word/media/rysunek1.png"
    std::string relacja; // the Id of its relationship from the document
    unsigned id = 0;     // of the drawing object, unique in the document
    double skala = 1;    // of its printed size, to fit the line it shares
};

// The first name "<przedrostek><n><przyrostek>", n = 1, 2, …, that is not yet taken.
std::string wolna_nazwa(const std::set<std::string>& zajete, const std::string& przedrostek,
                        const std::string& przyrostek, unsigned& n) {
    std::string nazwa;
    do
        nazwa = przedrostek + std::to_string(n++) + przyrostek;
    while (zajete.contains(nazwa));
    return nazwa;
}

// Names, relationship Ids and drawing ids that nothing in the template uses already (a template
// restyled in a word processor may hold pictures of its own).
std::vector<Osadzony> nazwij_rysunki(const std::vector<Rysunek>& rysunki,
                                     const std::vector<CzescPakietu>& czesci,
                                     pugi::xml_node relacje, pugi::xml_node dokument) {
    std::set<std::string> nazwy, identyfikatory;
    for (const CzescPakietu& c : czesci)
        nazwy.insert(c.nazwa);
    for (pugi::xml_node r : relacje.children("Relationship"))
        identyfikatory.insert(r.attribute("Id").value());
    unsigned id = 0;
    for (pugi::xml_node n : potomkowie(dokument, "wp:docPr"))
        id = std::max(id, n.attribute("id").as_uint());

    std::vector<Osadzony> o;
    unsigned n_czesci = 1, n_relacji = 1;
    for (const Rysunek& r : rysunki)
        o.push_back({&r, wolna_nazwa(nazwy, "word/media/rysunek", ".png", n_czesci),
                     wolna_nazwa(identyfikatory, "rIdRysunek", "", n_relacji), ++id});
    return o;
}

long long emu(double cm) {
    return std::llround(cm * 360000);
}

// An inline picture at its printed size, in a run of its own.
void wstaw_obraz(pugi::xml_node przebieg, const Osadzony& o) {
    const std::string cx = std::to_string(emu(o.rysunek->szerokosc_cm * o.skala));
    const std::string cy = std::to_string(emu(o.rysunek->wysokosc_cm * o.skala));
    const std::string id = std::to_string(o.id);
    const std::string nazwa = o.czesc.substr(o.czesc.rfind('/') + 1);
    const std::string znaczniki =
        "<w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"" +
        cx + "\" cy=\"" + cy +
        "\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/><wp:docPr id=\"" + id +
        "\" name=\"" + nazwa +
        "\"/><wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/>"
        "</wp:cNvGraphicFramePr><a:graphic><a:graphicData "
        "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic><pic:nvPicPr>"
        "<pic:cNvPr id=\"" +
        id + "\" name=\"" + nazwa +
        "\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"" + o.relacja +
        "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" "
        "y=\"0\"/><a:ext cx=\"" +
        cx + "\" cy=\"" + cy +
        "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
        "</a:graphicData></a:graphic></wp:inline></w:drawing>";
    przebieg.append_buffer(znaczniki.data(), znaczniki.size());
    const std::string opis = tekst_dla_xml(o.rysunek->opis);
    przebieg.child("w:drawing").child("wp:inline").child("wp:docPr").append_attribute("descr") =
        opis.c_str();
}

// The run holding the start of the placeholder.
pugi::xml_node przebieg_znacznika(pugi::xml_node akapit, std::string_view z) {
    const std::size_t poczatek = tekst_wezla(akapit).find(z);
    std::size_t od = 0;
    for (pugi::xml_node n : teksty(akapit)) {
        od += std::string_view(n.text().get()).size();
        if (poczatek < od) return n.parent();
    }
    return {};
}

// Twentieths of a point per centimetre.
constexpr double twipy_na_cm = 1440 / 2.54;

// The width between the margins of the document's last section (cm); A4 with the templates'
// margins when they are not given.
double szerokosc_tekstu_cm(pugi::xml_node tresc) {
    const pugi::xml_node sekcja = tresc.child("w:body").child("w:sectPr");
    const pugi::xml_node m = sekcja.child("w:pgMar");
    const int twipy = sekcja.child("w:pgSz").attribute("w:w").as_int(11906) -
                      m.attribute("w:left").as_int(1134) - m.attribute("w:right").as_int(1021);
    return std::max(1, twipy) / twipy_na_cm;
}

// The pictures side by side in the placeholder's paragraph, after the run that held it, shrunk
// together when the line is too short for them; the placeholder itself is emptied. Without
// pictures the paragraph goes.
void wstaw_w_akapit(pugi::xml_node tresc, std::string_view nazwa, std::span<Osadzony> osadzone,
                    double szerokosc_cm) {
    const std::string z = znacznik(nazwa);
    const pugi::xml_node akapit = znajdz(tresc, "w:p", z);
    if (!akapit) return;
    if (osadzone.empty()) {
        akapit.parent().remove_child(akapit);
        return;
    }
    double razem = 0;
    for (const Osadzony& o : osadzone)
        razem += o.rysunek->szerokosc_cm;
    // A little room for Word's own line end.
    const double skala = razem > 0 ? std::min(1.0, (szerokosc_cm - 0.2) / razem) : 1.0;
    pugi::xml_node po = przebieg_znacznika(akapit, z);
    for (Osadzony& o : osadzone) {
        o.skala = skala;
        po = po.parent().insert_child_after("w:r", po);
        wstaw_obraz(po, o);
    }
    zamien(akapit, {{std::string(nazwa), "", {}}});
}

void wstaw_rysunki(pugi::xml_node tresc, std::vector<Osadzony>& osadzone) {
    if (!osadzone.empty())
        for (const auto& [atrybut, wartosc] : przestrzenie_rysunku)
            if (!tresc.attribute(atrybut)) tresc.append_attribute(atrybut) = wartosc;
    const double szerokosc = szerokosc_tekstu_cm(tresc);
    const bool osobny = osadzone.size() > 1 && znajdz(tresc, "w:p", znacznik("rysunek_nw"));
    const std::span<Osadzony> wszystkie(osadzone);
    wstaw_w_akapit(tresc, "rysunek", osobny ? wszystkie.first(wszystkie.size() - 1) : wszystkie,
                   szerokosc);
    wstaw_w_akapit(tresc, "rysunek_nw", osobny ? wszystkie.last(1) : std::span<Osadzony>(),
                   szerokosc);
}

// The relationship of each picture from the document and the PNG content type.
void zarejestruj_rysunki(pugi::xml_node relacje, pugi::xml_node typy,
                         const std::vector<Osadzony>& osadzone) {
    for (const Osadzony& o : osadzone) {
        pugi::xml_node r = relacje.append_child("Relationship");
        r.append_attribute("Id") = o.relacja.c_str();
        r.append_attribute("Type") = relacja_obrazu;
        r.append_attribute("Target") = o.czesc.substr(std::string_view("word/").size()).c_str();
    }
    for (pugi::xml_node d : typy.children("Default")) {
        std::string rozszerzenie = d.attribute("Extension").value();
        for (char& c : rozszerzenie)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (rozszerzenie == "png") return;
    }
    pugi::xml_node d = typy.prepend_child("Default");
    d.append_attribute("Extension") = "png";
    d.append_attribute("ContentType") = "image/png";
}

// Progress ---------------------------------------------------------------------------------

// The bar gets an equal share per table; each row adds the share divided by the rows the
// table is expected to have.
class Postep {
  public:
    Postep(const std::function<void(int)>& f, int udzial) : f_(f), udzial_(udzial) {
        if (f_) f_(0);
    }
    void tabela(double oczekiwane_wiersze) {
        krok_ = oczekiwane_wiersze > 0
                    ? static_cast<int>(zaokraglij(udzial_ / oczekiwane_wiersze, 0))
                    : 0;
    }
    void wiersz() {
        wartosc_ = std::min(wartosc_ + krok_, 1000);
        if (f_) f_(wartosc_);
    }

  private:
    const std::function<void(int)>& f_;
    int udzial_;
    int krok_ = 0;
    int wartosc_ = 0;
};

// Values -----------------------------------------------------------------------------------

class Tresc {
  public:
    Tresc(const Obliczenia& o, const ParametryRaportu& r)
        : w_(wejscie(o)), p_(w_.projekt), o_(o), r_(r) {}

    std::string liczba(double x, int miejsca) const {
        return liczba_na_tekst(miejsca, x, r_.separator);
    }
    std::string liczba(const std::optional<double>& x, int miejsca) const {
        return liczba(wartosc(x), miejsca);
    }
    std::string nosnosc(const std::optional<double>& x) const { return liczba(x, r_.dokladnosc); }

    const WejscieObliczen& w_;
    const Projekt& p_;
    const Obliczenia& o_;
    const ParametryRaportu& r_;
};

// The value texts of the shared pile-size lines carry a dot and the plain unit of the text
// report; this report writes numbers with the user's decimal separator and typesets the unit.
std::string wartosc_wymiaru(std::string tekst, Separator sep) {
    const std::size_t kropka = tekst.find('.');
    if (kropka != std::string::npos) tekst[kropka] = znak(sep);
    if (tekst.ends_with(" m2")) tekst.replace(tekst.size() - 1, 1, "²");
    return tekst;
}

Wiersz warstwa(const Tresc& t, const Warstwa& w) {
    const bool tarcie = t.p_.NEGATIVE_FRICTION == 1;
    const auto oznaczona = [&](const std::optional<double>& x, const std::optional<int>& zmiana,
                               bool moze = true) {
        return t.liczba(x, 1) + (moze && przyjeta(zmiana) ? "*" : "");
    };
    return {{"grunt.Nr", std::to_string(w.Nr), {}},
            {"grunt.Nazwa", w.Nazwa, {}},
            {"grunt.H", t.liczba(w.H, 2), {}},
            {"grunt.IDIL", t.liczba(w.IDIL, 2), {}},
            {"grunt.Gamma", oznaczona(w.Gamma, w.ZmianaGamma), {}},
            {"grunt.Gamma_p", oznaczona(w.Gamma_p, w.ZmianaGamma_p), {}},
            {"grunt.Gm", t.liczba(w.Gm, 2), {}},
            {"grunt.Q", oznaczona(w.Q, w.ZmianaQ), {}},
            {"grunt.T", oznaczona(w.T, w.ZmianaT), {}},
            {"grunt.Tn", oznaczona(w.Tn, w.ZmianaTn, tarcie), {}},
            {"grunt.Sp", t.liczba(w.Sp, 2) + (przyjeta(w.ZmianaSp) ? "*" : ""), {}},
            {"grunt.Ss", t.liczba(w.Ss, 2) + (przyjeta(w.ZmianaSs) ? "*" : ""), {}},
            {"grunt.Sw", t.liczba(w.Sw, 2) + (przyjeta(w.ZmianaSw) ? "*" : ""), {}}};
}

// Title, soil parameters and pile description.
Wiersz parametry(const Tresc& t) {
    const Projekt& p = t.p_;
    const auto metryka = metryka_projektu(p);
    Wiersz w = {
        {"firma", t.r_.nazwa_firmy, {}},
        {"tytul", p.FILE_TITLE, {}},
        {"obiekt", metryka[0].wartosc, {}},
        {"nr_projektu", metryka[1].wartosc, {}},
        {"projektant", metryka[2].wartosc, {}},
        {"sprawdzajacy", metryka[3].wartosc, {}},
        {"nasyp", fraza_nasypu(p), {}},
        {"tarcie_negatywne", fraza_tarcia_negatywnego(p), {}},
        {"woda", fraza_wody(t.w_, t.r_.separator), {}},
        {"rodzaj_pala", fraza_rodzaju_pala(p), {}},
        {"technologia", fraza_technologii(p), {}},
        {"dlugosc_w_zwienczeniu", t.liczba(t.w_.dlugosc_w_zwienczeniu, 2) + " m", {}},
        {"rzedna_zwienczenia",
         glebokosc_z_rzedna(t.w_, t.w_.rzedna_zwienczenia, t.r_.separator),
         {}},
        {"oparcie_fundamentu", fraza_fundamentu(p, t.r_.separator), {}},
        {"wspolczynnik_tn", t.liczba(1.1, 1) + " - dla tarcia negatywnego", {}},
        {"pojedynczy_grupa", fraza_pojedynczy_grupa(p), {}},
        {"przypis_gruntu", std::string(przypis_przyjetych), {}},
    };
    if (p.PILE_GROUP == 1) {
        w.push_back({"grupa.liczba_pali", p.PILE_GROUP_NO, {}});
        w.push_back({"grupa.rozstaw", t.liczba(t.w_.rozstaw_grupy, 2) + " m", {}});
        w.push_back({"grupa.dlugosc", t.liczba(t.w_.dlugosc_grupy, 2) + " m", {}});
        w.push_back({"grupa.szerokosc", t.liczba(t.w_.szerokosc_grupy, 2) + " m", {}});
        w.push_back(
            {"grupa.obrys",
             wartosc_wymiaru(tekst_obrysu(obrys_grupy(t.o_), t.r_.separator), t.r_.separator),
             {}});
    }
    return w;
}

std::vector<Wiersz> zalozenia(const Tresc& t) {
    std::vector<Wiersz> w;
    for (const LiniaParametru& l : linie_zalozen(t.o_, t.r_.separator))
        w.push_back({{"zalozenie.etykieta", l.etykieta, {}}, {"zalozenie.wartosc", l.wartosc, {}}});
    return w;
}

std::vector<Wiersz> wymiary_pala(const Tresc& t) {
    std::vector<Wiersz> w;
    for (const LiniaParametru& l : linie_wymiarow_pala(t.o_))
        w.push_back({{"wymiar_pala.etykieta", l.etykieta, {}},
                     {"wymiar_pala.wartosc", wartosc_wymiaru(l.wartosc, t.r_.separator), {}}});
    return w;
}

Kolor kolor(bool dobrze) {
    return dobrze ? Kolor::czarny : Kolor::czerwony;
}

Wiersz wiersz_nosnosci(const Tresc& t, std::size_t nr, const WierszOutput& w, bool grupa) {
    const Kolor k = kolor(!dlugosc_niepoprawna(w));
    Wiersz r = {{"nosnosc.Nr", std::to_string(nr), k}, {"nosnosc.Lc", t.liczba(w.Lc, 2), k},
                {"nosnosc.L", t.liczba(w.L, 2), k},    {"nosnosc.Np", t.nosnosc(w.Np), k},
                {"nosnosc.Ns", t.nosnosc(w.Ns), k},    {"nosnosc.Tn", t.nosnosc(w.Tn), k},
                {"nosnosc.Nt", t.nosnosc(w.Nt), k},    {"nosnosc.Nw", t.nosnosc(w.Nw), k}};
    if (grupa) {
        r.push_back({"nosnosc.Ntgr", t.nosnosc(w.Ntgr), k});
        r.push_back({"nosnosc.Nwgr", t.nosnosc(w.Nwgr), k});
    }
    r.push_back({"nosnosc.Z", t.liczba(w.Z, 2), k});
    if (const auto z = rzedna(t.w_, wartosc(w.Z))) r.push_back({"nosnosc.Rz", t.liczba(*z, 2), k});
    return r;
}

Wiersz wiersz_analizy(const Tresc& t, std::size_t nr, const WierszOutput& w) {
    return {{"analiza.Nr", std::to_string(nr), {}},
            {"analiza.Lc", t.liczba(w.Lc, 2), {}},
            {"analiza.Uwaga", std::string(w.Uwaga), kolor(wartosc(w.Warunek) > 0)},
            {"analiza.Uwaga2", std::string(w.Uwaga2), kolor(wartosc(w.Warunek2) > 0)}};
}

Wiersz wiersz_zastepczy(const Tresc& t, std::size_t nr, const WierszOutput& w) {
    const Kolor k = kolor(wartosc(w.Warunek4) != 1 && wartosc(w.Warunek5) != 1);
    return {{"zastepczy.Nr", std::to_string(nr), k},    {"zastepczy.Lc", t.liczba(w.Lc, 2), k},
            {"zastepczy.L", t.liczba(w.L, 2), k},       {"zastepczy.Ntgr", t.nosnosc(w.Ntgr), k},
            {"zastepczy.NNtgr", t.nosnosc(w.NNtgr), k}, {"zastepczy.NtFz", t.nosnosc(w.NtFz), k},
            {"zastepczy.Nwgr", t.nosnosc(w.Nwgr), k},   {"zastepczy.NNwgr", t.nosnosc(w.NNwgr), k},
            {"zastepczy.NwFz", t.nosnosc(w.NwFz), k}};
}

Wiersz wiersz_analizy_grupy(const Tresc& t, std::size_t nr, const WierszOutput& w) {
    return {{"analiza_grupy.Nr", std::to_string(nr), {}},
            {"analiza_grupy.Lc", t.liczba(w.Lc, 2), {}},
            {"analiza_grupy.Uwaga4", std::string(w.Uwaga4), kolor(wartosc(w.Warunek4) != 1)},
            {"analiza_grupy.Uwaga5", std::string(w.Uwaga5), kolor(wartosc(w.Warunek5) != 1)}};
}

Wiersz obrys(const Tresc& t) {
    const ObrysGrupy g = obrys_grupy(t.o_);
    return {{"obrys.n", t.p_.PILE_GROUP_NO, {}},
            {"obrys.A", t.liczba(g.A, 2), {}},
            {"obrys.B", t.liczba(g.B, 2), {}},
            {"obrys.etykieta_d", g.etykieta_d ? *g.etykieta_d + ":" : std::string(), {}},
            {"obrys.d", t.liczba(g.d, 2), {}},
            {"obrys.L", t.liczba(g.L, 2), {}},
            {"obrys.P", t.liczba(g.P, 2), {}}};
}

template <class F>
std::vector<Wiersz> wiersze_tabeli(std::span<const WierszOutput> wybrane, Postep& postep,
                                   double oczekiwane, F&& wiersz) {
    std::vector<Wiersz> w;
    postep.tabela(oczekiwane);
    std::size_t nr = 0;
    for (const WierszOutput& o : wybrane) {
        w.push_back(wiersz(++nr, o));
        postep.wiersz();
    }
    return w;
}

// The document ------------------------------------------------------------------------------

void usun_akapit(pugi::xml_node tresc, std::string_view nazwa) {
    if (pugi::xml_node a = znajdz(tresc, "w:p", znacznik(nazwa))) a.parent().remove_child(a);
}

// The table's last column, in every row and in its grid (the template keeps it last and
// unmerged).
void usun_ostatnia_kolumne(pugi::xml_node tresc, std::string_view fragment) {
    const pugi::xml_node tabela = znajdz(tresc, "w:tbl", fragment);
    if (!tabela) return;
    for (pugi::xml_node w : tabela.children("w:tr"))
        if (pugi::xml_node k = w.last_child(); std::string_view(k.name()) == "w:tc")
            w.remove_child(k);
    pugi::xml_node siatka = tabela.child("w:tblGrid");
    if (pugi::xml_node k = siatka.last_child()) siatka.remove_child(k);
}

// The legend under a table with a red row; none under a table without.
void legenda(pugi::xml_node tresc, TabelaWynikow t, const Projekt& p, Wiersz& wartosci) {
    static constexpr std::array<std::pair<TabelaWynikow, std::string_view>, 4> nazwy{{
        {TabelaWynikow::nosnosc, "legenda.nosnosc"},
        {TabelaWynikow::analiza, "legenda.analiza"},
        {TabelaWynikow::fundament_zastepczy, "legenda.fundament_zastepczy"},
        {TabelaWynikow::analiza_grupy, "legenda.analiza_grupy"},
    }};
    for (const auto& [tabela, nazwa] : nazwy) {
        if (tabela != t) continue;
        if (z_legenda(t, p))
            wartosci.push_back({std::string(nazwa), legenda_czerwieni(t), {}});
        else
            usun_akapit(tresc, nazwa);
    }
}

void wypelnij(pugi::xml_node tresc, const Tresc& t, std::span<const WierszOutput> wybrane,
              std::vector<Osadzony>& rysunki, Postep& postep) {
    const Projekt& p = t.p_;
    const bool grupa = p.PILE_GROUP == 1;
    const double oczekiwane = t.r_.zakres.do_ - t.r_.zakres.od + 1;

    std::vector<Wiersz> grunt;
    postep.tabela(static_cast<double>(p.Input.size()));
    for (const Warstwa& w : p.Input) {
        grunt.push_back(warstwa(t, w));
        postep.wiersz();
    }
    powiel(tresc, "w:tr", "{{grunt.", grunt);
    if (!sa_przyjete(p))
        if (pugi::xml_node a = znajdz(tresc, "w:p", znacznik("przypis_gruntu")))
            a.parent().remove_child(a);

    powiel(tresc, "w:p", znacznik("wymiar_pala.etykieta"), wymiary_pala(t));
    powiel(tresc, "w:p", znacznik("zalozenie.etykieta"), zalozenia(t));
    // What the run warned of (an impossible layout) stays with the numbers it concerns.
    std::vector<Wiersz> ostrzezenia;
    for (const std::string& o : t.o_.ostrzezenia)
        ostrzezenia.push_back({{"ostrzezenie", o, Kolor::czerwony}});
    powiel(tresc, "w:p", znacznik("ostrzezenie"), ostrzezenia);
    if (t.r_.nazwa_firmy.empty()) usun_akapit(tresc, "firma");
    // Without a ground level there are no levels: the column goes.
    if (!t.w_.rzedna_terenu) usun_ostatnia_kolumne(tresc, "{{nosnosc.Rz}}");
    if (!grupa)
        while (pugi::xml_node a = znajdz(tresc, "w:p", "{{grupa."))
            a.parent().remove_child(a);

    powiel(tresc, "w:tr", "{{nosnosc.",
           wiersze_tabeli(wybrane, postep, oczekiwane, [&](std::size_t nr, const WierszOutput& w) {
               return wiersz_nosnosci(t, nr, w, grupa);
           }));
    Wiersz pozostale = parametry(t);
    legenda(tresc, TabelaWynikow::nosnosc, p, pozostale);
    legenda(tresc, TabelaWynikow::analiza, p, pozostale);
    std::vector<Wiersz> wykorzystanie;
    for (std::string& l : linie_wykorzystania(t.o_, t.r_.separator))
        wykorzystanie.push_back({{"wykorzystanie", std::move(l), {}}});
    powiel(tresc, "w:p", znacznik("wykorzystanie"), wykorzystanie);
    wstaw_rysunki(tresc, rysunki);
    powiel(tresc, "w:tr", "{{analiza.",
           wiersze_tabeli(wybrane, postep, oczekiwane, [&](std::size_t nr, const WierszOutput& w) {
               return wiersz_analizy(t, nr, w);
           }));
    if (grupa) {
        legenda(tresc, TabelaWynikow::fundament_zastepczy, p, pozostale);
        legenda(tresc, TabelaWynikow::analiza_grupy, p, pozostale);
        powiel(
            tresc, "w:tr", "{{zastepczy.",
            wiersze_tabeli(wybrane, postep, oczekiwane, [&](std::size_t nr, const WierszOutput& w) {
                return wiersz_zastepczy(t, nr, w);
            }));
        powiel(
            tresc, "w:tr", "{{analiza_grupy.",
            wiersze_tabeli(wybrane, postep, oczekiwane, [&](std::size_t nr, const WierszOutput& w) {
                return wiersz_analizy_grupy(t, nr, w);
            }));
        for (Wartosc& w : obrys(t))
            pozostale.push_back(std::move(w));
    }
    // The title and the phrases last and in one pass: they may hold the user's own text.
    zamien(tresc, pozostale);
}

} // namespace

std::string nazwa_szablonu_DOCX(const Projekt& p) {
    const bool rura = p.PILE_TYPE == pal_rura_otwarta;
    if (p.PILE_GROUP == 1) return rura ? "doc_gr.docx" : "doc_g.docx";
    return rura ? "doc_pr.docx" : "doc_p.docx";
}

namespace {

// A part the report changes, parsed.
struct CzescXml {
    pugi::xml_document d;
    std::size_t indeks = 0; // in the package
};

void czytaj_czesc_szablonu(CzescXml& x, const std::vector<CzescPakietu>& czesci,
                           std::string_view nazwa, const std::filesystem::path& szablon) {
    for (std::size_t i = 0; i < czesci.size(); ++i)
        if (czesci[i].nazwa == nazwa) {
            x.indeks = i;
            czytaj_czesc(x.d, czesci[i].tresc, szablon.string() + " (" + czesci[i].nazwa + ")");
            return;
        }
    throw BladPliku("Uszkodzony szablon ", szablon, ": brak " + std::string(nazwa));
}

std::vector<CzescPakietu> dokument_DOCX(const Obliczenia& o, const ParametryRaportu& r,
                                        const std::filesystem::path& szablony,
                                        const std::vector<Rysunek>& rysunki,
                                        const std::function<void(int)>& postep) {
    const Projekt& p = wejscie(o).projekt;
    const std::filesystem::path szablon = szablony / nazwa_szablonu_DOCX(p);
    std::vector<CzescPakietu> czesci = rozpakuj(wczytaj_bajty(szablon), szablon);
    const auto wybrane = wiersze_raportu(o, r.zakres);
    Postep pasek(postep, p.PILE_GROUP == 1 ? 200 : 333);

    CzescXml dokument;
    czytaj_czesc_szablonu(dokument, czesci, czesc_dokumentu, szablon);
    std::vector<Osadzony> osadzone;
    if (!rysunki.empty()) {
        CzescXml relacje, typy;
        czytaj_czesc_szablonu(relacje, czesci, czesc_relacji, szablon);
        czytaj_czesc_szablonu(typy, czesci, czesc_typow, szablon);
        osadzone = nazwij_rysunki(rysunki, czesci, relacje.d.document_element(),
                                  dokument.d.document_element());
        zarejestruj_rysunki(relacje.d.document_element(), typy.d.document_element(), osadzone);
        czesci[relacje.indeks].tresc = tekst_czesci(relacje.d);
        czesci[typy.indeks].tresc = tekst_czesci(typy.d);
    }
    wypelnij(dokument.d.document_element(), Tresc(o, r), wybrane, osadzone, pasek);
    czesci[dokument.indeks].tresc = tekst_czesci(dokument.d);
    for (const Osadzony& x : osadzone)
        czesci.push_back({x.czesc, x.rysunek->png});
    dodaj_stopke_DOCX(czesci, wejscie(o), szablon.string());
    return czesci;
}

} // namespace

void zapisz_do_DOCX(const std::filesystem::path& plik, const Obliczenia& o,
                    const ParametryRaportu& r, const std::filesystem::path& szablony,
                    const std::vector<Rysunek>& rysunki, const std::function<void(int)>& postep,
                    std::optional<std::chrono::year_month_day> data_pliku) {
    const auto czesci = dokument_DOCX(o, r, szablony, rysunki, postep);
    zapisz_pakiet(plik, czesci, data_pliku);
    if (postep) postep(1000);
}

namespace {

// The pile study: a document of its own, landscape A4, written whole.

constexpr const char* typy_studium =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>
)";

constexpr const char* relacje_pakietu_studium =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>
)";

constexpr const char* relacje_dokumentu_studium =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"></Relationships>
)";

// A paragraph of one run: `punkty` the size in points, bold or not, red or not; numbers to the
// right.
pugi::xml_node akapit_studium(pugi::xml_node rodzic, const std::string& tekst, double punkty,
                              bool pogrubiony = false, bool czerwony = false,
                              bool do_prawej = false) {
    pugi::xml_node p = rodzic.append_child("w:p");
    pugi::xml_node pPr = p.append_child("w:pPr");
    pugi::xml_node odstep = pPr.append_child("w:spacing");
    odstep.append_attribute("w:before") = "0";
    odstep.append_attribute("w:after") = "40";
    if (do_prawej) pPr.append_child("w:jc").append_attribute("w:val") = "right";
    pugi::xml_node r = p.append_child("w:r");
    pugi::xml_node rPr = r.append_child("w:rPr");
    pugi::xml_node czcionka = rPr.append_child("w:rFonts");
    for (const char* a : {"w:ascii", "w:hAnsi", "w:cs"})
        czcionka.append_attribute(a) = "Arial";
    if (pogrubiony) rPr.append_child("w:b");
    if (czerwony) rPr.append_child("w:color").append_attribute("w:val") = "FF0000";
    const std::string rozmiar = std::to_string(std::lround(punkty * 2));
    rPr.append_child("w:sz").append_attribute("w:val") = rozmiar.c_str();
    pugi::xml_node t = r.append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    t.text().set(tekst_dla_xml(tekst).c_str());
    return p;
}

// The text width of the study's page (landscape A4 less its margins, below), in twips.
constexpr int szerokosc_tekstu_studium = 16838 - 2 * 850;

// The columns share the text width as their contents need it (and two characters for the
// cell's margins): equal columns wrap the verdict and the kind's name while the numbers leave
// half their cells empty.
std::vector<int> kolumny_studium_docx(const TabelaStudium& t) {
    const std::vector<double> znaki = szerokosci_kolumn(t);
    double razem = 0;
    for (double z : znaki)
        razem += z + 2;
    std::vector<int> twipy;
    int reszta = szerokosc_tekstu_studium;
    for (std::size_t k = 0; k < znaki.size(); ++k) {
        const int w = k + 1 == znaki.size()
                          ? reszta
                          : static_cast<int>(szerokosc_tekstu_studium * (znaki[k] + 2) / razem);
        twipy.push_back(w);
        reszta -= w;
    }
    return twipy;
}

void tabela_studium_docx(pugi::xml_node body, const TabelaStudium& t) {
    pugi::xml_node tbl = body.append_child("w:tbl");
    pugi::xml_node tblPr = tbl.append_child("w:tblPr");
    pugi::xml_node szer = tblPr.append_child("w:tblW");
    szer.append_attribute("w:w") = std::to_string(szerokosc_tekstu_studium).c_str();
    szer.append_attribute("w:type") = "dxa";
    pugi::xml_node ramki = tblPr.append_child("w:tblBorders");
    for (const char* b : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        pugi::xml_node x = ramki.append_child(b);
        x.append_attribute("w:val") = "single";
        x.append_attribute("w:sz") = "4";
        x.append_attribute("w:space") = "0";
        x.append_attribute("w:color") = "000000";
    }
    tblPr.append_child("w:tblLayout").append_attribute("w:type") = "fixed";
    pugi::xml_node marg = tblPr.append_child("w:tblCellMar");
    for (const char* b : {"w:left", "w:right"}) {
        pugi::xml_node x = marg.append_child(b);
        x.append_attribute("w:w") = "50";
        x.append_attribute("w:type") = "dxa";
    }
    const std::vector<int> kolumny = kolumny_studium_docx(t);
    pugi::xml_node siatka = tbl.append_child("w:tblGrid");
    for (int w : kolumny)
        siatka.append_child("w:gridCol").append_attribute("w:w") = std::to_string(w).c_str();
    const auto wiersz = [&](bool naglowek) {
        pugi::xml_node tr = tbl.append_child("w:tr");
        if (naglowek) tr.append_child("w:trPr").append_child("w:tblHeader");
        return tr;
    };
    const auto komorka = [&](pugi::xml_node tr, std::size_t k, const std::string& tekst,
                             bool pogrubiony, bool czerwony, bool do_prawej) {
        pugi::xml_node tc = tr.append_child("w:tc");
        pugi::xml_node tcPr = tc.append_child("w:tcPr");
        pugi::xml_node tcW = tcPr.append_child("w:tcW");
        tcW.append_attribute("w:w") = std::to_string(kolumny[k]).c_str();
        tcW.append_attribute("w:type") = "dxa";
        if (pogrubiony) {
            pugi::xml_node cien = tcPr.append_child("w:shd");
            cien.append_attribute("w:val") = "clear";
            cien.append_attribute("w:color") = "auto";
            cien.append_attribute("w:fill") = "D9E2F3";
        }
        akapit_studium(tc, tekst, 8, pogrubiony, czerwony, do_prawej);
    };
    pugi::xml_node tr = wiersz(true);
    for (std::size_t k = 0; k < t.naglowki.size(); ++k)
        komorka(tr, k, t.naglowki[k], true, false, false);
    for (const WierszStudium& w : t.wiersze) {
        tr = wiersz(false);
        for (std::size_t k = 0; k < w.komorki.size(); ++k)
            komorka(tr, k, w.komorki[k].tekst, false, w.czerwony, t.liczbowe[k]);
    }
}

std::vector<CzescPakietu> dokument_studium(const std::vector<std::string>& opis,
                                           const TabelaStudium& t,
                                           const std::optional<Rysunek>& wykres) {
    pugi::xml_document d;
    auto deklaracja = d.append_child(pugi::node_declaration);
    deklaracja.append_attribute("version") = "1.0";
    deklaracja.append_attribute("encoding") = "UTF-8";
    deklaracja.append_attribute("standalone") = "yes";
    pugi::xml_node dokument = d.append_child("w:document");
    dokument.append_attribute("xmlns:w") =
        "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
    pugi::xml_node body = dokument.append_child("w:body");
    for (std::size_t i = 0; i < opis.size(); ++i)
        akapit_studium(body, opis[i], i == 0 ? 14 : 10, i == 0);
    tabela_studium_docx(body, t);
    for (const std::string& u : uwagi_studium(t))
        akapit_studium(body, u, 8);

    std::vector<CzescPakietu> czesci = {{czesc_typow, typy_studium},
                                        {"_rels/.rels", relacje_pakietu_studium},
                                        {czesc_relacji, relacje_dokumentu_studium}};
    std::vector<Rysunek> rysunki;
    if (wykres) rysunki.push_back(*wykres);
    std::vector<Osadzony> osadzone;
    if (!rysunki.empty()) {
        pugi::xml_document relacje, typy;
        czytaj_czesc(relacje, relacje_dokumentu_studium, czesc_relacji);
        czytaj_czesc(typy, typy_studium, czesc_typow);
        osadzone = nazwij_rysunki(rysunki, czesci, relacje.document_element(), dokument);
        zarejestruj_rysunki(relacje.document_element(), typy.document_element(), osadzone);
        czesci[0].tresc = tekst_czesci(typy);
        czesci[2].tresc = tekst_czesci(relacje);
        for (const auto& [atrybut, wartosc] : przestrzenie_rysunku)
            dokument.append_attribute(atrybut) = wartosc;
        for (Osadzony& o : osadzone) {
            // The chart no wider than the text between the margins of the page below.
            o.skala = std::min(1.0, (szerokosc_tekstu_studium / 1440.0 * 2.54 - 0.2) /
                                        o.rysunek->szerokosc_cm);
            pugi::xml_node p = body.append_child("w:p");
            wstaw_obraz(p.append_child("w:r"), o);
        }
    }
    // Landscape A4, 1.5 cm margins.
    pugi::xml_node sekcja = body.append_child("w:sectPr");
    pugi::xml_node rozmiar = sekcja.append_child("w:pgSz");
    rozmiar.append_attribute("w:w") = "16838";
    rozmiar.append_attribute("w:h") = "11906";
    rozmiar.append_attribute("w:orient") = "landscape";
    pugi::xml_node m = sekcja.append_child("w:pgMar");
    for (const char* b : {"w:top", "w:right", "w:bottom", "w:left"})
        m.append_attribute(b) = "850";
    for (const char* b : {"w:header", "w:footer", "w:gutter"})
        m.append_attribute(b) = "0";
    czesci.push_back({czesc_dokumentu, tekst_czesci(d)});
    for (const Osadzony& x : osadzone)
        czesci.push_back({x.czesc, x.rysunek->png});
    return czesci;
}

} // namespace

void zapisz_studium_DOCX(const std::filesystem::path& plik, const std::vector<std::string>& opis,
                         const TabelaStudium& t, const std::optional<Rysunek>& wykres,
                         std::optional<std::chrono::year_month_day> data_pliku) {
    zapisz_pakiet(plik, dokument_studium(opis, t, wykres), data_pliku);
}

std::filesystem::path nazwa_pliku_DOCX(const std::filesystem::path& wybrana) {
    const std::string nazwa = wybrana.string();
    if (nazwa.ends_with(".docx")) return wybrana;
    return std::filesystem::path(nazwa + ".docx");
}

} // namespace vireno
