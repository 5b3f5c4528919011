#include "printing/print_header.h"

#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "platform/number_mask.h"

#include <algorithm>

namespace printing {

PrintRequest PrintRequest::fromGlobals() {
  const auto &g = globals();
  PrintRequest r;
  r.docNo = g.print_doc_no;
  r.kind = g.print_doc_kind;
  r.variant = g.print_doc_variant;
  r.placeNo = g.print_place_no;
  return r;
}

PrintHost::PrintHost(const QString &className, QWidget *parent)
    : QWidget(parent), request_(PrintRequest::fromGlobals()), appPath_(globals().app_path) {
  setObjectName(className);
  setAttribute(Qt::WA_DontShowOnScreen);
  hide();
}

PrintHost::~PrintHost() = default;

DocumentForm::DocumentForm(const QString &className, const QString &reportName)
    : PrintHost(className), QuickRep1(reportName) {
  QuickRep1.onBeforePrint([this] { QuickRep1BeforePrint(); });
  QuickRep1.releaseWhenDone(this);
}

db::Connection &PrintHost::database() {
  if (!Database1) Database1 = std::make_unique<db::Connection>();
  if (!Database1->isOpen()) Database1->open(globals().conn_string, objectName());
  return *Database1;
}

void PrintHost::vis(const QString &name, bool shown) { setShown(mainReport().element(name), shown); }

void PrintHost::visAll(const QStringList &names, bool shown) {
  for (const QString &n : names) vis(n, shown);
}

void PrintHost::setText(const QString &name, const QString &text) {
  if (auto *l = mainReport().get<report::Label>(name)) l->setText(text);
}

void PrintHost::setEstablishmentLines(const report::Row &st, bool telLeadingBlank) {
  setText(QStringLiteral("OfName"), st.str(QStringLiteral("of_name")));
  setText(QStringLiteral("OfAddress"), establishmentAddress(st));
  setText(QStringLiteral("OfContact"), establishmentContact(st, telLeadingBlank));
  setText(QStringLiteral("OfTaxId"), taxIdLine(st));
}

void PrintHost::setDocumentDates(const report::Row &hd, const report::Row &st) {
  const bool dates = st.str(QStringLiteral("hide_date")) != QLatin1String("0");
  setText(QStringLiteral("InvDate"), hd.str(QStringLiteral("inv_date")));
  setText(QStringLiteral("DueDate"), hd.str(QStringLiteral("due_date")));
  vis(QStringLiteral("InvDate"), dates);
  vis(QStringLiteral("DueDate"), dates);
}

void PrintHost::letterPreprintedPaper() {
  visAll(letter::kFrames, false);
  visAll(letter::kHeadings, false);
  visAll(letter::kTotalCaptions, false);
  vis(QStringLiteral("VatPercent"), false);
  visAll(letter::kRules, false);
  visAll(letter::kTitles, true);
  visAll(letter::kEstablishment, true);
  vis(QStringLiteral("OfTaxId"), true);
}

void PrintHost::letterDataAlone() {
  visAll(letter::kFrames, false);
  visAll(letter::kHeadings, false);
  visAll(letter::kTotalCaptions, false);
  vis(QStringLiteral("VatPercent"), false);
  visAll(letter::kTitles, false);
  vis(QStringLiteral("AckLine"), false);
  visAll(letter::kSignatures, false);
  visAll(letter::kRules, false);
  visAll(letter::kPayment, false);
}

void PrintHost::placeLetterName(const QString &line4) {
  if (auto *name = mainReport().element(QStringLiteral("OfName"))) name->setLeft(line4 == QLatin1String("0") ? 2.6 : 22.2);
}

void addLetterHeaderTop(report::Band *h, const report::Font &value) {
  h->addLabel("TitleTh", {59.0, 2.4, 82.8, 0}, {}, kLabel.withSize(18).withBold(), report::Align::Center);
  h->addLabel("TitleEn", {59.0, 9.0, 82.8, 0}, {}, kLabel.withSize(12), report::Align::Center);
  h->addPicture("QRImage1", {3.4, 4.5, 15.9, 15.9});
  h->addLabel("OfName", {22.2, 14.6, 177.0, 0}, {}, value.withSize(18));
  h->addLabel("OfAddress", {2.6, 22.8, 199.2, 0}, {}, value);
  h->addLabel("OfContact", {2.6, 28.6, 199.5, 0}, {}, value);
  h->addLabel("OfTaxId", {2.6, 34.7, 199.2, 0}, {}, value.withSize(12));
  h->addRect("PartyBox", {1.6, 40.2, 202.4, 32.8});
  h->addVLine("PartyDivider", 133.9, 40.2, 32.8);
}

report::RowSet selectRows(db::Connection &conn, const QString &sql, const QString &param, const QVariant &value) {
  db::Query q(conn, sql);
  if (!param.isEmpty()) q.bind(param, value);
  q.open();
  return report::RowSet::fromQuery(q);
}

DocumentSql DocumentSql::sales() {
  return {QStringLiteral("select * from Invoice where Inv_No = :mInv_No "),
          QStringLiteral(" select * from Invoice1 where Inv_No =:mInv_No ") + QStringLiteral(" order by pro_type,auto "),
          QStringLiteral("select * from customer where Cust_No =:mCust_No ")};
}

DocumentRows loadDocument(db::Connection &conn, const DocumentSql &sql, const QString &docNo) {
  DocumentRows d;
  d.header = selectRows(conn, sql.header, QStringLiteral(":mInv_No"), docNo);
  d.lines = selectRows(conn, sql.lines, QStringLiteral(":mInv_No"), docNo);
  d.party = selectRows(conn, sql.party, QStringLiteral(":mCust_No"), d.h().str(QStringLiteral("cust_no")));
  d.settings = selectRows(conn, QStringLiteral("select * from tavinsys "));
  return d;
}

QString documentNumberText(const QString &docNo) {
  return docNo.mid(0, 4) + QLatin1Char('-') + docNo.mid(4, 1) + QLatin1Char('-') + docNo.mid(5, 6);
}

QString establishmentAddress(const report::Row &s) {
  QString out;
  for (const char *c : {"of_add1", "of_add2", "of_add4", "of_zip"}) out += s.str(QLatin1String(c)).trimmed() + QLatin1Char(' ');
  return out;
}

QString establishmentContact(const report::Row &s, bool telLeadingBlank) {
  QString out;
  const QString tel = s.str(QStringLiteral("of_tel")).trimmed();
  const QString fax = s.str(QStringLiteral("of_fax")).trimmed();
  const QString email = s.str(QStringLiteral("of_email")).trimmed();
  if (!tel.isEmpty()) out += (telLeadingBlank ? QStringLiteral(" Tel. ") : QStringLiteral("Tel. ")) + tel;
  if (!fax.isEmpty()) out += QStringLiteral(" Fax. ") + fax;
  if (!email.isEmpty()) out += QStringLiteral(" Email : ") + email;
  return out;
}

QString taxIdLine(const report::Row &s) {
  const QString id = s.str(QStringLiteral("of_taxid"));
  return id.isEmpty() ? QString() : QStringLiteral("เลขประจำตัวผู้เสียภาษี  ") + id;
}

QString partyAddressLine1(const report::Row &p) {
  QString out = p.str(QStringLiteral("cust_add1")).trimmed();
  const QString a2 = p.str(QStringLiteral("cust_add2")).trimmed();
  if (!a2.isEmpty()) out += QLatin1Char(' ') + a2;
  return out;
}

QString partyAddressLine2(const report::Row &p) {
  QString out;
  const QString a4 = p.str(QStringLiteral("cust_add4")).trimmed();
  const QString zip = p.str(QStringLiteral("cust_zip")).trimmed();
  const QString tel = p.str(QStringLiteral("cust_tel")).trimmed();
  const QString fax = p.str(QStringLiteral("cust_fax")).trimmed();
  if (!a4.isEmpty()) out += QLatin1Char(' ') + a4;
  if (!zip.isEmpty()) out += QLatin1Char(' ') + zip;
  if (!tel.isEmpty()) out += QStringLiteral(" Tel. ") + tel;
  if (!fax.isEmpty()) out += QStringLiteral(" Fax. ") + fax;
  return out;
}

QString partyAddressOneLine(const report::Row &p) {
  QString out = p.str(QStringLiteral("cust_add1")).trimmed();
  for (const char *c : {"cust_add2", "cust_add4", "cust_zip"}) {
    const QString v = p.str(QLatin1String(c)).trimmed();
    if (!v.isEmpty()) out += QLatin1Char(' ') + v;
  }
  return out.trimmed();
}

Totals ComputeTotals(const report::RowSet &lines, int kind, shop::VatStyle vat, double billDiscount) {
  shop::TotalsRule rule(kind, vat, billDiscount);
  for (int i = 0; i < lines.size(); ++i) {
    const report::Row r(&lines, i);
    rule.add(r.num(QStringLiteral("pro_qty")), r.num(QStringLiteral("unit_price")), r.num(QStringLiteral("discount")),
             r.num(QStringLiteral("tax_rate")));
  }
  return rule.result();
}

QString amountInWords(double amount, const QString &mask) {
  return QLatin1Char('<') + BahtText(numfmt::formatFloat(amount, mask)) + QLatin1Char('>');
}

QString money(double amount) { return shop::Money(amount).text(); }

void applyLogo(report::Picture *logo, const QString &appPath, const QString &line4) {
  if (!logo) return;
  if (line4 == QLatin1String("0")) {
    logo->clear();
    logo->hide();
    return;
  }
  logo->load(appPath + QStringLiteral("logo.bmp"));
  logo->show();
}

double letterBottomMargin(double prnTop) { return std::max(0.0, 12.5 - prnTop); }
double halfLetterBottomMargin(double prnTop) { return std::max(0.0, 22.0 - prnTop); }

void setShown(report::Element *e, bool shown) {
  if (e) e->setVisible(shown);
}

} // namespace printing
