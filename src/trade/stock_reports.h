#pragma once
// The stock windows: TrStock_Card, the stock card of one product for a period (brought forward,
// every purchase and sale line of the period, running balance) printed from a private in-memory
// table; TPoint, the products below their reorder point; Texport_product, the product register
// searched with each product's stock on hand, printed and exported as CSV and as
// Report_Barcode.csv.
//
// Stock on hand in the two lists is pro_total plus the stock-in quantities (order1, stk_post 2)
// less the sold quantities (invoice1, stk_post 1), summed per product once when the window is
// created. The stock card counts lines by the kind digit of their document number instead.
#include "platform/db.h"
#include "platform/report/report.h"
#include "shop/money.h"
#include "shop/settings.h"
#include "widgets/kit.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QHash>
#include <QSqlDatabase>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace trade {

// The stock movement of every product, read once (shop::stockMovements).
struct MovementSums {
  QHash<QString, shop::Money> movement;
  void load(db::Connection &conn);
  shop::Money onHand(const QString &proNo, shop::Money proTotal) const;
};

// A read-only grid model over rows in memory, with a number mask per column.
class RowSetModel : public QAbstractTableModel {
  Q_OBJECT
public:
  struct Column {
    QString field, title, mask;
  };
  RowSetModel(QObject *parent, QList<Column> columns) : QAbstractTableModel(parent), columns_(std::move(columns)) {}
  void setRows(report::RowSet rows);
  const report::RowSet &rows() const { return rows_; }
  int rowCount(const QModelIndex & = {}) const override { return rows_.size(); }
  int columnCount(const QModelIndex & = {}) const override { return int(columns_.size()); }
  QVariant data(const QModelIndex &i, int role) const override;
  QVariant headerData(int s, Qt::Orientation o, int role) const override;

private:
  QList<Column> columns_;
  report::RowSet rows_;
};

} // namespace trade

class TrStock_Card : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  explicit TrStock_Card(QWidget *parent = nullptr);
  ~TrStock_Card() override;

  QDateEdit *Picker1, *Picker2;
  QComboBox *ComboBox1;
  QToolButton *SpeedButton1, *SpeedButton4, *SpeedButton3, *SpeedButton2;
  QPushButton *Button_CSV;
  QLabel *Label7, *Label4;
  report::Report QuickRep1;

  shop::Money openingBalance() const { return opening_; }
  shop::Money closingBalance() const { return closing_; }
  // The card's rows in print order (Query_Memory).
  const report::RowSet &cardRows() const { return memory_; }
  const report::RowSet &periodRows() const { return period_; }

public Q_SLOTS:
  void SpeedButton1Click();
  void SpeedButton4Click();
  void SpeedButton3Click();
  void Button_CSVClick();
  void Picker1CloseUp();
  void FillProductList();
  void BuildStockCard();
  void QrSale1BeforePrint();

protected:
  void closeEvent(QCloseEvent *e) override;

private:
  void buildReport();
  void DataSource1DataChange();
  QString periodSql(bool opening) const;
  int direction(const QString &invNo) const;   // 1 received, -1 issued, 0 neither

  db::Connection conn_;
  QSqlDatabase memory_db_;
  shop::StockCardCount pack_ = shop::StockCardCount::Nothing;
  QString start_, end_;
  // Quantities: the balance before the period, the period's receipts and issues, the balance after,
  // and the running sums of the printed card.
  shop::Money opening_, periodIn_, periodOut_, closing_, cumIn_, cumOut_;
  report::RowSet period_, memory_;
  QString of_name_, of_taxid_;
};

class TPoint : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  explicit TPoint(QWidget *parent = nullptr);
  widgets::RadioGroup *RadioGroup1;
  QToolButton *SpeedButton1, *SpeedButton2;
  report::Report QPoint;
  const report::RowSet &products() const { return products_; }

public Q_SLOTS:
  void SpeedButton1Click();
  void LoadMovementSums();
  // Every product with its stock on hand, in the chosen order (the report's rows).
  void LoadProducts();

protected:
  void closeEvent(QCloseEvent *e) override;

private:
  db::Connection conn_;
  trade::MovementSums sums_;
  report::RowSet products_;
};

class Texport_product : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  explicit Texport_product(QWidget *parent = nullptr);
  widgets::RadioGroup *RadioGroup1, *RadioGroup2;
  QLabel *Label1;
  QLineEdit *Edit1;
  QPushButton *Button3, *Button1, *Button2;
  QToolButton *SpeedButton8, *SpeedButton2;
  QTableView *DBGrid2;
  report::Report QuickRep1;
  trade::RowSetModel *model() const { return model_; }

public Q_SLOTS:
  void FormActivate() override;
  void Button3Click();
  void SpeedButton8Click();
  void Button1Click();
  void Button2Click();
  void DBGrid2CellClick(const QModelIndex &i);
  void DBGrid2DblClick(const QModelIndex &i);
  void LoadMovementSums();
  void SearchProducts();

protected:
  void closeEvent(QCloseEvent *e) override;

private:
  void searchQuery(db::Query &q) const;
  void DataSource1DataChange();
  db::Connection conn_;
  trade::MovementSums sums_;
  trade::RowSetModel *model_;
};
