// The grids of the row lists draw their cells as the style's own item painting does: the same
// pixels for short texts, Thai and Latin, selected or not, aligned as the model asks, and an
// over-long text elided as the style elides it.
#include "platform/db.h"
#include "widgets/row_list.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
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
