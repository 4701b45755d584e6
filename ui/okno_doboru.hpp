#pragma once
// The window "Dobór pala": the project computed again with other piles (kinds, technologies,
// sizes), each at the shortest length carrying the required capacity, compared in a table and
// a chart over the soil profile. The study runs on a thread of its own, so the window stays
// responsive and can be stopped; closing the window stops it and waits for it. Results are
// shown only while the project, the coefficient table and the separator are those they were
// computed from.

#include "engine/studium.hpp"
#include "graphics/wykres_studium.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"
#include "model/tablica_wspolczynnikow.hpp"
#include "reports/tabela_studium.hpp"

#include <QDialog>
#include <QImage>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

namespace vireno {

// The chart of the study over the profile, drawn to the widget's size.
class WykresStudium : public QWidget {
  public:
    explicit WykresStudium(QWidget* rodzic);
    void pokaz(TabelaInput input, std::vector<KrzywaStudium> krzywe, std::optional<double> wymagane,
               bool sciskanie, bool grupa, Separator sep);
    void wyczysc() { pokaz({}, {}, std::nullopt, true, false, sep_); }
    bool pusty() const { return krzywe_.empty(); }
    const std::vector<KrzywaStudium>& krzywe() const { return krzywe_; }
    std::optional<double> wymagane() const { return wymagane_; }
    bool sciskanie() const { return sciskanie_; }
    QString opis_osi() const { return opis_osi_sily(sciskanie_, grupa_); }
    // The chart as a picture `szerokosc_cm` by `wysokosc_cm` at `dpi`, for the exports.
    QImage obraz(double szerokosc_cm, double wysokosc_cm, int dpi) const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    TabelaInput input_;
    std::vector<KrzywaStudium> krzywe_;
    std::optional<double> wymagane_;
    bool sciskanie_ = true;
    bool grupa_ = false;
    Separator sep_ = Separator::przecinek;
};

// The window's caption.
inline constexpr const char* tytul_okna_doboru = "Dobór pala";

// What the window needs of the main window.
struct PolaczeniaDoboru {
    // The chosen pile and length as the project's (one undo step), then the calculation.
    std::function<void(const Projekt&)> przyjmij_wariant;
    // The save dialog (empty answer: cancelled) and the question before a file is replaced.
    std::function<QString(const QString& tytul, const QString& filtr, const QString& propozycja)>
        pytaj_o_plik;
    std::function<bool(const QString& plik)> czy_zastapic;
};

class OknoDoboru : public QDialog {
  public:
    OknoDoboru(PolaczeniaDoboru polaczenia, int dokladnosc, QWidget* rodzic = nullptr);
    ~OknoDoboru() override;

    // The inputs of the study. A change of them clears the results computed from others and
    // refills the candidate list; the requirement fields are taken from the project when they
    // have not been edited since.
    void ustaw_dane(const Projekt& p, const TablicaWspolczynnikow& t, Separator sep);

    // Starts the study of the ticked candidates at the sizes given; false, after saying why
    // in the status line, when the inputs do not allow one.
    bool oblicz();
    void przerwij();
    bool trwa() const { return watek_.joinable(); }
    // Waits for a running study to end and shows its results (tests).
    void czekaj();

    const std::vector<WynikKandydata>& wyniki() const { return wyniki_; }
    // The candidates the study would run, from the list, the sizes and the requirement.
    std::vector<KandydatStudium> kandydaci() const;

  protected:
    void hideEvent(QHideEvent* e) override;

  private:
    void wypelnij_liste();
    void pokaz_wymagania();
    // The project as the study computes it: the requirement of the window's fields.
    std::optional<Projekt> projekt_studium(QString& blad) const;
    std::optional<std::vector<double>> rozmiary(QString& blad) const;
    void zakoncz(std::vector<WynikKandydata> wyniki, bool przerwane, QString blad);
    void pokaz_wyniki();
    void pokaz_wykres();
    void wyczysc_wyniki(const QString& powod);
    void stan_przyciskow();
    std::optional<std::size_t> wybrany() const;
    void przyjmij();
    void eksportuj(bool word);
    std::vector<std::string> opis_eksportu() const;
    // The direction the chart shows: the one required, or the one chosen when both were.
    bool sciskanie() const;

    PolaczeniaDoboru polaczenia_;
    int dokladnosc_;
    Projekt projekt_;
    TablicaWspolczynnikow tablica_;
    Separator sep_ = Separator::przecinek;
    bool ma_dane_ = false;
    bool wymagania_edytowane_ = false;

    // The study running, and what it was started with.
    std::thread watek_;
    std::atomic<bool> przerwij_{false};
    Projekt projekt_obliczen_;
    std::vector<WynikKandydata> wyniki_;
    std::optional<double> wymagane_Nt_, wymagane_Nw_;
    // Bumped by every change of the inputs: a study started before delivers nothing.
    unsigned pokolenie_ = 0;

    QListWidget* lista_ = nullptr;
    QRadioButton *opcja_lista_ = nullptr, *opcja_przedzial_ = nullptr;
    QLineEdit *pole_lista_ = nullptr, *pole_od_ = nullptr, *pole_do_ = nullptr, *pole_co_ = nullptr;
    QCheckBox *znacznik_Nt_ = nullptr, *znacznik_Nw_ = nullptr;
    QLineEdit *pole_Nt_ = nullptr, *pole_Nw_ = nullptr;
    QPushButton *przycisk_oblicz_ = nullptr, *przycisk_przerwij_ = nullptr,
                *przycisk_przyjmij_ = nullptr, *przycisk_docx_ = nullptr, *przycisk_xlsx_ = nullptr;
    QProgressBar* postep_ = nullptr;
    QLabel* stan_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    QSortFilterProxyModel* sortowanie_ = nullptr;
    QTableView* tabela_ = nullptr;
    // The chart's direction: settable only while the results shown required both.
    QWidget* wybor_kierunku_ = nullptr;
    QRadioButton *opcja_wciskanie_ = nullptr, *opcja_wyciaganie_ = nullptr;
    WykresStudium* wykres_ = nullptr;
};

} // namespace vireno
