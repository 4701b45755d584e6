#include "ui/model_wynikow.hpp"

#include "reports/tresc_raportu.hpp"

#include <QBrush>
#include <QColor>
#include <array>

namespace vireno {

namespace {

struct Kolumna {
    std::optional<double> WierszOutput::*pole; // nullptr: Z
    bool sila;                                 // capacities take the display precision
    int miejsca;
    const char* naglowek;
    const char* podpowiedz;
};

const std::array<Kolumna, liczba_kolumn_wynikow> kolumny{{
    {nullptr, false, 2, "Z\n[m ppt]", "Rzędna podstawy pala"},
    {&WierszOutput::Lc, false, 1, "Lc\n[m]",
     "Długość całkowita pala (włączając odcinek pala w zwieńczeniu)"},
    {&WierszOutput::L, false, 1, "Lg\n[m]",
     "Długość pala zagłębiona w gruncie (z pominięciem odcinka pala w zwieńczeniu)"},
    {&WierszOutput::Np, true, 0, "Np\n[kN]", "Nośność podstawy pala"},
    {&WierszOutput::Ns, true, 0, "Ns\n[kN]", "Nośność pobocznicy pala"},
    {&WierszOutput::Tn, true, 0, "Tn\n[kN]", "Tarcie nagatywne gruntu"},
    {&WierszOutput::Nt, true, 0, "Nt\n[kN]", "Nośność na wciskanie pala pojedynczego"},
    {&WierszOutput::Nw, true, 0, "Nw\n[kN]", "Nośność na wyciąganie pala pojedynczego"},
    {&WierszOutput::Ntgr, true, 0, "Ntgr\n[kN]", "Nośność na wciskanie pala w grupie"},
    {&WierszOutput::Nwgr, true, 0, "Nwgr\n[kN]", "Nośność na wyciąganie pala w grupie"},
}};

} // namespace

ModelWynikow::ModelWynikow(Separator sep, QObject* rodzic)
    : QAbstractTableModel(rodzic), sep_(sep) {}

void ModelWynikow::pokaz(const Obliczenia* run, int dokladnosc) {
    beginResetModel();
    run_ = run;
    dokladnosc_ = dokladnosc;
    endResetModel();
}

std::span<const WierszOutput> ModelWynikow::wiersze() const {
    return run_ ? run_->Output.widoczne() : std::span<const WierszOutput>();
}

int ModelWynikow::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(wiersze().size());
}

int ModelWynikow::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : liczba_kolumn_wynikow;
}

QVariant ModelWynikow::data(const QModelIndex& i, int rola) const {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const WierszOutput& w = wiersze()[static_cast<std::size_t>(i.row())];
    const Kolumna& k = kolumny[static_cast<std::size_t>(i.column())];
    switch (rola) {
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignCenter);
    case Qt::ForegroundRole:
        return dlugosc_niepoprawna(w) ? QVariant(QBrush(Qt::red)) : QVariant();
    case Qt::DisplayRole: {
        if (!k.pole) return QString::fromStdString(liczba_na_tekst(k.miejsca, w.Z, sep_));
        const auto& x = w.*k.pole;
        if (!x) return QString();
        return QString::fromStdString(liczba_na_tekst(k.sila ? dokladnosc_ : k.miejsca, *x, sep_));
    }
    default:
        return {};
    }
}

QVariant ModelWynikow::headerData(int sekcja, Qt::Orientation o, int rola) const {
    if (o != Qt::Horizontal || sekcja < 0 || sekcja >= liczba_kolumn_wynikow) return {};
    const Kolumna& k = kolumny[static_cast<std::size_t>(sekcja)];
    if (rola == Qt::DisplayRole) return QString::fromUtf8(k.naglowek);
    if (rola == Qt::ToolTipRole) return QString::fromUtf8(k.podpowiedz);
    return {};
}

} // namespace vireno
