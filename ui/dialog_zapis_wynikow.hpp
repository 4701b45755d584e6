#pragma once
// The window "Zapis wyników do pliku": the range of pile lengths and the format of the report
// (Word, Excel or text), then the save dialog, the writer and the saved file opened with the
// system's default program.
//
// Use from the main window ("Zapisz wyniki"):
//   auto* d = new DialogZapisWynikow(sep, niepelne_dane, szablony, this);  // once; not modal
//   d->dane = [&] { return DaneRaportu{run.get(), dokladnosc}; };
//   d->pokaz(*run);
// The run is asked for when the button is pressed: a calculation made while the window stays
// open replaces it.

#include "engine/obliczenia.hpp"
#include "files/kodowanie.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"
#include "reports/raport_txt.hpp"
#include "ui/zapis_pliku.hpp"

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>

class QLineEdit;
class QRadioButton;

namespace vireno {

class DialogPostep;
class OknoNiepelneDane;

struct DaneRaportu {
    // Nothing when no calculation has been made, or when its inputs were changed since (the
    // provider has then said so).
    const Obliczenia* obliczenia = nullptr;
    int dokladnosc = 2;
    std::string nazwa_firmy; // COMPANY_NAME
};

enum class FormatWynikow { word, excel, tekst };

class DialogZapisWynikow : public QDialog {
  public:
    // `szablony`: the folder of the Word report's templates.
    DialogZapisWynikow(Separator sep, OknoNiepelneDane* niepelne_dane,
                       std::filesystem::path szablony, QWidget* rodzic = nullptr);

    // Fills the range with the first and last computed lengths and shows the window.
    void pokaz(const Obliczenia& o);

    FormatWynikow format() const;

    // The button "Zapisz wyniki do pliku": the range check, then the chosen writer.
    void zapisz();

    std::function<DaneRaportu()> dane;
    // The save dialog ("Zapis wyników obliczeń") and the question before replacing a file.
    OknaZapisu okna_zapisu;
    // The project file whose name the save dialog proposes; empty for a project never saved.
    std::function<QString()> plik_projektu;
    // Opens the written report with its default program: false when there is none, which is
    // not an error; `informacja` then tells where the report was written.
    std::function<bool(const QString& plik)> otworz_plik;
    std::function<void(const QString& tekst)> informacja;
    std::function<void(const QString& tekst)> blad;
    // The text report's encoding, asked for as the report is written (the settings may change
    // while the window stays open).
    std::function<KodowanieTekstu()> kodowanie_tekstu = kodowanie_systemu;
    DialogPostep* okno_postepu() const { return postep_; }

  private:
    void zapisz_plik(FormatWynikow f, const std::filesystem::path& plik, const DaneRaportu& d,
                     const ParametryRaportu& r);

    Separator sep_;
    OknoNiepelneDane* niepelne_dane_;
    std::filesystem::path szablony_;
    QLineEdit* od_ = nullptr;
    QLineEdit* do_ = nullptr;
    QRadioButton* word_ = nullptr;
    QRadioButton* excel_ = nullptr;
    QRadioButton* tekst_ = nullptr;
    DialogPostep* postep_ = nullptr;
};

} // namespace vireno
