#include "reports/profit_graph.h"

#include "core/window_registry.h"

#include <QCalendarWidget>
#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>
#include <cmath>

using namespace reports;

TRep_profit_Graph::TRep_profit_Graph(QWidget *parent) : ReportWindow(QStringLiteral("TRep_profit_Graph"), parent) {
  setWindowTitle(QStringLiteral(" รายรับ - รายจ่าย"));
  addPeriod(Preset::Today);
  monthEndOnPick();
  // Closing the drop-down calendar of the from date sets the to date to the same day.
  connect(Picker1->calendarWidget(), &QCalendarWidget::activated, this, [this](const QDate &d) { Picker2->setDate(d); });
  topRow()->addStretch(1);
  addProcessButton([this] { SpeedButton3Click(); });
  addCloseButton();

  auto *body = new QHBoxLayout;
  auto *panel = new QWidget(this);
  panel->setObjectName("Panel2");
  auto *grid = new QGridLayout(panel);
  auto pair = [&](int row, const QString &caption, const QString &name) {
    grid->addWidget(new QLabel(caption, panel), row, 0);
    auto *v = new QLabel(QStringLiteral("0.00"), panel);
    v->setObjectName(name);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->setMinimumWidth(120);
    v->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(v, row, 1);
    return v;
  };
  l7_ = pair(0, QStringLiteral("รายการซื้อ"), "Label7");
  l6_ = pair(1, QStringLiteral("รายได้จากห้องพัก"), "Label6");
  l14_ = pair(2, QStringLiteral("รายได้จากห้องอาหาร"), "Label14");
  l8_ = pair(3, QStringLiteral("ส่วนต่าง"), "Label8");
  grid->setRowStretch(4, 1);
  body->addWidget(panel);

  Series1 = new QPieSeries(this);
  Series1->setObjectName("Series1");
  auto *chart = new QChart;
  chart->addSeries(Series1);
  chart->legend()->setVisible(true);
  chart->setTitle({});
  Chart1 = new QChartView(chart, this);
  Chart1->setObjectName("Chart1");
  Chart1->setRenderHint(QPainter::Antialiasing);
  Chart1->setMinimumSize(420, 320);
  body->addWidget(Chart1, 1);
  static_cast<QVBoxLayout *>(layout())->addLayout(body, 1);
}

void TRep_profit_Graph::FormActivate() {
  if (!firstActivationNow()) return;
  Series1->clear();
}

void TRep_profit_Graph::SpeedButton3Click() {
  const QString id = beginProcessing();
  FixedSum buy, sale, food;
  if (knownDialect(id)) {
    db::Query q(Database1);
    q.add(QStringLiteral(" select inv_no, inv_date, sum_total from order0 "));
    addPeriodCondition(q, id, "Inv_date", QStringLiteral(" where "));
    q.open();
    for (; !q.eof(); q.next()) buy.add(q.num("sum_total"));
    q.close();
    q.clear();
    q.add(QStringLiteral(" select inv_no, inv_date, inv_type, sum_total from invoice "));
    addPeriodCondition(q, id, "Inv_date", QStringLiteral(" where "));
    q.open();
    for (; !q.eof(); q.next()) (q.str("inv_type") == "1" ? sale : food).add(q.num("sum_total"));
  } else {
    throw AppError(QStringLiteral("ไม่สามารถดำเนินการได้..."));
  }
  Buy = buy.amount();
  Sale = sale.amount();
  Food = food.amount();
  Difference = Sale + Food - Buy;
  const QString m = QStringLiteral("###,###,##0.00");
  l7_->setText(money(Buy, m));
  l6_->setText(money(Sale, m));
  l14_->setText(money(Food, m));
  l8_->setText(money(Difference, m));
  Series1->clear();
  const QList<std::tuple<QString, QColor, shop::Money>> slices = {
      {"Buy", Qt::blue, Buy}, {"Sale", Qt::yellow, Sale}, {"Food", Qt::green, Food}};
  // Every slice's mark is readable: an empty slice has none (the legend names it with its
  // amount), and a narrow slice beside another narrow one puts its mark further out, so that the
  // two marks do not lie over each other.
  const double whole = std::abs(Buy.value()) + std::abs(Sale.value()) + std::abs(Food.value());
  constexpr double kNarrow = 12.0 / 360.0;   // of the whole pie
  constexpr double kArm = 0.15;              // the chart's own arm length (of the pie's radius)
  QList<QPieSlice *> marked;   // the slices with a mark, round the pie
  for (const auto &[label, colour, value] : slices) {
    QPieSlice *s = Series1->append(label, value.value());
    s->setColor(colour);
    s->setLabel(label + QStringLiteral(" ") + money(value, QStringLiteral("#,##0.##")));
    s->setLabelVisible(value.value() != 0);
    if (value.value() != 0) marked << s;
  }
  auto narrow = [whole](const QPieSlice *s) { return whole > 0 && std::abs(s->value()) / whole < kNarrow; };
  for (int i = 0; i < marked.size(); ++i) {
    // The slice before it (the last one's neighbour round the pie is the first).
    const bool besideNarrow = i > 0 && narrow(marked[i]) && narrow(marked[i - 1]);
    marked[i]->setLabelArmLengthFactor(besideNarrow ? marked[i - 1]->labelArmLengthFactor() + kArm : kArm);
  }
  if (marked.size() > 2 && narrow(marked.last()) && narrow(marked.first()) &&
      marked.last()->labelArmLengthFactor() == marked.first()->labelArmLengthFactor())
    marked.last()->setLabelArmLengthFactor(marked.last()->labelArmLengthFactor() + kArm);
  // A mark further out needs room round the pie: the pie is drawn smaller then.
  bool further = false;
  for (const QPieSlice *s : marked) further = further || s->labelArmLengthFactor() > kArm;
  Series1->setPieSize(further ? 0.55 : 0.7);
}

VELMORA_REGISTER_WINDOW(TRep_profit_Graph)
