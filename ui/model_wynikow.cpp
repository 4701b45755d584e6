/*
 * Shows the visible rows of a calculation's Output as a read-only table. Each column is a
 * KolumnaOutput: a member pointer into WierszOutput (none for the depth Z), a fixed number of
 * decimals or -1 for the run's precision, and a heading with its hint. pokaz swaps the run and the
 * precision inside a model reset; the model keeps only the pointer to the run. ModelWynikow is the
 * instance with the ten result columns below and rows marked in red.
 */
#include "ui/model_wynikow.hpp"

#include "reports/tresc_raportu.hpp"

#include <QBrush>
#include <QColor>
#include <array>

namespace vireno {

namespace {

// Z has no member pointer and is read from the row's own Z; the capacities, marked -1, use the
// precision passed to pokaz.
const std::array<KolumnaOutput, liczba_kolumn_wynikow> kolumny_wynikow{{
    {nullptr, 2, "Z\n[m ppt]", "Rzędna podstawy pala"},
    {&WierszOutput::Lc, 1, "Lc\n[m]",
     "Długość całkowita pala (włączając odcinek pala w zwieńczeniu)"},
    {&WierszOutput::L, 1, "Lg\n[m]",
     "Długość pala zagłębiona w gruncie (z pominięciem odcinka pala w zwieńczeniu)"},
    {&WierszOutput::Np, -1, "Np\n[kN]", "Nośność podstawy pala"},
    {&WierszOutput::Ns, -1, "Ns\n[kN]", "Nośność pobocznicy pala"},
    {&WierszOutput::Tn, -1, "Tn\n[kN]", "Tarcie negatywne gruntu"},
    {&WierszOutput::Nt, -1, "Nt\n[kN]", "Nośność na wciskanie pala pojedynczego"},
    {&WierszOutput::Nw, -1, "Nw\n[kN]", "Nośność na wyciąganie pala pojedynczego"},
    {&WierszOutput::Ntgr, -1, "Ntgr\n[kN]", "Nośność na wciskanie pala w grupie"},
    {&WierszOutput::Nwgr, -1, "Nwgr\n[kN]", "Nośność na wyciąganie pala w grupie"},
}};

} // namespace

ModelOutput::ModelOutput(std::span<const KolumnaOutput> kolumny, bool kolory, Separator sep,
                         QObject* rodzic)
    : QAbstractTableModel(rodzic), kolumny_(kolumny), kolory_(kolory), sep_(sep) {}

void ModelOutput::pokaz(const Obliczenia* run, int dokladnosc) {
    // The swap sits between begin and end of the reset, so no view reads the old run's rows after
    // it changes.
    beginResetModel();
    run_ = run;
    dokladnosc_ = dokladnosc;
    endResetModel();
}

std::span<const WierszOutput> ModelOutput::wiersze() const {
    // No run gives an empty span, that is zero rows.
    return run_ ? run_->Output.widoczne() : std::span<const WierszOutput>();
}

int ModelOutput::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(wiersze().size());
}

int ModelOutput::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(kolumny_.size());
}

QVariant ModelOutput::data(const QModelIndex& i, int rola) const {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const WierszOutput& w = wiersze()[static_cast<std::size_t>(i.row())];
    const KolumnaOutput& k = kolumny_[static_cast<std::size_t>(i.column())];
    switch (rola) {
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignCenter);
    case Qt::ForegroundRole:
        // Rows that dlugosc_niepoprawna rejects get red text, and only when the model was built
        // with kolory.
        return kolory_ && dlugosc_niepoprawna(w) ? QVariant(QBrush(Qt::red)) : QVariant();
    case Qt::DisplayRole: {
        // A value that is not set shows as an empty cell. Example: Np has -1, so with precision 2
        // it is written with 2 decimals, while Lc always has 1.
        const Real x = k.pole ? w.*k.pole : Real(w.Z);
        if (!x) return QString();
        return QString::fromStdString(
            liczba_na_tekst(k.miejsca < 0 ? dokladnosc_ : k.miejsca, *x, sep_));
    }
    default:
        return {};
    }
}

QVariant ModelOutput::headerData(int sekcja, Qt::Orientation o, int rola) const {
    if (o != Qt::Horizontal || sekcja < 0 || sekcja >= columnCount()) return {};
    const KolumnaOutput& k = kolumny_[static_cast<std::size_t>(sekcja)];
    if (rola == Qt::DisplayRole) return QString::fromUtf8(k.naglowek);
    if (rola == Qt::ToolTipRole) return QString::fromUtf8(k.podpowiedz);
    return {};
}

// The array of columns has static storage, so the span held by the model stays valid for its whole
// life.
ModelWynikow::ModelWynikow(Separator sep, QObject* rodzic)
    : ModelOutput(kolumny_wynikow, true, sep, rodzic) {}

} // namespace vireno
