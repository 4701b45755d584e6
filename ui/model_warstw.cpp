/*
 * Shows the project's layer vector Input as a table: one row per Warstwa, each column described by
 * a KolumnaWarstw holding a member pointer to its value, its decimals, an optional override flag
 * and hint texts. data reads the layer on every call and formats numbers with the model's
 * separator; setData parses the text back, sets the override flag, signals the row and calls
 * po_zapisie. Editability combines the column kind with the optional edytowalna callback. odswiez
 * resets the views after Input was changed outside the model.
 */
#include "ui/model_warstw.hpp"

#include "model/grunty.hpp"

#include <QColor>
#include <QFont>

namespace vireno {

namespace {
using R = KolumnaWarstw::Rodzaj;
} // namespace

const char* const podpowiedz_przyjetej = "Wartość przyjęta przez projektanta";
const char* const podpowiedz_brak_wspolczynnika =
    "Brak współczynnika technologicznego dla tego rodzaju pala i gruntu. Uzupełnij tablicę "
    "w oknie Ustawienia → Współczynniki technologiczne albo wpisz wartość w tej komórce.";

// The numer and nazwa columns have no member pointer; data and setData branch on rodzaj before it
// is dereferenced.
std::vector<KolumnaWarstw> kolumny_danych() {
    return {
        {R::numer, nullptr, 0, nullptr, "Nr", "Numer warstwy gruntu"},
        {R::nazwa, nullptr, 0, nullptr, "Nazwa gruntu", "Nazwa gruntu"},
        {R::liczba, &Warstwa::H, 2, nullptr, "Z\n[m ppt]", "Rzędna spągu warstwy gruntu"},
        {R::liczba, &Warstwa::IDIL, 2, nullptr, "ID / IL\n[-]",
         "Stopień zagęszczenia/plastyczności gruntu"},
        {R::liczba, &Warstwa::Gm, 2, nullptr, "γm\n[-]",
         "Współczynnik materiałowy dla oporów q i t"},
    };
}

// γ and γ' show 1 decimal, q, t and tn none, the S coefficients 2; only the three S columns carry
// the brak hint.
std::vector<KolumnaWarstw> kolumny_parametrow() {
    return {
        {R::numer, nullptr, 0, nullptr, "Nr", "Numer warstwy gruntu"},
        {R::nazwa, nullptr, 0, nullptr, "Nazwa gruntu", "Nazwa gruntu"},
        {R::liczba, &Warstwa::Gamma, 1, &Warstwa::ZmianaGamma, "γ\n[kN/m3]",
         "Ciężar objętościowy gruntu"},
        {R::liczba, &Warstwa::Gamma_p, 1, &Warstwa::ZmianaGamma_p, "γ'\n[kN/m3]",
         "Ciężar objętościowy gruntu z uwzględnieniem wyporu wody"},
        {R::liczba, &Warstwa::Q, 0, &Warstwa::ZmianaQ, "q\n[kPa]",
         "Jednostkowa, charakterystyczna wartość oporu gruntu pod podstawą pala"},
        {R::liczba, &Warstwa::T, 0, &Warstwa::ZmianaT, "t\n[kPa]",
         "Jednostkowa, charakterystyczna wartość oporu gruntu na pobocznicy pala"},
        {R::liczba, &Warstwa::Tn, 0, &Warstwa::ZmianaTn, "tn\n[kPa]",
         "Jednostkowa, charakterystyczna wartość tarcia negatywnego gruntu"},
        {R::liczba, &Warstwa::Sp, 2, &Warstwa::ZmianaSp, "Sp\n[-]",
         "Współczynnik technologiczny Sp", podpowiedz_brak_wspolczynnika},
        {R::liczba, &Warstwa::Ss, 2, &Warstwa::ZmianaSs, "Ss\n[-]",
         "Współczynnik technologiczny Ss", podpowiedz_brak_wspolczynnika},
        {R::liczba, &Warstwa::Sw, 2, &Warstwa::ZmianaSw, "Sw\n[-]",
         "Współczynnik technologiczny Sw", podpowiedz_brak_wspolczynnika},
    };
}

ModelWarstw::ModelWarstw(Projekt& projekt, std::vector<KolumnaWarstw> kolumny, Separator sep,
                         QObject* rodzic)
    : QAbstractTableModel(rodzic), projekt_(projekt), kolumny_(std::move(kolumny)), sep_(sep) {}

int ModelWarstw::rowCount(const QModelIndex& rodzic) const {
    // A valid parent yields 0 rows, as a flat table model must.
    return rodzic.isValid() ? 0 : static_cast<int>(projekt_.Input.size());
}

int ModelWarstw::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(kolumny_.size());
}

QVariant ModelWarstw::data(const QModelIndex& i, int rola) const {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const Warstwa& w = projekt_.Input[static_cast<std::size_t>(i.row())];
    const KolumnaWarstw& k = kolumna(i.column());
    if (rola == Qt::TextAlignmentRole)
        return k.rodzaj == R::nazwa ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                    : QVariant(Qt::AlignCenter);
    // Only a liczba column with a brak hint and an empty value counts as missing; that cell gets
    // the error background and the brak hint.
    const bool brak = k.brak && k.rodzaj == R::liczba && !(w.*k.pole);
    // Only 1 marks a value the user typed over the standard's.
    const bool przyjeta = k.zmiana && w.*k.zmiana == 1;
    if (rola == Qt::ToolTipRole)
        return QString::fromUtf8(brak ? k.brak : przyjeta ? podpowiedz_przyjetej : k.podpowiedz);
    if (rola == Qt::BackgroundRole) return brak ? QVariant(kolor_bledu) : QVariant();
    if (rola == Qt::FontRole && przyjeta) {
        QFont f;
        f.setBold(true);
        return f;
    }
    if (rola == Qt::ForegroundRole && przyjeta) return QColor(0, 0, 170);
    // Every other role gets an empty variant, so the view uses its defaults.
    if (rola != Qt::DisplayRole && rola != Qt::EditRole) return {};
    switch (k.rodzaj) {
    case R::numer:
        return w.Nr;
    case R::nazwa:
        return QString::fromStdString(w.Nazwa);
    case R::liczba:
        // An empty value shows as an empty cell, not as 0.
        if (!(w.*k.pole)) return QString();
        return QString::fromStdString(liczba_na_tekst(k.miejsca, *(w.*k.pole), sep_));
    }
    return {};
}

bool ModelWarstw::setData(const QModelIndex& i, const QVariant& wartosc, int rola) {
    // Flags are checked again here, so a write that does not come from the view obeys the same
    // editability.
    if (!i.isValid() || rola != Qt::EditRole || !(flags(i) & Qt::ItemIsEditable)) return false;
    Warstwa& w = projekt_.Input[static_cast<std::size_t>(i.row())];
    const KolumnaWarstw& k = kolumna(i.column());
    // Surrounding spaces are dropped; an empty text clears the value, as liczba then stays empty.
    const std::string tekst = wartosc.toString().trimmed().toStdString();
    if (k.rodzaj == R::nazwa) {
        if (tekst == w.Nazwa) return false;
        w.Nazwa = tekst;
    } else {
        std::optional<double> liczba;
        if (!tekst.empty()) {
            try {
                liczba = na_liczbe(tekst, sep_);
            } catch (const BladKonwersji& b) {
                if (blad) blad(QString::fromUtf8(b.what()));
                return false;
            }
        }
        // A value equal to the stored one is no change: the override flag is not set and nothing
        // is signalled.
        if (liczba == w.*k.pole) return false;
        w.*k.pole = liczba;
        // Any edit of a column with a flag, clearing included, marks the value as the designer's
        // (1).
        if (k.zmiana) w.*k.zmiana = 1;
    }
    // The whole row is signalled, not only the edited cell, then po_zapisie runs once per saved
    // edit.
    emit dataChanged(index(i.row(), 0), index(i.row(), columnCount() - 1));
    if (po_zapisie) po_zapisie();
    return true;
}

Qt::ItemFlags ModelWarstw::flags(const QModelIndex& i) const {
    if (!i.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const KolumnaWarstw& k = kolumna(i.column());
    // Nr is never editable, so setData never reaches the missing member pointer of that column.
    if (k.rodzaj == R::numer) return f;
    // Without the callback every name and number cell is editable.
    if (edytowalna && !edytowalna(i.row(), k)) return f;
    return f | Qt::ItemIsEditable;
}

QVariant ModelWarstw::headerData(int sekcja, Qt::Orientation o, int rola) const {
    // The vertical header gets nothing, so row numbers come from the Nr column.
    if (o != Qt::Horizontal || sekcja < 0 || sekcja >= columnCount()) return {};
    if (rola == Qt::DisplayRole) return QString::fromUtf8(kolumna(sekcja).naglowek);
    if (rola == Qt::ToolTipRole) return QString::fromUtf8(kolumna(sekcja).podpowiedz);
    return {};
}

// An empty reset makes the views read the row count and every cell again.
void ModelWarstw::odswiez() {
    beginResetModel();
    endResetModel();
}

} // namespace vireno
