#pragma once
// The page model: what a report lays out, page by page, before anything is drawn. Every item has
// its place in millimetres from the top left corner of the paper, its font as the layout names it
// and its text as printed. The preview, the printer and PDF files draw this model; tests read it.
#include "platform/barcode.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace report {

enum class Align { Left, Center, Right };
enum class BandType { Title, PageHeader, ColumnHeader, Detail, GroupFooter, PageFooter, Summary };

// A font as a layout names it ("EucrosiaUPC" 14 bold); it is mapped onto an installed font when
// drawn (fonts::layoutFont).
struct Font {
  QString family = QStringLiteral("EucrosiaUPC");
  double size = 14;
  bool bold = false;
  bool italic = false;
  bool underline = false;

  Font() = default;
  Font(const QString &family_, double size_, bool bold_ = false, bool italic_ = false, bool underline_ = false)
      : family(family_), size(size_), bold(bold_), italic(italic_), underline(underline_) {}
  Font withSize(double s) const { Font f = *this; f.size = s; return f; }
  Font withBold(bool b = true) const { Font f = *this; f.bold = b; return f; }
  Font withItalic(bool i = true) const { Font f = *this; f.italic = i; return f; }
  bool operator==(const Font &o) const = default;
};

class PageSpool;

enum class ItemKind { Text, Rect, HLine, VLine, Picture, Barcode };

struct BarcodeData {
  barcode::Symbol symbol;
  bool showText = true;
  Font textFont;
};

struct Item {
  ItemKind kind = ItemKind::Text;
  QString name;             // the element's name in the layout (e.g. "QRLabel23")
  BandType band = BandType::Detail;
  QRectF rect;              // millimetres from the paper's top left corner
  // texts
  QString text;
  Font font;
  Align align = Align::Left;
  bool wordWrap = false;
  bool opaque = false;      // the box is filled with `background` before the text
  QColor color = Qt::black;
  QColor background = Qt::white;
  // shapes
  bool dotted = false;
  double penWidth = 0.26;   // millimetres
  // pictures
  QImage image;
  bool stretch = true;
  // barcodes
  std::shared_ptr<const BarcodeData> barcode;
};

struct Page {
  int number = 0;
  QSizeF sizeMm;
  std::vector<Item> items;

  // The first item of that name on the page (nullptr when none).
  const Item *find(const QString &name) const;
  std::vector<const Item *> findAll(const QString &name) const;
  // The text of the first item of that name (empty when none).
  QString text(const QString &name) const;
  QStringList texts() const;          // every text item's text, in drawing order
  bool hasText(const QString &text) const;
  // The items of one band kind, in drawing order.
  std::vector<const Item *> itemsOf(BandType band) const;
};

struct Document {
  QString name;
  QSizeF paperMm;                     // the page as laid out (landscape: wider than high)
  bool landscape = false;             // turned on the paper (a printer gets the portrait size turned)
  std::vector<Page> pages;
  // Pages laid out and sent on but not held here: a report written to a PDF file or a printer
  // draws each page as it is laid out and keeps only its first pages in the model it returns.
  int pagesNotHeld = 0;
  // A preview's pages: laid out into a spool that holds a bounded part of them in memory, and
  // read from it page by page (pages is then empty and pagesNotHeld counts them).
  std::shared_ptr<const PageSpool> spool;

  int pageCount() const { return int(pages.size()) + pagesNotHeld; }
  bool isEmpty() const { return pageCount() == 0; }
  // Page i (from 0), held or read from the spool (an empty page when there is none).
  Page page(int i) const;
  const Item *find(const QString &name) const;                // first on any page
  std::vector<const Item *> findAll(const QString &name) const;  // on every page, in order
  QString text(const QString &name) const;
  QStringList texts() const;
  bool hasText(const QString &text) const;
};

} // namespace report
