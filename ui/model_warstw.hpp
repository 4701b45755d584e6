#pragma once
// The two grids over the layer table `Input`: the layer grid of "Dane" (Nr, Nazwa, H, IDIL,
// Gm) and the parameter grid of "Obliczenia" (Nr, Nazwa, Gamma ... Sw). The model reads and
// writes the project's table; it keeps no numbers of its own.

#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <optional>
#include <vector>

namespace vireno {

struct KolumnaWarstw {
    enum class Rodzaj { numer, nazwa, liczba } rodzaj;
    std::optional<double> Warstwa::*pole = nullptr;
    int miejsca = 2;                               // display decimals
    std::optional<int> Warstwa::*zmiana = nullptr; // override flag set by an edit
    const char* naglowek = "";                     // heading, lines split by '\n'
    const char* podpowiedz = "";
    // An empty cell of such a column is highlighted with this hint: a value the calculation
    // may need and nothing supplied.
    const char* brak = nullptr;
};

// The background of an input that is missing or refused.
inline const QColor kolor_bledu(255, 214, 214);

// The hint of an empty technology coefficient.
extern const char* const podpowiedz_brak_wspolczynnika;
// The hint of a value typed over the standard's, shown bold and coloured.
extern const char* const podpowiedz_przyjetej;

std::vector<KolumnaWarstw> kolumny_danych();
std::vector<KolumnaWarstw> kolumny_parametrow();

class ModelWarstw : public QAbstractTableModel {
  public:
    // `edytowalna` decides per cell beyond the column kind (the tn rule of the parameter
    // grid); `blad` reports a text that does not convert.
    ModelWarstw(Projekt& projekt, std::vector<KolumnaWarstw> kolumny, Separator sep,
                QObject* rodzic = nullptr);

    std::function<bool(int wiersz, const KolumnaWarstw&)> edytowalna;
    std::function<void(const QString& komunikat)> blad;
    // After every saved record (the profile is redrawn).
    std::function<void()> po_zapisie;

    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& i, int rola) const override;
    bool setData(const QModelIndex& i, const QVariant& wartosc, int rola) override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    QVariant headerData(int sekcja, Qt::Orientation o, int rola) const override;

    const KolumnaWarstw& kolumna(int k) const { return kolumny_[static_cast<std::size_t>(k)]; }
    // The table changed under the model (rows added, removed, a project loaded, derived).
    void odswiez();

  private:
    Projekt& projekt_;
    std::vector<KolumnaWarstw> kolumny_;
    Separator sep_;
};

} // namespace vireno
