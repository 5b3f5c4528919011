#pragma once
// The modal preview window of a report: its pages, page by page, with zoom and a print button.
#include "platform/report/page_model.h"

#include <QDialog>
#include <QSize>
#include <functional>

class QLabel;
class QScrollArea;
class QComboBox;
class QToolButton;

namespace report {

class PreviewWindow : public QDialog {
  Q_OBJECT
public:
  // onPrint prints the report (afresh) on the default printer; it runs when the print button is
  // pressed, and its failures are shown in the standard error box.
  PreviewWindow(const Document &doc, const QString &caption, std::function<void()> onPrint, QWidget *parent = nullptr);

  int currentPage() const { return page_; }
  double zoom() const { return zoom_; }

public Q_SLOTS:
  void firstPage();
  void previousPage();
  void nextPage();
  void lastPage();
  void setZoom(double zoom);   // 1.0 = actual size
  void fitWidth();
  void fitPage();
  void printClick();

protected:
  // The page follows the size of the area it is shown in (fitting its width or the whole page).
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void showPage(int index);
  void redraw();
  void zoomChosen(int index);

  const Document &doc_;
  std::function<void()> onPrint_;
  int page_ = 0;
  double zoom_ = 1.0;
  enum class Fit { None, Width, Page } fit_ = Fit::Width;
  QSize fittedFor_;   // the area size the page was last drawn for
  QScrollArea *scroll_ = nullptr;
  QLabel *view_ = nullptr;
  QLabel *pageLabel_ = nullptr;
  QComboBox *zoomBox_ = nullptr;
};

} // namespace report
