#pragma once
// The coupon sheets: an A4 page of coupon cards in one of three designs, each card a framed
// picture that the establishment supplies in the application folder:
//   Tcoupon1  design 1: five large cards of coupon1.jpg
//   Tcoupon2  design 2: two large cards of coupon2.jpg
//   Tcoupon3  design 3: ten small cards of coupon3.jpg in two columns
// The chooser window Tcupon sets coupon_print_key to the design index (0, 1 or 2) and previews the
// design's sheet. Designs 1 and 3 read the design's row of table coupon (cou_no = the index); the
// text box of the cards of designs 1 and 2 is bound to a column that table does not have, so it
// prints empty, and the coupon texts appear on no sheet.
//
// Element names in the page model (report quickrept1, one detail band):
//   QRShape1..   the card frames         QRImage1..  the pictures
//   QRDBText1..  the text boxes (designs 1 and 2)
#include "printing/print_header.h"
#include "widgets/kit.h"

class QPushButton;

namespace printing {

struct CouponDesign {
  QString className;
  QString picture;                 // the file in the application folder
  int cards;
  double frameW;
  std::vector<double> rowTops;     // frame tops
  std::vector<double> colLefts;    // frame lefts
  int textCards;                   // the first cards that carry the text box
  bool readsRow;                   // reads the design's coupon row
};

// The design of an index 0 to 2 (nullptr for any other index).
const CouponDesign *couponDesign(int index);

class CouponSheet : public PrintHost {
  Q_OBJECT
public:
  report::Report &mainReport() override { return quickrept1; }
  report::Report quickrept1;
  const CouponDesign &design() const { return design_; }
  // The design index the sheet was created with (coupon_print_key), which selects the coupon row.
  int designIndex() const { return key_; }

protected:
  explicit CouponSheet(int index);

private:
  void build();
  void QuickRept1BeforePrint();
  const CouponDesign &design_;
  int key_;
  db::Connection conn_;                  // opened when the sheet first reads its row
  std::unique_ptr<db::Query> Query1;
};

} // namespace printing

class Tcoupon1 : public printing::CouponSheet {
  Q_OBJECT
public:
  explicit Tcoupon1(QWidget *parent = nullptr);
};
class Tcoupon2 : public printing::CouponSheet {
  Q_OBJECT
public:
  explicit Tcoupon2(QWidget *parent = nullptr);
};
class Tcoupon3 : public printing::CouponSheet {
  Q_OBJECT
public:
  explicit Tcoupon3(QWidget *parent = nullptr);
};

// The chooser: RadioGroup1 (design), Button1 (print), Button2 (close).
class Tcupon : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  explicit Tcupon(QWidget *parent = nullptr);
  ~Tcupon() override;

public Q_SLOTS:
  void Button1Click();
  void Button2Click();

private:
  db::Connection conn_;
  widgets::RadioGroup *RadioGroup1;
  QPushButton *Button1, *Button2;
};
