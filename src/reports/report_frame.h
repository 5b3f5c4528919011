#pragma once
// What every report window shares: its own connection, the two date pickers and the period keys,
// the SQL fragments of the installation's dialect, the process step that reads the report query
// into memory under the hourglass (with a progress box and a cancel button on long reads), the
// grid of the rows with its column titles and masks, the totals panel, the report buttons that
// follow the row count, the preview of the report forms and the CSV export.
//
// A report window derives from ReportWindow, lays out its own choices, columns, totals and report
// forms in its constructor; its process handler starts with beginProcessing() and writes its
// statement into Query1. Every value goes into the statement as a bound parameter; only the
// dialect's fixed fragments are spliced in.
#include "platform/db.h"
#include "platform/report/report.h"
#include "shop/money.h"
#include "shop/settings.h"
#include "widgets/kit.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QElapsedTimer>
#include <QList>
#include <QSizePolicy>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QTableView;
class QToolButton;
class QVBoxLayout;

namespace reports {

// ------------------------------------------------------------------ SQL fragments

// The date column (text "dd/mm/yyyy") rebuilt as yyyymmdd inside SQL, written for the
// installation's dialect ("1" concat of substrings, "2" substring with +, "3" and "4" substr with
// ||); an empty text for any other identifier.
QString dateKeyExpr(const QString &installId, const QString &column);
// Characters start..start+length-1 of a column (substring or substr by dialect).
QString substrExpr(const QString &installId, const QString &column, int start, int length);
// Texts joined (concat, + or || by dialect).
QString concatExpr(const QString &installId, const QStringList &parts);
// The length in characters of a text.
QString lengthExpr(const QString &installId, const QString &column);
// Every column of a table in its schema order, each as table.column with an explicit alias; a
// name already in taken gets "_1" added (taken is extended with the names given).
QString allColumnsSql(const QString &table, QStringList &taken);
// True for the identifiers "1" to "4", for which the windows build their statements.
bool knownDialect(const QString &installId);
// The value that the kind digit is compared with: a bare number on dialect "2" (text there too
// when numberOnDialect2 is false), text on the others.
QVariant kindValue(const QString &installId, const QString &digit, bool numberOnDialect2 = true);
// The condition that keeps the documents of one kind: the fifth character of the document number
// column equals the kind digit, bound as :pkind (kindValue). An empty digit adds no condition.
void addKindCondition(db::Query &q, const QString &installId, const QString &numberColumn, const QString &digit,
                      bool numberOnDialect2 = true);

// The period key yyyymmdd of a date text dd/mm/yyyy (its characters 7-10, 4-5 and 1-2).
QString periodKey(const QString &dateText);
// The kind digit of the documents that a report keeps by have_vat: sales "1"/"2", purchases
// "3"/"4"; empty (no condition) for any other value.
QString kindDigit(shop::VatSystem vat, bool sales);
QString kindDigit(const QString &haveVat, bool sales);   // the code as the program-wide copy holds it

// ------------------------------------------------------------------ totals

// A total summed in fixed point with four decimals: each value times 10000, rounded to the
// nearest integer (halves to even), added as a 64-bit integer.
class FixedSum {
public:
  void clear() { units_ = 0; }
  void add(double v);
  double value() const { return double(units_) / 10000.0; }
  shop::Money amount() const { return shop::Money(value()); }
  qint64 units() const { return units_; }

private:
  qint64 units_ = 0;
};

// An amount as the totals show it: the shop's money text ("##,###,##0.00") unless another mask
// is given.
QString money(shop::Money v, const QString &mask = QStringLiteral("##,###,##0.00"));
// The masks of amounts in the report forms and totals, and in the grid.
inline const QString kMask = QStringLiteral("##,###,##0.00");
inline const QString kGrid = QStringLiteral("###,###,##0.00");

// ------------------------------------------------------------------ the grid

struct Column {
  QString field;
  QString title;
  QString mask;      // number mask of the shown value (empty: as it comes)
  bool hidden = false;
  int width = 0;     // pixels; 0 lets the grid choose
};

// The rows of the last processing, shown by the grid. The rows stand in a row spool: the grid
// reads the blocks of rows it shows as it scrolls, never the whole result.
class RowsModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit RowsModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}
  void setColumns(const QList<Column> &columns);
  void setRows(const report::RowSpool *rows);
  const QList<Column> &columns() const { return columns_; }
  void setTitle(const QString &field, const QString &title);

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &idx, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
  QList<Column> columns_;
  QList<int> index_;
  const report::RowSpool *rows_ = nullptr;
};

// A row of the report query as it is read, before it is kept: its values by field name or by
// the index that fieldIndex() gives once the query is open.
class StreamRow {
public:
  // The query's own fields are read from its current row, the calculated ones from calc.
  StreamRow(const report::RowSpool &fields, const db::Query &query, int queryFields, const std::vector<QVariant> &calc)
      : fields_(fields), query_(query), queryFields_(queryFields), values_(calc) {}
  QVariant at(int field) const;
  QVariant at(const QString &field) const { return at(fields_.fieldIndex(field)); }
  double num(int field) const;
  double num(const QString &field) const { return num(fields_.fieldIndex(field)); }
  QString str(const QString &field) const { return at(field).toString(); }

private:
  const report::RowSpool &fields_;
  const db::Query &query_;
  int queryFields_;
  const std::vector<QVariant> &values_;
};

// ------------------------------------------------------------------ the window

// Keeps a button hidden for as long as it lives, so that a processing cannot be started again
// while it runs (the history windows hide their process button so); it shows again however the
// processing ends. The hidden button keeps its place in the row, so that the buttons beside it
// do not move under the pointer meanwhile.
class HiddenWhileProcessing {
public:
  explicit HiddenWhileProcessing(QWidget *button) : button_(button) {
    if (!button_) return;
    QSizePolicy keep = button_->sizePolicy();
    retained_ = keep.retainSizeWhenHidden();
    keep.setRetainSizeWhenHidden(true);
    button_->setSizePolicy(keep);
    button_->hide();
  }
  ~HiddenWhileProcessing() {
    if (!button_) return;
    button_->show();
    QSizePolicy p = button_->sizePolicy();
    p.setRetainSizeWhenHidden(retained_);
    button_->setSizePolicy(p);
  }
  HiddenWhileProcessing(const HiddenWhileProcessing &) = delete;
  HiddenWhileProcessing &operator=(const HiddenWhileProcessing &) = delete;

private:
  QWidget *button_;
  bool retained_ = false;
};

class ReportWindow : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  ReportWindow(const QString &className, QWidget *parent = nullptr);
  ~ReportWindow() override;

  db::Connection Database1;
  db::Query Query1;

  // The rows that the last processing read (field names as the statement gives them), kept in
  // a row spool: a long result costs a few blocks of memory.
  const report::RowSpool &rows() const { return *rows_; }
  std::shared_ptr<const report::RowSpool> sharedRows() const { return rows_; }
  int rowCount() const { return rows_->size(); }
  // The value of a field in row r of the last processing.
  QVariant at(int r, const QString &field) const;
  double num(int r, const QString &field) const;
  // The same by the field's index (-1 reads as 0), for walks over many rows.
  int fieldIndex(const QString &field) const { return rows_->fieldIndex(field); }
  double num(int r, int field) const;
  QString str(int r, const QString &field) const { return at(r, field).toString(); }

  // Stops a processing that is reading its rows (the progress box's cancel button).
  void cancelProcessing() { cancelRequested_ = true; }
  bool lastProcessingCancelled() const { return cancelled_; }

  QDateEdit *Picker1 = nullptr;
  QDateEdit *Picker2 = nullptr;

  // Room for the grid: most of a 1024 x 768 screen (the main window bounds it to its area).
  QSize sizeHint() const override;

protected:
  enum class Preset { Today, Month, None };

  // Layout pieces, in the order they stand in the window.
  QHBoxLayout *topRow() const { return top_; }
  QHBoxLayout *buttonRow() const { return bar_; }
  void addPeriod(Preset preset, const QString &fromCaption = QStringLiteral("ตั้งแต่วันที่"),
                 const QString &toCaption = QStringLiteral("ถึงวันที่"));
  widgets::RadioGroup *addChoice(const QString &name, const QString &title, const QStringList &items,
                                   int index = 0, QHBoxLayout *into = nullptr);
  QLineEdit *addEdit(const QString &name, const QString &labelName, const QString &caption,
                     QHBoxLayout *into = nullptr, int width = 160);
  QToolButton *addButton(const QString &name, const QString &caption, std::function<void()> handler);
  QTableView *addGrid(const QString &name, const QList<Column> &columns);
  // A caption and its value label in the totals panel ("0.00" until the first processing).
  QLabel *addTotal(const QString &captionName, const QString &caption, const QString &valueName);
  void showTotal(QLabel *value, bool shown);
  // The five totals of a line report, each after its caption: "Label12" the lines' total
  // ("Label11" "รวม"), "Label10" the discounts ("Label9"), "Label7" the amount after them
  // ("Label4"), "Label6" the tax ("Label3" "ภาษี") and "Label8" the net ("Label5" "รวมสุทธิ"); the
  // captions of the discounts and of the amount after them are the window's own.
  struct LineTotals {
    QLabel *total = nullptr, *discount = nullptr, *after = nullptr, *tax = nullptr, *net = nullptr;
  };
  LineTotals addLineTotals(const QString &discountCaption, const QString &afterCaption);
  // Shows each amount in its total label and in the summary value "sv_<name>" of each report form
  // (with the grid's mask "###,###,##0.00").
  struct ShownTotal {
    QLabel *label;
    QString name;
    shop::Money value;
  };
  void showTotals(const QList<ShownTotal> &totals, const QList<report::Report *> &forms);
  // The buttons of a line report's two forms: "SpeedButton4" "รายงาน 1" and "SpeedButton5"
  // "รายงานสรุป 1" preview the first form as its detail (kind 1) and its summary (kind 2),
  // "SpeedButton6" "รายงาน 2" and "SpeedButton7" "รายงานสรุป 2" the second.
  QList<QWidget *> addLineReportButtons(report::Report &first, report::Report &second,
                                        const std::function<void(report::Report &, int)> &preview);
  // The widgets that are enabled only while the last processing read at least one row.
  void enableWithRows(const QList<QWidget *> &widgets) { rowButtons_ = widgets; updateRowButtons(); }
  void setRowButtonsHidden(bool hiddenWhenEmpty) { hideRowButtons_ = hiddenWhenEmpty; }
  void updateRowButtons();

  // The from and to texts of the pickers and their period keys.
  void takePeriod();
  QString fromText, toText, fromKey, toKey;
  QString installId() const;
  // What every processing starts with: the period of the date boxes taken (a window without them
  // keeps none), Query1 closed and emptied for the window's statement, and the first activation
  // over. Returns the installation's dialect identifier, for which knownDialect() tells whether
  // the window builds its statement.
  QString beginProcessing();
  // The period condition: the date key of the column between the period keys, bound as :pbegin
  // and :pend, after the word that joins it to the statement (" and " or " where ").
  void addPeriodCondition(db::Query &q, const QString &installId, const QString &column,
                          const QString &joiner = QStringLiteral(" and ")) const;
  // The sum of the header discounts of the period's documents of one kind in a header table
  // (its inv_date and inv_no), read document by document.
  shop::Money periodDiscounts(const QString &head, const QString &digit);

  // Runs Query1 (its statement and bindings already set) and reads every row into the row spool
  // under the hourglass, the grid detached; eachRow sees every row as it is read (the totals are
  // summed there, so that no walk over the kept rows is needed). A read that lasts shows a
  // progress box whose cancel button stops it (the rows read are then dropped). Raises DbError
  // when the statement fails; returns false when the user cancelled.
  bool openQuery1(const std::function<void(const StreamRow &)> &eachRow = {});
  // openQuery1 with the amounts of some fields summed as the rows are read: each field's values
  // are added into its amount.
  struct FieldSum {
    QString field;
    shop::Money *sum;
  };
  bool openQuery1Summing(const QList<FieldSum> &sums);
  // Zeroes each fixed-point total and adds its field over the rows of the last processing.
  struct FixedFieldSum {
    FixedSum *sum;
    QString field;
  };
  void sumRows(const QList<FixedFieldSum> &sums) const;
  // A field computed for every row after the statement's own fields: kept in the rows of the
  // processing and written last in the CSV file. The function reads the row's fields by name.
  using FieldReader = std::function<QVariant(const QString &)>;
  void addCalcField(const QString &name, std::function<QVariant(const FieldReader &)> fn);
  // Picking a day in the from date's calendar sets the to date to the last day of that month.
  void monthEndOnPick();
  // Shows rows read another way (a server of its own) as the rows of the last processing.
  void setRows(report::RowSet rows);
  // Empties the rows, the grid and the buttons.
  void clearRows();

  // Writes Query1 into app_path + "CSV\" + file name with the shared export routine, then shows
  // the window's own message: the completion text only when the file was written, the failure
  // text when it could not be written.
  void exportCsv(const QString &fileName);
  // A report form of this window: previews it on the rows of the last processing.
  void previewReport(report::Report &r);
  // The current grid row (-1 when none) and its field.
  int currentRow() const;
  QString gridValue(const QString &field) const;
  void setGridTitle(const QString &field, const QString &title);

  void closeWindow();
  // The processing button and the closing button as most report windows have them ("SpeedButton3"
  // "&ประมวลผล", "SpeedButton1" "เ&ลิก"); a day picked in either calendar processes at once.
  QToolButton *addProcessButton(std::function<void()> process);
  QToolButton *addCloseButton();
  void processOnPick(std::function<void()> process);
  // The totals that the shop's tax system shows (without VAT: the discount and the amount after
  // it; with VAT: the tax), in the window and in the summaries of the line reports ("sc_" and
  // "sv_" discount, after, tax); nothing changes for any other have_vat value.
  void showTotalsByVat(shop::VatSystem vat, const LineTotals &totals, const QList<report::Report *> &lineReports);
  QTableView *grid_ = nullptr;
  RowsModel *model_ = nullptr;

private:
  QVBoxLayout *main_ = nullptr;
  QHBoxLayout *top_ = nullptr;
  QHBoxLayout *bar_ = nullptr;
  QGridLayout *totals_ = nullptr;
  int totalCount_ = 0;
  std::shared_ptr<report::RowSpool> rows_;
  std::vector<std::pair<QString, std::function<QVariant(const FieldReader &)>>> calc_;
  QList<QWidget *> rowButtons_;
  bool hideRowButtons_ = false;
  bool cancelRequested_ = false;
  bool cancelled_ = false;
};

// Page header, column titles and detail fields of a tabular report, laid out from left to right.
struct ReportColumn {
  QString title;
  QString field;
  double width;                    // millimetres
  QString mask;                    // number mask (empty: the text as it is)
  report::Align align = report::Align::Left;
};

// Builds the common skeleton of a list report: Letter paper, margins, the title (and an optional
// period line) with the print date and time in the page header, the column titles, one detail
// line per row, "หน้า" and the page number in the page footer. Titles are named "h_<field>" and
// detail fields "d_<field>"; the title label is "title", the period line "period".
void buildListReport(report::Report &r, const QString &title, const QList<ReportColumn> &cols,
                     report::Orientation o = report::Orientation::Portrait, bool withPeriod = false,
                     bool withTime = true);
// The x position (mm) of a column of a report built by buildListReport, and where its texts start
// (a few millimetres in when the column before it holds right-aligned numbers).
double columnLeft(const QList<ReportColumn> &cols, const QString &field);
double columnTextLeft(const QList<ReportColumn> &cols, const QString &field);
// Adds sums of fields at their columns' places to a band ("<prefix><field>").
void addColumnSums(report::Band *band, const QList<ReportColumn> &cols, const QStringList &fields,
                   const QString &prefix, const QString &mask = QStringLiteral("##,###,##0.00"));
// A list of document lines with a group footer per document (its key fields and sums) and a
// summary of labelled totals, printed as a detail report or, with the detail band off, as one
// line per document. Group-footer fields are "g_<field>", its sums "gs_<field>", its caption
// "g_caption"; summary captions "sc_<name>" and values "sv_<name>".
struct LineReportSpec {
  QString title;
  report::Orientation orientation = report::Orientation::Portrait;
  QList<ReportColumn> cols;
  QStringList sumFields;
  QStringList footerKeys;
  QString groupField = QStringLiteral("inv_no");
  QList<QPair<QString, QString>> summary;
  bool withPeriod = false;
};
void buildLineReport(report::Report &r, const LineReportSpec &layout);
// The columns of the landscape line report of sales lines: document, date, customer, item,
// quantity, amount, discount, total, tax and the net amount read from netField.
QList<ReportColumn> salesLineColumns(const QString &netField);
// The amount columns of a sales line, the net amount read from netField: in a portrait report
// form (quantity, amount, discount, total, tax, net) and in the grid (the unit hidden after the
// quantity).
QList<ReportColumn> lineAmountColumns(const QString &netField);
QList<Column> lineAmountGridColumns(const QString &netField);
// The two line reports of documents, each with a footer per document and the summary (total,
// discount, after, tax, net): the portrait one (the document's column under docTitle, date, item
// and the amounts, the net read from netField) and the landscape one (salesLineColumns); the
// layouts are kept for the report variants.
void buildDocumentLineReports(report::Report &portrait, LineReportSpec &portraitLayout, report::Report &landscape,
                              LineReportSpec &landscapeLayout, const QString &title, const QString &docTitle,
                              const QString &netField);
// One variant of a line report: the detail band, the group footer and its key fields on or off,
// and the column titles and footer sums that the variant leaves out.
void setLineReportKind(report::Report &r, const LineReportSpec &layout, bool detailOn, bool footerOn,
                       bool footerKeysOn, const QStringList &hiddenTitles, const QStringList &hiddenSums);
// Shows or hides an element of a report by name (nothing when there is none).
void showElement(report::Report &r, const QString &name, bool shown);
// Sets a label's text (nothing when there is none).
void setLabel(report::Report &r, const QString &name, const QString &text);

} // namespace reports
