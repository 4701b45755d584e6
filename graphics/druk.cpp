#include "graphics/druk.hpp"

#include "graphics/druk_graficzny.hpp"
#include "graphics/druk_tabel.hpp"
#include "graphics/druk_tekstu.hpp"
#include "model/pal.hpp"

#include <QPainter>
#include <QPicture>

namespace vireno {

namespace {

// A field of whole metres as typed; nothing when it is empty. The window lets only digits be
// typed; anything else (from the command line) counts as an empty field.
std::optional<double> metry(std::string_view pole) {
    int n = 0;
    if (!czytaj_calkowita(pole, n) || n < 0) return std::nullopt;
    return n;
}

// The printing's pages numbered through all its documents, on the printer that prints them.
class DrukarkaNumerowana : public Drukarka {
  public:
    DrukarkaNumerowana(Drukarka& cel, QString data, int stron)
        : cel_(cel), data_(std::move(data)), stron_(stron) {}
    QString nazwa() const override { return cel_.nazwa(); }
    void rozpocznij(Orientacja o) override {
        cel_.rozpocznij(o);
        ++strona_;
    }
    void nowa_strona() override {
        cel_.nowa_strona();
        ++strona_;
    }
    void zakoncz() override { cel_.zakoncz(); }
    bool otwarta() const override { return cel_.otwarta(); }
    QPainter& malarz() override { return cel_.malarz(); }
    Strona strona() const override { return cel_.strona(); }
    Strona arkusz(Orientacja o) const override { return cel_.arkusz(o); }
    OpisStrony opis_strony() const override { return {data_, strona_, stron_}; }

  private:
    Drukarka& cel_;
    QString data_;
    int stron_;
    int strona_ = 0;
};

// The printing drawn into nothing on the printer's sheets, so that its pages are counted
// before the first one is printed: where a page breaks depends on the sheet only.
class LicznikStron : public Drukarka {
  public:
    explicit LicznikStron(const Drukarka& wzor) : wzor_(wzor) {}
    QString nazwa() const override { return wzor_.nazwa(); }
    void rozpocznij(Orientacja o) override {
        orientacja_ = o;
        obraz_ = QPicture();
        malarz_.begin(&obraz_);
        ++stron_;
    }
    void nowa_strona() override { ++stron_; }
    void zakoncz() override {
        if (malarz_.isActive()) malarz_.end();
    }
    bool otwarta() const override { return malarz_.isActive(); }
    QPainter& malarz() override { return malarz_; }
    Strona strona() const override { return wzor_.arkusz(orientacja_); }
    Strona arkusz(Orientacja o) const override { return wzor_.arkusz(o); }
    int stron() const { return stron_; }

  private:
    const Drukarka& wzor_;
    Orientacja orientacja_ = Orientacja::pionowa;
    QPicture obraz_;
    QPainter malarz_;
    int stron_ = 0;
};

// The ticked jobs in their order; false after the first that failed.
bool wykonaj_zadania(Drukarka& d, const DaneWydruku& dane, const OpcjeWydruku& o,
                     const ZglaszanieBledu& zglos) {
    const Projekt& p = wejscie(dane.obliczenia).projekt;
    const bool grupa = p.PILE_GROUP == 1;
    if (o.tekst &&
        !wykonaj_zadanie(
            d, Orientacja::pionowa,
            [&](Drukarka& dr) { drukuj_czesc_tekstowa(dr, dane, o.zakres, o.porownanie && grupa); },
            zglos))
        return false;

    const Obliczenia& run = dane.obliczenia;
    const Separator sep = dane.separator;
    if (o.grafika &&
        !wykonaj_zadanie(
            d, Orientacja::pozioma,
            [&](Drukarka& dr) { drukuj_wykres(dr, run, o.dlugosc, dane.dokladnosc, sep); }, zglos))
        return false;
    const auto tabela = [&](TabelaParametrow t) {
        return wykonaj_zadanie(
            d, Orientacja::pozioma, [&](Drukarka& dr) { drukuj_parametry(dr, t, run, sep); },
            zglos);
    };
    if (o.parametry_pala && !tabela(TabelaParametrow::pal)) return false;
    if (o.parametry_fundamentu && grupa && !tabela(TabelaParametrow::fundament)) return false;
    return true;
}

} // namespace

// Tn is shown negative (the open pipe's already reduced by a2), so it is added: the lines
// reproduce the capacities from the numbers printed beside them.
WzoryWydruku wzory_wydruku(const Projekt& p) {
    if (p.PILE_TYPE == pal_rura_otwarta)
        return {"Nt = m·(a1·Np+a2·Ns)+Tn, Tn ≤ 0", "Nw = m·a2·Nsw",
                "Ntgr = m·m2·(a1·Np+m1·a2·Ns)+mn·Tn, Tn ≤ 0", "Nwgr = m·m1·m2·a2·Nsw"};
    return {"Nt = m·(Np+Ns)+Tn, Tn ≤ 0", "Nw = m·Nsw", "Ntgr = m·m2·(Np+m1·Ns)+mn·Tn, Tn ≤ 0",
            "Nwgr = m·m1·m2·Nsw"};
}

std::vector<std::string> sprawdz_wydruk(bool tekst, std::string_view od, std::string_view do_,
                                        bool grafika, std::string_view dlugosc,
                                        const Obliczenia& o) {
    std::vector<std::string> komunikaty;
    const auto zakres = przedzial_wynikow(o);
    const auto dodaj = [&](bool blad, std::string_view komunikat) {
        if (blad) komunikaty.emplace_back(komunikat);
    };
    if (tekst) {
        const auto p_od = metry(od);
        const auto p_do = metry(do_);
        dodaj(!p_od, komunikat_przedzialu_wydruku);
        dodaj(p_od && (!zakres || *p_od < zakres->od), komunikat_przedzialu_wydruku);
        dodaj(!p_do, komunikat_przedzialu_wydruku);
        dodaj(p_do && (!zakres || *p_do > zakres->do_), komunikat_przedzialu_wydruku);
        dodaj(p_od && p_do && *p_do < *p_od, komunikat_przedzialu_wydruku);
    }
    if (grafika) {
        const auto l = metry(dlugosc);
        dodaj(!l || !zakres || *l < zakres->od || *l > zakres->do_, komunikat_dlugosci_wydruku);
    }
    return komunikaty;
}

bool drukuj_raport(Drukarka& d, const DaneWydruku& dane, const OpcjeWydruku& o,
                   const ZglaszanieBledu& zglos) {
    const WejscieObliczen& w = wejscie(dane.obliczenia);
    d.ustaw_tytul(QString::fromStdString(w.projekt.FILE_TITLE));
    // A failure while counting fails the printing itself the same way, and is reported there.
    LicznikStron licznik(d);
    wykonaj_zadania(licznik, dane, o, {});
    DrukarkaNumerowana numerowana(d, QString::fromStdString(linia_daty_obliczen(w)),
                                  licznik.stron());
    return wykonaj_zadania(numerowana, dane, o, zglos);
}

} // namespace vireno
