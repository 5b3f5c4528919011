/*
 * Lays out a page of coupon cards from a table of designs and provides the window that picks a
 * design and previews it. Tcupon::Button1Click writes the chosen index to the global
 * coupon_print_key and only then asks runPrintForm for the design's class. The CouponSheet
 * constructor copies that global and builds the numbered page elements. Pictures and the coupon
 * row are read later, in the before-print callback, which finds the elements again by the names
 * build gave them.
 */
#include "printing/coupon_sheets.h"

#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "printing/print_dispatch.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace printing {

namespace {

// The tops step by about 50.3 mm, just over kFrameH, so that neighbouring frames do not overlap.
// The table must stand above kDesigns, which copies it during static initialisation.
const std::vector<double> kFiveRows = {10.3, 60.6, 110.9, 161.1, 211.4};

// The position in this table is the design index used by the chooser and by the Tcoupon
// constructors. cards must equal rowTops times colLefts, 5 x 2 = 10 for the last entry, because
// build counts positions while the picture loader counts to cards.
const CouponDesign kDesigns[] = {
    {QStringLiteral("Tcoupon1"), QStringLiteral("coupon1.jpg"), 5, 123.6, kFiveRows, {10.1}, 3, true},
    {QStringLiteral("Tcoupon2"), QStringLiteral("coupon2.jpg"), 2, 123.6, {10.3, 60.1}, {10.1}, 2, false},
    {QStringLiteral("Tcoupon3"), QStringLiteral("coupon3.jpg"), 10, 79.4, kFiveRows, {10.1, 89.7}, 0, true},
};

constexpr double kFrameH = 50.0;
constexpr double kPictureH = 48.7;
constexpr double kInset = 0.5;

QString numbered(const char *prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

} // namespace

// The upper bound is written out, so it has to grow together with kDesigns.
const CouponDesign *couponDesign(int index) {
  if (index < 0 || index > 2) return nullptr;
  return &kDesigns[index];
}

// The index is used unchecked, so subclasses must pass 0 to 2. Query1 is built on conn_, which is
// why the header declares conn_ first: members are constructed in that order and destroyed in
// reverse.
CouponSheet::CouponSheet(int index)
    : PrintHost(kDesigns[index].className), quickrept1(QStringLiteral("quickrept1")), design_(kDesigns[index]),
      key_(globals().coupon_print_key), Query1(std::make_unique<db::Query>(conn_)) {
  setWindowTitle(QStringLiteral("พิมพ์คูปอง"));
  quickrept1.setCaption(QStringLiteral("พิมพ์คูปอง"));
  build();
  quickrept1.onBeforePrint([this] { QuickRept1BeforePrint(); });
  quickrept1.releaseWhenDone(this);
}

void CouponSheet::build() {
  const CouponDesign &d = design_;
  auto &r = quickrept1;
  r.setUnits(report::Unit::Millimetres);
  r.setPaper(report::Paper::a4());
  r.setMargins(9.9, 9.9, 9.9, 9.9);
  // The band ends 1 mm below the last frame: 211.4 + 50 + 1 = 262.4 mm with five rows.
  auto *band = r.detail(d.rowTops.back() + kFrameH + 1);
  const double pictureW = d.frameW - 1.2;
  int n = 0;
  // Numbers run across a row before moving down. In the two-column design, cards 1 and 2 share the
  // top row and card 3 starts the second.
  for (double y : d.rowTops)
    for (double x : d.colLefts) {
      ++n;
      band->addRect(numbered("QRShape", n), {x, y, d.frameW, kFrameH});
      band->addPicture(numbered("QRImage", n), {x + kInset, y + kInset, pictureW, kPictureH});
      if (n <= d.textCards) {
        auto *t = band->addField(numbered("QRDBText", n), {x, y, 77.8, 6.3}, *Query1, QStringLiteral("OF_NAME"), {},
                                 report::Font(QStringLiteral("EucrosiaUPC"), 12, true), report::Align::Center);
        // The text box lies within the picture's area, so it must not paint a background over it.
        t->setTransparent(true);
      }
    }
}

// Runs at each render, so the picture file and the row are read afresh while the layout from build
// is kept.
void CouponSheet::QuickRept1BeforePrint() {
  const CouponDesign &d = design_;
  const QString path = textfile::appFile(appPath_, d.picture);
  for (int n = 1; n <= d.cards; ++n)
    if (auto *p = quickrept1.get<report::Picture>(numbered("QRImage", n))) p->load(path);
  Query1->close();
  if (d.readsRow) {
    if (!conn_.isOpen()) conn_.open(globals().conn_string, objectName());
    // add appends to the statement, so without this a second render would extend the text left by
    // the first.
    Query1->clear();
    Query1->add(QStringLiteral(" select * from coupon "));
    Query1->add(QStringLiteral(" where cou_no = :pcou_no"));
    Query1->bind(QStringLiteral(":pcou_no"), key_);
    Query1->open();
  }
}

} // namespace printing

// The base constructor takes no parent, so one that is given is attached afterwards.
Tcoupon1::Tcoupon1(QWidget *parent) : CouponSheet(0) {
  if (parent) setParent(parent);
}
Tcoupon2::Tcoupon2(QWidget *parent) : CouponSheet(1) {
  if (parent) setParent(parent);
}
Tcoupon3::Tcoupon3(QWidget *parent) : CouponSheet(2) {
  if (parent) setParent(parent);
}

VELMORA_REGISTER_WINDOW(Tcoupon1)
VELMORA_REGISTER_WINDOW(Tcoupon2)
VELMORA_REGISTER_WINDOW(Tcoupon3)

Tcupon::Tcupon(QWidget *parent) : ActivatingWindow(parent) {
  setObjectName(QStringLiteral("Tcupon"));
  setWindowTitle(QStringLiteral("พิมพ์คูปอง"));
  auto *v = new QVBoxLayout(this);
  RadioGroup1 = new widgets::RadioGroup(this, QStringLiteral("RadioGroup1"), QStringLiteral("  รูปแบบคูปอง  "),
                                          {QStringLiteral("แบบที่ 1"), QStringLiteral("แบบที่ 2"), QStringLiteral("แบบที่ 3")});
  // A preselected item gives Button1Click a valid index even if the user never touches the group.
  RadioGroup1->setItemIndex(0);
  v->addWidget(RadioGroup1);
  auto *buttons = new QHBoxLayout;
  Button1 = widgets::pushButton(this, QStringLiteral("Button1"), QStringLiteral("พิมพ์คูปอง"));
  Button2 = widgets::pushButton(this, QStringLiteral("Button2"), QStringLiteral("เลิก"));
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  v->addLayout(buttons);
  connect(Button1, &QPushButton::clicked, this, &Tcupon::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Tcupon::Button2Click);
  guardEvent([this] { conn_.open(globals().conn_string, QStringLiteral("Tcupon")); });
}

Tcupon::~Tcupon() = default;

// The global must be set before runPrintForm, since the sheet reads it in its constructor. The
// third choice stores 2, opens Tcoupon3 and selects cou_no = 2.
void Tcupon::Button1Click() {
  guardEvent([this] {
    const int index = RadioGroup1->itemIndex();
    const printing::CouponDesign *d = printing::couponDesign(index);
    if (!d) return;
    globals().coupon_print_key = index;
    printing::runPrintForm(d->className, shop::PrintView::Preview, printing::PrintRequest{});
  });
}

void Tcupon::Button2Click() { close(); }

VELMORA_REGISTER_WINDOW(Tcupon)
