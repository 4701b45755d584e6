#pragma once
// Results grids to the clipboard: Ctrl+C copies the selected rows, Ctrl+A selects them all,
// as tab-separated text with the column headings, which a spreadsheet or a calculation note
// takes as it stands.

#include <QString>

class QAbstractItemView;
class QTableView;

namespace vireno {

// The selected cells of a grid, a line of headings first, then one line per selected row;
// only the visible columns that hold a selected cell. Empty when nothing is selected.
QString tekst_zaznaczenia(const QTableView& siatka);

// Rows may be selected several at once; Ctrl+C and the context menu copy them.
void wlacz_kopiowanie(QTableView* siatka);

} // namespace vireno
