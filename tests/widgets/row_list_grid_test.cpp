// The grids of the row lists draw their cells as the style's own item painting does: the same
// pixels for short texts, Thai and Latin, selected or not, aligned as the model asks, and an
// over-long text elided as the style elides it.
#include "platform/db.h"
#include "widgets/row_list.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

QImage grabCells(QTableView *view) {
  view->viewport()->update();
  QApplication::processEvents();
  return view->viewport()->grab().toImage();
}

int differingPixels(const QImage &a, const QImage &b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

} // namespace

TEST(RowListGrid, CellsLookAsTheStyleDrawsThem) {
  QTemporaryDir dir;
  const QString file = dir.filePath("grid.s3db");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  db::Connection conn("sqlite:" + file, "grid_test");
  conn.exec("create table t (code text, name text, qty float)");
  const std::vector<std::tuple<QString, QString, double>> rows = {
      {"A01", QStringLiteral("ข้าวผัดกุ้ง"), 2},
      {"B2", QStringLiteral("ต้มยำน้ำใส่ใจ ไม่เผ็ด"), 1.5},
      {"", QStringLiteral("Iced tea"), 12},
      {"LONG", QStringLiteral("ก๋วยเตี๋ยวเรือน้ำตกหมูตุ๋นเนื้อเปื่อยพิเศษใส่ไข่ลวกสองฟองไม่ใส่ผัก"), 1},
  };
  for (const auto &[code, name, qty] : rows)
    conn.exec("insert into t values (:c, :n, :q)", {{":c", code}, {":n", name}, {":q", qty}});

  widgets::RowList list;
  list.setColumns({{"code", QStringLiteral("รหัส")}, {"name", QStringLiteral("รายการ")}, {"qty", QStringLiteral("จำนวน")}});
  list.open(conn, "select code, name, qty from t order by rowid");
  QWidget top;
  QTableView *view = widgets::makeGrid(&top, "grid", &list);
  view->setColumnWidth(0, 60);
  view->setColumnWidth(1, 150);   // the long name does not fit: the style elides it
  top.resize(420, 200);
  view->resize(420, 200);
  top.show();
  top.activateWindow();
  view->setFocus();
  list.moveTo(1);   // one row selected, its first cell the current one
  QApplication::processEvents();

  // The first drawing lays the texts out, the second draws the kept ones.
  const QImage first = grabCells(view), second = grabCells(view);
  QAbstractItemDelegate *mine = view->itemDelegate();
  view->setItemDelegate(new QStyledItemDelegate(view));
  const QImage style = grabCells(view);
  ASSERT_FALSE(style.isNull());
  EXPECT_EQ(differingPixels(first, style), 0);
  EXPECT_EQ(differingPixels(second, style), 0);
  delete mine;
}

// A grid's column titles are never cut: a column set narrower than its title is widened when the
// grid shows and again when a title grows later; a wider column and a hidden one stay as they are.
TEST(RowListGrid, ColumnTitlesStayWhole) {
  QStandardItemModel model(0, 4);
  model.setHorizontalHeaderLabels({QStringLiteral("ราคาขายหน่วยละ"), QStringLiteral("ค่าตอบแทนหน่วยละ"),
                                   QStringLiteral("รหัส"), QStringLiteral("รวมค่าตอบแทน")});
  QWidget top;
  auto *view = new QTableView(&top);
  view->setModel(&model);
  widgets::keepColumnTitlesWhole(view);
  view->setColumnWidth(0, 30);
  view->setColumnWidth(1, 30);
  view->setColumnWidth(2, 300);
  view->setColumnHidden(3, true);
  top.resize(600, 200);
  view->resize(600, 200);
  top.show();
  QApplication::processEvents();
  QHeaderView *h = view->horizontalHeader();
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    EXPECT_GT(h->sectionSizeHint(i), 30);
    EXPECT_GE(h->sectionSize(i), h->sectionSizeHint(i));
  }
  EXPECT_EQ(h->sectionSize(2), 300);
  EXPECT_TRUE(h->isSectionHidden(3));
  // A title set later, longer than the column.
  const int before = h->sectionSize(0);
  model.setHeaderData(0, Qt::Horizontal, QStringLiteral("ราคาขายหน่วยละก่อนหักส่วนลดและภาษีมูลค่าเพิ่ม"));
  QApplication::processEvents();
  EXPECT_GT(h->sectionSize(0), before);
  EXPECT_GE(h->sectionSize(0), h->sectionSizeHint(0));
}

// A window opens with room for the whole of its list: every column and a few rows (the width up
// to most of the screen); a layout may still give the grid less where the main window has not
// the room.
TEST(RowListGrid, AGridAsksForRoomForEveryColumnAndAFewRows) {
  QTemporaryDir dir;
  const QString file = dir.filePath("grid.s3db");
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  db::Connection conn("sqlite:" + file, "grid_hint_test");
  conn.exec("create table t (a text, b text, c text, d text, e text, f text, g text)");
  for (const int columns : {3, 7, 14}) {
    SCOPED_TRACE(columns);
    widgets::RowList list;
    QList<widgets::RowList::Column> cols;
    for (int i = 0; i < columns; ++i) cols.append({QString(QChar('a' + i % 7)), QStringLiteral("ชื่อสินค้า %1").arg(i)});
    list.setColumns(cols);
    list.open(conn, "select a, b, c, d, e, f, g from t");
    QWidget top;
    auto *lay = new QVBoxLayout(&top);
    QTableView *view = widgets::makeGrid(&top, "grid", &list);
    lay->addWidget(view);
    QHeaderView *h = view->horizontalHeader();
    int all = 0;
    for (int i = 0; i < h->count(); ++i) all += std::max(h->sectionSize(i), h->sectionSizeHint(i));
    EXPECT_GE(view->sizeHint().width(), std::min(all, 960));
    EXPECT_LE(view->sizeHint().width(), std::max(all + 60, 960));
    EXPECT_GE(view->sizeHint().height(), h->sizeHint().height() + 6 * view->verticalHeader()->defaultSectionSize());
    EXPECT_GE(top.sizeHint().width(), std::min(all, 960));
    EXPECT_LT(view->minimumSizeHint().height(), view->sizeHint().height());
  }
}
