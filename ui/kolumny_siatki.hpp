#pragma once
// Column widths of a read-only results grid: every visible column at least as wide as its
// heading and its widest value, the room left over shared out evenly. So no number or heading
// is ever cut: a window narrower than the columns gets a scroll bar instead. Rows are as tall
// as their text.
//
//   auto* k = new KolumnySiatki(siatka);   // owned by the grid
//   k->zmierz();                           // after the rows or the hidden columns changed

#include <QObject>
#include <vector>

class QTableView;

namespace vireno {

class KolumnySiatki : public QObject {
  public:
    explicit KolumnySiatki(QTableView* siatka);

    void zmierz();

  protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

  private:
    int potrzebna_szerokosc(int kolumna) const;
    void rozloz();

    QTableView* siatka_;
    QObject* viewport_;
    std::vector<int> potrzebne_;
};

} // namespace vireno
