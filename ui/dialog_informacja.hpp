#pragma once
// The about box "Informacja o programie": name, version, purpose, the author and the link to
// the user manual. It names no web address: the program has none to offer.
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

class DialogInformacja : public QDialog {
  public:
    explicit DialogInformacja(QWidget* rodzic = nullptr);

    std::function<void()> otworz_instrukcje;
};

} // namespace vireno
