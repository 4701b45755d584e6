// vireno-calc: opens a project as the desktop program does, checks it, derives the layer
// parameters, validates, calculates and prints the results. Exit status: 0 valid, 1 a wrong
// option, a file that cannot be read or written (or the standard output), or any other failure,
// 2 validation failed, 3 a number that does not convert, 4 the range of a report or the printed
// length failed its check. A failed check or write leaves every file as the run found it.

#include "app/calc_office.hpp"
#include "app/calc_pdf.hpp"
#include "app/calc_pliki.hpp"
#include "app/calc_rysunki.hpp"
#include "app/calc_studium.hpp"
#include "app/json_zapis.hpp"
#include "engine/etapy.hpp"
#include "engine/obliczenia.hpp"
#include "engine/wyniki_pliku.hpp"
#include "files/blad_pliku.hpp"
#include "files/dane_programu.hpp"
#include "files/data_obliczen.hpp"
#include "files/kodowanie.hpp"
#include "files/plik_wspolczynnikow.hpp"
#include "files/projekt_plik.hpp"
#include "files/ustawienia.hpp"
#include "model/liczby.hpp"
#include "model/pal.hpp"
#include "model/parametry.hpp"
#include "model/projekt.hpp"
#include "model/walidacja.hpp"
#include "reports/raport_txt.hpp"
#include "reports/skrypt_autocad.hpp"
#include "reports/tresc_raportu.hpp"

#include <CLI/CLI.hpp>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vireno {
namespace {

enum Status {
    poprawny = 0,
    blad_pliku = 1,
    niepoprawny = 2,
    blad_konwersji = 3,
    blad_przedzialu = 4
};

struct Opcje {
    std::string projekt;
    OpcjePng png;
    std::string separator = ",";
    bool json = false;
    std::string ustawienia;
    std::string wspolczynniki; // the coefficient table; empty: the project's row or the shipped one
    std::string projekt_wyjsciowy; // --save-project: the project as computed, with its results
    std::string txt;
    std::string kodowanie;              // --encoding of the text report; empty: the settings'
    std::optional<std::string> od, do_; // the range fields; unset: the first / last length
    std::string autocad;
    std::string data; // the run's date, RRRR-MM-DD; empty: today
    OpcjeOffice office;
    OpcjePdf pdf;
    OpcjeStudiumCalc studium;
    std::vector<PlikPrzebiegu> wejscia; // the files named on the command line, as given
    std::vector<PlikPrzebiegu> wyjscia;
};

// One JSON value per column kind; an unassigned column is null.
void kolumna_json(ZapisJson& z, double x) {
    z.rzeczywista(x);
}
void kolumna_json(ZapisJson& z, const std::optional<int>& x) {
    z.calkowita(x);
}
void kolumna_json(ZapisJson& z, const std::optional<double>& x) {
    z.rzeczywista(x);
}
void kolumna_json(ZapisJson& z, Real x) {
    x ? z.rzeczywista(*x) : z.null();
}
void kolumna_json(ZapisJson& z, std::string_view t) {
    t.empty() ? z.null() : z.tekst(t);
}

void warstwy_json(ZapisJson& z, const TabelaInput& input) {
    const auto pole = [&](const char* nazwa, const auto& x) {
        z.klucz(nazwa);
        kolumna_json(z, x);
    };
    z.tablica();
    for (const Warstwa& w : input) {
        z.obiekt();
        z.klucz("Nr");
        z.calkowita(w.Nr);
        z.klucz("Nazwa");
        z.tekst(w.Nazwa);
        pole("H", w.H);
        pole("IDIL", w.IDIL);
        pole("Gm", w.Gm);
        pole("Gamma", w.Gamma);
        pole("Gamma_p", w.Gamma_p);
        pole("Q", w.Q);
        pole("T", w.T);
        pole("Tn", w.Tn);
        pole("Sp", w.Sp);
        pole("Ss", w.Ss);
        pole("Sw", w.Sw);
        pole("ZmianaGamma", w.ZmianaGamma);
        pole("ZmianaGamma_p", w.ZmianaGamma_p);
        pole("ZmianaQ", w.ZmianaQ);
        pole("ZmianaT", w.ZmianaT);
        pole("ZmianaTn", w.ZmianaTn);
        pole("ZmianaSp", w.ZmianaSp);
        pole("ZmianaSs", w.ZmianaSs);
        pole("ZmianaSw", w.ZmianaSw);
        pole("WystepujeTn", w.WystepujeTn);
        z.zamknij();
    }
    z.zamknij();
}

// A cell as the parameter grid shows it: empty when not given, else with its decimals.
std::string komorka(const std::optional<double>& x, int miejsca, Separator sep) {
    return x ? liczba_na_tekst(miejsca, *x, sep) : std::string();
}

// Pads to a width counted in characters, not bytes (soil names hold Polish letters).
std::string do_szerokosci(const std::string& t, std::size_t szerokosc, bool do_lewej) {
    std::size_t znaki = 0;
    for (unsigned char c : t)
        if ((c & 0xC0) != 0x80) ++znaki;
    const std::string wypelnienie(znaki < szerokosc ? szerokosc - znaki : 0, ' ');
    return do_lewej ? t + wypelnienie : wypelnienie + t;
}

void drukuj_warstwy(const TabelaInput& input, Separator sep) {
    struct Kolumna {
        const char* naglowek;
        std::optional<double> Warstwa::*pole;
        int miejsca;
    };
    const Kolumna kolumny[] = {
        {"Z", &Warstwa::H, 2},     {"ID/IL", &Warstwa::IDIL, 2}, {"γm", &Warstwa::Gm, 2},
        {"γ", &Warstwa::Gamma, 1}, {"γ'", &Warstwa::Gamma_p, 1}, {"q", &Warstwa::Q, 0},
        {"t", &Warstwa::T, 0},     {"tn", &Warstwa::Tn, 0},      {"Sp", &Warstwa::Sp, 2},
        {"Ss", &Warstwa::Ss, 2},   {"Sw", &Warstwa::Sw, 2},
    };
    std::string wiersz = do_szerokosci("Nr", 3, false) + "  " + do_szerokosci("Nazwa", 25, true);
    for (const auto& k : kolumny)
        wiersz += do_szerokosci(k.naglowek, 8, false);
    std::cout << wiersz << '\n';
    for (const Warstwa& w : input) {
        wiersz =
            do_szerokosci(std::to_string(w.Nr), 3, false) + "  " + do_szerokosci(w.Nazwa, 25, true);
        for (const auto& k : kolumny)
            wiersz += do_szerokosci(komorka(w.*k.pole, k.miejsca, sep), 8, false);
        std::cout << wiersz << '\n';
    }
}

template <class Wiersze> void tabela_json(ZapisJson& z, const Wiersze& wiersze) {
    z.tablica();
    for (const auto& w : wiersze) {
        z.obiekt();
        w.kolumny([&](const char* nazwa, const auto& pole) {
            z.klucz(nazwa);
            kolumna_json(z, pole);
        });
        z.zamknij();
    }
    z.zamknij();
}

void wartosci_przebiegu(ZapisJson& z, const Obliczenia& o) {
    const auto pole = [&](const char* nazwa, const auto& x) {
        z.klucz(nazwa);
        z.rzeczywista(x);
    };
    z.obiekt();
    pole("wsp_m", o.wsp_m);
    pole("spag_podloza", o.spag_podloza);
    pole("spag_nasypu", o.spag_nasypu);
    pole("spag_tarcia_negatywnego", o.spag_tarcia_negatywnego);
    pole("wysokosc_zastepcza", o.wysokosc_zastepcza);
    pole("poziom_interpolacji", o.poziom_interpolacji);
    pole("poczatek_siatki", o.poczatek_siatki);
    pole("srednica", o.srednica);
    pole("srednica_sprowadzona", o.srednica_sprowadzona);
    pole("pole_podstawy", o.pole_podstawy);
    pole("obwod_trzonu", o.obwod_trzonu);
    pole("srednica_wewnetrzna_rury", o.srednica_wewnetrzna_rury);
    pole("pole_fundamentu_zastepczego", o.pole_fundamentu_zastepczego);
    pole("obwod_fundamentu_zastepczego", o.obwod_fundamentu_zastepczego);
    z.zamknij();
}

// The verdict of the last visible length; nothing when no length is visible. Its text is
// shown only when the norm analysis was on, a group's comparison lines always.
std::optional<Werdykt> werdykt_ostatniej(const Obliczenia& o, Separator sep) {
    const auto widoczne = o.Output.widoczne();
    if (widoczne.empty()) return std::nullopt;
    return werdykt(widoczne.back(), sep);
}

void drukuj_json(bool valid, const std::vector<std::string>& komunikaty,
                 const std::vector<std::string>& ostrzezenia, std::string_view zrodlo,
                 const TabelaInput* input, const Obliczenia* o, const std::optional<Werdykt>& w) {
    ZapisJson z(std::cout);
    // A table, or an empty array when there is nothing to write it from.
    const auto tabela = [&](const char* nazwa, bool jest, const auto& wypisz) {
        z.klucz(nazwa);
        if (jest) {
            wypisz();
        } else {
            z.tablica();
            z.zamknij();
        }
    };
    poczatek_wyniku_json(z, valid, komunikaty, ostrzezenia);
    z.klucz("coefficients_source");
    z.tekst(zrodlo);
    tabela("input", input != nullptr, [&] { warstwy_json(z, *input); });
    tabela("basic", o != nullptr, [&] { tabela_json(z, o->Basic); });
    tabela("calc", o != nullptr, [&] { tabela_json(z, o->Calc); });
    tabela("output", o != nullptr, [&] { tabela_json(z, o->Output.widoczne()); });
    tabela("graph", o != nullptr, [&] { tabela_json(z, o->Graph); });
    z.klucz("run");
    o ? wartosci_przebiegu(z, *o) : z.null();
    z.klucz("verdict");
    werdykt_json(z, o && wejscie(*o).projekt.RESULTS_LOAD_CAPACITY_ANALYSIS ? w : std::nullopt);
    z.zamknij();
    z.zakoncz();
    std::cout << '\n';
}

// The results grid: Z, Lc, Lg, capacities with the display precision; Ntgr, Nwgr for a group.
void drukuj_wyniki(const Obliczenia& o, bool grupa, int dokladnosc, Separator sep) {
    struct Kolumna {
        const char* naglowek;
        Real WierszOutput::*pole;
        int miejsca;
    };
    std::vector<Kolumna> kolumny = {
        {"Lc", &WierszOutput::Lc, 1},          {"Lg", &WierszOutput::L, 1},
        {"Np", &WierszOutput::Np, dokladnosc}, {"Ns", &WierszOutput::Ns, dokladnosc},
        {"Tn", &WierszOutput::Tn, dokladnosc}, {"Nt", &WierszOutput::Nt, dokladnosc},
        {"Nw", &WierszOutput::Nw, dokladnosc},
    };
    if (grupa) {
        kolumny.push_back({"Ntgr", &WierszOutput::Ntgr, dokladnosc});
        kolumny.push_back({"Nwgr", &WierszOutput::Nwgr, dokladnosc});
    }
    std::string wiersz = do_szerokosci("Z", 8, false);
    for (const auto& k : kolumny)
        wiersz += do_szerokosci(k.naglowek, 10, false);
    std::cout << wiersz << '\n';
    for (const WierszOutput& w : o.Output.widoczne()) {
        wiersz = do_szerokosci(liczba_na_tekst(2, w.Z, sep), 8, false);
        for (const auto& k : kolumny)
            wiersz += do_szerokosci(komorka(w.*k.pole, k.miejsca, sep), 10, false);
        std::cout << wiersz << '\n';
    }
}

// The run's warnings, the grid (unless no length qualifies: its warning says so instead),
// then the verdict and below it a group's comparison with the replacement foundation.
void drukuj_przebieg(const Obliczenia& o, const std::optional<Werdykt>& w, int dokladnosc,
                     Separator sep) {
    const Projekt& p = wejscie(o).projekt;
    const bool analiza = p.RESULTS_LOAD_CAPACITY_ANALYSIS;
    for (const auto& t : o.ostrzezenia)
        std::cout << t << '\n';
    if (!o.brak_wymaganej_dlugosci) drukuj_wyniki(o, p.PILE_GROUP == 1, dokladnosc, sep);
    if (!w || (!analiza && w->uwagi_grupy.empty())) return;
    std::cout << '\n';
    if (analiza) std::cout << w->tekst << '\n';
    for (const auto& u : w->uwagi_grupy)
        std::cout << u.tekst << '\n';
}

// The reports that print a range of pile lengths (text, PDF, Word, Excel).
bool potrzebny_przedzial(const Opcje& o) {
    return !o.txt.empty() || !o.pdf.plik.empty() || zadany_raport_office(o.office);
}

// The range fields as the report windows prefill and check them; nothing, after printing the
// check's messages, when the range fails.
std::optional<ParametryRaportu> parametry_raportu(const Opcje& o, const Obliczenia& run,
                                                  int dokladnosc, Separator sep) {
    const auto domyslny = przedzial_wynikow(run);
    const auto pole = [&](const std::optional<std::string>& podane,
                          double PrzedzialDlugosci::*granica) {
        if (podane) return *podane;
        return domyslny ? liczba_na_tekst(0, (*domyslny).*granica, sep) : std::string();
    };
    const std::string od = pole(o.od, &PrzedzialDlugosci::od);
    const std::string do_ = pole(o.do_, &PrzedzialDlugosci::do_);
    const auto komunikaty = sprawdz_przedzial(od, do_, run, sep);
    if (!komunikaty.empty()) {
        for (const auto& k : komunikaty)
            std::cout << k << '\n';
        return std::nullopt;
    }
    return ParametryRaportu{{na_liczbe(od, sep), na_liczbe(do_, sep)}, dokladnosc, sep, {}};
}

// Every output a run may write, under its option: a new output is one more line here.
std::vector<PlikPrzebiegu> pliki_wyjsciowe(const Opcje& o) {
    return {
        {"--txt", o.txt},
        {"--autocad", o.autocad},
        {"--docx", o.office.docx},
        {"--xlsx", o.office.xlsx},
        {"--pdf", o.pdf.plik},
        {"--png-profile", o.png.profil},
        {"--png-nt", o.png.nt},
        {"--png-nw", o.png.nw},
        {"--save-project", o.projekt_wyjsciowy},
    };
}

// --encoding, else TEXT_ENCODING of --settings, else the system's code page.
KodowanieTekstu kodowanie_raportu(const Opcje& o) {
    if (const auto k = kodowanie_z_nazwy(o.kodowanie)) return *k;
    return o.ustawienia.empty() ? kodowanie_systemu() : Ustawienia(o.ustawienia).kodowanie_tekstu();
}

// The Word report's pictures, marking the range's longest pile as the graphic page marks its
// length. Only vireno-calc-grafika draws; vireno-calc hands a --docx command line to it.
std::vector<Rysunek> rysunki_raportu(const Opcje& o, const Rysunki& rysunki, const Obliczenia& run,
                                     const std::optional<ParametryRaportu>& r, int dokladnosc,
                                     Separator sep) {
    if (o.office.docx.empty() || !r) return {};
    if (!rysunki.docx) throw std::logic_error("Raport Word rysuje program vireno-calc-grafika.");
    return rysunki.docx(run, r->zakres.do_, dokladnosc, sep);
}

// The files after a run. Every check comes first (the range, the printed length) and prints
// its messages with nothing written; then the files, and a failure among them takes the files
// this run created with it. The project is written as the window's "Zapisz" writes it after
// the run: the derived layers, the coefficient row used and the results rows.
int zapisz_pliki(const Opcje& o, const Rysunki& rysunki, const Projekt& p, const Obliczenia& run,
                 int dokladnosc, Separator sep) {
    std::optional<ParametryRaportu> r;
    if (potrzebny_przedzial(o)) {
        r = parametry_raportu(o, run, dokladnosc, sep);
        if (!r) return blad_przedzialu;
        if (!o.pdf.plik.empty()) {
            const auto komunikaty = rysunki.sprawdz_pdf(o.pdf, run, sep);
            for (const auto& k : komunikaty)
                std::cout << k << '\n';
            if (!komunikaty.empty()) return blad_przedzialu;
        }
    }
    const KodowanieTekstu kodowanie = kodowanie_raportu(o);
    const std::vector<Rysunek> rysunki_word = rysunki_raportu(o, rysunki, run, r, dokladnosc, sep);
    if (zadany_raport_office(o.office) && !rysunki.office)
        throw std::logic_error("Raporty Word i Excel zapisuje program vireno-calc-grafika.");
    ZapisPrzebiegu zapis(o.wyjscia);
    if (r) {
        r->nazwa_firmy =
            o.ustawienia.empty() ? std::string() : Ustawienia(o.ustawienia).nazwa_firmy();
        if (!o.txt.empty()) zapisz_do_TXT(o.txt, run, *r, kodowanie);
        if (zadany_raport_office(o.office)) rysunki.office(o.office, run, *r, rysunki_word);
        OpcjePdf pdf = o.pdf;
        pdf.nazwa_firmy = r->nazwa_firmy;
        if (!pdf.plik.empty()) rysunki.pdf(pdf, run, r->zakres, dokladnosc, sep);
    }
    if (!o.autocad.empty()) zapisz_skrypt_autocad(o.autocad, wejscie(run), sep);
    if (rysunki.png) rysunki.png(o.png, run, dokladnosc, sep);
    if (!o.projekt_wyjsciowy.empty())
        zapisz_projekt(o.projekt_wyjsciowy, p, wyniki_do_pliku(run), sep);
    zapis.zachowaj();
    return poprawny;
}

// The shipped table, in the data folder found as for every other data file.
std::filesystem::path tablica_dostarczona() {
    const std::string_view plik[] = {nazwa_pliku_wspolczynnikow};
    const auto kandydaci = katalogi_danych(katalog_programu());
    const auto dane = znajdz_katalog_danych(kandydaci, plik);
    if (dane.empty()) throw BladTablicy(opis_braku_danych(kandydaci, plik));
    return dane / nazwa_pliku_wspolczynnikow;
}

// Where the coefficients of the run come from: the table named by --coefficients (already in
// `tablica`), else the project's own row (the user pile's coefficients are the project's
// too), else the shipped table. A table's row becomes the project's, so that --save-project
// carries it.
std::string_view wybierz_wspolczynniki(const Opcje& o, Projekt& p, TablicaWspolczynnikow& tablica) {
    if (!o.wspolczynniki.empty()) {
        przyjmij_wiersz_tablicy(p, tablica);
        return "file";
    }
    if (wspolczynniki_wlasne(p)) return "project";
    tablica = wczytaj_tablice(tablica_dostarczona());
    przyjmij_wiersz_tablicy(p, tablica);
    return "table";
}

// The files the run may read: the project, --settings when given, the coefficient table (the
// shipped one unless --coefficients names another) and, with a Word report, the templates.
std::vector<PlikPrzebiegu> pliki_wejsciowe(const Opcje& o, const CLI::App& app) {
    std::vector<PlikPrzebiegu> pliki{{opcja_projektu, o.projekt}};
    if (app.count("--settings") > 0) pliki.push_back({"--settings", o.ustawienia});
    if (app.count("--coefficients") > 0) {
        pliki.push_back({"--coefficients", o.wspolczynniki});
    } else {
        // A project that carries its row needs no shipped table; a run that needs one and
        // finds none is told so when it reads it.
        try {
            pliki.push_back({"--coefficients", tablica_dostarczona().string()});
        } catch (const BladTablicy&) {
        }
    }
    if (app.count("--templates") > 0 || !o.office.docx.empty()) {
        if (app.count("--templates") == 0 && o.office.szablony.empty())
            throw BladPliku(o.office.brak_szablonow, {});
        std::vector<std::string> szablony;
        for (const auto s : pliki_szablonow)
            szablony.push_back(std::filesystem::path(s).filename().string());
        sprawdz_folder("--templates", o.office.szablony, szablony);
        for (const auto& s : szablony)
            pliki.push_back(
                {"--templates", (std::filesystem::path(o.office.szablony) / s).string()});
    }
    return pliki;
}

// The outputs named on the command line, an empty name included: it is refused by the check.
std::vector<PlikPrzebiegu> zadane_wyjscia(const Opcje& o, const CLI::App& app) {
    std::vector<PlikPrzebiegu> pliki;
    for (auto& p : pliki_wyjsciowe(o))
        if (!p.sciezka.empty() || app.count(p.opcja) > 0) pliki.push_back(std::move(p));
    return pliki;
}

int uruchom(const Opcje& o, const Rysunki& rysunki) {
    sprawdz_pliki_przebiegu(o.wejscia, o.wyjscia);
    const Separator sep = o.separator == "." ? Separator::kropka : Separator::przecinek;
    const UstawieniaStartowe start = o.ustawienia.empty()
                                         ? ustawienia_wbudowane()
                                         : ustawienia_startowe(Ustawienia(o.ustawienia), sep);
    // A table named on the command line is read before the project: a faulty one is an error
    // whatever the project holds.
    TablicaWspolczynnikow tablica;
    if (!o.wspolczynniki.empty()) tablica = wczytaj_tablice(o.wspolczynniki);
    Projekt p;
    // The reader's warnings, then the run's: the JSON carries both.
    std::vector<std::string> ostrzezenia;
    for (std::string& w :
         wczytaj_projekt(o.projekt, p, start.wsp_q_t, start.analysis, sep).ostrzezenia) {
        std::cerr << w << '\n';
        ostrzezenia.push_back(std::move(w));
    }

    const std::string_view zrodlo = wybierz_wspolczynniki(o, p, tablica);
    if (o.studium.wlaczone) {
        // Another pile takes its row from a table even when the project carries its own.
        if (o.wspolczynniki.empty() && zrodlo == "project")
            tablica = wczytaj_tablice(tablica_dostarczona());
        return uruchom_studium(o.studium, std::move(p), tablica, sep, start.dokladnosc, o.json,
                               ostrzezenia);
    }

    // As opening the calculation tab: the completeness check, then the derivation.
    const std::vector<std::string> braki = sprawdz_kompletnosc(p);
    if (!braki.empty()) {
        if (o.json)
            drukuj_json(false, braki, ostrzezenia, zrodlo, nullptr, nullptr, std::nullopt);
        else
            for (const auto& k : braki)
                std::cout << k << '\n';
        return niepoprawny;
    }
    wyprowadz_parametry(p, tablica, sep);

    WynikObliczen wynik;
    try {
        wynik = oblicz(p, tablica, sep, o.data.empty() ? dzisiaj() : *czytaj_date(o.data));
    } catch (const NaruszenieZalozen& n) {
        // Validation lets nothing through that the calculation cannot handle; should a hole
        // remain, the project is refused like an invalid one instead of ending the program.
        wynik.walidacja = {false, {n.what()}, {}};
    }
    const bool valid = wynik.walidacja.poprawny;
    const Obliczenia* run = valid ? &wynik.obliczenia : nullptr;
    const std::optional<Werdykt> w = valid ? werdykt_ostatniej(*run, sep) : std::nullopt;
    if (valid) {
        const int status = zapisz_pliki(o, rysunki, p, *run, start.dokladnosc, sep);
        if (status != poprawny) return status;
    } else if (!o.projekt_wyjsciowy.empty()) {
        std::cerr << "Projekt nie został zapisany do pliku " << o.projekt_wyjsciowy
                  << ": obliczenia nie zostały wykonane.\n";
    }
    if (run)
        ostrzezenia.insert(ostrzezenia.end(), run->ostrzezenia.begin(), run->ostrzezenia.end());
    if (o.json) {
        drukuj_json(valid, wynik.walidacja.komunikaty, ostrzezenia, zrodlo, &p.Input, run, w);
    } else if (!valid) {
        drukuj_warstwy(p.Input, sep);
        for (const auto& k : wynik.walidacja.komunikaty)
            std::cout << k << '\n';
    } else {
        drukuj_przebieg(*run, w, start.dokladnosc, sep);
    }
    return valid ? poprawny : niepoprawny;
}

// A number option as the report windows' fields take it; the parser puts the option's name
// before the message. An empty value is an empty field, which the range check reports.
std::string liczba_opcji(const std::string& t) {
    if (t.empty()) return {};
    try {
        na_liczbe(t, Separator::przecinek);
        return {};
    } catch (const BladKonwersji&) {
        return "to nie jest liczba: " + t;
    }
}

// Every failure ends in a message and a status, never in an abort.
int uruchom_i_zglos(Opcje o, const CLI::App& app, const Rysunki& rysunki) {
    try {
        o.wejscia = pliki_wejsciowe(o, app);
        o.wyjscia = zadane_wyjscia(o, app);
        return uruchom(o, rysunki);
    } catch (const BladPliku& b) {
        std::cerr << b.what() << '\n';
        return blad_pliku;
    } catch (const BladTablicy& b) {
        std::cerr << b.what() << '\n';
        return blad_pliku;
    } catch (const BladKonwersji& b) {
        std::cerr << b.what() << '\n';
        if (o.json)
            std::cout << R"({"valid":false,"error":"conversion","messages":[],"warnings":[]})"
                      << '\n';
        return blad_konwersji;
    } catch (const std::exception& b) {
        std::cerr << b.what() << '\n';
        return blad_pliku;
    } catch (...) {
        std::cerr << "Nieoczekiwany błąd programu.\n";
        return blad_pliku;
    }
}

} // namespace
} // namespace vireno

int main(int argc, char** argv) {
    using namespace vireno;
    // The system's reasons for a failed write in the user's language; numbers never depend
    // on the locale.
    std::setlocale(LC_MESSAGES, "");
    // A file that reaches the process's size limit is a failed write like a full disk, which
    // the writers clean up after, not the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App app{"Vireno - nośność pali fundamentowych (wiersz poleceń)"};
    Opcje o;
    app.add_option("projekt", o.projekt, "Plik projektu (.vrn)")->required();
    app.add_option("--separator", o.separator, "Separator dziesiętny wyników: , lub .")
        ->check(CLI::IsMember({",", "."}));
    app.add_flag("--json", o.json, "Wyniki w formacie JSON");
    app.add_option("--settings", o.ustawienia,
                   "Plik ustawień setup.ini (bez niego: ustawienia domyślne)");
    app.add_option("--coefficients", o.wspolczynniki,
                   "Tablica współczynników technologicznych (bez niej: współczynniki zapisane "
                   "w projekcie, a gdy ich brak: tablica programu)");
    app.add_option(
        "--save-project", o.projekt_wyjsciowy,
        "Zapisz projekt po obliczeniach (z użytymi współczynnikami i wynikami) do pliku");
    auto* txt = app.add_option("--txt", o.txt, "Zapisz raport tekstowy do pliku");
    app.add_option("--encoding", o.kodowanie,
                   "Kodowanie raportu tekstowego: utf-8 lub cp1250 (domyślnie TEXT_ENCODING "
                   "ustawień, bez niego strona kodowa systemu)")
        ->check(CLI::IsMember({"utf-8", "cp1250"}))
        ->needs(txt);
    app.add_option("--from", o.od, "Raport od długości pala [m] (domyślnie pierwsza obliczona)")
        ->check(liczba_opcji);
    app.add_option("--to", o.do_, "Raport do długości pala [m] (domyślnie ostatnia obliczona)")
        ->check(liczba_opcji);
    app.add_option("--autocad", o.autocad, "Zapisz skrypt profilu gruntowego AutoCAD do pliku");
    app.add_option("--date", o.data, "Data obliczeń w raportach: RRRR-MM-DD (domyślnie dzisiejsza)")
        ->check([](const std::string& t) {
            return czytaj_date(t) ? std::string() : std::string("Błędna data: ") + t;
        });
    dodaj_opcje_png(app, o.png);
    dodaj_opcje_office(app, o.office);
    dodaj_opcje_pdf(app, o.pdf);
    dodaj_opcje_studium(app, o.studium);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help is a success; every wrong option is status 1, as any other failure.
        return app.exit(e) == 0 ? poprawny : blad_pliku;
    }
    if (!o.data.empty()) o.pdf.data = o.office.data = czytaj_date(o.data);
    if ((o.od || o.do_) && !potrzebny_przedzial(o)) {
        std::cerr << "--from i --to dotyczą raportu: podaj plik raportu\n";
        return blad_pliku;
    }
    if (o.studium.wlaczone && !zadane_wyjscia(o, app).empty()) {
        std::cerr << "--study nie zapisuje plików: raporty twórz bez --study\n";
        return blad_pliku;
    }
    const Rysunki rysunki = vireno::rysunki();
    if (!rysunki.pdf && dla_programu_rysunkow(o.pdf, o.png, o.office)) {
        przekaz_programowi_rysunkow(argv);
        return blad_pliku;
    }

    const int status = uruchom_i_zglos(o, app, rysunki);
    if (!wyjscie_zapisane()) {
        std::cerr << "Nie można zapisać wyników na standardowe wyjście.\n";
        return status == poprawny ? blad_pliku : status;
    }
    return status;
}
