// Writes the large benchmark database: gen_large_db <folder> [bills] [lines per bill]
#include "large_db.inc"

#include <QGuiApplication>

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: gen_large_db <folder> [bills] [lines per bill]\n");
    return 2;
  }
  benchdb::Size s;
  if (argc > 2) s.bills = std::atoi(argv[2]);
  if (argc > 3) s.linesPerBill = std::atoi(argv[3]);
  benchdb::generate(QString::fromLocal8Bit(argv[1]), s);
  return 0;
}
