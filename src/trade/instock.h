#pragma once
// Tinstock: the one window in which trade documents are entered and looked up: purchases into
// stock (kinds 3, 4) and purchase orders (5, 6) as the menu opens it, and by the same code sales
// (1, 2) and quotations (7, 8). One document at a time, header boxes above and lines below,
// browsed in number order; at most one window at a time (instock_form_open).
//
// The data work is in trade_docs.h; this class holds the window's state (kind, mode, browse
// position, header, party and line records) and its controls, named as the handlers use them.
// The supplier register writes a chosen supplier back through SupplierPickTarget.
#include "front/bill_store.h"
#include "shop/settings.h"
#include "shop/totals.h"
#include "platform/db.h"
#include "registers/picker_targets.h"
#include "widgets/kit.h"
#include "shop/document_heads.h"
#include "trade/trade_docs.h"

#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;

class Tinstock : public widgets::ActivatingWindow, public registers::SupplierPickTarget {
  Q_OBJECT
public:
  explicit Tinstock(QWidget *parent = nullptr);
  ~Tinstock() override;

  // What the window gives other windows and tests.
  int kind() const { return doc_kind; }
  QString mode() const { return mode_; }
  QString lineMode() const { return line_mode; }
  QString currentNumber() const { return header_.inv_no; }
  const trade::Header &header() const { return header_; }
  int position() const { return position_; }
  int count() const { return count_; }
  bool editPermission() const { return edit_permission; }
  const front::BillTotals &totals() const { return totals_; }
  widgets::RowList *lines() const { return q_lines; }

  // SupplierPickTarget
  Fields supplierPickFields() override;
  bool acceptsSupplierPick() const override { return mode_ == "add" || mode_ == "edit"; }

  // Creates and previews a print window (tests replace it).
  static std::function<void(const QString &cls)> &printHook();

  // Controls (the names the handlers use).
  QWidget *Panel2;
  QToolButton *SpeedButton5, *SpeedButton1, *SpeedButton4, *SpeedButton3, *SpeedButton6, *Button88, *SpeedButton9,
      *SpeedButton10, *SpeedButton7, *SpeedButton2;
  QPushButton *Button20, *Button18, *Button19, *Button21, *Button22;
  widgets::ClickLabel *Image2;
  QStackedWidget *PageControl1;
  QWidget *TabSheet1, *Inv_Seek, *fine_cust_mobile;
  QLabel *Label17, *Label2, *Label6, *Label8, *Label24, *Label55, *Label19, *Label16, *Label60, *Label62, *Image1;
  QLineEdit *Edit2, *Edit3, *Edit4, *Edit9, *Edit11, *Edit12, *Edit13, *Edit14;
  QLineEdit *DBEdit2, *DBEdit1, *DBEdit4, *DBEdit3, *DBEdit6;
  QComboBox *ComboBox1, *ComboBox3;
  QPushButton *Button10;
  QLabel *Panel3, *Panel19;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3;
  QFrame *Shape1;
  QTableView *DBGrid2;
  // Line panel
  QFrame *Panel8;
  QWidget *Panel9;
  widgets::RadioGroup *RadioGroup1;
  QLabel *Label14, *Label22, *Label27, *Label25, *LabelBatch, *LabelDetail2;
  QFrame *Shape4;
  QLineEdit *MaskEdit1, *DBEdit17, *DBEdit18, *DBEdit19, *Edit1, *Edit5, *Edit7, *Edit10, *Edit6;
  QTableView *DBGrid3, *DBGrid6, *DBGrid5;
  QPushButton *Button2, *Button1, *Button11, *Button12, *Button23, *Button14, *Button13;
  QFrame *Panel18;
  // Unlock panel
  QFrame *Panel17;
  QLineEdit *Edit18, *Edit19;
  QPushButton *Button16, *Button17, *Button15;
  // Search page
  widgets::RadioGroup *RadioGroup3;
  QLabel *Label13;
  QLineEdit *Edit15;
  QPushButton *Button24, *Button25, *Button6;
  QTableView *DBGrid4;
  // Party search page
  widgets::RadioGroup *RadioGroup2;
  QLineEdit *Edit26;
  QTableView *DBGrid1;
  QPushButton *Button7, *Button3;
  QTimer *Timer1;

public Q_SLOTS:
  void FormCreate();
  void FormActivate() override;
  void FormClose();
  void CountDocuments();
  void ShowDocumentAt(int position);
  void Data_MasterDataChange();
  void ShowParty();
  void SetDueDate() override;
  void ComputeTotals();
  // toolbar
  void SpeedButton1Click();   // new document
  void SpeedButton4Click();   // edit header
  void SpeedButton3Click();   // delete
  void SpeedButton6Click();   // cancel
  void SpeedButton2Click();   // close
  void SpeedButton5Click();   // search page
  void SpeedButton9Click();   // print
  void Button88Click();       // header save
  void Button20Click();
  void Button18Click();
  void Button19Click();
  void Button21Click();
  void Button22Click();
  void Image2Click();
  // party
  void Edit2KeyPress();       // Enter in the party code
  void Button7Click();
  void Button3Click();
  void Button10Click();
  // search
  void RadioGroup3Click();
  void Button24Click();
  void Button25Click();
  void Button6Click();
  // lines
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void Button2Click();
  void Button1Click();
  void Button11Click();
  void Button12Click();
  void Button23Click();
  void Button14Click();
  void Button13Click();
  void Timer1Timer();
  // unlock
  void Button16Click();
  void Button15Click();
  void Button17Click();

public:
  // Numbering, line and stock steps (public for the tests and the line panel).
  bool NextDocumentNumber(front::NumberPlan &plan);
  void DeleteDocumentAndRebuildCounters(bool deleteIt);
  void BeginLineAdd();
  void OpenLinePanel(bool forEdit);
  void LoadProductForLine();
  void LoadProductAndBatch();
  bool SaveLine();
  shop::Money BatchStock(const QString &proNo, const QString &batch);
  shop::Money BatchPurchasePrice(const QString &proNo, const QString &batch);
  void PriceForQuantity(const QString &quantityText);

protected:
  void closeEvent(QCloseEvent *e) override;

private:
  void buildUi();
  void applyKindCaptions();
  void browseState();
  void editingState();
  void unlockHeader(bool on);
  void clearHeaderBoxes();
  void updateBrowseButtons();
  void reopenLines(const QString &invNo);
  void DataSource4DataChange();
  void fillPartyList();
  void openProductList();
  void setStockFlag();
  void productBoxEnter();
  void choosePartyFrom(const trade::Party &p, bool byCode);
  void searchList(bool filtered);
  void termChosen();
  void showStoredTotals();
  QString partyWord() const;

  db::Connection conn_;
  int doc_kind = 3;
  QString mode_ = QStringLiteral("normal");
  QString line_mode = QStringLiteral("normal");
  int count_ = 0;
  int position_ = 0;
  int savedPosition_ = 0;
  int savedCount_ = 0;
  QString temp_no_;
  bool edit_permission = false;
  shop::Prefixes prefixes_;
  QString have_vat, type_vat, of_no;
  shop::PriceLevels levels_;

  trade::Header header_;
  trade::Line line_;
  front::BillTotals totals_;
  // Party record (instock_cust_no, instock_cust_name, instock_cust_card, instock_cust_birth and
  // the rest).
  trade::Party party_;
  QString instock_cust_no, instock_cust_name, instock_cust_card, instock_cust_birth;

  // Line panel state.
  QString stock_flag;
  shop::Money stock_;
  shop::Money qty_before_;
  QString lot_default_;
  QString lot_chosen_;
  struct ProductRow {
    QString pro_no, pro_name, pro_group, pro_unit, warn_term, cut_stock, lot_default;
    shop::Money pro_bprice, pro_sprice, pro_sp[5], pro_total;   // prices and the opening stock
    double tax_rate = 0;                                        // percent
  };
  std::optional<ProductRow> product_;
  std::optional<ProductRow> readProduct(const QString &column, const QString &value);

  widgets::RowList *q_lines, *q_products, *q_party, *q_search, *q_batches, *q_prices;
  widgets::EnterKeys *keys_;
};
