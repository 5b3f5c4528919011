#pragma once
// Pages of a long report kept out of memory: each page is encoded as it is laid out, held in
// memory up to a limit and beyond it in a temporary file, and decoded again when it is shown (the
// last few shown are kept). The preview window pages through a year of lines this way.
#include "platform/report/page_model.h"

#include <QHash>
#include <memory>
#include <vector>

namespace report {

class ByteSpool;

class PageSpool {
public:
  PageSpool();
  ~PageSpool();
  PageSpool(const PageSpool &) = delete;
  PageSpool &operator=(const PageSpool &) = delete;

  // Adds the next page (AppError when the temporary file cannot be written).
  void add(const Page &page);
  int count() const;
  // A page added before, as it was laid out.
  Page page(int index) const;
  bool onDisk() const;

  // Encoded bytes held in memory before the pages go to a temporary file (for the tests).
  static void setMemoryLimit(qint64 bytes);

private:
  int textIndex(const QString &s);
  std::unique_ptr<ByteSpool> bytes_;
  // Names and font families repeat on every page: each is written once and referred to.
  QStringList texts_;
  QHash<QString, int> textIndex_;
  // Pictures and barcodes are shared by the items that show them (a logo on every page).
  std::vector<QImage> images_;
  QHash<qint64, int> imageIndex_;
  std::vector<std::shared_ptr<const BarcodeData>> barcodes_;
  QHash<const void *, int> barcodeIndex_;
  mutable std::vector<std::pair<int, Page>> cache_;
};

} // namespace report
