/*
 * Shows one page of a document at a time as an image inside a scroll area. The page buttons and
 * keys lead to showPage, which settles the page number, and the zoom choices set the fit mode or
 * the factor; both paths end in redraw, which renders the current page anew. While a fit mode is
 * on, a change of the viewport size also leads to redraw, through the event filter. fittedFor_
 * links the two: redraw notes the size it fitted, and the filter ignores a resize to that same
 * size.
 */
#include "platform/report/preview_window.h"

#include "platform/enter_presses.h"
#include "platform/errors.h"
#include "platform/report/render.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {

namespace {
QToolButton *button(QWidget *parent, const QString &name, const QString &text) {
  auto *b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(text);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setAutoRaise(true);
  buttons::pressOnEnter(b);   // Tab reaches the buttons, and Enter presses the one with the focus
  return b;
}
} // namespace

PreviewWindow::PreviewWindow(const Document &doc, const QString &caption, std::function<void()> onPrint, QWidget *parent)
    : QDialog(parent), doc_(doc), onPrint_(std::move(onPrint)) {
  setObjectName(QStringLiteral("ReportPreview"));
  setWindowTitle(caption.isEmpty() ? QStringLiteral("ตัวอย่างก่อนพิมพ์") : caption);
  setModal(true);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);

  auto *bar = new QHBoxLayout;
  auto *bFirst = button(this, QStringLiteral("PreviewFirst"), QStringLiteral("|<"));
  auto *bPrev = button(this, QStringLiteral("PreviewPrevious"), QStringLiteral("<"));
  pageLabel_ = new QLabel(this);
  pageLabel_->setObjectName(QStringLiteral("PreviewPageLabel"));
  auto *bNext = button(this, QStringLiteral("PreviewNext"), QStringLiteral(">"));
  auto *bLast = button(this, QStringLiteral("PreviewLast"), QStringLiteral(">|"));
  zoomBox_ = new QComboBox(this);
  zoomBox_->setObjectName(QStringLiteral("PreviewZoom"));
  // The item data tells zoomChosen what to do: 0 fits the width, a negative number fits the whole
  // page, and a positive one is the factor itself, so "125%" carries 1.25.
  zoomBox_->addItem(QStringLiteral("พอดีความกว้าง"), 0.0);
  zoomBox_->addItem(QStringLiteral("ทั้งหน้า"), -1.0);
  for (int z : {50, 75, 100, 125, 150, 200, 300}) zoomBox_->addItem(QStringLiteral("%1%").arg(z), z / 100.0);
  auto *bPrint = button(this, QStringLiteral("PreviewPrint"), QStringLiteral("พิมพ์"));
  auto *bClose = button(this, QStringLiteral("PreviewClose"), QStringLiteral("ปิด"));
  bar->addWidget(bFirst);
  bar->addWidget(bPrev);
  bar->addWidget(pageLabel_);
  bar->addWidget(bNext);
  bar->addWidget(bLast);
  bar->addSpacing(16);
  bar->addWidget(zoomBox_);
  bar->addSpacing(16);
  bar->addWidget(bPrint);
  bar->addStretch(1);
  bar->addWidget(bClose);

  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("PreviewArea"));
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Dark);
  view_ = new QLabel;
  view_->setObjectName(QStringLiteral("PreviewPage"));
  // The label is created without a parent because the scroll area takes ownership of it here.
  scroll_->setWidget(view_);
  // The area gets its size only once the window is shown and laid out: the fitted zoom is taken
  // from it whenever it changes.
  scroll_->viewport()->installEventFilter(this);

  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(4, 4, 4, 4);
  lay->addLayout(bar);
  lay->addWidget(scroll_, 1);

  connect(bFirst, &QToolButton::clicked, this, &PreviewWindow::firstPage);
  connect(bPrev, &QToolButton::clicked, this, &PreviewWindow::previousPage);
  connect(bNext, &QToolButton::clicked, this, &PreviewWindow::nextPage);
  connect(bLast, &QToolButton::clicked, this, &PreviewWindow::lastPage);
  connect(bPrint, &QToolButton::clicked, this, &PreviewWindow::printClick);
  connect(bClose, &QToolButton::clicked, this, &QDialog::accept);
  connect(zoomBox_, &QComboBox::activated, this, &PreviewWindow::zoomChosen);
  // The shortcuts belong to the window, so paging works whichever of its controls has the focus.
  new QShortcut(QKeySequence(Qt::Key_PageDown), this, this, &PreviewWindow::nextPage);
  new QShortcut(QKeySequence(Qt::Key_PageUp), this, this, &PreviewWindow::previousPage);

  if (const QScreen *s = QGuiApplication::primaryScreen()) {
    const QRect avail = s->availableGeometry();
    resize(std::min(avail.width() - 40, 1000), avail.height() - 60);
  } else {
    resize(900, 700);
  }
  // This first drawing uses the area's size before layout. In a fit mode the resize that comes
  // with showing the window brings the fitted one.
  showPage(0);
}

void PreviewWindow::firstPage() { showPage(0); }
void PreviewWindow::previousPage() { showPage(page_ - 1); }
// Stepping past either end is harmless to the page number, since showPage clamps it: on the last
// page this draws the same page again.
void PreviewWindow::nextPage() { showPage(page_ + 1); }
void PreviewWindow::lastPage() { showPage(doc_.pageCount() - 1); }

void PreviewWindow::setZoom(double zoom) {
  // Leaving the fit mode keeps redraw from computing its own factor over the chosen one, and later
  // resizes from changing it.
  fit_ = Fit::None;
  zoom_ = std::clamp(zoom, 0.1, 8.0);
  redraw();
}

void PreviewWindow::fitWidth() {
  fit_ = Fit::Width;
  redraw();
}

void PreviewWindow::fitPage() {
  fit_ = Fit::Page;
  redraw();
}

void PreviewWindow::zoomChosen(int index) {
  const double v = zoomBox_->itemData(index).toDouble();
  if (v == 0.0) fitWidth();
  else if (v < 0) fitPage();
  else setZoom(v);
}

void PreviewWindow::printClick() {
  // Without a print function the button does nothing.
  if (onPrint_) guardEvent(onPrint_);
}

bool PreviewWindow::eventFilter(QObject *watched, QEvent *event) {
  // A fixed zoom does not depend on the area, so only the fit modes react. The size comparison
  // ends the chain of redraws once the area has settled.
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize && fit_ != Fit::None &&
      scroll_->viewport()->size() != fittedFor_) {
    // Redrawn once the resize has been handled: a scroll bar shown or hidden by the new page size
    // changes the area again, and the page then fits the final one.
    QMetaObject::invokeMethod(this, [this] { redraw(); }, Qt::QueuedConnection);
  }
  return QDialog::eventFilter(watched, event);
}

void PreviewWindow::showPage(int index) {
  // This check has to come before the clamp: with no pages the upper bound would be -1, below the
  // lower bound, which std::clamp does not allow.
  if (doc_.isEmpty()) {
    pageLabel_->setText(QStringLiteral("ไม่มีหน้า"));
    view_->clear();
    return;
  }
  page_ = std::clamp(index, 0, doc_.pageCount() - 1);
  pageLabel_->setText(QStringLiteral("หน้า %1 / %2").arg(page_ + 1).arg(doc_.pageCount()));
  redraw();
}

void PreviewWindow::redraw() {
  if (doc_.isEmpty()) return;
  const Page page = doc_.page(page_);
  const double screenDpi = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
  // Millimetres become logical pixels at zoom 1: an A4 width of 210 mm at 96 dpi is 210 / 25.4 x
  // 96, about 794 pixels.
  const double pageWpx = page.sizeMm.width() / 25.4 * screenDpi;
  const double pageHpx = page.sizeMm.height() / 25.4 * screenDpi;
  // Noted before the new image is set, because resizing the label can show or hide a scroll bar
  // and so change the area. The filter then sees a different size and asks for another redraw.
  fittedFor_ = scroll_->viewport()->size();
  const QSize area = fittedFor_ - QSize(24, 24);
  // The 24 pixels taken off leave a border around the page. With a viewport 1000 wide and an A4
  // page of 794, the factor is 976 / 794, about 1.23. The floor of 0.1 keeps it positive when the
  // area is still tiny.
  if (fit_ == Fit::Width && pageWpx > 0) zoom_ = std::max(0.1, area.width() / pageWpx);
  else if (fit_ == Fit::Page && pageWpx > 0 && pageHpx > 0)
    zoom_ = std::max(0.1, std::min(area.width() / pageWpx, area.height() / pageHpx));
  const double ratio = devicePixelRatioF();
  // The image is rendered in device pixels to stay sharp on scaled screens. At ratio 2 and zoom 1
  // a 96 dpi screen asks for 192 dpi, twice the pixels in each direction.
  QImage img = render::pageImage(page, screenDpi * zoom_ * ratio);
  img.setDevicePixelRatio(ratio);
  view_->setPixmap(QPixmap::fromImage(img));
  // The label is sized in logical pixels, hence the division. The scroll area does not resize its
  // widget by default, so without this line the label would keep the size of the page before.
  view_->resize(img.size() / ratio);
}

} // namespace report
