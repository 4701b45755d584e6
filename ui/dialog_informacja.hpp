#pragma once
// The about box "Informacja o programie": name, version, purpose, the author's link and the
// link to the user manual.
//
// Use from the main window ("&O programie"):
//   DialogInformacja d(this);
//   d.otworz_instrukcje = [&] { /* as "Instrukcja użytkowania" of the help menu */ };
//   d.exec();

#include <QDialog>
#include <QString>
#include <functional>

namespace vireno {

// "wersja " and the version with one decimal and a dot, whatever the locale.
QString tekst_wersji();

// The maker's web address that the author's name opens.
extern const char* const adres_producenta;

class DialogInformacja : public QDialog {
  public:
    explicit DialogInformacja(QWidget* rodzic = nullptr);

    std::function<void()> otworz_instrukcje;
    // Opens a web address; tests replace it.
    std::function<void(const QString&)> otworz_adres;
};

} // namespace vireno
