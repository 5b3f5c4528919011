#pragma once
// The print family of the embedded entry: the documents of Twork and Tmove_order printed from the
// embedded document file (never the main database).
//   TPrnDO8, TPrnDO9     Letter sale documents (product code / line number first), as the Letter
//                        sales forms with this family's titles and the place label
//   TPrnDO9s, TPrnDO4s   half-Letter sale documents
//   TPrnDO1, TPrnDO2     the bilingual Letter document set (line number / product code first):
//                        every Thai caption with its English sub-caption
//   TPrnORD3, TPrnQUO3   purchase order (tmpord) and quotation (quotation), always previewed
// Each member copies the hand-off (print_doc_no, print_doc_kind, print_doc_variant,
// print_place_word, place_no_text) at its creation and is released once its preview or print is
// done. Element names of the Letter members are those of printing/prn_do8.h plus PlaceLabel; the
// bilingual members' are listed in embedded_prints.cpp.
#include "printing/prn_do4s.h"
#include "printing/prn_do8.h"
#include "printing/prn_ord.h"

namespace embeddedprint {

// Titles and blocks of the Letter members (TPrnDO8, TPrnDO9) for one kind and variant.
struct LetterCaptions {
  bool setTitles = false;        // false: the layout's placeholder titles stay
  QString titleTh, titleEn;
  QString vatCaption;            // "ภาษี", "ภาษี [VAT]" or empty
  bool rate = false, percent = false;
  bool notice = false;
  QString noticeText;
  bool signatures = false;       // receiver, sender and manager
  bool collector = false;
  bool payment = false;
};
LetterCaptions letterCaptions(int kind, int variant);

// Titles and blocks of the bilingual members for one kind and variant.
struct BilingualCaptions {
  bool setTitles = false;
  QString titleTh, titleEn;
  bool taxCaptions = true;       // "อัตราภาษี"/"TAX RATE" and the VAT caption
  bool rateShown = true;
  bool setSignatures = false;    // sender, collector, receiver captions in both languages
  bool clearSignatures = false;  // all signature captions empty (kind 2, variant 0)
  bool sender = true, collector = true, receiver = true, payment = true;
};
BilingualCaptions bilingualCaptions(int kind, int variant);

// The place label: the place word, two blanks, the place number.
QString placeLabel();

} // namespace embeddedprint

class TPrnDO8 : public printing::LetterSalesForm {
  Q_OBJECT
public:
  TPrnDO8();
  void QuickRep1BeforePrint() override;
protected:
  TPrnDO8(const QString &className, bool do9);
private:
  QString place_;
};

class TPrnDO9 : public TPrnDO8 {
  Q_OBJECT
public:
  TPrnDO9() : TPrnDO8(QStringLiteral("TPrnDO9"), true) {}
};

class TPrnDO9s : public printing::HalfLetterSalesForm {
  Q_OBJECT
public:
  TPrnDO9s();
  void QuickRep1BeforePrint() override;
protected:
  TPrnDO9s(const QString &className, bool do9s);
private:
  QString place_;
};

class TPrnDO4s : public TPrnDO9s {
  Q_OBJECT
public:
  TPrnDO4s() : TPrnDO9s(QStringLiteral("TPrnDO4s"), false) {}
};

class TPrnORD3 : public printing::PurchaseDocumentForm {
  Q_OBJECT
public:
  TPrnORD3();
  void QuickRep1BeforePrint() override;
protected:
  TPrnORD3(const QString &className, const QString &header, const QString &lines);
};

class TPrnQUO3 : public TPrnORD3 {
  Q_OBJECT
public:
  TPrnQUO3() : TPrnORD3(QStringLiteral("TPrnQUO3"), QStringLiteral("quotation"), QStringLiteral("quotation1")) {}
  void QuickRep1BeforePrint() override;
};

// The bilingual document set.
class TPrnDO1 : public printing::DocumentForm {
  Q_OBJECT
public:
  TPrnDO1();
protected:
  TPrnDO1(const QString &className, bool lineNumbers);
  void setPage(const shop::Settings &settings) override;
  void setCaptions() override;
  void applyStationery(shop::Stationery paper) override;
  void applyDataAlone() override;
  void setEstablishment(const shop::Settings &settings) override;
  void setParty() override;
  void placeLogo(bool logo) override;
  void setTotals() override;
private:
  void build();
  void hidePaperElements();
  bool lineNumbers_;
  QString place_;
};

class TPrnDO2 : public TPrnDO1 {
  Q_OBJECT
public:
  TPrnDO2() : TPrnDO1(QStringLiteral("TPrnDO2"), false) {}
};
