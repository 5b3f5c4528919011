#include "registers/register_window.h"

#include "core/program_globals.h"
#include "core/orvyfunc.h"
#include "core/term_box.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/shell.h"
#include "platform/report/report.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace registers {

RegisterWindow::RegisterWindow(const Config &cfg, QWidget *parent)
    : widgets::ActivatingWindow(parent), cfg_(cfg), list_(new widgets::RowList(this)) {
  setObjectName(cfg_.className);
  setWindowTitle(cfg_.caption);
  list_->setObjectName(cfg_.listName);
  keys_ = new widgets::EnterKeys(this);
  body_ = new QVBoxLayout(this);
  toolbar_ = new QHBoxLayout;
  body_->addLayout(toolbar_);
  buildToolbar();
  form_ = new QGridLayout;
  body_->addLayout(form_);
  if (cfg_.searchPanel) buildSearchPanel();
  connect(list_, &widgets::RowList::rowChanged, this, [this] { ShowRow(); });
  // FormCreate: the own connection with the program-wide connection string.
  guardEvent([this] { conn_.open(globals().conn_string, cfg_.className); });
}

RegisterWindow::~RegisterWindow() {
  // The boxes lose the focus while the window is torn down, after the register's own part is gone.
  closing_ = true;
  keys_->stopExits();
}

void RegisterWindow::buildToolbar() {
  auto tool = [&](const QString &name, const QString &caption) -> QAbstractButton * {
    return widgets::toolButton(this, name, caption, toolbar_);
  };
  auto push = [&](const QString &name, const QString &caption) -> QAbstractButton * {
    auto *b = widgets::pushButton(this, name, caption);
    toolbar_->addWidget(b);
    return b;
  };
  add_ = tool("SpeedButton1", QStringLiteral("เ&พิ่ม"));
  edit_ = tool("SpeedButton3", QStringLiteral("แ&ก้ไข"));
  delete_ = tool("SpeedButton4", QStringLiteral("ล&บ"));
  refresh_ = tool("SpeedButton11", QStringLiteral("Refresh"));
  nav_ = new widgets::DbNavigator(this, "DBNavigator1");
  toolbar_->addWidget(nav_);
  cancel_ = tool("SpeedButton6", QStringLiteral("&ยกเลิก"));
  save_ = cfg_.saveName.startsWith("Speed") ? tool(cfg_.saveName, QStringLiteral("บัน&ทึก"))
                                             : push(cfg_.saveName, QStringLiteral("บัน&ทึก"));
  if (cfg_.hasEnvelope) envelope_ = tool("SpeedButton9", QStringLiteral("ซอง จม."));
  close_ = tool("SpeedButton2", QStringLiteral("เ&ลิก"));
  search_ = cfg_.searchName.startsWith("Speed") ? tool(cfg_.searchName, QStringLiteral("?"))
                                                 : push(cfg_.searchName, QStringLiteral("?"));
  if (cfg_.hiddenReportButton) {
    QAbstractButton *report = tool("SpeedButton7", QStringLiteral("รายงาน"));
    report->setVisible(false);
  }
  if (!cfg_.helpFile.isEmpty()) {
    help_ = widgets::helpPicture(this, "Image1", toolbar_);
    connect(help_, &widgets::ClickLabel::clicked, this, &RegisterWindow::Image1Click);
  }
  toolbar_->addStretch(1);
  connect(add_, &QAbstractButton::clicked, this, &RegisterWindow::SpeedButton1Click);
  connect(edit_, &QAbstractButton::clicked, this, &RegisterWindow::SpeedButton3Click);
  connect(delete_, &QAbstractButton::clicked, this, &RegisterWindow::SpeedButton4Click);
  connect(refresh_, &QAbstractButton::clicked, this, &RegisterWindow::SpeedButton11Click);
  connect(cancel_, &QAbstractButton::clicked, this, &RegisterWindow::SpeedButton6Click);
  connect(save_, &QAbstractButton::clicked, this, &RegisterWindow::SaveClick);
  if (envelope_) connect(envelope_, &QAbstractButton::clicked, this, &RegisterWindow::SpeedButton9Click);
  connect(close_, &QAbstractButton::clicked, this, &RegisterWindow::SpeedButton2Click);
  connect(search_, &QAbstractButton::clicked, this, &RegisterWindow::SearchClick);
}

void RegisterWindow::buildSearchPanel() {
  panel_ = new QFrame(this);
  panel_->setObjectName("Panel3");
  panel_->setFrameShape(QFrame::Panel);
  // One row of the choice, the box and its button over the list, so that the list keeps rows to
  // choose from on a 1024 x 768 screen.
  auto *lay = new QGridLayout(panel_);
  searchBy_ = new widgets::RadioGroup(panel_, "RadioGroup1", QStringLiteral("  ค้นหาโดย  "),
                             {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")}, 2);
  lay->addWidget(searchBy_, 0, 0, 2, 1);
  searchPrompt_ = new QLabel(QStringLiteral("ชื่อที่ต้องการค้นหา"), panel_);
  searchPrompt_->setObjectName("Label45");
  lay->addWidget(searchPrompt_, 0, 1);
  searchBox_ = new QLineEdit(panel_);
  searchBox_->setObjectName("Edit101");
  lay->addWidget(searchBox_, 1, 1);
  searchOk_ = widgets::pushButton(panel_, cfg_.searchOkName, cfg_.searchOkCaption);
  lay->addWidget(searchOk_, 1, 2);
  list_->setColumns({{cfg_.keyColumn, cfg_.gridCodeTitle}, {cfg_.searchNameColumn, cfg_.gridNameTitle}});
  searchGrid_ = widgets::makeGrid(panel_, "DBGrid1", list_);
  searchGrid_->setMinimumHeight(4 * searchGrid_->verticalHeader()->defaultSectionSize() +
                                searchGrid_->horizontalHeader()->sizeHint().height() + 4);
  lay->addWidget(searchGrid_, 2, 0, 1, 3);
  lay->setRowStretch(2, 1);
  body_->addWidget(panel_);
  panel_->hide();

  connect(searchBy_, &widgets::RadioGroup::changed, this, [this](int i) {
    searchPrompt_->setText(i == 0 ? QStringLiteral("รหัสที่ต้องการค้นหา") : QStringLiteral("ชื่อที่ต้องการค้นหา"));
    if (cfg_.searchReorders && i >= 0) {
      const QString order = i == 0 ? cfg_.keyColumn : cfg_.searchNameColumn;
      guardEvent([&] { list_->open(conn_, QStringLiteral("select * from %1 order by %2").arg(cfg_.table, order)); });
    }
    searchBox_->setFocus(Qt::OtherFocusReason);
  });
  keys_->on(searchBox_, [this] { searchBoxEnter(); });
  connect(searchOk_, &QPushButton::clicked, this, [this] { searchOk(); });
  connect(searchGrid_, &QTableView::clicked, this, [this](const QModelIndex &idx) {
    const QString field = searchBy_->itemIndex() == 0 ? cfg_.keyColumn : cfg_.searchNameColumn;
    searchBox_->setText(list_->valueAt(idx.row(), field).toString());
  });
}

QLineEdit *RegisterWindow::addBox(int row, int col, const QString &name, const QString &label, int maxLength,
                                  const QString &note) {
  auto *l = new QLabel(label, this);
  form_->addWidget(l, row, col * 3);
  QLineEdit *e = widgets::lineBox(this, name);
  // The limit holds for typing; a longer text stored by another window is shown whole, so that
  // saving the row back does not cut it (or change its key).
  if (maxLength > 0) widgets::limitTyping(e, maxLength);
  l->setBuddy(e);
  form_->addWidget(e, row, col * 3 + 1);
  if (!note.isEmpty()) form_->addWidget(new QLabel(note, this), row, col * 3 + 2);
  return e;
}

QComboBox *RegisterWindow::addTermBox(int row, int col, const QString &name, const QString &label) {
  auto *l = new QLabel(label, this);
  form_->addWidget(l, row, col * 3);
  auto *c = creditTermBox(this, name, QComboBox::NoInsert);
  form_->addWidget(c, row, col * 3 + 1);
  return c;
}

bool RegisterWindow::checkTermBox(QComboBox *box) {
  if (IsCreditTerm(box->currentText())) return true;
  return refuse(box, QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง"));
}

bool refuse(QWidget *box, const QString &message) {
  dlg::ShowMessage(message);
  box->setFocus(Qt::OtherFocusReason);
  return false;
}

void RegisterWindow::addField(const QString &column, QWidget *box, bool number) {
  fields_.push_back({column, box, number});
}

QString RegisterWindow::boxText(const QWidget *box) {
  if (!box) return {};
  if (auto *e = qobject_cast<const QLineEdit *>(box)) return e->text();
  if (auto *c = qobject_cast<const QComboBox *>(box)) return c->currentText();
  if (auto *m = qobject_cast<const QPlainTextEdit *>(box)) return m->toPlainText();
  if (auto *l = qobject_cast<const QLabel *>(box)) return l->text();
  return {};
}

void RegisterWindow::setBoxText(QWidget *box, const QString &text) {
  if (!box) return;
  if (auto *e = qobject_cast<QLineEdit *>(box)) e->setText(text);
  else if (auto *c = qobject_cast<QComboBox *>(box)) c->setCurrentText(text);
  else if (auto *m = qobject_cast<QPlainTextEdit *>(box)) m->setPlainText(text);
  else if (auto *l = qobject_cast<QLabel *>(box)) l->setText(text);
}

static void setWritable(QWidget *box, bool writable) {
  if (auto *e = qobject_cast<QLineEdit *>(box)) e->setReadOnly(!writable);
  else if (auto *c = qobject_cast<QComboBox *>(box)) c->setEnabled(writable);
  else if (auto *m = qobject_cast<QPlainTextEdit *>(box)) m->setReadOnly(!writable);
}

void RegisterWindow::LockFields() {
  for (const FieldDef &f : fields_) setWritable(f.box, false);
  for (QWidget *w : editable_) setWritable(w, false);
}

void RegisterWindow::UnlockFields() {
  for (QWidget *w : editable_) setWritable(w, true);
}

void RegisterWindow::SetBrowseButtons() {
  for (QAbstractButton *b : {add_, edit_, delete_, close_, refresh_, search_, envelope_})
    if (b) b->setEnabled(true);
  cancel_->setEnabled(false);
  save_->setEnabled(false);
  nav_->setEnabled(true);
}

void RegisterWindow::SetEditButtons() {
  for (QAbstractButton *b : {add_, edit_, delete_, close_, refresh_, search_, envelope_})
    if (b) b->setEnabled(false);
  cancel_->setEnabled(true);
  save_->setEnabled(true);
  nav_->setEnabled(false);
}

QString RegisterWindow::listSql() const {
  return QStringLiteral("select * from %1 order by %2").arg(cfg_.table, cfg_.keyColumn);
}

void RegisterWindow::openList() { list_->open(conn_, listSql(), listBinds()); }

void RegisterWindow::FormActivate() {
  if (!firstActivationPending()) return;
  SetBrowseButtons();
  LockFields();
  mode_ = QStringLiteral("normal");
  prepareFirstActivation();
  guardEvent([this] {
    list_->close();
    openList();
    afterFirstOpen();
    if (list_->isEmpty()) ShowRow();
    nav_->setList(list_);
    endFirstActivation();
  });
}

void RegisterWindow::ShowRow() {
  const bool empty = list_->isEmpty();
  for (const FieldDef &f : fields_) {
    if (empty) setBoxText(f.box, QString());
    else if (f.number) setBoxText(f.box, widgets::numberText(list_->num(f.column)));
    else setBoxText(f.box, list_->str(f.column));
  }
}

void RegisterWindow::SpeedButton1Click() {
  if (mode_ != "normal") return;
  startAdd(true);
}

void RegisterWindow::startAdd(bool clear) {
  // The search belongs to browsing: its panel closes while a row is entered, so the boxes keep
  // their room.
  hideSearchPanel();
  nav_->setEnabled(false);
  SetEditButtons();
  mode_ = QStringLiteral("add");
  rememberedPos_ = list_->index();
  UnlockFields();
  if (clear) {
    for (const FieldDef &f : fields_)
      if (!keptOnAdd_.contains(f.box)) setBoxText(f.box, QString());
    fillAddDefaults();
  }
  if (firstAddBox_) firstAddBox_->setFocus(Qt::OtherFocusReason);
}

void RegisterWindow::SpeedButton3Click() {
  if (mode_ != "normal") return;
  hideSearchPanel();
  nav_->setEnabled(false);
  SetEditButtons();
  mode_ = QStringLiteral("edit");
  rememberedPos_ = list_->index();
  rememberedKey_ = list_->str(cfg_.keyColumn);
  UnlockFields();
  if (firstEditBox_) firstEditBox_->setFocus(Qt::OtherFocusReason);
}

QVariant RegisterWindow::columnValue(const QString &column) const {
  for (const FieldDef &f : fields_) {
    if (f.column.compare(column, Qt::CaseInsensitive) != 0) continue;
    const QString t = boxText(f.box);
    if (f.number) return widgets::toNumber(t);
    return t;
  }
  throw AppError(QStringLiteral("no box for column ") + column);
}

QString RegisterWindow::keyText() const { return boxText(keyBox_); }

bool RegisterWindow::writeRow() {
  // Every value first, so that a box that holds no number writes nothing.
  widgets::Binds values;
  const bool adding = mode_ == "add";
  if (adding && !beforeInsert()) return false;
  for (const QString &c : saveColumns_) values.emplace_back(":p" + c, columnValue(c));
  db::Query q(conn_);
  if (adding) {
    q.add(QStringLiteral("insert into %1 (%2)").arg(cfg_.table, saveColumns_.join(", ")));
    QStringList ps;
    for (const QString &c : saveColumns_) ps << ":p" + c;
    q.add(QStringLiteral("values (%1)").arg(ps.join(", ")));
  } else {
    QStringList sets;
    for (const QString &c : saveColumns_) sets << QStringLiteral("%1 = :p%1").arg(c);
    q.add(QStringLiteral("update %1 set %2").arg(cfg_.table, sets.join(", ")));
    q.add(QStringLiteral("where %1 = :po%1").arg(cfg_.keyColumn));
    q.bind(":po" + cfg_.keyColumn, rememberedKey_);
  }
  for (const auto &v : values) q.bind(v.first, v.second);
  const int n = q.exec();
  // An edit that reaches no row (deleted meanwhile elsewhere) has not been saved.
  if (!adding && n == 0) throw DbError(QStringLiteral("no row was changed"));
  if (adding) rememberedKey_ = boxText(keyBox_);
  return true;
}

void RegisterWindow::SaveClick() {
  if (mode_ != "add" && mode_ != "edit") return;
  if (!checkBoxes()) return;
  const bool adding = mode_ == "add";
  try {
    if (!writeRow()) return;
  } catch (const AppError &) {
    dlg::ShowMessage(saveFailedText());
    return;
  }
  mode_ = QStringLiteral("normal");
  LockFields();
  SetBrowseButtons();
  nav_->setEnabled(true);
  guardEvent([&] {
    openList();
    if (adding) {
      const int r = list_->findExactNoCase(cfg_.keyColumn, rememberedKey_);
      if (r >= 0) list_->moveTo(r);
    } else {
      list_->moveTo(rememberedPos_);
    }
    if (list_->isEmpty()) ShowRow();
  });
  afterSave();
}

void RegisterWindow::afterCancel() {
  dlg::ShowMessage(kCancelled);
  if (list_->isEmpty()) ShowRow();
  else list_->last();
}

void RegisterWindow::SpeedButton6Click() {
  if (mode_ == "normal") return;
  nav_->setEnabled(true);
  mode_ = QStringLiteral("normal");
  LockFields();
  SetBrowseButtons();
  afterCancel();
}

void RegisterWindow::SpeedButton4Click() {
  if (mode_ != "normal") return;
  if (dlg::MessageDlg(kAskDelete, dlg::MsgType::Confirmation, dlg::Yes | dlg::No) != dlg::Yes) return;
  guardEvent([this] {
    db::Query q(conn_);
    q.add(QStringLiteral("delete from %1").arg(cfg_.table));
    q.add(QStringLiteral("where %1 = :p%1").arg(cfg_.keyColumn));
    q.bind(":p" + cfg_.keyColumn, keyText());
    q.exec();
    openList();
    if (list_->isEmpty()) ShowRow();
    else list_->last();
  });
}

void RegisterWindow::SpeedButton11Click() {
  if (mode_ != "normal" || !cfg_.refreshReads) return;
  const int at = list_->index();
  guardEvent([&] {
    list_->reopen(conn_);
    if (list_->isEmpty()) ShowRow();
    else list_->moveTo(at);
  });
}

void RegisterWindow::SearchClick() {
  if (!panel_ || mode_ != "normal") return;
  panel_->show();
  searchBox_->clear();
  if (searchBy_->itemIndex() == 1 && cfg_.searchReorders) {
    // Choosing the same item again still re-orders the list by name.
    searchBy_->setItemIndex(-1);
  }
  searchBy_->setItemIndex(1);
  searchBox_->setFocus(Qt::OtherFocusReason);
}

bool RegisterWindow::runSearch() {
  const QString text = searchBox_->text();
  const int r = searchBy_->itemIndex() == 0 ? list_->findExactNoCase(cfg_.keyColumn, text)
                                            : list_->findPrefix(cfg_.searchNameColumn, text);
  if (r >= 0) list_->moveTo(r);
  SetBrowseButtons();
  searchFound();
  return r >= 0;
}

void RegisterWindow::searchBoxEnter() {
  runSearch();
  if (cfg_.searchEnterCloses) {
    hideSearchPanel();
    return;
  }
  if (searchBy_->itemIndex() == 0) searchOk_->setFocus(Qt::OtherFocusReason);
  else searchGrid_->setFocus(Qt::OtherFocusReason);
}

void RegisterWindow::searchOk() {
  runSearch();
  hideSearchPanel();
}

void RegisterWindow::hideSearchPanel() {
  if (panel_) panel_->hide();
}

bool RegisterWindow::keyExists(const QString &key) {
  db::Query q(conn_);
  q.add(QStringLiteral("select %1 from %2").arg(cfg_.keyColumn, cfg_.table));
  q.add(QStringLiteral("where %1 = :p%1").arg(cfg_.keyColumn));
  q.bind(":p" + cfg_.keyColumn, key);
  q.open();
  const bool found = !q.eof();
  q.close();
  return found;
}

shop::Settings RegisterWindow::settingsRow() { return shop::Settings::read(conn_); }

void RegisterWindow::SpeedButton9Click() {
  if (mode_ != "normal") return;
  guardEvent([this] {
    db::Query q(conn_);
    q.add(QStringLiteral("select * from %1").arg(cfg_.table));
    q.add(QStringLiteral("where %1 = :mCust_No").arg(cfg_.keyColumn));
    q.bind(":mCust_No", list_->str(cfg_.keyColumn));
    q.open();
    QVariantMap recipient;
    if (!q.eof())
      for (const QString &f : q.fieldNames()) recipient.insert(f.toLower(), q.value(f));
    q.close();
    // The name is the list's current row; the address lines come from the row read again.
    recipient.insert(cfg_.envelopeColumnPrefix + "_name", list_->str(cfg_.envelopeColumnPrefix + "_name"));
    auto rep = envelopeReport(recipient, cfg_.envelopeColumnPrefix, cfg_.envelopeStyle,
                              [this] { return settingsRow(); });
    rep->preview();
  });
}

void RegisterWindow::SpeedButton2Click() { close(); }

void RegisterWindow::Image1Click() {
  if (!cfg_.helpFile.isEmpty()) shell::openHelpFile(cfg_.helpFile);
}

void RegisterWindow::closeEvent(QCloseEvent *e) {
  if (!closing_) {
    // The focus leaves the box it is in only once the window has gone: no exit check runs then.
    closing_ = true;
    keys_->stopExits();
    FormClose();
    endFirstActivation();
    list_->close();
    conn_.close();
  }
  e->accept();
}

} // namespace registers
